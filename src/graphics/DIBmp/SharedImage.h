// The pixel store of a bitmap.

#pragma once

#include <memory>
#include <span>
#include <vector>

#include "classlib/Graphics.h"
#include "graphics/DIBmp/PaletteManager.h"
#include "graphics/PixelSurface.h"

namespace evo {

enum TStoreKind : uint8_t {
  skDIBSection,  ///< Has a device context, so that GDI can draw into it.
  skMemoryOnly,
};

/// Top-down rows on the heap or in a DIB section, or run-length data kept as it was read.
class TDIBSharedImage : public TSharedImage {
 public:
  /// Empty.
  explicit TDIBSharedImage(TStoreKind kind = skMemoryOnly);
  /// The pixels start as zeros. Throws `EInvalidGraphic` for a depth, size or bit fields that no bitmap can have, and
  /// `EOutOfResources` when the system refuses the section.
  TDIBSharedImage(const TDIBFormat& format, TStoreKind kind);
  /// Compressed: RLE4 or RLE8, by the depth. It is memory-only and has no rows.
  TDIBSharedImage(const TDIBFormat& format, std::vector<uint8_t> runLengths);

  /// A copy with rows, whether or not this store is compressed.
  std::shared_ptr<TDIBSharedImage> CopyDecompressed(TStoreKind kind) const;

  const TDIBFormat& Format() const { return FFormat; }
  TStoreKind Kind() const { return FMemDC ? skDIBSection : skMemoryOnly; }
  bool Compressed() const { return FCompressed; }
  int ColorCount() const { return FFormat.BitCount > 0 && FFormat.BitCount <= 8 ? 1 << FFormat.BitCount : 0; }
  /// Null for a memory-only store.
  HDC MemDC() const { return FMemDC.get(); }

  /// The rows, or the compressed data.
  std::span<uint8_t> Data() const { return FData; }
  /// Has no bits while the store is compressed.
  TPixelBuffer Rows() const;

  /// The header, the masks of a 16-bit store and the colours: `InfoSize` bytes in all.
  const BITMAPINFO* BitmapInfo() const { return reinterpret_cast<const BITMAPINFO*>(&FInfo); }
  size_t InfoSize() const { return sizeof FInfo.Header + (MaskCount() + ColorCount()) * sizeof(uint32_t); }

  void SetColors(const TColorTable& colors);
  /// Null above 8 bits per pixel.
  HPALETTE Palette();

  /// Replaces the pixels by zeros of another size. After a failure the store has none.
  void AllocBits(int width, int height);
  /// Leaves a store of no size that keeps its kind and depth.
  void FreeBits();

 private:
  struct TInfo {
    BITMAPINFOHEADER Header;
    uint32_t MasksOrColors[256];
  };

  int MaskCount() const { return FFormat.BitCount == 16 ? 3 : 0; }
  void Init(const TDIBFormat& format);
  void UpdateInfo();
  /// Draws the run-length data into the zeroed rows of a store of the same format.
  void ExpandRLE(TDIBSharedImage& target) const;

  TDIBFormat FFormat;
  TInfo FInfo{};
  bool FCompressed = false;
  std::span<uint8_t> FData;
  std::vector<uint8_t> FHeap;
  TGdiObject<HBITMAP> FSection;
  /// Goes before the section that is selected into it.
  TMemoryDC FMemDC;
  HGDIOBJ FOldBitmap = nullptr;
  TPaletteRef FPalette;
};

/// The store of every empty bitmap.
const std::shared_ptr<TDIBSharedImage>& EmptySharedImage();

/// Lets go of the empty store and the palette cache.
void FinalizeSharedImages();

}  // namespace evo
