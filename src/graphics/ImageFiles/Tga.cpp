#include "graphics/ImageFiles/Tga.h"

#include <algorithm>

#include "classlib/Streams.h"

namespace evo {
namespace {

constexpr uint8_t kUncompressedTrueColor = 2;
constexpr uint8_t kHasColorMap = 1;

struct TTgaHeader {
  uint8_t IdLength, ColorMapType, ImageType;
  /// The first entry's index and the count of entries (16 bits each), then the bits of an entry.
  uint8_t ColorMap[5];
  uint16_t Left, Top, Width, Height;
  uint8_t Depth, Descriptor;

  size_t ColorMapSize() const {
    if (ColorMapType != kHasColorMap) return 0;
    return size_t(ColorMap[2] | ColorMap[3] << 8) * ((ColorMap[4] + 7u) / 8);
  }
  int AttributeBits() const { return Descriptor & 0x0F; }
  bool RightToLeft() const { return Descriptor & 0x10; }
  bool TopRowFirst() const { return Descriptor & 0x20; }
};
static_assert(sizeof(TTgaHeader) == 18);

TColorTable GreyLevels() {
  TColorTable greys;
  for (TPixel level = 0; level < greys.size(); ++level) greys[level] = level * 0x010101;
  return greys;
}

/// The identification field and the colour map lie between the header and the pixels; true colour needs neither.
void SkipToPixels(TStream& stream, const TTgaHeader& header) {
  stream.ReadBytes(header.IdLength + header.ColorMapSize());
}

/// No row in the file is padded; the descriptor tells which corner comes first.
std::vector<uint8_t> ReadRows(TStream& stream, const TTgaHeader& header, const TDIBFormat& format) {
  const auto width = size_t(format.Width), height = size_t(format.Height);
  const auto stride = size_t(RowStride(format.Width, format.BitCount));
  const auto pixelBytes = size_t(format.BitCount / 8), rowBytes = width * pixelBytes;
  const std::vector<uint8_t> stored = stream.ReadBytes(rowBytes * height);
  std::vector<uint8_t> rows(stride * height);
  for (size_t y = 0; y < height; ++y) {
    const uint8_t* const from = &stored[(header.TopRowFirst() ? y : height - 1 - y) * rowBytes];
    for (size_t x = 0; x < width; ++x)
      std::copy_n(from + (header.RightToLeft() ? width - 1 - x : x) * pixelBytes, pixelBytes,
                  &rows[y * stride + x * pixelBytes]);
  }
  return rows;
}

/// Without attribute bits the fourth byte of a pixel carries no alpha, and the image is opaque.
void MakeOpaque(std::vector<uint8_t>& rows) {
  for (size_t alpha = chAlpha; alpha < rows.size(); alpha += 4) rows[alpha] = 0xFF;
}

}  // namespace

std::optional<TStoredImage> ReadTgaFile(TStream& stream) {
  const auto header = stream.ReadValue<TTgaHeader>();
  if (header.Width == 0 || header.Height == 0) return std::nullopt;

  // Fifteen-bit pixels take two bytes, as 16-bit ones; eight bits of true colour are levels of grey.
  const int bitCount = header.Depth == 15 ? 16 : header.Depth;
  TStoredImage image{{header.Width, header.Height, bitCount, TBitFields::Default(bitCount)}};
  RequireValidDIB(bitCount >= 8 && IsValidGeometry(image.Format));
  if (bitCount == 8) image.Format.ColorTable = GreyLevels();
  if (header.ImageType != kUncompressedTrueColor) return image;
  SkipToPixels(stream, header);
  image.Data = ReadRows(stream, header, image.Format);
  if (bitCount == 32 && header.AttributeBits() == 0) MakeOpaque(image.Data);
  return image;
}

}  // namespace evo
