// Bitmaps in streams and files. Every reader builds a new store, so that neither a failure nor a success touches one
// that is shared.

#include <algorithm>

#include "classlib/FileNames.h"
#include "classlib/FileStream.h"
#include "classlib/Picture.h"
#include "classlib/Png.h"
#include "classlib/Rounding.h"
#include "graphics/DIBmp.h"
#include "graphics/DIBmp/WorkCopies.h"
#include "graphics/ImageFiles/Bmp.h"
#include "graphics/ImageFiles/Tga.h"

namespace evo {
namespace {

// Reads and writes whole bitmaps as BMP, packed DIB, PNG and TGA. A reader decodes its input, has
// MakeStore build a store, swaps that in with SetImage and then calls Changed. BMP output is a
// file header followed by WriteData, which on its own gives the packed form that ReadData takes.
// The two file methods choose the format by the extension of the name.
constexpr double kInchesPerMetre = 1 / 0.0254;

std::shared_ptr<TDIBSharedImage> MakeStore(std::optional<TStoredImage> image, TStoreKind kind) {
  if (!image) return EmptySharedImage();
  // Compressed data is moved in as it stands, and the wished kind of store plays no part.
  if (image->Compressed) return std::make_shared<TDIBSharedImage>(image->Format, std::move(image->Data));
  auto store = std::make_shared<TDIBSharedImage>(image->Format, kind);
  // The copy checks no size: the store made from the format must hold at least as many bytes as
  // the data.
  std::ranges::copy(image->Data, store->Data().begin());
  return store;
}

/// Only 8-bit red, green, blue and alpha keeps its transparency.
std::shared_ptr<TDIBSharedImage> MakeStore(const TPngImage& png) {
  const int bitCount = png.ColorType == pngRGBA && png.BitDepth == 8 ? 32 : 24;
  auto store = std::make_shared<TDIBSharedImage>(TDIBFormat{png.Width, png.Height, bitCount}, skMemoryOnly);
  const TPixelBuffer rows = store->Rows();
  // The decoded pixels follow each other without gaps, while rows of the store lie a stride apart.
  // So one iterator runs through all rows and the target is worked out afresh.
  auto pixel = png.Pixels.begin();
  for (int y = 0; y < png.Height; ++y) {
    for (int x = 0; x < png.Width; ++x) WriteRawPixel(rows.Bits + y * rows.Stride, x, bitCount, *pixel++);
  }
  return store;
}

std::vector<TPixel> PixelsOf(const TDIB& dib) {
  if (dib.Image().Compressed()) return PixelsOf(TExpandedCopy(dib));
  const TRect bounds = dib.PixelBounds();
  std::vector<TPixel> pixels;
  // Widened before multiplying, as the product of two ints could overflow.
  pixels.reserve(size_t(bounds.Width()) * size_t(bounds.Height()));
  for (int y = bounds.Top; y < bounds.Bottom; ++y) {
    for (int x = bounds.Left; x < bounds.Right; ++x) pixels.push_back(dib.GetPixel(x, y));
  }
  return pixels;
}

}  // namespace

void TDIBSharedImage::ExpandRLE(TDIBSharedImage& target) const {
  // Writes straight into the target's bytes, so the target must already be allocated for the
  // expanded size.
  ExpandRunLengths(FData, FFormat, target.FData.data());
}

void TDIB::LoadFromStream(TStream& stream) {
  auto image = ReadBmpFile(stream);
  // Without a result the old image stays and Changed is not called; ReadData, in the same case,
  // leaves an empty bitmap.
  if (!image) return;
  SetImage(MakeStore(std::move(image), FImage->Kind()));
  Changed();
}

void TDIB::ReadData(TStream& stream) {
  SetImage(MakeStore(ReadPackedDIB(stream), FImage->Kind()));
  Changed();
}

void TDIB::SaveToStream(TStream& stream) const {
  if (GetEmpty()) return;
  // The header announces the same two sizes that WriteData then writes, so they must change
  // together.
  WriteBmpFileHeader(stream, FImage->InfoSize(), GetImageSize());
  WriteData(stream);
}

void TDIB::WriteData(TStream& stream) const {
  if (GetEmpty()) return;
  // GDI may still hold drawing calls in its batch; they must reach the section before its bytes
  // are read directly.
  if (!MemoryOnly()) GdiFlush();
  stream.WriteBuffer(FImage->BitmapInfo(), FImage->InfoSize());
  stream.WriteBuffer(FImage->Data().data(), GetImageSize());
}

void TDIB::LoadPNG(TStream& stream) {
  const TPngImage png = ReadPng(stream);
  SetImage(MakeStore(png));
  if (FPremultiplied) Premultiply(PixelBounds());
  // A missing or low resolution is raised to kDefaultDPI.
  FDPI = std::max(kDefaultDPI, Round(png.PixelsPerMetreX / kInchesPerMetre));
  Changed();
}

void TDIB::SavePNG(TStream& stream, bool uncompressed) const {
  if (!MemoryOnly()) GdiFlush();
  TPngImage png{Width(), Height(), PixelsOf(*this), pngRGB};
  // PNG stores pixels per metre: 300 dpi becomes 11811, which LoadPNG rounds back to 300.
  png.PixelsPerMetreX = png.PixelsPerMetreY = uint32_t(Round(std::max(FDPI, kDefaultDPI) * kInchesPerMetre));
  WritePng(stream, png, uncompressed ? pngStored : pngCompressed);
}

void TDIB::LoadTGA(const std::wstring& fileName) {
  // Opened before anything changes, so that a file that cannot be read leaves the old image, as with every reader.
  TFileStream file(fileName, fmOpenRead);
  SetImage(MakeStore(ReadTgaFile(file), skMemoryOnly));
  if (FPremultiplied && BitCount() == 32) Premultiply(PixelBounds());
  Changed();
}

void TDIB::LoadFromFile(const std::wstring& fileName) {
  if (HasExtension(fileName, L"bmp")) {
    TFileStream file(fileName, fmOpenRead);
    LoadFromStream(file);
  } else if (HasExtension(fileName, L"png")) {
    TFileStream file(fileName, fmOpenRead);
    LoadPNG(file);
  } else if (HasExtension(fileName, L"tga")) {
    LoadTGA(fileName);
  } else {
    TPicture picture;
    picture.LoadFromFile(fileName);
    Assign(picture);
    // Assign may have rendered the picture into a DIB section, which is given up here.
    MakeMemoryOnly();
  }
}

void TDIB::SaveToFile(const std::wstring& fileName) const {
  // Encoded first, so that an image that cannot be written costs nobody the old file.
  TMemoryStream content;
  // Every extension other than png, tga included, gets BMP content.
  if (HasExtension(fileName, L"png")) {
    SavePNG(content);
  } else {
    SaveToStream(content);
  }
  TFileStream(fileName, fmCreate).WriteBuffer(content.Memory().data(), content.Memory().size());
}

}  // namespace evo
