// The pixel routines of each pen mode and depth.

#include "graphics/PixelSurface.h"
#include "graphics/PixelSurface/Depths.h"
#include "graphics/PixelVectors.h"

namespace evo {
namespace {

using namespace sse;

__m128i Unpack(TPixel pixel) { return LowWords(_mm_cvtsi32_si128(int(pixel))); }
TPixel Pack(__m128i words) { return TPixel(_mm_cvtsi128_si32(_mm_packus_epi16(words, words))); }

template <TPenMode Mode>
TPixel Blend(TPixel pixel, TPixel color, int weight, TChannel channel) {
  if constexpr (Mode == pmAdd) {
    return Pack(_mm_add_epi16(Unpack(pixel), Weigh(Unpack(color), Weight(weight))));
  } else if constexpr (Mode == pmSubtract) {
    return Pack(_mm_sub_epi16(Unpack(pixel), Weigh(Unpack(color), Weight(weight))));
  } else {
    // Past full weight a channel saturates, in the one-channel mode too, rather than wrapping within its byte.
    const TPixel mixed = Pack(Mix(Unpack(pixel), Unpack(color), Weight(weight)));
    // A 24-bit pixel has no alpha byte, so there the alpha channel is left as it is, not the next pixel's blue.
    const TPixel changed = Mode == pmChannel ? TPixel{0xFF} << 8 * channel : ~TPixel{0};
    return (mixed & changed) | (pixel & ~changed);
  }
}

template <class TDepth, TPenMode Mode>
void BlendPixels(const TPixelSurface& surface, int x, int y, int count, TPixel color, const int* weights) {
  const TChannel channel = surface.Channel();
  for (int i = 0; i < count; ++i) {
    if (weights[i] <= 0) continue;
    TDepth::Write(surface, x + i, y, Blend<Mode>(TDepth::Read(surface, x + i, y), color, weights[i], channel));
  }
}

/// In every mode, setting a pixel is blending it at full weight.
template <class TDepth, TPenMode Mode>
void SetOnePixel(const TPixelSurface& surface, int x, int y, TPixel color) {
  BlendPixels<TDepth, Mode>(surface, x, y, 1, color, &kFullAlpha);
}

}  // namespace

template <class TDepth>
TPixelSurface::TPen TPixelSurface::SelectPen(TPenMode mode) {
  switch (mode) {
    case pmAdd: return {TDepth::Read, SetOnePixel<TDepth, pmAdd>, BlendPixels<TDepth, pmAdd>};
    case pmSubtract: return {TDepth::Read, SetOnePixel<TDepth, pmSubtract>, BlendPixels<TDepth, pmSubtract>};
    case pmChannel: return {TDepth::Read, SetOnePixel<TDepth, pmChannel>, BlendPixels<TDepth, pmChannel>};
    default: return {TDepth::Read, TDepth::Write, BlendPixels<TDepth, pmCopy>};
  }
}

void TPixelSurface::SetPenMode(TPenMode mode) {
  FPenMode = mode;
  switch (BitCount()) {
    case 32: FPen = SelectPen<TTrueColor<4>>(mode); break;
    case 24: FPen = SelectPen<TTrueColor<3>>(mode); break;
    // Other depths go through their colours, since a 32-bit write would run over the pixels beside.
    default: FPen = SelectPen<TAnyDepth>(mode); break;
  }
}

}  // namespace evo
