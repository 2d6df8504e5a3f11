/*
 * Keeps the inverse range in step with both ends, and fires a reset's release only if the control
 * survives the change.
 */
#include "controls/CommonQuickControls/CustomSelector.h"

namespace evo {

void TCustomSelector::SetMinMax(TRangeEnd end, int value) {
  (end == reMin ? FMin : FMax) = value;
  FInvRange = Range() > 0 ? 1 / double(Range()) : 0;
}

void TCustomSelector::ResetToDefault() {
  if (!HasDefault()) return;
  const TWatch alive(this);
  SetValueEx(FDefaultValue, true);
  if (alive) OnRelease(this);
}

}  // namespace evo
