/*
 * Turns PPI values into the four scaled metrics, which the toolkit's sizes are converted with.
 * Start-up measures the first monitor, applies the screen's PPI if the process is DPI-aware, and
 * then lets the stored settings replace it. Both steps go through `SetDisplayScaling`, which
 * limits the values, fills the metrics and only then tells the renderer, the menus and the scratch
 * bitmaps. `Settings` carries the line flag and the measured PPI into that call, so they must be
 * stored before it.
 */
#include "toolkit/QuickDispMetrics.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "classlib/Screen.h"
#include "graphics/ScratchDIB.h"
#include "graphics/VectorRenderers.h"
#include "support/QuickRegistry.h"
#include "support/VistaUtil.h"
#include "toolkit/AnimClock.h"
#include "toolkit/Hooks.h"
#include "toolkit/LookSettings.h"

namespace evo {
namespace {

constexpr int kBasePPI = TDispMetrics::kBasePPI;
constexpr int kMaxMonitorPPI = 400;
/// Far beyond any display, and low enough that no size scaled by it overflows.
constexpr int kMaxPPISetting = 100 * kBasePPI;
/// Scaling leaves the desktop at least this high, in 96-PPI units.
constexpr int kMinDesktopHeight = 512;
constexpr int kLinesFollowScale = 1 << 0;

struct TSettings {
  bool Initialized = false;
  int DefaultTruePPI = 0;
  int PPIFlags = kLinesFollowScale;
  int CursorsPPI = 0;
  int TrueTwoPixels = 2;
  TInputDeviceType InputDeviceType = idMouse;
};

constinit TSettings Settings;

// A setting below 96, such as the 0 read for a missing one, gives the fallback. Only the setting
// is capped, so a fallback must already be within range.
int PPIOr(int setting, int fallback) { return setting < kBasePPI ? fallback : std::min(setting, kMaxPPISetting); }

int MeasureFirstMonitor() {
  constexpr int kRawDpi = 2;
  const HMONITOR monitor = Screen().Monitors().front().Handle;
  UINT x = 0;
  UINT y = 0;
  if (!VistaApis.GetDpiForMonitor || FAILED(VistaApis.GetDpiForMonitor(monitor, kRawDpi, &x, &y))) return 0;
  // Added in 64 bits, so that the sum of two UINTs cannot wrap. The 0 for a failure bypasses the
  // clamp and later counts as not measured.
  return int(std::clamp<int64_t>((int64_t{x} + y) / 2, kBasePPI, kMaxMonitorPPI));
}

}  // namespace

void TDispMetrics::SetPPI(int ppi, int truePPI) {
  const float exactScale = float(std::clamp(ppi, kBasePPI, kMaxPPI)) / kBasePPI;
  const float stepsPerUnit = exactScale < 2 ? 4 : 2;
  // 130 PPI is 1.35, which snaps to 1.25 and so to 120 PPI; 220 is 2.29, which snaps to 2.5 and so
  // to 240. Each step is a multiple of 24 PPI, so `PPI` and `Scale` agree exactly.
  Scale = float(Round(exactScale * stepsPerUnit)) / stepsPerUnit;
  PPI = Round(Scale * kBasePPI);
  InvScale = 1 / Scale;
  IntScale = Floor(Scale);
  TruePPI = truePPI;
  TrueScale = float(truePPI) / kBasePPI;
  SetLineScale(Settings.PPIFlags & kLinesFollowScale ? Scale : std::max(Scale / 2, 1.0f));
  // Shared by all metrics: the last call wins, which is harmless while `SetDisplayScaling` gives
  // all four the same true PPI. At 144 it is 3.
  Settings.TrueTwoPixels = TrueScaleInt(2);
}

void TDispMetrics::SetLineScale(float lineScale) {
  LineScale = lineScale;
  HalfLineScale = std::max(lineScale / 2, 1.0f);
  LineWidth = Floor(lineScale);
  // At a line scale of 3 ordinary lines are 3 pixels wide and thin ones 1; at 4 they are 4 and 2.
  ThinLineWidth = std::max(Floor(lineScale * 0.55f), 1);
  LineWidthF = float(LineWidth);
  ThinLineWidthF = float(ThinLineWidth);
}

void SetDisplayScaling(int mainPPI, int popupsPPI, int toolbarsPPI, int roundedPPI, int truePPI) {
  // At least 96, so that a true PPI that follows the main one is at least 96, as every other true PPI is.
  const int limit = std::max(Screen().DesktopHeight() * kBasePPI / kMinDesktopHeight, kBasePPI);
  // A desktop 1080 pixels high gives a limit of 202, so a setting of 240 ends up at scale 2. The
  // main value is settled first because the others fall back on it.
  mainPPI = std::min(PPIOr(mainPPI, std::max(Screen().PixelsPerInch(), kBasePPI)), limit);
  truePPI = PPIOr(truePPI, Settings.DefaultTruePPI != 0 ? Settings.DefaultTruePPI : mainPPI);

  MainMetrics.SetPPI(mainPPI, truePPI);
  PopupMetrics.SetPPI(std::min(PPIOr(popupsPPI, mainPPI), limit), truePPI);
  ToolbarMetrics.SetPPI(std::min(PPIOr(toolbarsPPI, mainPPI), limit), truePPI);
  // To the nearest multiple of 96, so that `SetPPI` finds a whole scale: 143 becomes 96, 144
  // becomes 192.
  RoundedMetrics.SetPPI((PPIOr(roundedPPI, mainPPI) + kBasePPI / 2) / kBasePPI * kBasePPI, truePPI);

  SetVectorRendererPPI(MainMetrics.PPI);
  CallHook(ToolkitHooks.ApplyMenuDefaults);
  FreeScratchDIBs();
}

int DefaultTruePPI() { return Settings.DefaultTruePPI; }
int PPIFlags() { return Settings.PPIFlags; }
int CursorsPPI() { return Settings.CursorsPPI; }
int TrueTwoPixels() { return Settings.TrueTwoPixels; }
bool IsDragDistance(TPoint travel) { return std::max(std::abs(travel.X), std::abs(travel.Y)) >= TrueTwoPixels(); }
TInputDeviceType InputDeviceType() { return Settings.InputDeviceType; }

void SetInputDeviceType(TInputDeviceType type, bool keepCursors) {
  const bool changed = std::exchange(Settings.InputDeviceType, type) != type;
  if (changed && !keepCursors) CallHook(ToolkitHooks.BuildCursors);
  CallHook(ToolkitHooks.ApplyMenuDefaults);
}

void LoadSharedGuiSettings() {
  const TQuickRegIniFile registry;
  const auto read = [&](const wchar_t* name, int fallback = 0) {
    return registry.ReadInteger(kSharedGuiSettingsKey, name, fallback);
  };
  // The cursors are not rebuilt here, as their PPI is read only further down.
  SetInputDeviceType(TInputDeviceType(read(L"Input device type", idMouse)), true);
  SetFancyAnimations(read(L"Fancy animations", FancyAnimations()));
  SetSmoothingFactor(read(L"Smoothing factor", SmoothingFactor()));
  SetMenuTransparency(read(L"Menu transparency", MenuTransparency()) != 0);
  Settings.CursorsPPI = std::min(read(L"Cursors PPI"), kMaxPPISetting);
  // Must precede the scaling, since `SetPPI` takes the line scale from these flags.
  Settings.PPIFlags = read(L"PPI flags", kLinesFollowScale);
  SetDisplayScaling(read(L"Main PPI"), read(L"Popups PPI"), read(L"Toolbars PPI"), read(L"Rounded PPI"),
                    read(L"True PPI"));
}

void InitDisplayMetrics() {
  if (std::exchange(Settings.Initialized, true)) return;
  Settings.DefaultTruePPI = MeasureFirstMonitor();
  if (!VistaApis.IsProcessDPIAware || VistaApis.IsProcessDPIAware()) {
    const int ppi = Screen().PixelsPerInch();
    SetDisplayScaling(ppi, ppi, ppi, ppi, ppi);
  }
  LoadSharedGuiSettings();
}

void FinalizeDisplayMetrics() {
  MainMetrics = PopupMetrics = ToolbarMetrics = RoundedMetrics = UnscaledMetrics;
  // Also clears `Initialized`, so that a later `InitDisplayMetrics` runs in full.
  Settings = {};
}

}  // namespace evo
