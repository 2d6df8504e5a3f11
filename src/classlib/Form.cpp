#include "classlib/Form.h"

#include "classlib/Application.h"
#include "classlib/Colors.h"
#include "classlib/Exceptions.h"
#include "classlib/ScopeExit.h"
#include "classlib/Screen.h"

namespace evo {
namespace {

constexpr TSize kDefaultFormSize{320, 240};

constexpr DWORD FrameStyle(TFormBorderStyle style) {
  switch (style) {
    case fbsSingle: return WS_CAPTION | WS_SYSMENU;
    case fbsSizeable: return WS_OVERLAPPEDWINDOW;
    default: return 0;
  }
}

constexpr int ShowCommand(TWindowState state, bool activate) {
  switch (state) {
    case wsMinimized: return SW_SHOWMINNOACTIVE;
    case wsMaximized: return SW_SHOWMAXIMIZED;
    default: return activate ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE;
  }
}

/// Disables the thread's visible top-level windows for the length of a scope.
class [[nodiscard]] TDisableWindowsScope {
 public:
  TDisableWindowsScope() { EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this)); }
  TDisableWindowsScope(const TDisableWindowsScope&) = delete;
  TDisableWindowsScope& operator=(const TDisableWindowsScope&) = delete;
  ~TDisableWindowsScope() {
    for (const HWND window : FWindows) EnableWindow(window, TRUE);
  }

 private:
  static BOOL CALLBACK Disable(HWND window, LPARAM context) {
    if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
    return Guarded([&] {
      reinterpret_cast<TDisableWindowsScope*>(context)->FWindows.push_back(window);
      EnableWindow(window, FALSE);
    });
  }

  std::vector<HWND> FWindows;
};

/// The child of `ancestor` that leads to `control`, which lies inside it.
TWinControl* ChildToward(const TWinControl* ancestor, TWinControl* control) {
  while (control->Parent() != ancestor) control = control->Parent();
  return control;
}

}  // namespace

TForm* GetParentForm(TControl* control, bool outermost) {
  TForm* found = nullptr;
  for (; control && (outermost || !found); control = control->Parent()) {
    if (auto* form = dynamic_cast<TForm*>(control)) found = form;
  }
  return found;
}

TForm::TForm(TComponent* owner) : TCustomControl(owner) {
  ControlStyle().Include(csAcceptsControls);
  StoreBounds(Bounds(0, 0, kDefaultFormSize.Width, kDefaultFormSize.Height));
  SetVisible(false);
  SetColor(clBtnFace);
  SetParentFont(false);
}

void TForm::AfterConstruction() {
  TCustomControl::AfterConstruction();
  BeginLoading();
  Describe();
  EndLoading();
  OnCreate(this);
}

void TForm::BeforeDestruction() {
  Hide();
  OnDestroy(this);
  TCustomControl::BeforeDestruction();
}

// The window

void TForm::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  params.Style |= FrameStyle(FBorderStyle);
  if (!IsTopLevel()) return;
  params.Style = (params.Style & ~WS_CHILD) | WS_POPUP;
  params.WndParent = Application().FormOwner();
  if (FFormStyle == fsStayOnTop) params.ExStyle |= WS_EX_TOPMOST;
}

void TForm::CreateWnd() {
  TCustomControl::CreateWnd();
  FActive = false;
  FFrameExtended = false;
  ApplyGlassFrame();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  if (std::exchange(FBorderStyle, style) != style) RecreateWnd();
}

void TForm::SetFormStyle(TFormStyle style) {
  if (std::exchange(FFormStyle, style) == style || !HandleAllocated() || !IsTopLevel()) return;
  SetWindowPos(FHandle, style == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void TForm::SetWindowState(TWindowState state) {
  if (std::exchange(FWindowState, state) != state && IsShown()) ShowOwnWindow();
}

void TForm::SetClientSize(int width, int height) {
  // Only the window knows how wide its frame is.
  if (FBorderStyle != fbsNone) HandleNeeded();
  TCustomControl::SetClientSize(width, height);
}

void TForm::SetGlassFrame(const TGlassFrame& frame) {
  if (std::exchange(FGlassFrame, frame) != frame) ApplyGlassFrame();
}

void TForm::ApplyGlassFrame() {
  if (!HandleAllocated() || !IsTopLevel() || (!FGlassFrame.Enabled && !FFrameExtended)) return;
  TRect margins;
  if (FGlassFrame.Enabled) margins = FGlassFrame.SheetOfGlass ? TRect{-1, -1, -1, -1} : FGlassFrame.Margins;
  FFrameExtended = SystemServices.ExtendFrame(FHandle, margins) && FGlassFrame.Enabled;
  Invalidate();
}

void TForm::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_CLOSE: return Close();
    case CM_RELEASE: return Free();
    case WM_ACTIVATE: return WMActivate(message);
    case WM_SETFOCUS: return WMSetFocus(message);
    case WM_NCACTIVATE:
      // It comes before WM_ACTIVATE, and those who repaint on it ask for `Active`.
      FActive = message.WParam != 0;
      break;
    case WM_WINDOWPOSCHANGED: ReadWindowState(); break;
    case WM_DWMCOMPOSITIONCHANGED: ApplyGlassFrame(); break;
  }
  TCustomControl::HandleMessage(message);
}

// Showing and closing

void TForm::ShowingChanged() {
  const TWatch alive(this);
  IsShown() ? DoShow() : DoHide();
  if (!alive || !HandleAllocated()) return;
  if (!IsShown()) return TCustomControl::ShowingChanged();

  if (IsTopLevel()) {
    if (FPosition == poScreenCenter) CenterOnScreen();
    if (!FActiveControl && ActivatesOnShow()) FActiveControl = FindNextControl(nullptr, true, true);
  }
  ShowOwnWindow();
}

void TForm::ShowOwnWindow() { ShowWindow(FHandle, ShowCommand(FWindowState, IsTopLevel() && ActivatesOnShow())); }

void TForm::ReadWindowState() {
  // A hidden window has yet to be given the state that was asked for.
  if (!(GetWindowLongW(FHandle, GWL_STYLE) & WS_VISIBLE)) return;
  FWindowState = IsIconic(FHandle) ? wsMinimized : IsZoomed(FHandle) ? wsMaximized : wsNormal;
}

void TForm::CenterOnScreen() {
  const TRect area = Screen().WorkAreaRect();
  SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(), Height());
}

TModalResult TForm::ShowModal() {
  if (Visible() || !Enabled() || FModal || !IsTopLevel()) {
    throw EInvalidOperation("Only a hidden, enabled form of its own can be shown modally");
  }
  const TWatch alive(this);
  const HWND previouslyActive = GetActiveWindow();
  if (const HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
  if (!alive) return mrCancel;
  if (Application().ModalPopupMode() == pmAuto && previouslyActive && previouslyActive != Handle()) {
    SetWindowLongPtrW(FHandle, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(previouslyActive));
  }

  const TScopedValue level(Application().FModalLevel, Application().ModalLevel() + 1);
  // Runs once the other windows are enabled again, or the system would activate another program.
  const TScopeExit finish([&] {
    if (alive) {
      FModal = false;
      Guarded([this] { Hide(); });
    }
    if (IsWindowVisible(previouslyActive)) SetActiveWindow(previouslyActive);
  });
  const TDisableWindowsScope others;

  FModal = true;
  FModalResult = mrNone;
  Show();
  while (alive && Visible() && FModalResult == mrNone && Application().HandleMessage()) {
  }
  return alive && FModalResult != mrNone ? FModalResult : mrCancel;
}

void TForm::SetModalResult(TModalResult result) {
  FModalResult = result;
  // Set from a hook or a sent message, it finds the modal loop asleep.
  if (FModal && HandleAllocated()) PostMessageW(FHandle, WM_NULL, 0, 0);
}

void TForm::Close() {
  if (FModal) return SetModalResult(mrCancel);
  const TWatch alive(this);
  TCloseAction action = caHide;
  OnClose(this, action);
  if (!alive || action == caNone) return;
  action == caFree ? Release() : Hide();
}

void TForm::Release() { PostMessageW(Handle(), CM_RELEASE, 0, 0); }

// Activation and focus

void TForm::WMActivate(TMessage& message) {
  const TWatch alive(this);
  const bool active = LOWORD(message.WParam) != WA_INACTIVE;
  FActive = active;
  TCustomControl::HandleMessage(message);
  if (alive && IsTopLevel() && !IsDestroying()) active ? Activate() : Deactivate();
}

void TForm::WMSetFocus(TMessage& message) {
  TCustomControl::HandleMessage(message);
  if (GetParentForm(this) != this) return;
  if (FActiveControl && FActiveControl->CanFocus()) return MoveFocusToActiveControl();
  SetFocusedControl(this);
}

TWinControl* TForm::ActiveControl() const {
  TWinControl* active = GetParentForm(const_cast<TForm*>(this))->FActiveControl;
  return active != this && ContainsControl(active) ? active : nullptr;
}

void TForm::SetActiveControl(TWinControl* control) {
  if (TForm* outer = GetParentForm(this); outer != this) return outer->SetActiveControl(control ? control : this);
  if (control == this) control = nullptr;
  if (control && !(ContainsControl(control) && control->CanFocus())) return;
  FActiveControl = control;
  if (HandleAllocated() && (Focused() || IsChild(FHandle, GetFocus()))) MoveFocusToActiveControl();
}

void TForm::FocusControl(TWinControl* control) {
  const TWatch outer(GetParentForm(this));
  SetActiveControl(control);
  if (outer && outer->Showing()) outer->MoveFocusToActiveControl();
}

void TForm::SetFocus() {
  if (CanFocus()) FocusControl(ActiveControl());
}

void TForm::MoveFocusToActiveControl() {
  const HWND window = FActiveControl ? FActiveControl->Handle() : FHandle;
  if (GetFocus() != window) ::SetFocus(window);
}

void TForm::SetFocusedControl(TWinControl* control) {
  if (TForm* outer = GetParentForm(this); outer != this) return outer->SetFocusedControl(control);
  FActiveControl = control == this ? nullptr : control;

  // One step at a time, since a handler may move the focus again or destroy any of them.
  for (const TWatch alive(this); alive;) {
    TWinControl* const goal = ContainsControl(FActiveControl) ? FActiveControl.Get() : this;
    TWinControl* const entered = ContainsControl(FEnteredControl) ? FEnteredControl.Get() : this;
    if (entered == goal) return;
    if (entered->ContainsControl(goal)) {
      FEnteredControl = ChildToward(entered, goal);
      FEnteredControl->DoEnter();
    } else {
      FEnteredControl = entered->Parent();
      if (!entered->IsDestroying()) entered->DoExit();
    }
  }
}

bool TForm::DialogKey(uint16_t key, LPARAM keyData) {
  const TShiftState shift = KeyDataToShiftState(keyData);
  TWinControl* const active = ActiveControl();
  TWinControl* next = nullptr;
  if (key == VK_TAB && !shift.Has(ssCtrl)) {
    next = FindNextControl(active, !shift.Has(ssShift), true);
  } else if (key >= VK_LEFT && key <= VK_DOWN && active) {
    next = active->Parent()->FindNextControl(active, key == VK_RIGHT || key == VK_DOWN, true);
    if (next == active) next = nullptr;
  }
  if (!next) return TCustomControl::DialogKey(key, keyData);
  next->SetFocus();
  return true;
}

}  // namespace evo
