// The speed with which a dragged value is let go.

#pragma once

#include <cstdint>
#include <optional>

namespace evo {

/// Times are milliseconds of a counter that may wrap around.
class TFlingSamples {
 public:
  /// For every move of the drag.
  void Add(double position, uint32_t now);
  /// In units per millisecond, and forgets the drag. A pause before letting go takes the speed away.
  double TakeVelocity(double position, uint32_t now);

 private:
  struct TSample {
    double Position;
    uint32_t Time;
  };

  std::optional<TSample> FOlder;
  std::optional<TSample> FNewer;
};

}  // namespace evo
