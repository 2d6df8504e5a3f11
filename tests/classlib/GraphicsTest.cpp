#include "classlib/Graphics.h"

#include <gtest/gtest.h>

#include "classlib/Picture.h"

namespace evo {
namespace {

TEST(Font, NotifiesOncePerChange) {
  TFont font;
  int changes = 0;
  auto count = [&](TObject*) { ++changes; };
  font.OnChange = count;
  font.SetSize(12);
  font.SetHeight(-16);
  EXPECT_EQ(font.Size(), 12);
  EXPECT_EQ(changes, 1);

  TFont other;
  other.SetName(L"Other");
  other.SetStyle({fsBold});
  font.Assign(other);
  font.Assign(other);
  EXPECT_EQ(font.Name(), L"Other");
  EXPECT_EQ(changes, 2);
}

TEST(Bitmap, LendsItsHandleAndGoesOnDrawing) {
  TBitmap bitmap(4, 3, pf24bit);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect({0, 0, 1, 1});
  EXPECT_EQ(canvas.ClipRect(), (TRect{0, 0, 4, 3}));
  {
    const TMemoryDC dc(CreateCompatibleDC(nullptr));
    const TSelectScope selected(dc.get(), bitmap.Handle());
    EXPECT_EQ(GetPixel(dc.get(), 0, 0), GetSysColor(COLOR_BTNFACE));
  }
  canvas.Brush().SetColor(clGray);
  canvas.FillRect({1, 0, 2, 1});
  EXPECT_EQ(GetPixel(canvas.Handle(), 1, 0), clGray);
}

TEST(Picture, RefusesFormatsThatAreNotRegistered) {
  TPicture picture;
  picture.SetGraphic(std::make_unique<TBitmap>(1, 1, pfDevice));
  for (const wchar_t* name : {L"picture.xyz", L"dib", L"notadib", L""})
    EXPECT_THROW(picture.LoadFromFile(name), EInvalidGraphic);
  EXPECT_THROW(picture.LoadFromClipboardFormat(CF_WAVE, nullptr, nullptr), EInvalidGraphic);
  EXPECT_NE(picture.Graphic(), nullptr);
}

}  // namespace
}  // namespace evo
