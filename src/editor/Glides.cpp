#include "editor/Glides.h"

#include <algorithm>
#include <cmath>

#include "classlib/Rounding.h"
#include "plugin/TransferCurve.h"

namespace evo {
namespace {

constexpr double kNearEnough = 0.005;

/// Answers whether there is still a way to go.
bool Approach(double& shown, double target, double part) {
  shown += (target - shown) * part;
  return std::abs(target - shown) > kNearEnough;
}

}  // namespace

void TCurveGlide::SetPointCount(int count) {
  FTarget.resize(size_t(std::max(count, 0)));
  Arrive();
}

void TCurveGlide::SetTarget(const TTransferCurve& curve) {
  // The host may store any humanize amount.
  const auto onDisplay = [](double value) { return std::clamp(value, 0.0, 1.0); };
  for (size_t i = 0; i < FTarget.size(); ++i) {
    // Each column's input is its own quotient, so that no rounding piles up along the row.
    const float value = curve.Map(float(double(i) / double(FTarget.size())), kUnipolar);
    const THumanizeBand band = curve.BandAround(value, kUnipolar);
    FTarget[i] = {value, onDisplay(band.High), onDisplay(band.Low)};
  }
}

void TCurveGlide::Depart() {
  FShown = FTarget;
  FGliding = true;
}

void TCurveGlide::Step(double part) {
  if (!FGliding) return;
  FGliding = false;
  for (size_t i = 0; i < FTarget.size(); ++i) {
    for (const auto member : {&TDataPoint::Value, &TDataPoint::BandHigh, &TDataPoint::BandLow}) {
      FGliding |= Approach(FShown[i].*member, FTarget[i].*member, part);
    }
  }
}

TColor TColorGlide::Color() const { return TColor(Round(FShown[0]) | Round(FShown[1]) << 8 | Round(FShown[2]) << 16); }

void TColorGlide::SetTarget(TColor color) {
  FTarget = {double(color & 0xFF), double(color >> 8 & 0xFF), double(color >> 16 & 0xFF)};
}

void TColorGlide::Step(double part) {
  bool gliding = false;
  for (size_t i = 0; i < FShown.size(); ++i) gliding |= Approach(FShown[i], FTarget[i], part);
  if (!gliding) Arrive();
}

}  // namespace evo
