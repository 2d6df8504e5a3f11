// Points, rectangles and colours. The first three are laid out like their Windows counterparts.

#pragma once

#include <cstdint>
#include <limits>

namespace evo {

struct TPoint {
  int X = 0;
  int Y = 0;

  friend constexpr bool operator==(TPoint, TPoint) = default;
  friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr TPoint operator-(TPoint a) { return {-a.X, -a.Y}; }
};

struct TSize {
  int Width = 0;
  int Height = 0;

  friend constexpr bool operator==(TSize, TSize) = default;
};

/// Right and Bottom are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr TSize Size() const { return {Width(), Height()}; }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

/// `sides` holds a width for each side.
constexpr TRect RectGrown(const TRect& rect, const TRect& sides) {
  return {rect.Left - sides.Left, rect.Top - sides.Top, rect.Right + sides.Right, rect.Bottom + sides.Bottom};
}

constexpr TRect RectShrunk(const TRect& rect, const TRect& sides) {
  return {rect.Left + sides.Left, rect.Top + sides.Top, rect.Right - sides.Right, rect.Bottom - sides.Bottom};
}

struct TPointF {
  float X = 0;
  float Y = 0;

  friend constexpr bool operator==(TPointF, TPointF) = default;
  friend constexpr TPointF operator+(TPointF a, TPointF b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr TPointF operator-(TPointF a, TPointF b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr TPointF operator*(TPointF a, float factor) { return {a.X * factor, a.Y * factor}; }
};

struct TRectF {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  constexpr float Width() const { return Right - Left; }
  constexpr float Height() const { return Bottom - Top; }
  constexpr TPointF Center() const { return {(Left + Right) / 2, (Top + Bottom) / 2}; }

  friend constexpr bool operator==(const TRectF&, const TRectF&) = default;
};

constexpr TRectF ToRectF(const TRect& rect) {
  return {float(rect.Left), float(rect.Top), float(rect.Right), float(rect.Bottom)};
}

/// The rectangle of a text, whose far edges may lie beyond what a float holds exactly.
struct TRectD {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;

  constexpr double Width() const { return Right - Left; }
  constexpr double Height() const { return Bottom - Top; }

  friend constexpr bool operator==(const TRectD&, const TRectD&) = default;
};

constexpr TRectD ToRectD(const TRect& rect) {
  return {double(rect.Left), double(rect.Top), double(rect.Right), double(rect.Bottom)};
}
constexpr TRectD ToRectD(const TRectF& rect) { return {rect.Left, rect.Top, rect.Right, rect.Bottom}; }

/// The colour of a property: 0x00BBGGRR. With an alpha in the top byte it is what the vector renderer takes.
using TColor = uint32_t;

/// A bitmap's pixel value: 0xAARRGGBB.
using TPixel = uint32_t;

/// Stands for "no value" where an integer is optional.
inline constexpr int kNoValue = std::numeric_limits<int32_t>::max();

}  // namespace evo
