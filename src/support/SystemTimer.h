// What a timer that ticks on the user-interface thread is made of: a system timer that fires on the system's timer
// thread, a hidden window to post its ticks to, and a claim on a finer timer resolution.

#pragma once

#include <atomic>

#include "classlib/Event.h"
#include "classlib/Win32.h"

namespace evo {

/// A periodic timer on the process's default timer queue.
class TSystemTimer {
 public:
  TSystemTimer() = default;
  TSystemTimer(const TSystemTimer&) = delete;
  TSystemTimer& operator=(const TSystemTimer&) = delete;
  ~TSystemTimer() { Stop(); }

  /// `tick` runs on the system's timer thread, which every timer of the process shares: it must not wait or throw.
  /// False when the system makes no timer.
  bool Start(int periodMs, TEvent<void()> tick);
  /// Returns when no tick runs any more. Not from a tick.
  void Stop();
  bool IsRunning() const { return FHandle != nullptr; }

  /// Counts a new period from now. Also from a tick.
  void ChangePeriod(int periodMs);

 private:
  std::atomic<HANDLE> FHandle = nullptr;
  TEvent<void()> FTick;
};

/// Holds the system's timers to a resolution for as long as it lives.
class TTimerResolution {
 public:
  /// `wantedMs` is brought into the range that the system offers.
  explicit TTimerResolution(int wantedMs);
  TTimerResolution(const TTimerResolution&) = delete;
  TTimerResolution& operator=(const TTimerResolution&) = delete;
  ~TTimerResolution();

  int Period() const { return static_cast<int>(FPeriod); }

 private:
  UINT FPeriod;
};

/// A message-only window of this module, belonging to the calling thread; null on failure.
HWND CreateMessageWindow(const wchar_t* className, WNDPROC procedure);
/// Also unregisters the class, with its last window. From any thread, since the host chooses the one that unloads us.
void DestroyMessageWindow(HWND window, const wchar_t* className);

}  // namespace evo
