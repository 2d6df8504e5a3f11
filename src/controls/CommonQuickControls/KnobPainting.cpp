#include "controls/CommonQuickControls/VectorWheel.h"

namespace evo {

void TVectorWheel::Paint() {}

}  // namespace evo
