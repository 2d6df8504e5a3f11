/*
 * Dispatches the calling thread's messages until a condition holds, and runs a script's steps from
 * a timer that these pumps, or a modal loop, drive. The timer callback finds its script through
 * one global pointer, so only one script at a time gets ticks. Each tick runs at most one step.
 */
#include "tests/kit/Pump.h"

#include <gtest/gtest.h>

#include "classlib/ScopeExit.h"

namespace evo {
namespace {

constexpr ULONGLONG kPatienceMs = 30'000;
constexpr UINT kPollMs = 10;
/// Something that repaints without end must not keep a pump from returning.
constexpr int kMostMessages = 2000;

TScript* RunningScript = nullptr;
bool Stepping = false;

/// False when no message waits.
bool PumpOne() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

// The timeout lets a condition that changes without any message be tested again after about 10 ms.
void AwaitMessage() { MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT); }

}  // namespace

void PumpMessages() {
  for (int count = 0; count < kMostMessages && PumpOne();) ++count;
}

bool PumpUntil(const TCondition& condition) {
  const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
  for (;;) {
    PumpMessages();
    if (condition()) return true;
    if (GetTickCount64() > deadline) return false;
    AwaitMessage();
  }
}

bool PumpSinglyUntil(const TCondition& condition) {
  const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
  while (!condition()) {
    if (GetTickCount64() > deadline) return false;
    if (!PumpOne()) AwaitMessage();
  }
  return true;
}

// A timer's message is the last that a loop takes, so all earlier input has been handled when it fires.
TScript::TScript() : FTimer(SetTimer(nullptr, 0, kPollMs, Tick)) { RunningScript = this; }

TScript::~TScript() {
  KillTimer(nullptr, FTimer);
  RunningScript = nullptr;
  EXPECT_TRUE(Finished()) << FSteps.size() << " steps of the script have not run";
}

TScript& TScript::When(TCondition condition, std::function<void()> action) {
  FSteps.push_back({std::move(condition), std::move(action)});
  return *this;
}

TScript& TScript::Then(std::function<void()> action) {
  return When([] { return true; }, std::move(action));
}

bool TScript::InStep() { return Stepping; }

void TScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (RunningScript) RunningScript->TryStep();
}

void TScript::TryStep() {
  if (Finished()) return;
  // Zero means the front step has not been tried yet, so its 30 seconds start at its first tick,
  // not when it was queued.
  if (FDeadline == 0) FDeadline = GetTickCount64() + kPatienceMs;
  if (FSteps.front().Condition()) {
    // Taken off the queue first, since the action may enter a modal loop whose ticks call this
    // again and must find the next step in front.
    const std::function<void()> action = std::move(FSteps.front().Action);
    FSteps.pop_front();
    FDeadline = 0;
    const TScopedValue stepping(Stepping, true);
    action();
  } else if (GetTickCount64() > FDeadline) {
    ADD_FAILURE() << "The script waits in vain, with " << FSteps.size() << " steps to go";
    // Emptied so that later ticks return at once and the destructor does not report the same
    // failure again.
    FSteps.clear();
    PostQuitMessage(0);
  }
}

HWND FindThreadMessageWindow(const wchar_t* className) {
  // Each search resumes after the last window found, so those of other threads are passed over.
  for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, className, nullptr));) {
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) return window;
  }
  return nullptr;
}

HWND FindProcessWindow(const wchar_t* className, const wchar_t* title) {
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, className, title));) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) return window;
  }
  return nullptr;
}

}  // namespace evo
