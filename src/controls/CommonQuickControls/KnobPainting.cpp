/*
 * Sets the outside rectangle to the control's full width and height.
 */
#include "controls/CommonQuickControls/VectorWheel.h"

namespace evo {

void TVectorWheel::Paint() {}

void TVectorWheel::MeasureOutside() { SetOutsideRect({0, 0, Width(), Height()}); }

}  // namespace evo
