#include "widgets/QuickPopup/MenuLoop.h"

#include "classlib/Application.h"
#include "classlib/ScopeExit.h"
#include "widgets/QuickPopup/MenuKeys.h"
#include "widgets/QuickPopup/MenuMouse.h"
#include "widgets/QuickPopup/MenuSession.h"

namespace evo {
namespace {

/// What the system posts for F1, and turns into WM_HELP when it is dispatched.
constexpr UINT WM_KEYF1 = 0x004D;

/// The highlighted item's, else the nearest on the way up from the window's own item, else the menu's.
int HelpContextOf(const TQuickPopupMenuWindow& window, const TQuickPopupMenu& menu) {
  const TMenuItem* item = window.HighlightedItem() ? window.HighlightedItem() : window.ShownItem();
  while (item && item->HelpContext() == 0) item = item->Parent();
  return item ? item->HelpContext() : menu.HelpContext();
}

void ShowHelp(const TMenuSession& session) {
  if (!session.TopWindow() || !KeyboardShiftState().IsEmpty()) return;
  if (const int context = HelpContextOf(*session.TopWindow(), *session.Menu())) Application().HelpContext(context);
}

void RouteMessage(TMenuSession& session, TMenuMouse& mouse, MSG& message) {
  // A quit is for the host's own loop, which must see it to end; dispatched, it would reach no window.
  if (message.message == WM_QUIT) {
    PostQuitMessage(int(message.wParam));
    return session.CloseAll();
  }
  bool handled = false;
  Application().OnMessage(message, handled);
  if (handled) return;

  // Taking the message has run the sent ones that waited, and they may have destroyed anything.
  session.CloseIfOrphaned();
  if (message.message == WM_KEYF1) return ShowHelp(session);
  if (IsKeyMessage(message.message)) return HandleMenuKeyMessage(session, message);
  if (IsMouseMessage(message.message) && session.IsRunning()) return mouse.HandleMessage(message);

  if (message.message == WM_CLOSE || IsNonClientPress(message.message)) session.CloseAll();
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

void RunMenuLoop(TMenuSession& session) {
  const HWND focus = GetFocus();
  const bool caretHidden = focus && HideCaret(focus);
  const TScopeExit showCaret([&] {
    if (caretHidden) ShowCaret(focus);
  });

  TMenuMouse mouse(session);
  while (session.IsRunning()) {
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      RouteMessage(session, mouse, message);
    } else if (session.IsRunning()) {
      Application().Idle(session.Menu());
    }
    session.CloseIfOrphaned();
  }
}

}  // namespace evo
