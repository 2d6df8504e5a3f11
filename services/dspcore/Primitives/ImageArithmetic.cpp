// Image arithmetic: with a constant pixel, premultiplication, and composition with constant alphas.
#include <algorithm>
#include <optional>

#include "services/dspcore/Primitives/Arguments.h"
#include "services/dspcore/Primitives/ByteVectors.h"

namespace evo {
namespace {

// The cast keeps the low 16 bits, so a value above 32767 still gives the intended unsigned lane:
// 65535 becomes a lane with all bits set.
__m128i Words(int32_t value) { return _mm_set1_epi16(static_cast<int16_t>(value)); }

/// Applies arithmetic on 16-bit lanes to vectors of bytes; results from 256 to 32767 saturate.
template <class TCompute, class... TVectors>
__m128i InWords(TCompute compute, TVectors... bytes) {
  // `compute` runs twice, on the low eight bytes and then on the high eight, each widened to
  // words. The final pack reads lanes as signed, so a lane of 32768 or more would come out as 0;
  // `compute` has to limit its results before returning them.
  return _mm_packus_epi16(compute(LowWords(bytes)...), compute(HighWords(bytes)...));
}

/// Multiplies unsigned 16-bit lanes by 2^−scaleFactor, rounding ties to even and limiting to 255.
class TScaler {
 public:
  // A positive factor works through the shift, a negative one through the gain. Gains stop at 2^8
  // because 1 × 256 already exceeds 255, so a larger one would change nothing. When there is
  // nothing to divide, a mask of 0 and a half of 1 keep the rounding step from ever adding.
  explicit TScaler(int32_t scaleFactor)
      : FShift(_mm_cvtsi32_si128(std::max(scaleFactor, 0))),
        FGain(Words(1 << -std::clamp(scaleFactor, -8, 0))),
        FFractionMask(Words(Divides(scaleFactor) ? (1 << scaleFactor) - 1 : 0)),
        FHalf(Words(Divides(scaleFactor) ? 1 << (scaleFactor - 1) : 1)) {}

  __m128i operator()(__m128i value) const {
    // With scaleFactor 1, the value 3 gives whole 1 and fraction 1 + 1 = 2, which exceeds the half
    // of 1, so 1.5 becomes 2. The value 5 gives whole 2 and fraction 1 + 0, which does not exceed
    // it, so 2.5 stays at 2.
    const __m128i whole = _mm_srl_epi16(value, FShift);
    // An odd quotient tips an exact half over the edge.
    const __m128i fraction = _mm_adds_epu16(_mm_and_si128(value, FFractionMask), _mm_and_si128(whole, Words(1)));
    // The excess over the half may be large, but it must add no more than one.
    const __m128i rounded = _mm_add_epi16(whole, AtMost(_mm_subs_epu16(fraction, FHalf), 1));
    // Limiting to 255 before the multiplication keeps the product within 255 × 256 = 65280, which
    // fits a lane. Limiting again afterwards keeps the result in the range that the signed pack in
    // InWords can take.
    return AtMost(_mm_mullo_epi16(AtMost(rounded, 255), FGain), 255);
  }

 private:
  /// Beyond 16 every lane is less than half, and the shift alone gives 0.
  static bool Divides(int32_t scaleFactor) { return scaleFactor > 0 && scaleFactor <= 16; }
  // Unsigned minimum built from a saturating subtraction, as SSE2 has none for 16-bit lanes: for a
  // limit of 255, 300 − 45 = 255, while 200 − 0 stays 200.
  static __m128i AtMost(__m128i value, int32_t limit) {
    return _mm_sub_epi16(value, _mm_subs_epu16(value, Words(limit)));
  }

  __m128i FShift, FGain, FFractionMask, FHalf;
};

/// pixel = combine(pixel, constant), on vectors of bytes.
template <class TCombine>
TIppStatus CombineWithConstant(const uint8_t* constant, size_t channels, TTargetRows image, TIppSize size,
                               TCombine combine) {
  // The check comes first because building the pattern already reads `channels` bytes of
  // `constant`.
  if (const TIppStatus refusal = Refusal(size, constant, image.First)) return refusal;
  const TPixelPattern rowStart(constant, channels);
  for (int32_t y = 0; y < size.Height; ++y) {
    // Each row starts from a fresh copy, since Next() rotates the pattern. With three channels a
    // vector ends in the middle of a pixel, so carrying the pattern over would shift the channels
    // of the next row.
    TPixelPattern pattern = rowStart;
    // Next() must run once per vector and in row order, which MapBytes provides, including for the
    // padded rest of the row.
    const auto combineNext = [&](__m128i bytes) { return combine(bytes, pattern.Next()); };
    MapBytes(image[y], static_cast<size_t>(size.Width) * channels, combineNext, image[y]);
  }
  return ippStsNoErr;
}

/// Turns arithmetic on 16-bit lanes into arithmetic on bytes with a scaled result.
template <class TCombine>
auto Scaled(int32_t scaleFactor, TCombine combine) {
  // The scaler is built once and captured by value, because the returned lambda outlives this
  // call. `combine` must produce results that fit an unsigned 16-bit lane.
  return [scale = TScaler(scaleFactor), combine](__m128i bytes, __m128i constant) {
    return InWords([&](__m128i x, __m128i y) { return scale(combine(x, y)); }, bytes, constant);
  };
}

// Unscaled sums can saturate directly in bytes, sixteen at a time. Scaled ones need the full sum
// first: 200 + 101 with scaleFactor 1 is 150.5 and rounds to 150, whereas a sum already cut to 255
// would give 128.
TIppStatus AddConstant(const uint8_t* value, size_t channels, TTargetRows image, TIppSize size, int32_t scaleFactor) {
  const auto addBytes = [](__m128i x, __m128i y) { return _mm_adds_epu8(x, y); };
  const auto addWords = [](__m128i x, __m128i y) { return _mm_add_epi16(x, y); };
  return scaleFactor == 0 ? CombineWithConstant(value, channels, image, size, addBytes)
                          : CombineWithConstant(value, channels, image, size, Scaled(scaleFactor, addWords));
}

// A negative difference becomes 0 before any scaling, so 10 − 20 gives 0 whatever the scaleFactor.
TIppStatus SubConstant(const uint8_t* value, size_t channels, TTargetRows image, TIppSize size, int32_t scaleFactor) {
  // With the high byte of each lane zero, the byte subtraction serves for words too.
  const auto subtract = [](__m128i x, __m128i y) { return _mm_subs_epu8(x, y); };
  return scaleFactor == 0 ? CombineWithConstant(value, channels, image, size, subtract)
                          : CombineWithConstant(value, channels, image, size, Scaled(scaleFactor, subtract));
}

/// Unsigned 16-bit lanes ÷ 255, rounded to nearest; exact up to 255², and at least 255 beyond.
__m128i DivideBy255(__m128i value) { return _mm_mulhi_epu16(_mm_adds_epu16(value, Words(128)), Words(257)); }

__m128i PremultiplyTwoPixels(__m128i channels) {
  constexpr int kLastOfFour = _MM_SHUFFLE(3, 3, 3, 3);
  // Copies each pixel's fourth word over all four of its lanes. Two shuffles are needed because
  // each one rearranges only half of the vector.
  const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, kLastOfFour), kLastOfFour);
  // ORing 255 into the alpha lanes makes their multiplier exactly 255, so alpha comes out
  // unchanged. A colour of 200 with alpha 128 becomes 25600 ÷ 255, rounded to 100.
  const __m128i keepAlpha = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  return DivideBy255(_mm_mullo_epi16(channels, _mm_or_si128(alphas, keepAlpha)));
}

/// How much of each image an operator takes, in 255ths.
struct TShares {
  int32_t First, Second;
};

// `operators` is indexed by the enumerator, so its rows must stay in the enum's order, and the
// range check must come before the lookup. An empty result marks an unknown type.
std::optional<TShares> SharesOf(TIppAlphaType type, int32_t alpha1, int32_t alpha2) {
  if (type < ippAlphaOver || type > ippAlphaPlusPremul) return std::nullopt;
  const int32_t clear1 = 255 - alpha1;
  const int32_t clear2 = 255 - alpha2;
  const TShares operators[] = {
      {255, clear1},     // over
      {alpha2, 0},       // in
      {clear2, 0},       // out
      {alpha2, clear1},  // atop
      {clear2, clear1},  // xor
      {255, 255},        // plus
  };
  if (type >= ippAlphaOverPremul) return operators[type - ippAlphaOverPremul];
  const TShares shares = operators[type];
  // For the types that are not premultiplied, each share is also scaled by its own image's alpha,
  // rounded to nearest. Over with alphas 128 and 255 starts as {255, 127} and becomes {128, 127}.
  return TShares{(shares.First * alpha1 + 127) / 255, (shares.Second * alpha2 + 127) / 255};
}

TIppStatus Compose(TSourceRows first, TSourceRows second, TTargetRows target, TIppSize size, size_t channels,
                   std::optional<TShares> shares) {
  if (const TIppStatus refusal = Refusal(size, first.First, second.First, target.First)) return refusal;
  // The shares arrive as an optional so that a refusal of the size or pointers takes precedence
  // over a bad operator.
  if (!shares) return ippStsBadArgErr;
  const auto mixWords = [share1 = Words(shares->First), share2 = Words(shares->Second)](__m128i x, __m128i y) {
    // One product is at most 65025 and fits a lane, but two may not, as with plus on bright
    // pixels. The saturating sum then divides to at least 255, and the pack in InWords cuts it to
    // 255.
    return DivideBy255(_mm_adds_epu16(_mm_mullo_epi16(x, share1), _mm_mullo_epi16(y, share2)));
  };
  const auto mix = [&](__m128i x, __m128i y) { return InWords(mixWords, x, y); };
  for (int32_t y = 0; y < size.Height; ++y) {
    MapBytes(target[y], static_cast<size_t>(size.Width) * channels, mix, first[y], second[y]);
  }
  return ippStsNoErr;
}

}  // namespace

TIppStatus ippiAddC_8u_C3IRSfs(const uint8_t value[3], uint8_t* srcDst, int32_t step, TIppSize size,
                               int32_t scaleFactor) {
  return AddConstant(value, 3, {srcDst, step}, size, scaleFactor);
}

TIppStatus ippiAddC_8u_C4IRSfs(const uint8_t value[4], uint8_t* srcDst, int32_t step, TIppSize size,
                               int32_t scaleFactor) {
  return AddConstant(value, 4, {srcDst, step}, size, scaleFactor);
}

TIppStatus ippiSubC_8u_C3IRSfs(const uint8_t value[3], uint8_t* srcDst, int32_t step, TIppSize size,
                               int32_t scaleFactor) {
  return SubConstant(value, 3, {srcDst, step}, size, scaleFactor);
}

TIppStatus ippiSubC_8u_C4IRSfs(const uint8_t value[4], uint8_t* srcDst, int32_t step, TIppSize size,
                               int32_t scaleFactor) {
  return SubConstant(value, 4, {srcDst, step}, size, scaleFactor);
}

TIppStatus ippiMulC_8u_C3IRSfs(const uint8_t value[3], uint8_t* srcDst, int32_t step, TIppSize size,
                               int32_t scaleFactor) {
  // Products reach 65025, which fits an unsigned lane. Even at scaleFactor 0 this takes the word
  // path, as SSE2 has no byte multiplication.
  const auto multiply = [](__m128i x, __m128i y) { return _mm_mullo_epi16(x, y); };
  return CombineWithConstant(value, 3, {srcDst, step}, size, Scaled(scaleFactor, multiply));
}

TIppStatus ippiAlphaPremul_8u_AC4IR(uint8_t* srcDst, int32_t step, TIppSize size) {
  if (const TIppStatus refusal = Refusal(size, srcDst)) return refusal;
  const TTargetRows image{srcDst, step};
  // A vector holds four whole pixels, so each half passed on has its alphas in lanes 3 and 7, as
  // PremultiplyTwoPixels expects.
  const auto premultiply = [](__m128i pixels) { return InWords(PremultiplyTwoPixels, pixels); };
  for (int32_t y = 0; y < size.Height; ++y)
    MapBytes(image[y], static_cast<size_t>(size.Width) * 4, premultiply, image[y]);
  return ippStsNoErr;
}

TIppStatus ippiAlphaCompC_8u_C3R(const uint8_t* src1, int32_t src1Step, uint8_t alpha1, const uint8_t* src2,
                                 int32_t src2Step, uint8_t alpha2, uint8_t* dst, int32_t dstStep, TIppSize size,
                                 TIppAlphaType type) {
  return Compose({src1, src1Step}, {src2, src2Step}, {dst, dstStep}, size, 3, SharesOf(type, alpha1, alpha2));
}

TIppStatus ippiAlphaCompC_8u_C4R(const uint8_t* src1, int32_t src1Step, uint8_t alpha1, const uint8_t* src2,
                                 int32_t src2Step, uint8_t alpha2, uint8_t* dst, int32_t dstStep, TIppSize size,
                                 TIppAlphaType type) {
  return Compose({src1, src1Step}, {src2, src2Step}, {dst, dstStep}, size, 4, SharesOf(type, alpha1, alpha2));
}

}  // namespace evo
