/*
 * Gives the slider a paint method that draws nothing itself.
 */
#include "controls/CommonQuickControls/VectorSlider.h"

namespace evo {

void TVectorSlider::Paint() {}

}  // namespace evo
