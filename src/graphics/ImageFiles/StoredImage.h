// An image as a decoder hands it over, ready to become a bitmap's store.

#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "classlib/Exceptions.h"
#include "graphics/PixelFormat.h"

namespace evo {

class TStream;

struct TStoredImage {
  TDIBFormat Format;
  /// Whether `Data` is run-length data instead of padded rows, the top one first.
  bool Compressed = false;
  /// Empty when the file's pixels are not read: they count as zeros.
  std::vector<uint8_t> Data;
};

inline void RequireValidDIB(bool valid) {
  if (!valid) throw EInvalidGraphic("DIB is invalid");
}

/// Whether a bitmap can have this size and depth.
constexpr bool IsValidGeometry(const TDIBFormat& format) {
  return format.Width > 0 && format.Height > 0 && IsValidBitCount(format.BitCount) &&
         RowStride(format.Width, format.BitCount) <= std::numeric_limits<int32_t>::max() / format.Height;
}

}  // namespace evo
