#include "support/QuickTimers.h"

#include <algorithm>
#include <utility>

#include "classlib/Exceptions.h"
#include "support/QuickAnimTimers.h"
#include "support/QuickLists.h"
#include "support/SysTools.h"
#include "support/VistaUtil.h"

namespace evo {
namespace {

constexpr wchar_t kTimerWindowClass[] = L"TTimerWindow";

HWND QuickTimerWindow = nullptr;

// A message loop may have taken a tick out of the queue, beyond the reach of a purge, just before its timer is freed.
TQuickList<TQuickBaseTimer> RunningTimers(false);

void PostAgain(const MSG& message) {
  if (message.message == WM_QUIT) {
    PostQuitMessage(static_cast<int>(message.wParam));
  } else {
    PostMessageW(message.hwnd, message.message, message.wParam, message.lParam);
  }
}

}  // namespace

void TQuickBaseTimer::CreateTimerWindow() {
  if (!QuickTimerWindow) QuickTimerWindow = CreateMessageWindow(kTimerWindowClass, QuickTimerWndProc);
}

void DestroyTimerWindow() {
  if (QuickTimerWindow) DestroyMessageWindow(std::exchange(QuickTimerWindow, nullptr), kTimerWindowClass);
}

LRESULT CALLBACK TQuickBaseTimer::QuickTimerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_QUICKTIMERTICK) return DefWindowProcW(window, message, wParam, lParam);
  auto* const timer = reinterpret_cast<TQuickBaseTimer*>(wParam);
  if (RunningTimers.IndexOf(timer) >= 0) timer->DeliverTick(static_cast<int>(lParam));
  return 0;
}

void TQuickBaseTimer::BeginTicks() {
  CreateTimerWindow();
  FWindow = QuickTimerWindow;
  RunningTimers.Add(this);
}

void TQuickBaseTimer::EndTicks() {
  if (RunningTimers.Remove(this) < 0) return;
  FTickPending = false;
  FSkippedCount = 0;
  PurgeTicks();
}

bool TQuickBaseTimer::Post(int skipped) {
  return FWindow && PostMessageW(FWindow, WM_QUICKTIMERTICK, reinterpret_cast<WPARAM>(this), skipped);
}

void TQuickBaseTimer::PostTick() { Post(0); }

void TQuickBaseTimer::PostTickUnlessPending() {
  if (FTickPending.exchange(true)) {
    ++FSkippedCount;
  } else if (!Post(FSkippedCount.exchange(0))) {
    // A tick that was never posted is not pending, or no later tick of this timer would be posted.
    FTickPending = false;
  }
}

void TQuickBaseTimer::DeliverTick(int skipped) {
  const TWatch alive(this);
  FSkippedTicks = skipped;
  Guarded([this] { OnTimer(this); });
  if (!alive) return;
  FTickPending = false;
  FSkippedTicks = 0;
}

void TQuickBaseTimer::PurgeTicks() {
  // The system hands out a waiting WM_QUIT whatever the filter.
  TBufList<MSG> others;
  for (MSG message; FWindow && PeekMessageW(&message, FWindow, WM_QUICKTIMERTICK, WM_QUICKTIMERTICK, PM_REMOVE);) {
    const bool isOwnTick = message.message == WM_QUICKTIMERTICK && message.wParam == reinterpret_cast<WPARAM>(this);
    if (!isOwnTick) *others.Add() = message;
  }
  for (const MSG* message : others) PostAgain(*message);
}

void TQuickCustomTimer::BeforeDestruction() {
  StopTimer();
  SetResolution(kSystemResolution);
  TQuickBaseTimer::BeforeDestruction();
}

void TQuickCustomTimer::SetInterval(int milliseconds) {
  if (milliseconds == FInterval) return;
  StopTimer();
  FInterval = milliseconds;
  if (FEnabled) StartTimer();
}

void TQuickCustomTimer::SetResolution(int milliseconds) {
  if (milliseconds == FResolution) return;
  FResolution = milliseconds;
  FBegunPeriod.reset();
  if (milliseconds >= 0) FBegunPeriod.emplace(milliseconds);
}

bool TQuickCustomTimer::StartTimer() {
  StopTimer();
  BeginTicks();
  if (FSystemTimer.Start(FInterval, ChooseTickRoutine())) return true;
  EndTicks();
  return false;
}

void TQuickCustomTimer::StopTimer() {
  FSystemTimer.Stop();
  EndTicks();
}

TEvent<void()> TQuickCustomTimer::ChooseTickRoutine() {
  if (FMode == QT_Video && PerfFrequency() != 0 && GetFramePeriod(0) > 0)
    return Bind<&TQuickCustomTimer::PostVideoTick>(this);
  return FNoOverflow ? Bind<&TQuickCustomTimer::PostTickUnlessPending>(this) : Bind<&TQuickCustomTimer::PostTick>(this);
}

void TQuickCustomTimer::PostVideoTick() {
  PostTickUnlessPending();
  int delay = FInterval;
  if (DWM_TIMING_INFO timing; GetDwmTimingInfo(nullptr, timing) == S_OK && timing.qpcRefreshPeriod != 0) {
    const int64_t untilBlank = static_cast<int64_t>(timing.qpcVBlank) - PerfCounter();
    delay = VideoTickDelay(FInterval, untilBlank, static_cast<int64_t>(timing.qpcRefreshPeriod), PerfFrequency());
  }
  FSystemTimer.ChangePeriod(delay);
}

int VideoTickDelay(int intervalMs, int64_t untilBlank, int64_t refreshPeriod, int64_t frequency) {
  constexpr int kAfterBlankMs = 2;
  constexpr int64_t kMsPerSecond = 1000;
  const int64_t intervalCounts = intervalMs * frequency / kMsPerSecond;
  const int64_t periodsToNearest = (intervalCounts + refreshPeriod / 2 - untilBlank) / refreshPeriod;
  const int64_t untilNearest = untilBlank + periodsToNearest * refreshPeriod;
  const int64_t delay = std::max<int64_t>(untilNearest * kMsPerSecond / frequency + kAfterBlankMs, 1);
  const int64_t longest = int64_t{intervalMs} * 3 / 2;
  return static_cast<int>(std::min(delay, longest));
}

void TQuickTimer::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  if (!enabled) StopTimer();
  FEnabled = enabled && StartTimer();
}

}  // namespace evo
