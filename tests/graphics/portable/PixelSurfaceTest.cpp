// Clip, origin, pens and fills.

#include "graphics/PixelSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "classlib/ScopeExit.h"
#include "support/IppFunctionTable.h"
#include "support/RectTools.h"
#include "tests/graphics/TestSurfaces.h"

namespace evo {
namespace {

constexpr TPixel kWhite = 0xFFFFFFFF;

/// The blue bytes of the surface, row by row.
using TGrid = std::vector<std::vector<int>>;
// The tests that use this draw in white or in colours below 256, so the blue byte holds the whole
// result.
TGrid Blues(const TTestSurface& surface) {
  TGrid grid(surface.Height());
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) grid[y].push_back(surface.Blue(x, y));
  }
  return grid;
}

TEST(PixelSurface, TilesAtAMovedOriginEqualTheWholeScene) {
  for (const int bitCount : {32, 24, 16, 4}) {
    for (const TPenMode mode : {pmCopy, pmAdd, pmSubtract, pmChannel, pmModulate}) {
      SCOPED_TRACE(testing::Message() << bitCount << " bits, pen " << int(mode));
      TTestSurface whole(kSceneArea.Size(), bitCount, 0xFF707070);
      whole.SetPenMode(mode);
      whole.SetClip({-100, -100, 200, 200});
      PaintScene(whole);

      // Serves two checks: the margins around the tiled scene must still equal it, and the scene
      // itself must differ from it, or a pen that draws nothing would pass the comparison of tiles
      // and whole.
      const TTestSurface untouched({100, 70}, bitCount, 0xFF707070);
      TTestSurface tiled({100, 70}, bitCount, 0xFF707070, true);
      tiled.SetPenMode(mode);
      {
        // The clip is given in scene coordinates, so the origin has to move first. The comparison
        // also runs inside this block, while scene coordinates still address the tiled surface;
        // the margins are checked after it, in plain surface coordinates.
        const TOriginScope origin(tiled, {11, 6});
        const TClipScope clip(tiled, kSceneArea);
        PaintInTiles(tiled, {13, 9}, [&] { PaintScene(tiled); });
        EXPECT_TRUE(SameIn(kSceneArea, whole, tiled));
      }
      EXPECT_FALSE(SameIn(kSceneArea, whole, untouched));
      for (const TRect margin :
           {TRect{0, 0, 100, 6}, TRect{0, 0, 11, 70}, TRect{94, 0, 100, 70}, TRect{0, 67, 100, 70}})
        EXPECT_TRUE(SameIn(margin, tiled, untouched));
    }
  }
}

TEST(PixelSurface, ASurfaceWithoutPixelsDrawsNothing) {
  TPixelSurface surface({.Width = 90, .Height = 70, .BitCount = 8});
  PaintScene(surface);
  EXPECT_TRUE(surface.DrawableClip().IsEmpty());
}

TEST(PixelSurface, TheClipKeepsItsPixelsWhenTheOriginMoves) {
  TTestSurface surface({30, 30});
  surface.SetClip({0, 0, 5, 5});
  // Moving the origin renumbers the pixels and leaves the clip on the same ones: columns 0 to 5
  // are now called -10 to -5. Moves add up, so the opposite move below restores the first
  // numbering.
  surface.MoveOrigin(10, 20);
  EXPECT_EQ(surface.GetClip(), (TRect{-10, -20, -5, -15}));
  surface.ResetClip();
  surface.PutPixel(0, 0, kWhite);
  surface.MoveOrigin(-10, -20);
  EXPECT_EQ(surface.GetPixel(10, 20), kWhite);
  EXPECT_EQ(surface.GetClip(), surface.GetBounds());
}

TEST(PixelSurface, AClipIsKeptAsGivenButDrawingStaysInThePixels) {
  TTestSurface surface({8, 8});
  surface.SetClip({-5, 2, 50, 50});
  EXPECT_EQ(surface.DrawableClip(), (TRect{0, 2, 8, 8}));
  // Visibility is judged by the clip as given, not by the pixels: this rectangle meets the clip
  // just in column -5, which has no pixels. The next one ends at -5, and as right edges are
  // exclusive it merely touches.
  EXPECT_TRUE(surface.RectVisible({-9, 0, -4, 3}));
  EXPECT_FALSE(surface.RectVisible({-9, 0, -5, 3}));
  EXPECT_TRUE(surface.RectCoversClip({-5, 2, 50, 50}));
  EXPECT_FALSE(surface.RectCoversClip({-5, 2, 50, 49}));
  {
    // A scope narrows the clip that is already set. Nothing is left here, so it tests as false and
    // the clip becomes the zero rectangle until the scope ends.
    const TClipScope clip(surface, {60, 60, 70, 70});
    EXPECT_FALSE(clip);
    EXPECT_EQ(surface.GetClip(), TRect{});
  }
  EXPECT_EQ(surface.GetClip(), (TRect{-5, 2, 50, 50}));
}

TEST(PixelSurface, ABlitIsCutToTheSourcesPixelsAndTheTargetsClip) {
  const TTestSurface source({10, 10});
  TTestSurface dest({20, 20});
  dest.SetClip({5, 0, 100, 100});
  int x = 2;
  int y = 12;
  TRect rect{1, -2, 15, 10};
  // The source's bounds cut the rectangle to 1, 0, 10, 10, and the two rows lost at the top move y
  // from 12 to 14. The target's clip then moves x from 2 to 5 and the left edge from 1 to 4, and
  // the 6 rows left below y 14 set the bottom.
  ASSERT_TRUE(source.ClipBlit(dest, x, y, rect));
  EXPECT_EQ(rect, (TRect{4, 0, 10, 6}));
  EXPECT_EQ((TPoint{x, y}), (TPoint{5, 14}));
  x = kNoValue;
  EXPECT_FALSE(source.ClipBlit(dest, x, y, rect));
}

TEST(PixelSurface, PensCombineColourAndPixel) {
  constexpr TPixel kBelow = 0x90F01080;
  constexpr TPixel kColor = 0x8021FF41;
  const struct {
    TPenMode Mode;
    TPixel Set;
    TPixel Blended;
  } cases[] = {
      {pmCopy, kColor, 0x88888760},        {pmAdd, 0xFFFFFFC1, 0xD0FF8FA0},  {pmSubtract, 0x10CF003F, 0x50E00060},
      {pmChannel, 0x90211080, 0x90881080}, {pmModulate, kColor, 0x88888760},
  };
  for (const int bitCount : {24, 32}) {
    // A 24-bit pixel reads back with alpha 0, so the expected alpha is masked off.
    const TPixel stored = bitCount == 32 ? kWhite : ~kAlphaMask;
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << bitCount << " bits, pen " << int(c.Mode));
      TTestSurface surface({4, 1}, bitCount, kBelow);
      surface.SetPenMode(c.Mode);
      surface.SetChannel(chRed);
      surface.PutPixel(0, 0, kColor);
      surface.BlendPixel(1, 0, kColor, 128);
      surface.FillRect({2, 0, 3, 1}, kColor, 256);
      surface.FillRect({3, 0, 4, 1}, kColor, 128);
      EXPECT_EQ(surface.GetPixel(0, 0), c.Set & stored);
      EXPECT_EQ(surface.GetPixel(1, 0), c.Blended & stored);
      // The modulating pen writes single pixels as the copying pen does, but a rectangle fill with
      // it leaves the pixels alone.
      EXPECT_EQ(surface.GetPixel(2, 0), (c.Mode == pmModulate ? kBelow : c.Set) & stored);
      EXPECT_EQ(surface.GetPixel(3, 0), (c.Mode == pmModulate ? kBelow : c.Blended) & stored);
    }
  }
}

TEST(PixelSurface, A24BitPixelHasNoAlphaToWrite) {
  TTestSurface surface({2, 1}, 24);
  surface.SetPenMode(pmChannel);
  // In 24 bits the byte after red is the blue of the next pixel, so an alpha write to pixel 0
  // would show in pixel 1.
  surface.SetChannel(chAlpha);
  surface.PutPixel(0, 0, kWhite);
  surface.FillRect(surface.GetBounds(), kWhite);
  surface.MakeOpaque(surface.GetBounds());
  EXPECT_EQ(Blues(surface), (TGrid{{0, 0}}));
}

TEST(PixelSurface, ShallowPixelsTakeTheNearestColourAndSpareTheirNeighbours) {
  for (const int bitCount : {1, 4, 8, 16}) {
    TTestSurface surface({9, 1}, bitCount);
    // With fewer than 8 bits, column 7 shares its byte with other columns, which must keep their
    // value. In 16 bits each channel rounds to five bits: green 0x34 becomes 6 of 31, which reads
    // back as 0x31.
    surface.PutPixel(7, 0, 0xFF6B3410);
    for (int x = 0; x < 9; ++x) {
      const TPixel nearest = bitCount == 16 ? 0x6B3110 : 0x6B3511;
      EXPECT_EQ(surface.GetPixel(x, 0), x == 7 ? nearest : 0) << bitCount << " bits, column " << x;
    }
  }
}

TEST(PixelSurface, FramesTouchEachPixelOnce) {
  TTestSurface framed({5, 5});
  framed.FramedRect({0, 0, 5, 5}, 200, 20, 128, 2);
  // Half of 200 over black is 100. A corner painted by two sides would be blended twice and come
  // out as 150.
  const std::vector band(5, 100);
  EXPECT_EQ(Blues(framed), (TGrid{band, band, {100, 100, 10, 100, 100}, band, band}));

  TTestSurface bevel({4, 3});
  // The second colour owns the right column and the bottom row, including the corners where they
  // meet the first colour.
  bevel.Frame3D({0, 0, 3, 3}, 200, 20, 128);
  bevel.Frame3D({4, 0, 4, 3}, 200, 20);
  EXPECT_EQ(Blues(bevel), (TGrid{{100, 100, 10, 0}, {100, 0, 10, 0}, {10, 10, 10, 0}}));

  TTestSurface thick({4, 2});
  // An alpha above 256 counts as 256, and a border thicker than the rectangle fills it without
  // leaving it.
  thick.FrameRect({1, 0, 3, 2}, 9, 300, 5);
  EXPECT_EQ(Blues(thick), (TGrid{{0, 9, 9, 0}, {0, 9, 9, 0}}));
}

TEST(PixelSurface, FractionalEdgesAreWeighedByCoverage) {
  const auto fill = [](TRectF rect, TCoverageCurve curve = ccLinear) {
    TTestSurface surface({4, 3});
    surface.FillRectF(rect, kWhite, kFullAlpha, curve);
    return Blues(surface);
  };
  const std::vector none(4, 0);
  // Corners are a quarter covered and edges half; integer weights lose a little on the way, hence
  // 62 and 126 rather than 63 and 127.
  EXPECT_EQ(fill({0.5f, 0.5f, 2.5f, 2.5f}), (TGrid{{62, 126, 62, 0}, {126, 255, 127, 0}, {62, 127, 63, 0}}));
  EXPECT_EQ(fill({1.25f, -9, 1.5f, 1e30f}), TGrid(3, {0, 62, 0, 0}));
  EXPECT_EQ(fill({-1e30f, -9, 0.25f, 9}, ccStrong), TGrid(3, {127, 0, 0, 0}));
  // No width, a width too small to weigh anything, reversed edges and a NaN edge each draw
  // nothing.
  for (const TRectF empty :
       {TRectF{1.5f, 0, 1.5f, 3}, TRectF{1.5f, 0, 1.501f, 3}, TRectF{0, 2, 4, 1}, TRectF{NAN, 0, 3, 3}})
    EXPECT_EQ(fill(empty), TGrid(3, none));
}

TEST(PixelSurface, GradientsRunBetweenTheirEnds) {
  const auto column = [](int height, TGradientFlags flags, int alpha = kFullAlpha) {
    TTestSurface surface({1, height}, 24, 100);
    surface.GradientRect(surface.GetBounds(), 0, 240, alpha, flags);
    return Blues(surface);
  };
  EXPECT_EQ(column(3, {}), (TGrid{{0}, {120}, {240}}));
  // With the ends outside, the rows sit at quarters of the range instead of at 0, half and 1. The
  // quadratic ramp squares the position, so the middle row is 240 / 4. Alpha 64 mixes a quarter of
  // the gradient into 100: 75 + 240 / 4 is 135 in the last row.
  EXPECT_EQ(column(3, {gfEndsOutside}), (TGrid{{60}, {120}, {180}}));
  EXPECT_EQ(column(3, {gfQuadratic}), (TGrid{{0}, {60}, {240}}));
  EXPECT_EQ(column(3, {}, 64), (TGrid{{75}, {105}, {135}}));
  EXPECT_EQ(column(1, {}), (TGrid{{0}}));
}

TEST(PixelSurface, TheDitherLeavesWholeValuesAndSpreadsFractions) {
  TTestSurface surface({4, 4});
  for (TPixel grey = 0; grey < 256; ++grey) {
    surface.GradientRect(surface.GetBounds(), grey, grey);
    ASSERT_EQ(Blues(surface), TGrid(4, std::vector(4, int(grey))));
  }
  // A quarter of a step shows in the four cells with the highest offsets.
  surface.FillRect(surface.GetBounds(), 0);
  // The origin wraps at 256, so 257, -1 is kept as 1, 255.
  surface.SetDitherOrigin(257, -1);
  surface.GradientRect(surface.GetBounds(), 1, 1, 64, {gfKeepDitherOrigin});
  EXPECT_EQ(Blues(surface), (TGrid{{0, 1, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 0, 1}}));
  EXPECT_EQ(surface.DitherOrigin(), (TPoint{1, 255}));
  // Without the flag a gradient sets the origin back to zero, not to its own corner at 1, 1.
  surface.GradientRect({1, 1, 2, 2}, 0, 0);
  EXPECT_EQ(surface.DitherOrigin(), TPoint{});
}

TEST(PixelSurface, PatternsStartAtTheDitherOrigin) {
  TTestSurface surface({5, 2});
  surface.SetDitherOrigin(1, 0);
  // From column 1 on, the first row repeats 1, 3, 2, 3, and the next row is the same sequence one
  // column further right.
  surface.PatternFill(surface.GetBounds(), 1, 2, 3, pkStripes);
  EXPECT_EQ(Blues(surface), (TGrid{{3, 1, 3, 2, 3}, {2, 3, 1, 3, 2}}));
  surface.SetPenMode(pmAdd);
  // An unknown kind falls back to a checkerboard of the first two colours: 23 is the old 3 plus
  // 20, and 11 is 1 plus 10.
  surface.PatternFill(surface.GetBounds(), 10, 20, 30, TPatternKind(9));
  EXPECT_EQ(Blues(surface), (TGrid{{23, 11, 23, 12, 23}, {12, 23, 11, 23, 12}}));
}

TEST(PixelSurface, ColoursScaleAndSaturate) {
  const struct {
    int BitCount;
    float Factor;
    TPixel Expected;
  } cases[] = {{32, 0.5f, 0x40640A03}, {24, 0.5f, 0x640A04}, {32, 3, 0xFFFF3C15}, {24, 3, 0xFF3C15}, {32, -1, 0}};
  // The depths round differently: half of 7 is 3 in 32 bits and 4 in 24. Alpha is scaled along
  // with the colours.
  for (const auto& c : cases) {
    TTestSurface surface({1, 1}, c.BitCount, 0x80C81407);
    surface.ScaleColors(surface.GetBounds(), c.Factor);
    EXPECT_EQ(surface.GetPixel(0, 0), c.Expected) << c.BitCount << " bits, by " << c.Factor;
  }
}

TEST(PixelSurface, PremultiplyingIgnoresTheClipButNotTheBounds) {
  TTestSurface surface({2, 1}, 32, 0x80FF8000);
  surface.PutPixel(1, 0, 0x00123456);
  surface.SetClip({});
  surface.Premultiply({-9, -9, 1, 9});
  EXPECT_EQ(surface.GetPixel(0, 0), 0x80804000u);
  // The round trip loses a step: 0x80 at alpha 0x80 went down to 0x40 and returns as 0x7F. A pixel
  // with alpha 0 has nothing to divide by and stays as it is.
  surface.Unpremultiply({-9, -9, 9, 9});
  EXPECT_EQ(surface.GetPixel(0, 0), 0x80FF7F00u);
  EXPECT_EQ(surface.GetPixel(1, 0), 0x00123456u);
}

/// Whole-rectangle fills are the image primitives' while they are bound, and the row routines' otherwise.
TEST(PixelSurface, FillsMatchAPlainLoopOnSeededPixels) {
  std::mt19937 random(7);
  const auto byte = [&] { return int(random() & 0xFF); };
  for (const bool bound : {true, false}) {
    TIppFunctionTable unbound = Ipp;
    unbound.ippiSet_8u_C3R = nullptr;
    unbound.ippiAddC_8u_C3IRSfs = unbound.ippiAddC_8u_C4IRSfs = nullptr;
    unbound.ippiSubC_8u_C3IRSfs = unbound.ippiSubC_8u_C4IRSfs = nullptr;
    unbound.ippsOrC_32u_I = nullptr;
    const TScopedValue entries(Ipp, bound ? Ipp : unbound);
    for (const int bitCount : {24, 32}) {
      for (const TPenMode mode : {pmCopy, pmAdd, pmSubtract}) {
        SCOPED_TRACE(testing::Message() << bitCount << " bits, pen " << int(mode) << (bound ? "" : ", unbound"));
        TTestSurface surface({37, 9}, bitCount);
        TPixel before[9][37];
        for (int y = 0; y < 9; ++y) {
          for (int x = 0; x < 37; ++x) {
            // Reading the pixel back matters in 24 bits, where the random alpha is not stored.
            surface.SetPixel(x, y, TPixel(random()));
            before[y][x] = surface.GetPixel(x, y);
          }
        }
        const TPixel color = TPixel(random());
        // Alpha reaches 766 for the other two pens, so a share can pass 255 and must be held there
        // before it is added or subtracted: 200 at alpha 512 counts as 255, not 400.
        const int alpha = mode == pmCopy ? 256 : 1 + byte() * 3;
        const TRect rect{1 + byte() % 5, byte() % 3, 30 + byte() % 7, 6 + byte() % 3};
        surface.SetPenMode(mode);
        surface.FillRect(rect, color, alpha);
        surface.MakeOpaque({0, 7, 37, 9});

        const int channels = bitCount / 8;
        for (int y = 0; y < 9; ++y) {
          for (int x = 0; x < 37; ++x) {
            TPixel expected = before[y][x];
            if (PointInRect(rect, {x, y})) {
              TPixel sum = 0;
              for (int channel = 0; channel < channels; ++channel) {
                const int c = ChannelOf(color, channel);
                const int d = ChannelOf(expected, channel);
                const int share = std::min(255, c * alpha / 256);
                const int value = mode == pmCopy  ? c
                                  : mode == pmAdd ? std::min(255, d + share)
                                                  : std::max(0, d - share);
                sum |= TPixel(value) << 8 * channel;
              }
              expected = sum;
            }
            if (bitCount == 32 && y >= 7) expected |= kAlphaMask;
            ASSERT_EQ(surface.GetPixel(x, y), expected) << "at " << x << ", " << y;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace evo
