// The row loops in which bitmaps spend their time. They know nothing of clips or pens, need no alignment and hold no
// state. Counts are in pixels, strides in bytes; pixels have 32 bits unless the name says otherwise.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "classlib/Types.h"

namespace evo {

/// Four pixels, repeated along a row from its first one.
using TPixelPattern = std::array<TPixel, 4>;

/// A number for each byte of a pixel.
using TChannelWords = std::array<uint16_t, 4>;

/// Composes premultiplied pixels over others.
void BlendPremulRows(const uint8_t* src, uint8_t* dst, int width, int height, ptrdiff_t srcStride, ptrdiff_t dstStride);
/// The same with the source faded to `alpha`, 1 to 255.
void BlendPremulRowsAlpha(const uint8_t* src, uint8_t* dst, int width, int height, ptrdiff_t srcStride,
                          ptrdiff_t dstStride, int alpha);
/// Moves every byte toward the source's by `weight` / 256.
void CrossFadeRows(const uint8_t* src, uint8_t* dst, int width, int height, ptrdiff_t srcStride, ptrdiff_t dstStride,
                   int weight);

/// Chooses how `FillRow32` fills: on a processor with AVX, through the signal-processing library.
void InitPixelRows();
void FinalizePixelRows();

void FillRow32(uint8_t* row, TPixel color, int count);
void FillColumn32(uint8_t* pixel, TPixel color, int count, ptrdiff_t stride);

/// byte * factor / 256 + the colour's byte, saturated. Factors go up to 256.
void BlendFillRow24(uint8_t* row, int count, TPixel premulColor, const TChannelWords& factors);
/// (byte * factor + the colour's word) / 256. The sum must fit into 16 bits.
void BlendFillRow32(uint8_t* row, int count, const TChannelWords& premulColor, const TChannelWords& factors);

/// byte * factor / 256, saturated.
void MulRow32(uint8_t* row, int count, uint16_t factor);
void MulRows32(uint8_t* rows, int width, int height, ptrdiff_t stride, uint16_t factor);

/// These three take pixels of three or four bytes; the first two saturate.
void AddPatternRow(uint8_t* row, int count, const TPixelPattern& pattern, int bytesPerPixel = 4);
void SubPatternRow(uint8_t* row, int count, const TPixelPattern& pattern, int bytesPerPixel = 4);
void CopyPatternRow(uint8_t* row, int count, const TPixelPattern& pattern, int bytesPerPixel = 4);

/// Adds each pixel's value, held to 0..255, to its four bytes.
void AddCoverageRow(uint8_t* row, int count, const int* values);

/// A factor of `ModulateRowDithered` that changes nothing.
inline constexpr float kModulateUnity = 256 * 64;

/// Multiplies each pixel by its factor; a negative one counts as 0. The row starts at (x, y) from the dither origin.
void ModulateRowDithered(uint8_t* row, int count, const float* factors, int x, int y);

}  // namespace evo
