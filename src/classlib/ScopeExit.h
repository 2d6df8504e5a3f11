// Clean-up that runs however a scope is left.

#pragma once

#include <utility>

namespace evo {

/// `const TScopeExit endUpdate([this] { EndUpdate(); });`
template <class TAction>
class [[nodiscard]] TScopeExit {
 public:
  explicit TScopeExit(TAction action) : FAction(std::move(action)) {}
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;
  ~TScopeExit() { FAction(); }

 private:
  TAction FAction;
};

/// Gives a variable a value for the length of a scope. The variable must outlive the scope.
template <class T>
class [[nodiscard]] TScopedValue {
 public:
  TScopedValue(T& variable, T value) : FVariable(variable), FSaved(std::exchange(variable, std::move(value))) {}
  TScopedValue(const TScopedValue&) = delete;
  TScopedValue& operator=(const TScopedValue&) = delete;
  ~TScopedValue() { FVariable = std::move(FSaved); }

 private:
  T& FVariable;
  T FSaved;
};

}  // namespace evo
