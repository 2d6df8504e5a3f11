#include "widgets/QuickPopup/MenuMouse.h"

#include <cstdlib>

#include "classlib/Exceptions.h"
#include "support/VistaUtil.h"
#include "support/WinTools.h"
#include "widgets/QuickPopup/MenuKeys.h"
#include "widgets/QuickPopup/MenuSession.h"

namespace evo {
namespace {

/// Once the pointer has gone this far, the press that opened a window counts as a drag to an item.
constexpr int kPendingPressReach = 16;
constexpr int kDragOutDistance = 8;
/// In a key-state word, beside `MK_PEN`.
constexpr WPARAM kBarrelButtonKey = 0x10000;

bool IsFurtherThan(int distance, TPoint a, TPoint b) {
  return std::abs(a.X - b.X) > distance || std::abs(a.Y - b.Y) > distance;
}

bool IsDragPending() { return LastClickPoint().X != kNoValue; }
void EndPendingDrag() { SetLastClickPoint(kNoValue, 0); }

bool HasFlag(const TMenuItem* item, TQuickMenuItemFlag flag) { return item && GetQuickMenuItemFlags(*item).Has(flag); }

/// Keeps the pointer on the highlight, so that the next move does not take it back.
void MoveCursorToHighlight(TQuickPopupMenuWindow& window) {
  if (window.HighlightedRow() == kNoRow) return;
  const TRect row = window.RowOnScreen(window.HighlightedRow());
  TPoint point{CursorPos().X, (row.Top + row.Bottom) / 2};
  if (point.X < row.Left + 4 || point.X > row.Right - 5) point.X = row.Left + row.Width() * 3 / 4;
  if (VistaApis.SetPhysicalCursorPos) {
    LogicalToPhysicalPt(window.Handle(), point);
    VistaApis.SetPhysicalCursorPos(point.X, point.Y);
  } else {
    SetCursorPos(point.X, point.Y);
  }
}

/// A posted message has no origin of its own, so that travels in its key-state word.
void PostAgain(const MSG& message, TShiftState origin) {
  const WPARAM keys = message.wParam | ShiftStateToKeys(origin);
  const WPARAM barrel = origin.HasAll({ssPen, ssCommand}) ? kBarrelButtonKey : 0;
  PostMessageW(message.hwnd, WM_MOUSEMOVE, LOWORD(keys) | barrel, message.lParam);
  PostMessageW(message.hwnd, message.message, keys | barrel, message.lParam);
}

}  // namespace

void TMenuMouse::HandleMessage(const MSG& message) {
  if (FSession.IsChildOfWindow(message.hwnd)) {
    DispatchMessageW(&message);
    return;
  }
  const TPoint point = ToPoint(message.pt);
  const TShiftState origin = PointerOrigin();
  switch (message.message) {
    case WM_MOUSEMOVE: return Move(message);
    case WM_LBUTTONDOWN: return Press(message, mbLeft);
    case WM_RBUTTONDOWN: return Press(message, mbRight);
    case WM_LBUTTONUP: return Release(point, origin + ssLeft);
    case WM_RBUTTONUP: return Release(point, origin + ssRight);
    case WM_LBUTTONDBLCLK: return Click(point, origin + ssLeft + ssDouble);
    case WM_RBUTTONDBLCLK: return Click(point, origin + ssRight + ssDouble);
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      if (!FSession.WindowAt(point)) PressOutside(message);
      break;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: return Wheel(message);
  }
}

void TMenuMouse::Move(const MSG& message) {
  const TPoint point = ToPoint(message.pt);
  std::optional<TPoint>& press = FSession.PendingPress;
  if (press && IsFurtherThan(kPendingPressReach, point, *press)) press.reset();

  const bool moved = std::exchange(FLastPosition, point) != point;
  if (TQuickPopupMenuWindow* const window = FSession.WindowAt(point)) {
    if (moved) IsDragPending() ? DragOver(*window, point) : MoveOver(*window, point);
  } else if (ActiveMenuBar() && message.hwnd == ActiveMenuBar()->WindowHandle()) {
    DispatchMessageW(&message);
  }
}

void TMenuMouse::MoveOver(TQuickPopupMenuWindow& window, TPoint point) {
  const TWatch alive(&window);
  FSession.SetMouseWindow(window);
  if (!FSession.IsOpen(alive)) return;

  const int row = window.RowAtScreen(point);
  if (row == kNoRow || row == window.HighlightedRow() || window.ItemOfRow(row)->Caption().empty()) return;
  FSession.Highlight(window, row, siStay);
  if (FSession.IsOpen(alive)) FSession.Hover(window, row);
}

void TMenuMouse::DragOver(TQuickPopupMenuWindow& window, TPoint point) {
  // Within the first pixels the drag stays pending, so that a hand that shakes on the press does not lose it.
  if (!IsFurtherThan(kDragOutDistance, point, LastClickPoint())) return;
  EndPendingDrag();
  const TMenuItem* const item = window.HighlightedItem();
  if (HasFlag(item, qmfDraggable) && IsSelectable(*item)) FSession.DragOut(window, window.HighlightedRow(), point);
}

void TMenuMouse::Press(const MSG& message, TMouseButton button) {
  const TPoint point = ToPoint(message.pt);
  TQuickPopupMenuWindow* const window = FSession.WindowAt(point);
  if (!window) return PressOutside(message);

  FPressedInside = true;
  if (button == mbLeft && HasFlag(window->ItemOfRow(window->RowAtScreen(point)), qmfDraggable)) {
    SetLastClickPoint(point.X, point.Y);
  }
  window->StopScrolling();
}

void TMenuMouse::Release(TPoint point, TShiftState shift) {
  ReleaseCapture();
  if (!std::exchange(FSession.PendingPress, std::nullopt)) Click(point, shift);
}

void TMenuMouse::Click(TPoint point, TShiftState shift) {
  EndPendingDrag();
  if (TQuickPopupMenuWindow* const window = FSession.WindowAt(point)) {
    const int row = window->RowAtScreen(point);
    if (!HasFlag(window->ItemOfRow(row), qmfNoClick)) FSession.Choose(*window, row, shift);
  } else if (FPressedInside || shift.Has(ssDouble)) {
    FSession.CloseAll();
  }
}

void TMenuMouse::PressOutside(const MSG& message) {
  const TShiftState origin = PointerOrigin();
  FSession.CloseAll();
  const TQuickPopupMenu* const menu = FSession.Menu();
  if (!menu || menu->Options().Has(poEatClicks)) return;

  // A press on the control that opened the menu would only open it again.
  const TControl* const target = Guarded<TControl*>(nullptr, [&] { return FindDragTarget(ToPoint(message.pt), true); });
  if (target && target == menu->PopupComponent() && !menu->Options().Has(poClickAnyOutside)) return;
  PostAgain(message, origin);
}

void TMenuMouse::Wheel(const MSG& message) {
  const TWatch window(FSession.TopWindow());
  if (!window || !FSession.Menu()->Options().Has(poScrollOnMouseWheel)) return;

  const int delta = GET_WHEEL_DELTA_WPARAM(message.wParam);
  // A sideways turn scrolls only a window that scrolls: the highlight runs up and down.
  const bool horizontal = message.message == WM_MOUSEHWHEEL;
  if (window->Scrolls()) {
    TShiftState shift = KeysToShiftState(GET_KEYSTATE_WPARAM(message.wParam));
    shift.Put(ssDouble, horizontal);
    window->ScrollByWheel(shift, delta, ToPoint(message.pt));
  } else if (delta != 0 && !horizontal) {
    StepMenuHighlight(FSession, delta > 0 ? -1 : 1);
    if (FSession.IsOpen(window)) MoveCursorToHighlight(*window);
  }
}

}  // namespace evo
