// Points and rectangles, changed in place. Right and bottom edges are exclusive.

#pragma once

#include <utility>

#include "classlib/Rounding.h"
#include "classlib/Types.h"

namespace evo {

constexpr void ZeroPoint(TPoint& point) { point = {}; }
constexpr void ZeroRect(TRect& rect) { rect = {}; }
constexpr void PointSet(TPoint& point, int x, int y) { point = {x, y}; }
constexpr void RectSet(TRect& rect, int left, int top, int right, int bottom) { rect = {left, top, right, bottom}; }

constexpr bool RectIsEmpty(const TRect& rect) { return rect.IsEmpty(); }

constexpr bool RectsOverlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

constexpr bool PointInRect(const TRect& rect, TPoint point) {
  return rect.Left <= point.X && point.X < rect.Right && rect.Top <= point.Y && point.Y < rect.Bottom;
}

/// An empty intersection collapses to no size at its left and top.
constexpr void RectIntersectWith(TRect& rect, const TRect& other) {
  if (other.Left > rect.Left) rect.Left = other.Left;
  if (other.Top > rect.Top) rect.Top = other.Top;
  if (other.Right < rect.Right) rect.Right = other.Right;
  if (other.Bottom < rect.Bottom) rect.Bottom = other.Bottom;
  if (RectIsEmpty(rect)) rect = {rect.Left, rect.Top, rect.Left, rect.Top};
}

constexpr void RectOffset(TRect& rect, int dx, int dy) {
  rect = {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

/// The last two as values.
constexpr TRect RectIntersection(TRect rect, const TRect& other) {
  RectIntersectWith(rect, other);
  return rect;
}

constexpr TRect RectMoved(TRect rect, TPoint offset) {
  RectOffset(rect, offset.X, offset.Y);
  return rect;
}

/// The smallest rectangle around both, even where one is empty.
constexpr TRect RectAround(const TRect& a, const TRect& b) {
  return {a.Left < b.Left ? a.Left : b.Left, a.Top < b.Top ? a.Top : b.Top, a.Right > b.Right ? a.Right : b.Right,
          a.Bottom > b.Bottom ? a.Bottom : b.Bottom};
}

constexpr void RectInflate(TRect& rect, int dx, int dy) {
  rect = {rect.Left - dx, rect.Top - dy, rect.Right + dx, rect.Bottom + dy};
}

constexpr void RectInflateBy(TRect& rect, int distance) { RectInflate(rect, distance, distance); }

/// On every side; a negative distance shrinks.
constexpr TRect RectInflated(TRect rect, int distance) {
  RectInflateBy(rect, distance);
  return rect;
}

constexpr TRectF RectInflated(const TRectF& rect, float distance) {
  return {rect.Left - distance, rect.Top - distance, rect.Right + distance, rect.Bottom + distance};
}

constexpr TRectD RectMoved(const TRectD& rect, double dx, double dy) {
  return {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

/// Each edge to the nearest integer.
inline TRect RectRounded(const TRectD& rect) {
  return {Round(rect.Left), Round(rect.Top), Round(rect.Right), Round(rect.Bottom)};
}
inline TRect RectRounded(const TRectF& rect) { return RectRounded(ToRectD(rect)); }
/// The smallest integer rectangle that holds it.
inline TRect RectRoundedOutward(const TRectD& rect) {
  return {Floor(rect.Left), Floor(rect.Top), Ceil(rect.Right), Ceil(rect.Bottom)};
}
inline TRect RectRoundedOutward(const TRectF& rect) { return RectRoundedOutward(ToRectD(rect)); }

/// Exchanges the axes, so that one layout serves a horizontal control and a vertical one.
constexpr void RectTranspose(TRect& rect) {
  std::swap(rect.Left, rect.Top);
  std::swap(rect.Right, rect.Bottom);
}

/// Multiplies each edge by numerator / denominator, truncating.
void RectScale(TRect& rect, int numerator, int denominator);

/// Snaps a window that is being moved to the edges of `other`. `moving` is where the mouse has put it and `result` the
/// place it will get. An edge snaps when it is nearer than the reach along its axis, and lowers the reach to its own
/// distance, so that of several windows tried in turn the nearest wins.
void SnapRectToRect(TRect& result, TRect moving, const TRect& other, int& reachX, int& reachY);

}  // namespace evo
