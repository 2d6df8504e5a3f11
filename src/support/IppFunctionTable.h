// The process-wide table through which every signal and image primitive is called: `Ipp.ippsSqr_32f_I(row, count)`.
#pragma once

#include "services/include/Primitives.h"

namespace evo {

/// An entry that nothing calls. Whoever first needs one declares it in "Primitives.h" and marks it as called.
using TUnusedIppFunction = const void*;

/// One pointer per primitive, null until bound.
struct TIppFunctionTable {
#define EVO_CALLED(name) decltype(&evo::name) name = nullptr;
#define EVO_SWITCH(name) EVO_CALLED(name)
#define EVO_UNUSED(name) TUnusedIppFunction name = nullptr;
#include "support/IppFunctions.inc"
};

/// Filled by `BindIppFunctions` at start-up and read-only afterwards, so any thread may call through it.
inline constinit TIppFunctionTable Ipp;

/// Whether every primitive that the library calls is bound. When not, nothing may be drawn, and code that must work
/// regardless (notes, saved state) tests its own entry for null.
bool IppPrimitivesReady();

}  // namespace evo
