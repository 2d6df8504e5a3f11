/*
 * Turns the ticks of a system timer into calls of the registered callbacks, with frame times
 * measured between them. The first registration creates the hidden window and starts the timer;
 * when the last callback goes, the timer stops but the window stays for the next start. PostTick
 * posts a message from the timer thread, WindowProc hands it to Tick, and Tick measures the frame
 * before it calls anyone, so that callbacks read current figures.
 */
#include "services/fontcache/FrameClock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <utility>

#include "classlib/Exceptions.h"
#include "classlib/ScopeExit.h"
#include "services/fontcache/AnimCallbackList.h"
#include "support/QuickAnimTimers.h"
#include "support/SystemTimer.h"
#include "support/VistaUtil.h"

namespace evo {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr wchar_t kWindowClass[] = L"TAnimClockWindow";
constexpr UINT kTickMessage = WM_USER;

/// A longer stall counts as this, which bounds the steps that the animations take to catch up.
constexpr milliseconds kLongestFrame{1000};

/// At the system's default of about 16 ms, frames would come in uneven pairs.
constexpr int kTimerResolutionMs = 1;

void CallDirectly(const TAnimMethod* method) noexcept { method->Code(method->Object); }

/// A system timer posts the ticks, one at a time, to a hidden window of the user-interface thread.
class TFrameClock final : public SharedAnimClock {
 public:
  explicit TFrameClock(int32_t period) : FPeriod(period), FFrameTime(period) {}

  void SetCaller(TAnimCaller caller) override { FCaller = caller ? caller : CallDirectly; }
  int32_t GetElapsedFrames() override { return FElapsedFrames; }
  int32_t GetFrameTime() override { return FFrameTime; }
  int32_t GetPeriod() override { return FPeriod; }
  int32_t GetCallbackCount() override { return FCallbacks.Count(); }
  void Release() override { delete this; }

  void SetPeriod(int32_t period) override {
    // MeasureFrame divides by the period, so one of zero or less is ignored.
    if (period <= 0 || period == FPeriod) return;
    FPeriod = period;
    FTimer.ChangePeriod(period);
    RestartTime();
  }

  // Moves the last tick forward, never back, so that time spent hidden is not played at once. With
  // a period of 16 ms and a last tick 500 ms ago, it becomes 16 ms ago.
  void NotifyShown() override { FLastTick = std::max(FLastTick, Now() - milliseconds(FPeriod)); }

  TAnimRegistration RegisterCallback(const TAnimMethod* method) override {
    if (!method || !Wake()) return arRefused;
    // Wake comes before Add, so a timer started for a callback that is then refused must be
    // stopped again. With other callbacks registered this does nothing.
    const TScopeExit sleepIfRefused([this] { SleepIfIdle(); });
    return Guarded(arRefused, [&] { return FCallbacks.Add(*method); });
  }

  bool UnregisterCallback(const TAnimMethod* method) override {
    const bool removed = method && FCallbacks.Remove(*method);
    SleepIfIdle();
    return removed;
  }

  bool UnregisterCallbacksOf(const void* object) override {
    const bool removed = FCallbacks.RemoveAllOf(object);
    SleepIfIdle();
    return removed;
  }

 private:
  using TInstant = std::chrono::time_point<steady_clock, milliseconds>;

  ~TFrameClock() {
    // The timer stops first, since PostTick uses the window. Clearing the user data keeps
    // WindowProc from reaching a clock that is being destroyed.
    FTimer.Stop();
    if (!FWindow) return;
    SetWindowLongPtrW(FWindow, GWLP_USERDATA, 0);
    DestroyMessageWindow(FWindow, kWindowClass);
  }

  static TInstant Now() { return std::chrono::floor<milliseconds>(steady_clock::now()); }

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kTickMessage) return DefWindowProcW(window, message, wParam, lParam);
    if (auto* clock = reinterpret_cast<TFrameClock*>(GetWindowLongPtrW(window, GWLP_USERDATA))) clock->Tick();
    return 0;
  }

  bool NeedWindow() {
    if (FWindow) return true;
    FWindow = CreateMessageWindow(kWindowClass, WindowProc);
    if (FWindow) SetWindowLongPtrW(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return FWindow != nullptr;
  }

  bool Wake() {
    if (FTimer.IsRunning()) return true;
    if (!NeedWindow() || !FTimer.Start(FPeriod, Bind<&TFrameClock::PostTick>(this))) return false;
    FResolution.emplace(kTimerResolutionMs);
    RestartTime();
    return true;
  }

  void SleepIfIdle() {
    if (FCallbacks.Count() > 0) return;
    FTimer.Stop();
    FResolution.reset();
  }

  void RestartTime() {
    // The time spent asleep must not count as a frame, nor a remainder measured against an earlier
    // period.
    FLastTick = Now();
    FFrameTime = FPeriod;
    FElapsedFrames = 1;
    FUncountedMs = 0;
  }

  /// On the timer thread.
  void PostTick() {
    // At most one tick waits in the queue, however slow the window's thread is. If posting fails
    // the flag is lowered, or no tick would ever be posted again.
    if (!FTickPosted.exchange(true) && !PostMessageW(FWindow, kTickMessage, 0, 0)) FTickPosted = false;
  }

  void Tick() {
    // Lowered before the callbacks run, so that a tick posted meanwhile shows that they overran.
    FTickPosted = false;
    if (std::exchange(FSkipNextTick, false)) return;
    MeasureFrame();

    // A callback may release the clock, after which no member may be touched.
    const TWatch alive(&FCallbacks);
    FCallbacks.CallAll(FCaller);
    if (!alive) return;

    // Posted messages go before input and painting, which therefore get the frame after one that overran its period.
    FSkipNextTick = FTickPosted;
  }

  void MeasureFrame() {
    const TInstant now = Now();
    FFrameTime =
        static_cast<int32_t>(std::clamp(now - std::exchange(FLastTick, now), milliseconds(1), kLongestFrame).count());

    // What a count of whole frames leaves over is carried on, so that the count keeps pace with the time.
    FUncountedMs += FFrameTime;
    // Rounds to the nearest whole frame, but at least one. With a period of 16, a frame of 25 ms
    // gives (25 + 8) / 16 = 2 and leaves -7; a following 16 ms makes 9, which counts as 1.
    FElapsedFrames = std::max((FUncountedMs + FPeriod / 2) / FPeriod, 1);
    // Very short frames still count as one each; the limit keeps the debt they build up to half a
    // period.
    FUncountedMs = std::max(FUncountedMs - FElapsedFrames * FPeriod, -FPeriod / 2);
  }

  TAnimCallbackList FCallbacks;
  TAnimCaller FCaller = CallDirectly;

  HWND FWindow = nullptr;
  TSystemTimer FTimer;
  std::optional<TTimerResolution> FResolution;
  std::atomic<bool> FTickPosted = false;
  bool FSkipNextTick = false;

  int32_t FPeriod;
  int32_t FFrameTime;
  int32_t FElapsedFrames = 1;
  int32_t FUncountedMs = 0;
  TInstant FLastTick;
};

int32_t DisplayFramePeriod() {
  BindVistaApis();
  const TScopeExit unbind(UnbindVistaApis);
  return std::abs(GetFramePeriod(0));
}

}  // namespace

SharedAnimClock* CreateFrameClock() { return new TFrameClock(DisplayFramePeriod()); }

}  // namespace evo
