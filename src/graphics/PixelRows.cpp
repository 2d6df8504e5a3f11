/*
 * Runs per-channel arithmetic over rows of 32-bit and 24-bit pixels in 16-byte vector registers.
 * Most row functions only supply a lambda: MapPixels feeds it four 32-bit pixels at a time,
 * MapBlocks24 feeds it the three registers of a 48-byte block, and CombineRows adds a second row
 * as source. Where a product needs more than eight bits, InWords or the caller widens bytes to
 * words, computes, and packs them back with saturation. Both drivers send a short tail through the
 * same lambda and write back only the tail's own bytes, so nothing past `count` pixels changes.
 */
#include "graphics/PixelRows.h"

#include <cstring>

#include "graphics/PixelFormat.h"
#include "graphics/PixelVectors.h"
#include "support/IppFunctionTable.h"
#include "support/ProcessorFeatures.h"

namespace evo {
namespace {

using namespace sse;

constexpr int kLanes = 4;

// Stays false until InitPixelRows runs, so fills before that take the vector loop.
constinit bool FillWithPrimitive = false;

/// The `Count` four-byte elements of a row that start at `First`.
struct TGroup {
  int First;
  int Count;

  // Reads exactly Count * 4 bytes, so a tail at the end of a buffer touches nothing beyond it.
  // Lanes past Count come back as zero. Three elements are put together from an 8-byte and a
  // 4-byte load.
  __m128i Load(const void* row) const {
    const auto* const from = static_cast<const uint8_t*>(row) + ptrdiff_t{First} * 4;
    if (Count == kLanes) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    if (Count == 1) return _mm_loadu_si32(from);
    return Count == 2 ? _mm_loadu_si64(from) : _mm_unpacklo_epi64(_mm_loadu_si64(from), _mm_loadu_si32(from + 8));
  }

  // Writes exactly Count * 4 bytes and drops the other lanes. For three, the third element is
  // shifted down to the lowest lane before it is stored.
  void Store(uint8_t* row, __m128i pixels) const {
    uint8_t* const to = row + ptrdiff_t{First} * 4;
    if (Count == kLanes) return _mm_storeu_si128(reinterpret_cast<__m128i*>(to), pixels);
    if (Count == 1) return _mm_storeu_si32(to, pixels);
    _mm_storeu_si64(to, pixels);
    if (Count == 3) _mm_storeu_si32(to + 8, _mm_srli_si128(pixels, 8));
  }
};

/// pixels = compute(pixels, group). The last few pixels take the same arithmetic as the others.
template <class TCompute>
void MapPixels(uint8_t* row, int count, TCompute compute) {
  // With a count of 7, one full group covers pixels 0 to 3 and the rest is {4, 3}. A count of zero
  // or less does nothing.
  int first = 0;
  for (; first <= count - kLanes; first += kLanes) {
    const TGroup group{first, kLanes};
    group.Store(row, compute(group.Load(row), group));
  }
  if (const TGroup rest{first, count - first}; rest.Count > 0) rest.Store(row, compute(rest.Load(row), rest));
}

/// Computes on words, and saturates the signed results to bytes.
template <class TCompute, class... TVectors>
__m128i InWords(TCompute compute, TVectors... bytes) {
  // The pack reads its words as signed: 300 becomes 255, but a word of 0x8000 or more counts as
  // negative and becomes 0. So `compute` has to keep large unsigned results below that.
  return _mm_packus_epi16(compute(LowWords(bytes)...), compute(HighWords(bytes)...));
}

/// dst = compute(src, dst), on words.
template <class TCompute>
void CombineRows(const uint8_t* src, uint8_t* dst, int width, int height, ptrdiff_t srcStride, ptrdiff_t dstStride,
                 TCompute compute) {
  for (int y = 0; y < height; ++y) {
    const uint8_t* const srcRow = src + y * srcStride;
    MapPixels(dst + y * dstStride, width,
              [=](__m128i pixels, TGroup group) { return InWords(compute, group.Load(srcRow), pixels); });
  }
}

// Keeps only the low 16 bits of each product, so word * factor must not exceed 65535. A byte times
// 256 gives at most 65280 and fits.
__m128i Scale(__m128i words, __m128i factors) { return _mm_srli_epi16(_mm_mullo_epi16(words, factors), 8); }

/// words * factors / 256 for any unsigned factor; the result is unsigned.
__m128i ScaleWide(__m128i words, __m128i factors) { return _mm_mulhi_epu16(_mm_slli_epi16(words, 8), factors); }

// Gives src + (dst + 1) * (255 - alpha) / 256. The added 1 makes up for dividing by 256: with
// alpha 0 and dst 100, 101 * 255 / 256 is 100 again, so a clear source leaves the destination
// exactly as it was. With alpha 255 the second term is 0.
__m128i Over(__m128i src, __m128i dst) {
  constexpr int kAlphaInEveryWord = _MM_SHUFFLE(3, 3, 3, 3);
  // Each half of the register is one pixel as four words with alpha the highest, so each half is
  // shuffled on its own.
  const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, kAlphaInEveryWord), kAlphaInEveryWord);
  return _mm_add_epi16(src, Scale(_mm_add_epi16(dst, Words(1)), _mm_sub_epi16(Words(255), alphas)));
}

__m128i ForTwoPixels(const TChannelWords& words) {
  const __m128i one = _mm_loadu_si64(words.data());
  return _mm_unpacklo_epi64(one, one);
}

/// Sixteen 24-bit pixels: the shortest run that fills whole registers.
constexpr int kBlockVectors = 3;
constexpr size_t kBlockBytes = kBlockVectors * sizeof(__m128i);

/// bytes = compute(bytes, place of the register in its block).
template <class TCompute>
void MapBlocks24(uint8_t* row, int count, TCompute compute) {
  const auto mapBlock = [&](uint8_t* block) {
    auto* const vectors = reinterpret_cast<__m128i*>(block);
    for (int i = 0; i < kBlockVectors; ++i) _mm_storeu_si128(vectors + i, compute(_mm_loadu_si128(vectors + i), i));
  };
  // A negative count has to become 0 here, before it turns into a huge unsigned number.
  size_t bytes = size_t(std::max(count, 0)) * 3;
  for (; bytes >= kBlockBytes; bytes -= kBlockBytes, row += kBlockBytes) mapBlock(row);
  if (bytes == 0) return;
  // The tail is computed in a zero-filled block of full size, then only its own bytes are copied
  // back. Five pixels, for example, move 15 bytes each way.
  uint8_t rest[kBlockBytes] = {};
  std::memcpy(rest, row, bytes);
  mapBlock(rest);
  std::memcpy(row, rest, bytes);
}

/// pixels = compute(pixels, pattern), on bytes.
template <class TCompute>
void ApplyPattern(uint8_t* row, int count, const TPixelPattern& pattern, int bytesPerPixel, TCompute compute) {
  if (bytesPerPixel == 4) {
    // Groups start at multiples of four pixels, so one register holding the whole pattern is in
    // step with each of them, the tail included.
    const __m128i four = TGroup{0, kLanes}.Load(pattern.data());
    MapPixels(row, count, [=](__m128i pixels, TGroup) { return compute(pixels, four); });
    return;
  }
  __m128i block[kBlockVectors];
  // Drops the top byte of each pattern pixel. Sixteen pixels are four whole repeats, so each
  // 48-byte block can start again with the same three registers.
  for (size_t i = 0; i < kBlockBytes / 3; ++i)
    std::memcpy(reinterpret_cast<uint8_t*>(block) + i * 3, &pattern[i % 4], 3);
  MapBlocks24(row, count, [&](__m128i bytes, int place) { return compute(bytes, block[place]); });
}

}  // namespace

// The library's function pointer is tested too, as FillRow32 calls through it without a check of
// its own.
void InitPixelRows() { FillWithPrimitive = ProcessorFeatures().AVX && Ipp.ippsSet_32s; }
void FinalizePixelRows() { FillWithPrimitive = false; }

void BlendPremulRows(const uint8_t* src, uint8_t* dst, int width, int height, ptrdiff_t srcStride,
                     ptrdiff_t dstStride) {
  CombineRows(src, dst, width, height, srcStride, dstStride,
              [](__m128i top, __m128i below) { return Over(top, below); });
}

void BlendPremulRowsAlpha(const uint8_t* src, uint8_t* dst, int width, int height, ptrdiff_t srcStride,
                          ptrdiff_t dstStride, int alpha) {
  // Fading scales the alpha word along with the colours, so the source stays premultiplied and
  // Over sees the reduced alpha. At `alpha` 128, a source alpha of 255 drops to 127.
  CombineRows(src, dst, width, height, srcStride, dstStride,
              [fade = Words(alpha)](__m128i top, __m128i below) { return Over(Scale(top, fade), below); });
}

void CrossFadeRows(const uint8_t* src, uint8_t* dst, int width, int height, ptrdiff_t srcStride, ptrdiff_t dstStride,
                   int weight) {
  CombineRows(src, dst, width, height, srcStride, dstStride,
              [share = Weight(weight)](__m128i top, __m128i below) { return Mix(below, top, share); });
}

void FillRow32(uint8_t* row, TPixel color, int count) {
  if (FillWithPrimitive)
    Ipp.ippsSet_32s(int32_t(color), reinterpret_cast<int32_t*>(row), count);
  else
    MapPixels(row, count, [four = _mm_set1_epi32(int(color))](__m128i, TGroup) { return four; });
}

void FillColumn32(uint8_t* pixel, TPixel color, int count, ptrdiff_t stride) {
  // The copy through memcpy allows a pixel address that is not a multiple of four.
  for (int y = 0; y < count; ++y) std::memcpy(pixel + y * stride, &color, sizeof color);
}

void BlendFillRow24(uint8_t* row, int count, TPixel premulColor, const TChannelWords& factors) {
  // Eight words hold two pixels and two thirds, so the channels line up in three ways.
  __m128i addends[3];
  __m128i multipliers[3];
  // The first lane holds blue in phase 0, red in phase 1 (8 % 3 = 2) and green in phase 2 (16 % 3
  // = 1).
  for (int phase = 0; phase < 3; ++phase) {
    uint16_t addend[8];
    uint16_t multiplier[8];
    for (int lane = 0; lane < 8; ++lane) {
      const int channel = (phase * 8 + lane) % 3;
      addend[lane] = uint16_t(ChannelOf(premulColor, channel));
      multiplier[lane] = factors[channel];
    }
    std::memcpy(&addends[phase], addend, sizeof addend);
    std::memcpy(&multipliers[phase], multiplier, sizeof multiplier);
  }
  // A block has six halves of eight bytes. Half 3 starts at byte 24, a multiple of three, so the
  // phases repeat from there.
  const auto blend = [&](__m128i words, int half) {
    return _mm_add_epi16(Scale(words, multipliers[half % 3]), addends[half % 3]);
  };
  MapBlocks24(row, count, [&](__m128i bytes, int place) {
    return _mm_packus_epi16(blend(LowWords(bytes), 2 * place), blend(HighWords(bytes), 2 * place + 1));
  });
}

void BlendFillRow32(uint8_t* row, int count, const TChannelWords& premulColor, const TChannelWords& factors) {
  // Adds before shifting, so the fraction in the colour's word still counts: byte 200, factor 128
  // and word 12800 give (25600 + 12800) / 256 = 150.
  const auto blend = [addends = ForTwoPixels(premulColor), multipliers = ForTwoPixels(factors)](__m128i words) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(words, multipliers), addends), 8);
  };
  MapPixels(row, count, [=](__m128i pixels, TGroup) { return InWords(blend, pixels); });
}

void MulRow32(uint8_t* row, int count, uint16_t factor) {
  const auto multiply = [factors = Words(factor)](__m128i words) {
    const __m128i product = ScaleWide(words, factors);
    // Takes off whatever exceeds 255, which is an unsigned minimum: 400 - 145 = 255. Without it,
    // byte 200 times factor 51200 would give 40000, which the signed pack would turn into 0.
    return _mm_sub_epi16(product, _mm_subs_epu16(product, Words(255)));
  };
  MapPixels(row, count, [=](__m128i pixels, TGroup) { return InWords(multiply, pixels); });
}

void MulRows32(uint8_t* rows, int width, int height, ptrdiff_t stride, uint16_t factor) {
  for (int y = 0; y < height; ++y) MulRow32(rows + y * stride, width, factor);
}

void AddPatternRow(uint8_t* row, int count, const TPixelPattern& pattern, int bytesPerPixel) {
  ApplyPattern(row, count, pattern, bytesPerPixel, [](__m128i bytes, __m128i by) { return _mm_adds_epu8(bytes, by); });
}

void SubPatternRow(uint8_t* row, int count, const TPixelPattern& pattern, int bytesPerPixel) {
  ApplyPattern(row, count, pattern, bytesPerPixel, [](__m128i bytes, __m128i by) { return _mm_subs_epu8(bytes, by); });
}

void CopyPatternRow(uint8_t* row, int count, const TPixelPattern& pattern, int bytesPerPixel) {
  ApplyPattern(row, count, pattern, bytesPerPixel, [](__m128i, __m128i bytes) { return bytes; });
}

void AddCoverageRow(uint8_t* row, int count, const int* values) {
  MapPixels(row, count, [=](__m128i pixels, TGroup group) {
    const __m128i integers = group.Load(values);
    // The two packs do the clamping: 300 ends as 255 and -5 as 0. The two unpacks then spread each
    // byte over the four bytes of its pixel.
    const __m128i words = _mm_packs_epi32(integers, integers);
    const __m128i bytes = _mm_packus_epi16(words, words);
    const __m128i pairs = _mm_unpacklo_epi8(bytes, bytes);
    return _mm_adds_epu8(pixels, _mm_unpacklo_epi16(pairs, pairs));
  });
}

void ModulateRowDithered(uint8_t* row, int count, const float* factors, int x, int y) {
  // In 64ths of a channel's step. Written twice, so that sixteen can be read from any start.
  constexpr int kDitherBits = 6;
  static constexpr uint16_t kOffsets[32] = {32, 36, 40, 44, 0, 4, 8, 12, 48, 52, 56, 60, 16, 20, 24, 28,
                                            32, 36, 40, 44, 0, 4, 8, 12, 48, 52, 56, 60, 16, 20, 24, 28};
  // One pixel is four words, so a step in x moves the start by 4 and the pattern stays fixed to
  // the dither origin. The start is at most 15, and the sixteen words read from there end within
  // the table. A group of four pixels uses one full period, so all groups share these offsets.
  const auto* const offsets = reinterpret_cast<const __m128i*>(kOffsets + ((4 * x + 7 * y) & 15));
  const auto modulate = [](__m128i words, __m128i multipliers, const __m128i* dither) {
    // A factor of 16384 turns a byte into 64ths, and the shift drops the offset again. With factor
    // 8192, byte 101 becomes 3232, or 50.5 steps: offset 32 gives 51, offset 28 gives 50.
    return _mm_srli_epi16(_mm_adds_epu16(ScaleWide(words, multipliers), _mm_loadu_si128(dither)), kDitherBits);
  };
  MapPixels(row, count, [=](__m128i pixels, TGroup group) {
    // The order of operands matters: for a factor that is not a number, the maximum returns its
    // second operand, 0.
    const __m128 positive = _mm_max_ps(_mm_castsi128_ps(group.Load(factors)), _mm_setzero_ps());
    // The upper limit keeps each integer within 16 bits, so that the next line can copy it into
    // the upper half without mixing bits.
    const __m128i integers = _mm_cvtps_epi32(_mm_min_ps(positive, _mm_set1_ps(UINT16_MAX)));
    const __m128i pairs = _mm_or_si128(integers, _mm_slli_epi32(integers, 16));
    return _mm_packus_epi16(modulate(LowWords(pixels), _mm_unpacklo_epi32(pairs, pairs), offsets),
                            modulate(HighWords(pixels), _mm_unpackhi_epi32(pairs, pairs), offsets + 1));
  });
}

}  // namespace evo
