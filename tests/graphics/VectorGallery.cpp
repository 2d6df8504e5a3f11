// Sheets of what the vector renderer draws, and of the bitmap's rounded rectangles.

#include <gtest/gtest.h>

#include <numbers>

#include "graphics/RoundRectPath.h"
#include "services/include/VectorRenderer.h"
#include "tests/kit/Gallery.h"

namespace evo {
namespace {

using std::numbers::pi;

// Vector colours keep red in the lowest byte: kOrange is red 0xFF, green 0x9A and blue 0x30.
constexpr TVectorColor kWhite = 0xFFFFFFFF;
constexpr TVectorColor kOrange = 0xFF309AFF;
constexpr TVectorColor kBlue = 0xFFE08030;
constexpr TVectorColor kGrey = 0xFF787068;
constexpr TSize kCell{72, 72};

/// Adds a cell that is painted in the coordinates of 100 %, in white lines and blue fills.
void AddCell(TGallerySheet& sheet, std::wstring caption, auto paint) {
  // The painter refers to `paint`, which ends with AddCell, so it has to run before sheet.Add
  // returns.
  sheet.Add(std::move(caption), [&](TDIB& dib, int scale) {
    TVectorRenderer& renderer = dib.GetVectorRenderer();
    // Scales only what goes through the renderer. Calls that draw on the bitmap directly have to
    // multiply their own coordinates.
    renderer.Scale(scale, scale);
    renderer.SetLineColor(kWhite);
    renderer.SetFillColor(kBlue);
    paint(dib, renderer);
  });
}

TRoundRectPath WithCorners(const TRectF& rect, const TPathCorner& corner) {
  return {rect, {corner, corner, corner, corner}};
}

/// Has convex, concave and acute corners, a curve and a hole.
void AddBadge(TVectorRenderer& renderer) {
  // Replaces any path the renderer still holds, and leaves the badge as the current path without
  // drawing it.
  renderer.BeginPath();
  renderer.MoveTo(12, 12);
  renderer.CurveTo3(36, 26, 60, 12);
  renderer.LineTo(52, 36);
  renderer.LineTo(60, 60);
  renderer.HLineTo(12);
  renderer.ClosePath();
  // The outline runs clockwise on the screen, so the ellipse has to run the other way to be left
  // out as a hole.
  renderer.AddEllipse(32, 41, 7, 7, vtCounterClockwise);
}

// The path stays open, so its two ends take caps. The tip at (16, 24) has an angle of about 20
// degrees, narrow enough for the kinds of join to look clearly different.
void AddZigzag(TVectorRenderer& renderer) {
  renderer.BeginPath();
  renderer.MoveTo(10, 58);
  renderer.LineTo(16, 24);
  renderer.LineTo(22, 58);
  renderer.LineTo(44, 58);
  renderer.CurveTo4(70, 40, 30, 30, 58, 12);
}

TEST(VectorGallery, Corners) {
  // Each row gives two extents, a factor and a kind, used for all four corners of the same 52 by
  // 44 rectangle. Rows of one kind must differ visibly in their numbers, because the sheet expects
  // all its cells to be distinct.
  const std::pair<const wchar_t*, TPathCorner> corners[] = {
      {L"square", {}},
      {L"cut", {14, 10, 1, ckCut}},
      {L"circular 1/3", {1 / 3.0f, 1 / 3.0f, 1, ckCircular}},
      {L"circular 3.5", {3.5f, 3.5f, 1, ckCircular}},
      {L"circular full", {22, 22, 1, ckCircular}},
      {L"factor 0", {22, 22, 0, ckCircular}},
      {L"negative", {-7, 22, 1, ckCircular}},
      {L"arrow out H", {18, 22, 0.225f, ckArrowOutH}},
      {L"arrow out V", {26, 18, 0.225f, ckArrowOutV}},
      {L"arrow in H", {-7, 22, 0.45f, ckArrowInH}},
      {L"arrow in V", {26, -8, 0.45f, ckArrowInV}},
      {L"twist H", {16, 16, 0.3f, ckTwistH}},
      {L"twist V", {16, 16, 0.3f, ckTwistV}},
      {L"skew H", {16, 16, 0.3f, ckSkewH}},
      {L"skew V", {16, 16, 0.3f, ckSkewV}},
      {L"alt skew H", {16, 16, 0.3f, ckAltSkewH}},
      {L"alt skew V", {16, 16, 0.3f, ckAltSkewV}},
      {L"pad soft", {21, 21, 0.92f, ckPadSoft}},
      {L"pad", {21, 21, 0.76f, ckPad}},
  };
  TGallerySheet sheet("vector-corners", kCell);
  sheet.Heading(L"Corner kinds, with a band of one pixel");
  for (const auto& corner : corners) {
    AddCell(sheet, corner.first, [&](TDIB& dib, TVectorRenderer& renderer) {
      dib.AddRoundRectPath(WithCorners({10, 14, 62, 58}, corner.second));
      // The band starts 1 outside the path and reaches kSeamOverlap past it to the inside. The
      // fill is drawn second and covers that overlap, so no gap shows along the seam.
      renderer.SetStrokeBand(1, 1 + kSeamOverlap);
      renderer.SetDrawMode(vjSharp);
      renderer.DrawPath(vdOutlineThenFill);
    });
  }

  sheet.Heading(L"The bitmap's own rounded rectangles");
  // TPixel keeps its bytes in the opposite order to TVectorColor, so kTop is the same orange as
  // kOrange and kBottom the same blue as kBlue.
  constexpr TPixel kTop = 0xFFFF9A30, kBottom = 0xFF3080E0;
  // These cells bypass AddCell and its scaling, so the area is multiplied by hand: at a scale of 2
  // it is {16, 28, 128, 116}. Radii and thicknesses need the same factor.
  const auto area = [](int s) { return TRect{8 * s, 14 * s, 64 * s, 58 * s}; };
  for (const TCorners rounded : {kAllCorners, TCorners{coTopRight, coBottomLeft}}) {
    sheet.Add(L"fill", [&](TDIB& dib, int s) { dib.FillRoundRect(area(s), 12 * s, kTop, 200, rounded); });
    sheet.Add(L"gradient",
              [&](TDIB& dib, int s) { dib.GradientRoundRect(area(s), 3 * s, kTop, kBottom, kFullAlpha, rounded); });
    sheet.Add(L"frame",
              [&](TDIB& dib, int s) { dib.FrameRoundRect(area(s), 12 * s, 2 * s, kTop, kFullAlpha, rounded); });
    // Here the thickness of 9 exceeds the radius of 5, the reverse of the frame before it, with 2
    // against 12.
    sheet.Add(L"thick frame",
              [&](TDIB& dib, int s) { dib.FrameRoundRect(area(s), 5 * s, 9 * s, kTop, kFullAlpha, rounded); });
  }
  sheet.ExpectAllDistinct();
}

TEST(VectorGallery, Outlines) {
  const std::pair<const wchar_t*, TVectorLineJoin> joins[] = {
      {L"sharp", vjSharp}, {L"sharp or bevel", vjSharpOrBevel}, {L"round join", vjRound}};
  const std::pair<const wchar_t*, TVectorLineCap> caps[] = {
      {L"butt", vcButt}, {L"square", vcSquare}, {L"round cap", vcRound}};

  TGallerySheet sheet("vector-outlines", kCell);
  sheet.Heading(L"Strokes");
  for (const auto& join : joins) {
    AddCell(sheet, join.first, [&](TDIB&, TVectorRenderer& renderer) {
      // The path goes in first, but the width and the join take effect when DrawPath strokes it.
      AddZigzag(renderer);
      renderer.SetLineWidth(6);
      renderer.SetDrawMode(join.second);
      renderer.DrawPath(vdOutline);
    });
  }
  for (const auto& cap : caps) {
    AddCell(sheet, cap.first, [&](TDIB&, TVectorRenderer& renderer) {
      renderer.SetLineWidth(8);
      renderer.SetLineCap(cap.second);
      // Both the arc and the short line are open, and a width of 8 makes the shape of their ends
      // easy to see.
      renderer.StrokeArc(36, 36, 26, 26, 0.75 * pi, 1.5 * pi);
      renderer.StrokeLine(28, 36, 44, 36);
    });
  }
  // One width lies below a pixel and one above it, at a scale of 1.
  for (const double width : {0.4, 1.4}) {
    AddCell(sheet, L"thin", [&](TDIB&, TVectorRenderer& renderer) {
      renderer.SetLineWidth(width);
      // A fan of seven lines from one point, from nearly level to nearly 45 degrees, shows how
      // even thin strokes look at different slopes.
      for (int y = 6; y < 72; y += 10) renderer.StrokeLine(6, 6.5, 66, y);
      renderer.StrokeArc(20, 52, 12, 12, 0, 2 * pi);
    });
  }

  // Outside is how far beyond the path a band starts, and Depth how far it reaches inwards from
  // there. So 6, 2 lies wholly outside, from 6 to 4; 3, 6 straddles the path evenly; and -2, 2
  // lies inside, from 2 to 4 deep.
  const struct {
    const wchar_t* Name;
    double Outside;
    double Depth;
  } bands[] = {{L"1, 1.7", 1, 1 + kSeamOverlap},
               {L"6, 2", 6, 2},
               {L"3, 6", 3, 6},
               {L"-2, 2", -2, 2},
               {L"-4, inside", -4, kBandFillsInside},
               {L"4, inside", 4, kBandFillsInside}};
  for (const TVectorLineJoin join : {vjSharp, vjRound}) {
    sheet.Heading(join == vjSharp ? L"Sharp bands (outside, depth)" : L"Round bands");
    for (const auto& band : bands) {
      AddCell(sheet, band.Name, [&](TDIB&, TVectorRenderer& renderer) {
        AddBadge(renderer);
        // Filling keeps the path, so the outline below uses it again without another AddBadge.
        renderer.DrawPath(vdFill);
        renderer.SetDrawMode(join);
        // The colour is translucent, so the blue fill shows through wherever the band covers it.
        renderer.SetLineColor(0xC0FFFFFF);
        renderer.SetStrokeBand(band.Outside, band.Depth);
        renderer.DrawPath(vdOutline);
      });
    }
  }
  sheet.ExpectAllDistinct();
}

TEST(VectorGallery, Paints) {
  TGallerySheet sheet("vector-paints", kCell);
  // Sets up a plain vertical gradient first and then lets the cell override it, so each cell
  // states only what it changes. The fill comes last because it uses the paint as it stands then.
  const auto addFilled = [&](const wchar_t* caption, auto setUp) {
    AddCell(sheet, caption, [&](TDIB& dib, TVectorRenderer& renderer) {
      dib.SetVectorGradient(kOrange, kBlue, 0, {}, vpFill);
      renderer.SetLinearGradient(0, 6, 0, 66, vpFill);
      setUp(dib, renderer);
      renderer.FillRoundRect(6, 6, 66, 66, 8);
    });
  };

  sheet.Heading(L"Gradient geometry");
  addFilled(L"vertical", [](TDIB&, auto&) {});
  // The gradient runs over a short diagonal in the middle, so most of the shape lies beyond its
  // ends and shows how the end colours carry on.
  addFilled(L"padded", [](TDIB&, auto& renderer) { renderer.SetLinearGradient(26, 26, 46, 46, vpFill); });
  addFilled(L"radial", [](TDIB&, auto& renderer) { renderer.SetRadialGradient(36, 20, 30, vpFill); });
  addFilled(L"elliptic",
            [](TDIB&, auto& renderer) { renderer.SetEllipticGradient(36, 36, 14, kCentredFocus, 2, vpFill); });
  // Works in real pixels without the renderer's scaling, so the centre of the turn is multiplied
  // by s like everything else. That centre is also the middle of the rectangle, which therefore
  // turns on the spot.
  sheet.Add(L"turned", [](TDIB& dib, int s) {
    dib.SetVectorGradient(kOrange, kBlue, 0, {}, vpFill);
    dib.GetVectorRenderer().SetEllipticGradient(36 * s, 36 * s, 12 * s, kCentredFocus, 2, vpFill);
    dib.VectorRotateAbout(36.0f * s, 36.0f * s, 0.5f);
    dib.GetVectorRenderer().FillRect(10 * s, 20 * s, 62 * s, 52 * s);
  });
  AddCell(sheet, L"rim disc", [](TDIB& dib, TVectorRenderer& renderer) {
    // The disc takes its rim from the line paint and its face from the fill paint, so both
    // gradients have to be set before it is drawn.
    renderer.SetLinearGradient(36, 8, 36, 36, vpLine);
    dib.SetVectorShadeGradient(kGrey, 60, -8, 0, {}, vpLine);
    renderer.SetRadialGradient(36, 8, 56, vpFill);
    dib.SetVectorShadeGradient(kGrey, 24, -28, 0.05f, {}, vpFill);
    dib.VectorRimDisc(36, 36, 26, 1.4);
  });

  sheet.Heading(L"Gradient tables");
  addFilled(L"curve 1", [](TDIB& dib, auto&) { dib.SetVectorGradient(kOrange, kBlue, 1, {}, vpFill); });
  addFilled(L"curve -1", [](TDIB& dib, auto&) { dib.SetVectorGradient(kOrange, kBlue, -1, {}, vpFill); });
  addFilled(L"bump", [](TDIB& dib, auto&) { dib.SetVectorGradient(kOrange, kBlue, 0, {rpBump}, vpFill); });
  addFilled(L"exponential",
            [](TDIB& dib, auto&) { dib.SetVectorGradient(kOrange, kBlue, 1, {rpExponential}, vpFill); });
  // Both ends are white and differ only in alpha, so the fade brings in no other colour.
  addFilled(L"fading", [](TDIB& dib, auto&) { dib.SetVectorGradient(kWhite, 0x00FFFFFF, 0, {}, vpFill); });
  addFilled(L"three", [](TDIB& dib, auto&) { dib.SetVectorGradient3(kOrange, kWhite, kBlue, 80, 0, 0, {}, vpFill); });
  addFilled(L"shade", [](TDIB& dib, auto&) { dib.SetVectorShadeGradient(kBlue, 120, -120, 0, {}, vpFill); });
  // The first 128 entries hold the lightest shade, and the fall to the darkest takes place in the
  // rest of the table.
  addFilled(L"shade, flat",
            [](TDIB& dib, auto&) { dib.SetVectorShadeGradientFlat(kBlue, 120, -120, 128, -0.5f, vpFill); });

  sheet.Heading(L"Blend modes");
  const std::pair<const wchar_t*, TVectorBlendMode> modes[] = {{L"normal", vbNormal},
                                                               {L"screen", vbScreen},
                                                               {L"overlay", vbOverlay},
                                                               {L"hard light", vbHardLight},
                                                               {L"replace", vbReplace}};
  for (const auto& mode : modes) {
    AddCell(sheet, mode.first, [&](TDIB& dib, TVectorRenderer& renderer) {
      dib.SetVectorGradient(kOrange, kBlue, 0, {}, vpFill);
      renderer.SetLinearGradient(6, 0, 66, 0, vpFill);
      // The backdrop runs from left to right and the ellipse from top to bottom, so each mode
      // meets both backdrop colours with light as well as dark paint.
      renderer.FillRect(0, 0, 72, 72);
      dib.SetVectorGradient(0xD0FFFFFF, 0xD0000000, 0, {}, vpFill);
      renderer.SetLinearGradient(0, 8, 0, 64, vpFill);
      // Set only after the backdrop is filled, so that the mode affects the ellipse alone.
      renderer.SetBlendMode(mode.second);
      renderer.FillEllipse(36, 36, 28, 28);
    });
  }
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
