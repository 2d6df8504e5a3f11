// Small bitmaps written out as rows of pixel values.

#pragma once

#include <vector>

#include "graphics/DIBmp.h"

namespace evo {

using TPixelGrid = std::vector<std::vector<TPixel>>;

/// Gives the bitmap this size, depth and content, as stored values.
inline void SetStoredPixels(TDIB& dib, int bitCount, const TPixelGrid& rows) {
  dib.SetSizeAndDepth(int(rows[0].size()), int(rows.size()), bitCount);
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) WriteRawPixel(dib.GetScanLine(y), x, bitCount, rows[y][x]);
  }
}

class TGridDIB : public TDIB {
 public:
  TGridDIB(int bitCount, const TPixelGrid& rows) { SetStoredPixels(*this, bitCount, rows); }
};

/// The whole bitmap as it is stored, whatever its origin.
inline TPixelGrid StoredPixels(const TDIB& dib) {
  GdiFlush();
  TPixelGrid rows(dib.Height());
  for (int y = 0; y < dib.Height(); ++y) {
    const uint8_t* const row = dib.Buffer().Bits + y * dib.Stride();
    for (int x = 0; x < dib.Width(); ++x) rows[y].push_back(ReadRawPixel(row, x, dib.BitCount()));
  }
  return rows;
}

}  // namespace evo
