// Resizing and blurring.

#include <algorithm>

#include "classlib/Rounding.h"
#include "graphics/DIBmp.h"
#include "graphics/DIBmp/WorkCopies.h"
#include "support/RectTools.h"

namespace evo {
namespace {

constexpr int kBorderFlags = kResizeConstantBorder | kResizeReplicateBorder;
/// As far as the widest kernel reaches.
constexpr int kResizeBorder = 3;

bool CanResample(int bitCount) { return bitCount == 8 || bitCount >= 24; }

/// An area relative to the origin, as the primitives want it: relative to the bitmap's corner.
TIppRect RegionOf(const TDIB& dib, const TRect& area) {
  return {area.Left + dib.Origin().X, area.Top + dib.Origin().Y, area.Width(), area.Height()};
}

int InterpolationFor(TRescaleFlags flags, double smallerFactor) {
  // Nearest neighbour reads nothing beyond the edges, so it takes no border.
  if (flags.Has(rsNearest)) return kIppInterNearest;
  return (smallerFactor < 1 && !flags.Has(rsAlwaysLanczos) ? kIppInterSuper : kIppInterLanczos) |
         (flags.Has(rsConstantBorder) ? kResizeConstantBorder : 0) |
         (flags.Has(rsReplicateBorder) ? kResizeReplicateBorder : 0);
}

/// Filters the pixels of `area` that have the whole mask inside it.
void FilterBox(TDIB& dib, const TRect& area, TSize mask, TPoint anchor) {
  const TIppSize size{area.Width() - mask.Width + 1, area.Height() - mask.Height + 1};
  if (size.Width < 1 || size.Height < 1) return;
  const auto filter = dib.BitCount() == 24 ? Ipp.ippiFilterBox_8u_C3IR : Ipp.ippiFilterBox_8u_C4IR;
  filter(dib.PixelPtr(area.Left + anchor.X, area.Top + anchor.Y), IppStep(dib), size, {mask.Width, mask.Height},
         {anchor.X, anchor.Y});
}

}  // namespace

void TDIB::ResizeTo(TDIB& dest, const TRect& source, const TRect& destRect, double xFactor, double yFactor,
                    double xShift, double yShift, int interpolation) const {
  // Only the clipped part of the destination is written, as by every other drawing into the bitmap.
  TRect visible = destRect;
  if (source.IsEmpty() || Width() == 0 || !dest.ClipRect(visible) || !IppPrimitivesReady()) return;

  if (const int borderFlags = interpolation & kBorderFlags) {
    TBlankLike framed(*this, {source.Width() + 2 * kResizeBorder, source.Height() + 2 * kResizeBorder});
    CopyWithBorder(framed, 0, 0, source, {kResizeBorder, kResizeBorder, kResizeBorder, kResizeBorder},
                   borderFlags == kResizeReplicateBorder);
    return framed.ResizeTo(dest, framed.GetBounds(), destRect, xFactor, yFactor, xShift - xFactor * kResizeBorder,
                           yShift - yFactor * kResizeBorder, interpolation & ~kBorderFlags);
  }

  const auto resizeBetween = [&](const TDIB& from, TDIB& to) {
    from.ResizeTo(to, source, destRect, xFactor, yFactor, xShift, yShift, interpolation);
  };
  if (FImage->Compressed()) return resizeBetween(TExpandedCopy(*this), dest);
  // The primitive writes pixels of the source's layout, so other pairs of depths meet in 32-bit copies.
  if (BitCount() != dest.BitCount() || !CanResample(BitCount())) {
    TTrueColorCopy result(dest, visible);
    resizeBetween(TTrueColorCopy(*this, source), result);
    return result.CopyBackTo(dest);
  }

  const TIppRect from = RegionOf(*this, source);
  const TIppRect to = RegionOf(dest, visible);
  int32_t workSize = 0;
  if (Ipp.ippiResizeGetBufSize(from, to, BytesPerPixel(), interpolation, &workSize) != ippStsNoErr) return;
  const auto work = std::make_unique_for_overwrite<uint8_t[]>(size_t(workSize));
  const auto resize = BitCount() == 8    ? Ipp.ippiResizeSqrPixel_8u_C1R
                      : BitCount() == 24 ? Ipp.ippiResizeSqrPixel_8u_C3R
                                         : Ipp.ippiResizeSqrPixel_8u_C4R;
  const TIppRect placed = RegionOf(dest, destRect);
  resize(Buffer().Bits, {Width(), Height()}, IppStep(*this), from, dest.Buffer().Bits, IppStep(dest), to, xFactor,
         yFactor, xShift - from.X * xFactor + placed.X, yShift - from.Y * yFactor + placed.Y, interpolation,
         work.get());
}

int TDIB::ScaledLength(int length, double factor) { return std::max(Round(length * factor), 1); }

void TDIB::ResampleCells(std::span<const TRect> cells, int cellWidth, double xFactor, double yFactor,
                         TRescaleFlags flags) {
  TDIB original;
  original.SetImage(FImage);
  // 16-bit pixels have no resize primitive, so nearest neighbour too takes them to 24 bits.
  if (flags.Has(rsNearest) ? !CanResample(BitCount()) : !IsTrueColor(*this)) original.SetBitCount(24);

  const int width = int(std::min<int64_t>(std::ssize(cells) * cellWidth, kNoValue));
  TBlankLike scaled(original, {width, ScaledLength(Height(), yFactor)}, FImage->Kind());
  const int interpolation = InterpolationFor(flags, std::min(xFactor, yFactor));
  const auto resample = [&](const TRect& from, const TRect& to, int edges) {
    const bool exact = !flags.Has(rsKeepFactors);
    original.ResizeTo(scaled, from, to, exact ? double(to.Width()) / std::max(from.Width(), 1) : xFactor,
                      exact ? double(to.Height()) / from.Height() : yFactor, 0, 0, interpolation | edges);
  };

  if (cells.size() == 1 || flags.Has(rsNearest)) {
    resample({0, 0, cells.back().Right, Height()}, scaled.GetBounds(), 0);
  } else {
    for (int i = 0; i < std::ssize(cells); ++i) {
      resample(cells[size_t(i)], Bounds(i * cellWidth, 0, cellWidth, scaled.Height()), kIppSubpixelEdge);
    }
  }
  SetImage(scaled.FImage);
}

void TDIB::Rescale(double xFactor, double yFactor, TRescaleFlags flags) {
  if (GetEmpty()) return;
  const TRect whole = GetBounds();
  ResampleCells({&whole, 1}, ScaledLength(Width(), xFactor), xFactor, yFactor, flags);
  Changed();
}

void TDIB::BoxBlur(const TRect& rect, TSize mask, TPoint anchor) {
  if (Width() < int64_t{rect.Left} + mask.Width + 2 * int64_t{anchor.X} ||
      Height() < int64_t{rect.Top} + mask.Height + 2 * int64_t{anchor.Y}) {
    return;
  }
  // The filter stays within the pixels, keeps its anchor inside the mask, and reads indexed pixels by their colours.
  TRect area = rect;
  RectIntersectWith(area, PixelBounds());
  if (area.IsEmpty() || !PointInRect({0, 0, mask.Width, mask.Height}, anchor) || !IppPrimitivesReady()) return;

  if (!IsTrueColor(*this)) {
    TTrueColorCopy blurred(*this, area);
    FilterBox(blurred, area, mask, anchor);
    return blurred.CopyBackTo(*this);
  }
  FilterBox(*this, area, mask, anchor);
}

}  // namespace evo
