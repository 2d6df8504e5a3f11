/*
 * Decodes a PNG stream into 8-bit-per-channel pixels. A single-use reader checks the signature and
 * header, gathers chunks until IEND, then inflates the joined image data in one go. Each pass, one
 * for a plain image or seven for an interlaced one, is unfiltered row by row in place, and its
 * samples go straight to their final positions. The header has to come first, because the colour
 * type, depth and channel count it sets decide how the later chunks and the pixels are read.
 */
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>

#include "classlib/Png.h"
#include "classlib/Png/Format.h"

namespace evo {
namespace {

constexpr uint64_t kMaxPixels = 1 << 28;
/// No deflate stream expands further than this.
constexpr size_t kMaxDeflateRatio = 1032;
constexpr TPixel kOpaque = 0xFF000000;

struct TColorFormat {
  TPngColorType Type;
  int Channels, MinDepth, MaxDepth;
};

constexpr TColorFormat kColorFormats[] = {
    {pngGray, 1, 1, 16}, {pngRGB, 3, 8, 16}, {pngPalette, 1, 1, 8}, {pngGrayAlpha, 2, 8, 16}, {pngRGBA, 4, 8, 16},
};

/// A grid of pixels that is stored as an image of its own.
struct TPass {
  // The first pixel's position and the distance between neighbours, both in pixels of the full
  // image.
  size_t Left, Top, XStep, YStep;
};

constexpr TPass kWholeImage[] = {{0, 0, 1, 1}};
// The passes in file order. For an 8 by 8 image they hold 1, 1, 2, 4, 8, 16 and 32 pixels, 64 in
// all.
constexpr TPass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

// `RowBytes` leaves out the filter byte that precedes each row.
struct TPassSize {
  size_t Columns, Rows, RowBytes;
};

using TSamples = std::array<uint32_t, 4>;

TPixel PackPixel(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}

void Require(bool condition, const char* otherwise) {
  if (!condition) throw EPngError(otherwise);
}

std::vector<uint8_t> Inflate(std::span<const uint8_t> packed, size_t length) {
  Require(packed.size() <= std::numeric_limits<int32_t>::max(), "PNG image is too large");
  // Refuses a header that promises more than the data could expand to, before memory is allocated
  // for it.
  Require(length <= packed.size() * kMaxDeflateRatio, "PNG image data is too short");
  std::vector<uint8_t> bytes(length);
  auto inflated = static_cast<uLongf>(length);
  const int result = uncompress(bytes.data(), &inflated, packed.data(), static_cast<uLong>(packed.size()));
  // A full buffer means data beyond the last row, which does no harm.
  Require((result == Z_OK || result == Z_BUF_ERROR) && inflated == length, "PNG image data is damaged");
  return bytes;
}

/// `stride` is the distance in bytes to the sample that counts as the left neighbour.
void Unfilter(uint8_t filter, std::span<uint8_t> row, const uint8_t* above, size_t stride) {
  const auto addPrediction = [&](auto predict) {
    for (size_t i = 0; i < row.size(); ++i) {
      // Bytes further left are already restored when they serve as neighbours, so the loop must
      // run forwards. Those before the first pixel count as 0. The sum wraps at 256: a stored 250
      // with a prediction of 10 gives 4.
      const int prediction =
          i < stride ? predict(0, above[i], 0) : predict(row[i - stride], above[i], above[i - stride]);
      row[i] = static_cast<uint8_t>(row[i] + prediction);
    }
  };
  switch (filter) {
    case pngFilterNone: return;
    case pngFilterSub: return addPrediction([](int left, int, int) { return left; });
    case pngFilterUp: return addPrediction([](int, int up, int) { return up; });
    // The sum is taken as int, so 200 and 100 average to 150 without wrapping.
    case pngFilterAverage: return addPrediction([](int left, int up, int) { return (left + up) / 2; });
    case pngFilterPaeth: return addPrediction(PaethPrediction);
  }
  throw EPngError("PNG row has an unknown filter");
}

class TPngReader {
 public:
  // Callable only on a temporary, since it moves the image out and leaves the reader spent.
  TPngImage Read(TStream& stream) && {
    Require(stream.ReadValue<std::array<uint8_t, 8>>() == kPngSignature, "Not a PNG image");
    TakeHeader(ReadPngChunk(stream));
    for (TPngChunk chunk = ReadPngChunk(stream); chunk.Type != "IEND"; chunk = ReadPngChunk(stream)) Take(chunk);
    Require(FImage.ColorType != pngPalette || !FPalette.empty(), "PNG palette is missing");
    DecodePixels();
    return std::move(FImage);
  }

 private:
  void TakeHeader(const TPngChunk& chunk) {
    constexpr const char* kInvalid = "PNG header is invalid";
    const std::vector<uint8_t>& data = chunk.Data;
    Require(chunk.Type == "IHDR" && data.size() == 13, kInvalid);
    // Held in 64 bits so that the product of two 32-bit sides cannot wrap and slip under the pixel
    // limit.
    const uint64_t width = ReadBigEndian(&data[0]), height = ReadBigEndian(&data[4]);
    const uint8_t depth = data[8], colorType = data[9], compression = data[10], filtering = data[11],
                  interlace = data[12];

    const auto* format = std::ranges::find(kColorFormats, TPngColorType{colorType}, &TColorFormat::Type);
    Require(format != std::end(kColorFormats), kInvalid);
    // A single set bit admits 1, 2, 4, 8 and 16; the format's range narrows that, so RGB at depth
    // 4 or a palette at depth 16 is refused.
    Require(std::has_single_bit(depth) && depth >= format->MinDepth && depth <= format->MaxDepth, kInvalid);
    Require(width > 0 && height > 0 && compression == 0 && filtering == 0 && interlace <= 1, kInvalid);
    // As neither side is 0, this also keeps each side small enough for the casts to int.
    Require(width * height <= kMaxPixels, "PNG image is too large");

    FImage.Width = static_cast<int>(width);
    FImage.Height = static_cast<int>(height);
    FImage.ColorType = format->Type;
    FImage.BitDepth = depth;
    FChannels = static_cast<size_t>(format->Channels);
    if (interlace) FPasses = kAdam7;
  }

  void Take(const TPngChunk& chunk) {
    constexpr char kAncillaryBit = 0x20;
    if (chunk.Type == "IDAT") {
      // The chunk borders mean nothing to the deflate stream, so the pieces are joined in order
      // before inflating.
      FPacked.insert(FPacked.end(), chunk.Data.begin(), chunk.Data.end());
    } else if (chunk.Type == "PLTE") {
      TakePalette(chunk.Data);
    } else if (chunk.Type == "tRNS") {
      TakeTransparency(chunk.Data);
    } else if (chunk.Type == "pHYs") {
      TakeResolution(chunk.Data);
    } else {
      // A lowercase first letter marks a chunk that can be skipped: `tEXt` passes, while an
      // unknown type with a capital stops the reading.
      Require(chunk.Type[0] & kAncillaryBit, "PNG image needs a chunk that is not known");
    }
  }

  void TakePalette(std::span<const uint8_t> data) {
    Require(FPalette.empty() && data.size() % 3 == 0 && data.size() <= 3 * 256, "PNG palette is invalid");
    for (size_t i = 0; i < data.size(); i += 3) FPalette.push_back(PackPixel(data[i], data[i + 1], data[i + 2], 255));
  }

  void TakeTransparency(std::span<const uint8_t> data) {
    if (FImage.ColorType == pngPalette) {
      // Needs the palette to be filled already. Entries beyond a shorter list stay opaque, and
      // surplus alpha values are ignored.
      for (size_t i = 0; i < std::min(data.size(), FPalette.size()); ++i) {
        FPalette[i] = (FPalette[i] & ~kOpaque) | TPixel{data[i]} << 24;
      }
    } else if (data.size() == 2 * FChannels) {
      FTransparent.emplace();
      // The key colour is stored as 16-bit samples whatever the image's depth. It is kept
      // unscaled, because `PixelAt` compares it with raw samples.
      for (size_t i = 0; i < FChannels; ++i) (*FTransparent)[i] = SampleAt(data.data(), i, 16);
    }
  }

  void TakeResolution(std::span<const uint8_t> data) {
    if (data.size() != 9 || data[8] != kPngUnitMetre) return;
    FImage.PixelsPerMetreX = ReadBigEndian(&data[0]);
    FImage.PixelsPerMetreY = ReadBigEndian(&data[4]);
  }

  size_t BitsPerPixel() const { return FChannels * static_cast<size_t>(FImage.BitDepth); }

  TPassSize SizeOf(const TPass& pass) const {
    // Counts the grid's columns, rounding up. `Left` is less than `XStep`, so the sum cannot fall
    // below 0. For the pass {4, 0, 8, 8}, a width of 5 gives (5 + 7 - 4) / 8 = 1 column and a
    // width of 4 gives none.
    const size_t columns = (static_cast<size_t>(FImage.Width) + pass.XStep - 1 - pass.Left) / pass.XStep;
    const size_t rows = (static_cast<size_t>(FImage.Height) + pass.YStep - 1 - pass.Top) / pass.YStep;
    // A pass without columns has no filter bytes either; counting rows for it would shift every
    // later pass. Rows are padded to whole bytes, so 5 pixels of 1 bit take 1 byte.
    return {columns, columns > 0 ? rows : 0, (columns * BitsPerPixel() + 7) / 8};
  }

  void DecodePixels() {
    size_t length = 0;
    for (const TPass& pass : FPasses) {
      const TPassSize size = SizeOf(pass);
      length += size.Rows * (1 + size.RowBytes);
    }
    // The exact length matters: `DecodePass` walks this buffer without further bounds checks.
    std::vector<uint8_t> rows = Inflate(FPacked, length);
    FImage.Pixels.resize(static_cast<size_t>(FImage.Width) * static_cast<size_t>(FImage.Height));
    uint8_t* next = rows.data();
    for (const TPass& pass : FPasses) next = DecodePass(pass, next);
  }

  /// Answers where the next pass begins.
  uint8_t* DecodePass(const TPass& pass, uint8_t* next) {
    const TPassSize size = SizeOf(pass);
    // Each pass is filtered as an image of its own, so its first row sees zeros above it, not the
    // previous pass.
    const std::vector<uint8_t> aboveFirstRow(size.RowBytes);
    const uint8_t* above = aboveFirstRow.data();
    for (size_t y = 0; y < size.Rows; ++y) {
      const uint8_t filter = *next;
      uint8_t* const row = next + 1;
      // Below 8 bits per pixel the stride rounds up to 1, the previous byte; 16-bit RGB gives 6.
      Unfilter(filter, {row, size.RowBytes}, above, (BitsPerPixel() + 7) / 8);
      // In the pass {0, 4, 4, 8} of an image 8 wide, row 0 starts at index 32 and its pixels land
      // at 32 and 36.
      const size_t first = (pass.Top + y * pass.YStep) * static_cast<size_t>(FImage.Width) + pass.Left;
      for (size_t x = 0; x < size.Columns; ++x) FImage.Pixels[first + x * pass.XStep] = PixelAt(row, x);
      above = row;
      next = row + size.RowBytes;
    }
    return next;
  }

  static uint32_t SampleAt(const uint8_t* row, size_t index, size_t depth) {
    if (depth == 16) return uint32_t{row[2 * index]} << 8 | row[2 * index + 1];
    const size_t bit = index * depth;
    // Small samples are packed from the high end of a byte. At depth 2, index 1 of 11100100 is
    // shifted right by 4 and masked with 3, which gives 2.
    return (row[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
  }

  TPixel PixelAt(const uint8_t* row, size_t x) const {
    const auto depth = static_cast<size_t>(FImage.BitDepth);
    TSamples samples{};
    for (size_t i = 0; i < FChannels; ++i) samples[i] = SampleAt(row, x * FChannels + i, depth);

    const auto level = [&](size_t i) {
      // Stretches small samples over the full range: 7 at depth 4 becomes 7 * 255 / 15 = 119.
      return depth >= 8 ? samples[i] >> (depth - 8) : samples[i] * 255 / ((1u << depth) - 1);
    };
    // Unused channels are 0 on both sides, so whole arrays compare correctly. Without a key colour
    // the comparison is false and the pixel is opaque.
    const uint32_t keyedAlpha = samples == FTransparent ? 0 : 255;
    switch (FImage.ColorType) {
      case pngGray: return PackPixel(level(0), level(0), level(0), keyedAlpha);
      case pngGrayAlpha: return PackPixel(level(0), level(0), level(0), level(1));
      case pngRGB: return PackPixel(level(0), level(1), level(2), keyedAlpha);
      case pngRGBA: return PackPixel(level(0), level(1), level(2), level(3));
      case pngPalette: break;
    }
    // An index beyond the palette gives opaque black.
    return samples[0] < FPalette.size() ? FPalette[samples[0]] : kOpaque;
  }

  TPngImage FImage;
  size_t FChannels = 0;
  std::span<const TPass> FPasses = kWholeImage;
  std::vector<TPixel> FPalette;
  /// The one colour of an image without alpha that is see-through.
  std::optional<TSamples> FTransparent;
  std::vector<uint8_t> FPacked;
};

}  // namespace

TPngImage ReadPng(TStream& stream) { return TPngReader().Read(stream); }

}  // namespace evo
