/*
 * Opens a real top-level window that plays the host for an embedded control and records the key,
 * mouse and context-menu messages that reach it. The object's address is kept in the window's user
 * data, which is how the static WindowProc finds its way back to FReceived. Received then picks
 * out the wParams of one message in order of arrival.
 */
#include "tests/kit/HostWindow.h"

#include "classlib/WinControl.h"
#include "tests/kit/Pump.h"
#include "tests/kit/RealInput.h"

namespace evo {
namespace {

constexpr wchar_t kClassName[] = L"TestHostWindow";

}  // namespace

THostWindow::THostWindow(const TRect& screenBounds) {
  const WNDCLASSW windowClass{.lpfnWndProc = WindowProc,
                              .hInstance = ThisModule(),
                              .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                              .hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)),
                              .lpszClassName = kClassName};
  // The result is ignored: for a later host the class already exists, registering fails and the
  // existing class serves.
  RegisterClassW(&windowClass);
  // Right and bottom are exclusive, so this corner is just outside the window.
  MoveMouse(screenBounds.BottomRight());
  FHandle = CreateWindowExW(0, kClassName, L"Host", WS_POPUP | WS_CLIPCHILDREN, screenBounds.Left, screenBounds.Top,
                            screenBounds.Width(), screenBounds.Height(), nullptr, nullptr, ThisModule(), nullptr);
  // Messages sent during CreateWindowExW come before this, find no host and get the default
  // handling.
  SetWindowLongPtrW(FHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ShowWindow(FHandle, SW_SHOW);
  SetForegroundWindow(FHandle);
  PumpMessages();
}

void THostWindow::Destroy() {
  // The handle is cleared before the window goes, so a second call does nothing.
  if (FHandle) DestroyWindow(std::exchange(FHandle, nullptr));
}

void THostWindow::Embed(TWinControl& control) {
  control.SetParentWindow(FHandle);
  control.Show();
  PumpMessages();
}

std::vector<WPARAM> THostWindow::Received(UINT msg) const {
  std::vector<WPARAM> found;
  for (const MSG& message : FReceived) {
    if (message.message == msg) found.push_back(message.wParam);
  }
  return found;
}

LRESULT THostWindow::WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* const host = reinterpret_cast<THostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!host || !(IsKeyMessage(msg) || IsMouseMessage(msg) || msg == WM_CONTEXTMENU)) {
    return DefWindowProcW(window, msg, wParam, lParam);
  }
  // Not passed on: the system would answer a lone Alt with a menu loop.
  host->FReceived.push_back({window, msg, wParam, lParam});
  return 0;
}

}  // namespace evo
