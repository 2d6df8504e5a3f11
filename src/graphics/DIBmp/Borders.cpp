// Growing a bitmap by borders, and cropping it.

#include <algorithm>

#include "graphics/DIBmp.h"
#include "graphics/DIBmp/WorkCopies.h"
#include "support/RectTools.h"

namespace evo {
namespace {

TSize WithBorders(TSize size, const TRect& borders) {
  const auto sum = [](int64_t length, int before, int after) {
    return int(std::clamp<int64_t>(length + before + after, 0, kNoValue));
  };
  return {sum(size.Width, borders.Left, borders.Right), sum(size.Height, borders.Top, borders.Bottom)};
}

/// Fills all around `inner` with its nearest pixels. The origin must be the corner.
void RepeatEdges(TDIB& dib, TRect inner) {
  if (!dib.ClipRect(inner)) return;
  const int depth = dib.BitCount();
  for (int y = inner.Top; y < inner.Bottom; ++y) {
    uint8_t* const row = dib.RowPtr(y);
    const auto repeat = [&](int edge, int from, int to) {
      const uint32_t pixel = ReadRawPixel(row, edge, depth);
      for (int x = from; x < to; ++x) WriteRawPixel(row, x, depth, pixel);
    };
    repeat(inner.Left, 0, inner.Left);
    repeat(inner.Right - 1, inner.Right, dib.Width());
  }
  for (int y = 0; y < dib.Height(); ++y) {
    const int nearest = std::clamp(y, inner.Top, inner.Bottom - 1);
    if (nearest != y) std::copy_n(dib.RowPtr(nearest), dib.Stride(), dib.RowPtr(y));
  }
}

/// `source` exists, and fits into `framed` at `position`; the two have the same true-colour depth.
void CopyTrueColorWithBorder(const TDIB& from, const TRect& source, TDIB& framed, TPoint position, bool replicate) {
  if (!IppPrimitivesReady()) return;
  const auto copy = [&](auto primitive, auto... borderColor) {
    primitive(from.PixelPtr(source.Left, source.Top), IppStep(from), ToIppSize(source), framed.RowPtr(0),
              IppStep(framed), ToIppSize(framed.GetBounds()), position.Y, position.X, borderColor...);
  };
  constexpr uint8_t kZeros[4] = {};
  const bool is24 = from.BitCount() == 24;
  if (replicate) {
    copy(is24 ? Ipp.ippiCopyReplicateBorder_8u_C3R : Ipp.ippiCopyReplicateBorder_8u_C4R);
  } else {
    copy(is24 ? Ipp.ippiCopyConstBorder_8u_C3R : Ipp.ippiCopyConstBorder_8u_C4R, kZeros);
  }
}

/// The box around the pixels that are not all zeros, relative to the bitmap's corner; empty when there are none.
TRect InkBounds(const TPixelBuffer& pixels) {
  TRect ink{pixels.Width, pixels.Height, 0, 0};
  for (int y = 0; y < pixels.Height; ++y) {
    const auto* const row = reinterpret_cast<const TPixel*>(pixels.Bits + y * pixels.Stride);
    int left = 0, right = pixels.Width;
    while (left < right && row[left] == 0) ++left;
    while (left < right && row[right - 1] == 0) --right;
    if (left < right) ink = {std::min(ink.Left, left), std::min(ink.Top, y), std::max(ink.Right, right), y + 1};
  }
  return ink;
}

}  // namespace

void TDIB::CopyWithBorder(TDIB& dest, int x, int y, const TRect& source, const TRect& border, bool replicate) const {
  if (FImage->Compressed()) return TExpandedCopy(*this).CopyWithBorder(dest, x, y, source, border, replicate);
  TRect existing = source;
  RectIntersectWith(existing, PixelBounds());
  if (existing.IsEmpty() || std::min({border.Left, border.Top, border.Right, border.Bottom}) < 0) return;

  TBlankLike framed(*this, WithBorders(source.Size(), border));
  const TPoint position = border.TopLeft() + existing.TopLeft() - source.TopLeft();
  if (IsTrueColor(*this)) {
    CopyTrueColorWithBorder(*this, existing, framed, position, replicate);
  } else {
    CopyTo(framed, position.X, position.Y, existing);
    if (replicate) RepeatEdges(framed, PlacedAt(existing, position.X, position.Y));
  }
  framed.CopyTo(dest, x, y, framed.GetBounds());
}

void TDIB::AddBorders(const TRect& borders, TBorderFill fill, TPixel color) {
  // An empty bitmap stays empty: there is nothing for borders to surround, and perhaps no depth to give them.
  if (Width() == 0) return;
  const TSize size = WithBorders(GetBounds().Size(), borders);
  if (size.Width == 0 || size.Height == 0) return Clear();

  // The borders take the colour whatever this bitmap's origin and pen mode are.
  TBlankLike grown(*this, size, FImage->Kind());
  if (fill == bfColor) grown.FillRect(grown.GetBounds(), color);
  CopyTo(grown, borders.Left, borders.Top, PlacedAt(GetBounds(), -Origin().X, -Origin().Y));
  if (fill == bfReplicate) RepeatEdges(grown, PlacedAt(GetBounds(), borders.Left, borders.Top));
  SetImage(grown.FImage);
}

void TDIB::AutoCrop() {
  if (BitCount() != 32 || !GetBits()) return;
  const TRect ink = InkBounds(Buffer());
  if (ink == GetBounds()) return;
  AddBorders({-ink.Left, -ink.Top, ink.Right - Width(), ink.Bottom - Height()}, bfColor, 0);
  FCrop = FCrop + ink.TopLeft();
}

}  // namespace evo
