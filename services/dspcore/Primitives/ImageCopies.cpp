// Image fills and copies: plain, between channel layouts, and with borders.
#include <algorithm>

#include "services/dspcore/Primitives/Arguments.h"
#include "services/dspcore/Primitives/ByteVectors.h"

namespace evo {
namespace {

// `pattern` is taken by value, so the caller's copy keeps its position and each fill starts with
// the first channel. `target` must therefore point at the start of a pixel. Zero bytes write
// nothing.
void FillPixels(uint8_t* target, size_t bytes, TPixelPattern pattern) {
  MapBytes(target, bytes, [&] { return pattern.Next(); });
}

TIppStatus CopyRows(TSourceRows source, TTargetRows target, TIppSize size, size_t channels) {
  if (const TIppStatus refusal = Refusal(size, source.First, target.First)) return refusal;
  // Within one image, a row must be read before it is overwritten.
  const bool targetIsHigher = reinterpret_cast<uintptr_t>(target.First) > reinterpret_cast<uintptr_t>(source.First);
  // Moving an image down within itself, with a positive step, puts the target higher in memory, so
  // the last row goes first. A negative step reverses how rows map to addresses, and with it the
  // choice. This relies on both sides having the same step when they overlap.
  const bool lastRowFirst = targetIsHigher == (target.Step > 0);
  for (int32_t i = 0; i < size.Height; ++i) {
    const int32_t y = lastRowFirst ? size.Height - 1 - i : i;
    // A sideways shift makes the source and target of a single row overlap, which memmove allows
    // and memcpy does not.
    std::memmove(target[y], source[y], static_cast<size_t>(size.Width) * channels);
  }
  return ippStsNoErr;
}

/// Copies the channels that both layouts have, and leaves the target's others alone.
template <size_t SourceChannels, size_t TargetChannels>
TIppStatus CopyChannels(TSourceRows source, TTargetRows target, TIppSize size) {
  if (const TIppStatus refusal = Refusal(size, source.First, target.First)) return refusal;
  for (int32_t y = 0; y < size.Height; ++y) {
    const uint8_t* const from = source[y];
    uint8_t* const to = target[y];
    for (size_t x = 0; x < static_cast<size_t>(size.Width); ++x) {
      // From one channel to four, only the first byte of each target pixel is written; from three
      // to four, the fourth byte keeps its old value, so the caller must have set it. From four to
      // three, the fourth source byte is skipped. The pixels copied must not overlap, as memcpy
      // requires.
      std::memcpy(to + x * TargetChannels, from + x * SourceChannels, std::min(SourceChannels, TargetChannels));
    }
  }
  return ippStsNoErr;
}

// Writes past the cache with stores that are weakly ordered, so the caller must issue a fence
// after its last row.
void StreamRow(const uint8_t* source, uint8_t* target, size_t bytes) {
  // Streaming stores need a 16-byte aligned address, so the bytes before the first boundary are
  // copied normally. A target address 5 past a boundary gives −5 mod 16 = 11 bytes; a row shorter
  // than that is finished here.
  size_t done = std::min(bytes, -reinterpret_cast<uintptr_t>(target) % kVectorBytes);
  std::memcpy(target, source, done);
  for (; done + kVectorBytes <= bytes; done += kVectorBytes) {
    // Only the target is aligned by now, so the source still needs an unaligned load.
    _mm_stream_si128(reinterpret_cast<__m128i*>(target + done), LoadVector(source + done));
  }
  std::memcpy(target + done, source + done, bytes - done);
}

/// Without a `constant` the border repeats the source's edges.
TIppStatus CopyWithBorder(TSourceRows source, TIppSize sourceSize, TTargetRows target, TIppSize targetSize,
                          TIppPoint position, const uint8_t* constant, size_t channels) {
  if (const TIppStatus refusal = Refusal(sourceSize, source.First, target.First)) return refusal;
  // The source must fit wholly inside the target, or the border widths computed below would wrap
  // around as unsigned values. The sums are made in 64 bits so that a large position cannot
  // overflow.
  if (position.X < 0 || position.Y < 0 || int64_t{position.X} + sourceSize.Width > targetSize.Width ||
      int64_t{position.Y} + sourceSize.Height > targetSize.Height) {
    return ippStsSizeErr;
  }

  const size_t leftBytes = static_cast<size_t>(position.X) * channels;
  const size_t innerBytes = static_cast<size_t>(sourceSize.Width) * channels;
  const size_t rowBytes = static_cast<size_t>(targetSize.Width) * channels;
  for (int32_t y = 0; y < targetSize.Height; ++y) {
    // With position.Y 2 and a source of 3 rows, target rows 0 and 1 map to source row 0, rows 2 to
    // 4 to rows 0 to 2, and later rows to row 2.
    const int32_t nearestRow = std::clamp(y - position.Y, 0, sourceSize.Height - 1);
    // The clamp changes the row number only above and below the source, where a constant border
    // fills the full width. A repeated border goes on instead, so its corners take the end pixels
    // of the nearest row.
    if (constant && nearestRow != y - position.Y) {
      FillPixels(target[y], rowBytes, {constant, channels});
      continue;
    }
    const uint8_t* const from = source[nearestRow];
    FillPixels(target[y], leftBytes, {constant ? constant : from, channels});
    // memmove also accepts a source that already lies at its place within the target, and then
    // copies the row onto itself.
    std::memmove(target[y] + leftBytes, from, innerBytes);
    // The right border starts on a pixel boundary, so the pattern begins with the correct channel.
    // When repeating, it is the last source pixel of the row.
    FillPixels(target[y] + leftBytes + innerBytes, rowBytes - leftBytes - innerBytes,
               {constant ? constant : from + innerBytes - channels, channels});
  }
  return ippStsNoErr;
}

}  // namespace

TIppStatus ippiSet_8u_C3R(const uint8_t value[3], uint8_t* dst, int32_t dstStep, TIppSize size) {
  if (const TIppStatus refusal = Refusal(size, value, dst)) return refusal;
  const TTargetRows target{dst, dstStep};
  // Built once after the check, since it reads `value`; FillPixels takes a copy for each row.
  const TPixelPattern pattern(value, 3);
  for (int32_t y = 0; y < size.Height; ++y) FillPixels(target[y], static_cast<size_t>(size.Width) * 3, pattern);
  return ippStsNoErr;
}

TIppStatus ippiCopy_8u_C3R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size) {
  return CopyRows({src, srcStep}, {dst, dstStep}, size, 3);
}

TIppStatus ippiCopy_8u_C4R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size) {
  return CopyRows({src, srcStep}, {dst, dstStep}, size, 4);
}

TIppStatus ippiCopy_8u_C1C4R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size) {
  return CopyChannels<1, 4>({src, srcStep}, {dst, dstStep}, size);
}

TIppStatus ippiCopy_8u_C3AC4R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size) {
  return CopyChannels<3, 4>({src, srcStep}, {dst, dstStep}, size);
}

TIppStatus ippiCopy_8u_AC4C3R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size) {
  return CopyChannels<4, 3>({src, srcStep}, {dst, dstStep}, size);
}

TIppStatus ippiCopyManaged_8u_C1R(const uint8_t* src, int32_t srcStep, uint8_t* dst, int32_t dstStep, TIppSize size,
                                  int32_t flags) {
  const TSourceRows source{src, srcStep};
  const TTargetRows target{dst, dstStep};
  if (!(flags & kIppNonTemporalStore)) return CopyRows(source, target, size, 1);

  // CopyRows does its own check, so the streaming path needs this one. Unlike CopyRows, it always
  // goes from the first row to the last and does not cater for overlapping images.
  if (const TIppStatus refusal = Refusal(size, src, dst)) return refusal;
  for (int32_t y = 0; y < size.Height; ++y) StreamRow(source[y], target[y], static_cast<size_t>(size.Width));
  // Orders the streamed data before any later store, such as a flag that tells another thread the
  // image is ready. One fence after the last row is enough.
  _mm_sfence();
  return ippStsNoErr;
}

TIppStatus ippiCopyConstBorder_8u_C3R(const uint8_t* src, int32_t srcStep, TIppSize srcSize, uint8_t* dst,
                                      int32_t dstStep, TIppSize dstSize, int32_t top, int32_t left,
                                      const uint8_t value[3]) {
  // CopyWithBorder takes a null constant as a request to repeat the edges, so it must be turned
  // away here.
  if (!value) return ippStsNullPtrErr;
  // The point takes X first, so `left` precedes `top`, the reverse of the parameter order.
  return CopyWithBorder({src, srcStep}, srcSize, {dst, dstStep}, dstSize, {left, top}, value, 3);
}

TIppStatus ippiCopyConstBorder_8u_C4R(const uint8_t* src, int32_t srcStep, TIppSize srcSize, uint8_t* dst,
                                      int32_t dstStep, TIppSize dstSize, int32_t top, int32_t left,
                                      const uint8_t value[4]) {
  if (!value) return ippStsNullPtrErr;
  return CopyWithBorder({src, srcStep}, srcSize, {dst, dstStep}, dstSize, {left, top}, value, 4);
}

TIppStatus ippiCopyReplicateBorder_8u_C3R(const uint8_t* src, int32_t srcStep, TIppSize srcSize, uint8_t* dst,
                                          int32_t dstStep, TIppSize dstSize, int32_t top, int32_t left) {
  // The null constant selects the repeated edges.
  return CopyWithBorder({src, srcStep}, srcSize, {dst, dstStep}, dstSize, {left, top}, nullptr, 3);
}

TIppStatus ippiCopyReplicateBorder_8u_C4R(const uint8_t* src, int32_t srcStep, TIppSize srcSize, uint8_t* dst,
                                          int32_t dstStep, TIppSize dstSize, int32_t top, int32_t left) {
  return CopyWithBorder({src, srcStep}, srcSize, {dst, dstStep}, dstSize, {left, top}, nullptr, 4);
}

}  // namespace evo
