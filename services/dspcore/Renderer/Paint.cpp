/*
 * Turns a paint's description into what the compositor samples. A gradient is kept as a frame, a
 * matrix from gradient space to path coordinates, next to its table. When something is drawn, the
 * gradient map copies the table into 32-bit pixels and inverts the frame, so that a pixel's
 * position leads to a table entry. The map keeps no link to the paint, so later changes to the
 * paint show only in sources built afterwards.
 */
#include "services/dspcore/Renderer/Paint.h"

#include <algorithm>

#include "classlib/Rounding.h"
#include "services/raster/Rasteriser.h"
#include "support/ColorTools.h"

namespace evo {
namespace {

using raster::TMatrix;
using raster::TVector;

constexpr int kOpaqueAlpha = 255;
constexpr double kLastEntry = kGradientTableSize - 1;
constexpr TMatrix kNoExtent{{}, {}, {}};

/// Two entries of a gradient table as 8-bit values, not yet clamped, in the order of a pixel's bytes.
__m128i LoadEntryPair(const int16_t* entries) {
  static_assert(kGradientChannelUnit == 1 << 7);
  constexpr int kSwapRedAndBlue = _MM_SHUFFLE(3, 0, 1, 2);
  // Adding half a unit before the shift rounds to nearest: 1000 becomes 1064 >> 7 = 8. The
  // addition saturates, so 32767 ends as 255 instead of wrapping to a negative value.
  const __m128i channels =
      _mm_srai_epi16(_mm_adds_epi16(LoadQuad(entries), _mm_set1_epi16(kGradientChannelUnit / 2)), 7);
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, kSwapRedAndBlue), kSwapRedAndBlue);
}

int NearestPixel(double coordinate) {
  constexpr double kReach = raster::TRasteriser::kReach;
  return Floor(std::clamp(coordinate, -kReach, kReach) + 0.5);
}

/// Flushes what is far too small to show, such as the cosine of a quarter turn, and keeps the rest within a float.
float ToFloat(double entries) {
  return std::abs(entries) < 1e-9 ? 0.0f : static_cast<float>(std::clamp(entries, -1e30, 1e30));
}

}  // namespace

void TPaint::SetColor(TVectorColor color) {
  FKind = ptSolid;
  FColor = color;
}

void TPaint::SetLinear(TVector from, TVector to) {
  const TVector axis = to - from;
  FKind = ptLinear;
  // The second axis is the first turned by a right angle, so colour is constant across the
  // gradient. Equal points give a zero determinant, which TGradientMap handles.
  FFrame = {axis, {-axis.Y, axis.X}, from};
}

void TPaint::SetElliptic(TVector centre, TVector radii) {
  FKind = ptRadial;
  FFrame = radii.X > 0 && radii.Y > 0 ? TMatrix{{radii.X, 0}, {0, radii.Y}, centre} : kNoExtent;
}

TSolidSource::TSolidSource(TVectorColor color) : FOpaque(ColorAlpha(color) == kOpaqueAlpha) {
  FPixels = Premultiplied(_mm_set1_epi32(static_cast<int32_t>(SwapRedBlue(color))));
}

TGradientMap::TGradientMap(const TPaint& paint, const TMatrix& toPixels) {
  ConvertTable(paint.Table());

  const TMatrix frame = paint.Frame().Then(toPixels);
  const double determinant = frame.Determinant();
  // Refuses zero, subnormal, infinite and NaN determinants. The slopes then stay zero, and every
  // pixel gets the last entry.
  if (!std::isnormal(determinant) || !IsFinite(frame.Origin)) {
    FAlong.AtAnchor = kLastEntry;
    return;
  }

  FAnchorX = NearestPixel(frame.Origin.X);
  FAnchorY = NearestPixel(frame.Origin.Y);
  // Colours are taken at pixel centres: with the origin at 10.3 the anchor is pixel 10, whose
  // centre lies 0.2 further on.
  const TVector anchorCentre = TVector{FAnchorX + 0.5, FAnchorY + 0.5} - frame.Origin;
  const auto coordinate = [&](TVector inverseRow) {
    // A row of the inverse matrix, scaled to table entries: an axis of 100 pixels along x advances
    // kLastEntry / 100 entries per column.
    const TVector slope = inverseRow * (kLastEntry / determinant);
    return TCoordinate{ToFloat(slope.X), ToFloat(slope.Y), ToFloat(Dot(slope, anchorCentre))};
  };
  FAlong = coordinate({frame.YAxis.Y, -frame.YAxis.X});
  FAcross = coordinate({-frame.XAxis.Y, frame.XAxis.X});
}

void TGradientMap::ConvertTable(const int16_t* table) {
  __m128i common = _mm_set1_epi8(-1);
  for (int i = 0; i < kGradientTableSize; i += kQuadPixels) {
    const int16_t* entries = table + i * kGradientChannels;
    const TPixelQuad straight =
        _mm_packus_epi16(LoadEntryPair(entries), LoadEntryPair(entries + 2 * kGradientChannels));
    common = _mm_and_si128(common, straight);
    StoreQuad(FPixels + i, straight);
  }

  // The AND of all entries keeps an alpha of 255 only if each one has it. Premultiplying would
  // leave such a table unchanged, so it is skipped.
  FOpaque = _mm_movemask_epi8(_mm_cmpeq_epi8(SpreadAlpha(common), _mm_set1_epi8(-1))) == 0xFFFF;
  if (FOpaque) return;
  for (int i = 0; i < kGradientTableSize; i += kQuadPixels)
    StoreQuad(FPixels + i, Premultiplied(LoadQuad(FPixels + i)));
}

}  // namespace evo
