// The primitives on one-dimensional arrays, four elements at a time.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "services/dspcore/Primitives/Arguments.h"
#include "services/dspcore/Primitives/ByteVectors.h"

namespace evo {
namespace {

constexpr int32_t kLanes = 4;

__m128 LoadFour(const float* from) { return _mm_loadu_ps(from); }
// Filling all four lanes means a single element cannot drag in stray values: ippsSqrt_32f_A21
// gathers the signs of every lane, the tail's included.
__m128 LoadOne(const float* from) { return _mm_set1_ps(*from); }
__m128i LoadFour(const int32_t* from) { return LoadVector(from); }
__m128i LoadOne(const int32_t* from) { return _mm_set1_epi32(*from); }
void StoreFour(float* to, __m128 values) { _mm_storeu_ps(to, values); }
void StoreOne(float* to, __m128 values) { _mm_store_ss(to, values); }
void StoreFour(int32_t* to, __m128i values) { StoreVector(to, values); }
void StoreOne(int32_t* to, __m128i values) { *to = _mm_cvtsi128_si32(values); }

/// target[i] = compute(sources[i]...). The last elements take the same vector arithmetic, one by one.
template <class TTarget, class TCompute, class... TSources>
TIppStatus MapAll(TTarget* target, int32_t length, TCompute compute, const TSources*... sources) {
  // A refusal ends the call before any element is read or written. With no sources the pack is
  // empty and only the target is passed on.
  if (const TIppStatus refusal = Refusal(length, target, sources...)) return refusal;
  int32_t i = 0;
  // With length 10, blocks start at 0 and 4, then elements 8 and 9 go singly; below 4 the limit is
  // negative and this loop never runs. Each block is loaded in full before it is stored, so a
  // source may be the target itself, as the in-place functions need.
  for (; i <= length - kLanes; i += kLanes) StoreFour(target + i, compute(LoadFour(sources + i)...));
  for (; i < length; ++i) StoreOne(target + i, compute(LoadOne(sources + i)...));
  return ippStsNoErr;
}

template <class TSource, class TTarget>
TIppStatus Map(const TSource* source, TTarget* target, int32_t length, auto compute) {
  return MapAll(target, length, compute, source);
}

TIppStatus Map(const float* first, const float* second, float* target, int32_t length, auto compute) {
  return MapAll(target, length, compute, first, second);
}

template <class TElement>
TIppStatus Move(const TElement* source, TElement* target, int32_t length) {
  if (const TIppStatus refusal = Refusal(length, source, target)) return refusal;
  // Unlike the vector loops, this also copes with ranges that overlap at an offset. The length is
  // widened before multiplying, as 2^30 floats already take 2^32 bytes.
  std::memmove(target, source, static_cast<size_t>(length) * sizeof(TElement));
  return ippStsNoErr;
}

__m128 Splat(float value) { return _mm_set1_ps(value); }
// -0.0f has only its sign bit set, so the AND keeps the sign alone and Magnitude's AND-NOT clears
// it.
__m128 SignOf(__m128 x) { return _mm_and_ps(x, Splat(-0.0f)); }
__m128 Magnitude(__m128 x) { return _mm_andnot_ps(Splat(-0.0f), x); }

// Mixes bit by bit, so each lane of the condition must be all ones or all zeros, as the
// comparisons give.
__m128 Select(__m128 condition, __m128 whenSet, __m128 otherwise) {
  return _mm_or_ps(_mm_and_ps(condition, whenSet), _mm_andnot_ps(condition, otherwise));
}

/// Coefficients from the highest power down.
template <size_t Count>
__m128 Polynomial(__m128 x, const float (&coefficients)[Count]) {
  __m128 sum = Splat(coefficients[0]);
  // Horner's scheme: coefficients {2, 3, 4} at x = 10 give 2, then 23, then 234.
  for (size_t i = 1; i < Count; ++i) sum = sum * x + coefficients[i];
  return sum;
}

/// Rounds and saturates, whatever rounding mode the thread has been given.
template <TIppRoundMode Mode>
__m128i ToIntegers(__m128 x) {
  constexpr float kLimit = 2147483648.0f;
  // A NaN is unequal to itself, so the mask turns it into 0. The lower limit, -2^31, is both a
  // float and a valid integer, so clamping is enough on that side.
  x = _mm_max_ps(_mm_and_ps(x, _mm_cmpord_ps(x, x)), Splat(-kLimit));
  // The largest int32_t is not a float; the nearest one above is 2^31, which no longer converts.
  // Such lanes are set to zero here and filled in by the last line.
  const __m128 overflows = _mm_cmpge_ps(x, Splat(kLimit));
  x = _mm_andnot_ps(overflows, x);

  __m128i whole = _mm_cvttps_epi32(x);
  if constexpr (Mode != ippRndZero) {
    const __m128i one = _mm_set1_epi32(1);
    // The whole part came from a float and converts back exactly, so the difference is the exact
    // fraction.
    const __m128 fraction = Magnitude(x - _mm_cvtepi32_ps(whole));
    // Halves go away from zero, which is all that ippRndFinancial needs: 2.5 becomes 3 and -2.5
    // becomes -3.
    __m128 outward = _mm_cmpge_ps(fraction, Splat(0.5f));
    if constexpr (Mode == ippRndNear) {
      const __m128 odd = _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(whole, one), one));
      // Halves go to the even neighbour: 2.5 has the even whole part 2 and stays, while 3.5 has 3
      // and moves to 4.
      outward = Select(odd, outward, _mm_cmpgt_ps(fraction, Splat(0.5f)));
    }
    // Gives -1 or 1 from the sign of x, not of its whole part, which is 0 for -0.7 and would lose
    // the direction.
    const __m128i direction = _mm_or_si128(_mm_srai_epi32(_mm_castps_si128(x), 31), one);
    whole = _mm_add_epi32(whole, _mm_and_si128(_mm_castps_si128(outward), direction));
  }
  // An all-ones mask shifted right by one is 0x7FFFFFFF, the largest int32_t. The whole part is 0
  // in those lanes, so the OR simply puts it in.
  return _mm_or_si128(whole, _mm_srli_epi32(_mm_castps_si128(overflows), 1));
}

template <TIppRoundMode Mode>
TIppStatus Convert(const float* source, int32_t* target, int32_t length, int32_t scaleFactor) {
  // Multiplies by 2^-scaleFactor before rounding: with a factor of 1, 5.0 becomes 2.5, and then 2
  // under ippRndNear. The clamp keeps the power between 2^-126 and 2^127, the normal floats, and
  // keeps the negation from overflowing.
  const float scale = std::ldexp(1.0f, -std::clamp(scaleFactor, -127, 126));
  return Map(source, target, length, [=](__m128 x) { return ToIntegers<Mode>(x * scale); });
}

// Writes the biased exponent straight into the float's bits: 3 gives 130 << 23, which is 8.0f.
// Holds for -126 to 127 only, a range that the halved exponents in Exp never leave.
__m128 PowerOfTwo(__m128i exponent) {
  return _mm_castsi128_ps(_mm_slli_epi32(_mm_add_epi32(exponent, _mm_set1_epi32(127)), 23));
}

/// e^x = 2^whole × e^rest, with the rest so near zero that a short series serves.
__m128 Exp(__m128 x) {
  // e^105 is beyond the largest float and e^-105 rounds to zero, so clamping here changes no
  // result, yet keeps the exponent within about ±151.
  constexpr float kBeyondRange = 105.0f;
  constexpr float kSeries[] = {1.0f / 120, 1.0f / 24, 1.0f / 6, 1.0f / 2, 1.0f, 1.0f};
  // In this operand order a NaN passes through.
  x = _mm_min_ps(Splat(kBeyondRange), _mm_max_ps(Splat(-kBeyondRange), x));
  // For x = 1 the product is 1.44, so the whole is 1 and the rest 0.307; the series gives about
  // 1.359, and doubling that gives 2.718.
  const __m128i whole = _mm_cvtps_epi32(x * std::numbers::log2e_v<float>);
  const __m128 rest = x - _mm_cvtepi32_ps(whole) * std::numbers::ln2_v<float>;
  // Applied in halves, the power overflows to infinity and underflows to zero as the true result does.
  const __m128i half = _mm_srai_epi32(whole, 1);
  // The order of the products matters. For x = 88.7 the whole is 128, and 2^128 is infinite
  // although the result still fits; multiplying the series by 2^64 twice stays finite.
  return Polynomial(rest, kSeries) * PowerOfTwo(half) * PowerOfTwo(_mm_sub_epi32(whole, half));
}

/// A minimax polynomial on 0..1; beyond that, atan x = π/2 − atan(1/x).
__m128 Atan(__m128 x) {
  // For the powers 9, 7, 5, 3 and 1: the polynomial runs in the square of the slope and is then
  // multiplied by the slope.
  constexpr float kOddPowers[] = {0.0208351f, -0.0851330f, 0.1801410f, -0.3302995f, 0.9998660f};
  const __m128 magnitude = Magnitude(x);
  const __m128 steep = _mm_cmpgt_ps(magnitude, Splat(1.0f));
  // Both choices are computed in every lane, so the reciprocal of 0 is infinite but never
  // selected. For x = 2 the slope is 0.5, its angle 0.4636, and the result π/2 − 0.4636 = 1.1072.
  const __m128 slope = Select(steep, 1.0f / magnitude, magnitude);
  const __m128 angle = slope * Polynomial(slope * slope, kOddPowers);
  // The angle up to here is that of the magnitude and not negative, so putting the sign bit back
  // is enough; -0.0 stays -0.0.
  return _mm_or_ps(Select(steep, std::numbers::pi_v<float> / 2 - angle, angle), SignOf(x));
}

}  // namespace

TIppStatus ippsCopy_32f(const float* src, float* dst, int32_t len) { return Move(src, dst, len); }
TIppStatus ippsCopy_32s(const int32_t* src, int32_t* dst, int32_t len) { return Move(src, dst, len); }
TIppStatus ippsMove_8u(const uint8_t* src, uint8_t* dst, int32_t len) { return Move(src, dst, len); }

TIppStatus ippsZero_8u(uint8_t* dst, int32_t len) {
  if (const TIppStatus refusal = Refusal(len, dst)) return refusal;
  std::memset(dst, 0, static_cast<size_t>(len));
  return ippStsNoErr;
}

TIppStatus ippsSet_32s(int32_t value, int32_t* dst, int32_t len) {
  return MapAll(dst, len, [=] { return _mm_set1_epi32(value); });
}

TIppStatus ippsSet_64s(int64_t value, int64_t* dst, int32_t len) {
  if (const TIppStatus refusal = Refusal(len, dst)) return refusal;
  MapBytes(reinterpret_cast<uint8_t*>(dst), static_cast<size_t>(len) * sizeof value,
           [=] { return _mm_set1_epi64x(value); });
  return ippStsNoErr;
}

TIppStatus ippsVectorSlope_32f(float* dst, int32_t len, float offset, float slope) {
  if (const TIppStatus refusal = Refusal(len, dst)) return refusal;
  // Each element comes from its index, so no error builds up along the ramp.
  const auto rampFrom = [=](int32_t index) {
    // Index 4 with offset 1 and slope 0.5 gives 3, 3.5, 4 and 4.5. Lane 0 belongs to the index
    // itself, which is why the tail can store that lane alone.
    return offset + slope * _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(index), _mm_setr_epi32(0, 1, 2, 3)));
  };
  int32_t i = 0;
  for (; i <= len - kLanes; i += kLanes) StoreFour(dst + i, rampFrom(i));
  for (; i < len; ++i) StoreOne(dst + i, rampFrom(i));
  return ippStsNoErr;
}

TIppStatus ippsConvert_32f32s_Sfs(const float* src, int32_t* dst, int32_t len, TIppRoundMode roundMode,
                                  int32_t scaleFactor) {
  // Picks a compiled version for each mode, so the loop has no branch on it. An unknown mode is
  // reported before the length and pointers are looked at.
  switch (roundMode) {
    case ippRndZero: return Convert<ippRndZero>(src, dst, len, scaleFactor);
    case ippRndNear: return Convert<ippRndNear>(src, dst, len, scaleFactor);
    case ippRndFinancial: return Convert<ippRndFinancial>(src, dst, len, scaleFactor);
  }
  return ippStsRoundModeNotSupportedErr;
}

TIppStatus ippsAddC_32f(const float* src, float value, float* dst, int32_t len) {
  return Map(src, dst, len, [=](__m128 x) { return x + value; });
}

TIppStatus ippsSub_32f_I(const float* src, float* srcDst, int32_t len) {
  // The operands are swapped on purpose: the result is srcDst − src.
  return Map(srcDst, src, srcDst, len, [](__m128 x, __m128 y) { return x - y; });
}

TIppStatus ippsSubCRev_32f(const float* src, float value, float* dst, int32_t len) {
  return Map(src, dst, len, [=](__m128 x) { return value - x; });
}

TIppStatus ippsMul_32f(const float* src1, const float* src2, float* dst, int32_t len) {
  return Map(src1, src2, dst, len, [](__m128 x, __m128 y) { return x * y; });
}

TIppStatus ippsMulC_32f(const float* src, float value, float* dst, int32_t len) {
  return Map(src, dst, len, [=](__m128 x) { return x * value; });
}

TIppStatus ippsSqr_32f(const float* src, float* dst, int32_t len) {
  return Map(src, dst, len, [](__m128 x) { return x * x; });
}

TIppStatus ippsThreshold_GT_32f(const float* src, float* dst, int32_t len, float level) {
  // _mm_min_ps returns its second operand when either is a NaN, so a NaN element is kept, and a
  // NaN level changes nothing. ippsThreshold_LT_32f_I relies on the same order.
  return Map(src, dst, len, [=](__m128 x) { return _mm_min_ps(Splat(level), x); });
}

TIppStatus ippsThreshold_LT_32f_I(float* srcDst, int32_t len, float level) {
  return Map(srcDst, srcDst, len, [=](__m128 x) { return _mm_max_ps(Splat(level), x); });
}

TIppStatus ippsThreshold_GT_32s_I(int32_t* srcDst, int32_t len, int32_t level) {
  const auto limit = [levels = _mm_set1_epi32(level)](__m128i x) {
    // SSE2 has no minimum for signed 32-bit integers, so a comparison mask chooses between level
    // and element.
    const __m128i above = _mm_cmpgt_epi32(x, levels);
    return _mm_or_si128(_mm_and_si128(above, levels), _mm_andnot_si128(above, x));
  };
  return Map(srcDst, srcDst, len, limit);
}

TIppStatus ippsOrC_32u_I(uint32_t value, uint32_t* srcDst, int32_t len) {
  auto* const words = reinterpret_cast<int32_t*>(srcDst);
  const __m128i bits = _mm_set1_epi32(static_cast<int32_t>(value));
  return Map(words, words, len, [=](__m128i x) { return _mm_or_si128(x, bits); });
}

TIppStatus ippsAddC_32f_I(float value, float* srcDst, int32_t len) { return ippsAddC_32f(srcDst, value, srcDst, len); }
TIppStatus ippsMulC_32f_I(float value, float* srcDst, int32_t len) { return ippsMulC_32f(srcDst, value, srcDst, len); }
TIppStatus ippsMul_32f_I(const float* src, float* srcDst, int32_t len) { return ippsMul_32f(src, srcDst, srcDst, len); }
TIppStatus ippsSqr_32f_I(float* srcDst, int32_t len) { return ippsSqr_32f(srcDst, srcDst, len); }

TIppStatus ippsSubCRev_32f_I(float value, float* srcDst, int32_t len) {
  return ippsSubCRev_32f(srcDst, value, srcDst, len);
}

TIppStatus ippsThreshold_GT_32f_I(float* srcDst, int32_t len, float level) {
  return ippsThreshold_GT_32f(srcDst, srcDst, len, level);
}

TIppStatus ippsExp_32f_A11(const float* src, float* dst, int32_t len) {
  return Map(src, dst, len, [](__m128 x) { return Exp(x); });
}

TIppStatus ippsAtan_32f_A11(const float* src, float* dst, int32_t len) {
  return Map(src, dst, len, [](__m128 x) { return Atan(x); });
}

TIppStatus ippsSqrt_32f_A21(const float* src, float* dst, int32_t len) {
  __m128 negative = _mm_setzero_ps();
  // Map and MapAll copy the callable; capturing by reference lets each copy add to the same mask.
  // Neither -0.0 nor a NaN counts as negative.
  const auto root = [&](__m128 x) {
    negative = _mm_or_ps(negative, _mm_cmplt_ps(x, _mm_setzero_ps()));
    return _mm_sqrt_ps(x);
  };
  const TIppStatus status = Map(src, dst, len, root);
  // Negative elements do not stop the work: their roots are stored as NaN and the whole array is
  // finished before ippStsDomain is returned. After a refusal the mask is still zero, so the
  // refusal gets through.
  return _mm_movemask_ps(negative) ? ippStsDomain : status;
}

// The exact root costs no more than a refined estimate, and is the same on every processor.
TIppStatus ippsSqrt_32f_A11(const float* src, float* dst, int32_t len) { return ippsSqrt_32f_A21(src, dst, len); }

}  // namespace evo
