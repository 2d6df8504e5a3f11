/*
 * Expands the shared function list into one assignment per entry, skipping those marked unused.
 */
#include "tests/kit/LinkedPrimitives.h"

#include "support/IppFunctionTable.h"

namespace evo {

void BindLinkedPrimitives() {
#define EVO_CALLED(name) Ipp.name = &name;
#define EVO_SWITCH(name) EVO_CALLED(name)
#define EVO_UNUSED(name)
#include "support/IppFunctions.inc"
}

}  // namespace evo
