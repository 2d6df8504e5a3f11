// The two things that the live display shows on their way to a target: the curve and the colour.

#pragma once

#include <array>
#include <span>
#include <vector>

#include "classlib/Types.h"

namespace evo {

class TTransferCurve;

/// One column of the curve. Each value runs from 0 to 1.
struct TDataPoint {
  double Value = 0;
  double BandHigh = 0;
  double BandLow = 0;
};

/// Unless it is gliding, it shows its target.
class TCurveGlide {
 public:
  std::span<const TDataPoint> Points() const { return FGliding ? FShown : FTarget; }
  bool IsGliding() const { return FGliding; }

  /// Ends a glide. The points have no values until the target is next set.
  void SetPointCount(int count);
  /// A glide that is under way goes on, toward the new target.
  void SetTarget(const TTransferCurve& curve);

  /// Shows the present target, and glides from there to whatever is set next.
  void Depart();
  /// Covers that part of the remaining way, and arrives when little is left.
  void Step(double part);
  void Arrive() { FGliding = false; }

 private:
  std::vector<TDataPoint> FTarget;
  std::vector<TDataPoint> FShown;
  bool FGliding = false;
};

/// Colours are class-library colours.
class TColorGlide {
 public:
  TColor Color() const;
  bool IsGliding() const { return FShown != FTarget; }

  void SetTarget(TColor color);
  void Step(double part);
  void Arrive() { FShown = FTarget; }

 private:
  /// Red, green and blue, from 0 to 255.
  using TChannels = std::array<double, 3>;

  TChannels FTarget{};
  TChannels FShown{};
};

}  // namespace evo
