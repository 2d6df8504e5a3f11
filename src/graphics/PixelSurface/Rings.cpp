// Discs, rings and glows.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "classlib/Rounding.h"
#include "graphics/PixelRows.h"
#include "graphics/PixelSurface.h"
#include "graphics/PixelSurface/Depths.h"
#include "graphics/PixelSurface/Runs.h"
#include "support/SoundProcs.h"

namespace evo {
namespace {

using TFloats = TRun::TFloats;

constexpr float kPi = std::numbers::pi_v<float>;

float Square(float value) { return value * value; }

/// The pixels between two circles. Which of them are visited does not depend on the clip.
struct TAnnulus {
  TPointF Center;
  /// Pixels well inside this radius are left out.
  float Hole;
  float Outer;

  /// Calls `paint(run)` for what lies left and right of the hole, and `paintHole(rect)` for the rest of each row.
  void Scan(const TPixelSurface& surface, auto paint, auto paintHole) const {
    // The box limits both the rows and, through `inBox`, every column below, so the runs and hole
    // pieces stay inside it.
    const TRect box = ShapeBox(surface, Center.X - Outer, Center.Y - Outer, Center.X + Outer, Center.Y + Outer);
    const auto inBox = [&](int x) { return std::clamp(x, box.Left, box.Right); };
    for (int y = box.Top; y < box.Bottom; ++y) {
      // The half pixel added here takes in the partly covered pixels at the outer edge. The half
      // taken off below leaves those at the hole's edge to `paint` instead of `paintHole`.
      const double outside = HalfChord(Outer, y) + 0.5;
      // A negative Hole must become 0 first, since HalfChord squares it and -1 would act as a hole
      // of radius 1. With no hole in the row, `inside` is -0.5, which puts holeLeft past
      // holeRight.
      const double inside = HalfChord(std::max(Hole, 0.0f), y) - 0.5;
      const int left = inBox(ColumnNear(box, Center.X - outside));
      const int right = inBox(ColumnNear(box, Center.X + outside) + 1);
      const int holeLeft = inBox(ColumnNear(box, Center.X - inside) + 1);
      const int holeRight = inBox(ColumnNear(box, Center.X + inside));
      // Without this case the left and right runs would overlap in a row that misses the hole, and
      // the shared pixels would be painted twice.
      if (holeLeft >= holeRight) {
        ForEachRun(left, right, y, paint);
        continue;
      }
      ForEachRun(left, holeLeft, y, paint);
      paintHole(TRect{holeLeft, y, holeRight, y + 1});
      ForEachRun(holeRight, right, y, paint);
    }
  }

  void Scan(const TPixelSurface& surface, auto paint) const {
    Scan(surface, paint, [](const TRect&) {});
  }

  // Half the width of the circle in row `y`: radius 5 at 3 rows from the centre gives 4. A row
  // beyond the circle gives 0, not the root of a negative number.
  double HalfChord(double radius, int y) const {
    const double dy = double(y) - Center.Y;
    return std::sqrt(std::max(radius * radius - dy * dy, 0.0));
  }
};

/// Vertical offsets are divided by `aspect`.
TFloats SquaredDistances(const TRun& run, TPointF center, float aspect = 1) {
  // The centre is taken from each exact column, so that every offset is rounded once.
  TFloats offsets = run.Columns();
  run.Add(offsets, -center.X);
  TFloats squares = run.Squares(offsets);
  // An aspect of 2 makes a row 10 pixels from the centre count as 5, so the shape is twice as tall
  // as it is wide.
  run.Add(squares, Square((run.Y - center.Y) / aspect));
  return squares;
}

/// `reach` is how far the shape extends from its centre.
TFloats Distances(const TRun& run, TPointF center, float reach, float aspect = 1) {
  TFloats distances = SquaredDistances(run, center, aspect);
  run.TakeRoots(distances, reach);
  return distances;
}

/// Turns nearness, 1 at the heart of a glow and 0 at its rim, into coverage. Beyond the rim it is negative.
void ApplyFalloff(const TRun& run, TFloats& values, float falloff) {
  // Computes ((1 + falloff)^value - 1) / falloff, which keeps 0 at 0 and 1 at 1 and bends what
  // lies between: with falloff 3, a value of 0.5 becomes (2 - 1) / 3, about 0.33. A falloff of 0
  // would divide by zero, so the ramp stays straight. The falloff must be greater than -1 for the
  // logarithm to be finite.
  if (falloff != 0) {
    run.Multiply(values, std::log1p(falloff));
    run.TakeExponentials(values);
    run.Add(values, -1);
    run.Multiply(values, 1 / falloff);
  }
  // Nearness passes 1 inside the inner radius of GlowCircleAA, so the top is cut here; negative
  // values are kept.
  run.LimitTo(values, 1);
}

/// Adding a colour of four equal bytes takes one number for each pixel.
bool AddsGrey(const TPixelSurface& surface, TPixel color) {
  // The alpha byte has to match as well: 0x40404040 passes, 0xFF404040 does not.
  return surface.PenMode() == pmAdd && surface.BitCount() == 32 && color == (color & 0xFF) * 0x01010101;
}

void AddCoverage(const TPixelSurface& surface, const TRun& run, const TFloats& values) {
  AddCoverageRow(surface.PixelPtr(run.X, run.Y), run.Count, run.ToWeights(values).data());
}

void Modulate(const TPixelSurface& surface, const TRun& run, const TFloats& factors) {
  // Counting from the dither origin, not from the start of the run, keeps the dither continuous
  // from one run to the next.
  const TPoint cell = TPoint{run.X, run.Y} - surface.DitherOrigin();
  EditRows(surface, Bounds(run.X, run.Y, run.Count, 1), 32,
           [&](uint8_t* row, int, int) { ModulateRowDithered(row, run.Count, factors.data(), cell.X, cell.Y); });
}

/// The wave around a patterned ring, from 0 to 1.
TFloats AngularWave(const TRun& run, TPointF center, const TRingPattern& pattern) {
  constexpr float kNearlyZero = 0x1p-16f;
  // On the centre's own row the offset is replaced by a tiny positive one, so the division below
  // is never by zero and the centre itself gives 0, not 0 / 0.
  const float dy = std::abs(run.Y - center.Y) < kNearlyZero ? kNearlyZero : run.Y - center.Y;
  TFloats wave;
  run.Fill(wave, [&](int i) { return (float(run.X + i) - center.X) / dy; });

  // Gives 0 straight above and below the centre, 1 straight left and right, and 0.5 on the
  // diagonals, where the squared ratio is 1 and its arc tangent a quarter of pi. Count and Phase
  // are not used here.
  if (pattern.Flags.Has(rfAxes)) {
    run.TakeSquares(wave);
    run.TakeArcTangents(wave);
    run.Multiply(wave, 2 / kPi);
    return wave;
  }

  // The triangle wave is periodic only for positive angles.
  const float turn = (dy < 0 ? 2 * kPi : 3 * kPi) + std::remainder(pattern.Phase, 2 * kPi);
  // The ratio is the same in opposite directions, so the arc tangent spans only half a turn;
  // `turn` differs by pi between the two halves to tell them apart. The smallest sum is 2 pi - pi
  // / 2 - pi, which is still positive.
  run.TakeArcTangents(wave);
  run.Add(wave, turn);
  TriangleWave(wave.data(), wave.data(), run.Count, std::abs(float(pattern.Count)) / (2 * kPi), 1);
  if (!pattern.Flags.Has(rfLinear)) run.TakeSquares(wave);
  return wave;
}

// The steps work on `wave` in place, each on the result of the one before, so their order matters.
void ShapeWave(const TRun& run, TFloats& wave, const TFloats& distances, float outer, const TRingPattern& pattern) {
  const float shape = pattern.Shape;
  // A negative shape cuts off the foot of the wave and stretches the rest back to 1: with -0.5, a
  // wave of 0.75 becomes 0.5, and 0.5 or less becomes 0. The shape must stay above -1, where the
  // divisor is 0.
  if (shape < 0) run.Fill(wave, [&](int i) { return std::max(wave[i] + shape, 0.0f) / (1 + shape); });
  // This can lift the wave above 1; PatternRingAA limits the final product.
  if (shape > 0) run.Add(wave, shape);
  if (pattern.Flags.Has(rfSquare)) run.TakeSquares(wave);
  if (pattern.Flags.Has(rfBump)) BumpCurve(wave.data(), wave.data(), run.Count);
  // Darkens towards the centre: the factor is 0 there, 0.75 at half the outer radius and 1 at the
  // outer radius.
  if (pattern.Flags.Has(rfFadeCenter))
    run.Fill(wave, [&](int i) { return wave[i] * (1 - Square(1 - distances[i] / outer)); });
  if (pattern.Flags.Has(rfGrooves)) {
    TFloats grooves;
    TriangleWave(distances.data(), grooves.data(), run.Count, pattern.RadialFrequency / 2, pattern.RadialAmplitude);
    run.Fill(wave, [&](int i) { return wave[i] * (1 - grooves[i]); });
  }
}

}  // namespace

void TPixelSurface::CircleAA(float cx, float cy, float inner, float outer, TPixel color, float alpha) {
  if (!(alpha > 0)) return;
  const TPointF center{cx, cy};
  const bool isDisc = inner == 0;
  const bool isThinRing = 1.25f * inner > outer;
  const bool hasHole = isThinRing || inner > 1;
  // The hole's edge fades in over the pixel before `inner`. The small minimum keeps 0.5 / hole
  // finite for a thin ring whose inner radius is 1 or less.
  const float hole = std::max(inner - 1, 0x1p-10f);
  const float full = alpha * kFullAlpha;

  // Near a circle, (radius² - distance²) / (2 radius) is close to radius - distance, and needs no root.
  const auto paint = [&](const TRun& run) {
    const TFloats squares = SquaredDistances(run, center);
    TFloats values = run.Differences(Square(outer), squares);
    // With outer 10 and distance 9.5 this is (100 - 90.25) / 20 = 0.4875, against an exact 0.5.
    // Further in the value grows past 1, so it is limited before the two edges are multiplied.
    run.Multiply(values, 0.5f / outer);
    run.LimitToCoverage(values);
    if (hasHole) {
      TFloats beyondHole = run.Sum(squares, -Square(hole));
      run.Multiply(beyondHole, 0.5f / hole);
      run.LimitToCoverage(beyondHole);
      run.MultiplyBy(values, beyondHole);
    }
    run.Multiply(values, full);
    run.Blend(*this, color, values, isDisc || isThinRing ? ippRndNear : ippRndZero);
  };
  // The middle of a disc needs no distances, so each row of it goes to FillRect as one piece, and
  // only the rim is measured.
  if (isDisc)
    TAnnulus{center, outer - 1, outer}.Scan(*this, paint, [&](const TRect& row) { FillRect(row, color, Round(full)); });
  else
    TAnnulus{center, hasHole ? hole : 0, outer}.Scan(*this, paint);
}

// Each pass changes one channel, with the centre moved by a third of a pixel: blue to the left,
// green not at all, red to the right. The pen mode is pmCopy on return, whatever it was before.
void TPixelSurface::CircleAASubpixel(float cx, float cy, float inner, float outer, TPixel color, float alpha) {
  SetPenMode(pmChannel);
  for (const TChannel channel : {chBlue, chGreen, chRed}) {
    SetChannel(channel);
    CircleAA(cx + float(channel - chGreen) / 3, cy, inner, outer, color, alpha);
  }
  SetPenMode(pmCopy);
}

void TPixelSurface::GlowCircleAA(float cx, float cy, float inner, float outer, TPixel color, float alpha,
                                 float falloff) {
  // Written so that a radius or alpha that is not a number also returns; equal radii would divide
  // by zero below.
  if (!(outer > inner && alpha > 0)) return;
  const TAnnulus ring{{cx, cy}, inner - 1, outer};
  ring.Scan(*this, [&](const TRun& run) {
    const TFloats distances = Distances(run, ring.Center, outer);
    TFloats glow;
    // With inner 10 and outer 20, distance 15 gives 0.5.
    run.Fill(glow, [&](int i) { return 1 - (distances[i] - inner) / (outer - inner); });
    ApplyFalloff(run, glow, falloff);
    // A second ramp, from 0 at inner - 1 to 1 at inner, smooths the inner edge, where the glow
    // itself is already at its limit of 1.
    TFloats values = run.Sum(distances, -ring.Hole);
    run.LimitToCoverage(values);
    run.MultiplyBy(values, glow);
    run.Multiply(values, alpha);
    run.Multiply(values, kFullAlpha);
    run.Blend(*this, color, values);
  });
}

void TPixelSurface::GlowEllipseAA(float cx, float cy, float radius, float aspect, TPixel color, float alpha,
                                  float falloff) {
  const bool modulates = FPenMode == pmModulate;
  // A flat or inverted ellipse covers no pixel.
  if (!(radius > 0 && aspect > 0 && (alpha > 0 || modulates))) return;
  // Modulation also changes the pixels beyond the rim, so its box is bounded by the surface alone.
  // The aspect was checked above because infinity times 0 is not a number.
  const float reach = modulates ? INFINITY : radius;
  const TRect box = ShapeBox(*this, cx - reach, cy - reach * aspect, cx + reach, cy + reach * aspect);

  const auto paint = [&](const TRun& run) {
    TFloats glow = Distances(run, {cx, cy}, radius, aspect);
    run.Fill(glow, [&](int i) { return 1 - glow[i] / radius; });
    ApplyFalloff(run, glow, falloff);
    if (modulates) {
      // The colour's alpha byte sets a base factor that the glow adds to: with byte 128 and alpha
      // 0.5, the heart gets 0.5 + 0.5 = 1. A negative alpha is allowed in this mode and darkens
      // the heart.
      run.Fill(glow, [&](int i) { return (ChannelOf(color, chAlpha) / 256.0f + alpha * glow[i]) * kModulateUnity; });
      Modulate(*this, run, glow);
    } else if (AddsGrey(*this, color)) {
      // AddCoverage is given no colour, so the grey level is multiplied in here: alpha 0.5 and a
      // byte of 64 add 32 at the heart.
      run.Multiply(glow, alpha * float(ChannelOf(color, chBlue)));
      AddCoverage(*this, run, glow);
    } else {
      run.Multiply(glow, alpha * kFullAlpha);
      run.Blend(*this, color, glow);
    }
  };
  for (int y = box.Top; y < box.Bottom; ++y) ForEachRun(box.Left, box.Right, y, paint);
}

void TPixelSurface::FadeRingAA(float cx, float cy, float inner, float outer, TPixel color, float alpha, bool hard) {
  if (!(outer > inner && alpha > 0)) return;
  const TAnnulus ring{{cx, cy}, inner, outer};
  ring.Scan(*this, [&](const TRun& run) {
    TFloats values = Distances(run, ring.Center, outer);
    run.Fill(values, [&](int i) {
      // The ramp rises outwards, from 0 at `inner` to 1 at `outer`, so the inner edge needs no
      // smoothing of its own. Halfway it gives 0.5, or 0.0625 when `hard` takes the fourth power.
      // The outermost pixel then fades out through EdgeCoverage.
      const float ramp = std::max((values[i] - inner) / (outer - inner), 0.0f);
      return std::min(EdgeCoverage(outer - values[i]) * (hard ? Square(Square(ramp)) : ramp) * alpha, 1.0f) *
             kFullAlpha;
    });
    run.Blend(*this, color, values);
  });
}

void TPixelSurface::PatternRingAA(float cx, float cy, float inner, float outer, TPixel color, float alpha,
                                  const TRingPattern& pattern) {
  if (!(alpha > 0)) return;
  // With an inner radius of 0 the hole's edge lies a pixel beyond the centre, and dims nothing.
  const TAnnulus ring{{cx, cy}, std::max(inner, 0.0f) - 1, outer};
  ring.Scan(*this, [&](const TRun& run) {
    const TFloats distances = Distances(run, ring.Center, outer);
    TFloats values = AngularWave(run, ring.Center, pattern);
    ShapeWave(run, values, distances, outer, pattern);
    run.Fill(values, [&](int i) {
      // With inner 10 and outer 20, the edges rise from 0 at distance 9 to 1 at 10, and fall from
      // 1 at 19 to 0 at 20.
      const float edge = EdgeCoverage(outer - distances[i]) * EdgeCoverage(distances[i] - ring.Hole);
      // The limit comes after alpha, since both alpha and a raised wave can take the product past
      // 1.
      return std::min(values[i] * edge * alpha, 1.0f) * kFullAlpha;
    });
    AddsGrey(*this, color) ? AddCoverage(*this, run, values) : run.Blend(*this, color, values);
  });
}

}  // namespace evo
