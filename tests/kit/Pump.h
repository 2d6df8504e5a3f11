// The message loop of a host that knows nothing of the library, and a way to act inside the library's own modal loops.

#pragma once

#include <deque>
#include <functional>

#include "classlib/Win32.h"

namespace evo {

using TCondition = std::function<bool()>;

/// Translates and dispatches the messages that wait.
void PumpMessages();

/// Pumps until the condition holds. False when it still does not after a generous while.
[[nodiscard]] bool PumpUntil(const TCondition& condition);
/// The same, but stops at the very message that makes it hold, for a test that counts ticks.
[[nodiscard]] bool PumpSinglyUntil(const TCondition& condition);

/// The message-only window of that class that belongs to the calling thread. Other test programs share the desktop,
/// and their windows of the same class are seen too.
HWND FindThreadMessageWindow(const wchar_t* className);
/// A top-level window of this process with that class or title; either may be null.
HWND FindProcessWindow(const wchar_t* className, const wchar_t* title);

/// Steps that run from inside whatever loop is pumping, each once its condition holds and the input of the step before
/// it has been taken:
///
///     TScript script;
///     script.When([&] { return form->Showing(); }, [] { TypeKey(VK_ESCAPE); });
///     EXPECT_EQ(form->ShowModal(), mrCancel);
///
/// A condition that never comes true fails the test and posts WM_QUIT, which ends any modal loop. So does a step that
/// is left when the script ends.
class TScript {
 public:
  TScript();
  TScript(const TScript&) = delete;
  TScript& operator=(const TScript&) = delete;
  ~TScript();

  TScript& When(TCondition condition, std::function<void()> action);
  TScript& Then(std::function<void()> action);
  bool Finished() const { return FSteps.empty(); }

  /// Whether the caller is a step. A step must not pump, or it takes the messages that are meant for the loop.
  static bool InStep();

 private:
  struct TStep {
    TCondition Condition;
    std::function<void()> Action;
  };

  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void TryStep();

  std::deque<TStep> FSteps;
  UINT_PTR FTimer;
  ULONGLONG FDeadline = 0;
};

}  // namespace evo
