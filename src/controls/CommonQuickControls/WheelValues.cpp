// The wheel's properties, and how drags and steps become values.

#include <algorithm>
#include <cmath>

#include "classlib/ScopeExit.h"
#include "controls/CommonQuickControls/CustomWheel.h"
#include "support/AutoRepeat.h"
#include "support/MathTools.h"
#include "support/RectTools.h"
#include "toolkit/AnimClock.h"

namespace evo {
namespace {

constexpr int kDefaultSize = 29;
constexpr int kDefaultMax = 65536;
constexpr int kMaxSlowMotionDiv = 256;
/// The `MoveSpeed` of one value a pixel.
constexpr int kUnitSpeed = 16;
/// How far an ordinary drag goes while it holds on a pause.
constexpr int kPausePixels = 20;
constexpr int kDelayedReleaseMs = 60;

}  // namespace

TCustomWheel::TCustomWheel(TComponent* owner) : TCustomSelector(owner) {
  SetBounds(0, 0, kDefaultSize, kDefaultSize);
  SetMax(kDefaultMax);
  SetNoFlicker(true);
  Touch().InteractiveGestures = {igZoom, igRotate, igTwoFingerTap};
  Touch().InteractiveGestureOptions = {igoParentPassthrough};
  Touch().SetTabletOptions({toPressAndHold});
}

// Ends a press that is still held, then removes the repeats and animation callbacks registered for
// this wheel, so that none of them can call into a destroyed object. The base goes last, while the
// wheel is still whole.
void TCustomWheel::BeforeDestruction() {
  if (FPressed) MouseUp(mbLeft, {}, 0, 0);
  StopAutoRepeatFor(this);
  UnregisterAnimCallbacksOf(this);
  TCustomSelector::BeforeDestruction();
}

void TCustomWheel::Loaded() {
  TCustomSelector::Loaded();
  if (!IsSmallRange()) FOptions.Include(wwSmoothing);
  UpdateDisplay();
}

// Properties

void TCustomWheel::SetOptions(TWheelOptions options) {
  // What differs between the old set and the new one. `FOptions` is already the new set here,
  // because `SetDefaultValue` looks at `wwPause` in it.
  const TWheelOptions changed = std::exchange(FOptions, options) ^ options;
  if (changed.IsEmpty()) return;
  if (changed.Has(wwPause)) SetDefaultValue(DefaultValue());
  SetMin(Min());
  Invalidate();
}

void TCustomWheel::SetSlowMotionDiv(int divisor) {
  // Never 0, since `UnitsPerValue` multiplies by it and `MoveBy` divides by the result.
  FSlowMotionDiv = TSlowMotionDiv(std::clamp(divisor, 1, kMaxSlowMotionDiv));
}

void TCustomWheel::SetMouseButton(TMouseButton button) {
  FMouseButton = button;
  // Ctrl makes a drag fine, and so does the main button that is not the dragging one. `MoveBy`
  // tests for either of them.
  FFineMask = {ssCtrl, button == mbLeft ? ssRight : ssLeft};
}

void TCustomWheel::SetHotSideX(int pixels) {
  FHotSideX = pixels;
  UpdateHotRect();
}

void TCustomWheel::SetHotSideY(int pixels) {
  FHotSideY = pixels;
  UpdateHotRect();
}

void TCustomWheel::UpdateHotRect() {
  TCustomSelector::UpdateHotRect();
  TRect rect = HotRect();
  RectInflate(rect, FHotSideX, FHotSideY);
  SetHotRect(rect);
}

void TCustomWheel::ChangeScale(int multiplier, int divisor) {
  FHotSideX = int(MulDiv64(FHotSideX, multiplier, divisor));
  FHotSideY = int(MulDiv64(FHotSideY, multiplier, divisor));
  TCustomSelector::ChangeScale(multiplier, divisor);
}

// Values

void TCustomWheel::SetMinMax(TRangeEnd end, int value) {
  TCustomSelector::SetMinMax(end, value);
  // An empty range gets 0 instead of a division by zero.
  FInvRangeDisplay = DisplayRange() > 0 ? 1 / double(DisplayRange()) : 0;
}

void TCustomWheel::SetDefaultValue(int value) {
  TCustomSelector::SetDefaultValue(value);
  // Under `wwPause` the default value is the only pause: this replaces the whole list.
  if (FOptions.Has(wwPause) && HasDefault()) SetPauses({value});
}

void TCustomWheel::SetValueEx(int value, bool notify) {
  // Clamped as 64 bits and compared after clamping, so pushing against an end of the range raises
  // no `OnChange`. The notification comes last, since its handler may destroy the wheel.
  const int previous = std::exchange(FValue, int(Clamp64(value, Min(), Max())));
  UpdateDisplay();
  if (notify && FValue != previous) OnChange(this);
}

void TCustomWheel::SetValueWrapped(int64_t value, bool notify, bool allowSmooth) {
  // A range without values has nothing to wrap around.
  if (const int64_t period = DisplayRange(); FOptions.Has(wwEndless) && period > 0) {
    // The remainder of a negative number is negative in C++, hence the second round. With a
    // minimum of 0 and a period of 100, -30 becomes 70 and 130 becomes 30.
    value = Min() + ((value - Min()) % period + period) % period;
  }
  // `OnChange` may destroy the wheel, and then the flag must not be written on the way out.
  const TWatch alive(this);
  const TScopeExit landed([&] {
    if (alive) FJumping = false;
  });
  // A flag of its own, so that `OnChange` sees the options as the user set them.
  FJumping = !allowSmooth;
  SetValueEx(int(Clamp64(value, Min(), Max())), notify);
}

int TCustomWheel::ValueAtFraction(double fraction) const {
  // Written so that a NaN fails the comparison and counts as 0.
  const double clamped = fraction > 0 ? std::min(fraction, 1.0) : 0;
  return int(Min() + Round64(clamped * double(Range())));
}

// Pauses

// Put in order here, whoever supplies them, since drags and steps search them in order.
void TCustomWheel::SetPauses(std::vector<int> values) {
  std::ranges::sort(values);
  // A duplicate would add a second dead zone at the same value.
  values.erase(std::unique(values.begin(), values.end()), values.end());
  FPauses = std::move(values);
  Invalidate();
}

bool TCustomWheel::IsOnPause() const { return std::ranges::binary_search(FPauses, Value()); }

TPauseIndicatorMode TCustomWheel::IndicatorModeOfPauses() const {
  if (FPauses.empty()) return pimNone;
  return FIgnorePauses ? pimIgnored : pimShown;
}

// Strictly beyond the present value, so a wheel that rests on a pause is not held by it. With
// pauses at 10 and 20 and a value of 10, upward gives 20 and downward gives nothing.
std::optional<int> TCustomWheel::NextPause(bool upward) const {
  if (upward) {
    const auto above = std::ranges::upper_bound(FPauses, Value());
    if (above != FPauses.end()) return *above;
  } else {
    const auto notBelow = std::ranges::lower_bound(FPauses, Value());
    if (notBelow != FPauses.begin()) return *std::prev(notBelow);
  }
  return {};
}

// Steps

int64_t TCustomWheel::StepSize(int64_t steps) const {
  if (steps == 0) return 0;
  // At least 1, so that a slow wheel still moves at each step. A speed of 32 and 3 steps make 6; a
  // speed of 4 and 1 step make 1.
  const int64_t size = std::max<int64_t>(1, MulDiv64(FMoveSpeed, std::abs(steps), kUnitSpeed));
  return steps > 0 ? size : -size;
}

void TCustomWheel::StepBy(int steps) {
  int64_t value = Value() + StepSize(steps);
  if (const std::optional<int> pause = NextPause(steps > 0)) {
    // A step stops at a pause in its way. From 8, a step of 5 with a pause at 10 lands on 10, and
    // the next one reaches 15.
    value = steps > 0 ? std::min<int64_t>(value, *pause) : std::max<int64_t>(value, *pause);
  }
  SetValueWrapped(value, true, true);
}

void TCustomWheel::StepToPause(int direction) {
  const bool upward = direction > 0;
  // Without `wwEndless` the ends of the range serve as the outermost stops. With it, the search
  // goes on from the pause at the other end.
  if (!FOptions.Has(wwEndless)) return SetValueWrapped(NextPause(upward).value_or(upward ? Max() : Min()), true, true);
  if (FPauses.empty()) return;
  SetValueWrapped(NextPause(upward).value_or(upward ? FPauses.front() : FPauses.back()), true, true);
}

// Drags. Each pause adds a dead zone just above its own position.

double TCustomWheel::UnitsPerValue() const { return kUnitSpeed * FSlowMotionDiv; }

double TCustomWheel::DragPosOf(int value) const { return (double(value) - Min()) * UnitsPerValue(); }

double TCustomWheel::PauseLength() const {
  return FIgnorePauses ? 0 : double(FMoveSpeed) * kPausePixels * FSlowMotionDiv;
}

// Takes the dead zones out of a drag position. With 16 units a value, a pause at 10 and a length
// of 320, positions 160 to 480 all give 160, the value 10, and 496 gives 176, the value 11. The
// list must be sorted, since each zone passed shifts the position that the next pause is compared
// with.
double TCustomWheel::WithoutPauses(double dragPos) const {
  for (const int pause : FPauses) {
    const double start = DragPosOf(pause);
    if (dragPos < start + PauseLength()) return std::min(dragPos, start);
    dragPos -= PauseLength();
  }
  return dragPos;
}

void TCustomWheel::BeginMove() {
  // The inverse of `WithoutPauses`. A pause at the value itself counts as passed, so the drag
  // starts at the upper end of its dead zone and an upward move leaves it at once.
  const auto pausesPassed = std::ranges::upper_bound(FPauses, Value()) - FPauses.begin();
  FStartValue = Value();
  FDragPos = DragPosOf(Value()) + double(pausesPassed) * PauseLength();
  FOnPause = IsOnPause();
}

void TCustomWheel::MoveBy(double delta, TShiftState shift) {
  // Returns before `FOnPause` is used up, as the direction is not known yet.
  if (delta == 0) return;
  const double distance = delta * FMoveSpeed * (shift.HasAny(FFineMask) ? 1 : FSlowMotionDiv);
  FDragPos += distance;
  // A drag that begins on a pause leaves it at once, whichever way it goes.
  if (std::exchange(FOnPause, false) && distance < 0) FDragPos -= PauseLength();
  // Wrapped after the pause is left, so that the drag position stays within one turn.
  if (FOptions.Has(wwEndless)) {
    // One turn covers the values and every dead zone. Rounding down brings negative positions back
    // too: -50 in a period of 1000 becomes 950.
    const double period = double(DisplayRange()) * UnitsPerValue() + double(FPauses.size()) * PauseLength();
    if (period > 0) FDragPos -= period * std::floor(FDragPos / period);
  }

  // Armed first, so that a handler which ends the drag disarms it.
  if (FOptions.Has(wwDelayedChange)) {
    const TNotifyEvent tick = Bind<&TCustomWheel::DelayedReleaseTick>(this);
    // Each move restarts the wait, so the release comes only when the moves have ceased for a
    // while.
    StopAutoRepeat(tick);
    StartAutoRepeat(kDelayedReleaseMs, tick);
  }
  SetValueWrapped(Min() + Round64(WithoutPauses(FDragPos) / UnitsPerValue()), true,
                  shift.Has(ssTouch) || FOptions.Has(wwTweakSmoothing));
}

void TCustomWheel::DelayedReleaseTick(TObject*) {
  // Makes the repeating timer fire once. It is stopped before the handler runs, which may destroy
  // the wheel.
  StopAutoRepeatFor(this);
  OnRelease(this);
}

void TCustomWheel::StopDelayedRelease() { StopAutoRepeat(Bind<&TCustomWheel::DelayedReleaseTick>(this)); }

void TCustomWheel::BeginLinkedMove() {
  BeginMove();
  if (FLinkedWheel) FLinkedWheel->BeginMove();
}

void TCustomWheel::MoveLinkedBy(TDragStep step, TShiftState shift) {
  // The first wheel's handlers may destroy it, and `FLinkedWheel` with it, before the second move.
  const TWatch alive(this);
  MoveBy(step.Along, shift);
  if (alive && FLinkedWheel) FLinkedWheel->MoveBy(step.Across, shift);
}

TCustomWheel::TDragStep TCustomWheel::OnDragAxes(double rightward, double upward) const {
  return DragsVertically() ? TDragStep{upward, rightward} : TDragStep{rightward, upward};
}

// The first 12 pixels of straying are free. With a halving travel of 200, 212 pixels give 0.5 and
// 412 give 0.25. With a linked wheel the sideways travel is that wheel's own drag, so it slows
// nothing.
double TCustomWheel::SidewaysGain(double travel, double halvingTravel) const {
  constexpr double kTolerance = 12;
  return FLinkedWheel ? 1 : std::exp2(-std::max(std::abs(travel) - kTolerance, 0.0) / halvingTravel);
}

// A drag that returns to the value at `BeginMove` owes nothing, unless the option asks for a
// release regardless.
bool TCustomWheel::OwesRelease() const { return Value() != FStartValue || FOptions.Has(wwNeedRelease); }

}  // namespace evo
