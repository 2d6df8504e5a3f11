// Buffer, origin and clip.

#include <algorithm>

#include "graphics/PixelSurface.h"
#include "support/RectTools.h"

namespace evo {
namespace {

/// Wraps around, so that a clip at the end of the integers survives a move and its undoing.
int Shifted(int edge, int distance) { return int(unsigned(edge) - unsigned(distance)); }

/// The whole bitmap, relative to the origin, whether or not it has rows.
TRect WholeBitmap(const TPixelSurface& surface) {
  // PixelPtr adds the origin, so with an origin of (10, 5) the bitmap's first pixel is at (-10,
  // -5).
  return Bounds(-surface.Origin().X, -surface.Origin().Y, surface.Width(), surface.Height());
}

/// One axis of a blit: `position` is where `first` lands.
void CutBlit(int& position, int& first, int& end, int sourceFirst, int sourceEnd, int destFirst, int destEnd) {
  // In 64 bits, as the difference of two ints may not fit into one. Subtracting it carries
  // destination edges into source coordinates. Position 5, source 0 to 10 and destination 8 to 12
  // give the range 3 to 7, landing at 8.
  const int64_t offset = int64_t{position} - first;
  const int64_t from = std::max<int64_t>({first, sourceFirst, destFirst - offset});
  const int64_t to = std::min<int64_t>({end, sourceEnd, destEnd - offset});
  if (from >= to) {
    // Marks the axis as empty, which ClipBlit reports as false; `position` keeps its value.
    end = first;
    return;
  }
  position = int(from + offset);
  first = int(from);
  end = int(to);
}

}  // namespace

TPixelSurface::TPixelSurface(const TPixelBuffer& buffer) { SetBuffer(buffer); }

void TPixelSurface::SetBuffer(const TPixelBuffer& buffer) {
  FBuffer = buffer;
  // The pen's routines depend on the depth, so the same mode is selected again once the new buffer
  // is in place.
  SetPenMode(FPenMode);
  SetClip(WholeBitmap(*this), vsPixelsOnly);
}

TRect TPixelSurface::PixelBounds() const { return FBuffer.Bits ? WholeBitmap(*this) : TRect{}; }

void TPixelSurface::MoveOrigin(int dx, int dy, TVectorSync sync) {
  // Must come before SetClip, which works out the drawable part from the new origin.
  FOrigin = FOrigin + TPoint{dx, dy};
  SetClip({Shifted(FClip.Left, dx), Shifted(FClip.Top, dy), Shifted(FClip.Right, dx), Shifted(FClip.Bottom, dy)},
          vsPixelsOnly);
  if (sync == vsWithRenderer) SyncOrigin();
}

void TPixelSurface::SetClip(const TRect& rect, TVectorSync sync) {
  // The requested clip is kept uncut, so TClipScope can put back exactly what it saved. Both
  // rectangles are up to date before SyncClip is called.
  FClip = rect;
  FDrawableClip = PixelBounds();
  RectIntersectWith(FDrawableClip, FClip);
  if (FDrawableClip.IsEmpty()) FDrawableClip = {};
  if (sync == vsWithRenderer) SyncClip();
}

bool TPixelSurface::SetClipIntersection(const TRect& rect, const TRect& base, TVectorSync sync) {
  // Works on a copy, because `base` may be FClip itself, as it is when IntersectClip calls.
  TRect common = rect;
  RectIntersectWith(common, base);
  SetClip(common.IsEmpty() ? TRect{} : common, sync);
  return !ClipEmpty();
}

bool TPixelSurface::IntersectClip(const TRect& rect, TVectorSync sync) {
  return SetClipIntersection(rect, FClip, sync);
}

void TPixelSurface::ResetClip() { SetClip(WholeBitmap(*this)); }

// Tests the clip as set, so a rectangle beyond the pixels can still count as visible.
bool TPixelSurface::RectVisible(const TRect& rect) const { return RectsOverlap(rect, FClip); }

bool TPixelSurface::RectCoversClip(const TRect& rect) const {
  return rect.Left <= FClip.Left && rect.Top <= FClip.Top && rect.Right >= FClip.Right && rect.Bottom >= FClip.Bottom;
}

// Changes `rect` even when the answer is false.
bool TPixelSurface::ClipRect(TRect& rect) const {
  RectIntersectWith(rect, FDrawableClip);
  return !rect.IsEmpty();
}

bool TPixelSurface::ClipBlit(const TPixelSurface& dest, int& x, int& y, TRect& source) const {
  // This surface's own clip plays no part; only its pixels limit the source.
  const TRect from = PixelBounds();
  const TRect to = dest.DrawableClip();
  CutBlit(x, source.Left, source.Right, from.Left, from.Right, to.Left, to.Right);
  CutBlit(y, source.Top, source.Bottom, from.Top, from.Bottom, to.Top, to.Bottom);
  return !source.IsEmpty();
}

}  // namespace evo
