// Sheets of the bitmap's own fills and antialiased shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graphics/CurveSpan.h"
#include "tests/kit/Gallery.h"

namespace evo {
namespace {

constexpr TPixel kWhite = 0xFFFFFFFF;
constexpr TPixel kOrange = 0xFFFF9A30;
constexpr TPixel kBlue = 0xFF3080E0;
constexpr TPixel kDark = 0xFF101418;
constexpr TSize kCell{72, 72};
constexpr float kPi = std::numbers::pi_v<float>;

// The square leaves a margin of 8 units in the 72-unit cell: at scale 2 it spans 16 to 128 of 144
// pixels.
TRect Inside(int scale) { return {8 * scale, 8 * scale, 64 * scale, 64 * scale}; }
// Shapes are placed by pixel centres, hence the half pixel: 72 pixels have their centres at 0 to
// 71, and the middle of those is 35.5. At scale 2 it is 71.5.
float Middle(int scale) { return 36.0f * scale - 0.5f; }

constexpr std::pair<const wchar_t*, TPenMode> kPens[] = {
    {L"copy", pmCopy}, {L"add", pmAdd}, {L"subtract", pmSubtract}, {L"blue only", pmChannel}};

/// Calls `line` with the ends of the spokes of a wheel.
void ForEachSpoke(int scale, int count, auto line) {
  // The spokes start at radius 12 instead of the centre, where they would run into each other.
  // With 24 spokes the directions are 15 degrees apart, which covers flat, steep and diagonal
  // lines.
  for (int i = 0; i < count; ++i) {
    const TPointF direction{std::cos(2 * kPi * i / count), std::sin(2 * kPi * i / count)};
    const TPointF center{Middle(scale), Middle(scale)};
    line(center + direction * (12.0f * scale), center + direction * (31.0f * scale));
  }
}

TEST(SurfaceGallery, Fills) {
  TGallerySheet sheet("surface-fills", kCell);
  sheet.Heading(L"Fills and frames");
  for (const auto& [name, mode] : kPens) {
    sheet.Add(name, [mode = mode](TDIB& dib, int s) {
      // The band is painted before the pen mode changes, so it is the same in each of the four
      // cells. It covers rows 24 to 48 of a square from 8 to 64, which shows the mode both on blue
      // and on the bare background.
      dib.FillRect({0, 24 * s, 72 * s, 48 * s}, kBlue);
      const TPenModeScope pen(dib, mode);
      dib.FillRect(Inside(s), kOrange, 160);
    });
  }
  sheet.Add(L"FrameRect", [](TDIB& dib, int s) { dib.FrameRect(Inside(s), kOrange, 128, 4 * s); });
  sheet.Add(L"Frame3D", [](TDIB& dib, int s) { dib.Frame3D(Inside(s), kWhite, kDark); });
  sheet.Add(L"FramedRect", [](TDIB& dib, int s) { dib.FramedRect(Inside(s), kWhite, kBlue, kFullAlpha, s); });
  sheet.Add(L"ScaleColors", [](TDIB& dib, int s) {
    dib.FillRect(Inside(s), kBlue);
    // The strips overlap the square by 16 units on either side, so the columns from 24 to 48 keep
    // the unscaled blue for comparison.
    dib.ScaleColors({0, 0, 24 * s, 72 * s}, 0.5f);
    dib.ScaleColors({48 * s, 0, 72 * s, 72 * s}, 1.6f);
  });

  sheet.Heading(L"Gradients, and fractional edges by coverage curve");
  sheet.Add(L"linear", [](TDIB& dib, int s) { dib.GradientRect(Inside(s), kOrange, kBlue); });
  sheet.Add(L"quadratic", [](TDIB& dib, int s) { dib.GradientRect(Inside(s), kOrange, kBlue, 256, {gfQuadratic}); });
  sheet.Add(L"alpha 128", [](TDIB& dib, int s) { dib.GradientRect(Inside(s), kOrange, kBlue, 128, {gfEndsOutside}); });
  sheet.Add(L"shallow", [](TDIB& dib, int s) { dib.GradientRect(Inside(s), 0xFF505050, 0xFF606060); });
  for (const TCoverageCurve curve : {ccLinear, ccSlight, ccMedium, ccStrong}) {
    sheet.Add(L"curve " + std::to_wstring(curve), [curve](TDIB& dib, int s) {
      // Ten bars grow from 0.3 to 3 units in width. The step of 5.7 and the drifting top give
      // their edges different fractions: at scale 1 the first three bars start at 8, 13.7 and
      // 19.4.
      for (int i = 0; i < 10; ++i) {
        const float left = (8 + 5.7f * i) * s;
        dib.FillRectF({left, (8 + 0.3f * i) * s, left + 0.3f * (i + 1) * s, 63.5f * s}, kWhite, kFullAlpha, curve);
      }
    });
  }

  sheet.Heading(L"Patterns");
  for (const TPatternKind kind : {pkCheckers, pkStripes, pkWeave, pkLattice, pkDots}) {
    sheet.Add(L"kind " + std::to_wstring(kind),
              [kind](TDIB& dib, int s) { dib.PatternFill(Inside(s), kDark, kWhite, kBlue, kind); });
  }

  sheet.Heading(L"Depths");
  for (const int bitCount : {1, 4, 8, 16}) {
    sheet.Add(std::to_wstring(bitCount) + L" bits", [bitCount](TDIB& dib, int s) {
      // Everything is drawn before the depth is reduced, so the cells show how a finished picture
      // is converted, not how shapes are drawn at that depth.
      dib.GradientRect(dib.GetBounds(), kWhite, kBlue);
      dib.GlowCircleAA(Middle(s), Middle(s), 0, 30.0f * s, 0xFFC01000, 1, 1);
      dib.SetBitCount(bitCount);
    });
  }
  // A mode, curve or kind without effect would leave two cells alike, which is what this check is
  // there to catch.
  sheet.ExpectAllDistinct();
}

TEST(SurfaceGallery, Lines) {
  TGallerySheet sheet("surface-lines", kCell);
  for (const int width : {1, 2}) {
    // The width is not multiplied by the scale: these lines stay 1 or 2 pixels wide on larger
    // cells, unlike the thick ones below.
    sheet.Add(L"LineAA " + std::to_wstring(width), [width](TDIB& dib, int s) {
      ForEachSpoke(s, 24, [&](TPointF a, TPointF b) { dib.LineAA(a.X, a.Y, b.X, b.Y, width, kWhite); });
    });
  }
  for (const uint8_t trim : {0, 255}) {
    sheet.Add(trim ? L"trimmed" : L"ThickLineAA", [trim](TDIB& dib, int s) {
      ForEachSpoke(s, 12, [&](TPointF a, TPointF b) {
        // The thickness is deliberately fractional, 2.5 pixels at scale 1 and 4.5 at scale 2, and
        // `trim` goes to both ends alike.
        dib.ThickLineAA(a.X, a.Y, b.X, b.Y, 2.0f * s + 0.5f, kOrange, {trim, trim});
      });
    });
  }
  for (const TCoverageCurve curve : {ccLinear, ccSlight, ccMedium, ccStrong}) {
    sheet.Add(L"VSpanAA, curve " + std::to_wstring(curve), [curve](TDIB& dib, int s) {
      TCurveSpan span;
      for (int x = 0; x < dib.Width(); ++x) {
        // The square of x makes the wave steeper towards the right. At scale 1 the last column,
        // 71, reaches 5041 / 400 = 12.6 radians, about two periods, with a slope near ten pixels
        // per column. Dividing by the squared scale keeps the shape the same at other scales.
        const float y = Middle(s) + 28.0f * s * std::sin(float(x * x) / float(400 * s * s));
        // `span` carries over from column to column, so the columns have to come in order from the
        // left, and the first one has to be marked because nothing precedes it.
        span.Advance(y, y, s * 0.625f - 0.5f, x == 0 ? TCurveSpanFlags{cfStart} : TCurveSpanFlags{});
        dib.VSpanAA(x, span.OuterTop, span.Top, span.OuterBottom, span.Bottom, kWhite, curve, kFullAlpha);
      }
    });
  }
  sheet.ExpectAllDistinct();
}

TEST(SurfaceGallery, Rings) {
  TGallerySheet sheet("surface-rings", kCell);
  // `paint` gets the centre and the radius.
  const auto add = [&](const wchar_t* caption, auto paint) {
    // The radius of 30.5 around 35.5 reaches from 5 to 66, which leaves room for soft edges.
    // `paint` is a parameter held by reference, so the callback has to run before `add` returns.
    sheet.Add(caption, [&](TDIB& dib, int s) { paint(dib, Middle(s), 30.5f * s); });
  };

  sheet.Heading(L"Discs and rings");
  add(L"disc", [](TDIB& dib, float c, float r) { dib.CircleAA(c, c, 0, r, kOrange); });
  add(L"half alpha", [](TDIB& dib, float c, float r) { dib.CircleAA(c, c, 0, r, kOrange, 0.5f); });
  add(L"ring", [](TDIB& dib, float c, float r) { dib.CircleAA(c, c, r / 2, r, kOrange); });
  add(L"thin ring", [](TDIB& dib, float c, float r) { dib.CircleAA(c, c, r - 1, r, kWhite); });
  add(L"subpixel", [](TDIB& dib, float c, float r) { dib.CircleAASubpixel(c, c, r - 1, r, kWhite); });
  add(L"dots", [](TDIB& dib, float c, float r) {
    // The dots form a 5 by 5 grid, with `i % 5` as the column and `i / 5` as the row. Their radii
    // grow from 0.02 to 0.18 of `r`; at a spacing of 0.42 even the largest neighbours stay apart.
    for (int i = 0; i < 25; ++i)
      dib.CircleAA(c + (i % 5 - 2) * r * 0.42f, c + (i / 5 - 2) * r * 0.42f, 0, r * (i + 3) / 150, kWhite);
  });
  add(L"fade", [](TDIB& dib, float c, float r) { dib.FadeRingAA(c, c, 0, r, kWhite, 1, false); });
  add(L"hard fade", [](TDIB& dib, float c, float r) { dib.FadeRingAA(c, c, 0, r, kWhite, 1, true); });

  sheet.Heading(L"Glows");
  add(L"falloff 1", [](TDIB& dib, float c, float r) { dib.GlowCircleAA(c, c, 0, r, kOrange, 1, 1); });
  add(L"falloff 16", [](TDIB& dib, float c, float r) { dib.GlowCircleAA(c, c, 0, r, kOrange, 1, 16); });
  add(L"with a hole", [](TDIB& dib, float c, float r) { dib.GlowCircleAA(c, c, r / 2, r, kOrange, 1, 4); });
  add(L"ellipse", [](TDIB& dib, float c, float r) { dib.GlowEllipseAA(c, c, r, 0.5f, kOrange, 1, 0); });
  add(L"added grey", [](TDIB& dib, float c, float r) {
    const TPenModeScope pen(dib, pmAdd);
    dib.GlowEllipseAA(c, c, r / 2, 2, 0xA0A0A0A0, 1, 2);
  });
  add(L"modulate", [](TDIB& dib, float c, float r) {
    // The ground is filled before the mode changes, since modulating needs colour underneath to
    // act on.
    dib.FillRect(dib.GetBounds(), kOrange);
    const TPenModeScope pen(dib, pmModulate);
    dib.GlowEllipseAA(c, c, r, 1, 0x40000000, 0.75f, 0);
  });

  sheet.Heading(L"Patterned rings");
  // Each entry names just the fields it sets, and the others keep the defaults of `TRingPattern`.
  // The first is the plain pattern that the variants with the same count are to be told from.
  const std::pair<const wchar_t*, TRingPattern> patterns[] = {
      {L"3 periods", {.Count = 3}},
      {L"phase", {.Count = 3, .Phase = 0.5f}},
      {L"linear", {.Count = 3, .Flags = {rfLinear}}},
      {L"square", {.Count = 3, .Flags = {rfSquare}}},
      {L"bump", {.Count = 3, .Flags = {rfBump}}},
      {L"faded centre", {.Count = 3, .Flags = {rfFadeCenter}}},
      {L"grooves", {.Count = 3, .Flags = {rfGrooves}, .RadialFrequency = 0.5f, .RadialAmplitude = 0.5f}},
      {L"axes", {.Flags = {rfAxes}}},
      {L"lifted", {.Count = 3, .Shape = 0.3f}},
      {L"narrowed", {.Count = 3, .Shape = -0.5f}},
  };
  for (const auto& entry : patterns)
    add(entry.first, [&](TDIB& dib, float c, float r) { dib.PatternRingAA(c, c, 0, r, kWhite, 1, entry.second); });
  add(L"added ring", [](TDIB& dib, float c, float r) {
    const TPenModeScope pen(dib, pmAdd);
    dib.PatternRingAA(c, c, r * 0.75f, r, kWhite, 0.7f, {.Count = 12});
  });
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
