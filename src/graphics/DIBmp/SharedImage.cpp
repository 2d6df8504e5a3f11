/*
 * Keeps a bitmap's pixels on the heap, in a DIB section or as run-length data, along with the
 * header that GDI needs to read them. The format is checked first, then the bits are allocated,
 * and each change of size, data or colours ends by rebuilding the header from the format. FData
 * views whichever memory holds the bytes, so it is reset together with its owner. The GDI palette
 * is made on demand and dropped when the colours change.
 */
#include "graphics/DIBmp/SharedImage.h"

#include <algorithm>
#include <utility>

#include "graphics/ImageFiles/StoredImage.h"

namespace evo {
namespace {

constinit std::shared_ptr<TDIBSharedImage> EmptyImage;

/// GDI counts a bitmap's bytes in 32 bits.
size_t ImageSize(int width, int height, int bitCount) {
  RequireValidDIB(width >= 0 && height >= 0);
  const int64_t stride = RowStride(width, bitCount);
  // The stride is checked before the height multiplies it, so the product stays below 2^62 and
  // cannot overflow 64 bits.
  RequireValidDIB(stride <= INT32_MAX && stride * height <= INT32_MAX);
  return size_t(stride * height);
}

}  // namespace

TDIBSharedImage::TDIBSharedImage(TStoreKind kind) {
  if (kind == skMemoryOnly) return;
  FMemDC.reset(CreateCompatibleDC(nullptr));
  if (!FMemDC) throw EOutOfResources("DIB");
}

TDIBSharedImage::TDIBSharedImage(const TDIBFormat& format, TStoreKind kind) : TDIBSharedImage(kind) {
  Init(format);
  AllocBits(format.Width, format.Height);
}

TDIBSharedImage::TDIBSharedImage(const TDIBFormat& format, std::vector<uint8_t> runLengths)
    : FCompressed(true), FHeap(std::move(runLengths)) {
  RequireValidDIB(format.BitCount == 4 || format.BitCount == 8);
  Init(format);
  FData = FHeap;
  // Comes after FData is set, because the header records the size of the data.
  UpdateInfo();
}

void TDIBSharedImage::Init(const TDIBFormat& format) {
  RequireValidDIB(IsValidBitCount(format.BitCount));
  RequireValidDIB(format.BitCount < 16 || format.BitFields.FitsIn(format.BitCount));
  ImageSize(format.Width, format.Height, format.BitCount);
  FFormat = format;
}

void TDIBSharedImage::UpdateInfo() {
  DWORD compression = MaskCount() ? BI_BITFIELDS : BI_RGB;
  if (FCompressed) compression = FFormat.BitCount == 4 ? BI_RLE4 : BI_RLE8;
  // Run-length data always starts at the bottom row.
  const int height = FCompressed ? FFormat.Height : -FFormat.Height;
  FInfo.Header = {sizeof FInfo.Header, FFormat.Width,      height, 1, WORD(FFormat.BitCount),
                  compression,         DWORD(FData.size())};

  // The masks and the colours share one array without clashing: masks exist only at 16 bits,
  // colours only up to 8.
  if (MaskCount()) {
    const TBitFields& fields = FFormat.BitFields;
    std::ranges::copy(std::array{fields.RedMask(), fields.GreenMask(), fields.BlueMask()}, FInfo.MasksOrColors);
  }
  std::copy_n(FFormat.ColorTable.begin(), ColorCount(), FInfo.MasksOrColors);
}

void TDIBSharedImage::AllocBits(int width, int height) {
  FreeBits();
  const size_t size = ImageSize(width, height, FFormat.BitCount);
  // FreeBits has already cleared both dimensions, so a request for 10 by 0 leaves a store of 0 by
  // 0.
  if (size == 0) return;

  if (FMemDC) {
    // FreeBits has just rebuilt FInfo with the depth, masks and colours, so only the size has to
    // be filled in.
    TInfo info = FInfo;
    info.Header.biWidth = width;
    info.Header.biHeight = -height;
    void* bits = nullptr;
    FSection.reset(CreateDIBSection(MemDC(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!FSection) throw EOutOfResources("DIB");
    // Kept so that FreeBits can select it back: GDI does not delete a bitmap that is still
    // selected into a device context.
    FOldBitmap = SelectObject(MemDC(), FSection.get());
    FData = {static_cast<uint8_t*>(bits), size};
  } else {
    // FreeBits left the vector empty, so every byte added here is a zero.
    FHeap.resize(size);
    FData = FHeap;
  }
  FFormat.Width = width;
  FFormat.Height = height;
  UpdateInfo();
}

void TDIBSharedImage::FreeBits() {
  if (FSection) SelectObject(MemDC(), FOldBitmap);
  FSection.reset();
  FHeap = std::vector<uint8_t>();
  FData = {};
  FCompressed = false;
  FFormat.Width = FFormat.Height = 0;
  UpdateInfo();
}

std::shared_ptr<TDIBSharedImage> TDIBSharedImage::CopyDecompressed(TStoreKind kind) const {
  if (FData.empty()) {
    // The colours stay for the size that the bitmap is given next.
    auto empty = std::make_shared<TDIBSharedImage>(kind);
    empty->SetColors(FFormat.ColorTable);
    return empty;
  }
  auto copy = std::make_shared<TDIBSharedImage>(FFormat, kind);
  if (FCompressed) {
    ExpandRLE(*copy);
  } else {
    // GDI may still hold batched drawing, which has to reach the section's memory before it is
    // read.
    if (FMemDC) GdiFlush();
    std::ranges::copy(FData, copy->FData.begin());
  }
  return copy;
}

TPixelBuffer TDIBSharedImage::Rows() const {
  // The view points into this store, its colour table included, so it must be fetched again after
  // AllocBits or FreeBits and must not outlive the store.
  return {FCompressed ? nullptr : FData.data(),
          FFormat.Width,
          FFormat.Height,
          RowStride(FFormat.Width, FFormat.BitCount),
          FFormat.BitCount,
          FFormat.BitFields,
          &FFormat.ColorTable};
}

void TDIBSharedImage::SetColors(const TColorTable& colors) {
  FFormat.ColorTable = colors;
  FPalette.reset();
  UpdateInfo();
  // A section has its own colour table inside GDI, which would go on showing the old colours.
  if (FSection && ColorCount() > 0)
    SetDIBColorTable(MemDC(), 0, ColorCount(), reinterpret_cast<const RGBQUAD*>(colors.data()));
}

HPALETTE TDIBSharedImage::Palette() {
  if (ColorCount() == 0) return nullptr;
  if (!FPalette) FPalette = PaletteManager().AcquirePalette(std::span(FFormat.ColorTable).first(ColorCount()));
  return FPalette->Palette.get();
}

const std::shared_ptr<TDIBSharedImage>& EmptySharedImage() {
  if (!EmptyImage) EmptyImage = std::make_shared<TDIBSharedImage>();
  return EmptyImage;
}

void FinalizeSharedImages() {
  // Drops only this reference: a bitmap that still holds the empty store keeps it alive.
  EmptyImage.reset();
  PaletteManager() = {};
}

}  // namespace evo
