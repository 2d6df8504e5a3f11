/*
 * Runs the timers against real Windows timing and the test thread's own message queue. A tick is a
 * posted WM_QUICKTIMERTICK with the timer in wParam and the skipped count in lParam, and OnTimer
 * runs once the test thread dispatches it. So the tests steer by blocking that thread, by taking
 * or forging queued ticks, or by pumping until a condition holds. The last part checks the one
 * shared auto-repeat timer, which a caller may stop if its handler holds it.
 */
#include "support/QuickTimers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "support/AutoRepeat.h"
#include "support/SysTools.h"
#include "tests/kit/Pump.h"
#include "tests/support/FakeCompositor.h"

namespace evo {
namespace {

// An hour in milliseconds, so a timer started with it posts nothing by itself while a test runs.
constexpr int kNever = 3'600'000;

// Enables the timer last, so that it starts with its interval, coalescing and handler already in
// place.
TOwned<TQuickTimer> StartTimer(int interval, TNotifyEvent handler, bool noOverflow = false) {
  TOwned<TQuickTimer> timer = CreateOwned<TQuickTimer>();
  timer->SetInterval(interval);
  timer->SetNoOverflow(noOverflow);
  timer->OnTimer = handler;
  timer->SetEnabled(true);
  return timer;
}

/// Blocks, dispatching nothing, while the timer thread runs through `count` periods of 2 ms.
void BlockForTicks(int count) {
  // Atomic, because the timer thread counts while this thread reads.
  std::atomic<int> ticks = 0;
  auto countTick = [&] { ++ticks; };
  // Declared after the counter and the callback that it uses, so it is destroyed before them.
  TSystemTimer witness;
  ASSERT_TRUE(witness.Start(2, countTick));
  while (ticks < count) Sleep(1);
}

/// Takes the ticks that are waiting now out of the queue.
std::vector<MSG> TakeTicks() {
  std::vector<MSG> ticks;
  for (MSG tick; PeekMessageW(&tick, nullptr, WM_QUICKTIMERTICK, WM_QUICKTIMERTICK, PM_REMOVE);) {
    ticks.push_back(tick);
    // A running 2 ms timer can post while this loop removes; the cap makes sure that the loop
    // ends.
    if (ticks.size() == 10) break;
  }
  return ticks;
}

HWND TimerWindow() { return FindThreadMessageWindow(L"TTimerWindow"); }

// Forges a tick in the same form as a real one, so that a test can choose the order and the
// skipped count.
void PostTickOf(TQuickBaseTimer* timer, int skipped) {
  PostMessageW(TimerWindow(), WM_QUICKTIMERTICK, reinterpret_cast<WPARAM>(timer), skipped);
}

// Three ticks are needed, so the timer has to outlive at least two exceptions thrown by its own
// handler.
TEST(QuickTimer, TicksOnTheThreadThatStartedItEvenAfterAnException) {
  const DWORD thread = GetCurrentThreadId();
  int ticks = 0;
  auto handler = [&](TObject*) {
    EXPECT_EQ(GetCurrentThreadId(), thread);
    ++ticks;
    throw std::runtime_error("from a handler");
  };
  const auto timer = StartTimer(1, handler, true);
  EXPECT_TRUE(PumpSinglyUntil([&] { return ticks >= 3; }));
}

TEST(QuickTimer, UnhandledTicksQueueUpUnlessTheyAreCoalesced) {
  for (const bool noOverflow : {false, true}) {
    const auto timer = StartTimer(2, nullptr, noOverflow);
    BlockForTicks(10);
    EXPECT_EQ(TakeTicks().size() == 1, noOverflow);
  }
}

// The first call blocks for ten periods, and the ticks missed meanwhile are reported to the
// second. The bound of 3 leaves room for uneven timing. Outside the handler the count reads 0
// again.
TEST(QuickTimer, ReportsTheTicksSkippedWhileItsHandlerBlocked) {
  std::vector<int> skipped;
  auto handler = [&](TObject* sender) {
    skipped.push_back(static_cast<TQuickTimer*>(sender)->SkippedTicks());
    if (skipped.size() == 1) BlockForTicks(10);
  };
  const auto timer = StartTimer(2, handler, true);
  ASSERT_TRUE(PumpSinglyUntil([&] { return skipped.size() == 2; }));
  EXPECT_EQ(skipped[0], 0);
  EXPECT_GE(skipped[1], 3);
  EXPECT_EQ(timer->SkippedTicks(), 0);
}

TEST(QuickTimer, StoppingDropsItsOwnTicksAndKeepsTheRestInOrder) {
  const auto stopped = StartTimer(kNever, nullptr);
  const auto other = StartTimer(kNever, nullptr);
  PostTickOf(other.get(), 1);
  PostTickOf(stopped.get(), 2);
  PostTickOf(other.get(), 3);
  // Posted before the stop, so that clearing the queue has a chance to lose it: PeekMessage can
  // return WM_QUIT whatever message range it is asked for.
  PostQuitMessage(42);

  stopped->SetEnabled(false);
  std::vector<LPARAM> left;
  MSG message{};
  // WM_QUIT comes out after the posted messages, so the loop sees the remaining ticks first and
  // leaves the quit in `message`.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
    if (message.message == WM_QUICKTIMERTICK) left.push_back(message.lParam);
  }
  EXPECT_EQ(left, (std::vector<LPARAM>{1, 3}));
  EXPECT_EQ(message.message, UINT{WM_QUIT});
  EXPECT_EQ(message.wParam, 42u);
}

TEST(QuickTimer, ATickAlreadyTakenFromTheQueueDoesNotReachAStoppedTimer) {
  auto handler = [](TObject*) { ADD_FAILURE(); };
  const auto timer = StartTimer(1, handler, true);
  BlockForTicks(3);
  const std::vector<MSG> taken = TakeTicks();
  ASSERT_EQ(taken.size(), 1u);
  // The tick is already out of the queue, so stopping cannot remove it there; its dispatch has to
  // find out that the timer no longer runs.
  timer->SetEnabled(false);
  DispatchMessageW(&taken[0]);
}

/// Leaves its memory behind, filled with a pattern, so that a write after its end shows.
struct TTraceableTimer : TQuickTimer {
  static constexpr char kPattern = 0x5A;
  alignas(TQuickTimer) static inline char Memory[sizeof(TQuickTimer)];

  using TQuickTimer::TQuickTimer;
  // Hands out the same static buffer each time, so only one such timer may exist at once.
  static void* operator new(size_t) { return Memory; }
  // The volatile writes keep the compiler from dropping the fill as stores to a dead object.
  static void operator delete(void*) { std::fill_n(static_cast<volatile char*>(Memory), sizeof Memory, kPattern); }
};

TEST(QuickTimer, AHandlerMayFreeItsTimer) {
  TWatch<TQuickTimer> timer = Create<TTraceableTimer>(nullptr);
  auto handler = [&](TObject*) { timer->Free(); };
  timer->OnTimer = handler;
  timer->SetInterval(1);
  timer->SetEnabled(true);
  // The watch turns null when the timer is freed. Had the timer written to its own fields after
  // the handler returned, some byte would differ from the pattern.
  ASSERT_TRUE(PumpSinglyUntil([&] { return !timer; }));
  EXPECT_EQ(std::ranges::count(TTraceableTimer::Memory, TTraceableTimer::kPattern),
            std::ssize(TTraceableTimer::Memory));
}

TEST(QuickTimer, AResolutionIsBroughtIntoTheSystemsRange) { EXPECT_EQ(TTimerResolution(0).Period(), 1); }

TEST(QuickTimer, VideoTicksAimJustAfterTheNearestBlank) {
  constexpr int64_t kMicroseconds = 1'000'000;
  EXPECT_EQ(VideoTickDelay(16, -2'000, 16'667, kMicroseconds), 16);
  EXPECT_EQ(VideoTickDelay(16, -52'000, 16'667, kMicroseconds), 16) << "from a blank long past";
  // Blanks fall at 5, 21.667 and 38.334 ms. The one nearest to 33 is 38.334, and 40 lies just
  // after it.
  EXPECT_EQ(VideoTickDelay(33, 5'000, 16'667, kMicroseconds), 40);
  // The nearest blank is 9 ms away, but 1.5 times 4 caps the delay at 6.
  EXPECT_EQ(VideoTickDelay(4, 9'000, 16'667, kMicroseconds), 6) << "at most one and a half intervals";
  // The nearest blank was 5 ms ago, so the delay is raised to its minimum of 1.
  EXPECT_EQ(VideoTickDelay(2, -5'000, 16'667, kMicroseconds), 1) << "never in the past";
}

TEST(QuickTimer, VideoModeAsksTheCompositorAtEachTickOnlyIfItKnowsTheRate) {
  for (const UINT32 rate : {60, 0}) {
    TFakeCompositor compositor;
    compositor.Timing.rateRefresh = {rate, 1};
    // Set for both rates, so that the rate alone decides whether the compositor is asked again.
    compositor.Timing.qpcRefreshPeriod = PerfFrequency() / 60;
    int ticks = 0;
    auto handler = [&](TObject*) { ++ticks; };
    const auto timer = CreateOwned<TQuickTimer>();
    timer->OnTimer = handler;
    timer->SetMode(QT_Video);
    timer->SetInterval(16);
    timer->SetEnabled(true);

    ASSERT_TRUE(PumpSinglyUntil([&] { return ticks >= 4; }));
    EXPECT_EQ(compositor.TimingQueries >= 4, rate != 0);
  }
}

struct TRepeater {
  void Step(TObject*) {
    ++Steps;
    // Shortens the wait from the 20 it was started with, from inside the timer's own tick.
    AutoRepeatTimer()->SetInterval(1);
  }
  void Other(TObject*) {}
  int Steps = 0;
};

// A handler matches only if both object and method agree, so another method of the holder is
// refused, as is the same method of a stranger. StopAutoRepeatFor goes by the object alone.
TEST(AutoRepeat, OnlyItsHolderStopsIt) {
  TRepeater holder, stranger;
  StartAutoRepeat(20, Bind<&TRepeater::Step>(&holder));
  ASSERT_TRUE(PumpSinglyUntil([&] { return holder.Steps >= 3; }));

  EXPECT_FALSE(StopAutoRepeat(Bind<&TRepeater::Other>(&holder)));
  EXPECT_FALSE(StopAutoRepeat(Bind<&TRepeater::Step>(&stranger)));
  EXPECT_FALSE(StopAutoRepeatFor(&stranger));
  EXPECT_TRUE(AutoRepeatTimer()->Enabled());
  EXPECT_TRUE(StopAutoRepeatFor(&holder));
  EXPECT_FALSE(AutoRepeatTimer()->Enabled());

  StartAutoRepeat(kNever, Bind<&TRepeater::Step>(&stranger));
  EXPECT_TRUE(StopAutoRepeat(Bind<&TRepeater::Step>(&stranger)));
  EXPECT_FALSE(AutoRepeatTimer()->Enabled());
}

}  // namespace
}  // namespace evo
