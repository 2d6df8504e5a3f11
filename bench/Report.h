// How every benchmark times an action and prints a figure beside its yardstick.

#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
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

/// Each line goes out whole as it is printed, so that a benchmark that fails later has told what it measured.
[[gnu::format(printf, 1, 2)]] inline void PrintLine(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  std::putchar('\n');
  std::fflush(stdout);
}

/// A figure that has no budget.
inline void Report(const char* name, double figure, const char* unit) {
  PrintLine("%-52s %10.2f %s", name, figure, unit);
}

/// A figure that should not exceed its budget.
inline void Report(const char* name, double figure, const char* unit, double budget) {
  PrintLine("%-52s %10.2f %-12s at most %-9.2f %s", name, figure, unit, budget, figure <= budget ? "ok" : "OVER");
}

/// The same, with the lower figure that is aimed for.
inline void Report(const char* name, double figure, const char* unit, double budget, double aim) {
  PrintLine("%-52s %10.2f %-12s at most %-9.2f %-4s aim %.2f: %s", name, figure, unit, budget,
            figure <= budget ? "ok" : "OVER", aim, figure <= aim ? "met" : "missed");
}

}  // namespace evo
