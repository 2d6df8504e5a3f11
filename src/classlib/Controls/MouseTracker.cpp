#include "classlib/Controls/MouseTracker.h"

#include "classlib/Screen.h"
#include "classlib/WinControl.h"

namespace evo {
namespace {

constinit TWatch<TControl> Hovered;
/// The windowless control for which its parent's window holds the capture.
constinit TWatch<TControl> CapturingChild;

/// The control whose window gets this one's mouse messages.
TWinControl* WindowOf(TControl* control) {
  if (!control) return nullptr;
  return control->AsWinControl() ? control->AsWinControl() : control->Parent();
}

bool IsWithin(const TControl* control, const TControl& ancestor) {
  while (control && control != &ancestor) control = control->Parent();
  return control != nullptr;
}

}  // namespace

TControl* TMouseTracker::CaptureControl() {
  TWinControl* window = FindControl(GetCapture());
  return window && WindowOf(CapturingChild) == window ? CapturingChild.Get() : window;
}

void TMouseTracker::SetCaptureControl(TControl* control) {
  TControl* const holder = CaptureControl();
  if (control == holder) return;
  const TWatch wanted(control);
  // The holder lets go first, since its mouse-up would release the capture that had just been taken from it.
  if (holder) ReleaseCapture();
  TWinControl* const window = WindowOf(wanted);
  if (!window) return;
  SetCapture(window->Handle());
  CapturingChild = window == wanted ? nullptr : wanted.Get();
}

void TMouseTracker::CaptureLost(TWinControl& window) {
  TControl* holder = &window;
  if (WindowOf(CapturingChild) == &window) {
    holder = CapturingChild;
    CapturingChild = nullptr;
  }
  if (window.HandleAllocated()) PostMessageW(window.Handle(), CM_REFRESHHOVER, 0, 0);
  EndPress(*holder);
}

// Only a press ends, with a release of its own button: a control that took the capture for another button needs that
// one, and one that took it without a press needs none.
void TMouseTracker::EndPress(TControl& control) {
  control.FControlState.Exclude(csClicked);
  const std::optional<TMouseButton> button = std::exchange(control.FPressedButton, std::nullopt);
  if (!button || control.IsDestroying()) return;
  const TWatch alive(&control);
  if (Hovered == &control) SetHover(nullptr);
  if (alive) control.MouseUp(*button, {}, -1, -1);
}

void TMouseTracker::SetHover(TControl* control) {
  TControl* const previous = Hovered;
  if (control == previous) return;
  Hovered = control;
  WatchForLeave();
  if (previous && !previous->IsDestroying()) previous->MouseLeave();
  if (control && Hovered == control) control->MouseEnter();
}

void TMouseTracker::WatchForLeave() {
  const TWinControl* window = WindowOf(Hovered);
  if (!window || !window->HandleAllocated()) return;
  TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_LEAVE, .hwndTrack = window->WindowHandle()};
  TrackMouseEvent(&request);
}

void TMouseTracker::RefreshHover() {
  if (!GetCapture()) {
    SetHover(FindDragTarget(CursorPos(), false));
    WatchForLeave();
  } else if (WindowOf(Hovered) != FindControl(GetCapture())) {
    SetHover(nullptr);
  }
}

void TMouseTracker::PointerLeft(TWinControl& window) {
  if (WindowOf(Hovered) == &window && GetCapture() != window.WindowHandle()) SetHover(nullptr);
}

void TMouseTracker::Withdraw(TControl& control) {
  const TWatch alive(&control);
  if (IsWithin(CaptureControl(), control)) ReleaseCapture();
  if (alive && IsWithin(Hovered, control)) SetHover(nullptr);
}

void TMouseTracker::ApplyCursor(const TControl& control) {
  TCursor cursor = Screen().Cursor();
  if (cursor == crDefault) cursor = control.Cursor();
  if (cursor == crDefault && !control.AsWinControl() && control.Parent()) cursor = control.Parent()->Cursor();
  SetCursor(Screen().Cursors(cursor));
}

void TMouseTracker::RefreshCursor() {
  if (const TControl* control = GetCapture() ? CaptureControl() : FindDragTarget(CursorPos(), false)) {
    ApplyCursor(*control);
  }
}

TControl* GetCaptureControl() { return TMouseTracker::CaptureControl(); }

void SetCaptureControl(TControl* control) { TMouseTracker::SetCaptureControl(control); }

TControl* FindDragTarget(TPoint screenPos, bool allowDisabled) {
  TWinControl* window = FindControl(WindowFromPoint(ToPOINT(screenPos)));
  while (window) {
    const TPoint pos = window->ScreenToClient(screenPos);
    // The system has looked through the windows that are disabled, and through those that are transparent here.
    TControl* const top = allowDisabled ? window->ControlAtPos(pos, true, true) : nullptr;
    if (top && top->AsWinControl() && !top->Enabled()) {
      window = top->AsWinControl();
      continue;
    }
    TControl* const child = window->ControlAtPos(pos, allowDisabled);
    return child ? child : window;
  }
  return nullptr;
}

TPoint CursorPos() {
  POINT pos{};
  GetCursorPos(&pos);
  return ToPoint(pos);
}

}  // namespace evo
