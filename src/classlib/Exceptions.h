// The base of the library's exceptions, and the guard that keeps them from crossing a boundary.

#pragma once

#include <stdexcept>
#include <utility>

namespace evo {

/// The message is UTF-8. Each unit derives the classes that it throws, named `EName`.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

/// Runs `action` where no exception may get out: a call from the host, a window procedure, a system callback.
/// Answers whether it ran to its end.
template <class TAction>
bool Guarded(TAction&& action) noexcept {
  try {
    std::forward<TAction>(action)();
    return true;
  } catch (...) {
    return false;
  }
}

/// The same for an action with a result; `fallback` stands in for it after an exception.
template <class TResult, class TAction>
TResult Guarded(TResult fallback, TAction&& action) noexcept {
  Guarded([&] { fallback = std::forward<TAction>(action)(); });
  return fallback;
}

}  // namespace evo
