/*
 * Converts between stored pixels and colours at any depth, one pixel at a time. Up to 8 bits a
 * pixel is an index into the colour table, at 16 bits it is packed by the surface's bit fields,
 * and otherwise it is the raw value. Writing an index first reads the old one back through the
 * same table.
 */
#include "graphics/PixelSurface/Depths.h"

#include <algorithm>

namespace evo {
namespace {

uint8_t* WholeRow(const TPixelSurface& surface, int y) {
  // This is the start of the stored row, not of the surface's part of it; callers add Origin().X
  // to the column, because a pixel narrower than a byte has no address of its own.
  return surface.Buffer().Bits + (y + surface.Origin().Y) * surface.Stride();
}

int SquaredDistance(TPixel a, TPixel b) {
  int sum = 0;
  for (const TChannel channel : {chBlue, chGreen, chRed}) {
    const int difference = ChannelOf(a, channel) - ChannelOf(b, channel);
    sum += difference * difference;
  }
  return sum;
}

uint32_t NearestIndex(const TColorTable& table, int count, TPixel color) {
  const auto distance = [color](TPixel entry) { return SquaredDistance(entry, color); };
  // Of equally near entries the first wins. Alpha plays no part in the distance.
  return uint32_t(std::ranges::min_element(table.begin(), table.begin() + count, {}, distance) - table.begin());
}

}  // namespace

TPixel TAnyDepth::Read(const TPixelSurface& surface, int x, int y) {
  const int bitCount = surface.BitCount();
  const uint32_t raw = ReadRawPixel(WholeRow(surface, y), x + surface.Origin().X, bitCount);
  if (bitCount <= 8) return (*surface.Buffer().ColorTable)[raw] & ~kAlphaMask;
  return bitCount == 16 ? surface.BitFields().Unpack(raw) : raw;
}

void TAnyDepth::Write(const TPixelSurface& surface, int x, int y, TPixel color) {
  const int bitCount = surface.BitCount();
  uint32_t raw = color;
  if (bitCount <= 8) {
    // A pixel that keeps its colour keeps its index, even where the table has that colour twice.
    if (Read(surface, x, y) == (color & ~kAlphaMask)) return;
    raw = NearestIndex(*surface.Buffer().ColorTable, 1 << bitCount, color);
  } else if (bitCount == 16) {
    raw = surface.BitFields().Pack(color);
  }
  WriteRawPixel(WholeRow(surface, y), x + surface.Origin().X, bitCount, raw);
}

}  // namespace evo
