// The scroller's range, position and selection.

#include <algorithm>
#include <cmath>

#include "classlib/SystemServices.h"
#include "toolkit/LookSettings.h"
#include "widgets/QuickScroller.h"

namespace evo {
namespace {

constexpr int kElasticRoom = 300;

/// Where the limits cross, `low` wins.
double Limit(double value, double low, double high) { return std::max(low, std::min(value, high)); }

/// Half of it shows at first, and never more than a fifth of the room.
double CompressOvershoot(double overshoot, double room) {
  return room > 0 ? std::atan(4 * overshoot / room) * room / 8 : overshoot;
}

}  // namespace

// The range

int TQuickScroller::WantedElasticRoom(double min, double max) const {
  return FOptions.Has(nbAutoElastic) && max > min && FancyAnimations() > 0 ? Metrics().ScaleInt(kElasticRoom) : 0;
}

// The same value still renews the elastic room when the options or the look settings call for another.
void TQuickScroller::SetMin(double min) {
  if (min != FMin || FElasticRoom != WantedElasticRoom(min, FMax)) SetValueRange(min, FMax);
}

void TQuickScroller::SetMax(double max) {
  if (max != FMax || FElasticRoom != WantedElasticRoom(FMin, max)) SetValueRange(FMin, max);
}

void TQuickScroller::SetValueRangeEx(double min, double max, double selMin) {
  FSelMin = FOptions.Has(nbCanSelect) ? std::max(selMin, 0.0) : 0;
  FMoveMin = FMin = min;
  FMoveMax = FMax = std::max(max, min + FSelMin);
  // The position is brought into the range proper: the elastic room is for gestures.
  FElasticRoom = 0;
  ReapplySelection();
  FElasticRoom = WantedElasticRoom(FMin, FMax);
  // A glide that springs back through the room goes on from where it shows.
  if (FGlide && FGlide->Position.Value != Limit(FGlide->Position.Value, Min(), Max()))
    FGlide->Position.Reset(Limit(FGlide->Position.Value, Min(), Max()));
  LayoutParts();
  SetEnabled(FMax > FMin);
}

void TQuickScroller::SetMoveMin(double min) {
  FMoveMin = std::max(min, Min());
  UpdateKnobSize();
}

void TQuickScroller::SetMoveMax(double max) {
  FMoveMax = std::min(max, Max());
  UpdateKnobSize();
}

void TQuickScroller::SetSelMin(double length) {
  // A description may give the options and the range afterwards.
  FSelMin = IsLoading() ? length : FOptions.Has(nbCanSelect) ? Limit(length, 0, FMax - FMin) : 0;
  ReapplySelection();
}

// The value

double TQuickScroller::ClampPosition(double position) const {
  if (FOptions.Has(nbInteger)) position = std::nearbyint(position);
  if (FOptions.Has(nbEndless) && position < Min()) return ClampToRange(Max());
  if (FOptions.Has(nbEndless) && position > Max() - FSelLength) return Min();
  return ClampToRange(position);
}

double TQuickScroller::ClampToRange(double position) const { return Limit(position, Min(), Max() - FSelLength); }

double TQuickScroller::ClampToSoftLimits(double position) const {
  return Limit(position, FMoveMin, FMoveMax - FSelLength);
}

/// Never longer than the range, or no position could hold it.
double TQuickScroller::ClampSelLength(double length) const {
  return FOptions.Has(nbCanSelect) ? Limit(length, FSelMin, Max() - Min()) : 0;
}

void TQuickScroller::ReapplySelection() {
  FSelLength = ClampSelLength(FSelLength);
  SetPosition(ClampToRange(FPosition));
}

void TQuickScroller::SetPosition(double position) {
  FPosition = ClampPosition(position);
  PlaceKnob();
}

void TQuickScroller::ScrollToEx(double position, double selLength, bool notify, TScrollMoveFlags flags) {
  if (flags.Has(smSoftLimits)) {
    const double end = Limit(position + selLength, FMoveMin, FMoveMax);
    position = Limit(position, FMoveMin, FMoveMax);
    selLength = end - position;
  }
  const double oldPosition = FPosition;
  const double oldLength = std::exchange(FSelLength, ClampSelLength(selLength));
  SetPosition(position);

  if (FPosition != oldPosition || FSelLength != oldLength) {
    if (FInertiaTime != 0 && !flags.Has(smKeepInertia)) {
      CancelFling();
      if (flags.Has(smSample)) FSamples.Add(FPosition, SystemServices.Milliseconds());
    }
    if (!flags.Has(smGlide) || (FSmoothingTime >= 0 && FSelLength != oldLength)) {
      StopSmoothing(false);
    } else if (StartGlide(oldPosition, oldLength)) {
      notify = false;
    }
  }

  const TWatch alive(this);
  if (FOptions.Has(nbUpdateOnChange)) Update();
  if (alive && notify) OnChange(this);
  if (alive && flags.Has(smEndGesture)) EndGesture();
}

void TQuickScroller::SetSelection(double from, double to, bool notify, TScrollMoveFlags flags) {
  const double start = Limit(std::min(from, to), Min(), Max());
  const double length = Limit(std::max(from, to), Min(), Max()) - start;
  if (length >= FSelMin) return ScrollToEx(start, length, notify, flags);
  ScrollToEx(Limit(start - (FSelMin - length) / 2, Min(), Max() - FSelMin), FSelMin, notify, flags);
}

double TQuickScroller::GetDisplayPosition() const {
  const double position = FGlide ? Limit(FGlide->Position.Value, Min(), Max()) : FPosition;
  if (!FOptions.Has(nbElastic)) return position;
  if (position < FMoveMin) return FMoveMin - CompressOvershoot(FMoveMin - position, FMoveMin - Min());
  if (position > FMoveMax) return FMoveMax + CompressOvershoot(position - FMoveMax, Max() - FMoveMax);
  return position;
}

}  // namespace evo
