// The reader of the settings that this library shares with its sibling programs.

#pragma once

#include "classlib/Registry.h"

namespace evo {

using TQuickRegIniFile = TRegIniFile;

}  // namespace evo
