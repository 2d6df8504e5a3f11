#include "widgets/QuickPopup/MenuSession.h"

#include <algorithm>
#include <ranges>

#include "classlib/Application.h"
#include "classlib/Exceptions.h"
#include "classlib/Screen.h"
#include "graphics/ImageStrip.h"
#include "support/RectTools.h"
#include "support/WinTools.h"
#include "toolkit/LookSettings.h"

namespace evo {
namespace {

constexpr int kOpenDelayMs = 300;
constexpr int kCloseDelayMs = kOpenDelayMs * 3 / 2;

TMenuSession* ActiveSession = nullptr;

void CloseFromHook() {
  if (ActiveSession) Guarded([] { ActiveSession->CloseAll(); });
}

LRESULT CALLBACK ActivationHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_ACTIVATEAPP) CloseFromHook();
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && IsNonClientPress(UINT(wParam))) CloseFromHook();
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool HasSubmenu(const TMenuItem* item) { return item && item->Count() > 0; }

}  // namespace

TMenuSession::TMenuSession(TQuickPopupMenu& menu, TWinControl* menuBar)
    : FMenu(&menu),
      FOpener(menu.PopupComponent()),
      FHadOpener(FOpener != nullptr),
      FMenuBarHeight(menuBar ? menuBar->Height() : 0) {
  FHoverTimer->OnTimer = Bind<&TMenuSession::HoverTimerTick>(this);
  Screen().SetCursor(crArrow);
  ActiveSession = this;
}

TMenuSession::~TMenuSession() {
  if (!Guarded([this] { CloseAll(); })) {
    // A handler has thrown. Without the menu, the rest closes in silence.
    FMenu = nullptr;
    CloseAll();
  }
  ActiveSession = nullptr;
  Screen().SetCursor(crDefault);
}

TMenuSession* TMenuSession::Active() { return ActiveSession; }

TQuickPopupMenu* TMenuSession::EventSource() const { return FMenu && !FMenu->IsDestroying() ? FMenu.Get() : nullptr; }

// Opening

bool TMenuSession::Open(TMenuItem& item, TPoint point) {
  TQuickPopupMenuWindow* const root = CreateMenuWindow(item);
  if (!root) return false;

  // The look's open-to-the-left flag is for submenus: a root window has no parent item to open beside.
  if (FMenu->PopupAlign() == Popup_Left) point.X -= root->Width();
  if (FMenu->PopupAlign() == Popup_Top) point.Y -= root->Height();
  root->Place(point, &item == FMenu->Items() ? FMenu->Alignment() : paLeft);
  ShowMenuWindow(*root);

  if (HasMenu() && !ActiveMenuBar() && GetCapture()) SetCapture(root->Handle());
  if (!HasMenu()) return false;
  SetLastClickPoint(kNoValue, 0);
  InstallHooks();
  FState = stRunning;
  return true;
}

void TMenuSession::InstallHooks() {
  FActivationHook.reset(SetWindowsHookExW(WH_CALLWNDPROC, ActivationHook, nullptr, GetCurrentThreadId()));
  FMouseHook.reset(SetWindowsHookExW(WH_MOUSE, MouseHook, nullptr, GetCurrentThreadId()));
}

/// Brings the item's children up to date, and answers whether there is anything to show.
bool TMenuSession::PrepareItems(TMenuItem& item, int depth) {
  const TWatch alive(&item);
  if (&item != FMenu->Items()) item.Click();
  if (!alive || !HasMenu() || std::ssize(FWindows) != depth) return false;

  for (TMenuItem* child : item.Items()) {
    if (GetQuickMenuItemFlags(*child).Has(qmfHideIfChild)) child->SetVisible(depth == 0);
  }
  // No native menu reduces the lines, so that is done here, as the menu's `AutoLineReduction` asks.
  item.RethinkLines();
  item.RethinkHotkeys();
  return std::ranges::any_of(item.Items(), &TMenuItem::Visible);
}

/// Puts a window on top of the stack, laid out but not yet placed or shown. Null when there is to be none.
TQuickPopupMenuWindow* TMenuSession::CreateMenuWindow(TMenuItem& item) {
  const int depth = int(FWindows.size());
  if (!PrepareItems(item, depth)) return nullptr;

  const TQuickMenuProp& look = FWindows.empty() ? DefaultMenuProp() : FWindows.back()->Look();
  const TWatch window(Create<TQuickPopupMenuWindow>(FMenu.Get(), item, depth));
  FWindows.push_back(window);
  window->HandleNeeded();
  window->Look().Assign(look);
  window->OnScroll = Bind<&TMenuSession::SetMouseWindow>(this);
  FMenu->OnOpenWindow(FMenu, *window);
  if (!IsOpen(window)) return nullptr;

  window->Arrange(*FMenu, FMenuBarHeight);
  return window;
}

void TMenuSession::ShowMenuWindow(TQuickPopupMenuWindow& window) {
  const TWatch alive(&window);
  const int initialRow = window.Layout().InitialRow();
  // The menu's own choice, not the user's.
  SetHighlight(window, initialRow, siScroll, /*announce=*/false);
  if (!IsOpen(alive)) return;

  UpdateOpacities();
  window.Open();

  const TPoint cursor = CursorPos();
  const bool pressed = IsKeyDown(VK_RBUTTON) || (IsKeyDown(VK_LBUTTON) && PointInRect(window.InsideOnScreen(), cursor));
  if (pressed || PendingPress) PendingPress = cursor;

  if (IsOpen(alive) && HasSubmenu(window.ItemOfRow(initialRow))) Choose(window, initialRow);
}

void TMenuSession::OpenSubmenu(TQuickPopupMenuWindow& parent, int row) {
  const TWatch alive(&parent);
  CloseAbove(parent);
  if (!IsOpen(alive) || !parent.ItemOfRow(row)) return;
  parent.PulseArrow(row);

  TQuickPopupMenuWindow* const window = CreateMenuWindow(*parent.ItemOfRow(row));
  if (!window) return;
  window->PlaceBeside(parent, row);
  parent.SetSubmenuRow(row);
  ShowMenuWindow(*window);

  // A window that appears under the pointer makes the system report a move.
  RemovePendingMouseMove(nullptr);
  if (HasMenu() && GetActiveWindow() != FActiveWindow) SetActiveWindow(FActiveWindow);
}

// Closing

void TMenuSession::CloseAll() {
  if (FWindows.empty()) return End();
  Close(FWindows.front());
}

void TMenuSession::Close(TQuickPopupMenuWindow* window) {
  if (!IsOpen(window)) return;
  const TWatch alive(window);
  if (window->BeginClosing() && EventSource()) FMenu->OnCloseWindow(FMenu, *window);
  if (IsOpen(alive)) CloseAbove(*window);
  if (!IsOpen(alive)) return;
  RemoveTopWindow();
  if (FWindows.empty()) End();
}

void TMenuSession::CloseAbove(const TQuickPopupMenuWindow& window) {
  const TWatch alive(&window);
  while (IsOpen(alive) && TopWindow() != &window) Close(TopWindow());
}

void TMenuSession::RemoveTopWindow() {
  TQuickPopupMenuWindow* const window = FWindows.back();
  FWindows.pop_back();
  if (!FWindows.empty()) FWindows.back()->SetSubmenuRow(kNoRow);
  if (FHoverWindow == window) StopHover();
  if (FMouseWindow == window) FMouseWindow = TopWindow();
  UpdateOpacities();

  window->OnScroll = nullptr;
  window->Dismiss(/*keep=*/FMenu && FMenu->FDragWindow == window);
}

void TMenuSession::End() {
  const bool wasRunning = std::exchange(FState, stEnded) == stRunning;
  // Timer and hooks go before the events, so that neither reaches into a menu that a handler opens.
  StopHover();
  FActivationHook.reset();
  FMouseHook.reset();
  if (!wasRunning) return;

  if (EventSource()) FMenu->OnSelectItem(FMenu, nullptr);
  if (ActiveMenuBar()) ReleaseCapture();
  if (EventSource()) FMenu->OnCloseMenu(FMenu);
}

void TMenuSession::CloseIfOrphaned() {
  const auto isLost = [](const TQuickPopupMenuWindow* window) {
    return !window->ShownItem() || !window->HandleAllocated();
  };
  if ((FHadOpener && !FOpener) || std::ranges::any_of(FWindows, isLost)) CloseAll();
}

// Windows

bool TMenuSession::IsOpen(const TQuickPopupMenuWindow* window) const {
  return std::ranges::find(FWindows, window) != FWindows.end();
}

TQuickPopupMenuWindow* TMenuSession::WindowAt(TPoint screenPos) const {
  for (TQuickPopupMenuWindow* window : FWindows | std::views::reverse) {
    if (PointInRect(window->BoundsRect(), screenPos)) return window;
  }
  return nullptr;
}

bool TMenuSession::IsChildOfWindow(HWND handle) const {
  return std::ranges::any_of(FWindows, [&](const auto* window) { return IsChild(window->WindowHandle(), handle); });
}

void TMenuSession::SetMouseWindow(TQuickPopupMenuWindow& window) {
  if (std::exchange(FMouseWindow, &window) == &window) return;
  if (FHoverWindow != &window) StopHover();

  // On its way here the pointer may have crossed other rows; the trail of highlights is put right again, quietly.
  const int depth = window.Depth();
  for (int below = 0; below < depth && below < std::ssize(FWindows); ++below) {
    SetHighlight(*FWindows[below], FWindows[below]->SubmenuRow(), siStay, /*announce=*/false);
  }
  UpdateOpacities();
}

void TMenuSession::UpdateOpacities() {
  if (!FMenu) return;
  const bool translucent = MenuAnimationMode() != amNone;
  const bool fadesTrail = translucent && FMenu->Options().Has(poMultiAlphaBlend);
  bool belowMouse = false;
  int opacity = 255;
  for (TQuickPopupMenuWindow* window : FWindows | std::views::reverse) {
    const TQuickMenuProp& look = window->Look();
    if (translucent && !belowMouse) opacity = look.Alpha;
    if (fadesTrail && belowMouse) opacity = std::max(opacity - look.AlphaStep, look.AlphaStep);
    window->SetTargetOpacity(opacity);
    belowMouse = belowMouse || window == FMouseWindow;
  }
}

// The highlight

void TMenuSession::Highlight(TQuickPopupMenuWindow& window, int row, TScrollIntoView scroll) {
  const TWatch alive(&window);
  if (row != window.HighlightedRow()) SetMouseWindow(window);
  if (IsOpen(alive)) SetHighlight(window, row, scroll);
}

void TMenuSession::SetHighlight(TQuickPopupMenuWindow& window, int row, TScrollIntoView scroll, bool announce) {
  const TWatch alive(&window);
  if (row != window.HighlightedRow()) {
    SetLastClickPoint(kNoValue, 0);
    window.SetHighlightedRow(row, scroll);
    window.Update();
    if (announce && EventSource()) FMenu->OnSelectItem(FMenu, window.HighlightedItem());
  }
  if (IsOpen(alive)) UpdateHint(window);
}

void TMenuSession::UpdateHint(TQuickPopupMenuWindow& window) {
  const TMenuItem* const item = window.HighlightedItem();
  const std::wstring hint(item ? GetLongHint(item->Hint()) : std::wstring_view());
  if (hint == window.Hint()) return;
  window.SetHint(hint);
  if (!window.Visible()) return;
  Application().SetHintControl(dynamic_cast<TControl*>(FOpener.Get()));
  Application().SetHint(hint);
}

// Choosing

void TMenuSession::Choose(TQuickPopupMenuWindow& window, int row, TShiftState shift) {
  if (row == kNoRow || !window.Layout().Row(row).IsSelectable()) return;
  TMenuItem& item = *window.ItemOfRow(row);

  if (HasSubmenu(&item)) {
    const auto defaultChild = std::ranges::find_if(item.Items(), &TMenuItem::Default);
    if (shift.Has(ssDouble) && defaultChild != item.Items().end()) {
      if (IsSelectable(**defaultChild)) ClickAndClose(window, row, **defaultChild);
    } else if (window.SubmenuRow() != row) {
      OpenSubmenu(window, row);
    }
    return;
  }

  // The first click of a double click has chosen the item already.
  const bool staysOpen = GetQuickMenuItemFlags(item).Has(qmfNoClose) && shift.HasAny({ssRight, ssTouch, ssPen});
  if (shift.Has(ssDouble)) {
    if (staysOpen) CloseAll();
  } else if (staysOpen) {
    item.PostClick();
    window.Acknowledge(row, /*restartHighlight=*/!shift.HasAny({ssTouch, ssPen}));
  } else {
    ClickAndClose(window, row, item);
  }
}

/// The item is that of the row, or a child of it.
void TMenuSession::ClickAndClose(TQuickPopupMenuWindow& window, int row, TMenuItem& item) {
  if (FancyAnimations() > 0 && !GetQuickMenuItemFlags(item).Has(qmfNoAnim) && !FMenu->ChosenByDrag()) {
    const int rowInSubmenu = window.SubmenuRow() == row ? FWindows[window.Depth() + 1]->Layout().RowOf(&item) : kNoRow;
    if (rowInSubmenu == kNoRow) {
      window.StartBlink(row);
    } else {
      FWindows[window.Depth() + 1]->StartBlink(rowInSubmenu);
    }
  }
  item.PostClick();
  CloseAll();
}

void TMenuSession::DragOut(TQuickPopupMenuWindow& window, int row, TPoint screenPos) {
  auto* const earlier = static_cast<TQuickPopupMenuWindow*>(FMenu->FDragWindow.Get());
  if (earlier && !IsOpen(earlier)) earlier->Release();
  FMenu->FDragWindow = &window;
  FMenu->FDragImage = window.Snapshot(row);
  FMenu->FGrabOffset = screenPos - window.RowOnScreen(row).TopLeft() + TPoint{1, 1};
  FMenu->FChosenByDrag = true;
  Choose(window, row);
}

// Hovering

void TMenuSession::Hover(TQuickPopupMenuWindow& window, int row) {
  const TMenuItem* const item = window.ItemOfRow(row);
  if (!item) return;
  const bool opens = HasSubmenu(item) && item->Enabled();
  const bool replacesOpening = FHoverWindow && HasSubmenu(FHoverWindow->ItemOfRow(FHoverRow));
  const bool leavesSubmenu = !FHoverWindow && window.SubmenuRow() != kNoRow && window.SubmenuRow() != row;

  // Otherwise a closing that is under way keeps its time, however many childless rows the pointer crosses.
  if (opens || replacesOpening || leavesSubmenu) {
    FHoverTimer->SetEnabled(false);
  } else if (!FHoverWindow) {
    return;
  }
  FHoverTimer->SetInterval(HasSubmenu(item) ? kOpenDelayMs : kCloseDelayMs);
  FHoverTimer->SetEnabled(true);
  FHoverWindow = &window;
  FHoverRow = row;
}

void TMenuSession::StopHover() {
  FHoverTimer->SetEnabled(false);
  FHoverWindow = nullptr;
}

void TMenuSession::HoverTimerTick(TObject*) {
  TQuickPopupMenuWindow* const window = FHoverWindow;
  StopHover();
  if (!window) return;
  if (HasSubmenu(window->ItemOfRow(FHoverRow))) {
    Choose(*window, FHoverRow);
  } else {
    CloseAbove(*window);
  }
}

}  // namespace evo
