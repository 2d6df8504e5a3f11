#include "support/SystemTimer.h"

#include <mmsystem.h>

#include <algorithm>

namespace evo {

bool TSystemTimer::Start(int periodMs, TEvent<void()> tick) {
  Stop();
  FTick = tick;
  const WAITORTIMERCALLBACK fire = [](void* timer, BOOLEAN) { static_cast<TSystemTimer*>(timer)->FTick(); };
  HANDLE handle = nullptr;
  if (!CreateTimerQueueTimer(&handle, nullptr, fire, this, periodMs, periodMs, WT_EXECUTEINTIMERTHREAD)) return false;
  FHandle = handle;
  return true;
}

void TSystemTimer::Stop() {
  const HANDLE waitForTicks = INVALID_HANDLE_VALUE;
  if (const HANDLE handle = FHandle.exchange(nullptr)) DeleteTimerQueueTimer(nullptr, handle, waitForTicks);
}

void TSystemTimer::ChangePeriod(int periodMs) {
  if (const HANDLE handle = FHandle) ChangeTimerQueueTimer(nullptr, handle, periodMs, periodMs);
}

TTimerResolution::TTimerResolution(int wantedMs) : FPeriod(wantedMs) {
  if (TIMECAPS offered; timeGetDevCaps(&offered, sizeof offered) == TIMERR_NOERROR) {
    FPeriod = std::clamp(FPeriod, offered.wPeriodMin, offered.wPeriodMax);
  }
  timeBeginPeriod(FPeriod);
}

TTimerResolution::~TTimerResolution() { timeEndPeriod(FPeriod); }

HWND CreateMessageWindow(const wchar_t* className, WNDPROC procedure) {
  // A class outlives its module, so an earlier load at this address may have left one with a stale procedure.
  WNDCLASSW present{};
  const bool isRegistered = GetClassInfoW(ThisModule(), className, &present);
  if (!isRegistered || present.lpfnWndProc != procedure) {
    if (isRegistered) UnregisterClassW(className, ThisModule());
    const WNDCLASSW wanted{.lpfnWndProc = procedure, .hInstance = ThisModule(), .lpszClassName = className};
    if (!RegisterClassW(&wanted)) return nullptr;
  }
  return CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ThisModule(), nullptr);
}

void DestroyMessageWindow(HWND window, const wchar_t* className) {
  if (!DestroyWindow(window)) {
    // Only its own thread can destroy a window, and by then our procedure may be gone.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcW));
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  UnregisterClassW(className, ThisModule());
}

}  // namespace evo
