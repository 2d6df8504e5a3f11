// The toolkit's popup menu. It shows the class library's menu model in windows of its own, under a modal loop of its
// own. One menu is open at a time, and all of it belongs to the user-interface thread.

#pragma once

#include <memory>

#include "widgets/QuickPopup/MenuItem.h"

namespace evo {

class TDIBmp;
class TMenuSession;
class TQuickPopupMenuWindow;
class TWinControl;

/// Where a button opens its menu.
enum TPopupAlign : uint8_t {
  Popup_Right,
  Popup_Bottom,
  Popup_Normal,  ///< the class library opens it, as a context menu
  Popup_Left,    ///< the menu lies to the left of the point
  Popup_Top,     ///< the menu lies above the point
};

enum TQuickPopupOption : uint8_t {
  poHideGutter,          ///< No gutter for ticks and glyphs unless an item needs it.
  poHideSubArrows,       ///< No column for arrows unless an item has a submenu.
  poMultiAlphaBlend,     ///< The windows that lead to the one under the mouse fade.
  poSingleColumn,        ///< One column shows at a time; a scroll bar reaches the others.
  poScrollOnMouseWheel,  ///< The wheel scrolls the top window, or steps its highlight.
  poClickAnyOutside,     ///< A closing click is passed on even to the opening control; a gesture elsewhere closes too.
  poEatClicks,           ///< A closing click reaches nothing else.
};
using TQuickPopupOptions = TSet<TQuickPopupOption>;

using TOnOpenWindow = TEvent<void(TObject* sender, TQuickPopupMenuWindow& window)>;
using TOnSelectItem = TEvent<void(TObject* sender, TMenuItem* item)>;
using TOnCloseMenu = TNotifyEvent;

class TQuickPopupMenu : public TPopupMenu {
 public:
  explicit TQuickPopupMenu(TComponent* owner);

  TMenuItem* CreateMenuItem() override { return Create<TQuickMenuItem>(this); }
  void NotifyPopup() override;

  /// Returns when the menu has closed; the chosen item's click arrives later, through the message queue.
  ///
  /// The loop dispatches the host's messages, so the caller may be gone by then: take a `TWatch`. The menu closes, and
  /// clicks nothing, when it or its `PopupComponent` is destroyed.
  void Popup(int x, int y) override { PopupEx(x, y, nullptr, nullptr); }
  /// The same for an entry of a menu bar: the root window shows the children of `fromItem`.
  void PopupEx(int x, int y, TWinControl* menuBar, TMenuItem* fromItem);
  /// Closes the window and those opened from it; null closes all.
  void CloseWindows(TQuickPopupMenuWindow* fromWindow = nullptr);

  TQuickPopupOptions Options() const { return FOptions; }
  void SetOptions(TQuickPopupOptions options);
  TPopupAlign PopupAlign() const { return FPopupAlign; }
  void SetPopupAlign(TPopupAlign align) { FPopupAlign = align; }

  /// Whether the latest choice was made by dragging the item out of the menu.
  bool ChosenByDrag() const { return FChosenByDrag; }
  /// The row that was last dragged out, if any, and the point of it that the pointer held.
  const TDIBmp* DragImage() const { return FDragImage.get(); }
  TPoint GrabOffset() const { return FGrabOffset; }

  /// Before the window is laid out: the place to change its `Look`.
  TOnOpenWindow OnOpenWindow;
  TOnOpenWindow OnCloseWindow;
  /// The highlight has moved; to null when the menu closes.
  TOnSelectItem OnSelectItem;
  TOnCloseMenu OnCloseMenu;

 protected:
  ~TQuickPopupMenu() override;
  void BeforeDestruction() override;

 private:
  friend TMenuSession;

  TQuickPopupOptions FOptions{poMultiAlphaBlend, poScrollOnMouseWheel};
  TPopupAlign FPopupAlign = Popup_Right;
  bool FChosenByDrag = false;
  std::unique_ptr<TDIBmp> FDragImage;
  TPoint FGrabOffset;
  /// The window of that row: hidden, but kept while the drag may still refer to it.
  TWatch<TComponent> FDragWindow;
};

/// Null when none is open.
TQuickPopupMenu* ActiveQuickMenu();
inline bool IsQuickMenuOpen() { return ActiveQuickMenu() != nullptr; }
/// Both answer whether they closed a menu. The second closes only one with `poClickAnyOutside`.
bool CloseActiveQuickMenu();
bool CloseQuickMenuOnOutsideClick();

/// Steers the open menu by one of the host's navigation codes. Answers 1 when a menu is open and the code is one that
/// menus know, else 0.
int QuickMenuHostNavigate(int code, int value);

/// The bar whose entry is open, or null. It gets the mouse moves and the arrow keys that the menu has no use for.
TWinControl* ActiveMenuBar();
void SetActiveMenuBar(TWinControl* menuBar);

void InitQuickPopup();
void FinalizeQuickPopup();

}  // namespace evo
