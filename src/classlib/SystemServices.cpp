#include "classlib/SystemServices.h"

#include <dwmapi.h>

#include "classlib/Exceptions.h"
#include "classlib/Handles.h"

namespace evo {
namespace {

BOOL CALLBACK AddMonitor(HMONITOR handle, HDC, RECT*, LPARAM context) {
  auto& monitors = *reinterpret_cast<std::vector<TMonitor>*>(context);
  MONITORINFO info{.cbSize = sizeof info};
  if (!GetMonitorInfoW(handle, &info)) return TRUE;
  const auto place = info.dwFlags & MONITORINFOF_PRIMARY ? monitors.begin() : monitors.end();
  return Guarded([&] { monitors.insert(place, {handle, ToRect(info.rcMonitor), ToRect(info.rcWork)}); });
}

std::vector<TMonitor> ListMonitors() {
  std::vector<TMonitor> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

int ReadScreenPPI() { return GetDeviceCaps(TClientDC(), LOGPIXELSY); }

bool CursorsHaveShadow() {
  BOOL shadow = FALSE;
  return SystemParametersInfoW(SPI_GETCURSORSHADOW, 0, &shadow, 0) && shadow;
}

/// The tick count is too coarse: it moves in steps of a whole frame.
uint32_t ReadMilliseconds() {
  LARGE_INTEGER ticks;
  LARGE_INTEGER ticksPerSecond;
  QueryPerformanceCounter(&ticks);
  QueryPerformanceFrequency(&ticksPerSecond);
  return uint32_t(ticks.QuadPart / (ticksPerSecond.QuadPart / 1000));
}

/// The compositor is not on every system, so nothing of it is imported.
bool ExtendFrame(HWND window, const TRect& margins) {
  const TModule compositor(LoadSystemLibrary(L"dwmapi.dll"));
  decltype(&DwmIsCompositionEnabled) isEnabled;
  decltype(&DwmExtendFrameIntoClientArea) extend;
  if (!BindExport(isEnabled, compositor.get(), "DwmIsCompositionEnabled") ||
      !BindExport(extend, compositor.get(), "DwmExtendFrameIntoClientArea")) {
    return false;
  }
  if (BOOL composited = FALSE; FAILED(isEnabled(&composited)) || !composited) return false;
  const MARGINS widths{margins.Left, margins.Right, margins.Top, margins.Bottom};
  return SUCCEEDED(extend(window, &widths));
}

}  // namespace

// The address of an imported function is no constant, so each is reached through one of ours.
constinit TSystemServices SystemServices{
    .Monitors = ListMonitors,
    .ScreenPPI = ReadScreenPPI,
    .CursorsHaveShadow = CursorsHaveShadow,
    .Milliseconds = ReadMilliseconds,
    .GetMessageExtraInfo = [] { return ::GetMessageExtraInfo(); },
    .RegisterTouchWindow = [](auto... args) { return ::RegisterTouchWindow(args...); },
    .SetGestureConfig = [](auto... args) { return ::SetGestureConfig(args...); },
    .GetGestureInfo = [](auto... args) { return ::GetGestureInfo(args...); },
    .CloseGestureInfoHandle = [](auto... args) { return ::CloseGestureInfoHandle(args...); },
    .ExtendFrame = ExtendFrame,
};

}  // namespace evo
