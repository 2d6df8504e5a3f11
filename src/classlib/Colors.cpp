#include "classlib/Colors.h"

#include "classlib/Win32.h"

namespace evo {

TColor ColorToRGB(TColor color) {
  const bool isSystemColor = (color & 0xFFFFFF00) == kSystemColor;
  return isSystemColor ? GetSysColor(int(color & 0xFF)) : color;
}

}  // namespace evo
