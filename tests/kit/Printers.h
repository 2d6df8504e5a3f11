// How failed expectations show our own types.

#pragma once

#include <ostream>

#include "classlib/Types.h"

namespace evo {

inline void PrintTo(const TRect& rect, std::ostream* out) {
  *out << '(' << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom << ')';
}

}  // namespace evo
