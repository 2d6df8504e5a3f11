// How pixels of each depth lie in memory.

#pragma once

#include <array>
#include <cstdint>

#include "classlib/Types.h"

namespace evo {

/// Weights and integer alphas run from 0 to this.
inline constexpr int kFullAlpha = 256;
/// The alpha byte of a pixel value.
inline constexpr TPixel kAlphaMask = 0xFF000000;

/// A channel's place among the bytes of a pixel.
enum TChannel : uint8_t { chBlue, chGreen, chRed, chAlpha };

constexpr int ChannelOf(TPixel pixel, int channel) { return int(pixel >> 8 * channel & 0xFF); }

/// The bytes of a row, which is padded to a multiple of four.
constexpr int64_t RowStride(int width, int bitCount) { return (int64_t{width} * bitCount + 31) / 32 * 4; }

constexpr bool IsValidBitCount(int bitCount) {
  return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

/// Entries are pixel values whose top byte is reserved.
using TColorTable = std::array<TPixel, 256>;

/// The widths of the channels of a packed pixel, 1 to 8 bits each. Blue lies at bit 0, then come green and red.
struct TBitFields {
  int RedBits = 8;
  int GreenBits = 8;
  int BlueBits = 8;

  /// Keeps only the width of each mask: its run of ones from the lowest set bit.
  static TBitFields FromMasks(uint32_t red, uint32_t green, uint32_t blue);
  /// 5-5-5 for 16 bits per pixel, otherwise 8-8-8. Three bytes do not fit into 16 bits, so a 16-bit store takes the
  /// layout that a file without masks has.
  static constexpr TBitFields Default(int bitCount) { return bitCount == 16 ? TBitFields{5, 5, 5} : TBitFields{}; }

  /// Whether every width is in range and all of them fit into a pixel of this depth.
  bool FitsIn(int bitCount) const;

  constexpr uint32_t RedMask() const { return ((1u << RedBits) - 1) << (GreenBits + BlueBits); }
  constexpr uint32_t GreenMask() const { return ((1u << GreenBits) - 1) << BlueBits; }
  constexpr uint32_t BlueMask() const { return (1u << BlueBits) - 1; }

  uint32_t Pack(TPixel color) const;
  /// Widens each channel so that all ones give 255. The alpha byte is 0.
  TPixel Unpack(uint32_t packed) const;

  friend constexpr bool operator==(const TBitFields&, const TBitFields&) = default;
};

struct TDIBFormat {
  int Width = 0;
  int Height = 0;
  int BitCount = 0;
  /// Counts at 16 and 32 bits.
  TBitFields BitFields;
  TColorTable ColorTable{};
};

/// A pixel as it is stored: an index, packed fields, or three or four bytes.
uint32_t ReadRawPixel(const uint8_t* row, int x, int bitCount);
void WriteRawPixel(uint8_t* row, int x, int bitCount, uint32_t value);

}  // namespace evo
