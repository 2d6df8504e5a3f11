// Keeping the system's error dialogs away from the user.

#pragma once

#include "classlib/Win32.h"

namespace evo {

/// Adds SEM_ flags to the error mode for the length of a scope, so that the host's own flags hold meanwhile too. Only
/// the calling thread's: the others are the host's.
class [[nodiscard]] TErrorModeScope {
 public:
  explicit TErrorModeScope(DWORD flags) : FPrevious(GetThreadErrorMode()) {
    SetThreadErrorMode(FPrevious | flags, nullptr);
  }
  TErrorModeScope(const TErrorModeScope&) = delete;
  TErrorModeScope& operator=(const TErrorModeScope&) = delete;
  ~TErrorModeScope() { SetThreadErrorMode(FPrevious, nullptr); }

 private:
  DWORD FPrevious;
};

}  // namespace evo
