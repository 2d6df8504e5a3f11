// The rows and columns of one menu window, and the ways of finding a row among them.

#pragma once

#include <vector>

#include "widgets/QuickPopup/MenuItem.h"

namespace evo {

struct TQuickMenuProp;

/// As the index of a row.
inline constexpr int kNoRow = -1;

struct TMenuInfo {
  /// Whether there is anything to see: the item was visible at the layout, and still exists.
  bool IsShown() const { return Item && Rect.Bottom > Rect.Top; }
  bool IsSelectable() const { return IsShown() && evo::IsSelectable(*Item); }

  /// The program may free its items while the menu is open.
  TWatch<TMenuItem> Item;
  /// In the window, before scrolling.
  TRect Rect;
  int Column = 0;
  /// Of the submenu arrow: falls from 1 to 0.
  float Pulse = 0;
  /// The pixels by which the highlight has pushed the caption.
  float Highlight = 0;
};

struct TColumnInfo {
  int FirstRow = 0;
  int Width = 0;
  /// To the next column: two margins and a divider.
  int Gap = 0;
};

struct TMenuLayoutOptions {
  bool HideGutter = false;
  bool HideArrows = false;
  int MaxColumnHeight = kNoValue;
};

class TMenuLayout {
 public:
  /// Makes a row for each child of `parent`, and sets the look's icon column. The canvas is for `OnMeasureItem`.
  void Arrange(const TMenuItem& parent, TQuickMenuProp& look, TCanvas& canvas, const TMenuLayoutOptions& options);

  const std::vector<TMenuInfo>& Rows() const { return FRows; }
  TMenuInfo& Row(int index) { return FRows.at(size_t(index)); }
  const TMenuInfo& Row(int index) const { return FRows.at(size_t(index)); }
  int RowCount() const { return int(FRows.size()); }
  const std::vector<TColumnInfo>& Columns() const { return FColumns; }

  bool ShowsGutter() const { return FShowsGutter; }
  bool ShowsArrows() const { return FShowsArrows; }
  /// What a row keeps free on either side of its content.
  int LeftInset() const { return FLeftInset; }
  int RightInset() const { return FRightInset; }
  /// Of a window that shows all columns, or just the widest.
  TSize ContentSize() const { return FContentSize; }
  int SingleColumnWidth() const { return FSingleColumnWidth; }

  // Each of these answers `kNoRow` when it finds none.

  int RowOf(const TMenuItem* item) const;
  /// The margins count toward the rows that they lie beside or above.
  int RowAt(TPoint unscrolled) const;
  /// The default item; else the checked one, if all are radio items.
  int InitialRow() const;
  /// The next selectable row in a direction of 1 or -1, going round. From `kNoRow`, the first or the last.
  int NextRow(int from, int direction) const;
  /// The selectable row that is most nearly level with `from` in the next column, going round.
  int RowInNextColumn(int from, int direction) const;

 private:
  TSize Measure(TMenuItem& item, TQuickMenuProp& look, TCanvas& canvas) const;
  int TitleWidth(const TMenuItem& item, const TQuickMenuProp& look) const;
  void StackRows(TQuickMenuProp& look, TCanvas& canvas, int maxColumnHeight);
  void SpreadColumns(const TQuickMenuProp& look);
  int ColumnAt(int x) const;
  int EndRow(int column) const;

  std::vector<TMenuInfo> FRows;
  std::vector<TColumnInfo> FColumns;
  TSize FContentSize;
  int FSingleColumnWidth = 0;
  int FFrameWidth = 0;
  int FLeftInset = 0;
  int FRightInset = 0;
  bool FShowsGutter = true;
  bool FShowsArrows = true;
};

/// The two halves of a quick item's `ImageIndex`. A high half of 0 names no character, so an index that is just a
/// gutter character adds no icon column.
inline uint16_t GutterGlyphOf(const TMenuItem& item) { return uint16_t(item.ImageIndex()); }
inline uint16_t IconOf(const TMenuItem& item) {
  const auto icon = uint16_t(item.ImageIndex() >> 16);
  return icon == 0 ? kNoMenuGlyph : icon;
}
/// `skNone` unless the item is a line.
inline TSeparatorKind SeparatorKindOf(const TMenuItem& item) {
  return item.IsLine() ? GetSeparatorKind(item.Caption()) : skNone;
}

}  // namespace evo
