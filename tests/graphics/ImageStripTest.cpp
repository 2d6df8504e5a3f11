// Image strips and the lists that own them.

#include "graphics/ImageStrip.h"

#include <gtest/gtest.h>

#include "graphics/BmpLists.h"
#include "tests/graphics/Pictures.h"

namespace evo {
namespace {

TEST(ImageStrip, Cells) {
  // A positive count divides the strip, 64 / 4 = 16, and a negative one gives the cell width. With
  // 3 cells both start and width are rounded up, so cells 1 and 2 share a column. A negative index
  // is a pixel offset, so -5 starts at 5. Indices past the end give an empty rectangle at the
  // right edge, without overflow even for INT32_MAX.
  const struct {
    int ILCount, Count, Index;
    TRect Cell;
  } cases[] = {
      {4, 4, 3, {48, 0, 64, 5}}, {-16, 4, 3, {48, 0, 64, 5}}, {3, 3, 1, {22, 0, 44, 5}},
      {3, 3, 2, {43, 0, 64, 5}}, {4, 4, -5, {5, 0, 21, 5}},   {4, 4, 9, {64, 0, 64, 5}},
      {0, 1, 0, {0, 0, 64, 5}},  {-100, 0, 0, {0, 0, 64, 5}}, {-16, 4, INT32_MAX, {64, 0, 64, 5}},
  };
  TDIBmp strip(64, 5);
  for (const auto& test : cases) {
    strip.SetILCount(test.ILCount);
    EXPECT_EQ(strip.GetCellCount(), test.Count) << test.ILCount;
    EXPECT_EQ(strip.GetCellRect(test.Index), test.Cell) << test.ILCount << ", cell " << test.Index;
  }
}

TEST(ImageStrip, OnlyAlphaBlendModeComposes) {
  for (const TDIBmpDrawMode mode : {dmNormal, dmTransparent, dmBlend, dmAlphaBlend}) {
    TDIBmp strip;
    SetStoredPixels(strip, 32, {{0x80800000}});
    strip.SetDrawMode(mode);
    TDIB dest(2, 1, 24, skDIBSection);
    dest.FillRect(dest.GetBounds(), 0xFF);
    strip.DrawTo(dest, 0, 0, strip.GetBounds());
    // Drawn once into the bitmap and once through its device context; both ways must agree. Laid
    // over blue the premultiplied red leaves 0x7F of it, and copied it leaves none.
    strip.DrawToDC(dest.GetDC(), 1, 0, strip.GetBounds());
    const TPixel expected = mode == dmAlphaBlend ? 0x80007F : 0x800000;
    EXPECT_EQ(StoredPixels(dest), (TPixelGrid{{expected, expected}})) << mode;
  }
}

TEST(ImageStrip, FollowsTheResolutionWithoutBleeding) {
  // A clear cell lies between opaque ones, so colour that leaks across a cell's edge is seen at
  // once.
  constexpr TPixel kColors[] = {0xFFFF0000, 0, 0xFF00FF00, 0xFF0000FF};
  const auto expectCellsOf = [&](const TDIBmp& strip, int side) {
    std::vector<TPixel> row;
    for (const TPixel color : kColors) row.insert(row.end(), side, color);
    EXPECT_EQ(StoredPixels(strip), TPixelGrid(side, row));
    EXPECT_EQ(strip.GetCellWidth(), side);
  };
  for (const int count : {4, -16}) {
    for (const TRescaleFlags flags : {TRescaleFlags{}, TRescaleFlags{rsNearest}}) {
      TDIBmp strip(64, 16);
      strip.SetILCount(count);
      for (int i = 0; i < 4; ++i) strip.FillRect(strip.GetCellRect(i), kColors[i]);

      // 16 * 144 / 96 gives cells of 24. Below, 72 is raised to 96, which brings back 16, and 100
      // gives 16.67, rounded to 17.
      strip.SetDPI(144, flags);
      expectCellsOf(strip, 24);
      strip.SetDPI(72, flags);
      expectCellsOf(strip, 16);
      EXPECT_EQ(strip.DPI(), 96);
      strip.SetDPI(100, flags);
      expectCellsOf(strip, 17);
    }
  }
}

TEST(GlyphList, PublishesTheCellSizeOfItsLastPicture) {
  TDIBmp strip(60, 12);
  strip.SetILCount(3);
  strip.SetDrawMode(dmAlphaBlend);
  const auto list = CreateOwned<TDIBmpList>();
  const auto size = [&] { return TSize{list->DefaultWidth(), list->DefaultHeight()}; };

  list->SetGlyph(&strip);
  EXPECT_EQ(size(), (TSize{20, 12}));
  EXPECT_EQ(list->Glyph().DrawMode(), dmAlphaBlend);

  list->SetDPI(192);
  EXPECT_EQ(size(), (TSize{40, 24}));
  EXPECT_EQ(strip.Width(), 60) << "the list has a copy";

  // An empty picture does not reset the published size, which stays at that of the last real one.
  const TDIBmp empty;
  list->SetGlyph(&empty);
  EXPECT_EQ(size(), (TSize{40, 24}));
}

}  // namespace
}  // namespace evo
