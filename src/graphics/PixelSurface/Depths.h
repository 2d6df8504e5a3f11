// Reading and writing colours at each depth, for the files of this folder. Nothing here clips.

#pragma once

#include <cstring>
#include <vector>

#include "graphics/PixelSurface.h"

namespace evo {

/// 24 and 32 bits: the bytes are the channels.
template <int Bytes>
struct TTrueColor {
  static TPixel Read(const TPixelSurface& surface, int x, int y) {
    TPixel color = 0;
    std::memcpy(&color, surface.PixelPtr(x, y), Bytes);
    return color;
  }
  static void Write(const TPixelSurface& surface, int x, int y, TPixel color) {
    std::memcpy(surface.PixelPtr(x, y), &color, Bytes);
  }
};

/// Every depth, slowly: a colour is packed, or matched with the nearest of the colour table.
struct TAnyDepth {
  static TPixel Read(const TPixelSurface& surface, int x, int y);
  static void Write(const TPixelSurface& surface, int x, int y, TPixel color);
};

/// Calls `edit(row, y, bytesPerPixel)` for the part of each row that lies in `rect`. Where the surface has fewer than
/// `minBitCount` bits, the row is a 32-bit copy, and what changed in it is written back.
template <class TEdit>
void EditRows(const TPixelSurface& surface, const TRect& rect, int minBitCount, TEdit edit) {
  if (surface.BitCount() >= minBitCount) {
    for (int y = rect.Top; y < rect.Bottom; ++y) edit(surface.PixelPtr(rect.Left, y), y, surface.BytesPerPixel());
    return;
  }
  std::vector<TPixel> row(rect.Width());
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    for (int x = rect.Left; x < rect.Right; ++x) row[x - rect.Left] = TAnyDepth::Read(surface, x, y);
    edit(reinterpret_cast<uint8_t*>(row.data()), y, 4);
    for (int x = rect.Left; x < rect.Right; ++x) TAnyDepth::Write(surface, x, y, row[x - rect.Left]);
  }
}

}  // namespace evo
