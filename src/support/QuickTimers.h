// Timer components. They tick on the system's timer thread, which keeps better time than a window timer, and post each
// tick to one hidden window, so that OnTimer runs on the user-interface thread. All their members belong to that
// thread.

#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "classlib/Component.h"
#include "support/SystemTimer.h"

namespace evo {

/// wParam is the timer, lParam the number of ticks skipped before this one.
inline constexpr UINT WM_QUICKTIMERTICK = 0x8FFC;

enum TQuickTimerMode : uint8_t {
  QT_Normal,
  QT_Video,  ///< Coalesces, and aims each tick at a vertical blank. Like QT_Normal without the compositor's timing.
};

/// The receiving end: the way of a tick from the window's queue to OnTimer.
class TQuickBaseTimer : public TComponent {
 public:
  using TComponent::TComponent;

  /// May stop, change or free the timer.
  TNotifyEvent OnTimer;

  /// In milliseconds.
  int Interval() const { return FInterval; }
  /// During OnTimer, the ticks that were skipped before this one; 0 at other times.
  int SkippedTicks() const { return FSkippedTicks; }

 protected:
  void BeginTicks();
  /// No tick may be running. None is delivered afterwards.
  void EndTicks();

  // On the timer thread.
  void PostTick();
  void PostTickUnlessPending();

  int FInterval = 100;

 private:
  static LRESULT CALLBACK QuickTimerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static void CreateTimerWindow();

  bool Post(int skipped);
  void DeliverTick(int skipped);
  void PurgeTicks();

  HWND FWindow = nullptr;
  std::atomic<bool> FTickPending = false;  ///< A tick is posted, and its OnTimer has not returned.
  std::atomic<int> FSkippedCount = 0;
  int FSkippedTicks = 0;
};

/// The sending end: the system timer and its settings.
class TQuickCustomTimer : public TQuickBaseTimer {
 public:
  static constexpr int kSystemResolution = -1;

  using TQuickBaseTimer::TQuickBaseTimer;

  bool Enabled() const { return FEnabled; }
  /// A running timer starts counting anew.
  void SetInterval(int milliseconds);

  int Resolution() const { return FResolution; }
  /// The resolution in milliseconds to hold the system's timers to, whether this one runs or not.
  void SetResolution(int milliseconds);

  TQuickTimerMode Mode() const { return FMode; }
  /// Takes effect at the next start.
  void SetMode(TQuickTimerMode mode) { FMode = mode; }

  bool NoOverflow() const { return FNoOverflow; }
  /// Skips the ticks that fall due while one is waiting or being handled. Takes effect at the next start.
  void SetNoOverflow(bool noOverflow) { FNoOverflow = noOverflow; }

 protected:
  void BeforeDestruction() override;

  virtual bool StartTimer();
  virtual void StopTimer();

  bool FEnabled = false;

 private:
  TEvent<void()> ChooseTickRoutine();
  void PostVideoTick();

  TSystemTimer FSystemTimer;
  std::optional<TTimerResolution> FBegunPeriod;
  int FResolution = kSystemResolution;
  TQuickTimerMode FMode = QT_Normal;
  bool FNoOverflow = false;
};

class TQuickTimer : public TQuickCustomTimer {
 public:
  using TQuickCustomTimer::TQuickCustomTimer;

  /// Enabled stays false when the system makes no timer.
  void SetEnabled(bool enabled);
};

/// The milliseconds until a video tick: just after the vertical blank nearest to one interval from now, but within one
/// and a half intervals. `untilBlank` (to any one blank, past ones included) and `refreshPeriod` are in counts of a
/// counter that runs at `frequency`.
int VideoTickDelay(int intervalMs, int64_t untilBlank, int64_t refreshPeriod, int64_t frequency);

/// At shut-down, when every timer has been freed.
void DestroyTimerWindow();

}  // namespace evo
