// The services that not every version of Windows has: the compositor, per-monitor DPI and physical coordinates.

#pragma once

#include "classlib/Win32.h"

// Only after <windows.h>.
#include <dwmapi.h>

namespace evo {

/// Each entry is null when the system lacks it, and its caller falls back on the older way.
struct TVistaApis {
  decltype(&::DwmEnableBlurBehindWindow) DwmEnableBlurBehindWindow = nullptr;
  decltype(&::DwmGetCompositionTimingInfo) DwmGetCompositionTimingInfo = nullptr;
  decltype(&::DwmIsCompositionEnabled) DwmIsCompositionEnabled = nullptr;

  decltype(&::IsProcessDPIAware) IsProcessDPIAware = nullptr;
  decltype(&::LogicalToPhysicalPoint) LogicalToPhysicalPoint = nullptr;
  decltype(&::PhysicalToLogicalPoint) PhysicalToLogicalPoint = nullptr;
  decltype(&::GetPhysicalCursorPos) GetPhysicalCursorPos = nullptr;
  decltype(&::SetPhysicalCursorPos) SetPhysicalCursorPos = nullptr;
  decltype(&::UpdateLayeredWindow) UpdateLayeredWindow = nullptr;

  HRESULT(WINAPI* GetDpiForMonitor)(HMONITOR monitor, int dpiType, UINT* dpiX, UINT* dpiY) = nullptr;
};

/// Written at start-up and shut-down, and by tests that stand in for the system; read from any thread.
extern TVistaApis VistaApis;

void BindVistaApis();
void UnbindVistaApis();

/// Whether the system has a compositor at all.
bool IsDwmAvailable();
bool IsDwmCompositionEnabled();
/// Of `window`, or of the desktop when that is null. E_NOTIMPL without a compositor.
HRESULT GetDwmTimingInfo(HWND window, DWM_TIMING_INFO& info);

/// False when composition is off, or the compositor refuses.
bool EnableBlurBehind(HWND window, bool enable);
/// A `region` of null or 1 blurs the whole window.
bool EnableBlurBehindEx(HWND window, bool enable, bool transitionOnMaximized, HRGN region);

/// Leaves the point as it is on a system without physical coordinates.
void LogicalToPhysicalPt(HWND window, TPoint& point);

}  // namespace evo
