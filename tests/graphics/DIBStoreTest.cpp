// A bitmap's store: sharing, sizes, depths, palettes, and its life as a graphic.

#include <gtest/gtest.h>

#include "classlib/Picture.h"
#include "graphics/DIBmp.h"
#include "tests/graphics/TestSurfaces.h"

namespace evo {
namespace {

constexpr TPixel kRed = 0xFF0000;
constexpr TPixel kBlue = 0x0000FF;
// A TColor has red in its lowest byte, while a TPixel has blue there. This is the same colour as
// kRed, though its digits are those of kBlue.
constexpr TColor kRedColor = 0x0000FF;
constexpr TStoreKind kKinds[] = {skMemoryOnly, skDIBSection};

// Masks out the alpha, so that one expected colour serves both 24 and 32 bit bitmaps.
TPixel ColorAt(TDIB& dib, int x, int y) {
  dib.GetBits();
  return dib.GetPixel(x, y) & ~kAlphaMask;
}

void FillThroughCanvas(TCanvas& canvas, const TRect& rect, TColor color) {
  canvas.Brush().SetColor(color);
  canvas.FillRect(rect);
}

/// A graphic that is neither a `TDIB` nor a `TBitmap`: two pixels, of which it draws the first.
class TRedDot : public TGraphic {
 public:
  bool GetEmpty() const override { return false; }
  int GetWidth() const override { return 2; }
  int GetHeight() const override { return 1; }
  void Draw(TCanvas& canvas, const TRect& rect) const override {
    // Leaves the second pixel untouched, so a test can see what background the graphic was drawn
    // on.
    FillThroughCanvas(canvas, Bounds(rect.Left, rect.Top, 1, 1), kRedColor);
  }
};

TEST(DIBStore, SizesAndStrides) {
  for (const TStoreKind kind : kKinds) {
    // Sizes below 1 are raised to 1 here.
    TDIB dib = TDIB::CreateSized(0, -3, 32, kind);
    EXPECT_EQ(dib.GetBounds(), (TRect{0, 0, 1, 1}));
    dib.SetSizeAndDepth(3, 2, 24);
    // Rows are padded to four bytes: 3 pixels of 3 bytes make 9, padded to 12. At 1 bit, 33 pixels
    // need 5 bytes, padded to 8, so two rows take 16.
    EXPECT_EQ(dib.Stride(), 12);
    dib.SetSizeAndDepth(33, 2, 1);
    EXPECT_EQ(dib.GetImageSize(), 16u);
    // A store in plain memory has no device context to offer; a DIB section has one.
    EXPECT_EQ(dib.GetDC() == nullptr, kind == skMemoryOnly);
    // A height of zero set this way empties the bitmap, which then refers to the shared empty
    // image. Setting a width from there starts anew with one row at 8 bits.
    dib.SetHeight(0);
    EXPECT_EQ(&dib.Image(), EmptySharedImage().get());
    dib.SetWidth(5);
    EXPECT_EQ(dib.GetBounds(), (TRect{0, 0, 5, 1}));
    EXPECT_EQ(dib.BitCount(), 8);
  }
}

TEST(DIBStore, AnImpossibleFormatLeavesTheOldStore) {
  for (const TStoreKind kind : kKinds) {
    TDIB dib(2, 2, 32, kind);
    dib.PutPixel(1, 1, kRed);
    // The format has to be refused before the old store is let go, or the red pixel would be lost
    // along with it.
    EXPECT_THROW(dib.SetSizeAndDepth(kNoValue, kNoValue, 32), EInvalidGraphic);
    EXPECT_THROW(dib.SetSizeAndDepth(4, 4, 15), EInvalidGraphic);
    EXPECT_THROW(dib.SetBitCount(7), EInvalidGraphic);
    EXPECT_EQ(ColorAt(dib, 1, 1), kRed);
  }
}

TEST(DIBStore, ANewStoreResetsTheClipAndKeepsOriginAndPen) {
  TDIB dib(4, 4);
  dib.MoveOrigin(1, 2);
  dib.SetPenMode(pmAdd);
  // An empty clip would block all drawing. The new store opens it again to the full 6 by 5 pixels,
  // seen from the origin (1, 2) that was kept.
  dib.SetClip({});
  dib.SetSizeAndDepth(6, 5, 24);
  EXPECT_EQ(dib.GetClip(), (TRect{-1, -2, 5, 3}));
  // Painting both colours on one pixel shows that the adding pen survived; with a plain pen only
  // the blue would remain.
  dib.PutPixel(0, 0, kRed);
  dib.PutPixel(0, 0, kBlue);
  EXPECT_EQ(ColorAt(dib, 0, 0), kRed | kBlue);
  // GetBits points at the origin's pixel, not at the start of the store: two rows down and one 3
  // byte pixel in.
  EXPECT_EQ(dib.GetBits(), dib.Image().Data().data() + 2 * dib.Stride() + 3);
}

TEST(DIBStore, CopiesShareUntilOneIsChanged) {
  // Each change is made to the second bitmap while it shares the first one's store. It must get a
  // store of its own before anything is written, or the first one's red would change as well.
  const struct {
    const char* Name;
    void (*Change)(TDIB&);
  } changes[] = {
      {"canvas", [](TDIB& dib) { FillThroughCanvas(dib.GetCanvas(), dib.GetBounds(), clBlack); }},
      {"colours", [](TDIB& dib) { dib.SetColors({}); }},
      {"unique", [](TDIB& dib) { dib.MakeUnique(), dib.FillRect(dib.GetBounds(), 0); }},
      {"assign",
       [](TDIB& dib) {
         // Has the same size and depth as the shared store, so a change that wrote into the
         // existing pixels would be noticed.
         const TBitmap black(2, 1, pf24bit);
         dib.Assign(&black);
       }},
      {"bits", [](TDIB& dib) { dib.AllocBits(2, 1); }},
  };
  for (const TStoreKind kind : kKinds) {
    for (const auto& change : changes) {
      TDIB first(2, 1, 24, kind);
      first.FillRect(first.GetBounds(), kRed);
      // The resolution is set before sharing, to show that Assign carries it along with the
      // pixels.
      first.StoreDPI(144);
      TDIB second;
      second.Assign(&first);
      ASSERT_EQ(&second.Image(), &first.Image());
      EXPECT_EQ(second.DPI(), 144);
      change.Change(second);
      EXPECT_NE(&second.Image(), &first.Image()) << change.Name;
      EXPECT_EQ(ColorAt(first, 0, 0), kRed) << change.Name;
    }
  }
}

TEST(DIBStore, TheCanvasFollowsTheStore) {
  TDIB dib(2, 2);
  dib.PutPixel(1, 1, kBlue);
  // This reference is held through all the store changes below, so the canvas object must stay the
  // same one and be attached to each new store.
  TCanvas& canvas = dib.GetCanvas();
  dib.MakeMemoryOnly();
  // Red must arrive in the new store, next to the blue pixel that was carried over from the old
  // one.
  FillThroughCanvas(canvas, {0, 0, 1, 1}, kRedColor);
  EXPECT_EQ(ColorAt(dib, 0, 0), kRed);
  EXPECT_EQ(ColorAt(dib, 1, 1), kBlue);

  dib.Clear();
  // Painting on the cleared bitmap must neither fail nor keep the canvas from reaching the store
  // that is set next.
  FillThroughCanvas(canvas, {0, 0, 1, 1}, kRedColor);
  dib.SetSizeAndDepth(3, 3, 32);
  FillThroughCanvas(canvas, {2, 2, 3, 3}, kRedColor);
  EXPECT_EQ(ColorAt(dib, 2, 2), kRed);
}

TEST(DIBStore, CallersMemoryIsDrawnInPlaceAndCanBeCopied) {
  TPixel rows[2] = {};
  // The stride is negative, so the first row is rows[1] and the second lies before it, at rows[0].
  TDIB dib = TDIB::CreateOnMemory(&rows[1], 1, 2, -4, 32);
  // A bitmap on the caller's memory counts as empty although it can be drawn on and copied.
  EXPECT_TRUE(dib.GetEmpty());
  EXPECT_FALSE(dib.Premultiplied());
  // Does not move the bitmap off the caller's memory: the pixel written next still shows up in
  // rows.
  dib.MakeUnique();
  dib.PutPixel(0, 1, kRed);
  EXPECT_EQ(rows[0], kRed);
  EXPECT_EQ(TDIB::CreateCopy(dib).GetPixel(0, 1), kRed);
}

TEST(DIBStore, ACopyKeepsColoursAndMasks) {
  TDIB indexed(9, 1, 4);
  indexed.SetColors({kRed, kBlue});
  indexed.PutPixel(8, 0, kBlue);
  EXPECT_EQ(TDIB::CreateCopy(indexed).GetPixel(8, 0), kBlue);
  // Without the content, the copy has the colours but only zero pixels, so it reads entry 0, the
  // red.
  EXPECT_EQ(TDIB::CreateCopy(indexed, false).GetPixel(8, 0), kRed);

  TDIB packed;
  packed.SetImage(std::make_shared<TDIBSharedImage>(TDIBFormat{1, 1, 16, {5, 6, 5}}, skDIBSection));
  // The new size keeps the 16 bit format with its 5, 6, 5 masks, and the copy below takes over
  // both the masks and the section.
  packed.SetSize(2, 2);
  const TDIB copy = TDIB::CreateCopy(packed, false);
  EXPECT_EQ(copy.BitFields(), (TBitFields{5, 6, 5}));
  EXPECT_FALSE(copy.MemoryOnly());
}

TEST(DIBStore, EveryDepthConvertsToEveryOtherAndDrawsAlike) {
  constexpr int kDepths[] = {1, 4, 8, 16, 24, 32};
  for (const TStoreKind kind : kKinds) {
    for (const int from : kDepths) {
      for (const int to : kDepths) {
        SCOPED_TRACE(testing::Message() << from << " to " << to << ", kind " << int(kind));
        // The colour has to exist at both depths, and at 1 bit only black and white can be relied
        // on.
        const TPixel color = from == 1 || to == 1 ? 0xFFFFFF : 0xFFFF00;
        // The width is no multiple of 8 and the coloured pixel is the tenth, so at 1 bit it sits
        // in the second byte of its row.
        TDIB dib(11, 2, 32, kind);
        dib.PutPixel(9, 0, color);
        dib.SetBitCount(from);
        dib.SetBitCount(to);
        ASSERT_EQ(dib.BitCount(), to);
        if (kind == skMemoryOnly) dib.MakeMemoryOnly();

        // Twice the size in both directions, so each source pixel is looked up at the top left of
        // its 2 by 2 block.
        TDIB drawn(22, 4, 24);
        dib.Draw(drawn.GetCanvas(), drawn.GetBounds());
        for (int i = 0; i < 22; ++i) {
          ASSERT_EQ(ColorAt(dib, i % 11, i / 11), i == 9 ? color : 0);
          ASSERT_EQ(ColorAt(drawn, i % 11 * 2, i / 11 * 2), i == 9 ? color : 0);
        }
        // Depths without alpha come out opaque at 32 bits, even where the pixel is black.
        if (to == 32 && from != 32) {
          EXPECT_EQ(dib.GetPixel(0, 0), kAlphaMask);
        }
      }
    }
  }
}

TEST(DIBStore, EqualColoursShareAPaletteForAsLongAsOneNeedsIt) {
  TDIB first(1, 1, 8);
  TDIB second(1, 1, 8);
  first.SetColors({kRed, kBlue});
  second.SetColors({kRed, kBlue});
  const HPALETTE palette = first.GetPalette();
  EXPECT_EQ(second.GetPalette(), palette);
  // The first bitmap moves on to another palette, but the second still uses the old one, so its
  // handle must stay valid.
  first.SetColors({kBlue, kRed});
  EXPECT_NE(first.GetPalette(), palette);

  PALETTEENTRY entry{};
  ASSERT_EQ(GetPaletteEntries(palette, 0, 1, &entry), 1u);
  EXPECT_EQ(entry.peRed, 255);
  // The last user gives up its colours here, and the palette has to be deleted: the handle no
  // longer yields an entry.
  second.SetBitCount(24);
  EXPECT_EQ(second.GetPalette(), nullptr);
  EXPECT_EQ(GetPaletteEntries(palette, 0, 1, &entry), 0u);

  const LOGPALETTE logical{0x300, 1, {{1, 2, 3, 0}}};
  // The bitmap takes the palette over by ownership and reads its colours: red 1, green 2, blue 3
  // is 0x010203.
  first.SetPalette(TGdiObject<HPALETTE>(CreatePalette(&logical)));
  EXPECT_EQ(first.GetPixel(0, 0), 0x010203u);
}

TEST(DIBStore, OtherGraphicsAreDrawnIn) {
  TDIB dib;
  int changes = 0;
  auto count = [&](TObject*) { ++changes; };
  dib.OnChange = count;

  TBitmap bitmap(3, 2, pf32bit);
  // Paints only the last of three columns, so a shifted or mirrored transfer would be seen.
  FillThroughCanvas(bitmap.Canvas(), {2, 0, 3, 1}, kRedColor);
  dib.Assign(&bitmap);
  EXPECT_EQ(dib.BitCount(), 32);
  EXPECT_EQ(ColorAt(dib, 2, 0), kRed);

  TPicture picture;
  picture.SetGraphic(std::make_unique<TRedDot>());
  dib.Assign(picture);
  // Assigning a bitmap to itself must keep its content, yet it counts as a change: four calls to
  // Assign make four notifications.
  dib.Assign(&dib);
  EXPECT_EQ(dib.BitCount(), 24);
  EXPECT_EQ(ColorAt(dib, 0, 0), kRed);
  // The dot does not draw its second pixel, so this one shows the black it was drawn on.
  EXPECT_EQ(ColorAt(dib, 1, 0), 0u);

  dib.Assign(TPicture());
  EXPECT_TRUE(dib.GetEmpty());
  EXPECT_EQ(changes, 4);
}

TEST(DIBStore, ASectionBringsItsMasksOrColours) {
  // The first format is told apart by its masks, the second by its first table entry. An untouched
  // pixel is 0, so it reads as black in one and as 0x123456 in the other.
  for (const TDIBFormat& format : {TDIBFormat{1, 1, 16, {5, 6, 5}}, TDIBFormat{1, 1, 4, {}, {0x123456}}}) {
    const TDIBSharedImage model(format, skMemoryOnly);
    void* bits = nullptr;
    const TBitmap bitmap(
        TGdiObject<HBITMAP>(CreateDIBSection(nullptr, model.BitmapInfo(), DIB_RGB_COLORS, &bits, nullptr, 0)));
    TDIB dib;
    dib.Assign(&bitmap);
    EXPECT_EQ(dib.BitFields(), format.BitFields);
    EXPECT_EQ(ColorAt(dib, 0, 0), format.ColorTable[0]);
  }
}

TEST(DIBStore, DrawingIntoA32BitBitmapKeepsTheAlpha) {
  for (const TStoreKind kind : kKinds) {
    TDIB dib(1, 1, 32, kind);
    dib.PutPixel(0, 0, 0x80402010);
    TBitmap bitmap(1, 1, pf32bit);
    bitmap.Canvas().Draw(0, 0, dib);
    TPixel pixel = 0;
    // Reads the four raw bytes, so the alpha of 0x80 is compared too, along with colours that must
    // not have been blended.
    GetBitmapBits(bitmap.Handle(), sizeof pixel, &pixel);
    EXPECT_EQ(pixel, 0x80402010u);
  }
}

}  // namespace
}  // namespace evo
