// Copying and compositing between bitmaps, and to device contexts.

#include <algorithm>
#include <cstdlib>

#include "graphics/DIBmp.h"
#include "graphics/DIBmp/WorkCopies.h"
#include "graphics/PixelRows.h"

namespace evo {
namespace {

// Copies, blends and composes rectangles of pixels between bitmaps, and draws them on device
// contexts. The bitmap methods clip first and take pixel pointers afterwards, because the helpers
// check no bounds themselves. Where a source is compressed, a depth does not suit the blending
// routines, or writing would run over pixels still to be read, a work copy stands in and the
// operation runs on that. A result made in a copy of the destination is written back at the end.
constexpr uint8_t kOpaqueByte = 255;

// To the callers the sign of alpha is a switch, so only its size counts here: -128 gives 128, and
// 300 gives 255. The 64-bit absolute value also holds for the lowest int.
uint8_t AlphaByte(int alpha) { return uint8_t(std::min<int64_t>(std::llabs(alpha), kOpaqueByte)); }

/// The rectangle and position of these three have been clipped.
void CopyTrueColor(const TDIB& from, const TRect& source, TDIB& dest, int x, int y) {
  const bool from32 = from.BitCount() == 32;
  const bool to32 = dest.BitCount() == 32;
  // Each pair of depths needs its own primitive: 32 to 24 bits drops the alpha byte, 24 to 32
  // steps over it.
  const auto copy = from32 ? (to32 ? Ipp.ippiCopy_8u_C4R : Ipp.ippiCopy_8u_AC4C3R)
                           : (to32 ? Ipp.ippiCopy_8u_C3AC4R : Ipp.ippiCopy_8u_C3R);
  if (!copy) return;
  copy(from.PixelPtr(source.Left, source.Top), IppStep(from), dest.PixelPtr(x, y), IppStep(dest), ToIppSize(source));
  // The source had no alpha to give and the primitive left those bytes as they were, so the copied
  // area, and no more, is made opaque.
  if (to32 && !from32) dest.MakeOpaque(PlacedAt(source, x, y));
}

// Values move without a look at the colour tables, so an index shows in whatever colour the
// destination's table gives it.
void CopyAsStored(const TDIB& from, const TRect& source, TDIB& dest, int x, int y) {
  if (from.BitCount() >= 8) {
    if (!Ipp.ippiCopyManaged_8u_C1R) return;
    // Streaming stores run forward only; the plain copy orders its rows, so it serves a copy within one store.
    const bool mayOverlap = &from.Image() == &dest.Image();
    // The primitive counts single bytes, so the width is scaled: 10 pixels of 16 bits make 20.
    Ipp.ippiCopyManaged_8u_C1R(from.PixelPtr(source.Left, source.Top), IppStep(from), dest.PixelPtr(x, y),
                               IppStep(dest), {source.Width() * from.BytesPerPixel(), source.Height()},
                               mayOverlap ? 0 : kIppNonTemporalStore);
    return;
  }
  // Packed pixels are copied one by one, forward, so a part of the same rows is read from a copy of it.
  if (WritesOverSource(from, source, dest, x, y)) return CopyAsStored(TPartCopy(from, source), source, dest, x, y);
  // Several pixels share a byte, so a row pointer cannot include the origin's column.
  for (int row = 0; row < source.Height(); ++row) {
    for (int column = 0; column < source.Width(); ++column) {
      const uint32_t index =
          ReadRawPixel(from.RowPtr(source.Top + row), from.Origin().X + source.Left + column, from.BitCount());
      WriteRawPixel(dest.RowPtr(y + row), dest.Origin().X + x + column, dest.BitCount(), index);
    }
  }
}

void CopyConverting(const TDIB& from, const TRect& source, TDIB& dest, int x, int y) {
  const TPenModeScope pen(dest, pmCopy);
  for (int row = 0; row < source.Height(); ++row) {
    for (int column = 0; column < source.Width(); ++column) {
      // The colour may come from a format without alpha, so full alpha is added for the sake of a
      // 32-bit destination.
      dest.SetPixel(x + column, y + row, from.GetPixel(source.Left + column, source.Top + row) | kAlphaMask);
    }
  }
}

/// The three bitmaps have the same true-colour depth, and the whole area exists in each.
void ComposeTrueColor(const TDIB& a, TPoint atA, uint8_t alphaA, const TDIB& b, TPoint atB, uint8_t alphaB, TDIB& dest,
                      const TRect& area, TIppAlphaType type) {
  const auto compose = dest.BitCount() == 24 ? Ipp.ippiAlphaCompC_8u_C3R : Ipp.ippiAlphaCompC_8u_C4R;
  if (!compose) return;
  compose(a.PixelPtr(atA.X, atA.Y), IppStep(a), alphaA, b.PixelPtr(atB.X, atB.Y), IppStep(b), alphaB,
          dest.PixelPtr(area.Left, area.Top), IppStep(dest), ToIppSize(area), type);
}

}  // namespace

void TDIB::CopyTo(TDIB& dest, int x, int y, TRect source) const {
  if (FImage->Compressed()) return TExpandedCopy(*this).CopyTo(dest, x, y, source);
  if (!ClipBlit(dest, x, y, source)) return;

  // Examples of the choice: 24 to 32 bits takes the first way, 8 to 8 the second, and 8 to 24, or
  // 16 to 16 with different bit fields, the last.
  if (IsTrueColor(*this) && IsTrueColor(dest)) {
    CopyTrueColor(*this, source, dest, x, y);
  } else if (BitCount() == dest.BitCount() && (BitCount() <= 8 || BitFields() == dest.BitFields())) {
    CopyAsStored(*this, source, dest, x, y);
  } else {
    // Bytes of one depth or layout mean nothing in another, and GDI would pass over the clip: pixels go by colour.
    CopyConverting(*this, source, dest, x, y);
  }
}

void TDIB::BlendTo(TDIB& dest, int x, int y, TRect source, int alpha) const {
  if (alpha <= 0) return;
  // Only 24 to 24 and 32 to 32 bits go on to the primitive below.
  if (BitCount() != dest.BitCount() || !IsTrueColor(dest)) {
    // Other pairs blend by the row routines, forcing no store into a section for GDI; a 32-bit source keeps its alpha.
    return AlphaDrawTo(dest, x, y, source, BitCount() == 32 ? alpha : -alpha);
  }
  if (!ClipBlit(dest, x, y, source)) return;
  if (WritesOverSource(*this, source, dest, x, y)) return TPartCopy(*this, source).BlendTo(dest, x, y, source, alpha);
  // The destination is both the lower layer, at full strength, and the place of the result.
  ComposeTrueColor(*this, source.TopLeft(), AlphaByte(alpha), dest, {x, y}, kOpaqueByte, dest, PlacedAt(source, x, y),
                   ippAlphaOver);
}

// A positive alpha blends by the source's own premultiplied alpha, scaled when below kFullAlpha; a
// negative one ignores pixel alpha and cross-fades by its size. Each unsuitable case makes a copy
// and calls again, until both sides are 32-bit rows that can be worked in place.
void TDIB::AlphaDrawTo(TDIB& dest, int x, int y, TRect source, int alpha) const {
  if (FImage->Compressed()) return TExpandedCopy(*this).AlphaDrawTo(dest, x, y, source, alpha);
  if (alpha == 0 || !ClipBlit(dest, x, y, source)) return;
  if (BitCount() != 32) return TTrueColorCopy(*this, source).AlphaDrawTo(dest, x, y, source, alpha);
  if (dest.BitCount() != 32) {
    // The backdrop starts with the destination's pixels, since blending reads them, and answers to
    // the same coordinates, so x and y stay valid.
    TTrueColorCopy backdrop(dest, PlacedAt(source, x, y));
    AlphaDrawTo(backdrop, x, y, source, alpha);
    return backdrop.CopyBackTo(dest);
  }
  if (WritesOverSource(*this, source, dest, x, y))
    return TPartCopy(*this, source).AlphaDrawTo(dest, x, y, source, alpha);

  const uint8_t* const from = PixelPtr(source.Left, source.Top);
  uint8_t* const to = dest.PixelPtr(x, y);
  const auto [width, height] = source.Size();
  if (alpha >= kFullAlpha) {
    BlendPremulRows(from, to, width, height, Stride(), dest.Stride());
  } else if (alpha > 0) {
    BlendPremulRowsAlpha(from, to, width, height, Stride(), dest.Stride(), alpha);
  } else {
    // Limited before the sign is turned, so the weight stays within kFullAlpha and the negation
    // cannot overflow.
    CrossFadeRows(from, to, width, height, Stride(), dest.Stride(), -std::max(alpha, -kFullAlpha));
  }
}

void TDIB::ComposeTo(const TDIB& sourceB, int xB, int yB, TDIB& dest, int x, int y, TRect source, TComposeOp op,
                     uint8_t alphaA, uint8_t alphaB) const {
  if (FImage->Compressed()) {
    TExpandedCopy expanded(*this);
    expanded.SetPremultiplied(FPremultiplied);
    return expanded.ComposeTo(sourceB, xB, yB, dest, x, y, source, op, alphaA, alphaB);
  }
  if (sourceB.Image().Compressed())
    return ComposeTo(TExpandedCopy(sourceB), xB, yB, dest, x, y, source, op, alphaA, alphaB);

  // Both offsets are taken before clipping moves x, y and source. With source.Left 10 and x 4, A
  // lies 6 to the right; if clipping moves x to 5, A is read from 11.
  const TPoint destToA = source.TopLeft() - TPoint{x, y};
  const TPoint destToB = TPoint{xB, yB} - TPoint{x, y};
  if (!ClipBlit(dest, x, y, source)) return;
  TRect areaB = PlacedAt(source, x + destToB.X, y + destToB.Y);
  // The second clip, against B, may shrink the area and move x and y again. So A's rectangle is
  // derived afterwards from what is left of B's, which keeps all three the same size and in step.
  if (!sourceB.ClipBlit(dest, x, y, areaB)) return;
  const TRect areaA = PlacedAt(areaB, x + destToA.X, y + destToA.Y);
  const TRect area = PlacedAt(areaB, x, y);

  if (WritesOverSource(*this, areaA, dest, area.Left, area.Top)) {
    return TPartCopy(*this, areaA)
        .ComposeTo(sourceB, areaB.Left, areaB.Top, dest, area.Left, area.Top, areaA, op, alphaA, alphaB);
  }
  // Reached also by the call just above, once A is a copy, so an overlap with both sources is
  // resolved one after the other.
  if (WritesOverSource(sourceB, areaB, dest, area.Left, area.Top)) {
    return ComposeTo(TPartCopy(sourceB, areaB), areaB.Left, areaB.Top, dest, area.Left, area.Top, areaA, op, alphaA,
                     alphaB);
  }
  const auto type = TIppAlphaType(int(op) + (FPremultiplied ? ippAlphaOver : ippAlphaOverPremul));
  const auto compose = [&](const TDIB& a, const TDIB& b, TDIB& result) {
    ComposeTrueColor(a, areaA.TopLeft(), alphaA, b, areaB.TopLeft(), alphaB, result, area, type);
  };
  if (IsTrueColor(dest) && BitCount() == dest.BitCount() && sourceB.BitCount() == dest.BitCount()) {
    return compose(*this, sourceB, dest);
  }
  // Mixed depths are composed wholly in true-colour copies, and only the finished area is
  // converted back.
  TTrueColorCopy result(dest, area);
  compose(TTrueColorCopy(*this, areaA), TTrueColorCopy(sourceB, areaB), result);
  result.CopyBackTo(dest);
}

void TDIB::DrawToDC(HDC dc, int x, int y, const TRect& source) const {
  if (GetEmpty() || source.IsEmpty()) return;
  if (FImage->Compressed()) return TExpandedCopy(*this).DrawToDC(dc, x, y, source);

  // A memory-only bitmap is handed over as bare rows. In one of 100 rows, a source from 10 to 30
  // starts at 70 as GDI counts.
  if (MemoryOnly()) {
    // GDI counts the source's rows from the bottom, even in a top-down bitmap.
    SetDIBitsToDevice(dc, x, y, DWORD(source.Width()), DWORD(source.Height()), source.Left, Height() - source.Bottom, 0,
                      UINT(Height()), FImage->Data().data(), FImage->BitmapInfo(), DIB_RGB_COLORS);
  } else {
    BitBlt(dc, x, y, source.Width(), source.Height(), GetDC(), source.Left, source.Top, SRCCOPY);
  }
}

void TDIB::AlphaBlendToDC(HDC dc, int x, int y, const TRect& source, int alpha) {
  if (alpha == 0 || GetEmpty() || source.IsEmpty()) return;
  if (MemoryOnly()) {
    // AlphaBlend needs a device context to read from, so the store becomes a section first, which
    // is why this method is not const. The scope holds on to the clip across that change.
    const TClipScope keepClip(*this);
    MakeDIBSection();
  }
  // Pixel alpha counts only for 32 bits and a positive alpha; otherwise the constant alone sets
  // the strength.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, AlphaByte(alpha), BYTE(BitCount() == 32 && alpha > 0 ? AC_SRC_ALPHA : 0)};
  const auto [width, height] = source.Size();
  AlphaBlend(dc, x, y, width, height, GetDC(), source.Left, source.Top, width, height, blend);
}

}  // namespace evo
