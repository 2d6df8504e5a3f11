// Shapes whose coverage is computed a run of pixels at a time, for the files of this folder. They need the
// signal-processing primitives.

#pragma once

#include <algorithm>
#include <array>

#include "graphics/PixelSurface.h"
#include "support/IppFunctionTable.h"

namespace evo {

/// A piece of a row, short enough for its numbers to stay on the stack.
struct TRun {
  static constexpr int kMaxCount = 256;
  /// From this radius on, roots are taken to full single precision.
  static constexpr float kPreciseReach = 256;
  using TFloats = std::array<float, kMaxCount>;
  using TWeights = std::array<int, kMaxCount>;

  int X;
  int Y;
  int Count;

  /// values[i] = compute(i).
  void Fill(TFloats& values, auto compute) const {
    for (int i = 0; i < Count; ++i) values[i] = compute(i);
  }

  // Each of these changes all values in place.
  void Add(TFloats& values, float addend) const { Ipp.ippsAddC_32f_I(addend, values.data(), Count); }
  void Multiply(TFloats& values, float factor) const { Ipp.ippsMulC_32f_I(factor, values.data(), Count); }
  void LimitTo(TFloats& values, float most) const { Ipp.ippsThreshold_GT_32f_I(values.data(), Count, most); }
  void TakeSquares(TFloats& values) const { Ipp.ippsSqr_32f_I(values.data(), Count); }
  void TakeExponentials(TFloats& values) const { Ipp.ippsExp_32f_A11(values.data(), values.data(), Count); }
  void TakeArcTangents(TFloats& values) const { Ipp.ippsAtan_32f_A11(values.data(), values.data(), Count); }
  /// The primitive of fewer exact bits serves shapes smaller than `reach`.
  void TakeRoots(TFloats& values, float reach = kPreciseReach) const {
    (reach < kPreciseReach ? Ipp.ippsSqrt_32f_A11 : Ipp.ippsSqrt_32f_A21)(values.data(), values.data(), Count);
  }
  void SubtractFrom(TFloats& values, float minuend) const { Ipp.ippsSubCRev_32f_I(minuend, values.data(), Count); }
  void MultiplyBy(TFloats& values, const TFloats& factors) const {
    Ipp.ippsMul_32f_I(factors.data(), values.data(), Count);
  }
  /// Each value held to 0 .. 1, as `EdgeCoverage` holds it.
  void LimitToCoverage(TFloats& values) const {
    Ipp.ippsThreshold_LT_32f_I(values.data(), Count, 0);
    LimitTo(values, 1);
  }

  // Each of these makes new values from others.
  /// The run's own column numbers, which single precision holds exactly.
  TFloats Columns() const {
    TFloats columns;
    Ipp.ippsVectorSlope_32f(columns.data(), Count, float(X), 1);
    return columns;
  }
  TFloats Sum(const TFloats& values, float addend) const {
    TFloats sums;
    Ipp.ippsAddC_32f(values.data(), addend, sums.data(), Count);
    return sums;
  }
  TFloats Differences(float minuend, const TFloats& values) const {
    TFloats differences;
    Ipp.ippsSubCRev_32f(values.data(), minuend, differences.data(), Count);
    return differences;
  }
  TFloats Squares(const TFloats& values) const {
    TFloats squares;
    Ipp.ippsSqr_32f(values.data(), squares.data(), Count);
    return squares;
  }

  /// What is not a number gives 0.
  TWeights ToWeights(const TFloats& values, TIppRoundMode rounding = ippRndNear) const {
    TWeights weights;
    Ipp.ippsConvert_32f32s_Sfs(values.data(), weights.data(), Count, rounding, 0);
    return weights;
  }
  void Blend(TPixelSurface& surface, TPixel color, const TFloats& weights, TIppRoundMode rounding = ippRndNear) const {
    surface.BlendRun(X, Y, Count, color, ToWeights(weights, rounding).data());
  }
};

/// Calls `paint(run)` for the pixels from `left` up to `right`.
void ForEachRun(int left, int right, int y, auto paint) {
  for (int x = left; x < right; x += TRun::kMaxCount) paint(TRun{x, y, std::min(right - x, TRun::kMaxCount)});
}

/// The drawable pixels whose centres lie strictly inside the edges. Empty when an edge is not a number, and when the
/// primitives are missing.
TRect ShapeBox(const TPixelSurface& surface, double left, double top, double right, double bottom);

/// The column nearest to `x`, held to the box or to just outside it.
int ColumnNear(const TRect& box, double x);

/// Coverage across an edge: `depth` is how far inside it the pixel's centre lies.
inline float EdgeCoverage(float depth) { return std::min(std::max(depth, 0.0f), 1.0f); }

}  // namespace evo
