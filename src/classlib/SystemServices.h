// The answers of the operating system that differ from one machine to the next, in one table that a test can vary:
//
//   const TScopedValue ppi(SystemServices.ScreenPPI, +[] { return 144; });

#pragma once

#include <vector>

#include "classlib/Win32.h"

namespace evo {

struct TMonitor {
  HMONITOR Handle = nullptr;
  TRect BoundsRect;
  TRect WorkareaRect;
};

struct TSystemServices {
  /// The primary monitor comes first.
  std::vector<TMonitor> (*Monitors)();
  int (*ScreenPPI)();
  bool (*CursorsHaveShadow)();
  /// For measuring short times: it starts anywhere, and wraps around.
  uint32_t (*Milliseconds)();

  decltype(&::GetMessageExtraInfo) GetMessageExtraInfo;
  decltype(&::RegisterTouchWindow) RegisterTouchWindow;
  decltype(&::SetGestureConfig) SetGestureConfig;
  decltype(&::GetGestureInfo) GetGestureInfo;
  decltype(&::CloseGestureInfoHandle) CloseGestureInfoHandle;

  /// Extends a window's frame into its client area by a width for each side, or over all of it when they are negative.
  /// Answers false without a compositor.
  bool (*ExtendFrame)(HWND window, const TRect& margins);
};

extern TSystemServices SystemServices;

}  // namespace evo
