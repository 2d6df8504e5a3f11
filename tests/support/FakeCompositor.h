// A desktop compositor whose answers the test chooses.

#pragma once

#include <atomic>

#include "classlib/ScopeExit.h"
#include "support/VistaUtil.h"

namespace evo {

/// Stands in for the system's compositor while it lives.
struct TFakeCompositor {
  // The replacement functions are lambdas without captures, as plain function pointers require, so
  // they reach the live instance through this.
  static inline TFakeCompositor* Current = nullptr;

  TFakeCompositor() {
    VistaApis.DwmIsCompositionEnabled = [](BOOL* enabled) {
      *enabled = Current->IsEnabled;
      return S_OK;
    };
    VistaApis.DwmGetCompositionTimingInfo = [](HWND, DWM_TIMING_INFO* info) {
      ++Current->TimingQueries;
      // Callers must fill in cbSize first, as the real function demands.
      if (info->cbSize != sizeof *info) return E_INVALIDARG;
      *info = Current->Timing;
      return S_OK;
    };
    VistaApis.DwmEnableBlurBehindWindow = [](HWND, const DWM_BLURBEHIND* blur) {
      Current->LastBlur = *blur;
      return S_OK;
    };
  }

  bool IsEnabled = true;
  DWM_TIMING_INFO Timing{};
  std::atomic<int> TimingQueries = 0;
  DWM_BLURBEHIND LastBlur{};

  // Members are initialised before the constructor's body runs, so the table is emptied first and
  // then gets its three fakes. Both old values return on destruction.
  TScopedValue<TFakeCompositor*> AsCurrent{Current, this};
  TScopedValue<TVistaApis> WithoutSystem{VistaApis, {}};
};

}  // namespace evo
