// The animation clock as the DLL hands it out.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>

#include "services/include/SharedAnimClock.h"
#include "support/FontCacheLibrary.h"
#include "support/QuickAnimTimers.h"
#include "tests/kit/Pump.h"

namespace evo {
namespace {

// Found by class name, so a test can ask whether the window exists even after the clock is
// released.
HWND ClockWindow() { return FindThreadMessageWindow(L"TAnimClockWindow"); }

/// Counts its calls, and does what the test says in each.
struct TCallback {
  int Calls = 0;
  std::function<void()> Action = [] {};
  // Holds this object's own address, so a copy would still count on the original. The count goes
  // up before the action runs, so an action that pumps messages finds its own call counted.
  const TAnimMethod Method{[](void* self) {
                             ++static_cast<TCallback*>(self)->Calls;
                             static_cast<TCallback*>(self)->Action();
                           },
                           this};
};

class FrameClock : public testing::Test {
 protected:
  // Runs before the callbacks below are destroyed, so the clock does not outlive them while it
  // holds their addresses.
  ~FrameClock() override { Release(); }

  void Release() {
    // The pointer is cleared before the call, so a test may release early and the destructor then
    // does nothing.
    if (FClock) std::exchange(FClock, nullptr)->Release();
  }

  SharedAnimClock* FClock = FontCacheLibrary.AcquireSharedAnimTimer();
  TCallback FFirst, FSecond;
};

TEST_F(FrameClock, ItsOperationsSitAtTheirPlacesInTheTable) {
  // Places count from one, and the second argument only fixes the result type: call(2, 0) calls
  // table[1] with the clock alone and reads an int.
  const auto call = [&]<class TResult, class... TArgs>(int place, TResult, TArgs... args) {
    void* const* const table = *reinterpret_cast<void* const* const*>(FClock);
    return reinterpret_cast<TResult (*)(void*, TArgs...)>(table[place - 1])(FClock, args...);
  };
  EXPECT_EQ(call(2, 0), 1);
  EXPECT_EQ(call(3, 0), std::abs(GetFramePeriod(0))) << "before any tick";
  call(5, 0, 25);
  // A period of zero changes nothing: the 25 stays.
  call(5, 0, 0);
  EXPECT_EQ(call(3, 0), 25);

  const TAnimMethod empty;
  EXPECT_EQ(call(9, 0, &empty), 0);
  EXPECT_EQ(call(9, 0, &FFirst.Method), 1);
  EXPECT_EQ(call(9, 0, &FFirst.Method), 2);
  // One removal by method undoes both registrations, so the removal by object that follows finds
  // nothing.
  EXPECT_TRUE(call(10, false, &FFirst.Method));
  EXPECT_FALSE(call(11, false, &FFirst));
  call(9, 0, &FFirst.Method);
  EXPECT_TRUE(call(11, false, &FFirst));

  call(6, 0);
  FClock = nullptr;
  EXPECT_EQ(ClockWindow(), nullptr);
}

TEST_F(FrameClock, ALateTickStandsForAllTheFramesItMissed) {
  FClock->SetPeriod(10);
  FFirst.Action = [&, thread = GetCurrentThreadId()] { EXPECT_EQ(GetCurrentThreadId(), thread); };
  FClock->RegisterCallback(&FFirst.Method);
  Sleep(120);
  // With no messages pumped for 120 ms, a single tick reports the whole wait, about 12 frames of
  // 10 ms.
  ASSERT_TRUE(PumpSinglyUntil([&] { return FFirst.Calls == 1; }));
  EXPECT_GE(FClock->GetFrameTime(), 100);
  EXPECT_NEAR(FClock->GetElapsedFrames(), FClock->GetFrameTime() / 10.0, 0.5);
}

TEST_F(FrameClock, TheTimeAWindowTookToAppearIsNotCharged) {
  FClock->RegisterCallback(&FFirst.Method);
  Sleep(200);
  const ULONGLONG shownAt = GetTickCount64();
  FClock->NotifyShown();
  ASSERT_TRUE(PumpSinglyUntil([&] { return FFirst.Calls == 1; }));
  // Had the 200 ms sleep been charged, the frame time would exceed this bound by about 100 ms.
  EXPECT_LT(FClock->GetFrameTime(), GetTickCount64() - shownAt + 100);
}

TEST_F(FrameClock, GoesOnInsideACallbacksModalLoop) {
  FFirst.Action = [&] { EXPECT_TRUE(PumpSinglyUntil([&] { return FSecond.Calls >= 3; })); };
  FClock->RegisterCallback(&FFirst.Method);
  FClock->RegisterCallback(&FSecond.Method);
  ASSERT_TRUE(PumpSinglyUntil([&] { return FFirst.Calls > 0; }));
  // The first callback is still running while the second gets its three ticks, and it must not be
  // entered again.
  EXPECT_EQ(FFirst.Calls, 1);
}

TEST_F(FrameClock, SlowCallbacksLeaveRoomForMessagesOfLowerPriority) {
  FClock->SetPeriod(10);
  // Each call outlasts the period, so the next tick is already due when it returns. WM_TIMER is
  // delivered only when no posted message waits.
  FFirst.Action = [] { Sleep(30); };
  FClock->RegisterCallback(&FFirst.Method);
  ASSERT_TRUE(PumpSinglyUntil([&] { return FFirst.Calls > 0; }));

  static bool hasFired;
  hasFired = false;
  const UINT_PTR windowTimer = SetTimer(nullptr, 0, 1, [](HWND, UINT, UINT_PTR, DWORD) { hasFired = true; });
  EXPECT_TRUE(PumpSinglyUntil([] { return hasFired; }));
  KillTimer(nullptr, windowTimer);
}

TEST_F(FrameClock, SleepsWhileNothingIsRegisteredAndWakesAgain) {
  FClock->SetPeriod(1);
  FFirst.Action = [&] { FClock->UnregisterCallbacksOf(&FFirst); };
  FClock->RegisterCallback(&FFirst.Method);
  ASSERT_TRUE(PumpSinglyUntil([&] { return FFirst.Calls == 1; }));

  MSG tick;
  // Clears a tick that may already be queued, so that the check after the sleep sees only new
  // ones.
  if (PeekMessageW(&tick, ClockWindow(), 0, 0, PM_REMOVE)) DispatchMessageW(&tick);
  Sleep(50);
  EXPECT_FALSE(PeekMessageW(&tick, ClockWindow(), 0, 0, PM_NOREMOVE));

  FClock->RegisterCallback(&FFirst.Method);
  EXPECT_TRUE(PumpSinglyUntil([&] { return FFirst.Calls == 2; }));
}

TEST_F(FrameClock, ACallbackMayReleaseIt) {
  FFirst.Action = [&] { Release(); };
  FClock->RegisterCallback(&FFirst.Method);
  FClock->RegisterCallback(&FSecond.Method);
  ASSERT_TRUE(PumpSinglyUntil([&] { return FFirst.Calls == 1; }));
  EXPECT_EQ(FSecond.Calls, 0);

  WNDCLASSW windowClass;
  EXPECT_EQ(ClockWindow(), nullptr);
  // The class belongs to the DLL's module, and its registration must go along with the window.
  EXPECT_FALSE(GetClassInfoW(GetModuleHandleW(L"SharedFontCache_x64.dll"), L"TAnimClockWindow", &windowClass));
}

TEST_F(FrameClock, ReleasedFromAnotherThreadItLeavesNoWindowEither) {
  FClock->RegisterCallback(&FFirst.Method);
  ASSERT_NE(ClockWindow(), nullptr);
  std::thread([&] { Release(); }).join();
  // A window can be destroyed only by the thread that created it, so it may last until this thread
  // pumps.
  EXPECT_TRUE(PumpSinglyUntil([] { return ClockWindow() == nullptr; }));
  EXPECT_EQ(FFirst.Calls, 0);
}

}  // namespace
}  // namespace evo
