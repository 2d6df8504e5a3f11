#include "graphics/ImageFiles/Bmp.h"

#include <algorithm>
#include <cstdlib>

#include "classlib/Streams.h"

namespace evo {
namespace {

constexpr uint16_t kFileType = 'B' | 'M' << 8;

enum TCompression : uint32_t { bcNone, bcRLE8, bcRLE4, bcBitFields };

#pragma pack(push, 1)
struct TFileHeader {
  uint16_t Type;
  uint32_t FileSize;
  uint32_t Reserved;
  uint32_t PixelOffset;
};

/// The two kinds of header, each after the field that gives its size.
struct TCoreHeader {
  uint16_t Width, Height, Planes, BitCount;
};

struct TInfoHeader {
  int32_t Width, Height;
  uint16_t Planes, BitCount;
  uint32_t Compression, ImageSize, XResolution, YResolution, ColorsUsed, ColorsImportant;
};
#pragma pack(pop)

constexpr uint32_t kCoreHeaderSize = sizeof(uint32_t) + sizeof(TCoreHeader);
constexpr uint32_t kInfoHeaderSize = sizeof(uint32_t) + sizeof(TInfoHeader);
static_assert(sizeof(TFileHeader) == 14 && kCoreHeaderSize == 12 && kInfoHeaderSize == 40);

/// Nothing at the end of the stream; a part of the value is an invalid image.
template <class T>
std::optional<T> ReadLeading(TStream& stream) {
  T value;
  const size_t count = stream.ReadUpTo(&value, sizeof value);
  if (count == 0) return std::nullopt;
  RequireValidDIB(count == sizeof value);
  return value;
}

TInfoHeader ReadHeader(TStream& stream, uint32_t size) {
  RequireValidDIB(size == kCoreHeaderSize || size == kInfoHeaderSize);
  if (size == kInfoHeaderSize) return stream.ReadValue<TInfoHeader>();
  const auto core = stream.ReadValue<TCoreHeader>();
  return {core.Width, core.Height, core.Planes, core.BitCount, bcNone};
}

/// Run-length data and masks are defined for some depths only; at any other their pixels would be misread.
bool SuitsDepth(uint32_t compression, int bitCount) {
  switch (compression) {
    case bcNone: return true;
    case bcRLE8: return bitCount == 8;
    case bcRLE4: return bitCount == 4;
    case bcBitFields: return bitCount == 16 || bitCount == 32;
    default: return false;
  }
}

/// A store packs 16-bit pixels with blue at bit 0, green above it and red above that, and keeps 32-bit ones as
/// bytes: masks that lie anywhere else would show other colours than the file's.
TBitFields ReadBitFields(TStream& stream, int bitCount) {
  using TMasks = std::array<uint32_t, 3>;
  const auto masks = stream.ReadValue<TMasks>();
  const TBitFields fields = TBitFields::FromMasks(masks[0], masks[1], masks[2]);
  const bool held = bitCount == 16 ? fields.FitsIn(bitCount) : fields == TBitFields::Default(bitCount);
  RequireValidDIB(held && masks == TMasks{fields.RedMask(), fields.GreenMask(), fields.BlueMask()});
  return fields;
}

TColorTable ReadColors(TStream& stream, const TInfoHeader& header, size_t entrySize) {
  TColorTable colors{};
  const size_t implied = header.BitCount <= 8 ? size_t{1} << header.BitCount : 0;
  const size_t count = std::min(header.ColorsUsed ? header.ColorsUsed : implied, colors.size());
  for (size_t i = 0; i < count; ++i) stream.ReadBuffer(&colors[i], entrySize);
  return colors;
}

std::vector<uint8_t> ReadRows(TStream& stream, const TDIBFormat& format, bool bottomUp) {
  const int64_t stride = RowStride(format.Width, format.BitCount);
  std::vector<uint8_t> rows = stream.ReadBytes(size_t(stride * format.Height));
  for (int y = 0; bottomUp && y < format.Height / 2; ++y) {
    const auto row = rows.begin() + y * stride;
    std::swap_ranges(row, row + stride, rows.end() - (y + 1) * stride);
  }
  return rows;
}

/// Calls `plot(x, y, index)` for every pixel that the data sets, and throws for one that lies outside the rows.
template <class TPlot>
void DecodeRunLengths(std::span<const uint8_t> data, const TDIBFormat& format, TPlot plot) {
  enum TEscape : uint8_t { esEndOfLine, esEndOfImage, esMove };
  const bool nibbles = format.BitCount == 4;
  // Some encoders run on into a row's padding.
  const int64_t paddedWidth = RowStride(format.Width, format.BitCount) * 8 / format.BitCount;
  int64_t x = 0, line = 0;

  const auto take = [&](size_t count) {
    RequireValidDIB(count <= data.size());
    const uint8_t* const taken = data.data();
    data = data.subspan(std::min(count + count % 2, data.size()));
    return taken;
  };
  const auto draw = [&](int count, const uint8_t* bytes, bool repeated) {
    RequireValidDIB(line < format.Height && x + count <= paddedWidth);
    for (int i = 0; i < count; ++i, ++x) {
      const int position = !repeated ? i : nibbles ? i % 2 : 0;
      if (x < format.Width) plot(int(x), int(format.Height - 1 - line), ReadRawPixel(bytes, position, format.BitCount));
    }
  };

  while (!data.empty()) {
    const uint8_t* const code = take(2);
    const uint8_t count = code[0], value = code[1];
    if (count > 0) {
      draw(count, &value, true);
    } else if (value == esEndOfLine) {
      x = 0;
      ++line;
    } else if (value == esEndOfImage) {
      return;
    } else if (value == esMove) {
      const uint8_t* const distance = take(2);
      x += distance[0];
      line += distance[1];
    } else {
      draw(value, take(nibbles ? (value + 1u) / 2 : value), false);
    }
  }
}

std::vector<uint8_t> ReadRunLengths(TStream& stream, const TDIBFormat& format, uint32_t size) {
  RequireValidDIB(size > 0);
  std::vector<uint8_t> data = stream.ReadBytes(size);
  DecodeRunLengths(data, format, [](int, int, uint32_t) {});
  return data;
}

/// The pixels follow the colours unless `pixelOffset`, the file header's position of them, lies further on in the
/// stream: a file may leave a gap there, or hold more colours than are kept.
std::optional<TStoredImage> ReadDIB(TStream& stream, std::optional<int64_t> pixelOffset) {
  const auto headerSize = ReadLeading<uint32_t>(stream);
  if (!headerSize) return std::nullopt;
  const TInfoHeader header = ReadHeader(stream, *headerSize);
  RequireValidDIB(header.Height != std::numeric_limits<int32_t>::min());

  TStoredImage image{{header.Width, std::abs(header.Height), header.BitCount}};
  TDIBFormat& format = image.Format;
  RequireValidDIB(IsValidGeometry(format) && SuitsDepth(header.Compression, format.BitCount));
  format.BitFields =
      header.Compression == bcBitFields ? ReadBitFields(stream, format.BitCount) : TBitFields::Default(format.BitCount);
  format.ColorTable = ReadColors(stream, header, *headerSize == kCoreHeaderSize ? 3 : 4);

  image.Compressed = header.Compression == bcRLE8 || header.Compression == bcRLE4;
  // Run-length data has no top-down form: its first line is always the bottom row.
  RequireValidDIB(!image.Compressed || header.Height > 0);
  if (pixelOffset && *pixelOffset >= stream.Position() && *pixelOffset < stream.Size())
    stream.SetPosition(*pixelOffset);
  image.Data =
      image.Compressed ? ReadRunLengths(stream, format, header.ImageSize) : ReadRows(stream, format, header.Height > 0);
  return image;
}

}  // namespace

std::optional<TStoredImage> ReadBmpFile(TStream& stream) {
  const int64_t start = stream.Position();
  const auto header = ReadLeading<TFileHeader>(stream);
  if (!header) return std::nullopt;
  RequireValidDIB(header->Type == kFileType);
  auto image = ReadDIB(stream, start + header->PixelOffset);
  // A file header promises an image, so a file that ends behind it is broken rather than empty.
  RequireValidDIB(image.has_value());
  return image;
}

std::optional<TStoredImage> ReadPackedDIB(TStream& stream) { return ReadDIB(stream, std::nullopt); }

void WriteBmpFileHeader(TStream& stream, size_t infoSize, size_t dataSize) {
  const size_t pixelOffset = sizeof(TFileHeader) + infoSize;
  stream.WriteValue(TFileHeader{kFileType, uint32_t(pixelOffset + dataSize), 0, uint32_t(pixelOffset)});
}

void ExpandRunLengths(std::span<const uint8_t> data, const TDIBFormat& format, uint8_t* rows) {
  const int64_t stride = RowStride(format.Width, format.BitCount);
  DecodeRunLengths(data, format,
                   [&](int x, int y, uint32_t index) { WriteRawPixel(rows + y * stride, x, format.BitCount, index); });
}

}  // namespace evo
