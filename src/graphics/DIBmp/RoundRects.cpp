// Rounded rectangles on whole pixels, made of the bitmap's own fills and discs.

#include <algorithm>

#include "graphics/ColorFloats.h"
#include "graphics/DIBmp.h"

namespace evo {
namespace {

// Two corners share each side, so half the shorter one is the limit: a 10 by 7 rectangle asked for
// 5 gets 3. A negative radius or an empty rectangle gives 0.
int FitRadius(const TRect& rect, int radius) {
  return std::max(std::min(radius, std::min(rect.Width(), rect.Height()) / 2), 0);
}

/// The square that a corner takes up.
struct TCornerSquare {
  TRect Rect;
  bool AtLeft;
  bool AtTop;
  bool Rounded;

  /// The quarter that lies in the square, of a ring that touches its outer sides. An `inner` of 0 gives a disc.
  void DrawRing(TDIB& dib, int inner, TPixel color, int alpha) const {
    // The centre is the first pixel beyond the square on its inner sides. For a square of 4 at
    // column 0 that is column 4, and the outer radius of 5 puts the ring's edge just past column
    // 0.
    const int cx = AtLeft ? Rect.Right : Rect.Left - 1;
    const int cy = AtTop ? Rect.Bottom : Rect.Top - 1;
    dib.CircleAA(float(cx), float(cy), float(inner), float(Rect.Width() + 1), color, float(alpha) / kFullAlpha);
  }
};

/// Calls `draw` for each visible corner, with the clip narrowed to its square.
void ForEachCorner(TDIB& dib, const TRect& rect, int radius, TCorners rounded, auto draw) {
  for (const TCorner corner : {coTopLeft, coTopRight, coBottomLeft, coBottomRight}) {
    const bool left = corner == coTopLeft || corner == coBottomLeft;
    const bool top = corner == coTopLeft || corner == coTopRight;
    const TRect square =
        Bounds(left ? rect.Left : rect.Right - radius, top ? rect.Top : rect.Bottom - radius, radius, radius);
    // The clip cuts the whole ring that DrawRing asks for down to one quarter. Without it the
    // other three would be blended over the sides and the middle.
    if (const TClipScope clip{dib, square}) draw(TCornerSquare{square, left, top, rounded.Has(corner)});
  }
}

/// The colour of row `y` in a gradient whose two colours belong to the rows just outside `rect`.
TPixel RowColor(const TRect& rect, int y, TPixel topColor, TPixel bottomColor) {
  // The added ones put the end colours a row outside: a height of 3 gives shares of 1/4, 2/4 and
  // 3/4. A height of -1 would otherwise divide by zero.
  const float share = float(y - rect.Top + 1) / float(std::max(rect.Height() + 1, 1));
  const TFloats4 top = ColorToFloats(topColor);
  return FloatsToColor(AddFloats4(top, ScaleFloats4(SubFloats4(ColorToFloats(bottomColor), top), share)));
}

}  // namespace

void TDIB::FillRoundRect(const TRect& rect, int radius, TPixel color, int alpha, TCorners rounded) {
  const auto [left, top, right, bottom] = rect;
  radius = FitRadius(rect, radius);
  // The band, the two strips and the corner squares do not overlap, so a translucent colour is
  // blended once per pixel. At 10 by 8 with a radius of 3, the band has rows 3 and 4, the strips
  // columns 3 to 6.
  FillRect({left, top + radius, right, bottom - radius}, color, alpha);
  FillRect({left + radius, top, right - radius, top + radius}, color, alpha);
  FillRect({left + radius, bottom - radius, right - radius, bottom}, color, alpha);
  ForEachCorner(*this, rect, radius, rounded, [&](const TCornerSquare& corner) {
    if (corner.Rounded)
      corner.DrawRing(*this, 0, color, alpha);
    else
      FillRect(corner.Rect, color, alpha);
  });
}

void TDIB::GradientRoundRect(const TRect& rect, int radius, TPixel topColor, TPixel bottomColor, int alpha,
                             TCorners rounded) {
  const auto [left, top, right, bottom] = rect;
  radius = FitRadius(rect, radius);
  // A ring has a single colour, so a rounded corner is filled flat with one of these two. At a
  // height of 9 and a radius of 2 they are the colours of rows 2 and 7, with shares of 3/10 and
  // 8/10.
  const TPixel upperColor = RowColor(rect, top + radius, topColor, bottomColor);
  const TPixel lowerColor = RowColor(rect, bottom - radius, topColor, bottomColor);
  GradientRect({left + radius, top, right - radius, bottom}, topColor, bottomColor, alpha, {gfEndsOutside});
  GradientRect({left, top + radius, right, bottom - radius}, upperColor, lowerColor, alpha, {gfEndsOutside});
  ForEachCorner(*this, rect, radius, rounded, [&](const TCornerSquare& corner) {
    if (corner.Rounded)
      corner.DrawRing(*this, 0, corner.AtTop ? upperColor : lowerColor, alpha);
    else if (corner.AtTop)
      GradientRect(corner.Rect, topColor, upperColor, alpha, {gfEndsOutside});
    else
      GradientRect(corner.Rect, lowerColor, bottomColor, alpha, {gfEndsOutside});
  });
}

void TDIB::FrameRoundRect(const TRect& rect, int radius, int thickness, TPixel color, int alpha, TCorners rounded) {
  if (rect.IsEmpty()) return;
  if (rect.Width() == 1 || rect.Height() == 1) return FillRect(rect, color, alpha);

  const auto [left, top, right, bottom] = rect;
  const auto fill = [&](const TRect& part) { FillRect(part, color, alpha); };
  radius = FitRadius(rect, radius);
  // The sides start below both the corner and the top bar. With a radius of 2 and a thickness of
  // 5, rows 0 and 1 are filled between the corners, rows 2 to 4 at full width, and the sides start
  // at row 5.
  const int sideStart = std::max(radius, thickness);
  const int betweenCorners = std::min(radius, thickness);

  fill({left, top + sideStart, std::min(right, left + thickness), bottom - sideStart});
  fill({std::max(left, right - thickness), top + sideStart, right, bottom - sideStart});
  fill({left + radius, top, right - radius, top + betweenCorners});
  fill({left + radius, bottom - betweenCorners, right - radius, bottom});
  if (thickness > radius) {
    fill({left, top + radius, right, std::min(bottom, top + thickness)});
    fill({left, std::max(top, bottom - thickness), right, bottom - radius});
  }

  ForEachCorner(*this, rect, radius, rounded, [&](const TCornerSquare& corner) {
    // DrawRing's outer radius is one more than the square's side, so a radius of 6 and a thickness
    // of 2 give a ring from 5 to 7.
    if (corner.Rounded) return corner.DrawRing(*this, radius + 1 - thickness, color, alpha);
    const TRect& square = corner.Rect;
    fill(Bounds(square.Left, corner.AtTop ? top : bottom - thickness, radius, thickness));
    fill(Bounds(corner.AtLeft ? left : right - thickness, square.Top, thickness, radius));
  });
}

}  // namespace evo
