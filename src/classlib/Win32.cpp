#include "classlib/Win32.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace evo {

HINSTANCE ThisModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

}  // namespace evo
