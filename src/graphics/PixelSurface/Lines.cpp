// Antialiased lines and vertical spans.

#include <algorithm>
#include <cmath>
#include <utility>

#include "classlib/Rounding.h"
#include "graphics/PixelSurface.h"
#include "graphics/PixelSurface/Runs.h"
#include "support/RectTools.h"

namespace evo {
namespace {

/// Thin lines are placed in 4096ths of a pixel.
using TFixed = int64_t;
constexpr int kFixedBits = 12;
constexpr TFixed kOne = 1 << kFixedBits;
/// A thin line with an end further out than this, or not a number, is not drawn: its 4096ths would not fit an int.
constexpr float kFixedRange = 500'000;

constexpr int Whole(TFixed value) { return int(value >> kFixedBits); }
constexpr TFixed Fraction(TFixed value) { return value & (kOne - 1); }

/// Wu's line. It steps along x; a steep line is drawn with its axes exchanged.
class TThinLine {
 public:
  TThinLine(TPixelSurface& surface, TPixel color, bool twoPixels)
      : FSurface(surface), FClip(surface.DrawableClip()), FColor(color), FTwoPixels(twoPixels) {}

  void Draw(TFixed x1, TFixed y1, TFixed x2, TFixed y2) {
    if (x1 == x2 && y1 == y2) return;
    FSteep = std::abs(x2 - x1) <= std::abs(y2 - y1);
    if (FSteep) {
      std::swap(x1, y1);
      std::swap(x2, y2);
      RectTranspose(FClip);
    }
    const TFixed slope = (y2 - y1) * kOne / (x2 - x1);
    FSpread = Round(std::abs(x2 - x1) / std::hypot(x2 - x1, y2 - y1) * kOne * 2 / 3);
    // A line includes its start and leaves out its end, whichever way it runs.
    if (x2 < x1)
      DrawRightward(x2 + kOne, y2 + slope, x1 + kOne, y1 + slope, slope);
    else
      DrawRightward(x1, y1, x2, y2, slope);
  }

 private:
  void DrawRightward(TFixed x1, TFixed y1, TFixed x2, TFixed y2, TFixed slope) {
    const int first = Whole(x1);
    const int last = Whole(x2);
    DrawColumn(last, y2 - slope, first == last ? x2 - x1 : Fraction(x2));
    if (first == last) return;
    DrawColumn(first, y1, kOne - Fraction(x1));

    const int from = std::max(first + 1, FClip.Left);
    TFixed y = y1 + (from * kOne - x1) * slope / kOne;
    for (int x = from; x < std::min(last, FClip.Right); ++x, y += slope) DrawColumn(x, y, kOne);
  }

  /// `covered` is how much of the column's width the line runs through.
  void DrawColumn(int x, TFixed y, TFixed covered) {
    if (!FTwoPixels) {
      const TFixed lower = Fraction(y) * covered / kOne;
      Plot(x, Whole(y), covered - lower);
      Plot(x, Whole(y) + 1, lower);
      return;
    }
    y -= kOne / 2;
    const TFixed shift = FSpread * Fraction(y) / kOne;
    Plot(x, Whole(y), (kOne - FSpread / 2 - shift) * covered / kOne);
    Plot(x, Whole(y) + 1, (kOne - std::abs(FSpread / 2 - shift)) * covered / kOne);
    Plot(x, Whole(y) + 2, (kOne - 3 * FSpread / 2 + shift) * covered / kOne);
  }

  void Plot(int x, int y, TFixed coverage) {
    if (!PointInRect(FClip, {x, y})) return;
    if (FSteep) std::swap(x, y);
    FSurface.BlendPixel(x, y, FColor, int(coverage * kFullAlpha / kOne));
  }

  TPixelSurface& FSurface;
  TRect FClip;
  TPixel FColor;
  bool FTwoPixels;
  bool FSteep = false;
  /// How much the outer pixels of a two-pixel line change as it moves by a row; less for a slanted line.
  TFixed FSpread = 0;
};

struct TSegment {
  TPointF Start;
  TPointF End;

  TPointF Delta() const { return End - Start; }
  float Length() const { return std::hypot(Delta().X, Delta().Y); }

  /// Each end moves by at most half the length.
  TSegment Trimmed(float atStart, float atEnd) const {
    const float length = Length();
    if (length == 0) return *this;
    return {Start + Delta() * std::min(atStart / length, 0.5f), End - Delta() * std::min(atEnd / length, 0.5f)};
  }

  void MeasureDistances(const TRun& run, TRun::TFloats& distances) const {
    const TPointF delta = Delta();
    const float squaredLength = delta.X * delta.X + delta.Y * delta.Y;
    const float inverse = squaredLength > 0 ? 1 / squaredLength : 0;
    run.Fill(distances, [&](int i) {
      const TPointF fromStart = TPointF{float(run.X + i), float(run.Y)} - Start;
      const float along = EdgeCoverage((fromStart.X * delta.X + fromStart.Y * delta.Y) * inverse);
      const TPointF fromFoot = fromStart - delta * along;
      return fromFoot.X * fromFoot.X + fromFoot.Y * fromFoot.Y;
    });
    run.TakeRoots(distances);
  }
};

/// The columns of a row of `box` that lie within `halfWidth` of the segment's line.
std::pair<int, int> BandColumns(const TSegment& segment, float halfWidth, const TRect& box, int y) {
  const TPointF delta = segment.Delta();
  if (std::abs(delta.Y) <= 0x1p-16f) return {box.Left, box.Right};
  const double middle = segment.Start.X + (double(y) - segment.Start.Y) * delta.X / delta.Y;
  const double reach = double(halfWidth) * segment.Length() / std::abs(delta.Y);
  return {std::max(ColumnNear(box, middle - reach), box.Left),
          std::min(ColumnNear(box, middle + reach) + 1, box.Right)};
}

}  // namespace

void TPixelSurface::LineAA(float x1, float y1, float x2, float y2, int width, TPixel color) {
  for (const float coordinate : {x1, y1, x2, y2}) {
    if (!(std::abs(coordinate) <= kFixedRange)) return;
  }
  TThinLine(*this, color, width == 2).Draw(Round(x1 * kOne), Round(y1 * kOne), Round(x2 * kOne), Round(y2 * kOne));
}

void TPixelSurface::ThickLineAA(float x1, float y1, float x2, float y2, float halfWidth, TPixel color, TEndTrims trims,
                                float alpha) {
  if (!(halfWidth > 0 && alpha > 0)) return;
  const TSegment segment = TSegment{{x1, y1}, {x2, y2}}.Trimmed(halfWidth * trims.Start / TEndTrims::kWhole,
                                                                halfWidth * trims.End / TEndTrims::kWhole);
  const auto [left, right] = std::minmax(segment.Start.X, segment.End.X);
  const auto [top, bottom] = std::minmax(segment.Start.Y, segment.End.Y);
  const TRect box = ShapeBox(*this, left - halfWidth, top - halfWidth, right + halfWidth, bottom + halfWidth);

  const float full = alpha * kFullAlpha;
  for (int y = box.Top; y < box.Bottom; ++y) {
    const auto [from, to] = BandColumns(segment, halfWidth, box, y);
    ForEachRun(from, to, y, [&](const TRun& run) {
      TRun::TFloats values;
      segment.MeasureDistances(run, values);
      run.SubtractFrom(values, halfWidth);
      run.LimitToCoverage(values);
      run.Multiply(values, full);
      run.LimitTo(values, kFullAlpha);
      run.Blend(*this, color, values);
    });
  }
}

void TPixelSurface::VSpanAA(int x, float top, float topInner, float bottom, float bottomInner, TPixel color,
                            TCoverageCurve curve, int alpha) {
  const TRect clip = FDrawableClip;
  // An end that is not finite places no rows.
  if (x < clip.Left || x >= clip.Right || !std::isfinite(top + topInner + bottom + bottomInner)) return;
  if (top > topInner) std::swap(top, topInner);
  if (bottom < bottomInner) std::swap(bottom, bottomInner);

  const int first = Floor(std::clamp<double>(top, clip.Top, clip.Bottom));
  const int last = Ceil(std::clamp<double>(bottom, clip.Top - 1, clip.Bottom - 1));
  const float fadeIn = 1 / (topInner - top + 1);
  const float fadeOut = 1 / (bottom - bottomInner + 1);
  for (int y = first; y <= last; ++y) {
    const float coverage = EdgeCoverage((y - top + 1) * fadeIn) * EdgeCoverage((bottom - y + 1) * fadeOut);
    BlendPixel(x, y, color, CoverageCurves[curve][std::max(Round(coverage * 256), 0)] * alpha / kFullAlpha);
  }
}

}  // namespace evo
