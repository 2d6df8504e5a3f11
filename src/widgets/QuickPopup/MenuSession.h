// One showing of a quick menu: its stack of windows, the highlight, the hover timer and the choosing of an item.
//
// The session lives on the stack of `Popup`, so it outlasts whatever its loop and its events destroy: the menu, its
// items, its windows. Whoever calls an operation that fires events checks afterwards that its window is still open.

#pragma once

#include <optional>
#include <vector>

#include "classlib/Handles.h"
#include "classlib/Input.h"
#include "support/QuickTimers.h"
#include "widgets/QuickPopup/MenuWindow.h"
#include "widgets/QuickPopup/PopupMenu.h"

namespace evo {

class TMenuSession {
 public:
  /// Becomes the active session. The one before it has been closed.
  TMenuSession(TQuickPopupMenu& menu, TWinControl* menuBar);
  TMenuSession(const TMenuSession&) = delete;
  TMenuSession& operator=(const TMenuSession&) = delete;
  ~TMenuSession();

  static TMenuSession* Active();

  /// Opens the root window on the children of `item`, and answers whether there is one to run the loop for.
  bool Open(TMenuItem& item, TPoint point);
  bool IsRunning() const { return FState == stRunning; }
  /// Null once it is destroyed, which has ended the session.
  TQuickPopupMenu* Menu() const { return FMenu; }

  // Windows

  /// Null when none is open.
  TQuickPopupMenuWindow* TopWindow() const { return FWindows.empty() ? nullptr : FWindows.back(); }
  TQuickPopupMenuWindow* WindowAt(TPoint screenPos) const;
  bool IsChildOfWindow(HWND handle) const;
  bool IsOpen(const TQuickPopupMenuWindow* window) const;
  /// With those above it. The session ends with its root window.
  void Close(TQuickPopupMenuWindow* window);
  void CloseAll();
  /// Ends the session when something that it stands on is gone: the popup component, a shown item, a window's handle.
  void CloseIfOrphaned();

  void SetMouseWindow(TQuickPopupMenuWindow& window);
  void UpdateOpacities();

  // Rows

  /// For the pointer or a key: the window becomes the mouse window too.
  void Highlight(TQuickPopupMenuWindow& window, int row, TScrollIntoView scroll);
  /// Posts the item's click and closes the menu, or opens the item's submenu.
  void Choose(TQuickPopupMenuWindow& window, int row, TShiftState shift = {});
  /// Chooses the row, and leaves its picture with the menu.
  void DragOut(TQuickPopupMenuWindow& window, int row, TPoint screenPos);

  /// The pointer has come to the row: if it stays, the row's submenu opens or another row's closes.
  void Hover(TQuickPopupMenuWindow& window, int row);
  void StopHover();
  /// Runs while the pointer pauses on a row.
  const TQuickTimer& HoverTimer() const { return *FHoverTimer; }

  /// Where the pointer was when a window opened under a button that was down. That button's release chooses nothing.
  std::optional<TPoint> PendingPress;

 private:
  enum TState : uint8_t { stOpening, stRunning, stEnded };

  bool HasMenu() const { return FMenu && FState != stEnded; }
  /// Null while it is being destroyed: then its handlers' objects may be gone already.
  TQuickPopupMenu* EventSource() const;

  bool PrepareItems(TMenuItem& item, int depth);
  TQuickPopupMenuWindow* CreateMenuWindow(TMenuItem& item);
  void ShowMenuWindow(TQuickPopupMenuWindow& window);
  void OpenSubmenu(TQuickPopupMenuWindow& parent, int row);
  void CloseAbove(const TQuickPopupMenuWindow& window);
  void RemoveTopWindow();
  void End();

  void InstallHooks();
  /// `announce` fires `OnSelectItem` when the highlight moves.
  void SetHighlight(TQuickPopupMenuWindow& window, int row, TScrollIntoView scroll, bool announce = true);
  void UpdateHint(TQuickPopupMenuWindow& window);
  void ClickAndClose(TQuickPopupMenuWindow& window, int row, TMenuItem& item);
  void HoverTimerTick(TObject* sender);

  TWatch<TQuickPopupMenu> FMenu;
  TWatch<TComponent> FOpener;
  bool FHadOpener;
  int FMenuBarHeight;
  TState FState = stOpening;

  /// The root comes first.
  std::vector<TQuickPopupMenuWindow*> FWindows;
  TQuickPopupMenuWindow* FMouseWindow = nullptr;
  HWND FActiveWindow = GetActiveWindow();

  TOwned<TQuickTimer> FHoverTimer = CreateOwned<TQuickTimer>();
  /// Null while the timer is stopped.
  TQuickPopupMenuWindow* FHoverWindow = nullptr;
  int FHoverRow = kNoRow;

  THook FActivationHook;
  THook FMouseHook;
};

/// A press on a window's frame or caption, which ends any menu.
constexpr bool IsNonClientPress(UINT msg) {
  return msg == WM_NCLBUTTONDOWN || msg == WM_NCRBUTTONDOWN || msg == WM_NCMBUTTONDOWN;
}

}  // namespace evo
