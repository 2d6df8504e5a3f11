#include "tests/kit/Gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "classlib/Utf8.h"

namespace evo {
namespace {

// At 100 %.
constexpr int kGap = 8;
constexpr int kLineHeight = 14;
constexpr int kCaptionLines = 2;
constexpr int kHeadingHeight = 20;
constexpr int kMinColumnWidth = 64;

constexpr TPixel kPaper = 0xFF1C2024;
constexpr TColor kCaptionColor = 0xC0B8B0;

const wchar_t* GalleryFolder() { return _wgetenv(L"EVO_GALLERY_DIR"); }

bool SamePixels(const TDIB& a, const TDIB& b) { return std::ranges::equal(a.Image().Data(), b.Image().Data()); }

/// With GDI, so that a sheet stays legible when it is our own text that is broken.
void Label(TDIB& sheet, const std::wstring& text, const TRect& place, int scale, bool isHeading) {
  const TGdiObject<HFONT> font(CreateFontW((isHeading ? -13 : -11) * scale, 0, 0, 0, isHeading ? FW_BOLD : FW_NORMAL,
                                           FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0,
                                           L"Tahoma"));
  const HDC dc = sheet.GetDC();
  const TSelectScope selected(dc, font.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, isHeading ? clWhite : kCaptionColor);
  RECT area{place.Left * scale, place.Top * scale, place.Right * scale, place.Bottom * scale};
  DrawTextW(dc, text.c_str(), -1, &area, DT_NOPREFIX | DT_WORDBREAK | DT_EDITCONTROL);
}

}  // namespace

TGallerySheet::TGallerySheet(std::string name, TSize cell, int columns, TPixel background)
    : FName(std::move(name)), FCellSize(cell), FColumns(columns), FBackground(background) {}

TGallerySheet::~TGallerySheet() {
  if (!GalleryFolder() || FCells.empty()) return;
  for (int scale = 1; scale <= kScales; ++scale) EXPECT_NO_THROW(Save(scale));
}

void TGallerySheet::Heading(std::wstring title) { FNextHeading = std::move(title); }

std::unique_ptr<TDIB> TGallerySheet::BlankCell(int scale) const {
  auto picture = std::make_unique<TDIB>(FCellSize.Width * scale, FCellSize.Height * scale, 32, skDIBSection);
  picture->FillRect(picture->GetBounds(), FBackground);
  return picture;
}

const TDIB& TGallerySheet::Add(std::wstring caption, const TPainter& paint) {
  SCOPED_TRACE(ToUtf8(caption));
  TCell cell{std::exchange(FNextHeading, {}), std::move(caption)};
  for (int scale = 1; scale <= kScales; ++scale) {
    cell.Pictures[scale - 1] = BlankCell(scale);
    paint(*cell.Pictures[scale - 1], scale);
  }
  GdiFlush();
  return *FCells.emplace_back(std::move(cell)).Pictures[0];
}

void TGallerySheet::ExpectAllDistinct() const {
  for (int scale = 1; scale <= kScales; ++scale) {
    SCOPED_TRACE(FName + " at " + std::to_string(scale * 100) + " %");
    const auto blank = BlankCell(scale);
    for (auto cell = FCells.begin(); cell != FCells.end(); ++cell) {
      const TDIB& picture = *cell->Pictures[scale - 1];
      EXPECT_FALSE(SamePixels(picture, *blank)) << ToUtf8(cell->Caption) << " is blank";
      for (auto other = FCells.begin(); other != cell; ++other) {
        EXPECT_FALSE(SamePixels(picture, *other->Pictures[scale - 1]))
            << ToUtf8(cell->Caption) << " looks like " << ToUtf8(other->Caption);
      }
    }
  }
}

std::vector<TPoint> TGallerySheet::LayOut() const {
  const int columnStep = std::max(FCellSize.Width, kMinColumnWidth) + kGap;
  const int rowStep = FCellSize.Height + kCaptionLines * kLineHeight + kGap;
  std::vector<TPoint> places;
  int column = 0;
  int top = kGap;
  for (const TCell& cell : FCells) {
    if (column == FColumns || (column > 0 && !cell.Heading.empty())) {
      column = 0;
      top += rowStep;
    }
    if (!cell.Heading.empty()) top += kHeadingHeight;
    places.push_back({kGap + column++ * columnStep, top});
  }
  return places;
}

void TGallerySheet::Save(int scale) const {
  const std::vector<TPoint> places = LayOut();
  const int columnWidth = std::max(FCellSize.Width, kMinColumnWidth);
  const int captionHeight = kCaptionLines * kLineHeight;
  const int width = std::ranges::max(places, {}, &TPoint::X).X + columnWidth + kGap;
  const int height = places.back().Y + FCellSize.Height + captionHeight + kGap;

  TDIB sheet(width * scale, height * scale, 32, skDIBSection);
  sheet.FillRect(sheet.GetBounds(), kPaper);
  for (size_t i = 0; i < FCells.size(); ++i) {
    const auto [x, y] = places[i];
    const TDIB& picture = *FCells[i].Pictures[scale - 1];
    picture.CopyTo(sheet, x * scale, y * scale, picture.PixelBounds());
    Label(sheet, FCells[i].Heading, {x, y - kHeadingHeight, width, y}, scale, true);
    Label(sheet, FCells[i].Caption, Bounds(x, y + FCellSize.Height + 1, columnWidth + kGap / 2, captionHeight), scale,
          false);
  }
  SaveToGallery(FName + "-" + std::to_string(scale * 100), sheet);
}

void SaveToGallery(const std::string& name, const TDIB& picture) {
  GdiFlush();
  if (const wchar_t* folder = GalleryFolder()) picture.SaveToFile(folder + (L"\\" + FromUtf8(name)) + L".png");
}

}  // namespace evo
