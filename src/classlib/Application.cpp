/*
 * Serves modal loops one step at a time: a waiting message is offered to OnMessage and dispatched
 * unless handled there, and with none waiting the step idles. Idling refreshes the hint from the
 * control under the mouse, then fires OnIdle. One global object carries this state between
 * InitApplication and FinalizeApplication.
 */
#include "classlib/Application.h"

#include "classlib/WinControl.h"

namespace evo {
namespace {

TApplication* TheApplication = nullptr;

/// A control without a hint has its parent's.
TControl* ControlWithHint(TControl* control) {
  while (control && control->Hint().empty()) control = control->Parent();
  return control;
}

}  // namespace

HWND TApplication::MainFormHandle() const {
  HWND handle = nullptr;
  OnGetMainFormHandle(handle);
  return handle;
}

void TApplication::SetHint(std::wstring_view hint) {
  if (hint == FHint) return;
  FHint = hint;
  OnHint(this);
}

HWND TApplication::FormOwner() const {
  const HWND mainForm = FMainFormOnTaskBar ? MainFormHandle() : nullptr;
  // IsWindow rejects null and destroyed handles alike, so a main window that is gone falls back to
  // the application window.
  return IsWindow(mainForm) ? mainForm : IsWindow(FHandle) ? FHandle : nullptr;
}

void TApplication::Minimize() {
  if (const HWND window = FormOwner()) PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

bool TApplication::HandleMessage() {
  MSG message;
  if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return Dispatch(message);
  Idle(this);
  return true;
}

void TApplication::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && Dispatch(message)) {
  }
}

bool TApplication::Dispatch(MSG& message) {
  if (message.message == WM_QUIT) {
    // PM_REMOVE took the request off the queue; posting it again keeps its exit code for the outer
    // loop.
    PostQuitMessage(int(message.wParam));
    return false;
  }
  bool handled = false;
  OnMessage(message, handled);
  if (!handled) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

void TApplication::Idle(TObject* sender) {
  if (FUpdatesHintWhenIdle && !GetCapture()) {
    TControl* const control = ControlWithHint(FindDragTarget(CursorPos(), true));
    // Set before the text, because SetHint fires OnHint at once and its handler may read
    // HintControl.
    SetHintControl(control);
    SetHint(control ? control->Hint() : std::wstring());
  }
  bool done = true;
  OnIdle(sender, done);
  // A sent message, which is handled without being returned, may have ended the caller's loop; so the sleep is short.
  constexpr DWORD kLongestSleepMs = 100;
  // MWMO_INPUTAVAILABLE also wakes for input that was already peeked at but left in the queue.
  if (done) MsgWaitForMultipleObjectsEx(0, nullptr, kLongestSleepMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

TApplication& Application() { return *TheApplication; }

void InitApplication() { TheApplication = Create<TApplication>(nullptr); }

void FinalizeApplication() {
  TheApplication->Free();
  // Cleared last, so that components can still call Application() while they are being freed.
  TheApplication = nullptr;
}

}  // namespace evo
