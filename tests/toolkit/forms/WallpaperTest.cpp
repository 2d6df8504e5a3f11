/*
 * Checks which source pixel of a wallpaper ends up where, for the two painters and for the
 * controls and forms that use them. The bitmap's pixels carry their own coordinates, so the
 * diagonal of a painted square can be read back as a string of source columns. With near and far
 * margins of 2 and 3, "01" and "567" are the fixed ends and "234" is the part that repeats.
 */
#include "support/ColorTools.h"
#include "tests/kit/ScreenPixels.h"
#include "tests/toolkit/forms/Forms.h"
#include "toolkit/Forms/WPControl.h"
#include "toolkit/Forms/WPForm.h"

namespace evo {
namespace {

// A grey reads the same with red and blue swapped, and it lies above the values that the bitmap
// uses.
constexpr TColor kPlain = 0x777777;

/// Eight pixels each way, with the column in blue and the row in green.
class Wallpaper : public testing::Test {
 protected:
  Wallpaper() {
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) FBitmap.SetPixel(x, y, 0xFF000000 | y << 8 | x);
    }
    FPanel->SetColor(kPlain);
  }

  /// The source column of each pixel on the diagonal, where that is also the source row; '-' for the plain fill.
  template <class TGetPixel>
  static std::string Diagonal(int length, TGetPixel pixelAt) {
    std::string sources;
    for (int index = 0; index < length; ++index) {
      const TPixel pixel = pixelAt(index) & 0xFFFFFF;
      // On the diagonal column and row are equal, so source pixel 3, 3 is 0x303, and dividing by
      // 0x101 gives 3. A '?' marks a pixel whose row and column differ or that comes from
      // elsewhere.
      sources += pixel == kPlain ? '-' : pixel < 0x808 && pixel % 0x101 == 0 ? char('0' + pixel / 0x101) : '?';
    }
    return sources;
  }

  static std::string DiagonalOf(TWinControl& control) {
    PumpMessages();
    const TWindowPixels pixels = ReadWindowPixels(control.Handle());
    // The width serves for both directions, so the control has to be square.
    return Diagonal(control.Width(), [&](int index) { return pixels.At(index, index); });
  }

  TDIBmp FBitmap{8, 8};
  THostWindow FHost;
  TOwned<TWPControlForm> FPanel = CreateOwned<TWPControlForm>();
};

TEST_F(Wallpaper, BothPaintersRepeatTheMiddleOrFillPlainly) {
  const struct {
    // The picture begins at the offset and ends with the target: size 7 at -5 is a picture of 12
    // with its first five pixels cut off. Margins that leave no middle, a negative margin, a
    // positive offset or a target smaller than the margins give the plain fill.
    int Near, Far, Offset;
    std::string Sources;
  } cases[] = {
      {2, 3, 0, "012342342567"}, {2, 3, 0, "01567"},  {2, 3, -2, "2342342567"}, {0, 0, 0, "0123456701"},
      {2, 3, -5, "2342567"},     {4, 4, 0, "------"}, {1, 9, 0, "----------"},  {-1, 2, 0, "------"},
      {2, 3, -6, "------"},      {2, 3, 1, "------"}, {2, 3, 0, "--"},
  };
  for (const auto& [nearMargin, farMargin, offset, sources] : cases) {
    const TWallpaperLayout layout{
        FPanel.get(), &FBitmap, {nearMargin, nearMargin, farMargin, farMargin}, {offset, offset}};
    const int size = int(sources.size());
    TDIB copied(size, size);
    TDIB drawn(size, size, 32, skDIBSection);
    PaintWallpaperDIB(layout, copied, size, size, kFullAlpha);
    PaintWallpaperDC(layout, drawn.GetDC(), size, size);
    // The painter's GDI calls must be finished before the pixels are read from memory.
    GdiFlush();
    for (const TDIB* picture : {&copied, &drawn}) {
      EXPECT_EQ(Diagonal(size, [&](int index) { return picture->GetPixel(index, index); }), sources);
    }
  }
}

TEST_F(Wallpaper, AControlRepaintsWhenItsWallpaperOrItsSizeChanges) {
  FPanel->SetBounds(0, 0, 9, 9);
  FPanel->SetBorder({2, 2, 3, 3});
  FHost.Embed(*FPanel);
  EXPECT_EQ(DiagonalOf(*FPanel), "---------");
  FPanel->SetWallPaper(&FBitmap);
  EXPECT_EQ(DiagonalOf(*FPanel), "012342567");
  FPanel->SetBounds(0, 0, 12, 12);
  EXPECT_EQ(DiagonalOf(*FPanel), "012342342567");
  FPanel->SetWindowBorder({2, 2, 3, 3});
  EXPECT_EQ(FPanel->ClientRect(), Bounds(0, 0, 7, 7));
  // The client area shrinks to 7, yet the picture still spans the whole 12 without a seam.
  EXPECT_EQ(DiagonalOf(*FPanel), "012342342567");

  auto paintNothing = [](TObject*) {};
  FPanel->OnPaint = paintNothing;
  TDIB picture(4, 4);
  RenderHostToDIB(FPanel.get(), picture);
  // A paint handler replaces the wallpaper and the fill, so the picture stays empty.
  EXPECT_EQ(picture.GetPixel(1, 1), 0u);
}

TEST_F(Wallpaper, ASkinnedFormsBorderAndInsideAreOnePicture) {
  const auto form = MakeForm<TWPForm>(Bounds(300, 300, 13, 13), 2);
  form->SetColor(kPlain);
  form->SetBmp(&FBitmap);
  form->SetBorder(UniformBorder(2));
  form->Show();
  // At first the skin covers just the 2-pixel border, and the 9 pixels inside are plain.
  EXPECT_EQ(DiagonalOf(*form), "01---------67");
  form->SetOptions({});
  form->Invalidate();
  // Now the inside continues the border's picture: columns 2 to 5 repeat over 9 pixels between
  // "01" and "67".
  EXPECT_EQ(DiagonalOf(*form), "0123452345267");
}

TEST_F(Wallpaper, WithoutASkinTheBorderIsAFramedBevelInTheBarsColour) {
  const auto form = MakeForm<TWPForm>(Bounds(300, 300, 60, 60), 3);
  form->SetColor(kPlain);
  const TFakeCaptionBar* bar = TFakeCaptionBar::AddTo(*form);
  form->Show();
  PumpMessages();
  EXPECT_EQ(bar->Activity, 1);

  TColorShade shade;
  shade.Init(bar->ActiveColor(), 86);
  const TWindowPixels pixels = ReadWindowPixels(form->Handle());
  std::vector<TColor> row;
  // Row 40 is well below the bar. The columns cover the 3-pixel border on both sides and the first
  // pixel inside it; the swap turns screen pixels into the channel order of TColor.
  for (const int x : {0, 1, 2, 3, 56, 57, 58, 59}) row.push_back(SwapRedBlue(pixels.At(x, 40)));
  EXPECT_EQ(row, (std::vector<TColor>{0, shade.Lighter, shade.Color, kPlain, kPlain, shade.Color, shade.Darker, 0}));
}

}  // namespace
}  // namespace evo
