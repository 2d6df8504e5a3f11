// The PNG reader and writer against libpng.

#include "classlib/Png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <random>

#include "classlib/Png/Format.h"
#include "classlib/ScopeExit.h"

namespace evo {
namespace {

using TBytes = std::vector<uint8_t>;

// The tests fill the leading fields by position, so the order of the fields matters. The refusal
// test relies on the default height of 4.
struct TFileForm {
  int ColorType = PNG_COLOR_TYPE_RGB;
  int BitDepth = 8;
  TSize Size{5, 4};
  bool Interlaced = false;
  int Filters = PNG_ALL_FILTERS;
  bool Transparency = false;
};

TBytes BytesOf(const TMemoryStream& stream) { return {stream.Memory().begin(), stream.Memory().end()}; }

TPngImage Read(const TBytes& file) {
  TCustomMemoryStream stream(file);
  return ReadPng(stream);
}

/// Seeded noise whose first row is zeros, the transparent colour; in many small chunks.
TBytes WriteWithLibpng(const TFileForm& form) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const TScopeExit destroy([&] { png_destroy_write_struct(&png, &info); });
  TMemoryStream file;
  // libpng takes plain functions, so the stream travels as its I/O pointer.
  const auto write = [](png_structp self, png_bytep data, size_t count) {
    static_cast<TStream*>(png_get_io_ptr(self))->WriteBuffer(data, count);
  };
  // The empty flush is needed: given none, libpng would use its own, which treats the I/O pointer
  // as a FILE.
  png_set_write_fn(png, &file, write, [](png_structp) {});
  // Splits the pixel data into chunks of at most 64 bytes, so the reader has to join them.
  png_set_compression_buffer_size(png, 64);
  png_set_IHDR(png, info, form.Size.Width, form.Size.Height, form.BitDepth, form.ColorType, form.Interlaced, 0, 0);
  png_set_filter(png, 0, form.Filters);
  // The two densities differ so that swapping them would show.
  png_set_pHYs(png, info, 7874, 1000, PNG_RESOLUTION_METER);
  png_set_gAMA(png, info, 0.45);

  std::mt19937 random(1);
  const bool indexed = form.ColorType == PNG_COLOR_TYPE_PALETTE;
  if (indexed) {
    std::vector<png_color> palette(1u << form.BitDepth);
    for (png_color& color : palette) color = {png_byte(random()), png_byte(random()), png_byte(random())};
    png_set_PLTE(png, info, palette.data(), int(palette.size()));
  }
  if (form.Transparency) {
    // With a palette, 40 is the alpha of entry 0 and the other entries stay opaque. Otherwise
    // black is the transparent colour.
    png_byte alphas[] = {40};
    png_color_16 black{};
    png_set_tRNS(png, info, indexed ? alphas : nullptr, 1, indexed ? nullptr : &black);
  }

  // Rows are padded to whole bytes: 19 pixels of 2 bits are 38 bits, so 5 bytes.
  const size_t rowBytes = png_get_rowbytes(png, info);
  TBytes samples(rowBytes * form.Size.Height);
  // An image of a single row is all noise, since otherwise it would be nothing but zeros.
  for (size_t i = form.Size.Height > 1 ? rowBytes : 0; i < samples.size(); ++i) samples[i] = png_byte(random());
  std::vector<png_bytep> rows;
  // The pointers lead into samples, which must not be resized before the file is written.
  for (int y = 0; y < form.Size.Height; ++y) rows.push_back(&samples[y * rowBytes]);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return BytesOf(file);
}

TPngImage ReadWithLibpng(const TBytes& bytes) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const TScopeExit destroy([&] { png_destroy_read_struct(&png, &info, nullptr); });
  TCustomMemoryStream file(bytes);
  png_set_read_fn(png, &file, [](png_structp self, png_bytep data, size_t count) {
    static_cast<TStream*>(png_get_io_ptr(self))->ReadBuffer(data, count);
  });
  png_read_info(png, info);
  TPngImage image{int(png_get_image_width(png, info)), int(png_get_image_height(png, info))};
  // Type, depth and densities are taken before the conversions below are requested, so they
  // describe the file and not the converted pixels.
  image.ColorType = TPngColorType(png_get_color_type(png, info));
  image.BitDepth = png_get_bit_depth(png, info);
  image.PixelsPerMetreX = png_get_x_pixels_per_meter(png, info);
  image.PixelsPerMetreY = png_get_y_pixels_per_meter(png, info);

  // Brings every form to four bytes a pixel, in the order blue, green, red, alpha. Expanding turns
  // palettes, small grey depths and transparent colours into full samples, and pixels still
  // without alpha become opaque.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  image.Pixels.resize(image.Width * image.Height);
  std::vector<png_bytep> rows;
  for (int y = 0; y < image.Height; ++y) rows.push_back(reinterpret_cast<png_bytep>(&image.Pixels[y * image.Width]));
  png_read_image(png, rows.data());
  // Reads on to the end of the file, so faults after the pixels count too.
  png_read_end(png, nullptr);
  return image;
}

// Gathers what has to agree into one value, so that a single comparison covers it.
auto Fields(const TPngImage& image) {
  return std::tuple(image.Width, image.Height, image.ColorType, image.BitDepth, image.PixelsPerMetreX,
                    image.PixelsPerMetreY, image.Pixels);
}

TEST(Png, ReadsEveryFormAsLibpngDoes) {
  const std::pair<int, std::vector<int>> depthsByType[] = {{pngGray, {1, 2, 4, 8, 16}},
                                                           {pngPalette, {1, 2, 4, 8}},
                                                           {pngRGB, {8, 16}},
                                                           {pngGrayAlpha, {8, 16}},
                                                           {pngRGBA, {8, 16}}};
  for (const auto& [type, depths] : depthsByType) {
    for (const int depth : depths) {
      // The sizes matter for interlacing: one pixel fills only the first of the seven passes,
      // while 19 by 11 exceeds the 8 by 8 pattern and leaves partly used bytes.
      for (const TSize size : {TSize{1, 1}, {2, 3}, {19, 11}}) {
        for (const int filter : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH}) {
          for (const bool interlaced : {false, true}) {
            // PNG forbids a transparent colour for types that have an alpha channel. Leaving it
            // out for the unfiltered files covers the other types without one.
            const bool keyed = !(type & PNG_COLOR_MASK_ALPHA) && filter != PNG_FILTER_NONE;
            const TBytes file = WriteWithLibpng({type, depth, size, interlaced, filter, keyed});
            ASSERT_EQ(Fields(Read(file)), Fields(ReadWithLibpng(file))) << "filter " << filter << ", " << interlaced;
          }
        }
      }
    }
  }
}

TEST(Png, LibpngReadsWhatIsWritten) {
  for (const TPngColorType type : {pngRGB, pngRGBA}) {
    for (const TPngCompression compression : {pngCompressed, pngStored}) {
      // libpng supplies the pixels as well as the check, so our reader has no part in this test.
      const TPngImage image = ReadWithLibpng(WriteWithLibpng({type, 8, {33, 21}}));
      TMemoryStream file;
      WritePng(file, image, compression);
      EXPECT_EQ(Fields(ReadWithLibpng(BytesOf(file))), Fields(image));
    }
  }
}

TEST(Png, NoDamagedByteOrMissingTailGoesUnnoticed) {
  const TBytes file = WriteWithLibpng({pngPalette, 2});
  for (size_t i = 0; i < file.size(); ++i) {
    TBytes damaged = file;
    damaged[i] ^= 0x10;
    EXPECT_THROW(Read(damaged), Exception) << i;
    // The shortest prefix is empty and the longest lacks just the last byte of the final checksum.
    EXPECT_THROW(Read({file.begin(), file.begin() + i}), EReadError) << i;
  }
}

TEST(Png, RefusesChunksThatDoNotMakeAnImage) {
  // Takes a file apart and writes it again with the edited chunks. The writer gets only type and
  // data, so the checksums are made anew and a refusal is due to the edit itself.
  const auto edited = [](int colorType, auto edit) {
    const TBytes file = WriteWithLibpng({colorType});
    TCustomMemoryStream input(std::span(file).subspan(kPngSignature.size()));
    TMemoryStream output;
    output.WriteValue(kPngSignature);
    while (input.Position() < input.Size()) {
      TPngChunk chunk = ReadPngChunk(input);
      edit(chunk);
      WritePngChunk(output, chunk.Type, chunk.Data);
    }
    return BytesOf(output);
  };
  // The header holds the width in bytes 0 to 3 and the height in 4 to 7, highest byte first, then
  // depth and colour type. So 0x40 at offset 5 turns 4 rows into 4194308, and 5 at offset 7 asks
  // for one row more than there is.
  const auto withHeaderByte = [&](size_t offset, uint8_t value) {
    return edited(pngRGB, [=](TPngChunk& chunk) {
      if (chunk.Type == "IHDR") chunk.Data[offset] = value;
    });
  };
  const auto renamed = [&](const char* from, const char* to) {
    return edited(pngPalette, [=](TPngChunk& chunk) {
      if (chunk.Type == from) chunk.Type = to;
    });
  };

  // The case of a chunk type's first letter tells whether a reader may ignore it: "skip" may be
  // passed over, which leaves the chunk missing, whereas "NEED" must not be.
  const std::pair<const char*, TBytes> cases[] = {
      {"no width", withHeaderByte(3, 0)},
      {"a vast width", withHeaderByte(0, 0x7F)},
      {"far more rows than data", withHeaderByte(5, 0x40)},
      {"one more row than data", withHeaderByte(7, 5)},
      {"a depth that the colour type lacks", withHeaderByte(8, 4)},
      {"an unknown colour type", withHeaderByte(9, 5)},
      {"no palette", renamed("PLTE", "skip")},
      {"no pixels", renamed("IDAT", "skip")},
      {"an unknown critical chunk", renamed("gAMA", "NEED")},
  };
  for (const auto& [fault, file] : cases) EXPECT_THROW(Read(file), EPngError) << fault;
}

}  // namespace
}  // namespace evo
