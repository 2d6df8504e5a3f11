#include "plugin/Random.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace evo {
namespace {

// SplitMix64: the state is a plain counter, so a thread claims a run of numbers with a single addition.
constexpr uint64_t kStride = 0x9E3779B97F4A7C15;
constinit std::atomic<uint64_t> Counter = 0;

uint64_t Scramble(uint64_t bits) {
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

}  // namespace

void InitRandom() { SeedRandom(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())); }

void SeedRandom(uint64_t seed) { Counter = Scramble(seed); }

void DrawRandoms(std::span<double> numbers) {
  uint64_t state = Counter.fetch_add(kStride * numbers.size(), std::memory_order_relaxed);
  for (double& number : numbers) {
    state += kStride;
    number = static_cast<double>(Scramble(state) >> 11) * 0x1p-53;
  }
}

double DrawRandom() {
  double number;
  DrawRandoms({&number, 1});
  return number;
}

}  // namespace evo
