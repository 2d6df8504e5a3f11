// How every benchmark times an action and prints a figure beside its yardstick.

#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace evo {

/// Keeps the fastest of several rounds, which other work on the machine has disturbed least.
class TBestTime {
 public:
  /// Times one round of calls.
  template <class TAction>
  void Measure(int calls, TAction&& action) {
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < calls; ++call) action();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    FMicroseconds = std::min(FMicroseconds, elapsed.count() / calls);
  }

  /// For one call.
  double Microseconds() const { return FMicroseconds; }

 private:
  double FMicroseconds = HUGE_VAL;
};

template <class TAction>
double BestMicroseconds(int rounds, int calls, TAction&& action) {
  TBestTime best;
  for (int round = 0; round < rounds; ++round) best.Measure(calls, action);
  return best.Microseconds();
}

inline constexpr double kFrameMicroseconds = 1e6 / 60;

/// A figure that has no budget.
inline void Report(const char* name, double figure, const char* unit) {
  std::printf("%-52s %10.2f %s\n", name, figure, unit);
}

/// A figure that should not exceed its budget.
inline void Report(const char* name, double figure, const char* unit, double budget) {
  std::printf("%-52s %10.2f %-12s at most %-9.2f %s\n", name, figure, unit, budget, figure <= budget ? "ok" : "OVER");
}

}  // namespace evo
