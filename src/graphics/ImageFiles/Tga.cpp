#include "graphics/ImageFiles/Tga.h"

#include <algorithm>

#include "classlib/Streams.h"

namespace evo {
namespace {

constexpr uint8_t kUncompressedTrueColor = 2;

struct TTgaHeader {
  uint8_t IdLength, ColorMapType, ImageType;
  uint8_t ColorMap[5];
  uint16_t Left, Top, Width, Height;
  uint8_t Depth, Descriptor;
};
static_assert(sizeof(TTgaHeader) == 18);

TColorTable GreyLevels() {
  TColorTable greys;
  for (TPixel level = 0; level < greys.size(); ++level) greys[level] = level * 0x010101;
  return greys;
}

/// In the file the bottom row comes first, and no row is padded.
std::vector<uint8_t> ReadRows(TStream& stream, const TDIBFormat& format) {
  const auto height = size_t(format.Height);
  const auto stride = size_t(RowStride(format.Width, format.BitCount));
  const auto rowBytes = size_t(format.Width * format.BitCount / 8);
  const std::vector<uint8_t> stored = stream.ReadBytes(rowBytes * height);
  std::vector<uint8_t> rows(stride * height);
  for (size_t y = 0; y < height; ++y) std::copy_n(&stored[(height - 1 - y) * rowBytes], rowBytes, &rows[y * stride]);
  return rows;
}

}  // namespace

std::optional<TStoredImage> ReadTgaFile(TStream& stream) {
  const auto header = stream.ReadValue<TTgaHeader>();
  if (header.Width == 0 || header.Height == 0) return std::nullopt;

  const int bitCount = header.Depth == 15 ? 16 : header.Depth;
  TStoredImage image{{header.Width, header.Height, bitCount, TBitFields::Default(bitCount)}};
  RequireValidDIB(bitCount >= 8 && IsValidGeometry(image.Format));
  if (bitCount == 8) image.Format.ColorTable = GreyLevels();
  if (header.ImageType == kUncompressedTrueColor) image.Data = ReadRows(stream, image.Format);
  return image;
}

}  // namespace evo
