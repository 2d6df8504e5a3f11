// The part of the desktop in which forms are kept, and the start-up of the form family.

#pragma once

#include "classlib/Types.h"

namespace evo {

/// The box around the work areas of all monitors, as they were at start-up.
TRect WorkAreaUnion();

void InitForms();

}  // namespace evo
