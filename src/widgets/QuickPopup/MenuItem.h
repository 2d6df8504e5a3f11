// The items of a quick menu, and the routines that build menus in code.

#pragma once

#include <string>
#include <string_view>

#include "classlib/Menus.h"

namespace evo {

class TStringList;

enum TQuickMenuItemFlag : uint8_t {
  qmfNormalCaption,     ///< Plain text: a leading "-" makes no separator, and "&" no accelerator.
  qmfStartEllipsis,     ///< A separator's title is cut at its start rather than widen the window,
  qmfEndEllipsis,       ///< or at its end.
  qmfClickIfInvisible,  ///< The shortcut works while the item or a parent is hidden, or a parent disabled.
  qmfNoAnim,            ///< Does not blink when chosen.
  qmfHideIfChild,       ///< Shown in the root window only.
  qmfDraggable,         ///< Has a grip, and is chosen by dragging it out of the menu.
  qmfNoClick,           ///< Neither Enter nor a click chooses it.
  qmfNoClose,           ///< Choosing it with the right button, a finger or a pen leaves the menu open.
};
using TQuickMenuItemFlags = TSet<TQuickMenuItemFlag, uint16_t>;

/// The half of an `ImageIndex` that names no glyph.
inline constexpr uint16_t kNoMenuGlyph = 0xFFFF;

/// Its `ImageIndex` holds two glyphs. The high half is a character of the glyph font, drawn before the caption. The low
/// half is drawn in the gutter: a built-in indicator below 12, else a character; always a character when the whole
/// value is not negative.
class TQuickMenuItem : public TMenuItem {
 public:
  using TMenuItem::TMenuItem;

  TQuickMenuItemFlags Flags() const { return FFlags; }
  void SetFlags(TQuickMenuItemFlags flags) { FFlags = flags; }

  bool IsLine() const override { return !FFlags.Has(qmfNormalCaption) && TMenuItem::IsLine(); }
  /// A radio item that is checked already ignores it.
  void Click() override;

 protected:
  bool AcceptsShortCut() const override { return FFlags.Has(qmfClickIfInvisible) || TMenuItem::AcceptsShortCut(); }
  bool TakesHotkey() const override { return !FFlags.Has(qmfNormalCaption) && TMenuItem::TakesHotkey(); }

 private:
  TQuickMenuItemFlags FFlags;
};

/// None for an item of another class.
TQuickMenuItemFlags GetQuickMenuItemFlags(const TMenuItem& item);
/// Visible, enabled and no separator.
bool IsSelectable(const TMenuItem& item);

enum TSeparatorKind : uint8_t { skNone, skPlain, skTitled };

/// "-" is a plain separator, "-Title" a titled one.
TSeparatorKind GetSeparatorKind(std::wstring_view caption);

/// Gives each usable item below `parent` that has no hint its caption as one.
void UseCaptionsAsHints(TMenuItem& parent);

/// The new item is owned by `parent`. A negative index appends it.
TQuickMenuItem* AddQuickMenuItem(TMenuItem* parent, int index, std::wstring caption, TNotifyEvent onClick = {});

/// Divides the lines of `BuildQuickMenuFromStrings` into a path and a name. While it is empty no line is divided.
inline constinit std::wstring_view MenuPathSeparator = L"\\";

/// What the steps of a path become.
enum TMenuBuildMode : uint8_t {
  bmSubmenus,
  bmAlternating,  ///< a titled section, a submenu within it, a section within that...
  bmSections,     ///< titled sections of one flat menu
};

enum TMenuBuildFlag : uint8_t { bfTagFromObject };
using TMenuBuildFlags = TSet<TMenuBuildFlag>;

using TOnItemCreated = TEvent<void(TQuickMenuItem& item)>;

/// Adds an item for each line, after the items that `parent` has. Its tag is `tagBase` plus the line's index or, with
/// `bfTagFromObject`, the line's object. The name "default", in any case, makes a default item. `onItemCreated` sees
/// each of these items before it is inserted, but not the submenus and titles made for their paths.
void BuildQuickMenuFromStrings(TMenuItem* parent, const TStringList& lines, TMenuBuildMode mode, int tagBase,
                               TNotifyEvent onClick, TOnItemCreated onItemCreated = {}, TMenuBuildFlags flags = {});

}  // namespace evo
