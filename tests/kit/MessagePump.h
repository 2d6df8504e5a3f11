// Running the thread's message loop, as a host would, until something has happened.

#pragma once

#include "classlib/Win32.h"

namespace evo {

/// Dispatches one message at a time until `isDone` holds. False when it still does not after a generous deadline.
[[nodiscard]] bool PumpUntil(auto isDone) {
  constexpr ULONGLONG kDeadlineMs = 30'000;
  constexpr DWORD kPollMs = 5;
  for (const ULONGLONG start = GetTickCount64(); !isDone();) {
    if (GetTickCount64() - start > kDeadlineMs) return false;
    if (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
  }
  return true;
}

}  // namespace evo
