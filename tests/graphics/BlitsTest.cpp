// Copies, compositing, borders, resampling and blur.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "classlib/ScopeExit.h"
#include "support/IppFunctionTable.h"
#include "tests/graphics/Pictures.h"

namespace evo {
namespace {

// Depths up to 8 hold colour table indices, 16 and up hold the colour itself, so a pair from this
// list can mean mapping, packing or a plain copy.
constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};
constexpr TPixel kWhite = 0xFFFFFFFF;

/// For the two colours that every depth can hold.
class TBlackAndWhite : public TDIB {
 public:
  // Entry 0 is black and entry 1 is white, so the two colours exist even at one bit per pixel. The
  // expected bitmaps are built from the same table, which lets stored values be compared directly.
  TBlackAndWhite(int width, int height, int bitCount) : TDIB(width, height, bitCount) { SetColors({0, 0xFFFFFF}); }
};

using TOperationOnPair = std::function<void(const TDIB& source, TDIB& dest)>;

/// Each reaches beyond both bitmaps on all sides.
std::vector<std::pair<const char*, TOperationOnPair>> OverhangingBlits() {
  // With this area placed at (-52, -51), source point (x, y) lands at (x - 2, y - 1). A blit must
  // therefore move the destination point along with each edge it clips from the area, or the
  // picture would shift.
  static constexpr TRect kAll{-50, -50, 50, 50};
  return {
      {"CopyTo", [](const TDIB& s, TDIB& d) { s.CopyTo(d, -52, -51, kAll); }},
      {"BlendTo", [](const TDIB& s, TDIB& d) { s.BlendTo(d, -52, -51, kAll, 256); }},
      {"AlphaDrawTo", [](const TDIB& s, TDIB& d) { s.AlphaDrawTo(d, -52, -51, kAll); }},
      {"ComposeTo", [](const TDIB& s, TDIB& d) { s.ComposeTo(s, -49, -49, d, -52, -51, kAll, opPlus, 128, 128); }},
      {"CopyWithBorder",
       [](const TDIB& s, TDIB& d) {
         // The border takes up the first 3 pixels, so the picture itself starts at -52, and the
         // border falls well outside the destination.
         s.CopyWithBorder(d, -55, -55, kAll, {3, 3, 3, 3}, true);
       }},
      {"ResizeTo",
       [](const TDIB& s, TDIB& d) {
         // Source -50 maps to -102 at a factor of 2, so source x lands at 2x - 2. The white source
         // still covers the whole clip after that.
         s.ResizeTo(d, kAll, {-102, -102, 99, 99}, 2, 2, 0, 0, kIppInterLanczos);
       }},
  };
}

// Source, destination and clip each have a different origin or extent, so a blit that mixes up
// their coordinates paints outside the expected rectangle or leaves part of it black. ComposeTo
// adds two halves of the same white, which gives white again.
TEST(Blits, AllStayInsideTheClipAtEveryPairOfDepths) {
  for (const auto& [name, blit] : OverhangingBlits()) {
    for (const int from : kDepths) {
      for (const int to : kDepths) {
        TBlackAndWhite source(13, 9, from), dest(11, 7, to), expected(11, 7, to);
        source.FillRect(source.GetBounds(), kWhite);
        source.MoveOrigin(3, 2);
        // Filled while the origin is still at the corner, so these are store coordinates: the clip
        // {1, 1, 6, 4} set below, moved by the destination's origin (2, 1), is {3, 2, 8, 5}.
        expected.FillRect({3, 2, 8, 5}, kWhite);
        dest.MoveOrigin(2, 1);
        dest.SetClip({1, 1, 6, 4});
        blit(source, dest);
        ASSERT_EQ(StoredPixels(dest), StoredPixels(expected)) << name << " from " << from << " to " << to;
        // A blit may narrow its area to the clip, but must leave the destination's clip as it
        // found it.
        ASSERT_EQ(dest.GetClip(), (TRect{1, 1, 6, 4}));
      }
    }
  }
}

// Pixels are not checked here. The test passes if each operation returns without calling through
// the empty table.
TEST(Blits, CallNothingWhileThePrimitivesAreMissing) {
  // Puts an empty function table in place for the length of the test; the former one comes back
  // when this goes out of scope.
  const TScopedValue missing(Ipp, TIppFunctionTable{});
  for (const int depth : kDepths) {
    TBlackAndWhite source(8, 8, depth), dest(8, 8, depth);
    for (const auto& [name, blit] : OverhangingBlits()) blit(source, dest);
    dest.BoxBlur(dest.GetBounds(), {3, 3}, {1, 1});
    // The new size does not depend on the primitives: 8 * 2 gives a width of 16 even though no
    // resampling can be done.
    dest.RescaleUniform(2);
    EXPECT_EQ(dest.Width(), 16);
  }
}

TEST(Blits, CopySkipsTheColumnsThatFallOutsideAndHonoursTheDepths) {
  const TGridDIB source(24, {{0x010203, 0x040506, 0x070809}});
  TGridDIB deep(32, {{9, 9, 9}}), shallow(24, {{9, 9, 9}});
  // Column 0 would land at -1 and is dropped, so columns 1 and 2 move to 0 and 1, and the last
  // pixel keeps its 9. Going from 24 to 32 bits fills in an alpha of 0xFF.
  source.CopyTo(deep, -1, 0, source.GetBounds());
  EXPECT_EQ(StoredPixels(deep), (TPixelGrid{{0xFF040506, 0xFF070809, 9}}));
  // Takes the single pixel at column 1 and puts it at column 1. The alpha that the deep bitmap
  // added is lost again at 24 bits.
  deep.CopyToXYWH(shallow, 1, 0, 1, 0, 1, 1);
  EXPECT_EQ(StoredPixels(shallow), (TPixelGrid{{9, 0x070809, 9}}));

  TGridDIB indexed(4, {{0, 1, 2}});
  indexed.SetColors({0x102030, 0x405060, 0x708090});
  // The pen mode must not affect a copy: the result below is the table's colour alone, not its sum
  // with the pixels already there.
  deep.SetPenMode(pmAdd);
  indexed.CopyTo(deep, 0, 0, {1, 0, 3, 1});
  EXPECT_EQ(StoredPixels(deep), (TPixelGrid{{0xFF405060, 0xFF708090, 9}}));
}

TEST(Blits, Blending) {
  // The red is premultiplied, full red at about half alpha, so its red channel equals its alpha of
  // 0x80. The blue is opaque with a channel of 200, which leaves room to see rounding.
  constexpr TPixel kHalfRed = 0x80800000, kBlue = 0xFF0000C8;
  const auto result = [](int destDepth, auto blend) {
    const TGridDIB source(32, {{kHalfRed}});
    TGridDIB dest(destDepth, {{kBlue}});
    blend(source, dest, source.GetBounds());
    return StoredPixels(dest)[0][0];
  };
  // The source and destination parameters are generic, so one lambda serves whatever bitmap types
  // the helper passes in.
  const auto constant = [](int alpha) { return [=](auto& s, auto& d, TRect r) { s.BlendTo(d, 0, 0, r, alpha); }; };
  const auto perPixel = [](int alpha) { return [=](auto& s, auto& d, TRect r) { s.AlphaDrawTo(d, 0, 0, r, alpha); }; };

  EXPECT_EQ(result(32, constant(0)), kBlue);
  // One fifth of the source and four fifths of the destination, alpha included: alpha 128 / 5 +
  // 255 * 4 / 5 is about 230 (0xE6), red is about 26 (0x1A) and blue is 160 (0xA0).
  EXPECT_EQ(result(32, constant(51)), 0xE61A00A0);
  // At 256 the source replaces the destination, its half alpha included. At 24 bits there is no
  // alpha to store, so the source is laid over the blue instead: red 128, and blue 200 * 127 /
  // 255, about 99 (0x63).
  EXPECT_EQ(result(32, constant(256)), kHalfRed);
  EXPECT_EQ(result(24, constant(256)), 0x800063u);

  EXPECT_EQ(result(32, perPixel(0)), kBlue);
  // Half of a half-transparent pixel covers a quarter: red 64, and blue about three quarters of
  // 200. The destination stays opaque, as it does at 256.
  EXPECT_EQ(result(32, perPixel(128)), 0xFF400095);
  EXPECT_EQ(result(32, perPixel(256)), 0xFF800063);
  // A negative alpha cross-fades as BlendTo does, so the destination's alpha changes too: halfway
  // between 128 and 255 is 191 (0xBF). At -256 the source's pixel arrives unchanged.
  EXPECT_EQ(result(32, perPixel(-128)), 0xBF400064);
  EXPECT_EQ(result(32, perPixel(-256)), kHalfRed);
}

TEST(Blits, ComposeMovesTheSecondSourceWithTheClipping) {
  TGridDIB a(32, {{10, 20, 30}}), b(32, {{0, 100, 150, 200}}), dest(32, {{1, 1, 1}});
  // Column 0 is clipped away, and the second source must skip a column with it. The first pixel is
  // then 20 * 51 / 255 + 150 * 204 / 255 = 4 + 120 = 124, and the second is 6 + 160 = 166.
  a.ComposeTo(b, 1, 0, dest, -1, 0, a.GetBounds(), opPlus, 51, 204);
  EXPECT_EQ(StoredPixels(dest), (TPixelGrid{{124, 166, 1}}));

  // Once the first source is not premultiplied, the two alphas do not scale these pixels: 10 + 150
  // = 160 and 20 + 200 = 220. The second source has no column 4, so the last pixel keeps its 1.
  a.SetPremultiplied(false);
  a.ComposeTo(b, 2, 0, dest, 0, 0, a.GetBounds(), opPlus, 51, 204);
  EXPECT_EQ(StoredPixels(dest), (TPixelGrid{{160, 220, 1}}));
}

// Source and destination overlap, so a blit that walks the rows or pixels in the wrong direction
// reads what it has just written. ComposeTo gets the destination as its second source, at the very
// place it writes to.
TEST(Blits, WithinOneStoreGiveWhatACopyThroughScratchGives) {
  using TBlitAt = std::function<void(const TDIB& source, TDIB& dest, TPoint at, TRect area)>;
  // Opaque pixels at full alpha, so that every blit is a plain copy.
  const std::pair<const char*, TBlitAt> blits[] = {
      {"CopyTo", [](const TDIB& s, TDIB& d, TPoint at, TRect area) { s.CopyTo(d, at.X, at.Y, area); }},
      {"BlendTo", [](const TDIB& s, TDIB& d, TPoint at, TRect area) { s.BlendTo(d, at.X, at.Y, area, 256); }},
      {"AlphaDrawTo", [](const TDIB& s, TDIB& d, TPoint at, TRect area) { s.AlphaDrawTo(d, at.X, at.Y, area); }},
      {"ComposeTo", [](const TDIB& s, TDIB& d, TPoint at,
                       TRect area) { s.ComposeTo(d, at.X, at.Y, d, at.X, at.Y, area, opOver, 255, 255); }},
  };
  // The area keeps enough distance from the edges of the 12 by 6 bitmap that no shift below gets
  // clipped. The largest ones reach exactly column 12 and row 0.
  constexpr TRect kSource{2, 2, 10, 4};
  // Shifts by a single column make the 1 and 4 bit copies start at another bit position within the
  // byte than the one they read from.
  constexpr TPoint kShifts[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 1}, {-1, -2}};
  for (const auto& [name, blit] : blits) {
    for (const int depth : kDepths) {
      // The blending operations are tried only at 24 and 32 bits; plain copying covers the lower
      // depths.
      if (std::string_view(name) != "CopyTo" && depth < 24) continue;
      const auto original = [&](int x, int y) {
        // Takes a window of bits that slides by one for each pixel. The shift is at most 60, so
        // four bits remain within the 64, and values up to 15 fit each depth except 1 bit, which
        // gets its own mask.
        const TPixel value = (0x9E3779B97F4A7C15 >> (y * 12 + x) % 61) & (depth == 1 ? 1 : 15);
        return depth == 32 ? value | kAlphaMask : value;
      };
      TPixelGrid rows(6, std::vector<TPixel>(12));
      for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x) rows[y][x] = original(x, y);
      for (const TPoint shift : kShifts) {
        // Starts from the untouched rows and reads from the function that made them, so the
        // expectation cannot suffer from overlap itself.
        TPixelGrid expected = rows;
        for (int y = kSource.Top; y < kSource.Bottom; ++y)
          for (int x = kSource.Left; x < kSource.Right; ++x) expected[y + shift.Y][x + shift.X] = original(x, y);
        const TPoint at = kSource.TopLeft() + shift;

        TGridDIB dest(depth, rows);
        blit(dest, dest, at, kSource);
        EXPECT_EQ(StoredPixels(dest), expected)
            << name << " at " << depth << " bits, by " << shift.X << ", " << shift.Y;

        // Another bitmap on the same store, under an origin of its own.
        TGridDIB sharedDest(depth, rows);
        TDIB sharer;
        sharer.Assign(&sharedDest);
        // Without a common store the rest would test an ordinary copy between two bitmaps.
        ASSERT_EQ(&sharer.Image(), &sharedDest.Image());
        // The sharer's origin moves by (2, 1) and the area passed below moves back by the same
        // amount, so it names the same stored pixels. Overlap thus has to be judged in the store,
        // not from the two bitmaps' own coordinates.
        sharer.MoveOrigin(2, 1, vsPixelsOnly);
        blit(sharer, sharedDest, at, Bounds(kSource.Left - 2, kSource.Top - 1, kSource.Width(), kSource.Height()));
        EXPECT_EQ(StoredPixels(sharedDest), expected)
            << name << " at " << depth << " bits, by " << shift.X << ", " << shift.Y << ", shared";
      }
    }
  }
}

TEST(Blits, BothKindsOfStoreReachADeviceContext) {
  for (const bool section : {false, true}) {
    // The rows differ, so a copy that takes them upside down shows. The last row lies outside the
    // areas drawn.
    TGridDIB source(32, {{1, 2, 3}, {4, 5, 6}, {7, 8, 0x80800000}, {0, 0, 0}});
    if (section) source.MakeDIBSection();
    TDIB screen(3, 2, 24, skDIBSection);
    screen.FillRect(screen.GetBounds(), 0xFF);

    // Picks the pixels 5 and 6 from row 1 and puts them at the right of the top row, where the
    // leftmost pixel keeps the blue fill.
    source.DrawToDC(screen.GetDC(), 1, 0, {1, 1, 3, 2});
    // The same half-transparent red goes out twice. At 256 it is laid over the blue, leaving 0x7F
    // of it; at -256 it replaces the blue, giving 0x800000.
    source.AlphaBlendToDC(screen.GetDC(), 0, 1, {2, 2, 3, 3}, 256);
    source.AlphaBlendToDC(screen.GetDC(), 1, 1, {2, 2, 3, 3}, -256);
    // StoredPixels calls GdiFlush before it reads, which matters here because GDI may still hold
    // the drawing back in a batch.
    EXPECT_EQ(StoredPixels(screen), (TPixelGrid{{0xFF, 5, 6}, {0x80007F, 0x800000, 0xFF}}));
  }
}

TEST(Borders, AreAddedCopiedAndCroppedAtEveryDepth) {
  // One bit is left out, as it cannot hold the values 2 to 4.
  for (const int depth : {4, 8, 16, 24, 32}) {
    SCOPED_TRACE(depth);
    TGridDIB dib(depth, {{1, 2}, {3, 4}});
    TDIB framed(4, 3, depth);
    // The area is the right column alone, 2 above 4. With borders of 1 left, 2 right and 1 below
    // it becomes 4 by 3, and each border pixel repeats the nearest pixel of the area.
    dib.CopyWithBorder(framed, 0, 0, {1, 0, 2, 2}, {1, 0, 2, 1}, true);
    EXPECT_EQ(StoredPixels(framed), (TPixelGrid{{2, 2, 2, 2}, {4, 4, 4, 4}, {4, 4, 4, 4}}));
    // Writes only 3 by 2 pixels, a border of zeros above and to the left of 3 and 4. The last
    // column and row keep what the first call left there.
    dib.CopyWithBorder(framed, 0, 0, {0, 1, 2, 2}, {1, 1, 0, 0}, false);
    EXPECT_EQ(StoredPixels(framed), (TPixelGrid{{0, 0, 0, 2}, {0, 3, 4, 4}, {4, 4, 4, 4}}));

    // The amounts count from the bitmap's edges, so a moved origin must make no difference to the
    // result.
    dib.MoveOrigin(1, 1);
    dib.AddBorders({1, 0, 2, 1}, bfReplicate, 0);
    EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{1, 1, 2, 2, 2}, {3, 3, 4, 4, 4}, {3, 3, 4, 4, 4}}));
    // Negative amounts crop. Of 5 by 3 pixels, one column goes at the left and two at the right,
    // two rows go at the bottom and one is added on top, which leaves 2 by 2.
    dib.AddBorders({-1, 1, -2, -2}, bfColor, 0);
    EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0, 0}, {1, 2}}));
    // Cropping both of the remaining columns leaves no width, and the bitmap becomes empty.
    dib.AddBorders({-1, 0, -1, 0}, bfColor, 0);
    EXPECT_TRUE(dib.GetEmpty());
  }

  TGridDIB dot(32, {{1}});
  dot.AddBorders({1, 0, 0, 1}, bfColor, 7);
  EXPECT_EQ(StoredPixels(dot), (TPixelGrid{{7, 1}, {7, 7}}));
}

TEST(Borders, AutoCropCountsWhatItTakes) {
  TGridDIB dib(32, {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 2, 0, 0}, {0, 0, 0, 0, 0}});
  // Removes two columns at the left and one row on top, and these become CropX and CropY. What it
  // takes from the right and the bottom is not counted.
  dib.AutoCrop();
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0, 1}, {2, 0}}));
  EXPECT_EQ((TPoint{dib.CropX(), dib.CropY()}), (TPoint{2, 1}));

  // With nothing left to keep, the whole 2 by 2 rest is cropped and added to the earlier counts: 2
  // + 2 = 4 and 1 + 2 = 3.
  dib.FillRect(dib.GetBounds(), 0);
  dib.AutoCrop();
  EXPECT_TRUE(dib.GetEmpty());
  EXPECT_EQ((TPoint{dib.CropX(), dib.CropY()}), (TPoint{4, 3}));
}

TEST(Resampling, PlacesTheSourceAtTheDestinationRectangle) {
  TGridDIB source(32, {{9, 1, 2, 9}}), dest(32, {{0, 0, 0, 0, 0, 0, 0}});
  source.MoveOrigin(2, 0);
  dest.MoveOrigin(3, 0);
  // Source column -1 is the stored 1. It goes to -2 plus the shift of 1, which is -1, or stored
  // column 2 under the origin of 3. Each pixel doubles, and although the rectangle reaches to 9,
  // the outer nines stay out.
  source.ResizeTo(dest, {-1, 0, 1, 1}, {-2, 0, 9, 1}, 2, 1, 1, 0, kIppInterNearest);
  EXPECT_EQ(StoredPixels(dest), (TPixelGrid{{0, 0, 1, 1, 2, 2, 0}}));
}

TEST(Resampling, OnlyAConstantBorderDarkensTheEdges) {
  const auto corner = [](TRescaleFlags flags) {
    TGridDIB dib(32, TPixelGrid(4, std::vector(4, kWhite)));
    dib.RescaleUniform(3, flags);
    return StoredPixels(dib)[0][0];
  };
  EXPECT_EQ(corner({}), kWhite);
  EXPECT_EQ(corner({rsReplicateBorder}), kWhite);
  // Zeros from beyond the edge are mixed into the corner, so its alpha falls below three quarters.
  // If both border flags are given, the constant border wins.
  EXPECT_LT(corner({rsConstantBorder}), 0xC0000000);
  EXPECT_EQ(corner({rsConstantBorder, rsReplicateBorder}), corner({rsConstantBorder}));
}

TEST(Resampling, RescaleChoosesInterpolationAndDepth) {
  TGridDIB averaged(24, {{10, 30, 100, 200}});
  // Shrinking averages the pixels: 10 and 30 give 20, 100 and 200 give 150.
  averaged.RescaleUniform(0.5);
  EXPECT_EQ(StoredPixels(averaged), (TPixelGrid{{20, 150}}));

  TGridDIB stretched(8, {{1, 2}}), kept(8, {{1, 2}});
  // 2 * 2.2 is 4.4, which makes 4 columns. Nearest keeps the 8 bit indices as they are, with no
  // new colours.
  stretched.Rescale(2.2, 1, {rsNearest});
  EXPECT_EQ(StoredPixels(stretched), (TPixelGrid{{1, 1, 2, 2}}));
  // The height cannot fall below one row, but the factor stays at 0.1, so that row is left without
  // content.
  kept.Rescale(1, 0.1, {rsNearest, rsKeepFactors});
  EXPECT_EQ(StoredPixels(kept), (TPixelGrid{{0, 0}})) << "a tenth of a row covers no pixel's centre";

  // White is stored as index 1 in the indexed cases, so reading 0xFFFFFF afterwards shows that the
  // result holds true colour: interpolated 8 bits, and 4 and 16 bits even with nearest.
  for (const auto& [depth, flags] : {std::pair<int, TRescaleFlags>{8, {}}, {4, {rsNearest}}, {16, {rsNearest}}}) {
    TBlackAndWhite dib(2, 2, depth);
    dib.FillRect(dib.GetBounds(), kWhite);
    dib.RescaleUniform(1.5, flags);
    EXPECT_EQ(StoredPixels(dib), TPixelGrid(3, std::vector<TPixel>(3, 0xFFFFFF))) << depth;
  }
}

TEST(BoxBlur, LeavesAFrameAndNeverTheBitmap) {
  // The bitmap is the middle five rows; reading the white ones around it would show.
  std::vector<TPixel> memory(7 * 6, kWhite);
  // The bitmap starts one row into the memory, which leaves a white row of six pixels before it
  // and another after it.
  TDIB dib = TDIB::CreateOnMemory(&memory[6], 6, 5, 6 * sizeof(TPixel), 32);
  dib.FillRect(dib.GetBounds(), 0);
  dib.PutPixel(1, 1, 90);

  dib.BoxBlur(dib.GetBounds(), {5, 5}, {2, 2});
  EXPECT_EQ(dib.GetPixel(1, 1), 90u) << "the mask and its anchor do not fit";

  // The rectangle is cut to the bitmap, and the mask then leaves a frame of one pixel unwritten.
  // The 90 spreads as 90 / 9 = 10, but only to the four pixels inside that frame.
  dib.BoxBlur({-4, -4, 40, 40}, {3, 3}, {1, 1});
  const std::vector<TPixel> clear(6, 0), spread{0, 10, 10, 0, 0, 0};
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{clear, spread, spread, clear, clear}));
  // Both white rows of six are intact, so nothing was written outside the bitmap either.
  EXPECT_EQ(std::ranges::count(memory, kWhite), 12);
}

TEST(BoxBlur, AnIndexedBitmapIsBlurredInTrueColourAndMappedBack) {
  TColorTable greys{};
  // Entry n is the grey of level n, so a stored index can be read as a brightness.
  for (TPixel level = 0; level < greys.size(); ++level) greys[level] = level * 0x010101;
  TDIB dib(6, 6, 8);
  dib.SetColors(greys);
  dib.FillRect(dib.GetBounds(), 0);
  dib.PutPixel(2, 2, kWhite);
  dib.BoxBlur(dib.GetBounds(), {3, 3}, {1, 1});

  const TPixelGrid stored = StoredPixels(dib);
  const TPixel ninth = stored[2][2];
  // One white pixel among nine gives 255 / 9, about 28. The tolerance of 1 leaves the rounding
  // open, while the other blurred pixels must match this one exactly.
  EXPECT_NEAR(int(ninth), 255 / 9, 1);
  EXPECT_EQ(stored[1][1], ninth);
  EXPECT_EQ(stored[3][2], ninth);
  EXPECT_EQ(stored[4][4], 0u);
  EXPECT_EQ(dib.BitCount(), 8);
}

}  // namespace
}  // namespace evo
