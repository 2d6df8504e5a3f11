// The mark across the middle of a slider's handle. Each family of handles takes its own choice of them.

#include <algorithm>

#include "controls/CommonQuickControls/SliderPainting/SliderFace.h"

namespace evo {
namespace {

/// Overlaid, it changes nothing.
constexpr TColor kNeutralGrey = 0xFF808080;

// Lives for one call. The handle's family and the slider's direction choose a method, which then
// goes by the style; styles that a family does not list leave the handle bare, except that upright
// knobs fall back on the classic marks.
class TSliderPointerPainter {
 public:
  TSliderPointerPainter(TVectorPen& pen, const TSliderFace& face, const TPointerSeat& seat)
      : FPen(pen),
        FFace(face),
        FBody(seat.Body),
        FMiddle(seat.Middle),
        FOverhang(seat.Overhang),
        FThin(face.ThinLineWidth),
        FRow(float(Ceil(face.Handle.Center().Y - (FThin + 1) / 2))),
        FColumn(float(Floor(face.Handle.Center().X - (FThin - 1) / 2))),
        FStyle(face.Slider.PointerStyle()) {}

  void Paint() {
    const TVectorSliderHandleStyle handle = FFace.Slider.HandleStyle();
    const bool vertical = FFace.Slider.IsVertical();
    if (kClassicHandles.Has(handle)) return PaintOnClassic();
    if (kMixerHandles.Has(handle)) return vertical ? PaintOnMixer() : PaintOnLevelMixer(handle);
    // Handles in neither set count as knobs.
    vertical ? PaintOnKnob() : PaintOnLevelKnob();
  }

 private:
  void PaintOnClassic() {
    switch (FStyle) {
      case VSP_None:
      case VSP_ColorDots: return;
      case VSP_CarvedLine: return Carve(CarvedLine(), 0x40);
      case VSP_FullCarvedLine: return Carve(Groove(FBody.Left, FBody.Right), 0x40);
      case VSP_CarvedLine2: return PaintOverlaidLine(-96);
      case VSP_Band:
      case VSP_FullBand: {
        // The scale caps the band: at a scale of 1, a body 24 high gives 2, cut to 1, and so a
        // band 2 pixels tall.
        const float halfHeight = std::min(Rounded(0.1f * FBody.Height()), Scale());
        return PaintBand(halfHeight, {Black(0xE0), Black(0x78), -0.5f});
      }
      case VSP_Opening:
      case VSP_Opening2: return PaintOpening();
      case VSP_SideDots: return PaintSideDots(0.1f, 0x40);
      case VSP_Grid: return PaintGrid();
      case VSP_Holes: return PaintHoles();
      case VSP_ColorLine: return PaintInlaidLine();
    }
  }

  void PaintOnKnob() {
    switch (FStyle) {
      case VSP_Band:
      case VSP_FullBand: return PaintBand(2 * FThin, {Black(0xA0), Black(0x30)});
      case VSP_SideDots: return PaintSideDots(0.15f, 0x40);
      case VSP_ColorDots: return PaintColorDots();
      default: return PaintOnClassic();
    }
  }

  void PaintOnMixer() {
    switch (FStyle) {
      case VSP_CarvedLine: return Carve(CarvedLine(), 0x30);
      case VSP_FullCarvedLine:
        // Three adjoining lines, the lowest on the handle's own row: with thin lines of 2 and a
        // row of 20, they begin at 16, 18 and 20.
        FPen.FillRect(ThinLine(FRow - 2 * FThin), Black(0x80));
        FPen.FillRect(ThinLine(FRow - FThin), ColorWithAlpha(FFace.FillColor, 0x80));
        return FPen.FillRect(ThinLine(FRow), FFace.FillColor);
      case VSP_CarvedLine2: return PaintOverlaidLine(-128);
      case VSP_SideDots: return PaintSideDots(0.1f, 0x30);
      case VSP_ColorLine: return FPen.FillRect(ThinLine(FRow), FFace.FillColor);
      default: return;
    }
  }

  // On a horizontal slider these two families have an upright line.

  void PaintOnLevelMixer(TVectorSliderHandleStyle handle) {
    if (FStyle == VSP_FullCarvedLine) {
      FPen.FillRect(UprightLine(1.2f * FThin, FBody, 2 * FThin), ColorBrighten(FFace.HandleColor, -48));
    } else if (FStyle == VSP_ColorLine && handle == VSH_PointUp) {
      FPen.FillRect(UprightLine(2 * FThin, FMiddle, 2 * Scale()), Black());
    } else if (FStyle == VSP_ColorLine && handle == VSH_Mixer) {
      // The negative distance keeps the line short of the middle's ends, where `VSH_PointUp` has
      // it run past them.
      FPen.FillRect(UprightLine(FThin, FMiddle, -Scale()), FFace.FillColor);
    }
  }

  void PaintOnLevelKnob() {
    if (FStyle != VSP_ColorLine) return;
    const float radius = FBody.Height() / 2 + FFace.LineWidth;
    // Leaves 0.4 of the outlined radius free at either end. A body 20 high with an outline of 1
    // has a radius of 11, so the line is 13.2 long.
    FPen.FillRect(UprightLine(FThin, FBody, FFace.LineWidth - 0.4f * radius), FFace.FillColor);
  }

  // Places

  float Scale() const { return float(FFace.Slider.Metrics().IntScale); }
  float MiddleOfRow() const { return FRow + FThin / 2; }
  TRectF ThinLine(float top) const { return {FMiddle.Left, top, FMiddle.Right, top + FThin}; }
  // Two thin lines deep, starting on the same row as a single one, so the extra depth is all below
  // it.
  TRectF Groove(float left, float right) const { return {left, FRow, right, FRow + 2 * FThin}; }
  TRectF CarvedLine() const { return Groove(FMiddle.Left - FOverhang, FMiddle.Right + FOverhang); }
  TRectF Strip(float left, float right, float halfHeight) const {
    return {left, MiddleOfRow() - halfHeight, right, MiddleOfRow() + halfHeight};
  }
  // A negative `beyond` draws both ends inward.
  TRectF UprightLine(float width, const TRectF& over, float beyond) const {
    const float middle = FColumn + FThin / 2;
    return {middle - width / 2, over.Top - beyond, middle + width / 2, over.Bottom + beyond};
  }

  // Marks

  void FillShaded(const TRectF& rect, const TGradientColors& colors, TVectorBlendMode mode = vbNormal) {
    FPen.FillRect(rect, TGradient{Downward(rect.Top, rect.Bottom), colors}, mode);
  }

  // The upper edge is the darker one, which makes the groove look sunken.
  void Carve(const TRectF& rect, int bottomAlpha) { FillShaded(rect, TTwoColors{Black(0xB0), Black(bottomAlpha)}); }

  void PaintOverlaidLine(float darkness) {
    // Strengths follow the handle's brightness: at a contrast of 1.8, a darkness of -96 becomes
    // -172.8 at the top, against 86.4 at the bottom.
    FillShaded(CarvedLine(), TShade{kNeutralGrey, darkness * FFace.Contrast, 48 * FFace.Contrast}, vbOverlay);
  }

  void PaintBand(float halfHeight, const TTwoColors& colors) {
    // On a middle 50 wide, 6 stay free at either end; the full band ignores this and spans the
    // body.
    const float margin = 0.12f * FMiddle.Width();
    FillShaded(FStyle == VSP_FullBand ? Strip(FBody.Left, FBody.Right, halfHeight)
                                      : Strip(FMiddle.Left + margin, FMiddle.Right - margin, halfHeight),
               colors);
  }

  // A slit that widens with the glow, and lets light out.
  void PaintOpening() {
    // At rest the slit is 1.5 thin lines tall. At full glow, a middle 30 high with thin lines of 1
    // gives 0.75 + 2, so 5.5 in all. The inner `max` lets the slit open visibly on low handles
    // too.
    const float halfHeight = 0.75f * FThin + FFace.Glow * std::max(0.1f * FMiddle.Height() - FThin, FThin);
    const TRectF slit = Strip(FBody.Left, FBody.Right, halfHeight);
    FillShaded(slit, TTwoColors{Black(0xA0), Black(0x80)});
    // Without glow the dark slit remains, but no light is laid over it.
    if (FFace.Glow <= 0) return;

    const TTwoColors light{ColorWithAlpha(FFace.FillColor, Round(255 * FFace.Glow)),
                           ColorWithAlpha(FFace.FillColor, 0)};
    if (FStyle == VSP_Opening2) {
      // No taller than the handle, so that a strong glow does not spill over the rail.
      const TPointF radii{slit.Width() / 2, std::min(6 * halfHeight, FBody.Height() / 2)};
      // The gradient has the ellipse's own proportions, so the light has faded out by the rim and
      // shows no edge.
      FPen.FillEllipse(slit.Center(), radii, TGradient{TRadial{slit.Center(), radii.Y, radii.X / radii.Y}, light},
                       vbHardLight);
    }
    FPen.FillRect(slit, TGradient{TRadial{slit.Center(), slit.Width() / 2}, light}, vbScreen);
  }

  void PaintSideDots(float part, int bottomAlpha) {
    // Measured on the body but laid from the middle's ends inward: a tenth of a body 40 wide gives
    // marks of 4.
    const float length = part * FBody.Width();
    Carve(Groove(FMiddle.Left, FMiddle.Left + length), bottomAlpha);
    Carve(Groove(FMiddle.Right - length, FMiddle.Right), bottomAlpha);
  }

  void PaintGrid() {
    // The mode holds for one rectangle only. The grey grows with contrast, at 1.8 to 86 for the
    // dark lines and 29 for the light ones, while a black handle gets neither.
    const auto apply = [&](TPenMode mode, const TRectF& rect, float grey) {
      const TPenModeScope pen(FPen.DIB(), mode);
      FPen.DIB().FillRectF(rect, ColorBrighten(0, Round(grey * FFace.Contrast)));
    };
    // Rows lie two thin lines apart but are counted by four, so the grid takes about half of the
    // middle's height. A height of 20 with thin lines of 1 and no glow gives 5 rows; a very low
    // middle gives none.
    const int rows = Round((FMiddle.Height() + 2 * FFace.Glow + 0.25f) / (4 * FThin));
    const float margin = 0.1f * FMiddle.Width();
    for (int row = 0; row < rows; ++row) {
      // Symmetrical about the handle's row: 5 rows are offset by -4, -2, 0, 2 and 4 thin lines.
      const TRectF line = ThinLine(FRow + float(2 * row - (rows - 1)) * FThin);
      apply(pmSubtract, {line.Left + margin, line.Top, line.Right - margin, line.Bottom}, 48);
      // One pixel high whatever the thin line's width, and without the dark line's margins.
      apply(pmAdd, {line.Left, line.Bottom, line.Right, line.Bottom + 1}, 16);
    }
  }

  void PaintHoles() {
    // A middle 50 wide has holes 14 apart with a radius of 4.9, so they neither touch nor reach
    // its ends.
    const float spacing = 0.28f * FMiddle.Width();
    const float radius = 0.35f * spacing;
    for (const float offset : {-spacing, 0.0f, spacing}) {
      const TPointF centre{FMiddle.Center().X + offset, MiddleOfRow()};
      // Raised by half a radius and 1.5 radii wide, the gradient ends exactly at the hole's lower
      // rim.
      const TRadial fromAbove{centre - TPointF{0, radius / 2}, 1.5f * radius};
      FPen.FillDisc(centre, radius, TGradient{fromAbove, FFace.HandleShade(-48, 80, 0.4f)});
    }
  }

  void PaintInlaidLine() {
    const TRectF line = CarvedLine();
    // The bed reaches one thin line above the coloured line and half of one below it.
    FillShaded({line.Left, FRow - FThin, line.Right, FRow + 1.5f * FThin}, TTwoColors{0xFF303030, 0xFF606060},
               vbHardLight);
    // Comes after the bed, whose blending would otherwise alter its colour.
    FPen.FillRect(ThinLine(FRow), FFace.FillColor);
  }

  void PaintColorDots() {
    const float margin = 0.15f * FMiddle.Width();
    for (const float x : {FMiddle.Left + margin, FMiddle.Right - margin}) {
      // With an inner radius of 0 the ring is a full disc.
      FPen.Ring({x, MiddleOfRow()}, {0, 1.5f * FThin + 0.5f}, FFace.FillColor);
    }
  }

  TVectorPen& FPen;
  const TSliderFace& FFace;
  const TRectF FBody;
  const TRectF FMiddle;
  const float FOverhang;
  // Has to be declared before `FRow` and `FColumn`: members are initialised in order of
  // declaration, and both are computed from it.
  const float FThin;
  /// Where a thin line begins that runs through the handle's middle on whole pixels, in line with the ruler's ticks.
  const float FRow;
  // The upright line's counterpart to `FRow`, with ties rounded the other way: for a centre at
  // 10.5 and thin lines of 2, the row is 9 but the column 10.
  const float FColumn;
  const TVectorSliderPointerStyle FStyle;
};

}  // namespace

void PaintPointer(TVectorPen& pen, const TSliderFace& face, const TPointerSeat& seat) {
  // Without a middle there is no mark at all, not even one that would span the body.
  if (seat.Middle.Width() > 0) TSliderPointerPainter(pen, face, seat).Paint();
}

}  // namespace evo
