/*
 * Paints every cell once per scale, keeps the pictures in memory and compares them pixel by pixel.
 * Heading sets the state that the next Add picks up, and ExpectAllDistinct has to follow the last
 * Add, because each Add clears the checked flag. The destructor tests that flag and, if a gallery
 * folder is set, lays the cells out in a grid and saves one sheet per scale. Layout is reckoned at
 * 100 % and multiplied only when drawing, so both sheets have the same arrangement.
 */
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

/// The caption alone on a sheet without headings.
std::string CellName(const std::wstring& section, const std::wstring& caption) {
  return section.empty() ? ToUtf8(caption) : ToUtf8(section) + ": " + ToUtf8(caption);
}

/// With GDI, so that a sheet stays legible when it is our own text that is broken.
void Label(TDIB& sheet, const std::wstring& text, const TRect& place, int scale, bool isHeading) {
  // A negative height asks GDI for the height of the characters rather than of the whole line
  // cell.
  const TGdiObject<HFONT> font(CreateFontW((isHeading ? -13 : -11) * scale, 0, 0, 0, isHeading ? FW_BOLD : FW_NORMAL,
                                           FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0,
                                           L"Tahoma"));
  const HDC dc = sheet.GetDC();
  const TSelectScope selected(dc, font.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, isHeading ? clWhite : kCaptionColor);
  RECT area{place.Left * scale, place.Top * scale, place.Right * scale, place.Bottom * scale};
  // DT_NOPREFIX keeps an ampersand in a caption from turning into an underline, and DT_EDITCONTROL
  // leaves out a last line that would show only in part.
  DrawTextW(dc, text.c_str(), -1, &area, DT_NOPREFIX | DT_WORDBREAK | DT_EDITCONTROL);
}

}  // namespace

TGallerySheet::TGallerySheet(std::string name, TSize cell, int columns, TPixel background)
    : FName(std::move(name)), FCellSize(cell), FColumns(columns), FBackground(background) {}

TGallerySheet::~TGallerySheet() {
  EXPECT_TRUE(FChecked || FCells.empty()) << "the sheet " << FName << " has cells that are never checked";
  if (!GalleryFolder() || FCells.empty()) return;
  // An exception that left a destructor would end the whole test program, so a failed save is
  // turned into a test failure here.
  for (int scale = 1; scale <= kScales; ++scale) EXPECT_NO_THROW(Save(scale));
}

// FNextHeading is used up by the next cell and makes it start a row, while FSection stays and
// names all cells up to the next heading.
void TGallerySheet::Heading(std::wstring title) { FSection = FNextHeading = std::move(title); }

std::unique_ptr<TDIB> TGallerySheet::BlankCell(int scale) const {
  auto picture = std::make_unique<TDIB>(FCellSize.Width * scale, FCellSize.Height * scale, 32, skDIBSection);
  picture->FillRect(picture->GetBounds(), FBackground);
  return picture;
}

// The answered reference outlives later calls: the vector may move its cells as it grows, but each
// picture stays where it is on the heap, until the sheet is destroyed.
const TDIB& TGallerySheet::Add(std::wstring caption, const TPainter& paint) {
  SCOPED_TRACE(ToUtf8(caption));
  FChecked = false;
  TCell cell{std::exchange(FNextHeading, {}), FSection, std::move(caption)};
  for (int scale = 1; scale <= kScales; ++scale) {
    cell.Pictures[scale - 1] = BlankCell(scale);
    paint(*cell.Pictures[scale - 1], scale);
  }
  // GDI may still hold drawing calls in its batch, and the pixels of a DIB section are read
  // directly, so the batch must be carried out first.
  GdiFlush();
  return *FCells.emplace_back(std::move(cell)).Pictures[0];
}

std::vector<int> TGallerySheet::AlikeGroups(const std::vector<TAlike>& alike) const {
  std::vector<int> groups(FCells.size(), -1);
  for (size_t group = 0; group < alike.size(); ++group) {
    const TAlike& names = alike[group];
    EXPECT_GE(names.Captions.size(), 2u) << "a group of cells that look alike names one";
    for (const std::wstring& caption : names.Captions) {
      const std::string name = CellName(names.Heading, caption);
      const auto named = [&](const TCell& cell) { return cell.Section == names.Heading && cell.Caption == caption; };
      const auto cell = std::ranges::find_if(FCells, named);
      if (cell == FCells.end()) {
        ADD_FAILURE() << "no cell is named " << name;
        continue;
      }
      // Counting can start at the first match, as no earlier cell fits the name.
      EXPECT_EQ(std::count_if(cell, FCells.end(), named), 1) << name << " names more than one cell";
      int& cellGroup = groups[size_t(cell - FCells.begin())];
      EXPECT_EQ(cellGroup, -1) << name << " is in two groups";
      cellGroup = int(group);
    }
  }
  return groups;
}

void TGallerySheet::ExpectAllDistinct(const std::vector<TAlike>& alike) {
  FChecked = true;
  EXPECT_FALSE(FCells.empty()) << "the sheet " << FName << " has no cells";
  const std::vector<int> groups = AlikeGroups(alike);
  const auto nameOf = [](const TCell& cell) { return CellName(cell.Section, cell.Caption); };
  for (int scale = 1; scale <= kScales; ++scale) {
    SCOPED_TRACE(FName + " at " + std::to_string(scale * 100) + " %");
    // An untouched cell at this scale; a painter that draws nothing leaves a picture equal to it.
    const auto blank = BlankCell(scale);
    for (size_t cell = 0; cell < FCells.size(); ++cell) {
      const TDIB& picture = *FCells[cell].Pictures[scale - 1];
      EXPECT_FALSE(SamePixels(picture, *blank)) << nameOf(FCells[cell]) << " is blank";
      // Looking only at earlier cells takes each pair once and never compares a cell with itself.
      for (size_t other = 0; other < cell; ++other) {
        const bool same = SamePixels(picture, *FCells[other].Pictures[scale - 1]);
        // The test for >= 0 matters: two cells outside any group both hold -1 and would otherwise
        // be expected to look the same.
        if (groups[cell] >= 0 && groups[cell] == groups[other]) {
          EXPECT_TRUE(same) << nameOf(FCells[cell]) << " does not look like " << nameOf(FCells[other]);
        } else {
          EXPECT_FALSE(same) << nameOf(FCells[cell]) << " looks like " << nameOf(FCells[other]);
        }
      }
    }
  }
}

// With cells of 64 by 64 and 8 columns the steps are 72 across and 64 + 28 + 8 = 100 down, so the
// first cell is at (8, 8), the second at (80, 8) and the ninth at (8, 108). A heading in mid-row
// ends that row early. One on the very first cell only moves it down by 20, to (8, 28).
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

// Needs at least one cell, since it takes the maximum and the last of the places; the destructor
// returns before this for an empty sheet.
void TGallerySheet::Save(int scale) const {
  const std::vector<TPoint> places = LayOut();
  const int columnWidth = std::max(FCellSize.Width, kMinColumnWidth);
  const int captionHeight = kCaptionLines * kLineHeight;
  const int width = std::ranges::max(places, {}, &TPoint::X).X + columnWidth + kGap;
  // The top never decreases from cell to cell, so the last cell is in the lowest row.
  const int height = places.back().Y + FCellSize.Height + captionHeight + kGap;

  TDIB sheet(width * scale, height * scale, 32, skDIBSection);
  sheet.FillRect(sheet.GetBounds(), kPaper);
  for (size_t i = 0; i < FCells.size(); ++i) {
    const auto [x, y] = places[i];
    const TDIB& picture = *FCells[i].Pictures[scale - 1];
    picture.CopyTo(sheet, x * scale, y * scale, picture.PixelBounds());
    Label(sheet, FCells[i].Heading, {x, y - kHeadingHeight, width, y}, scale, true);
    // The caption may run half a gap past its column, which still keeps it clear of the next one.
    Label(sheet, FCells[i].Caption, Bounds(x, y + FCellSize.Height + 1, columnWidth + kGap / 2, captionHeight), scale,
          false);
  }
  SaveToGallery(FName + "-" + std::to_string(scale * 100), sheet);
}

void SaveToGallery(const std::string& name, const TDIB& picture) {
  // The labels of a sheet are drawn with GDI as well and must have reached the pixels before they
  // are saved.
  GdiFlush();
  if (const wchar_t* folder = GalleryFolder()) picture.SaveToFile(folder + (L"\\" + FromUtf8(name)) + L".png");
}

}  // namespace evo
