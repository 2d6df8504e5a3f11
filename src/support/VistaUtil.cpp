#include "support/VistaUtil.h"

#include <utility>

namespace evo {
namespace {

static_assert(sizeof(DWM_TIMING_INFO) == 292);

HMODULE Compositor = nullptr;
HMODULE ShellCore = nullptr;

BOOL AllOnesIf(bool condition) { return condition ? ~0 : 0; }

}  // namespace

TVistaApis VistaApis;

void BindVistaApis() {
  Compositor = LoadSystemLibrary(L"dwmapi.dll");
  BindExport(VistaApis.DwmEnableBlurBehindWindow, Compositor, "DwmEnableBlurBehindWindow");
  BindExport(VistaApis.DwmGetCompositionTimingInfo, Compositor, "DwmGetCompositionTimingInfo");
  BindExport(VistaApis.DwmIsCompositionEnabled, Compositor, "DwmIsCompositionEnabled");

  const HMODULE user = GetModuleHandleW(L"user32.dll");
  BindExport(VistaApis.IsProcessDPIAware, user, "IsProcessDPIAware");
  BindExport(VistaApis.LogicalToPhysicalPoint, user, "LogicalToPhysicalPoint");
  BindExport(VistaApis.PhysicalToLogicalPoint, user, "PhysicalToLogicalPoint");
  BindExport(VistaApis.GetPhysicalCursorPos, user, "GetPhysicalCursorPos");
  BindExport(VistaApis.SetPhysicalCursorPos, user, "SetPhysicalCursorPos");
  // Here with the other entries that callers test for null, so that tests stand in for all of them in one table.
  BindExport(VistaApis.UpdateLayeredWindow, user, "UpdateLayeredWindow");

  ShellCore = LoadSystemLibrary(L"SHCore.dll");
  BindExport(VistaApis.GetDpiForMonitor, ShellCore, "GetDpiForMonitor");
}

void UnbindVistaApis() {
  VistaApis = {};
  if (ShellCore) FreeLibrary(std::exchange(ShellCore, nullptr));
  if (Compositor) FreeLibrary(std::exchange(Compositor, nullptr));
}

bool IsDwmAvailable() { return VistaApis.DwmIsCompositionEnabled != nullptr; }

bool IsDwmCompositionEnabled() {
  BOOL enabled = FALSE;
  return IsDwmAvailable() && SUCCEEDED(VistaApis.DwmIsCompositionEnabled(&enabled)) && enabled;
}

HRESULT GetDwmTimingInfo(HWND window, DWM_TIMING_INFO& info) {
  info = {.cbSize = sizeof info};
  return VistaApis.DwmGetCompositionTimingInfo ? VistaApis.DwmGetCompositionTimingInfo(window, &info) : E_NOTIMPL;
}

bool EnableBlurBehind(HWND window, bool enable) { return EnableBlurBehindEx(window, enable, false, nullptr); }

bool EnableBlurBehindEx(HWND window, bool enable, bool transitionOnMaximized, HRGN region) {
  if (!VistaApis.DwmEnableBlurBehindWindow || !IsDwmCompositionEnabled()) return false;
  DWM_BLURBEHIND blur{.dwFlags = DWM_BB_ENABLE | DWM_BB_TRANSITIONONMAXIMIZED,
                      .fEnable = AllOnesIf(enable),
                      .fTransitionOnMaximized = AllOnesIf(transitionOnMaximized)};
  if (reinterpret_cast<uintptr_t>(region) > 1) {
    blur.dwFlags |= DWM_BB_BLURREGION;
    blur.hRgnBlur = region;
  }
  return SUCCEEDED(VistaApis.DwmEnableBlurBehindWindow(window, &blur));
}

void LogicalToPhysicalPt(HWND window, TPoint& point) {
  POINT converted = ToPOINT(point);
  if (VistaApis.LogicalToPhysicalPoint && VistaApis.LogicalToPhysicalPoint(window, &converted))
    point = ToPoint(converted);
}

}  // namespace evo
