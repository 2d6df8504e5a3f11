// The frame styles that are drawn pixel by pixel.

#include <algorithm>

#include "graphics/DIBmp.h"
#include "support/ColorTools.h"
#include "support/RectTools.h"
#include "toolkit/BtnFrames.h"

namespace evo {
namespace {

/// Works from the outside in: each edge that it draws is taken off the rectangle that is left.
class TPixelFrame {
 public:
  TPixelFrame(TDIB& dib, const TRect& rect, int alpha) : FDIB(dib), FInside(rect), FAlpha(alpha) {}

  const TRect& Inside() const { return FInside; }

  void Fill(const TRect& rect, TColor color) { FDIB.FillRect(rect, ColorWithAlpha(SwapRedBlue(color), FAlpha)); }
  void Fill(TColor color) { Fill(FInside, color); }

  void TopLeftEdge(TColor color, int width = 1) {
    const auto [left, top, right, bottom] = FInside;
    Fill({left, top, right, top + width}, color);
    Fill({left, top, left + width, bottom}, color);
    FInside = {left + width, top + width, right, bottom};
  }

  void BottomRightEdge(TColor color, int width = 1) {
    const auto [left, top, right, bottom] = FInside;
    Fill({left, bottom - width, right, bottom}, color);
    Fill({right - width, top, right, bottom}, color);
    FInside = {left, top, right - width, bottom - width};
  }

  /// The two corners that the edges share go to the bottom right one.
  void Bevel(TColor topLeft, TColor bottomRight, int width = 1) {
    BottomRightEdge(bottomRight, width);
    TopLeftEdge(topLeft, width);
  }

  /// These two mark the corner of the edge that was drawn last on that side.
  void TopLeftDot(TColor color) { Fill(Bounds(FInside.Left - 1, FInside.Top - 1, 1, 1), color); }
  void BottomRightDot(TColor color) { Fill(Bounds(FInside.Right, FInside.Bottom, 1, 1), color); }

  /// The next rows from the top.
  void Rows(int count, TColor color) {
    Fill({FInside.Left, FInside.Top, FInside.Right, std::min(FInside.Top + count, FInside.Bottom)}, color);
    FInside.Top += std::max(count, 0);
  }

  void Gradient(TColor top, TColor bottom) {
    const int lastRow = FInside.Height() - 1;
    for (int row = 0; row <= lastRow; ++row) Rows(1, ColorBlend(bottom, top, row * kFullAlpha / std::max(lastRow, 1)));
  }

 private:
  TDIB& FDIB;
  TRect FInside;
  int FAlpha;
};

/// Lighter above its middle than below.
void PaintClassicBody(TPixelFrame& frame, const TColorShade& shade, bool down) {
  const int lightRows = Round((frame.Inside().Height() - 3) * 0.5) + down;
  if (down) {
    frame.TopLeftEdge(shade.Darker);
    frame.BottomRightEdge(shade.Shade(-0.72f));
  } else {
    frame.Bevel(shade.Lighter, shade.Darker);
    frame.TopLeftDot(shade.Shade(1.65f));
    frame.BottomRightEdge(shade.Shade(0.25f));
    frame.BottomRightDot(shade.Shade(0.55f));
  }
  frame.Rows(lightRows, ColorBrighten(shade.Color, down ? 4 : 5));
  frame.Rows(1, ColorBrighten(shade.Color, -2));
  frame.Fill(ColorBrighten(shade.Color, -4));
}

void PaintClassic3D(TPixelFrame& frame, const TColorShade& shade, bool down) {
  frame.BottomRightEdge(clBlack);
  if (down) frame.TopLeftEdge(clBlack);
  PaintClassicBody(frame, shade, down);
}

void PaintRaisedFlat(TPixelFrame& frame, const TColorShade& shade) {
  frame.Bevel(shade.Lighter, shade.Darker);
  frame.TopLeftDot(shade.Shade(1.75f));
  frame.Bevel(shade.Shade(-0.3f), shade.Shade(0.25f));
  frame.BottomRightDot(shade.Shade(0.55f));
  frame.Fill(shade.Color);
}

void PaintClassicFlat(TPixelFrame& frame, const TColorShade& shade, bool down) {
  if (!down) return PaintRaisedFlat(frame, shade);
  frame.TopLeftEdge(clBlack);
  frame.Bevel(shade.Darker, shade.Darker);
  frame.Fill(shade.Color);
}

void PaintClassicFlatOld(TPixelFrame& frame, const TColorShade& shade, bool down) {
  if (!down) return PaintRaisedFlat(frame, shade);
  frame.TopLeftEdge(shade.Darker);
  frame.Fill(shade.Color);
}

void PaintClassicGradient(TPixelFrame& frame, const TColorShade& shade, bool down) {
  frame.BottomRightEdge(clBlack);
  if (down) {
    frame.TopLeftEdge(clBlack);
    frame.TopLeftEdge(shade.Darker);
    frame.Gradient(shade.Shade(0.5f), shade.Shade(-0.5f));
  } else {
    frame.Bevel(shade.Lighter, shade.Darker);
    frame.Bevel(shade.Shade(-0.3f), shade.Shade(0.25f));
    frame.BottomRightDot(shade.Shade(0.5f));
    frame.Gradient(shade.Shade(0.55f), shade.Shade(-0.1f));
  }
}

void PaintRaised(TPixelFrame& frame, const TColorShade& shade, bool down) {
  down ? frame.Bevel(shade.Darker, shade.Lighter) : frame.Bevel(shade.Lighter, shade.Darker);
  frame.Fill(shade.Color);
}

void PaintEngraved(TPixelFrame& frame, const TColorShade& shade, bool down) {
  frame.Bevel(shade.Darker, shade.Lighter);
  down ? frame.TopLeftEdge(clBlack) : frame.Bevel(shade.Lighter, shade.Darker);
  frame.Fill(shade.Color);
}

void PaintPlain(TPixelFrame& frame, const TColorShade& shade, bool /*down*/) { frame.Fill(shade.Color); }

void PaintFlatBorder(TPixelFrame& frame, const TColorShade& shade, bool down) {
  const int line = MainMetrics.LineWidth;
  frame.Bevel(clBlack, clBlack, line);
  // Pressed, the dark bands take the room by which the face moves in, so that no pixel of the frame is left unpainted.
  down ? frame.TopLeftEdge(shade.Darker, line) : frame.Bevel(shade.Shade(1.4f), shade.Shade(1.4f), line);
  frame.Fill(shade.Color);
}

/// Darkens toward the bottom, inside a light edge that bleeds into the rows next to it.
void PaintGlass(TPixelFrame& frame, const TColorShade& shade, bool down) {
  const TRect rect = frame.Inside();
  const int lastRow = rect.Height() - 1;
  const TColor base = ColorBrighten(shade.Color, down ? 16 : 0);
  const int pressed = down ? -6 : 0;
  for (int row = 0; row <= lastRow; ++row) {
    const double light = 1 - row * 0.5 / (std::max(lastRow, 1) * 0.8);
    const TColor tone = ColorBrighten(base, -16 - Round((1 - light * light) * 14));
    const bool edge = row == 0 || row == lastRow;
    const bool nextToEdge = row == 1 || row == lastRow - 1;
    const int y = rect.Top + row;
    frame.Fill({rect.Left, y, rect.Right, y + 1}, ColorBrighten(tone, 16 + pressed + 12 * edge));
    frame.Fill({rect.Left + 1, y, rect.Right - 1, y + 1},
               ColorBrighten(tone, -18 + pressed + 34 * edge + 10 * nextToEdge + 2 * (row <= 2)));
  }
}

void PaintGlass2(TPixelFrame& frame, const TColorShade& shade, bool /*down*/) {
  frame.Bevel(shade.Shade(0.7f), clBlack);
  frame.TopLeftDot(shade.Shade(2));
  frame.Bevel(clBlack, shade.Shade(-0.7f));
  frame.BottomRightDot(shade.Color);
  frame.Fill(clBlack);
}

struct TPixelStyle {
  TBtnFrameStyle Style;
  void (*Paint)(TPixelFrame& frame, const TColorShade& shade, bool down);
  /// What goes into the pixels' top byte. Most leave it as GDI would.
  int Alpha = 0;
};

constexpr TPixelStyle kPixelStyles[] = {
    {FS_Classic3D, PaintClassic3D},
    {FS_Classic3D2, PaintClassic3D},
    {FS_ClassicFlat, PaintClassicFlat},
    {FS_ClassicFlat2, PaintClassicBody, 255},
    {FS_ClassicGradient, PaintClassicGradient},
    {FS_Raised, PaintRaised},
    {FS_Engraved, PaintEngraved},
    {FS_Plain, PaintPlain, 255},
    {FS_FlatBorder, PaintFlatBorder, 255},
    {FS_Glass, PaintGlass},
    {FS_Glass2, PaintGlass2},
    {FS_ClassicFlatOld, PaintClassicFlatOld},
};

}  // namespace

void PaintOldFrame(TBtnFrameStyle style, TDIB& dib, const TRect& rect, const TColorShade& shade, bool down) {
  const auto* found = std::ranges::find(kPixelStyles, style, &TPixelStyle::Style);
  if (found == std::end(kPixelStyles)) return;
  // The edges of a very small frame overrun it.
  if (const TClipScope clip{dib, rect}) {
    TPixelFrame frame(dib, rect, found->Alpha);
    found->Paint(frame, shade, down);
  }
}

}  // namespace evo
