// A paint of the vector renderer, and the sources of pixels that it turns into when something is drawn.

#pragma once

#include <array>
#include <cstdint>

#include "services/dspcore/Renderer/PixelQuad.h"
#include "services/include/VectorRenderer.h"
#include "services/raster/Geometry.h"

namespace evo {

enum TPaintKind : uint8_t { ptSolid, ptLinear, ptRadial };

class TPaint {
 public:
  static constexpr TVectorColor kInitialColor = 0xFF000000;

  void SetColor(TVectorColor color);
  void SetLinear(raster::TVector from, raster::TVector to);
  void SetElliptic(raster::TVector centre, raster::TVector radii);

  int16_t* Table() { return FTable.data(); }
  const int16_t* Table() const { return FTable.data(); }
  TPaintKind Kind() const { return FKind; }
  TVectorColor Color() const { return FColor; }
  /// From gradient space to path coordinates. In gradient space the table runs from 0 to 1 along x, or away from the
  /// origin. Has no inverse when the gradient has no extent.
  const raster::TMatrix& Frame() const { return FFrame; }

 private:
  TPaintKind FKind = ptSolid;
  TVectorColor FColor = kInitialColor;
  raster::TMatrix FFrame;
  std::array<int16_t, kGradientTableSize * kGradientChannels> FTable{};
};

// A source yields premultiplied pixels: `Row(y)` gives something whose `At(x)` is the four pixels from x on.

class TSolidSource {
 public:
  explicit TSolidSource(TVectorColor color);

  bool IsOpaque() const { return FOpaque; }
  const TSolidSource& Row(int) const { return *this; }
  TPixelQuad At(int) const { return FPixels; }

 private:
  TPixelQuad FPixels;
  bool FOpaque;
};

/// A gradient's table as pixels, and where in it each pixel of the bitmap lies.
class TGradientMap {
 public:
  TGradientMap(const TPaint& paint, const raster::TMatrix& toPixels);

  bool IsOpaque() const { return FOpaque; }

 protected:
  /// One coordinate of gradient space, in table entries, as a function of the pixel's distance from the anchor.
  struct TCoordinate {
    float PerColumn = 0;
    float PerRow = 0;
    float AtAnchor = 0;
  };

  /// One such coordinate along a row. It is computed afresh for each pixel, from whole numbers counted from an anchor
  /// that moves with the gradient, so neither the clip nor the origin can change a pixel's colour.
  class TRowCoordinate {
   public:
    TRowCoordinate(const TCoordinate& coordinate, int row)
        : FPerColumn(_mm_set1_ps(coordinate.PerColumn)),
          FAtAnchor(_mm_set1_ps(coordinate.AtAnchor + coordinate.PerRow * static_cast<float>(row))) {}

    __m128 At(__m128 columns) const { return _mm_add_ps(_mm_mul_ps(columns, FPerColumn), FAtAnchor); }

   private:
    __m128 FPerColumn;
    __m128 FAtAnchor;
  };

  static __m128 FourColumns(int first) {
    return _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(first), _mm_setr_epi32(0, 1, 2, 3)));
  }

  /// The entries nearest to four positions; the end entries beyond the table, and the last for a NaN.
  TPixelQuad LookUp(__m128 positions) const {
    positions = _mm_max_ps(_mm_min_ps(positions, _mm_set1_ps(kGradientTableSize - 1)), _mm_setzero_ps());
    const __m128i indices = _mm_cvttps_epi32(_mm_add_ps(positions, _mm_set1_ps(0.5f)));
    const auto pair = [this](__m128i two) {
      const auto both = static_cast<uint64_t>(_mm_cvtsi128_si64(two));
      return _mm_unpacklo_epi32(_mm_cvtsi32_si128(FPixels[static_cast<uint32_t>(both)]),
                                _mm_cvtsi32_si128(FPixels[both >> 32]));
    };
    return _mm_unpacklo_epi64(pair(indices), pair(_mm_unpackhi_epi64(indices, indices)));
  }

  int FAnchorX = 0;
  int FAnchorY = 0;
  TCoordinate FAlong;
  TCoordinate FAcross;

 private:
  void ConvertTable(const int16_t* table);

  int32_t FPixels[kGradientTableSize];
  bool FOpaque = false;
};

class TLinearSource : public TGradientMap {
 public:
  using TGradientMap::TGradientMap;

  struct TRow {
    const TLinearSource& Source;
    int AnchorX;
    TRowCoordinate Along;

    TPixelQuad At(int x) const { return Source.LookUp(Along.At(FourColumns(x - AnchorX))); }
  };

  TRow Row(int y) const { return {*this, FAnchorX, {FAlong, y - FAnchorY}}; }
  bool IsVertical() const { return FAlong.PerColumn == 0; }
};

/// A linear gradient that is one colour along each row, as most are.
class TVerticalSource {
 public:
  explicit TVerticalSource(const TLinearSource& gradient) : FGradient(gradient) {}

  struct TRow {
    TPixelQuad Pixels;

    TPixelQuad At(int) const { return Pixels; }
  };

  bool IsOpaque() const { return FGradient.IsOpaque(); }
  TRow Row(int y) const { return {FGradient.Row(y).At(0)}; }

 private:
  const TLinearSource& FGradient;
};

class TRadialSource : public TGradientMap {
 public:
  using TGradientMap::TGradientMap;

  struct TRow {
    const TRadialSource& Source;
    int AnchorX;
    TRowCoordinate Along;
    TRowCoordinate Across;

    TPixelQuad At(int x) const {
      const __m128 columns = FourColumns(x - AnchorX);
      const __m128 along = Along.At(columns);
      const __m128 across = Across.At(columns);
      return Source.LookUp(_mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(along, along), _mm_mul_ps(across, across))));
    }
  };

  TRow Row(int y) const { return {*this, FAnchorX, {FAlong, y - FAnchorY}, {FAcross, y - FAnchorY}}; }
};

}  // namespace evo
