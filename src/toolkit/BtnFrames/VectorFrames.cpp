// Drawing the vector frame styles from their recipes.

#include <algorithm>
#include <numbers>

#include "graphics/DIBmp.h"
#include "services/include/VectorRenderer.h"
#include "support/ColorTools.h"
#include "support/RectTools.h"
#include "toolkit/BtnFrames/Recipe.h"

namespace evo {
namespace {

/// From one shade of a colour to another.
struct TShadeRamp {
  float From;
  float To;
  float Curve = 0;
  TRampFlags Flags{};
};

TShadeRamp PadBodyRamp(float amount, float contrast) {
  return {(amount * 24 + 24) * contrast, -6 * contrast, 1.0f / 3};
}

TShadeRamp PadRimRamp(float amount, float contrast, TQuickBorderStyleEx border) {
  if (border.Has(bsxDouble)) return {(amount * 132 + 56) * contrast, (1 - amount) * 26 * contrast, 0, {rpBump}};
  const float glow = border.Has(bsxSingle) ? 172 : 32;
  return {(amount * glow + 32) * contrast, (amount * 11 - 14) * contrast, 0, {rpBump}};
}

/// A rectangle that is too small for it shrinks to its middle.
TRectF Deflated(const TRectF& rect, float distance) {
  const TPointF center = rect.Center();
  return {std::min(rect.Left + distance, center.X), std::min(rect.Top + distance, center.Y),
          std::max(rect.Right - distance, center.X), std::max(rect.Bottom - distance, center.Y)};
}

TBtnShape WithRect(TBtnShape shape, const TRectF& rect) {
  shape.Rect = rect;
  return shape;
}

/// Content may cover the rim, but keeps clear of the corners as the body has them.
TRectF ContentRect(const TBtnShape& shape, float borderInset) {
  const float line = shape.Metrics.LineWidthF;
  TBtnShape body = WithRect(shape, RectInflated(shape.Rect, -(line + borderInset)));
  body.GetContentRect();
  return RectInflated(body.Rect, line);
}

bool FadesIn(TBtnFrameStyle style) { return style >= FS_SoberOutlineTransparent && style <= FS_SoberPlainFadeIn; }

class TFramePainter {
 public:
  TFramePainter(const TBtnShape& shape, TDIB& dib)
      : FShape(shape),
        FDIB(dib),
        FRenderer(dib.GetVectorRenderer()),
        FRecipe(MakeFrameRecipe(shape)),
        FLine(shape.Metrics.LineWidthF),
        FBody(Deflated(shape.Rect, FRecipe.RimWidth + FRecipe.BorderInset)),
        FContent(ContentRect(shape, FRecipe.BorderInset)) {}

  const TRectF& Content() const { return FContent; }
  void Paint();

 private:
  TColor Shaded(float shade) const { return ColorBrighten(FRecipe.Color, Round(shade)); }
  /// Outlines cover `width` outside the body, and reach far enough under it to leave no seam.
  void SetBand(float width) { FRenderer.SetStrokeBand(width, width + kSeamOverlap); }
  void SetRamp(TVectorPaint paint, TColor color, const TShadeRamp& ramp);
  void SpanEllipse(TVectorPaint paint, const TRectF& rect, float centerX, float stretch = 1);
  void SpanEllipse(TVectorPaint paint, const TRectF& rect) { SpanEllipse(paint, rect, rect.Center().X); }
  void SetBorderPaint(std::optional<TColor> top, TColor bottom, float curve = 0, TRampFlags flags = {});
  void DrawRimAndBody(TVectorLineJoin join);

  void PaintBorder(TFrameBorder border);
  void PaintHalo(const TFrameBorder& border);
  void PaintShadow(const TFrameBorder& border);

  void PaintBody();
  void PaintRimless();
  void PaintFlat(TColor body, float rimShade);
  void PaintGraded(float rimCurve, const TShadeRamp& body, TVectorLineJoin join);
  void PaintRaised(float spread, float rimCurve, float bodyCurve);
  void PaintPressed(float top, float bottom);
  void PaintArrowField();
  void PaintPad(const TRectF& rect, TColor color, const TShadeRamp& body, TVectorLineJoin join);
  void PaintDigiWheel();
  void PaintSunken();
  void PaintOutline();
  void PaintTwoColorPad();
  TRectF AddHalfPath(const TRectF& rect, TPathCornerIndex outerCorner, TPathCornerIndex innerCorner);

  const TBtnShape& FShape;
  TDIB& FDIB;
  TVectorRenderer& FRenderer;
  const TFrameRecipe FRecipe;
  const float FLine;
  const TRectF FBody;
  const TRectF FContent;
};

void TFramePainter::Paint() {
  const bool ordinaryBorder = FShape.Style != FS_Pad && FShape.Style != FS_TitleBar && !IsOutlineStyle(FShape.Style);
  if (ordinaryBorder && FShape.BorderEx.Has(bsxBlackFill))
    FDIB.FillRect(RectRounded(FShape.Rect), ColorToPixel(clBlack));
  if (FShape.Corners != kNoShape) WithRect(FShape, FBody).AddPath(FDIB);
  if (FRecipe.Border) PaintBorder(*FRecipe.Border);
  FRecipe.RimWidth == 0 ? PaintRimless() : PaintBody();
  FRenderer.SetDrawMode(vjRound);
}

// Paints

void TFramePainter::SetRamp(TVectorPaint paint, TColor color, const TShadeRamp& ramp) {
  FDIB.SetVectorShadeGradient(color, ramp.From, ramp.To, ramp.Curve, ramp.Flags, paint);
}

/// Lays the paint's gradient from the middle of the rectangle to its corners, as the middle of the rim has them.
void TFramePainter::SpanEllipse(TVectorPaint paint, const TRectF& rect, float centerX, float stretch) {
  const double halfWidth = (rect.Width() - FRecipe.RimWidth) / 2;
  const double halfHeight = (rect.Height() - FRecipe.RimWidth) / 2;
  FRenderer.SetEllipticGradient(centerX, rect.Center().Y, halfHeight * std::numbers::sqrt2, kCentredFocus,
                                halfHeight > 0 ? stretch * halfWidth / halfHeight : 1, paint);
}

void TFramePainter::SetBorderPaint(std::optional<TColor> top, TColor bottom, float curve, TRampFlags flags) {
  if (!top) return FRenderer.SetLineColor(bottom);
  const TRectF& rect = FShape.Rect;
  FRenderer.SetLinearGradient(rect.Left, rect.Top, rect.Left, rect.Bottom, vpLine);
  FDIB.SetVectorGradient(*top, bottom, curve, flags, vpLine);
}

/// A mitred border has made the joins sharp already, and `vjRound` leaves them so.
void TFramePainter::DrawRimAndBody(TVectorLineJoin join) {
  if (join != vjRound) FRenderer.SetDrawMode(join);
  FRenderer.DrawPath(vdOutlineThenFill);
}

// The border

void TFramePainter::PaintBorder(TFrameBorder border) {
  if (FShape.BorderEx.Has(bsxDoubleOutline)) {
    PaintHalo(border);
  } else {
    if (border.ShadowDrop > 0) {
      PaintShadow(border);
      // The shadow shows through a translucent line, which makes up for that.
      if (const int alpha = ColorAlpha(border.Color); alpha < 255)
        border.Color = ColorWithAlpha(border.Color, alpha * 3 / 4);
    }
    if (FShape.BorderEx.Has(bsxMiter)) FRenderer.SetDrawMode(vjSharp);
  }

  if (IsComboStyle(FShape.Style) && FShape.Amount > 0)
    SetBorderPaint(border.Color, Shaded(-48 * FRecipe.Contrast), 1, {rpExponential});
  else
    SetBorderPaint(border.TopColor, border.Color);
  FRenderer.SetStrokeBand(FLine + FRecipe.RimWidth, FLine + kSeamOverlap);
  FRenderer.DrawPath(vdOutline);
}

void TFramePainter::PaintHalo(const TFrameBorder& border) {
  constexpr int kGlow = 120;
  constexpr double kReachUnderFrame = 4 + kSeamOverlap;
  const bool ofRim = FShape.BorderEx.Has(bsxColor) && FShape.Style != FS_Pad;
  const TColor base = ofRim ? Shaded(FRecipe.RimBottomShade) : FShape.BackColor;
  FRenderer.SetLineColor(ColorWithAlpha(ColorBrightenByLuma(base, kGlow), 255));
  FRenderer.SetStrokeBand(border.SurroundWidth + FRecipe.RimWidth, border.SurroundWidth + kReachUnderFrame);
  FRenderer.DrawPath(vdOutline);
}

void TFramePainter::PaintShadow(const TFrameBorder& border) {
  const auto thinned = [](TColor color) { return ColorWithAlpha(color, ColorAlpha(color) * 3 / 8); };
  SetBorderPaint(border.TopColor ? std::optional(thinned(*border.TopColor)) : std::nullopt, thinned(border.Color));
  FRenderer.SetStrokeBand(border.SurroundWidth + FRecipe.RimWidth,
                          border.SurroundWidth + border.ShadowDrop + kSeamOverlap);
  FRenderer.Translate(0, border.ShadowDrop);
  FRenderer.DrawPath(vdOutline);
  FDIB.ResetVectorTransform();
}

// Rim and body

void TFramePainter::PaintBody() {
  constexpr int kGlassAlpha = 0xC0;
  const float amount = FShape.Amount;
  SetBand(FRecipe.RimWidth);
  if (IsOutlineStyle(FShape.Style)) return PaintOutline();
  switch (FShape.Style) {
    case FS_SoberCombo: return PaintRaised(9, 0, 0);
    case FS_DistinctArrow: PaintRaised(9, 0, 0); return PaintArrowField();
    case FS_SoberFlat:
    case FS_SoberLight:
    case FS_ColorBtn: return PaintFlat(FRecipe.Color, FRecipe.RimBottomShade);
    case FS_SoberGlass:
      return PaintFlat(ColorWithAlpha(FRecipe.Color, kGlassAlpha), FRecipe.RimBottomShade * (amount / 2 + 1.0f / 3));
    case FS_Pad: return PaintPad(FContent, FRecipe.Color, PadBodyRamp(amount, FRecipe.Contrast), vjRound);
    case FS_DigiWheel: return PaintDigiWheel();
    case FS_SoberSunken: return PaintSunken();
    case FS_Channel: return amount > 0 ? PaintPressed(-6.4f, -13.6f) : PaintRaised(5.4f, 0, 0);
    case FS_Pad2Color: PaintRaised(9, -0.2f, 0.1f); return PaintTwoColorPad();
    default: return amount > 0 ? PaintPressed(-4, -16) : PaintRaised(9, -0.2f, 0.1f);
  }
}

void TFramePainter::PaintRimless() {
  if (FShape.Style == FS_TitleBar) {
    const float amount = FShape.Amount;
    SpanEllipse(vpFill, FContent);
    SetRamp(vpFill, FRecipe.Color, {(amount * 64 - 24) * FRecipe.Contrast, (amount - 1) * 24 * FRecipe.Contrast, 0.4f});
  } else {
    FRenderer.SetFillColor(FRecipe.Color);
  }
  FRenderer.DrawPath(vdFill);
}

void TFramePainter::PaintFlat(TColor body, float rimShade) {
  FRenderer.SetFillColor(body);
  FRenderer.SetLineColor(Shaded(rimShade));
  DrawRimAndBody(vjSharp);
}

/// Both shaded from top to bottom.
void TFramePainter::PaintGraded(float rimCurve, const TShadeRamp& body, TVectorLineJoin join) {
  const float halfRim = FRecipe.RimWidth / 2;
  for (const TVectorPaint paint : {vpLine, vpFill})
    FRenderer.SetLinearGradient(FBody.Left, FBody.Top - halfRim, FBody.Left, FBody.Bottom + halfRim, paint);
  SetRamp(vpLine, FRecipe.Color, {FRecipe.RimTopShade, FRecipe.RimBottomShade, rimCurve});
  SetRamp(vpFill, FRecipe.Color, body);
  DrawRimAndBody(join);
}

void TFramePainter::PaintRaised(float spread, float rimCurve, float bodyCurve) {
  const float middle = FRecipe.BodyShade;
  PaintGraded(rimCurve, {(middle + spread) * FRecipe.Contrast, (middle - spread) * FRecipe.Contrast, bodyCurve},
              vjSharp);
}

void TFramePainter::PaintPressed(float top, float bottom) {
  PaintGraded(-0.1f, {top * FRecipe.Contrast, bottom * FRecipe.Contrast, 0.2f}, vjRound);
}

/// Darkens all but the place of a combo's arrow.
void TFramePainter::PaintArrowField() {
  constexpr int kArrowRoom = 13;
  const TDispMetrics& metrics = FShape.Metrics;
  TRect field = RectInflated(RectRounded(FContent), -metrics.IntScale);
  field.Right -= metrics.ScaleInt(kArrowRoom);
  if (!field.IsEmpty()) FDIB.FillRoundRect(field, metrics.ScaleInt(2), ColorToPixel(Shaded(-16)));
}

void TFramePainter::PaintPad(const TRectF& rect, TColor color, const TShadeRamp& body, TVectorLineJoin join) {
  SpanEllipse(vpLine, rect);
  SpanEllipse(vpFill, rect);
  SetRamp(vpLine, color, PadRimRamp(FShape.Amount, ContrastOf(color), FShape.BorderEx));
  SetRamp(vpFill, color, body);
  DrawRimAndBody(join);
}

/// Lit from its left end; with a value, the middle of the rim lights up too.
void TFramePainter::PaintDigiWheel() {
  constexpr int kEvenlyLitEntries = 179;
  const float value = FShape.Value;
  const float unlit = FRecipe.RimBottomShade;
  SpanEllipse(vpFill, FContent, FContent.Left, 2);
  SetRamp(vpFill, FRecipe.Color, {value * 12 + 18, 0});
  if (value == 0) {
    FRenderer.SetLineColor(Shaded(unlit));
  } else {
    const float fullyLit = FShape.Amount * 16 + 16;
    SpanEllipse(vpLine, FContent);
    FDIB.SetVectorShadeGradientFlat(FRecipe.Color, unlit + (fullyLit - unlit) * value * value, unlit, kEvenlyLitEntries,
                                    -1.5f * value, vpLine);
  }
  DrawRimAndBody(vjSharp);
}

void TFramePainter::PaintSunken() {
  const float depth = -4 * FRecipe.Contrast * FShape.Amount;
  SpanEllipse(vpFill, FContent);
  SetRamp(vpFill, FRecipe.Color, {depth + 6 * FRecipe.Contrast, depth, 0, {rpBump}});
  FRenderer.SetLineColor(Shaded(depth + FRecipe.RimBottomShade));
  DrawRimAndBody(vjSharp);
}

/// It draws in by a line width as it is pressed.
void TFramePainter::PaintOutline() {
  const float shrink = FShape.Amount * FLine;
  FRenderer.SetDrawMode(vjSharp);
  if (FShape.Style == FS_SoberOutlineFill) {
    FRenderer.SetStrokeBand(-shrink, kBandFillsInside);
    FRenderer.SetLineColor(ColorWithAlpha(FShape.BackColor, ColorAlpha(FRecipe.Color)));
    FRenderer.DrawPath(vdOutline);
  }
  FRenderer.SetStrokeBand(FRecipe.RimWidth - shrink, FRecipe.RimWidth + kSeamOverlap);
  FRenderer.SetLineColor(FRecipe.Color);
  FRenderer.DrawPath(vdOutline);
}

/// A switch: a groove across the base, and a pad above it when pressed and below it when not.
void TFramePainter::PaintTwoColorPad() {
  const TRectF& frame = FShape.Rect;
  const float amount = FShape.Amount;
  const int margin = FShape.Metrics.IntScale;
  // Measured from the frame's top, so that the groove moves with the frame and not with the bitmap's origin.
  const int grooveRow = Round((frame.Top + FContent.Bottom) / 2);
  const TRect groove{Round(FContent.Left) + margin, grooveRow, Round(FContent.Right) - 2 * margin, grooveRow + 1};
  FDIB.FillRect(groove, ColorToPixel(Shaded(-8)));
  FDIB.FillRect(RectMoved(groove, {0, 1}), ColorToPixel(FRecipe.Color));

  if (amount > 0) {
    TRectF half =
        RectInflated(TRectF{frame.Left, frame.Top, frame.Right, frame.Center().Y}, -(2 * FLine + FRecipe.BorderInset));
    half.Left -= FLine / 2;
    half.Bottom += 1.5f * FLine;
    const float contrast = ContrastOf(FShape.Color);
    TShadeRamp body = PadBodyRamp(1 - amount, contrast);
    if (FShape.BorderEx.Has(bsxDouble)) body.To = (1 - amount) * -26 * contrast;
    PaintPad(AddHalfPath(half, pcTopLeft, pcBottomLeft), ColorWithAlpha(FShape.Color, 255), body, vjSharp);
    FRenderer.SetDrawMode(vjRound);
  }
  if (amount < 1) {
    TRectF half =
        RectInflated(TRectF{frame.Left, frame.Center().Y - FLine - 1, frame.Right, frame.Bottom}, -(2 + 2 * FLine));
    half.Left -= FLine / 2;
    half.Bottom += FLine / 2;
    PaintPad(AddHalfPath(half, pcBottomLeft, pcTopLeft), ColorWithAlpha(FShape.ExtraColor, 255),
             PadBodyRamp(amount, ContrastOf(FShape.ExtraColor)), vjRound);
  }
}

/// The two halves' left sides together follow that of the whole frame. Answers the rectangle that the half got.
TRectF TFramePainter::AddHalfPath(const TRectF& rect, TPathCornerIndex outerCorner, TPathCornerIndex innerCorner) {
  TBtnShape half = WithRect(FShape, rect);
  half.GetContentRect();
  TRoundRectPath path = half.ComputeCorners();
  path.Corners[outerCorner].HorizontalExtent *= 2;
  path.Corners[outerCorner].VerticalExtent *= 2;
  path.Corners[innerCorner] = {};
  if (half.Rect.Width() > 0 && half.Rect.Height() > 0)
    FDIB.AddRoundRectPath(path);
  else
    FRenderer.BeginPath();
  return half.Rect;
}

}  // namespace

void DrawBtnFrame(TBtnShape& shape, TDIB& dib) {
  if (IsOutlineStyle(shape.Style) && shape.BorderEx.IsEmpty()) return;
  if (FadesIn(shape.Style) && shape.Amount == 0) {
    shape.Rect = ContentRect(shape, 0);
    return;
  }
  TFramePainter painter(shape, dib);
  // An empty frame draws nothing: its path would be turned inside out.
  if (shape.Rect.Width() > 0 && shape.Rect.Height() > 0) painter.Paint();
  shape.Rect = painter.Content();
}

}  // namespace evo
