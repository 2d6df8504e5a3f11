// Temporary bitmaps through which blits and filters reach the stores and depths that they cannot work on directly.

#pragma once

#include "graphics/DIBmp.h"
#include "support/IppFunctionTable.h"

namespace evo {

/// The rows of a compressed bitmap, at the same origin.
class TExpandedCopy : public TDIB {
 public:
  explicit TExpandedCopy(const TDIB& source) {
    SetImage(source.Image().CopyDecompressed(skMemoryOnly));
    MoveOrigin(source.Origin().X, source.Origin().Y);
  }
};

/// A part of a bitmap at 32 bits per pixel, under the coordinates that it has there.
class TTrueColorCopy : public TDIB {
 public:
  TTrueColorCopy(const TDIB& source, const TRect& area) : TDIB(area.Width(), area.Height(), 32) {
    MoveOrigin(-area.Left, -area.Top);
    source.CopyTo(*this, area.Left, area.Top, area);
  }

  void CopyBackTo(TDIB& dest) const { CopyTo(dest, -Origin().X, -Origin().Y, PixelBounds()); }
};

/// All zeros, with the depth, bit fields and colours of `model`.
class TBlankLike : public TDIB {
 public:
  TBlankLike(const TDIB& model, TSize size, TStoreKind kind = skMemoryOnly) {
    const TDIBFormat format{size.Width, size.Height, model.BitCount(), model.BitFields(), model.ColorTable()};
    SetImage(std::make_shared<TDIBSharedImage>(format, kind));
  }
};

inline bool IsTrueColor(const TDIB& dib) { return dib.BitCount() >= 24; }

/// Where a rectangle lands when its corner is put at (x, y).
constexpr TRect PlacedAt(const TRect& rect, int x, int y) { return Bounds(x, y, rect.Width(), rect.Height()); }

constexpr TIppSize ToIppSize(const TRect& rect) { return {rect.Width(), rect.Height()}; }
inline int32_t IppStep(const TDIB& dib) { return int32_t(dib.Stride()); }

}  // namespace evo
