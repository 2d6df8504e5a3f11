/*
 * Converts between a pixel's raw bits in a row and a full colour, with the channel widths taken
 * from bit masks. Reading and writing share the same position arithmetic, so they agree on where a
 * pixel lies. Packing keeps the high bits of each channel, and unpacking repeats them to fill a
 * byte.
 */
#include "graphics/PixelFormat.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace evo {
namespace {

// Counts just the lowest unbroken run of ones, so a mask with gaps yields less than its bit count.
int MaskWidth(uint32_t mask) { return mask ? std::countr_one(mask >> std::countr_zero(mask)) : 0; }

/// Repeats the field's bits until they fill a byte, so that a full field of any width reads as 255.
uint32_t Widen(uint32_t field, int width) {
  // Five bits 10110 become 10110000, then 10110101. The width must be 1 to 8, since doubling zero
  // would never end the loop.
  uint32_t byte = field << (8 - width);
  for (int filled = width; filled < 8; filled *= 2) byte |= byte >> filled;
  return byte;
}

/// Indices that share a byte start at its high end.
int IndexShift(int x, int bitCount) { return 8 - bitCount - (x & 7) * bitCount % 8; }

ptrdiff_t ByteOffset(int x, int bitCount) { return ptrdiff_t{x} * bitCount / 8; }

}  // namespace

TBitFields TBitFields::FromMasks(uint32_t red, uint32_t green, uint32_t blue) {
  return {MaskWidth(red), MaskWidth(green), MaskWidth(blue)};
}

bool TBitFields::FitsIn(int bitCount) const {
  const auto [narrowest, widest] = std::minmax({RedBits, GreenBits, BlueBits});
  return narrowest >= 1 && widest <= 8 && RedBits + GreenBits + BlueBits <= bitCount;
}

uint32_t TBitFields::Pack(TPixel color) const {
  const uint32_t red = ChannelOf(color, chRed) >> (8 - RedBits);
  const uint32_t green = ChannelOf(color, chGreen) >> (8 - GreenBits);
  const uint32_t blue = ChannelOf(color, chBlue) >> (8 - BlueBits);
  // At widths 5, 6 and 5, red 255, green 128 and blue 0 give 31, 32 and 0, packed as 0xFC00.
  return (red << GreenBits | green) << BlueBits | blue;
}

TPixel TBitFields::Unpack(uint32_t packed) const {
  const uint32_t red = Widen((packed & RedMask()) >> (GreenBits + BlueBits), RedBits);
  const uint32_t green = Widen((packed & GreenMask()) >> BlueBits, GreenBits);
  const uint32_t blue = Widen(packed & BlueMask(), BlueBits);
  return red << 8 * chRed | green << 8 * chGreen | blue << 8 * chBlue;
}

uint32_t ReadRawPixel(const uint8_t* row, int x, int bitCount) {
  const uint8_t* const pixel = row + ByteOffset(x, bitCount);
  if (bitCount < 8) return *pixel >> IndexShift(x, bitCount) & ((1u << bitCount) - 1);
  // Starts at zero because a 16- or 24-bit pixel fills only some of the bytes.
  uint32_t value = 0;
  std::memcpy(&value, pixel, bitCount / 8);
  return value;
}

void WriteRawPixel(uint8_t* row, int x, int bitCount, uint32_t value) {
  uint8_t* const pixel = row + ByteOffset(x, bitCount);
  if (bitCount < 8) {
    const int shift = IndexShift(x, bitCount);
    // Covers this index alone, so the others in the byte survive: at 4 bits, x = 0 gives 0xF0.
    const uint32_t mask = ((1u << bitCount) - 1) << shift;
    *pixel = uint8_t((*pixel & ~mask) | (value << shift & mask));
  } else {
    std::memcpy(pixel, &value, bitCount / 8);
  }
}

}  // namespace evo
