/*
 * Checks how display metrics and shared look settings come out of the screen, the monitors and the
 * registry. The fixture puts functions that read Machine in place of the system's, and a scratch
 * registry in place of the user's. A test sets Machine or writes values, then calls Restart, since
 * the metrics are worked out only at initialisation. When it ends, the real services return first
 * and the defaults are then set up from them.
 */
#include "toolkit/QuickDispMetrics.h"

#include <gtest/gtest.h>

#include "classlib/ScopeExit.h"
#include "classlib/SystemServices.h"
#include "support/VistaUtil.h"
#include "tests/kit/ScratchRegistry.h"
#include "toolkit/AnimClock.h"
#include "toolkit/Hooks.h"
#include "toolkit/LookSettings.h"

namespace evo {
namespace {

struct TMachine {
  int ScreenPPI = 96;
  int DesktopHeight = 2160;
  /// 0 is a monitor that does not tell.
  UINT RawDpi = 0;
};

// Global because the lambdas that stand in for the system capture nothing.
TMachine Machine;

class DisplaySettings : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so they have saved the real services
  // by the time these are replaced.
  DisplaySettings() {
    Machine = {};
    SystemServices.ScreenPPI = [] { return Machine.ScreenPPI; };
    SystemServices.Monitors = [] {
      const TRect screen{0, 0, 3840, Machine.DesktopHeight};
      return std::vector<TMonitor>{{nullptr, screen, screen}};
    };
    VistaApis.GetDpiForMonitor = [](HMONITOR, int, UINT* x, UINT* y) {
      *x = *y = Machine.RawDpi;
      return Machine.RawDpi ? S_OK : E_FAIL;
    };
  }

  void Write(const wchar_t* name, const wchar_t* text) {
    FRegistry.WriteString(HKEY_CURRENT_USER, kSharedGuiSettingsKey, name, text);
  }

  static void Restart() {
    FinalizeDisplayMetrics();
    InitDisplayMetrics();
  }

  static void RestoreDefaults() {
    SetFancyAnimations(2);
    SetSmoothingFactor(128);
    SetMenuTransparency(true);
    Restart();
  }

  // Declared first so that it is destroyed last: its restart must run when the services, the hooks
  // and the registry are the real ones again. Moved further down, it would leave the metrics of
  // the pretended machine to later tests.
  const TScopeExit<void (*)()> FRestore{&RestoreDefaults};
  const TScopedValue<TSystemServices> FServices{SystemServices, SystemServices};
  const TScopedValue<TVistaApis> FApis{VistaApis, VistaApis};
  const TScopedValue<TToolkitHooks> FHooks{ToolkitHooks, {}};
  TScratchRegistry FRegistry;
};

TEST_F(DisplaySettings, ThePPIIsLimitedAndQuantised) {
  // Steps are 24 up to 192 and 48 above it, within 96 and 384. A value midway goes to the even
  // multiple: 108 is 4.5 steps of 24 and gives 96, 132 is 5.5 and gives 144, and 216 is 4.5 steps
  // of 48 and gives 192.
  const std::pair<int, int> cases[] = {{-5, 96},   {108, 96},  {109, 120}, {132, 144}, {156, 144},
                                       {168, 168}, {180, 192}, {216, 192}, {228, 240}, {264, 288},
                                       {312, 288}, {360, 384}, {9999, 384}};
  for (const auto& [asked, expected] : cases) {
    TDispMetrics metrics;
    metrics.SetPPI(asked, 96);
    EXPECT_EQ(metrics.PPI, expected) << asked;
    // Negative lengths are rounded down, not towards zero: at 120, -7 becomes -8.75 and then -9.
    EXPECT_EQ(metrics.ScaleInt(-7), Floor(-7 * expected / 96.0)) << asked;
  }
}

TEST_F(DisplaySettings, WithoutSettingsEverythingFollowsTheScreen) {
  Machine.ScreenPPI = 144;
  Restart();
  for (const TDispMetrics* metrics : {&MainMetrics, &PopupMetrics, &ToolbarMetrics}) {
    EXPECT_EQ(metrics->Scale, 1.5f);
    EXPECT_EQ(metrics->TruePPI, 144);
    EXPECT_EQ(metrics->IntScale, 1);
  }
  EXPECT_EQ(RoundedMetrics.PPI, 192);
  EXPECT_EQ(TrueTwoPixels(), 3);
}

TEST_F(DisplaySettings, TheRegistryDecidesEachClassOfWindow) {
  Write(L"Main PPI", L"288");
  Write(L"Popups PPI", L"120");
  Write(L"Rounded PPI", L"143");
  Write(L"Cursors PPI", L"192");
  Write(L"Input device type", L"2");
  Write(L"Smoothing factor", L"0");
  Write(L"Menu transparency", L"0");
  Write(L"Fancy animations", L"abc");
  Restart();
  // Toolbars have no value here and take the main 288. The rounded 143 falls to 96, where 144 in
  // the test above gives 192.
  EXPECT_EQ(std::tuple(MainMetrics.PPI, PopupMetrics.PPI, ToolbarMetrics.PPI, RoundedMetrics.PPI, CursorsPPI()),
            std::tuple(288, 120, 288, 96, 192));
  // The text abc is no number, so the animations stay at their default of 2.
  EXPECT_EQ(std::tuple(InputDeviceType(), SmoothingFactor(), MenuTransparency(), FancyAnimations()),
            std::tuple(idTouch, 0, false, 2));
  EXPECT_EQ(std::tuple(MainMetrics.LineWidth, MainMetrics.ThinLineWidth, MainMetrics.HalfLineScale),
            std::tuple(3, 1, 1.5f));

  Write(L"PPI flags", L"0");
  Restart();
  EXPECT_EQ(std::tuple(MainMetrics.LineScale, MainMetrics.LineWidth, MainMetrics.HalfLineScale),
            std::tuple(1.5f, 1, 1.0f));
}

TEST_F(DisplaySettings, ALowDesktopLimitsTheScale) {
  Machine.DesktopHeight = 900;
  Write(L"Main PPI", L"192");
  Write(L"Popups PPI", L"384");
  Restart();
  // Both values, 192 and 384, come down to the same 168 on a desktop 900 pixels high.
  EXPECT_EQ(MainMetrics.PPI, 168);
  EXPECT_EQ(PopupMetrics.PPI, 168);
}

TEST_F(DisplaySettings, TheTruePPIComesFromTheFirstMonitor) {
  // A raw value is kept between 96 and 400. It changes TruePPI alone, while the scale still
  // follows the screen's 96.
  for (const auto& [raw, expected] : {std::pair(160u, 160), {90u, 96}, {500u, 400}}) {
    Machine.RawDpi = raw;
    Restart();
    EXPECT_EQ(MainMetrics.TruePPI, expected);
    EXPECT_EQ(MainMetrics.Scale, 1);
  }
}

TEST_F(DisplaySettings, HugeValuesDoNotOverflow) {
  for (const wchar_t* name : {L"Main PPI", L"Rounded PPI", L"True PPI", L"Cursors PPI"}) Write(name, L"2147483647");
  const DWORD number = 192;
  FRegistry.WriteBytes(HKEY_CURRENT_USER, kSharedGuiSettingsKey, L"Popups PPI", REG_DWORD, &number, sizeof number);
  Restart();
  EXPECT_EQ(RoundedMetrics.PPI, 384);
  // The 192 stored as a REG_DWORD is not taken, and popups come out at 384.
  EXPECT_EQ(PopupMetrics.PPI, 384);
  // An overflowing product could turn negative, which this would show.
  EXPECT_GT(MainMetrics.TrueScaleInt(8192), 0);
  EXPECT_LT(CursorsPPI(), kNoValue / 32);
}

TEST_F(DisplaySettings, OnlyAnotherDeviceRebuildsTheCursors) {
  // Static so that the lambdas can use it without a capture, and therefore cleared at the start in
  // case the test is repeated.
  static std::string calls;
  calls.clear();
  ToolkitHooks.BuildCursors = [] { calls += "cursors "; };
  ToolkitHooks.ApplyMenuDefaults = [] { calls += "menus "; };
  SetInputDeviceType(idPen);
  SetInputDeviceType(idPen);
  SetInputDeviceType(idTouch, true);
  // The first call gives both words. The second names the same device and gives menus only, as
  // does the third, which passes true.
  EXPECT_EQ(calls, "cursors menus menus menus ");
}

}  // namespace
}  // namespace evo
