/*
 * Blends a paint into a bitmap wherever a rasterised shape covers it. The paint's kind selects a
 * source of premultiplied pixels and the target's mode selects a blend, and each pair gets its own
 * compiled span painter. The rasteriser's sweep hands that painter rows of spans; for each span it
 * loads four backdrop pixels at a time, blends them with the source according to the coverage, and
 * stores them back. The painter only refers to the source and the target, so both must live until
 * the sweep ends.
 */
#include "services/dspcore/Renderer/Compositor.h"

#include <algorithm>
#include <array>

namespace evo {
namespace {

constexpr ptrdiff_t kPixelBytes = 4;
constexpr uint8_t kFullCoverage = 255;
constexpr int kFullByte = 255;

// Each blend has two forms, which agree where the coverage is full.

/// Source over destination for an opaque paint is the same thing.
struct TReplaceBlend {
  static TPixelQuad Apply(TPixelQuad, TPixelQuad source) { return source; }
  static TPixelQuad Apply(TPixelQuad backdrop, TPixelQuad source, TPixelQuad coverage) {
    // A weighted mean in which the paint's own alpha plays no part: source 200 over backdrop 100
    // at coverage 51 gives 40 + 80 = 120.
    return _mm_adds_epu8(Multiplied(source, coverage), Multiplied(backdrop, Inverted(coverage)));
  }
};

/// A blend in which partial coverage acts as a more transparent paint.
template <TPixelQuad (*Blend)(TPixelQuad backdrop, TPixelQuad source)>
struct TAlphaBlend {
  static TPixelQuad Apply(TPixelQuad backdrop, TPixelQuad source) { return Blend(backdrop, source); }
  static TPixelQuad Apply(TPixelQuad backdrop, TPixelQuad source, TPixelQuad coverage) {
    // Alpha is scaled together with the colours, so the source stays validly premultiplied.
    return Blend(backdrop, Multiplied(source, coverage));
  }
};

TPixelQuad SourceOver(TPixelQuad backdrop, TPixelQuad source) {
  // A premultiplied source value of 64 with alpha 128 over 200 gives 64 + 200 × 127 / 255, or 164.
  return _mm_adds_epu8(source, Multiplied(backdrop, Inverted(SpreadAlpha(source))));
}

TPixelQuad Screen(TPixelQuad backdrop, TPixelQuad source) {
  return _mm_adds_epu8(source, Multiplied(backdrop, Inverted(source)));
}

/// Multiplies `base` by the dark channels of `light` and screens it with the bright ones. The formula also gives the
/// alpha of source over destination.
TPixelQuad CastLight(TPixelQuad base, TPixelQuad light) {
  using TPixelBytes = std::array<std::array<uint8_t, kPixelBytes>, kQuadPixels>;
  TPixelBytes bases, lights;
  StoreQuad(&bases, base);
  StoreQuad(&lights, light);
  for (size_t pixel = 0; pixel < kQuadPixels; ++pixel) {
    const int baseAlpha = bases[pixel].back();
    const int lightAlpha = lights[pixel].back();
    for (size_t channel = 0; channel < kPixelBytes; ++channel) {
      const int baseValue = bases[pixel][channel];
      const int lightValue = lights[pixel][channel];
      // Dark means at most half the light's own alpha, since the values are premultiplied.
      const bool isDark = 2 * lightValue <= lightAlpha;
      // All terms are scaled by 255, so there is a single division and rounding at the end. With
      // both pixels opaque and a base of 100, a light of 64 gives 12800 / 255 = 50, and a light of
      // 200 gives 47975 / 255 = 188.
      const int overlap = isDark ? 2 * lightValue * baseValue
                                 : lightAlpha * baseAlpha - 2 * (baseAlpha - baseValue) * (lightAlpha - lightValue);
      const int lightAlone = lightValue * (kFullByte - baseAlpha);
      const int baseAlone = baseValue * (kFullByte - lightAlpha);
      const int sum = overlap + lightAlone + baseAlone;
      // The clamp matters for pixels whose colour exceeds their alpha, where the sum can go beyond
      // a byte.
      bases[pixel][channel] = static_cast<uint8_t>(std::clamp((sum + kFullByte / 2) / kFullByte, 0, kFullByte));
    }
  }
  return LoadQuad(&bases);
}

TPixelQuad HardLight(TPixelQuad backdrop, TPixelQuad source) { return CastLight(backdrop, source); }
// Hard light with the roles exchanged: here the backdrop decides between multiplying and
// screening.
TPixelQuad Overlay(TPixelQuad backdrop, TPixelQuad source) { return CastLight(source, backdrop); }

/// Replaces `count` pixels by what `update(offset, quad)` makes of them, four at a time.
void UpdatePixels(std::byte* pixels, int count, auto update) {
  // Ten pixels are done at offsets 0 and 4, and then as a rest of two at offset 8. The update
  // still returns four pixels for a rest, but only the first ones are stored.
  int offset = 0;
#pragma GCC unroll 2
  for (; offset + kQuadPixels <= count; offset += kQuadPixels, pixels += sizeof(TPixelQuad))
    StoreQuad(pixels, update(offset, LoadQuad(pixels)));
  if (const int rest = count - offset) StorePartOfQuad(pixels, rest, update(offset, LoadPartOfQuad(pixels, rest)));
}

template <typename TSource, typename TBlend>
class TSpanPainter final : public raster::TSpanSink {
 public:
  TSpanPainter(const TSource& source, const TRenderTarget& target) : FSource(source), FTarget(target) {}

  void TakeRow(int y, std::span<const raster::TSpan> spans) noexcept override {
    const auto source = FSource.Row(y);
    // The stride is a ptrdiff_t, so the product is not limited to 32 bits, and a negative stride
    // walks upwards in memory.
    std::byte* const row = FTarget.Bits + y * FTarget.Stride;
    for (const raster::TSpan span : spans) {
      std::byte* const pixels = row + span.X * kPixelBytes;
      // A mask holds one coverage per pixel and takes precedence; without one, the span's single
      // coverage holds for its whole length.
      if (span.Mask) {
        UpdatePixels(pixels, span.Length, [=](int offset, TPixelQuad backdrop) {
          return TBlend::Apply(backdrop, source.At(span.X + offset), SpreadCoverage(span.Mask + offset));
        });
      } else if (span.Coverage == kFullCoverage) {
        UpdatePixels(pixels, span.Length, [=](int offset, TPixelQuad backdrop) {
          return TBlend::Apply(backdrop, source.At(span.X + offset));
        });
      } else {
        const TPixelQuad coverage = _mm_set1_epi8(static_cast<char>(span.Coverage));
        UpdatePixels(pixels, span.Length, [=](int offset, TPixelQuad backdrop) {
          return TBlend::Apply(backdrop, source.At(span.X + offset), coverage);
        });
      }
    }
  }

 private:
  const TSource& FSource;
  const TRenderTarget& FTarget;
};

template <typename TSource>
void ComposeSource(raster::TRasteriser& shape, raster::TFillRule rule, const TSource& source,
                   const TRenderTarget& target) {
  // The blend objects are empty and only carry their type, which fixes the painter's inner loops
  // at compile time.
  const auto sweep = [&]<typename TBlend>(TBlend) {
    TSpanPainter<TSource, TBlend> painter(source, target);
    shape.Sweep(rule, painter);
  };
  switch (target.BlendMode) {
    case vbScreen: return sweep(TAlphaBlend<Screen>{});
    case vbOverlay: return sweep(TAlphaBlend<Overlay>{});
    case vbHardLight: return sweep(TAlphaBlend<HardLight>{});
    case vbReplace: return sweep(TReplaceBlend{});
    // At alpha 255 source over keeps nothing of the backdrop, so an opaque source can take the
    // cheaper replacement.
    default: return source.IsOpaque() ? sweep(TReplaceBlend{}) : sweep(TAlphaBlend<SourceOver>{});
  }
}

}  // namespace

void Compose(raster::TRasteriser& shape, raster::TFillRule rule, const TPaint& paint, const raster::TMatrix& toPixels,
             const TRenderTarget& target) {
  // Leaves before a source is built, as a gradient would convert its whole table for nothing.
  if (shape.Bounds().IsEmpty()) return;
  switch (paint.Kind()) {
    case ptSolid: return ComposeSource(shape, rule, TSolidSource(paint.Color()), target);
    case ptRadial: return ComposeSource(shape, rule, TRadialSource(paint, toPixels), target);
    case ptLinear: {
      const TLinearSource linear(paint, toPixels);
      // A gradient without extent also comes this way, since its slopes stay zero.
      if (linear.IsVertical()) return ComposeSource(shape, rule, TVerticalSource(linear), target);
      return ComposeSource(shape, rule, linear, target);
    }
  }
}

}  // namespace evo
