// Bitmaps through streams, files and the clipboard.

#include <gtest/gtest.h>

#include "classlib/Clipboard.h"
#include "classlib/FileStream.h"
#include "classlib/Png.h"
#include "classlib/ScopeExit.h"
#include "support/ShellFolders.h"
#include "tests/graphics/Pictures.h"

namespace evo {
namespace {

const TPixelGrid kPicture = {{0x112233, 0x445566, 0x778899}, {0xAABBCC, 0xDDEEFF, 0x010203}};

void LoadPng(TDIB& dib, const TPngImage& image) {
  TMemoryStream stream;
  WritePng(stream, image);
  stream.SetPosition(0);
  dib.LoadPNG(stream);
}

std::wstring TemporaryPath(const wchar_t* extension) {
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
    EXPECT_EQ(file->bfOffBits, stream.Memory().size() - saved.GetImageSize());

    TDIB loaded(1, 1, 32, skDIBSection);
    stream.SetPosition(0);
    loaded.LoadFromStream(stream);
    EXPECT_EQ(StoredPixels(loaded), StoredPixels(saved)) << depth;
    EXPECT_EQ(loaded.ColorTable(), saved.ColorTable());
    EXPECT_EQ(loaded.BitFields(), saved.BitFields());
    EXPECT_FALSE(loaded.MemoryOnly());
  }
}

TEST(BitmapFiles, ARunLengthImageStaysCompressedYetDrawsAndSaves) {
  TMemoryStream stream;
  stream.WriteValue(BITMAPINFOHEADER{40, 2, 2, 1, 8, BI_RLE8, 8, 0, 0, 2, 0});
  stream.WriteValue(std::array<TPixel, 2>{0x10, 0x20});
  stream.WriteValue(std::array<uint8_t, 8>{2, 1, 0, 0, 1, 1, 0, 1});
  stream.SetPosition(0);
  TDIB first, second;
  first.ReadData(stream);

  TMemoryStream saved;
  first.SaveToStream(saved);
  saved.SetPosition(0);
  second.LoadFromStream(saved);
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
  dib.LoadFromStream(empty);
  try {
    dib.LoadFromStream(bareHeader);
    ADD_FAILURE();
  } catch (const EInvalidGraphic& error) {
    EXPECT_STREQ(error.what(), "DIB is invalid");
  }
  EXPECT_THROW(dib.LoadFromStream(cutOff), EReadError);
  file.SetPosition(0);
  EXPECT_THROW(dib.LoadPNG(file), EPngError);
  EXPECT_THROW(dib.LoadTGA(TemporaryPath(L".missing")), EFileOpenError);
  EXPECT_EQ(StoredPixels(dib), kPicture);
}

TEST(BitmapFiles, PngLoadsPremultipliedIntoAStoreOfItsOwn) {
  const TPngImage translucent{1, 1, {0x80FF4000}, pngRGBA, 8, 7874, 7874};
  TDIB dib(1, 1, 32, skDIBSection), sharer;
  sharer.Assign(&dib);
  LoadPng(dib, translucent);
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0x80802000}}));
  EXPECT_EQ(StoredPixels(sharer), (TPixelGrid{{0}}));
  EXPECT_EQ(dib.DPI(), 200);
  EXPECT_TRUE(dib.MemoryOnly());

  dib.SetPremultiplied(false);
  LoadPng(dib, translucent);
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0x80FF4000}}));

  LoadPng(dib, {1, 1, {0xFF123456}, pngRGB, 8, 1000, 1000});
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0x123456}}));
  EXPECT_EQ(dib.DPI(), 96);
}

TEST(BitmapFiles, PngIsSavedWithoutAlphaAndWithItsResolution) {
  TGridDIB dib(32, {{0x40102030, 0x00FFFFFF}});
  dib.MoveOrigin(5, 5);
  TMemoryStream stream;
  dib.SavePNG(stream);
  stream.SetPosition(0);
  const TPngImage png = ReadPng(stream);
  EXPECT_EQ(png.Pixels, (std::vector<TPixel>{0xFF102030, 0xFFFFFFFF}));
  EXPECT_EQ(std::pair(png.PixelsPerMetreX, png.PixelsPerMetreY), std::pair(3780u, 3780u));
}

TEST(BitmapFiles, TheExtensionChoosesTheFormat) {
  for (const auto& [extension, firstByte] : {std::pair{L".Png", 0x89}, {L".BMP", 'B'}, {L".dib", 'B'}}) {
    const std::wstring path = TemporaryPath(extension);
    const TScopeExit remove([&] { DeleteFileW(path.c_str()); });
    TGridDIB(24, kPicture).SaveToFile(path);
    EXPECT_EQ(TFileStream(path, fmOpenRead).ReadValue<uint8_t>(), firstByte);
    TDIB loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(StoredPixels(loaded), kPicture) << extension;
  }

  const std::wstring path = TemporaryPath(L".tga");
  const TScopeExit remove([&] { DeleteFileW(path.c_str()); });
  TFileStream(path, fmCreate).WriteValue(std::array<uint8_t, 18>{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 32});
  TGridDIB dib(32, {{1, 2}});
  dib.LoadFromFile(path);
  EXPECT_EQ(StoredPixels(dib), (TPixelGrid{{0, 0}})) << "the pixels of a compressed TGA are not read";
  EXPECT_THROW(dib.LoadFromFile(L"picture.jpg"), EInvalidGraphic);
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
  EXPECT_EQ(GlobalFlags(data) & GMEM_LOCKCOUNT, 0u);
}

TEST(BitmapFiles, ThroughTheClipboard) {
  TGridDIB(24, kPicture).AssignToClipboard();
  TDIB pasted;
  pasted.AssignFromClipboard();
  pasted.SetBitCount(24);
  EXPECT_EQ(StoredPixels(pasted), kPicture);

  ASSERT_TRUE(SetClipboardText(L"no picture"));
  EXPECT_THROW(pasted.AssignFromClipboard(), EInvalidGraphic);
}

TEST(BitmapFiles, ARunLengthImageComposesAsItsExpansionWould) {
  TMemoryStream stream;
  stream.WriteValue(BITMAPINFOHEADER{40, 3, 3, 1, 8, BI_RLE8, 10, 0, 0, 2, 0});
  stream.WriteValue(std::array<TPixel, 2>{0x000000, 0xFFFFFF});
  stream.WriteValue(std::array<uint8_t, 10>{3, 0, 0, 0, 1, 0, 1, 1, 1, 0});
  stream.SetPosition(0);
  TDIB compressed;
  compressed.ReadData(stream);
  ASSERT_TRUE(compressed.Image().Compressed());
  TDIB expanded(3, 3, 8);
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
  EXPECT_EQ(compose(other, compressed), compose(other, expanded));
  EXPECT_NE(wanted, compose(TDIB(3, 3, 8), other));
}

}  // namespace
}  // namespace evo
