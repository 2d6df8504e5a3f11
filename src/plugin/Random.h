// The uniform random numbers behind Humanize. Any thread may draw; a draw never waits.

#pragma once

#include <cstdint>
#include <span>

namespace evo {

/// Seeds the generator from the time, so that one session does not repeat another.
void InitRandom();
/// Makes the numbers that follow the same at every run with the same seed.
void SeedRandom(uint64_t seed);

/// Fills the array with numbers in [0, 1), for the price of one atomic step.
void DrawRandoms(std::span<double> numbers);

/// One number in [0, 1).
double DrawRandom();

}  // namespace evo
