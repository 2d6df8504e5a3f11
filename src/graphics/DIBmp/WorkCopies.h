// Temporary bitmaps through which blits and filters reach the stores and depths that they cannot work on directly.

#pragma once

#include "graphics/DIBmp.h"
#include "support/IppFunctionTable.h"
#include "support/RectTools.h"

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

/// A part of a bitmap in a store of its own, at the same depth and under the coordinates that it has there.
class TPartCopy : public TBlankLike {
 public:
  TPartCopy(const TDIB& source, const TRect& area) : TBlankLike(source, area.Size()) {
    SetPremultiplied(source.Premultiplied());
    MoveOrigin(-area.Left, -area.Top);
    source.CopyTo(*this, area.Left, area.Top, area);
  }
};

/// Whether writing `source` at (x, y) of `dest` may overwrite pixels of `source` before they are read. The pixel and
/// row routines run forward, so such a source is read from a `TPartCopy`, as if through a scratch buffer.
inline bool WritesOverSource(const TDIB& from, const TRect& source, const TDIB& dest, int x, int y) {
  if (from.Buffer().Bits != dest.Buffer().Bits) return false;
  const TPoint toFrom = dest.Origin() - from.Origin();
  return RectsOverlap(source, Bounds(x + toFrom.X, y + toFrom.Y, source.Width(), source.Height()));
}

inline bool IsTrueColor(const TDIB& dib) { return dib.BitCount() >= 24; }

/// Where a rectangle lands when its corner is put at (x, y).
constexpr TRect PlacedAt(const TRect& rect, int x, int y) { return Bounds(x, y, rect.Width(), rect.Height()); }

constexpr TIppSize ToIppSize(const TRect& rect) { return {rect.Width(), rect.Height()}; }
inline int32_t IppStep(const TDIB& dib) { return int32_t(dib.Stride()); }

}  // namespace evo
