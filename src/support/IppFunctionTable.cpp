#include "support/IppFunctionTable.h"

namespace evo {

bool IppPrimitivesReady() {
  bool ready = true;
#define EVO_CALLED(name) ready = ready && Ipp.name != nullptr;
#define EVO_SWITCH(name)
#define EVO_UNUSED(name)
#include "support/IppFunctions.inc"
  return ready;
}

}  // namespace evo
