// The link between windows and their controls, and the window classes that they are made of.

#pragma once

#include "classlib/WinControl.h"

namespace evo {

class TWindowTable {
 public:
  /// Makes the control's window. The control has its handle from the first message on.
  static void CreateFor(TWinControl& control, const TCreateParams& params);
  /// No further message of the window reaches its control.
  static void Remove(HWND window);

 private:
  static const wchar_t* ClassWithStyle(UINT style);
  static LRESULT CALLBACK WindowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT Deliver(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
};

}  // namespace evo
