// The BMP and TGA decoders, on files made by hand.

#include <gtest/gtest.h>

#include <tuple>

#include "classlib/Streams.h"
#include "graphics/ImageFiles/Bmp.h"
#include "graphics/ImageFiles/Tga.h"

namespace evo {
namespace {

using TBytes = std::vector<uint8_t>;

TBytes operator+(TBytes a, const TBytes& b) {
  for (const uint8_t byte : b) a.push_back(byte);
  return a;
}

// Writes each number as four bytes, lowest first: 0x80AA becomes AA 80 00 00. The 64-bit parameter
// takes negative heights as well as masks above the signed 32-bit range.
TBytes Words(std::initializer_list<int64_t> words) {
  TBytes bytes;
  for (const int64_t word : words) {
    for (const int shift : {0, 8, 16, 24}) bytes.push_back(uint8_t(word >> shift));
  }
  return bytes;
}

constexpr int kRLE8 = 1, kRLE4 = 2, kMasked = 3;

// Ten words make the 40 bytes of the header. The fourth packs two 16-bit fields, one plane and the
// bit count: 24 bits give 0x00180001.
TBytes InfoHeader(int width, int height, int bitCount, int compression = 0, int imageSize = 0, int colors = 0) {
  return Words({40, width, height, 1 | bitCount << 16, compression, imageSize, 0, 0, colors, 0});
}

// The header announces a single colour, so one word of colour table stands between it and the
// codes.
TBytes RunLengthImage(int width, int height, int bitCount, const TBytes& codes) {
  return InfoHeader(width, height, bitCount, bitCount == 8 ? kRLE8 : kRLE4, int(codes.size()), 1) + Words({0}) + codes;
}

struct TColorMap {
  uint8_t Type = 0;
  uint16_t First = 0, Length = 0;
  uint8_t EntryBits = 0;
};

TBytes HalfWords(std::initializer_list<int> words) {
  TBytes bytes;
  for (const int word : words) bytes.insert(bytes.end(), {uint8_t(word), uint8_t(word >> 8)});
  return bytes;
}

// The fields add up to 18 bytes: 3, then 4 for the map's range, 1 for its entry size, 8 for
// position and size, and 2 at the end.
TBytes TgaHeader(uint8_t type, int width, int height, uint8_t depth, uint8_t descriptor = 0, uint8_t idLength = 0,
                 TColorMap map = {}) {
  return TBytes{idLength, map.Type, type} + HalfWords({map.First, map.Length}) + TBytes{map.EntryBits} +
         HalfWords({0, 0, width, height}) + TBytes{depth, descriptor};
}

// The default reader expects the bytes to start at the info header, with no file header before it.
std::optional<TStoredImage> Decode(const TBytes& bytes, decltype(&ReadPackedDIB) reader = ReadPackedDIB) {
  TCustomMemoryStream stream(bytes);
  return reader(stream);
}

// The decoder keeps run lengths packed and only marks them as compressed, so unpacking is a
// separate step. The rows start at zero, and pixels that the codes skip are expected to read 0.
TBytes Expanded(const TBytes& file) {
  const TStoredImage image = Decode(file).value();
  EXPECT_TRUE(image.Compressed);
  TBytes rows(RowStride(image.Format.Width, image.Format.BitCount) * image.Format.Height);
  ExpandRunLengths(image.Data, image.Format, rows.data());
  return rows;
}

TEST(Bmp, RowsComeOutTopDown) {
  const TBytes topDown = Words({1, 2, 3}), bottomUp = Words({3, 2, 1});
  // A negative height means the top row comes first. One 24-bit pixel padded to four bytes makes
  // each row exactly one word.
  EXPECT_EQ(Decode(InfoHeader(1, -3, 24) + topDown)->Data, topDown);
  EXPECT_EQ(Decode(InfoHeader(1, 3, 24) + bottomUp)->Data, topDown);
}

TEST(Bmp, ColorTablesOfBothHeaders) {
  // The 12-byte header has 16-bit sizes and three-byte colours, so 1, 2, 3 becomes 0x030201. Nine
  // pixels of one bit need two bytes, padded to a word.
  const TBytes core = Words({12, 9 | 1 << 16, 1 | 1 << 16}) + TBytes{1, 2, 3, 4, 5, 6} + Words({0x80AA});
  const TStoredImage twoColors = Decode(core).value();
  EXPECT_EQ(twoColors.Format.Width, 9);
  EXPECT_EQ(twoColors.Format.ColorTable, (TColorTable{0x030201, 0x060504}));
  EXPECT_EQ(twoColors.Data, Words({0x80AA}));

  // The header announces three colours, so the pixels start right after the third and not after a
  // full table of 256.
  const TStoredImage fewColors = Decode(InfoHeader(1, 1, 8, 0, 0, 3) + Words({7, 8, 9, 2})).value();
  EXPECT_EQ(fewColors.Format.ColorTable, (TColorTable{7, 8, 9}));
  EXPECT_EQ(fewColors.Data, Words({2}));
}

TEST(Bmp, BitFields) {
  // Without masks 16 bits mean 5, 5, 5. With them, the three words after the header decide, and
  // the result holds the width of each mask in bits.
  EXPECT_EQ(Decode(InfoHeader(1, 1, 16) + Words({0}))->Format.BitFields, (TBitFields{5, 5, 5}));
  EXPECT_EQ(Decode(InfoHeader(1, 1, 16, kMasked) + Words({0xF800, 0x7E0, 0x1F, 0}))->Format.BitFields,
            (TBitFields{5, 6, 5}));
}

TEST(Bmp, RunLengthsExpandFromTheBottomRow) {
  // A run, an odd literal with its padding, a new line, a move, a run into the row's padding, the end, rubbish.
  const TBytes bytes{2, 7, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 3, 1, 5, 9, 0, 1, 200, 200};
  // The bottom row reads 7 7 1 2 3. The move then goes 3 right and 1 up from the middle row, and
  // of the five nines two fit the width of 5 while the other three fall into the padding and are
  // dropped.
  EXPECT_EQ(Expanded(RunLengthImage(5, 3, 8, bytes)),
            (TBytes{0, 0, 0, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 1, 2, 3, 0, 0, 0}));

  // The run of three alternates A, B, A, so the literal 1 2 3 4 5 starts in the middle of a byte,
  // which gives A1. The codes stop without an end mark, and that is accepted.
  const TBytes nibbles{3, 0xAB, 0, 5, 0x12, 0x34, 0x50, 0, 0, 0, 1, 0xF0};
  EXPECT_EQ(Expanded(RunLengthImage(8, 2, 4, nibbles)), (TBytes{0xF0, 0, 0, 0, 0xAB, 0xA1, 0x23, 0x45}));
}

TEST(Bmp, RefusesWhatNoBitmapCanHold) {
  // Enough bytes follow the bad headers that a refusal comes from the header itself and not from a
  // stream that ends too soon. The size that overflows is 0x10000 * 0x4000 * 4 = 2^32 bytes.
  const TBytes plenty(2000);
  const std::pair<const char*, TBytes> cases[] = {
      {"a part of the header's size", {40, 0}},
      {"a newer header", Words({108}) + plenty},
      {"a negative width", InfoHeader(-1, 1, 24) + plenty},
      {"no height", InfoHeader(1, 0, 24) + plenty},
      {"the lowest height", InfoHeader(1, INT32_MIN, 24) + plenty},
      {"a wrong depth", InfoHeader(1, 1, 2) + plenty},
      {"a size that overflows", InfoHeader(0x10000, 0x4000, 32) + plenty},
      {"an unknown compression", InfoHeader(1, 1, 24, 4) + plenty},
      {"run lengths at a wrong depth", InfoHeader(1, 1, 24, kRLE8, 2) + plenty},
      {"masks at a wrong depth", InfoHeader(1, 1, 8, kMasked) + Words({0xE0, 0x1C, 3}) + plenty},
      {"an empty mask", InfoHeader(1, 1, 16, kMasked) + Words({0xF800, 0, 0x1F}) + plenty},
      {"an over-wide mask", InfoHeader(1, 1, 32, kMasked) + Words({0x3FF00000, 0xFFC00, 0x3FF}) + plenty},
      {"masks beyond the pixel", InfoHeader(1, 1, 16, kMasked) + Words({0xFF0000, 0xFF00, 0xFF}) + plenty},
      {"no run lengths", RunLengthImage(4, 1, 8, {})},
      {"a run beyond the row", RunLengthImage(4, 2, 8, {5, 1})},
      {"a run beyond the last row", RunLengthImage(4, 1, 8, {0, 0, 1, 1})},
      {"a run after a move outside", RunLengthImage(4, 2, 4, {0, 2, 0, 9, 1, 1})},
      {"a literal that is cut off", RunLengthImage(4, 1, 8, {0, 4, 1, 2})},
  };
  for (const auto& [fault, bytes] : cases) EXPECT_THROW(Decode(bytes), EInvalidGraphic) << fault;

  // These 1.6 billion bytes still fit a signed 32-bit size, so the header passes and the missing
  // pixels raise the read error instead.
  EXPECT_THROW(Decode(InfoHeader(20000, 20000, 32) + plenty), EReadError);
}

TEST(Bmp, FileHeader) {
  const TBytes header = TBytes{'B', 'M'} + Words({0, 0, 0}), image = InfoHeader(1, 1, 32) + Words({5});
  EXPECT_EQ(Decode(header + image, ReadBmpFile)->Data, Words({5}));
  // An empty stream gives no image and no exception, unlike one that ends within the signature.
  EXPECT_FALSE(Decode({}, ReadBmpFile));
  for (const TBytes& bytes : {TBytes{'B', 'M', 0}, header, TBytes{'B', 'A'} + Words({0, 0, 0}) + image}) {
    EXPECT_THROW(Decode(bytes, ReadBmpFile), EInvalidGraphic);
  }
}

TEST(Bmp, PixelsWhereTheFileHeaderPlacesThemOrBehindTheColors) {
  const TBytes info = InfoHeader(1, 1, 8, 0, 0, 2) + Words({0x111111, 0x222222}), pixel = Words({1});
  // The third word after the signature is the offset of the pixels, counted from the start of the
  // file header.
  const auto file = [&](int64_t pixelOffset, const TBytes& gap = {}) {
    return TBytes{'B', 'M'} + Words({0, 0, pixelOffset}) + info + gap + pixel;
  };
  // 14 bytes of file header, 40 of info header and two colours of 4 bytes make 62.
  const int64_t behindColors = 14 + std::ssize(info);
  // Puts the file at position 5 of the stream, so an offset taken from the start of the stream
  // would miss the pixel.
  const TBytes elsewhere(5, 0xEE);
  const std::tuple<const char*, TBytes, int64_t> cases[] = {
      {"a gap, behind other data", elsewhere + file(behindColors + 4, Words({0xEEEEEEEE})), std::ssize(elsewhere)},
      {"an offset inside the colours", file(behindColors - 4), 0},
      {"an offset at the end of the stream", file(behindColors + 4), 0},
      {"an offset beyond the stream", file(behindColors + 400), 0},
  };
  // An offset that points into the colours, or to the end of the stream or past it, is ignored,
  // and the pixels are read from right behind the colours.
  for (const auto& [name, bytes, start] : cases) {
    TCustomMemoryStream stream(bytes);
    stream.SetPosition(start);
    EXPECT_EQ(ReadBmpFile(stream).value().Data, pixel) << name;
  }
}

TEST(Tga, RowsAreTurnedOverAndPadded) {
  EXPECT_EQ(Decode(TgaHeader(2, 1, 2, 24) + TBytes{1, 2, 3, 4, 5, 6}, ReadTgaFile)->Data,
            (TBytes{4, 5, 6, 0, 1, 2, 3, 0}));

  // A depth of 15 is stored as 16 bits, so each pixel still takes two bytes before the padding.
  const TStoredImage highColor = Decode(TgaHeader(2, 1, 2, 15) + TBytes{1, 2, 3, 4}, ReadTgaFile).value();
  EXPECT_EQ(highColor.Format.BitCount, 16);
  EXPECT_EQ(highColor.Data, (TBytes{3, 4, 0, 0, 1, 2, 0, 0}));
}

TEST(Tga, AnyCornerFirstAndWhatLiesBeforeThePixels) {
  // The picture is a b over c d.
  const TBytes a{1, 2, 3}, b{4, 5, 6}, c{7, 8, 9}, d{10, 11, 12};
  const TBytes picture = a + b + TBytes{0, 0} + c + d + TBytes{0, 0};
  // Bit 0x10 means that rows run from right to left, and bit 0x20 that the top row comes first.
  enum TDescriptor : uint8_t { BottomLeft = 0x00, BottomRight = 0x10, TopLeft = 0x20, TopRight = 0x30 };
  struct TForm {
    const char* Name;
    uint8_t Descriptor;
    TBytes Pixels;
    uint8_t IdLength = 0;
    TColorMap Map;
    /// The bytes of the identification field and the colour map.
    size_t Skipped = IdLength;
  };
  // Forms with a map give the skipped bytes themselves: 3 entries of 24 bits take 9, and 5 entries
  // of 15 bits take 10, plus 2 for the field. The number of the first entry adds nothing, and
  // neither does a length when the map's type is 0.
  const TForm forms[] = {
      {"bottom left first", BottomLeft, c + d + a + b},
      {"bottom right first", BottomRight, d + c + b + a},
      {"top left first", TopLeft, a + b + c + d},
      {"top right first", TopRight, b + a + d + c},
      {"an identification field", TopLeft, a + b + c + d, 5},
      {"a colour map from entry 7", BottomLeft, c + d + a + b, 0, {1, 7, 3, 24}, 9},
      {"15-bit map entries and a field", TopRight, b + a + d + c, 2, {1, 0, 5, 15}, 12},
      {"the size of a map that is not there", TopLeft, a + b + c + d, 0, {0, 0, 3, 24}, 0},
  };
  for (const TForm& form : forms) {
    const TBytes file =
        TgaHeader(2, 2, 2, 24, form.Descriptor, form.IdLength, form.Map) + TBytes(form.Skipped, 0xEE) + form.Pixels;
    EXPECT_EQ(Decode(file, ReadTgaFile)->Data, picture) << form.Name;
  }
}

TEST(Tga, AlphaOnlyWithAttributeBits) {
  const TBytes pixel{1, 2, 3, 0x40};
  // The low bits of the descriptor count the attribute bits. With 8 of them the fourth byte is
  // kept as alpha, and with 0 it is replaced by 0xFF.
  EXPECT_EQ(Decode(TgaHeader(2, 1, 1, 32, 8) + pixel, ReadTgaFile)->Data, pixel);
  EXPECT_EQ(Decode(TgaHeader(2, 1, 1, 32, 0) + pixel, ReadTgaFile)->Data, (TBytes{1, 2, 3, 0xFF}));
}

TEST(Tga, OtherTypesGiveOnlyTheirSize) {
  // No pixels follow the header here, so the reader has to return the size without trying to read
  // any.
  const TStoredImage image = Decode(TgaHeader(10, 7, 5, 32), ReadTgaFile).value();
  EXPECT_EQ(std::tuple(image.Format.Width, image.Format.Height, image.Data.size()), std::tuple(7, 5, 0u));
}

TEST(Tga, RefusesWhatNoBitmapCanHold) {
  // 999 bytes cover even 9 * 9 pixels of 64 bits, which take 648, so the depth alone is the reason
  // for the refusal.
  for (const uint8_t depth : {0, 1, 4, 12, 64}) {
    EXPECT_THROW(Decode(TgaHeader(2, 9, 9, depth) + TBytes(999), ReadTgaFile), EInvalidGraphic) << int(depth);
  }
  EXPECT_THROW(Decode(TgaHeader(2, 65535, 65535, 32), ReadTgaFile), EInvalidGraphic);
  // Four pixels of 32 bits need 16 bytes, so the stream ends one short.
  EXPECT_THROW(Decode(TgaHeader(2, 2, 2, 32) + TBytes(15), ReadTgaFile), EReadError);
}

TEST(Tga, EightBitsAreLevelsOfGrey) {
  const TStoredImage image = Decode(TgaHeader(2, 3, 1, 8) + TBytes{0, 128, 255}, ReadTgaFile).value();
  EXPECT_EQ(image.Data, (TBytes{0, 128, 255, 0}));
  // The stream holds no colour map, so the decoder supplies the table itself: level 128 becomes
  // 0x808080.
  for (const int level : {0, 128, 255}) EXPECT_EQ(image.Format.ColorTable[level], TPixel(level) * 0x010101) << level;
}

}  // namespace
}  // namespace evo
