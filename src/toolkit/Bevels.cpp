#include "toolkit/Bevels.h"

#include "graphics/DIBmp.h"
#include "support/RectTools.h"

namespace evo {
namespace {

constexpr TColor kOpaqueBlack = 0xFF000000;
/// The corner where the two light edges meet.
constexpr float kGlint = 1.75f;

/// To GDI a top byte means a palette entry.
constexpr COLORREF ToColorRef(TColor color) { return color & clWhite; }

/// `frame` takes a rectangle and the colours of its top left and bottom right, `dot` a point and a colour.
void DrawBevel(TQuickBorderStyle style, const TRect& rect, const TColorShade& shade, auto frame, auto dot) {
  if (rect.IsEmpty()) return;
  switch (style) {
    case bsRaised:
      frame(rect, shade.Lighter, shade.Darker);
      dot(rect.TopLeft(), shade.Shade(kGlint));
      break;
    case bsSingle:
    case bsDouble:
      frame(rect, shade.Darker, shade.Lighter);
      dot(rect.BottomRight() - TPoint{1, 1}, shade.Shade(kGlint));
      break;
    case bsFlatSingle:
    case bsFlatDouble: frame(rect, shade.Lighter, shade.Lighter); break;
    case bsBlack: frame(rect, kOpaqueBlack, kOpaqueBlack); break;
    default: break;
  }
  if (style == bsDouble || style == bsFlatDouble) frame(RectInflated(rect, -1), kOpaqueBlack, kOpaqueBlack);
}

}  // namespace

void DrawBevelGDI(TQuickBorderStyle style, TCanvas& canvas, const TRect& rect, const TColorShade& shade) {
  const HDC dc = canvas.Handle();
  DrawBevel(
      style, rect, shade,
      [dc](const TRect& edge, TColor topLeft, TColor bottomRight) { Frame3DDC(dc, edge, topLeft, bottomRight); },
      [dc](TPoint point, TColor color) { FillRectColorDC(dc, Bounds(point.X, point.Y, 1, 1), color); });
}

void DrawBevelDIB(TQuickBorderStyle style, TDIB& dib, const TRect& rect, const TColorShade& shade) {
  DrawBevel(
      style, rect, shade,
      [&dib](const TRect& edge, TColor topLeft, TColor bottomRight) {
        dib.Frame3D(edge, SwapRedBlue(topLeft), SwapRedBlue(bottomRight));
      },
      [&dib](TPoint point, TColor color) { dib.PutPixel(point.X, point.Y, SwapRedBlue(color)); });
}

void FillRectOpaqueDC(HDC dc, const TRect& rect) {
  if (rect.IsEmpty()) return;
  const RECT area = ToRECT(rect);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

void FillRectColorDC(HDC dc, const TRect& rect, TColor color) {
  SetBkColor(dc, ToColorRef(color));
  FillRectOpaqueDC(dc, rect);
}

void Frame3DDC(HDC dc, const TRect& rect, TColor topLeft, TColor bottomRight) {
  if (rect.IsEmpty()) return;
  const auto [left, top, right, bottom] = rect;
  FillRectColorDC(dc, {left, top, right - 1, top + 1}, topLeft);
  FillRectOpaqueDC(dc, {left, top, left + 1, bottom - 1});
  FillRectColorDC(dc, {right - 1, top, right, bottom}, bottomRight);
  FillRectOpaqueDC(dc, {left, bottom - 1, right, bottom});
}

void Frame3DDC(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight) {
  Frame3DDC(canvas.Handle(), rect, topLeft, bottomRight);
}

void FrameAndFillDC(TCanvas& canvas, const TRect& rect, TColor frameColor, TColor fillColor) {
  Frame3DDC(canvas, rect, frameColor, frameColor);
  FillRectColorDC(canvas.Handle(), RectInflated(rect, -1), fillColor);
}

void GradientRowsDC(TCanvas& canvas, const TRect& rect, TColor bottomColor, TColor topColor) {
  const int lastRow = rect.Height() - 1;
  if (lastRow <= 0) return;
  const HDC dc = canvas.Handle();
  for (int row = 0; row <= lastRow; ++row) {
    FillRectColorDC(dc, Bounds(rect.Left, rect.Top + row, rect.Width(), 1),
                    ColorBlend(bottomColor, topColor, row * kFullAlpha / lastRow));
  }
}

void ReplaceSolidBrush(TGdiObject<HBRUSH>& brush, TColor color) { brush.reset(CreateSolidBrush(ToColorRef(color))); }

}  // namespace evo
