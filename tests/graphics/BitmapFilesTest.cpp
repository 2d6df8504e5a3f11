// Bitmaps through streams, files and the clipboard.

#include <gtest/gtest.h>

#include <algorithm>

#include "classlib/Clipboard.h"
#include "classlib/FileStream.h"
#include "classlib/Png.h"
#include "classlib/ScopeExit.h"
#include "support/ShellFolders.h"
#include "tests/graphics/Pictures.h"

namespace evo {
namespace {

// Three pixels of 24 bits take 9 bytes, so each stored row also has padding, to 12.
const TPixelGrid kPicture = {{0x112233, 0x445566, 0x778899}, {0xAABBCC, 0xDDEEFF, 0x010203}};

void LoadPng(TDIB& dib, const TPngImage& image) {
  TMemoryStream stream;
  WritePng(stream, image);
  // Writing leaves the position at the end, and loading starts from wherever the stream stands.
  stream.SetPosition(0);
  dib.LoadPNG(stream);
}

std::wstring TemporaryPath(const wchar_t* extension) {
  // The process id keeps test runs that go on side by side apart. Within one process the same
  // extension gives the same path, so each test has to delete its file before another uses that
  // path.
  return GetTempFolder() + L"bitmap-" + std::to_wstring(GetCurrentProcessId()) + extension;
}

TEST(BitmapFiles, BmpKeepsEveryDepthAndTheKindOfStore) {
  for (const int depth : {1, 4, 8, 16, 24, 32}) {
    TGridDIB saved(depth, kPicture);
    if (depth <= 8) saved.SetColors({0x102030, 0x405060});
    TMemoryStream stream;
    saved.SaveToStream(stream);

    const auto* file = reinterpret_cast<const BITMAPFILEHEADER*>(stream.Memory().data());
    EXPECT_EQ(file->bfSize, stream.Memory().size());
    // The pixels must be the last thing in the file, right behind the headers and colours.
    EXPECT_EQ(file->bfOffBits, stream.Memory().size() - saved.GetImageSize());

    // Size, depth and kind of store all differ from most of what is loaded. The first two must
    // follow the file, while the DIB section must stay one, which is what the last check of the
    // loop asks.
    TDIB loaded(1, 1, 32, skDIBSection);
    stream.SetPosition(0);
    loaded.LoadFromStream(stream);
    EXPECT_EQ(StoredPixels(loaded), StoredPixels(saved)) << depth;
    EXPECT_EQ(loaded.ColorTable(), saved.ColorTable());
    EXPECT_EQ(loaded.BitFields(), saved.BitFields());
    EXPECT_FALSE(loaded.MemoryOnly());
  }
}

/// Every form of BMP file below holds this picture: paper, with ink where the map has a 1.
constexpr TPixel kPaper = 0xFFFF00, kInk = 0x0000FF;
// Top row first. Five pixels end a row in mid-byte at 1 and 4 bits, and every depth below 32 needs
// padding at the end of a row.
const TPixelGrid kInkMap = {{1, 1, 0, 0, 0}, {0, 0, 0, 0, 1}, {1, 0, 1, 0, 0}};

using TBytes = std::vector<uint8_t>;

// The forms are written with designated initialisers, which must follow the order of these fields.
struct TBmpForm {
  const char* Name;
  int BitCount;
  // 12 bytes select the core header. Any other size is written as an info header of 40 bytes,
  // filled up with zeros if it is to be longer.
  int HeaderSize = sizeof(BITMAPINFOHEADER);
  DWORD Compression = BI_RGB;
  bool TopDown = false;
  /// Also the count of colours written; none means as many as the depth has.
  int ColorsUsed = 0;
  // Red, green, blue, written straight after the header. They are written only if given, so a form
  // with BI_BITFIELDS has to fill them in.
  std::vector<uint32_t> Masks;
  /// Rubbish between the colours and the pixels, which the file header's pixel offset steps over.
  int Gap = 0;
  /// Run-length codes for the map, bottom row first.
  TBytes RunLengths;
};

// A padded literal, a move over paper onto the next line, runs, and an end of the image before its last pixels; or
// runs and ends of line alone, with the data stopping short of the end.
const TBytes kRLE8WithMove{0, 3, 1, 0, 1, 0, 0, 2, 1, 1, 1, 1, 0, 0, 2, 1, 0, 1};
// The first four pairs give 1 0 1 0 0, the bottom row. After the end of line come four 0 and a 1,
// and the last pair draws only 1 1, which leaves three pixels of the top row as paper.
const TBytes kRLE8WithEndsOfLine{1, 1, 1, 0, 1, 1, 2, 0, 0, 0, 4, 0, 1, 1, 0, 0, 2, 1};
// The literal holds three pixels in two bytes, 1 0 1 and a spare nibble. The move of 1 right and 1
// up then goes from column 3 of the bottom row to column 4 of the next, where a single ink pixel
// is due.
const TBytes kRLE4WithMove{0, 3, 0x10, 0x10, 0, 2, 1, 1, 1, 0x10, 0, 0, 2, 0x11, 0, 1};
// A run of 4-bit pixels alternates between the two nibbles of its byte, so 3 times 0x10 is 1 0 1.
const TBytes kRLE4WithEndsOfLine{3, 0x10, 0, 0, 4, 0x00, 1, 0x10, 0, 0, 2, 0x11};

/// The map's pixels as the form stores them: indices, or the masks of the channels that are on.
TBytes PixelRows(const TBmpForm& form) {
  const int width = int(kInkMap[0].size()), height = int(kInkMap.size());
  // Without masks the channels lie where an uncompressed bitmap has them: 5-5-5 at 16 bits, 8-8-8
  // at 24 and 32.
  std::vector<uint32_t> masks = form.Masks;
  if (masks.empty())
    masks = form.BitCount == 16 ? std::vector<uint32_t>{0x7C00, 0x3E0, 0x1F}
                                : std::vector<uint32_t>{0xFF0000, 0xFF00, 0xFF};
  const int64_t stride = RowStride(width, form.BitCount);
  // The bytes start as zero, which also settles the padding at the end of each row.
  TBytes rows(size_t(stride * height));
  for (int line = 0; line < height; ++line) {
    const auto& mapRow = kInkMap[size_t(form.TopDown ? line : height - 1 - line)];
    for (int x = 0; x < width; ++x) {
      const TPixel color = mapRow[x] ? kInk : kPaper;
      uint32_t value = mapRow[x];
      if (form.BitCount > 8) {
        value = 0;
        // In paper and ink a channel is either full or off, so setting the whole mask is exact for
        // any width of mask. The index relies on red, green and blue being numbered downwards one
        // by one, as the masks go from red to blue.
        for (int channel : {chRed, chGreen, chBlue}) {
          if (ChannelOf(color, channel)) value |= masks[size_t(chRed - channel)];
        }
      }
      WriteRawPixel(&rows[size_t(line * stride)], x, form.BitCount, value);
    }
  }
  return rows;
}

TBytes BmpFile(const TBmpForm& form) {
  const int width = int(kInkMap[0].size()), height = int(kInkMap.size());
  const bool core = form.HeaderSize == sizeof(BITMAPCOREHEADER);
  // Everything between the file header and the pixels is collected first, because the file header
  // has to state where the pixels begin. With a core header, 256 colours and a gap of 5 that is 14
  // + 12 + 768 + 5 = 799.
  TMemoryStream info;
  // This header has no fields for compression or the number of colours, so a form that uses it can
  // set neither.
  if (core) {
    info.WriteValue(BITMAPCOREHEADER{sizeof(BITMAPCOREHEADER), WORD(width), WORD(height), 1, WORD(form.BitCount)});
  } else {
    // A negative height marks rows that run from the top down. The image size is given for run
    // lengths only and is 0 for the other forms.
    info.WriteValue(BITMAPINFOHEADER{DWORD(form.HeaderSize), width, form.TopDown ? -height : height, 1,
                                     WORD(form.BitCount), form.Compression, DWORD(form.RunLengths.size()), 0, 0,
                                     DWORD(form.ColorsUsed), 0});
    // Nothing for the plain header, 68 zero bytes for the 108-byte one. This must stay in the
    // branch without the core header, whose 12 bytes would make the subtraction wrap round.
    const TBytes rest(size_t(form.HeaderSize) - sizeof(BITMAPINFOHEADER));
    info.WriteBuffer(rest.data(), rest.size());
  }
  for (const uint32_t mask : form.Masks) info.WriteValue(mask);
  // A form at 24 bits can have colours as well: its pixels do not use them, but a reader has to
  // step over them to find the pixels.
  const int colors = form.ColorsUsed ? form.ColorsUsed : form.BitCount <= 8 ? 1 << form.BitCount : 0;
  for (int i = 0; i < colors; ++i) {
    // Entries from the third on are filler that the picture never refers to.
    const TPixel entry = i == 0 ? kPaper : i == 1 ? kInk : 0x123456 * i & 0xFFFFFF;
    // Entries of a core header have three bytes, blue, green and red; the others have a fourth,
    // which is zero here.
    info.WriteBuffer(&entry, core ? 3 : 4);
  }
  const TBytes gap(size_t(form.Gap), 0xEE);
  info.WriteBuffer(gap.data(), gap.size());

  const TBytes pixels = form.RunLengths.empty() ? PixelRows(form) : form.RunLengths;
  TMemoryStream file;
  const auto pixelOffset = DWORD(sizeof(BITMAPFILEHEADER) + info.Memory().size());
  file.WriteValue(BITMAPFILEHEADER{0x4D42, DWORD(pixelOffset + pixels.size()), 0, 0, pixelOffset});
  file.WriteBuffer(info.Memory().data(), info.Memory().size());
  file.WriteBuffer(pixels.data(), pixels.size());
  return {file.Memory().begin(), file.Memory().end()};
}

/// Colours, whatever the depth or compression of the bitmap.
TPixelGrid Colors(const TDIB& dib) {
  TDIB copy(dib.Width(), dib.Height(), 24);
  dib.CopyTo(copy, 0, 0, dib.GetBounds());
  return StoredPixels(copy);
}

TEST(BitmapFiles, EveryFormOfBmpShowsThePicture) {
  // Some forms have more colours than a pixel can name: with 300 of them the pixels begin at 14 +
  // 40 + 1200 = 1254, and a reader that steps over 256 entries only would start too early.
  const TBmpForm forms[] = {
      {.Name = "1 bit, core header", .BitCount = 1, .HeaderSize = sizeof(BITMAPCOREHEADER)},
      {.Name = "1 bit, top-down", .BitCount = 1, .TopDown = true},
      {.Name = "4 bits, core header", .BitCount = 4, .HeaderSize = sizeof(BITMAPCOREHEADER)},
      {.Name = "4 bits, two colours", .BitCount = 4, .ColorsUsed = 2},
      {.Name = "4 bits, top-down", .BitCount = 4, .TopDown = true},
      {.Name = "8 bits", .BitCount = 8},
      {.Name = "8 bits, core header and a gap", .BitCount = 8, .HeaderSize = sizeof(BITMAPCOREHEADER), .Gap = 5},
      {.Name = "8 bits, top-down and two colours", .BitCount = 8, .TopDown = true, .ColorsUsed = 2},
      {.Name = "8 bits, a gap", .BitCount = 8, .Gap = 6},
      {.Name = "8 bits, more colours than are kept", .BitCount = 8, .ColorsUsed = 300},
      {.Name = "16 bits", .BitCount = 16},
      {.Name = "16 bits, 5-5-5 masks", .BitCount = 16, .Compression = BI_BITFIELDS, .Masks = {0x7C00, 0x3E0, 0x1F}},
      {.Name = "16 bits, 5-6-5 masks, top-down",
       .BitCount = 16,
       .Compression = BI_BITFIELDS,
       .TopDown = true,
       .Masks = {0xF800, 0x7E0, 0x1F}},
      {.Name = "16 bits, 4-4-4 masks and a gap",
       .BitCount = 16,
       .Compression = BI_BITFIELDS,
       .Masks = {0xF00, 0xF0, 0xF},
       .Gap = 2},
      {.Name = "24 bits, core header", .BitCount = 24, .HeaderSize = sizeof(BITMAPCOREHEADER)},
      {.Name = "24 bits, top-down", .BitCount = 24, .TopDown = true},
      {.Name = "24 bits, two colours", .BitCount = 24, .ColorsUsed = 2},
      {.Name = "24 bits, more colours than are kept and a gap", .BitCount = 24, .ColorsUsed = 260, .Gap = 3},
      {.Name = "32 bits", .BitCount = 32},
      {.Name = "32 bits, masks, top-down",
       .BitCount = 32,
       .Compression = BI_BITFIELDS,
       .TopDown = true,
       .Masks = {0xFF0000, 0xFF00, 0xFF}},
      {.Name = "RLE8 with a move and an end",
       .BitCount = 8,
       .Compression = BI_RLE8,
       .ColorsUsed = 2,
       .RunLengths = kRLE8WithMove},
      {.Name = "RLE8 with ends of line and a gap",
       .BitCount = 8,
       .Compression = BI_RLE8,
       .Gap = 4,
       .RunLengths = kRLE8WithEndsOfLine},
      {.Name = "RLE4 with a move and an end",
       .BitCount = 4,
       .Compression = BI_RLE4,
       .ColorsUsed = 2,
       .RunLengths = kRLE4WithMove},
      {.Name = "RLE4 with ends of line and a gap",
       .BitCount = 4,
       .Compression = BI_RLE4,
       .Gap = 2,
       .RunLengths = kRLE4WithEndsOfLine},
  };
  TPixelGrid picture = kInkMap;
  for (auto& row : picture) std::ranges::transform(row, row.begin(), [](TPixel ink) { return ink ? kInk : kPaper; });

  for (const TBmpForm& form : forms) {
    const TBytes file = BmpFile(form);
    TCustomMemoryStream stream(file);
    // A fresh bitmap for each form, so that a load that does nothing cannot pass with the picture
    // of the form before.
    TDIB dib;
    EXPECT_NO_THROW(dib.LoadFromStream(stream)) << form.Name;
    // The depth has to stay that of the file, and only Colors makes the forms comparable.
    EXPECT_EQ(dib.BitCount(), form.BitCount) << form.Name;
    EXPECT_EQ(Colors(dib), picture) << form.Name;
  }
}

TEST(BitmapFiles, RefusedFormsKeepTheOldImage) {
  // The mask with a hole is 0xD800, which is 0xF800 without bit 13. The two long headers are
  // refused for their size alone: their depth is plain 24 bits, and the bytes beyond the first 40
  // are zero.
  const TBmpForm forms[] = {
      {.Name = "RLE8 from the top row down",
       .BitCount = 8,
       .Compression = BI_RLE8,
       .TopDown = true,
       .RunLengths = kRLE8WithMove},
      {.Name = "RLE4 from the top row down",
       .BitCount = 4,
       .Compression = BI_RLE4,
       .TopDown = true,
       .RunLengths = kRLE4WithMove},
      {.Name = "32 bits, red in the low byte",
       .BitCount = 32,
       .Compression = BI_BITFIELDS,
       .Masks = {0xFF, 0xFF00, 0xFF0000}},
      {.Name = "32 bits, 5-6-5 masks", .BitCount = 32, .Compression = BI_BITFIELDS, .Masks = {0xF800, 0x7E0, 0x1F}},
      {.Name = "16 bits, red at bit 0", .BitCount = 16, .Compression = BI_BITFIELDS, .Masks = {0x1F, 0x3E0, 0x7C00}},
      {.Name = "16 bits, blue above bit 0",
       .BitCount = 16,
       .Compression = BI_BITFIELDS,
       .Masks = {0xF800, 0x7C0, 0x3E}},
      {.Name = "16 bits, a mask with a hole",
       .BitCount = 16,
       .Compression = BI_BITFIELDS,
       .Masks = {0xD800, 0x7E0, 0x1F}},
      {.Name = "a 108-byte header", .BitCount = 24, .HeaderSize = sizeof(BITMAPV4HEADER)},
      {.Name = "a 124-byte header", .BitCount = 24, .HeaderSize = sizeof(BITMAPV5HEADER)},
  };
  for (const TBmpForm& form : forms) {
    const TBytes file = BmpFile(form);
    TCustomMemoryStream stream(file);
    // The bitmap starts with another picture, which has to be there still after the refusal.
    TGridDIB dib(24, kPicture);
    try {
      dib.LoadFromStream(stream);
      ADD_FAILURE() << form.Name;
    } catch (const EInvalidGraphic& error) {
      EXPECT_STREQ(error.what(), "DIB is invalid") << form.Name;
    }
    EXPECT_EQ(Colors(dib), kPicture) << form.Name;
  }
}

TEST(BitmapFiles, BmpAlphaIsKeptAsTheFileHasIt) {
  for (const DWORD compression : {DWORD{BI_RGB}, DWORD{BI_BITFIELDS}}) {
    TMemoryStream file;
    // 54 bytes come before the pixel without masks and 66 with them.
    const DWORD masksSize = compression == BI_BITFIELDS ? 12 : 0, pixelOffset = 14 + 40 + masksSize;
    file.WriteValue(BITMAPFILEHEADER{0x4D42, pixelOffset + 4, 0, 0, pixelOffset});
    file.WriteValue(BITMAPINFOHEADER{40, 1, 1, 1, 32, compression, 4, 0, 0, 0, 0});
    if (masksSize) file.WriteValue(std::array<uint32_t, 3>{0xFF0000, 0xFF00, 0xFF});
    file.WriteValue(TPixel{0x80FF4000});
    file.SetPosition(0);
    TDIB dib;
    dib.LoadFromStream(file);
    // The colour is not multiplied by the alpha, as it would be on loading a PNG.
    EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0x80FF4000}})) << compression;
  }
}

TEST(BitmapFiles, ARunLengthImageStaysCompressedYetDrawsAndSaves) {
  TMemoryStream stream;
  stream.WriteValue(BITMAPINFOHEADER{40, 2, 2, 1, 8, BI_RLE8, 8, 0, 0, 2, 0});
  stream.WriteValue(std::array<TPixel, 2>{0x10, 0x20});
  // Index 1 twice for the bottom row, an end of line, index 1 once, and the end of the image. The
  // last pixel of the top row is never written and shows colour 0, which is 0x10.
  stream.WriteValue(std::array<uint8_t, 8>{2, 1, 0, 0, 1, 1, 0, 1});
  stream.SetPosition(0);
  TDIB first, second;
  first.ReadData(stream);

  TMemoryStream saved;
  first.SaveToStream(saved);
  saved.SetPosition(0);
  second.LoadFromStream(saved);
  // The image has by now been through a save and a load, so neither may have expanded it.
  ASSERT_TRUE(second.Image().Compressed());

  const TPixelGrid expected{{0x20, 0x10}, {0x20, 0x20}};
  TDIB copied(2, 2, 24), shown(2, 2, 24, skDIBSection);
  second.CopyTo(copied, 0, 0, second.GetBounds());
  EXPECT_EQ(StoredPixels(copied), expected);
  second.DrawToDC(shown.GetDC(), 0, 0, second.GetBounds());
  EXPECT_EQ(StoredPixels(shown), expected);
}

TEST(BitmapFiles, TheOldImageSurvivesAnEmptyOrBrokenStream) {
  TGridDIB dib(24, kPicture);
  TMemoryStream file;
  TDIB(5, 5).SaveToStream(file);

  TCustomMemoryStream empty, bareHeader(file.Memory().first(14)), cutOff(file.Memory().first(70));
  // An empty stream is no error: the load returns and leaves the picture alone.
  dib.LoadFromStream(empty);
  try {
    dib.LoadFromStream(bareHeader);
    ADD_FAILURE();
  } catch (const EInvalidGraphic& error) {
    EXPECT_STREQ(error.what(), "DIB is invalid");
  }
  EXPECT_THROW(dib.LoadFromStream(cutOff), EReadError);
  // These are the bytes of a valid BMP, read from the start, so it is the missing PNG signature
  // that has to be noticed.
  file.SetPosition(0);
  EXPECT_THROW(dib.LoadPNG(file), EPngError);
  EXPECT_THROW(dib.LoadTGA(TemporaryPath(L".missing")), EFileOpenError);
  EXPECT_EQ(StoredPixels(dib), kPicture);
}

TEST(BitmapFiles, PngLoadsPremultipliedIntoAStoreOfItsOwn) {
  // 7874 pixels per metre are 200 DPI. At alpha 0x80 the red of 0xFF becomes 0x80 and the green of
  // 0x40 becomes 0x20.
  const TPngImage translucent{1, 1, {0x80FF4000}, pngRGBA, 8, 7874, 7874};
  TDIB dib(1, 1, 32, skDIBSection), sharer;
  sharer.Assign(&dib);
  LoadPng(dib, translucent);
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0x80802000}}));
  // The bitmap that shared the store must keep its old pixel, so loading may not write into the
  // shared memory.
  EXPECT_EQ(StoredPixels(sharer), (TPixelGrid{{0}}));
  EXPECT_EQ(dib.DPI(), 200);
  // Unlike a BMP, a PNG does not keep the DIB section that was there.
  EXPECT_TRUE(dib.MemoryOnly());

  dib.SetPremultiplied(false);
  LoadPng(dib, translucent);
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0x80FF4000}}));

  // Without an alpha channel the top byte is stored as 0. 1000 pixels per metre would be about 25
  // DPI; the bitmap goes to 96 instead, and does not stay at 200 either.
  LoadPng(dib, {1, 1, {0xFF123456}, pngRGB, 8, 1000, 1000});
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0x123456}}));
  EXPECT_EQ(dib.DPI(), 96);
}

TEST(BitmapFiles, PngIsSavedWithoutAlphaAndWithItsResolution) {
  TGridDIB dib(32, {{0x40102030, 0x00FFFFFF}});
  // A moved origin must not shift or cut what is saved.
  dib.MoveOrigin(5, 5);
  TMemoryStream stream;
  dib.SavePNG(stream);
  stream.SetPosition(0);
  const TPngImage png = ReadPng(stream);
  EXPECT_EQ(png.Pixels, (std::vector<TPixel>{0xFF102030, 0xFFFFFFFF}));
  // 96 DPI divided by 0.0254 is 3779.5, rounded up.
  EXPECT_EQ(std::pair(png.PixelsPerMetreX, png.PixelsPerMetreY), std::pair(3780u, 3780u));
}

TEST(BitmapFiles, TheExtensionChoosesTheFormat) {
  // The mixed case of the extensions is part of the test. The first byte tells which format was
  // really written.
  for (const auto& [extension, firstByte] : {std::pair{L".Png", 0x89}, {L".BMP", 'B'}, {L".dib", 'B'}}) {
    const std::wstring path = TemporaryPath(extension);
    const TScopeExit remove([&] { DeleteFileW(path.c_str()); });
    TGridDIB(24, kPicture).SaveToFile(path);
    // The temporary stream closes at the end of the statement, before the file is opened again for
    // loading.
    EXPECT_EQ(TFileStream(path, fmOpenRead).ReadValue<uint8_t>(), firstByte);
    TDIB loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(StoredPixels(loaded), kPicture) << extension;
  }

  const std::wstring path = TemporaryPath(L".tga");
  const TScopeExit remove([&] { DeleteFileW(path.c_str()); });
  // Only a header: type 10, which is run-length coded, 2 by 1 pixels of 32 bits. The list has 17
  // values, and the last byte is zero by default.
  TFileStream(path, fmCreate).WriteValue(std::array<uint8_t, 18>{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 32});
  TGridDIB dib(32, {{1, 2}});
  dib.LoadFromFile(path);
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0, 0}})) << "the pixels of a compressed TGA are not read";
  // The extension is refused before it matters whether there is such a file.
  EXPECT_THROW(dib.LoadFromFile(L"picture.jpg"), EInvalidGraphic);
}

TEST(BitmapFiles, TgaAlphaIsMultipliedInAsPngAlphaIs) {
  const std::wstring path = TemporaryPath(L".tga");
  const TScopeExit remove([&] { DeleteFileW(path.c_str()); });
  {
    // The inner block closes the file, so that all of it is on disk when LoadTGA opens it.
    TFileStream file(path, fmCreate);
    // Type 2 is uncompressed: one pixel of 32 bits, 8 of them alpha according to the last byte.
    file.WriteValue(std::array<uint8_t, 18>{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 32, 8});
    file.WriteValue(TPixel{0x80FF4000});
  }
  TDIB dib;
  dib.LoadTGA(path);
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0x80802000}}));
  dib.SetPremultiplied(false);
  dib.LoadTGA(path);
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0x80FF4000}}));
}

TEST(BitmapFiles, ClipboardFormat) {
  UINT format = 0;
  HANDLE data = nullptr;
  HPALETTE palette = nullptr;
  TGridDIB(24, kPicture).SaveToClipboardFormat(format, data, palette);
  const TGlobalMemory block(data);
  EXPECT_EQ(format, UINT{CF_DIB});

  TDIB loaded;
  loaded.LoadFromClipboardFormat(format, data, palette);
  EXPECT_EQ(StoredPixels(loaded), kPicture);
  // Whatever saving and loading have locked they must have unlocked again.
  EXPECT_EQ(GlobalFlags(data) & GMEM_LOCKCOUNT, 0u);
}

TEST(BitmapFiles, ThroughTheClipboard) {
  TGridDIB(24, kPicture).AssignToClipboard();
  TDIB pasted;
  pasted.AssignFromClipboard();
  // The pasted bitmap may have come back with another depth, and StoredPixels compares raw values.
  pasted.SetBitCount(24);
  EXPECT_EQ(StoredPixels(pasted), kPicture);

  // The text replaces the picture, so there is nothing left on the clipboard that a bitmap could
  // take.
  ASSERT_TRUE(SetClipboardText(L"no picture"));
  EXPECT_THROW(pasted.AssignFromClipboard(), EInvalidGraphic);
}

TEST(BitmapFiles, ARunLengthImageComposesAsItsExpansionWould) {
  TMemoryStream stream;
  stream.WriteValue(BITMAPINFOHEADER{40, 3, 3, 1, 8, BI_RLE8, 10, 0, 0, 2, 0});
  stream.WriteValue(std::array<TPixel, 2>{0x000000, 0xFFFFFF});
  // A bottom row of index 0, then 0 1 0, and there the data stops without an end code. Only the
  // centre is white, and the top row is never mentioned.
  stream.WriteValue(std::array<uint8_t, 10>{3, 0, 0, 0, 1, 0, 1, 1, 1, 0});
  stream.SetPosition(0);
  TDIB compressed;
  compressed.ReadData(stream);
  ASSERT_TRUE(compressed.Image().Compressed());
  TDIB expanded(3, 3, 8);
  // With the same colours in both, the copy can take over each pixel exactly, and the two bitmaps
  // differ in nothing but compression.
  expanded.SetColors(compressed.ColorTable());
  compressed.CopyTo(expanded, 0, 0, compressed.GetBounds());
  ASSERT_FALSE(expanded.Image().Compressed());

  TGridDIB other(32, {{0xFF804020, 0xFF804020, 0xFF804020}, {0, 0, 0}, {0xFF102030, 0xFF102030, 0xFF102030}});
  const auto compose = [&](const TDIB& a, const TDIB& b) {
    TDIB dest(3, 3, 32);
    a.ComposeTo(b, 0, 0, dest, 0, 0, a.GetBounds(), opPlus, 128, 200);
    return StoredPixels(dest);
  };
  const TPixelGrid wanted = compose(expanded, other);
  EXPECT_EQ(compose(compressed, other), wanted);
  // The compressed image has to work as the second operand too.
  EXPECT_EQ(compose(other, compressed), compose(other, expanded));
  // A blank bitmap must give another result; otherwise the comparisons would also hold if the
  // compressed image added nothing.
  EXPECT_NE(wanted, compose(TDIB(3, 3, 8), other));
}

}  // namespace
}  // namespace evo
