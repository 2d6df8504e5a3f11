// Operations on the colours that a rectangle already has.

#include <algorithm>

#include "classlib/Rounding.h"
#include "graphics/PixelRows.h"
#include "graphics/PixelSurface.h"
#include "graphics/PixelSurface/Depths.h"
#include "support/IppFunctionTable.h"
#include "support/RectTools.h"

namespace evo {
namespace {

/// The primitive takes a byte and a shift, so a large factor loses its low bits.
void ScaleColors24(const TPixelSurface& surface, const TRect& rect, int factor) {
  if (!Ipp.ippiMulC_8u_C3IRSfs) return;
  int shift = 8;
  // Halving the factor while lowering the shift keeps the scale: 384, which stands for 1.5,
  // becomes 192 with shift 7, and 192 / 128 is 1.5. The largest factor, 65535, reaches 255 after
  // eight halvings, so the shift never falls below 0.
  for (; factor > 255; factor /= 2) --shift;
  const uint8_t factors[] = {uint8_t(factor), uint8_t(factor), uint8_t(factor)};
  Ipp.ippiMulC_8u_C3IRSfs(factors, surface.PixelPtr(rect.Left, rect.Top), int32_t(surface.Stride()),
                          {rect.Width(), rect.Height()}, shift);
}

// The alpha must not be 0, since each colour is divided by it. With alpha 128 a channel of 64
// becomes 64 * 255 / 128 = 127. A channel greater than its alpha would pass 255 and spill into the
// next byte, hence the limit.
TPixel Unpremultiplied(TPixel pixel) {
  TPixel straight = pixel & kAlphaMask;
  for (const TChannel channel : {chBlue, chGreen, chRed})
    straight |= TPixel(std::min(255, ChannelOf(pixel, channel) * 255 / ChannelOf(pixel, chAlpha))) << 8 * channel;
  return straight;
}

}  // namespace

void TPixelSurface::MakeOpaque(TRect rect) {
  if (BitCount() != 32 || !ClipRect(rect)) return;
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    // Both branches give alpha 255 and leave the colours alone: the OR sets the alpha bits, and
    // the saturating sum adds 0 to each colour.
    if (Ipp.ippsOrC_32u_I)
      Ipp.ippsOrC_32u_I(kAlphaMask, reinterpret_cast<uint32_t*>(PixelPtr(rect.Left, y)), rect.Width());
    else
      AddPatternRow(PixelPtr(rect.Left, y), rect.Width(), {kAlphaMask, kAlphaMask, kAlphaMask, kAlphaMask});
  }
}

void TPixelSurface::ScaleColors(TRect rect, float factor) {
  if (!ClipRect(rect)) return;
  // A negative factor gives black and a huge one saturates, rather than wrapping the factor's bits.
  const auto fixed = uint16_t(std::max(Round(std::min<double>(factor * 256, UINT16_MAX)), 0));
  if (BitCount() == 32)
    MulRows32(PixelPtr(rect.Left, rect.Top), rect.Width(), rect.Height(), Stride(), fixed);
  else if (BitCount() == 24)
    ScaleColors24(*this, rect, fixed);
  else
    EditRows(*this, rect, 32, [&](uint8_t* row, int, int) { MulRow32(row, rect.Width(), fixed); });
}

void TPixelSurface::Premultiply(TRect rect) {
  // The cut comes before the emptiness test, so that PixelPtr is asked only for a pixel within the
  // bounds.
  RectIntersectWith(rect, PixelBounds());
  if (BitCount() != 32 || rect.IsEmpty() || !Ipp.ippiAlphaPremul_8u_AC4IR) return;
  Ipp.ippiAlphaPremul_8u_AC4IR(PixelPtr(rect.Left, rect.Top), int32_t(Stride()), {rect.Width(), rect.Height()});
}

void TPixelSurface::Unpremultiply(TRect rect) {
  if (BitCount() != 32) return;
  RectIntersectWith(rect, PixelBounds());
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    for (int x = rect.Left; x < rect.Right; ++x) {
      const TPixel pixel = GetPixel(x, y);
      // Alpha 0 would divide by zero, and at 255 the colours are already straight, so both kinds
      // of pixel are left untouched.
      if (const int alpha = ChannelOf(pixel, chAlpha); alpha > 0 && alpha < 255) SetPixel(x, y, Unpremultiplied(pixel));
    }
  }
}

}  // namespace evo
