/*
 * Writes an image as an 8-bit PNG that is not interlaced, with all image data in one chunk. The
 * pixels are filtered into rows of bytes and deflated before anything goes to the stream, so an
 * image refused for its size leaves the stream untouched.
 */
#include <zlib.h>

#include <limits>
#include <new>

#include "classlib/Png.h"
#include "classlib/Png/Format.h"

namespace evo {
namespace {

/// Leaves room, within a chunk's 31-bit length, for what deflating can add.
constexpr size_t kMaxImageBytes = std::numeric_limits<int32_t>::max() / 8 * 7;

std::vector<uint8_t> HeaderChunk(const TPngImage& image, TPngColorType colorType) {
  constexpr uint8_t kBitDepth = 8, kDeflate = 0, kAdaptiveFilters = 0, kNotInterlaced = 0;
  std::vector<uint8_t> data;
  AppendBigEndian(data, static_cast<uint32_t>(image.Width));
  AppendBigEndian(data, static_cast<uint32_t>(image.Height));
  // With the two 4-byte sides, these five bytes make up the 13 that a header must have.
  for (const uint8_t field : {kBitDepth, uint8_t{colorType}, kDeflate, kAdaptiveFilters, kNotInterlaced}) {
    data.push_back(field);
  }
  return data;
}

std::vector<uint8_t> ResolutionChunk(const TPngImage& image) {
  std::vector<uint8_t> data;
  AppendBigEndian(data, image.PixelsPerMetreX);
  AppendBigEndian(data, image.PixelsPerMetreY);
  data.push_back(kPngUnitMetre);
  return data;
}

/// Every row takes the Paeth filter, which suits the flat areas and gradients of drawn artwork.
std::vector<uint8_t> FilteredRows(const TPngImage& image, size_t channels) {
  // Red, green, blue, then alpha, as the file orders them; taking only the first three shifts
  // drops alpha.
  constexpr int kChannelShifts[] = {16, 8, 0, 24};
  const auto width = static_cast<size_t>(image.Width);
  // One byte per sample, and one filter byte per row.
  std::vector<uint8_t> rows(image.Pixels.size() * channels + static_cast<size_t>(image.Height));
  uint8_t* next = rows.data();
  for (size_t rowStart = 0; rowStart < image.Pixels.size(); rowStart += width) {
    *next++ = pngFilterPaeth;
    // Neighbours outside the image count as 0, which has to match what `Unfilter` assumes.
    TPixel left = 0, aboveLeft = 0;
    for (size_t i = rowStart; i < rowStart + width; ++i) {
      // Predictions use the original pixels, which the reader will have restored by then, not the
      // filtered bytes. Differences wrap at 256: a sample of 4 predicted as 250 is stored as 10,
      // and 250 + 10 wraps back to 4.
      const TPixel pixel = image.Pixels[i];
      const TPixel above = rowStart > 0 ? image.Pixels[i - width] : 0;
      for (const int shift : std::span(kChannelShifts, channels)) {
        const auto sample = [shift](TPixel of) { return static_cast<uint8_t>(of >> shift); };
        *next++ = static_cast<uint8_t>(sample(pixel) - PaethPrediction(sample(left), sample(above), sample(aboveLeft)));
      }
      left = pixel;
      aboveLeft = above;
    }
  }
  return rows;
}

std::vector<uint8_t> Deflate(std::span<const uint8_t> bytes, TPngCompression compression) {
  // Has to precede the casts, as zlib's uLong has only 32 bits on Windows.
  if (bytes.size() > kMaxImageBytes) throw EPngError("PNG image is too large");
  const auto length = static_cast<uLong>(bytes.size());
  uLongf packedLength = compressBound(length);
  std::vector<uint8_t> packed(packedLength);
  const int level = compression == pngStored ? Z_NO_COMPRESSION : Z_DEFAULT_COMPRESSION;
  // The buffer has the worst-case size, so a failure here is taken as a lack of memory.
  if (compress2(packed.data(), &packedLength, bytes.data(), length, level) != Z_OK) throw std::bad_alloc();
  packed.resize(packedLength);
  return packed;
}

}  // namespace

void WritePng(TStream& stream, const TPngImage& image, TPngCompression compression) {
  // The 64-bit product cannot overflow into a false match. `FilteredRows` relies on the match when
  // it steps through the pixels by width.
  if (image.Width < 1 || image.Height < 1 || int64_t{image.Width} * image.Height != std::ssize(image.Pixels)) {
    throw EPngError("PNG image has an invalid size");
  }
  const bool withAlpha = image.ColorType == pngRGBA;
  const std::vector<uint8_t> pixelData = Deflate(FilteredRows(image, withAlpha ? 4 : 3), compression);

  stream.WriteValue(kPngSignature);
  WritePngChunk(stream, "IHDR", HeaderChunk(image, withAlpha ? pngRGBA : pngRGB));
  // 0 stands for an unknown resolution, so both values are needed.
  if (image.PixelsPerMetreX && image.PixelsPerMetreY) WritePngChunk(stream, "pHYs", ResolutionChunk(image));
  WritePngChunk(stream, "IDAT", pixelData);
  WritePngChunk(stream, "IEND", {});
}

}  // namespace evo
