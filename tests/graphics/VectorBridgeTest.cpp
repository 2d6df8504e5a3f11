/*
 * Checks the bitmap's rounded rectangles and its link to the vector renderer through exact pixels,
 * ink bounds and gradient table entries. Square-cornered shapes are compared with the same shapes
 * built from plain FillRect calls. A bitmap hands out its renderer through GetVectorRenderer, and
 * what is drawn through that has to follow the bitmap's current size, depth, clip and origin. One
 * test shuts the renderer factory down and has to start it again for the tests that run after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numbers>

#include "classlib/ScopeExit.h"
#include "graphics/DIBmp.h"
#include "graphics/RoundRectPath.h"
#include "graphics/VectorRenderers.h"

namespace evo {
namespace {

constexpr TPixel kWhite = 0xFFFFFFFF;

// Compares the pixel data only, not the dimensions, so both bitmaps should have the same size and
// depth.
bool SamePixels(const TDIB& a, const TDIB& b) { return std::ranges::equal(a.Image().Data(), b.Image().Data()); }

/// The smallest rectangle round the pixels that are not zero, whatever the origin.
TRect InkBounds(const TDIB& dib) {
  // Starts inside out, with the left edge at the width and the right edge at 0, so that the first
  // inked pixel sets all four sides.
  TRect ink{dib.Width(), dib.Height(), 0, 0};
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) {
      // GetPixel counts from the origin while x and y count from the bitmap's corner, hence the
      // subtraction.
      if (dib.GetPixel(x - dib.Origin().X, y - dib.Origin().Y) == 0) continue;
      ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
    }
  }
  return ink.IsEmpty() ? TRect{} : ink;
}

// Table entries are fixed-point numbers, a colour's lowest byte first. The division gives back
// plain levels, which may be negative.
std::array<int, 4> Entry(TDIB& dib, TVectorPaint paint, int index) {
  const int16_t* entry = dib.GetVectorRenderer().GetGradientTable(paint) + index * kGradientChannels;
  return {entry[0] / kGradientChannelUnit, entry[1] / kGradientChannelUnit, entry[2] / kGradientChannelUnit,
          entry[3] / kGradientChannelUnit};
}

TEST(RoundRects, ATranslucentFillCoversEachPixelOnceAndRoundsOnlyTheChosenCorners) {
  constexpr TRect kArea{2, 3, 28, 19};
  TDIB plain(30, 22), square(30, 22), rounded(30, 22), overlarge(30, 22);
  plain.FillRect(kArea, kWhite, 128);
  square.FillRoundRect(kArea, 6, kWhite, 128, {});
  EXPECT_TRUE(SamePixels(square, plain));

  rounded.FillRoundRect(kArea, 8, kWhite, 128, {coTopRight, coBottomLeft});
  // The area is 16 high, so a radius of 99 has to come down to 8, half the height, and match the
  // other bitmap.
  overlarge.FillRoundRect(kArea, 99, kWhite, 128, {coTopRight, coBottomLeft});
  EXPECT_TRUE(SamePixels(rounded, overlarge));
  EXPECT_EQ(InkBounds(rounded), kArea);
  EXPECT_EQ(rounded.GetPixel(27, 3), 0u);
  EXPECT_EQ(rounded.GetPixel(2, 18), 0u);
  // The first two points are the corners left square. The other two lie beside the columns of the
  // top right corner, at the height where it ends, where a second coat of the translucent colour
  // would show.
  for (const TPoint point : {TPoint{2, 3}, {27, 18}, {19, 10}, {19, 11}})
    EXPECT_EQ(rounded.GetPixel(point.X, point.Y), plain.GetPixel(10, 10));
  EXPECT_EQ(rounded.GetClip(), rounded.GetBounds());
}

TEST(RoundRects, ASquareCorneredFrameIsAsThickAsAskedWhateverTheRadius) {
  // With a thickness of 40 the inner rectangle turns inside out, so nothing is cleared from the
  // plain bitmap and the frame has to be solid.
  for (const auto& [radius, thickness] : {std::pair{0, 2}, {5, 2}, {2, 5}, {3, 40}}) {
    TDIB plain(30, 22), framed(30, 22);
    plain.FillRect({2, 3, 28, 19}, kWhite);
    plain.FillRect({2 + thickness, 3 + thickness, 28 - thickness, 19 - thickness}, 0);
    framed.FrameRoundRect({2, 3, 28, 19}, radius, thickness, kWhite, kFullAlpha, {});
    EXPECT_TRUE(SamePixels(framed, plain)) << radius << ", " << thickness;
  }

  TDIB line(30, 22);
  // A thickness of 0 still has to ink the whole one-row rectangle, and a radius of 5 must not eat
  // its ends.
  line.FrameRoundRect({2, 3, 28, 4}, 5, 0, kWhite);
  EXPECT_EQ(InkBounds(line), (TRect{2, 3, 28, 4}));
}

TEST(RoundRects, GradientCornersTakeTheColourOfTheRowWhereTheyEnd) {
  TDIB dib(20, 19);
  dib.GradientRoundRect({0, 0, 20, 19}, 4, 0xFF000000, 0xFF0000C8);
  // The expected blues fit (row + 1) * 10. The top corner's row 3 would give 40 by itself but
  // takes the 50 of row 4, and the bottom corner has the 160 of row 15.
  EXPECT_EQ(dib.GetPixel(3, 3), 0xFF000032);
  EXPECT_EQ(dib.GetPixel(16, 15), 0xFF0000A0);
  EXPECT_NEAR(dib.GetPixel(10, 0) & 0xFF, 10, 1);
  EXPECT_EQ(dib.GetPixel(0, 0), 0u);
}

TEST(RoundRectPath, EachCornerHasItsOwnShape) {
  TDIB dib(40, 40), plain(40, 40);
  TVectorRenderer& renderer = dib.GetVectorRenderer();
  TRoundRectPath path{{4, 4, 36, 36}};
  dib.AddRoundRectPath(path);
  renderer.DrawPath(vdFill);
  plain.FillRect({4, 4, 36, 36}, 0xFF000000);
  EXPECT_TRUE(SamePixels(dib, plain));

  // Along the diagonal a cut leaves out half the extent, a quarter circle 0.29 of it and a pad 0.16.
  path.Corners[pcTopRight] = {16, 16, 1, ckCut};
  path.Corners[pcBottomRight] = {16, 16, 1, ckCircular};
  path.Corners[pcBottomLeft] = {16, 16, 0.7f, ckPad};
  // The new outline has to replace the square one. If that were still part of the path, every
  // count below would be 0.
  dib.AddRoundRectPath(path);
  // Walks diagonally inwards from a corner pixel and counts the steps until the path contains the
  // point, at most 16, the extent of a corner.
  const auto pixelsLeftOut = [&](TPoint corner, TPoint step) {
    int count = 0;
    for (; count < 16 && !renderer.PathContainsPoint(corner.X, corner.Y); ++count) corner = corner + step;
    return count;
  };
  EXPECT_EQ(pixelsLeftOut({4, 4}, {1, 1}), 0);
  // The cut leaves out 0.5 * 16 = 8 steps. The quarter circle's 0.29 * 16 = 4.7 comes out as 5.
  EXPECT_EQ(pixelsLeftOut({35, 4}, {-1, 1}), 8);
  EXPECT_EQ(pixelsLeftOut({35, 35}, {-1, -1}), 5);
  EXPECT_EQ(pixelsLeftOut({4, 35}, {1, -1}), 2);
}

TEST(VectorBridge, TheRendererFollowsPixelsClipAndOrigin) {
  const auto flood = [](TDIB& dib) { dib.GetVectorRenderer().FillRect(0, 0, 99, 99); };
  TDIB dib(20, 20);
  dib.MoveOrigin(3, 4);
  dib.SetClip({-9, -9, 5, 99});
  flood(dib);
  // The origin gives the left and top edges, the clip's right edge lies at 3 + 5 = 8, and the
  // bitmap's height ends the fill at 20.
  EXPECT_EQ(InkBounds(dib), (TRect{3, 4, 8, 20}));

  // Resizing drops the old ink and the clip but keeps the origin, so the next move adds up to (5,
  // 4).
  dib.SetSize(30, 10);
  dib.MoveOrigin(2, 0);
  flood(dib);
  EXPECT_EQ(InkBounds(dib), (TRect{5, 4, 30, 10}));

  // At 24 bits the renderer draws nothing, and the earlier ink is gone as well.
  dib.SetSizeAndDepth(30, 10, 24);
  flood(dib);
  EXPECT_EQ(InkBounds(dib), TRect{});
}

TEST(VectorBridge, ScalesAndTurnsAboutAPointRelativeToTheOrigin) {
  const auto inkAfter = [](auto transform) {
    TDIB dib(40, 40);
    dib.MoveOrigin(10, 10);
    transform(dib);
    dib.GetVectorRenderer().FillRect(2, 2, 8, 4);
    return InkBounds(dib);
  };
  // The left edge stays at the fixed point, 2, plus the shift of 1 and the origin of 10: 13. The
  // top goes to 4 + (2 - 4) * 3 = -2, which is row 8.
  EXPECT_EQ(inkAfter([](TDIB& dib) { dib.VectorScaleAbout(2, 4, 2, 3, 1, 0); }), (TRect{13, 8, 25, 14}));
  // A quarter turn maps (x, y) to (20 - y, x) once the shift of -20 is added. Rows 2 to 4 become
  // columns 16 to 18, or 26 to 28 with the origin.
  EXPECT_EQ(inkAfter([](TDIB& dib) { dib.VectorRotateAbout(0, 20, std::numbers::pi_v<float> / 2, 0, -20); }),
            (TRect{26, 12, 28, 18}));
  EXPECT_EQ(inkAfter([](TDIB& dib) { dib.VectorScaleAbout(0, 0, 3, 3), dib.ResetVectorTransform(); }),
            (TRect{12, 12, 18, 14}));
}

TEST(VectorBridge, GradientTables) {
  using TEntry = std::array<int, 4>;
  TDIB dib(1, 1);
  dib.SetVectorShadeGradient(0x80302010, 250, -20, 0, {}, vpLine);
  dib.SetVectorGradient(0x40302010, 0xFF000000, 0.5f, {}, vpFill);
  // Shading spares the alpha. 0x10 + 250 is held at 255, while 0x10 - 20 stays -4 in the last
  // entry.
  EXPECT_EQ(Entry(dib, vpLine, 0), (TEntry{255, 255, 255, 0x80}));
  EXPECT_EQ(Entry(dib, vpLine, 255), (TEntry{-4, 12, 28, 0x80}));
  EXPECT_EQ(Entry(dib, vpFill, 0), (TEntry{0x10, 0x20, 0x30, 0x40}));
  EXPECT_EQ(Entry(dib, vpFill, 255), (TEntry{0, 0, 0, 255}));

  const struct {
    int Mid, FirstRed, LastRed;
  } middles[] = {{128, 10, 30}, {1, 10, 30}, {255, 10, 20}, {256, 10, 20}, {999, 10, 20}, {0, 20, 30}, {-5, 20, 30}};
  // A middle at or below 0 puts the second colour on the first entry, and one at 255 or above puts
  // it on the last. In between, both ends keep their own colours.
  for (const auto& test : middles) {
    dib.SetVectorGradient3(10, 20, 30, test.Mid, 0, 0, {}, vpFill);
    EXPECT_EQ(Entry(dib, vpFill, 0)[0], test.FirstRed) << test.Mid;
    EXPECT_EQ(Entry(dib, vpFill, 255)[0], test.LastRed) << test.Mid;
  }

  // Entry 179 still has the flat shade, 100 + 16, before the fall to 100 - 8 = 92. A flat count
  // beyond the table leaves no fall at all.
  for (const int flatCount : {179, 999}) {
    dib.SetVectorShadeGradientFlat(100, 16, -8, flatCount, -1.5f, vpFill);
    EXPECT_EQ(Entry(dib, vpFill, 0)[0], 116);
    EXPECT_EQ(Entry(dib, vpFill, 179)[0], 116);
    EXPECT_EQ(Entry(dib, vpFill, 255)[0], flatCount == 179 ? 92 : 116);
  }
}

TEST(VectorBridge, WithoutTheFactoryNothingIsDrawn) {
  FinalizeVectorRenderers();
  // Runs when the test ends, after the bitmap declared below it is destroyed, so later tests find
  // the factory again.
  const TScopeExit restore(InitVectorRenderers);
  TDIB dib(8, 8);
  dib.SetVectorGradient(kWhite, kWhite, 0, {}, vpFill);
  dib.VectorRimDisc(4, 4, 3, 1);
  EXPECT_EQ(InkBounds(dib), TRect{});
}

}  // namespace
}  // namespace evo
