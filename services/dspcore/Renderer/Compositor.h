// Lays a paint over a bitmap's pixels through a rasterised shape.

#pragma once

#include <cstddef>

#include "services/dspcore/Renderer/Paint.h"
#include "services/raster/Rasteriser.h"

namespace evo {

struct TRenderTarget {
  std::byte* Bits = nullptr;
  ptrdiff_t Stride = 0;
  TVectorBlendMode BlendMode = vbNormal;
};

/// The shape's clip must lie within the target. No byte outside it is read or written.
void Compose(raster::TRasteriser& shape, raster::TFillRule rule, const TPaint& paint, const raster::TMatrix& toPixels,
             const TRenderTarget& target);

}  // namespace evo
