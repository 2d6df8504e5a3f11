// TWinControl: its children, its window and the messages of that window.

#include "classlib/WinControl.h"

#include <algorithm>

#include "classlib/Controls/Children.h"
#include "classlib/Controls/MouseTracker.h"
#include "classlib/Controls/WindowTable.h"
#include "classlib/Form.h"
#include "classlib/ScopeExit.h"
#include "classlib/SystemServices.h"

namespace evo {
namespace {

constexpr UINT kRestackOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

/// Answers whether the item has moved.
template <class T>
bool MoveTo(std::vector<T*>& list, T* item, int position) {
  const auto index = std::clamp(position, 0, int(list.size()) - 1);
  if (list[index] == item) return false;
  std::erase(list, item);
  list.insert(list.begin() + index, item);
  return true;
}

}  // namespace

// There are children or a window left only when a constructor or a BeforeDestruction has thrown.
TWinControl::~TWinControl() {
  for (TControl* child : Controls()) child->FParent = nullptr;
  if (!FHandle) return;
  TWindowTable::Remove(FHandle);
  DestroyWindow(FHandle);
}

void TWinControl::BeforeDestruction() {
  TMouseTracker::Withdraw(*this);
  SetParent(nullptr);
  DestroyHandle();
  while (ControlCount() > 0) {
    TControl* const child = FWinControls.empty() ? FGraphicControls.back() : FWinControls.back();
    const TWatch alive(child);
    child->Free();
    // It is in the middle of its own Free, further up the stack.
    if (alive) RemoveControl(child);
  }
  TControl::BeforeDestruction();
}

void TWinControl::Loaded() {
  TControl::Loaded();
  Realign();
  UpdateShowing();
}

// Children

std::vector<TControl*> TWinControl::Controls() const {
  std::vector<TControl*> controls = FGraphicControls;
  controls.insert(controls.end(), FWinControls.begin(), FWinControls.end());
  return controls;
}

bool TWinControl::ContainsControl(const TControl* control) const {
  while (control && control != this) control = control->Parent();
  return control != nullptr;
}

TWinControl* TWinControl::Root() { return Parent() ? Parent()->Root() : this; }

void TWinControl::InsertControl(TControl* child) {
  TWinControl* const windowed = child->AsWinControl();
  if (windowed) {
    windowed->DestroyHandle();
    windowed->FParentWindow = nullptr;
    FWinControls.push_back(windowed);
    FTabList.push_back(windowed);
  } else {
    FGraphicControls.push_back(child);
  }
  child->FParent = this;
  child->UpdateAnchorRule();

  ControlListChanged(child, true);
  child->FollowParent();
  Realign();
  windowed ? windowed->UpdateShowing() : child->Invalidate();
}

void TWinControl::RemoveControl(TControl* child) {
  const TWatch self(this);
  const TWatch alive(child);
  const auto stillOurs = [&] { return self && alive && child->Parent() == this; };
  TWinControl* const windowed = child->AsWinControl();

  TMouseTracker::Withdraw(*child);
  if (stillOurs() && windowed) windowed->GiveUpFocus();
  if (!stillOurs()) return;
  if (child->Visible() && !IsDestroying()) child->InvalidateControl();
  if (windowed) windowed->DestroyHandle();

  Unlist(child);
  {
    const TScopeExit orphan([child] { child->FParent = nullptr; });
    ControlListChanged(child, false);
  }
  Realign();
}

void TWinControl::Unlist(const TControl* child) {
  std::erase(FGraphicControls, child);
  std::erase(FWinControls, child);
  std::erase(FTabList, child);
}

void TWinControl::SetChildOrder(TControl* child, int position) {
  if (child->Parent() != this) return;
  if (TWinControl* windowed = child->AsWinControl()) {
    if (!MoveTo(FWinControls, windowed, position - int(FGraphicControls.size()))) return;
    windowed->RestackWindow();
  } else if (!MoveTo(FGraphicControls, child, position)) {
    return;
  }
  child->ZOrderChanged();
}

void TWinControl::SetZOrder(bool topMost) {
  if (Parent()) return TControl::SetZOrder(topMost);
  if (FHandle) SetWindowPos(FHandle, topMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TWinControl::RestackWindow() {
  if (!FHandle || !Parent()) return;
  const std::vector<TWinControl*>& siblings = Parent()->FWinControls;
  const auto above =
      std::ranges::find_if(std::ranges::find(siblings, this) + 1, siblings.end(), &TWinControl::HandleAllocated);
  SetWindowPos(FHandle, above == siblings.end() ? HWND_TOP : (*above)->FHandle, 0, 0, 0, 0, kRestackOnly);
}

int TWinControl::TabOrder() const {
  return Parent() ? int(std::ranges::find(Parent()->FTabList, this) - Parent()->FTabList.begin()) : -1;
}

void TWinControl::SetTabOrder(int order) {
  if (Parent()) MoveTo(Parent()->FTabList, this, order);
}

// The window

HWND TWinControl::Handle() {
  HandleNeeded();
  return FHandle;
}

void TWinControl::HandleNeeded() {
  if (FHandle || IsDestroying()) return;
  if (Parent()) Parent()->HandleNeeded();
  // The parent may have made this window along with its own.
  if (FHandle) return;
  CreateWnd();
  ForEachChild([](TControl& child) {
    if (TWinControl* windowed = child.AsWinControl()) windowed->UpdateShowing();
  });
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | (Enabled() ? 0 : WS_DISABLED);
  params.ClassStyle = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  params.WndParent = Parent() ? Parent()->FHandle : FParentWindow;
  // With nowhere to be seen, it waits among the windows that only take messages.
  if (!IsWindow(params.WndParent)) params.WndParent = HWND_MESSAGE;
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  TWindowTable::CreateFor(*this, params);
  ReadWindowBounds();
  RestackWindow();
  if (ControlStyle().Has(csTouch)) SystemServices.RegisterTouchWindow(FHandle, TWF_WANTPALM);
}

void TWinControl::DestroyHandle() {
  if (!FHandle || FDestroyingHandle) return;
  const TWatch alive(this);
  FDestroyingHandle = true;
  DestroyWindow(FHandle);
  if (!alive) return;
  if (FHandle) HandleDestroyed();
  FDestroyingHandle = false;
}

void TWinControl::HandleDestroyed() {
  TWindowTable::Remove(std::exchange(FHandle, nullptr));
  FShowing = false;
  // It went down with the foreign window that held or owned it.
  if (!FDestroyingHandle && !Parent()) {
    FVisible = false;
    FParentWindow = nullptr;
  }
}

void TWinControl::RecreateWnd() {
  if (!FHandle) return;
  const bool wasFocused = Focused();
  DestroyHandle();
  HandleNeeded();
  UpdateShowing();
  if (wasFocused) ::SetFocus(FHandle);
}

void TWinControl::SetParentWindow(HWND window) {
  if (Parent() || window == FParentWindow) return;
  const bool staysEmbedded = std::exchange(FParentWindow, window) && IsWindow(window);
  if (!staysEmbedded || !FHandle || !::SetParent(FHandle, window)) DestroyHandle();
  UpdateShowing();
}

void TWinControl::UpdateShowing() {
  const bool hasPlace = Parent() ? Parent()->HandleAllocated() : CanStandAlone();
  const bool show = Visible() && hasPlace && !IsLoading() && !IsDestroying();
  if (show) HandleNeeded();
  if (std::exchange(FShowing, show) != show) ShowingChanged();
}

void TWinControl::ShowingChanged() { ShowWindow(FHandle, FShowing ? SW_SHOWNA : SW_HIDE); }

TPoint TWinControl::ClientOrigin() const {
  POINT origin{};
  return FHandle && ::ClientToScreen(FHandle, &origin) ? ToPoint(origin) : TControl::ClientOrigin();
}

// Notifications

void TWinControl::VisibleChanged() {
  const TWatch alive(this);
  if (!Visible()) GiveUpFocus();
  if (alive) UpdateShowing();
}

void TWinControl::EnabledChanged() {
  const TWatch alive(this);
  if (!Enabled()) GiveUpFocus();
  if (!alive) return;
  if (FHandle) EnableWindow(FHandle, Enabled());
  TControl::EnabledChanged();
}

void TWinControl::TextChanged() {
  if (FHandle && !Parent()) SetWindowTextW(FHandle, Caption().c_str());
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  NotifyParentColorChanged(Color());
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  NotifyChildrenOfFont();
}

void TWinControl::NotifyParentColorChanged(TColor color) {
  ForEachChild([color](TControl& child) { child.ParentColorChanged(color); });
}

void TWinControl::NotifyChildrenOfFont() {
  ForEachChild([](TControl& child) { child.NotifyParentFontChanged(); });
}

// Messages

void TWinControl::WndProc(TMessage& message) {
  if (IsMouseMessage(message.Msg) && !IsWheelMessage(message.Msg)) return RouteMouseMessage(message);
  if (IsKeyMessage(message.Msg)) return RouteKeyMessage(message);

  // The books are kept here, so that they are right whatever a derived class does with the message.
  const TWatch alive(this);
  switch (message.Msg) {
    case WM_CREATE: AdoptWindowFrame(); break;
    case WM_WINDOWPOSCHANGED: {
      const TRect oldBounds = BoundsRect();
      ReadWindowBounds();
      if (Parent()) Parent()->ChildWindowChanged(this, oldBounds);
      break;
    }
    case WM_MOUSELEAVE: TMouseTracker::PointerLeft(*this); break;
    case CM_REFRESHHOVER: return TMouseTracker::RefreshHover();
    case WM_NCHITTEST: return RouteHitTest(message);
    case WM_DESTROY: TMouseTracker::Withdraw(*this); break;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(message.LParam) != FHandle) TMouseTracker::CaptureLost(*this);
      break;
    case WM_SETFOCUS:
      if (TForm* form = GetParentForm(Parent())) form->SetFocusedControl(this);
      break;
  }
  if (alive) TControl::WndProc(message);
}

void TWinControl::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT: return WMPaint(message);
    case WM_ERASEBKGND: return WMEraseBkgnd(message);
    case WM_SIZE: return WMSize();
    case WM_WINDOWPOSCHANGING: return WMWindowPosChanging(message);
    case WM_WINDOWPOSCHANGED: return WMWindowPosChanged(message);
    case WM_MOUSEACTIVATE: return WMMouseActivate(message);
    case WM_SETCURSOR: return WMSetCursor(message);
    case WM_CONTEXTMENU: return WMContextMenu(message);
    case WM_GESTURENOTIFY: return WMGestureNotify(message);
    case WM_GESTURE: return WMGesture(message);
    case WM_TABLET_QUERYSYSTEMGESTURESTATUS: return WMQuerySystemGestureStatus(message);
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return WMKey(message);
    case WM_CHAR:
      if (!DoKeyPress(message)) DefaultHandler(message);
      return;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
    case CN_CHAR:
    case CN_SYSCHAR: message.Result = ReflectKey(message); return;
    default: return TControl::HandleMessage(message);
  }
}

void TWinControl::DefaultHandler(TMessage& message) {
  // The system would offer the wheel to each parent in turn, and they have had their chance.
  const HWND window = IsWheelMessage(message.Msg) ? Root()->FHandle : FHandle;
  if (window) message.Result = DefWindowProcW(window, message.Msg, message.WParam, message.LParam);
}

// Painting

void TWinControl::Invalidate() {
  if (FHandle) InvalidateRect(FHandle, nullptr, !ControlStyle().Has(csOpaque));
}

void TWinControl::Update() {
  if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::WMPaint(TMessage& message) {
  PAINTSTRUCT paint{};
  const HWND window = message.WParam ? nullptr : FHandle;
  const HDC dc = window ? BeginPaint(window, &paint) : reinterpret_cast<HDC>(message.WParam);
  const TScopeExit endPaint([&] {
    if (window) EndPaint(window, &paint);
  });
  if (!dc) return;

  PaintWindow(dc);
  ForEachChild([dc](TControl& child) {
    if (child.AsWinControl() || !child.Visible()) return;
    const TSaveDCScope state(dc);
    const TRect area = child.GetRect_Outside();
    OffsetWindowOrgEx(dc, -child.Left(), -child.Top(), nullptr);
    if (IntersectClipRect(dc, area.Left, area.Top, area.Right, area.Bottom) == NULLREGION) return;
    child.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc));
  });
}

void TWinControl::WMEraseBkgnd(TMessage& message) {
  TCanvas canvas;
  canvas.SetHandle(reinterpret_cast<HDC>(message.WParam));
  canvas.Brush().SetColor(Color());
  // A window that grows is erased before it learns of its new size.
  canvas.FillRect(canvas.ClipRect());
  message.Result = 1;
}

}  // namespace evo
