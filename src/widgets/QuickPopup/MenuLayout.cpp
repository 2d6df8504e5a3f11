#include "widgets/QuickPopup/MenuLayout.h"

#include <algorithm>

#include "support/MathTools.h"
#include "widgets/QuickPopup/MenuProp.h"

namespace evo {
namespace {

/// A draggable item needs it too, for its grip.
bool NeedsGutter(const TMenuItem* item) {
  return item->Checked() || item->RadioItem() || item->AutoCheck() || GutterGlyphOf(*item) != kNoMenuGlyph ||
         GetQuickMenuItemFlags(*item).Has(qmfDraggable);
}

bool HasChildren(const TMenuItem* item) { return item->Count() > 0; }

int CaptionWidth(const TMenuItem& item, const TQuickMenuProp& look) {
  const TQuickFont& font = item.Default() ? look.DefaultItemFont : look.TextFont;
  const TTextFlags flags = GetQuickMenuItemFlags(item).Has(qmfNormalCaption) ? tfNoPrefix : tfNone;
  int width = font.MeasureText(item.Caption(), flags).Width;
  if (item.ShortCut()) {
    width += look.ShortCutGap + look.ShortCutFont.MeasureText(ShortCutToText(item.ShortCut()), tfNoPrefix).Width;
  }
  return width + 2 * look.TextInset + 1;
}

int IconColumnWidth(const TMenuItem& item, const TQuickMenuProp& look) {
  const wchar_t icon = IconOf(item);
  return icon == kNoMenuGlyph ? 0 : look.GlyphFont.MeasureText({&icon, 1}, tfNoPrefix).Width + look.IconGap;
}

}  // namespace

void TMenuLayout::Arrange(const TMenuItem& parent, TQuickMenuProp& look, TCanvas& canvas,
                          const TMenuLayoutOptions& options) {
  FShowsGutter = !options.HideGutter || std::ranges::any_of(parent.Items(), NeedsGutter);
  FShowsArrows = !options.HideArrows || std::ranges::any_of(parent.Items(), HasChildren);
  FLeftInset = FShowsGutter ? look.GutterWidth : look.GutterlessInset;
  FRightInset = FShowsArrows ? look.ArrowColumnWidth : look.ArrowlessInset;
  FFrameWidth = look.FrameWidth;
  look.IconColumnWidth = 0;

  FRows.assign(parent.Items().size(), {});
  for (int index = 0; index < RowCount(); ++index) Row(index).Item = parent.Item(index);
  StackRows(look, canvas, options.MaxColumnHeight);
  SpreadColumns(look);
}

/// The width is that of the content, between the insets.
TSize TMenuLayout::Measure(TMenuItem& item, TQuickMenuProp& look, TCanvas& canvas) const {
  TSize size;
  switch (SeparatorKindOf(item)) {
    case skPlain: size = {0, 2 * look.SeparatorInset + look.SeparatorThickness}; break;
    case skTitled: size = {TitleWidth(item, look), look.TitleRowHeight}; break;
    case skNone:
      size = {CaptionWidth(item, look), look.RowHeight};
      look.IconColumnWidth = std::max(look.IconColumnWidth, IconColumnWidth(item, look));
      break;
  }
  item.OnMeasureItem(&item, canvas, size.Width, size.Height);
  return size;
}

/// A title may use the room of the insets too.
int TMenuLayout::TitleWidth(const TMenuItem& item, const TQuickMenuProp& look) const {
  if (GetQuickMenuItemFlags(item).HasAny({qmfStartEllipsis, qmfEndEllipsis})) return 0;
  const int text = look.SmallFont.MeasureText(std::wstring_view(item.Caption()).substr(1), tfNoPrefix).Width;
  const int indent = look.TitleIndent <= 0 ? look.TextInset : 2 * look.TitleIndent - FLeftInset;
  return 2 * look.TextInset + text + 1 - FRightInset + indent;
}

/// Gives each row its column and its place in it, and each column the width of its widest content.
void TMenuLayout::StackRows(TQuickMenuProp& look, TCanvas& canvas, int maxColumnHeight) {
  const TRect& margins = look.Margins;
  const int verticalMargins = margins.Top + margins.Bottom;
  FColumns.assign(1, {});
  int stacked = 0;
  int tallest = 0;
  for (int index = 0; index < RowCount(); ++index) {
    TMenuInfo& row = Row(index);
    if (row.Item && row.Item->Visible()) {
      const TMenuBreak itemBreak = row.Item->Break();
      const TSize size = Measure(*row.Item, look, canvas);
      // A column never starts empty, whether a break falls on its first row or a row is taller than the room.
      if (stacked > 0 && (itemBreak != mbNone || verticalMargins + stacked + size.Height > maxColumnHeight)) {
        FColumns.back().Gap = (itemBreak == mbBreak ? look.FrameWidth : look.ColumnGap) + margins.Left + margins.Right;
        FColumns.push_back({.FirstRow = index});
        stacked = 0;
      }
      FColumns.back().Width = std::max(FColumns.back().Width, size.Width);
      row.Rect = Bounds(0, look.FrameWidth + margins.Top + stacked, 0, size.Height);
      stacked += size.Height;
      tallest = std::max(tallest, stacked);
    }
    row.Column = int(FColumns.size()) - 1;
  }
  FContentSize.Height = tallest + verticalMargins + 2 * look.FrameWidth;
}

/// Widens the columns by the insets, and sets them side by side.
void TMenuLayout::SpreadColumns(const TQuickMenuProp& look) {
  const int borders = look.Margins.Left + look.Margins.Right + 2 * look.FrameWidth;
  int width = borders;
  for (TColumnInfo& column : FColumns) {
    column.Width += FLeftInset + FRightInset + look.IconColumnWidth;
    width += column.Width + column.Gap;
  }
  FContentSize.Width = std::max(width, look.MinWidth);
  FColumns.back().Width += FContentSize.Width - width;
  // After the minimum width, so that the last column, widened by it, still fits a window that shows one at a time.
  FSingleColumnWidth = borders + std::ranges::max(FColumns, {}, &TColumnInfo::Width).Width;

  int left = look.FrameWidth + look.Margins.Left;
  for (int index = 0; const TColumnInfo& column : FColumns) {
    for (int row = column.FirstRow; row < EndRow(index); ++row) {
      Row(row).Rect.Left = left;
      Row(row).Rect.Right = left + column.Width;
    }
    left += column.Width + column.Gap;
    ++index;
  }
}

int TMenuLayout::EndRow(int column) const {
  return column + 1 < std::ssize(FColumns) ? FColumns[column + 1].FirstRow : RowCount();
}

int TMenuLayout::ColumnAt(int x) const {
  int column = 0;
  for (int end = FFrameWidth; column + 1 < std::ssize(FColumns); ++column) {
    end += FColumns[column].Width + FColumns[column].Gap;
    if (x < end) break;
  }
  return column;
}

int TMenuLayout::RowOf(const TMenuItem* item) const {
  const auto found = std::ranges::find_if(FRows, [&](const TMenuInfo& row) { return item && row.Item == item; });
  return found == FRows.end() ? kNoRow : int(found - FRows.begin());
}

int TMenuLayout::RowAt(TPoint unscrolled) const {
  if (FRows.empty()) return kNoRow;
  const int column = ColumnAt(unscrolled.X);
  for (int row = FColumns[column].FirstRow; row < EndRow(column); ++row) {
    if (unscrolled.Y < Row(row).Rect.Bottom) return Row(row).IsShown() ? row : kNoRow;
  }
  return kNoRow;
}

int TMenuLayout::InitialRow() const {
  int defaultRow = kNoRow;
  int checkedRow = kNoRow;
  bool allRadio = true;
  for (int index = 0; index < RowCount(); ++index) {
    const TMenuInfo& row = Row(index);
    allRadio = allRadio && row.IsShown() && row.Item->RadioItem();
    if (row.IsSelectable() && row.Item->Default()) defaultRow = index;
    if (allRadio && row.Item->Checked()) checkedRow = index;
  }
  return defaultRow == kNoRow && allRadio ? checkedRow : defaultRow;
}

int TMenuLayout::NextRow(int from, int direction) const {
  int row = from == kNoRow && direction < 0 ? 0 : from;
  for (int step = 0; step < RowCount(); ++step) {
    row = WrapIndex(row + direction, RowCount());
    if (Row(row).IsSelectable()) return row;
  }
  return kNoRow;
}

int TMenuLayout::RowInNextColumn(int from, int direction) const {
  if (from == kNoRow) return kNoRow;
  const int middle = (Row(from).Rect.Top + Row(from).Rect.Bottom) / 2;
  const int column = WrapIndex(Row(from).Column + direction, int(FColumns.size()));
  int found = kNoRow;
  for (int row = FColumns[column].FirstRow; row < EndRow(column); ++row) {
    if (!Row(row).IsSelectable()) continue;
    found = row;
    if (Row(row).Rect.Bottom >= middle) break;
  }
  return found;
}

}  // namespace evo
