// The function table of a native run, which has no DLL to load.
#pragma once

namespace evo {

/// Points the table's entries at the primitives linked into this program.
void BindLinkedPrimitives();

}  // namespace evo
