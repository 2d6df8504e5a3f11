// Where bitmaps get their vector renderers from: the shared signal-processing DLL.

#pragma once

#include "services/include/VectorRenderer.h"

namespace evo {

/// Looks the factory up in the DLL, which is loaded by then or missing.
void InitVectorRenderers();
/// Every renderer has been released by now.
void FinalizeVectorRenderers();

/// The pixels per inch of the main display metrics. On dense screens, renderers made from now on follow curves more
/// coarsely.
void SetVectorRendererPPI(int ppi);

/// To be ended with `Release`. Without the DLL it is one that draws nothing and contains no point.
TVectorRenderer& NewVectorRenderer(TDIB& bitmap);

}  // namespace evo
