// A plain Win32 window that stands for the host's: no part of the library has a hand in it.

#pragma once

#include <vector>

#include "classlib/Win32.h"

namespace evo {

class TWinControl;

/// Frameless, black, visible and in the foreground. It starts with the pointer outside it.
class THostWindow {
 public:
  explicit THostWindow(const TRect& screenBounds = Bounds(100, 100, 800, 600));
  THostWindow(const THostWindow&) = delete;
  THostWindow& operator=(const THostWindow&) = delete;
  ~THostWindow() { Destroy(); }

  /// Null once it is destroyed.
  HWND Handle() const { return FHandle; }
  void Destroy();

  /// Shows the control inside this window, and lets it paint.
  void Embed(TWinControl& control);

  /// The wParam of each such message that the window has got, for key, mouse and context-menu messages.
  std::vector<WPARAM> Received(UINT msg) const;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

  HWND FHandle = nullptr;
  std::vector<MSG> FReceived;
};

}  // namespace evo
