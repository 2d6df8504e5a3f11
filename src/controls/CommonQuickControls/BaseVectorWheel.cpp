/*
 * Builds the ruler and turns properties into what descendants paint. Changed steps rebuild the
 * ticks, which may become pauses, and new pauses lead to the virtual `UpdateGeometry`. Stored
 * colours change through setters that repaint, while the dark rail and glowing colours are worked
 * out at each call.
 */
#include "controls/CommonQuickControls/BaseVectorWheel.h"

#include <algorithm>

#include "classlib/Colors.h"
#include "support/ColorTools.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"

namespace evo {
namespace {

constexpr int kAutoRailShade = -8;
constexpr int kDarkRailShade = -80;

}  // namespace

void TBaseVectorWheel::AfterConstruction() {
  TCustomWheel::AfterConstruction();
  UpdateGeometry();
}

void TBaseVectorWheel::Loaded() {
  TCustomWheel::Loaded();
  BuildRulerTicks();
  // Building the ruler reaches this only when its ticks supply pauses, so it is called here
  // regardless.
  UpdateGeometry();
}

void TBaseVectorWheel::Resize() {
  // The inherited resize may end in the control's destruction, after which no member may be
  // touched.
  const TWatch alive(this);
  TCustomWheel::Resize();
  if (alive) UpdateGeometry();
}

void TBaseVectorWheel::SetPauses(std::vector<int> values) {
  TCustomWheel::SetPauses(std::move(values));
  UpdateGeometry();
}

void TBaseVectorWheel::ParentColorChanged(TColor parentColor) {
  TCustomWheel::ParentColorChanged(parentColor);
  if (FVectorOptions.Has(vwAutoRailColor)) SetRailColor(ColorBrightenByLuma(BackgroundColor(), kAutoRailShade));
}

// A system colour's bytes are its number, not its shade, so it is looked up before any shade is taken from it.
TColor TBaseVectorWheel::BackgroundColor() const { return Parent() ? ColorToRGB(GetParentBackColor(this)) : clBlack; }

void TBaseVectorWheel::SetColorByIndex(int index, TColor color) {
  switch (index) {
    case wcFill: return Restyle(FFillColor, color);
    case wcFillPressed: return Restyle(FFillPressedColor, color);
  }
}

TColor TBaseVectorWheel::DarkRailColor() const { return OpaqueColor(ColorBrightenByLuma(FRailColor, kDarkRailShade)); }

TColor TBaseVectorWheel::GlowingFillColor(TColor restingColor) const {
  // On a pause, `clNone` makes `GlowingColor` return the resting colour whatever the glow.
  return GlowingColor(restingColor, RestsOnPause() ? clNone : FFillPressedColor);
}

TColor TBaseVectorWheel::GlowingColor(TColor restingColor, TColor pressedColor) const {
  // The glow becomes a weight out of 256: 0.5 gives 128, an even mix.
  return OpaqueColor(pressedColor == clNone ? restingColor
                                            : ColorBlend(pressedColor, restingColor, Round(Glow() * 256)));
}

void TBaseVectorWheel::SetOutsideRect(const TRect& rect) {
  const TRect previous = std::exchange(FOutsideRect, rect);
  if (rect == previous || !Parent()) return;
  InvalidatePaintListOfParent(this);
  if (!Visible()) return;
  // The rectangle is relative to the control, so the old area is moved into the parent's
  // coordinates.
  InvalidateAreaInHost(Parent(), RectMoved(previous, BoundsRect().TopLeft()));
  InvalidateOutsideRect(this);
}

// The ruler

void TBaseVectorWheel::SetRulerSteps(int bigSteps, int smallSteps) {
  FRulerBigSteps = bigSteps;
  FRulerSmallSteps = smallSteps;
  BuildRulerTicks();
}

void TBaseVectorWheel::BuildRulerTicks() {
  FRulerSteps.clear();
  if (FRulerBigSteps > 0 || FRulerSmallSteps > 0) {
    // At least 1 each, so either kind works alone. With 8 big and 4 small steps there are 32
    // intervals and 33 ticks, every fourth one big.
    const int perBigStep = std::max(FRulerSmallSteps, 1);
    const int intervals = perBigStep * std::max(FRulerBigSteps, 1);
    for (int tick = 0; tick <= intervals; ++tick) {
      const bool big = FRulerBigSteps > 0 && tick % perBigStep == 0;
      FRulerSteps.push_back({float(tick) / float(intervals), big ? -1.0f : 1.0f});
    }
  }
  UpdateRulerPauses();
}

void TBaseVectorWheel::UpdateRulerPauses() {
  if (Options().HasAny({wwRulerPauses, wwRulerPauses_Small})) RulerTicksToPauses(!Options().Has(wwRulerPauses_Small));
  Invalidate();
}

// A tick that supplies a pause moves onto its whole value. The ends of a bounded range stop a drag anyway.
void TBaseVectorWheel::RulerTicksToPauses(bool bigOnly) {
  std::vector<int> pauses;
  for (TRulerStep& tick : FRulerSteps) {
    if (bigOnly && !tick.IsBig()) continue;
    // With 0 to 127, not endless, a tick at 0.125 gives 15.875, hence value 16, and moves to that
    // value's position.
    const int64_t value = Min() + Round64(tick.Position * double(DisplayRange()));
    tick.Position = float(PositionOf(value));
    // In an endless range the last tick falls on `Max` + 1, which is `Min` again, so only the
    // first supplies that pause.
    if ((value > Min() || Options().Has(wwEndless)) && value < Max()) pauses.push_back(int(value));
  }
  SetPauses(std::move(pauses));
}

}  // namespace evo
