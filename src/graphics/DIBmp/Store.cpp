// A bitmap and its store: making, sharing, resizing and drawing it.

#include <algorithm>
#include <cstring>
#include <utility>

#include "graphics/DIBmp.h"

namespace evo {

TDIB::TDIB() : FImage(EmptySharedImage()) { RefreshFromImage(); }

TDIB::TDIB(int width, int height, int bitCount, TStoreKind kind) {
  const TDIBFormat format{std::max(width, 1), std::max(height, 1), bitCount, TBitFields::Default(bitCount)};
  SetImage(std::make_shared<TDIBSharedImage>(format, kind));
  SetPaletteModified(true);
}

// The copy takes the source's colours and bit fields, without which its pixels would mean other colours; the copy
// of an empty bitmap is empty.
TDIB::TDIB(const TDIB& source, bool copyPixels) : TDIB() {
  const TStoreKind kind = source.FImage->Kind();
  if (source.Width() <= 0 || source.Height() <= 0) return;
  if (copyPixels && !source.FExternalBits) {
    SetImage(source.FImage->CopyDecompressed(kind));
  } else {
    const TDIBFormat format{source.Width(), source.Height(), source.BitCount(), source.BitFields(),
                            source.ColorTable()};
    SetImage(std::make_shared<TDIBSharedImage>(format, kind));
    const auto rowBytes = (size_t(Width()) * BitCount() + 7) / 8;
    for (int y = 0; copyPixels && y < Height(); ++y)
      std::memcpy(RowPtr(y), source.Buffer().Bits + y * source.Stride(), rowBytes);
  }
  SetPaletteModified(true);
}

TDIB::TDIB(const TPixelBuffer& external)
    : TPixelSurface(external), FImage(EmptySharedImage()), FPremultiplied(false), FExternalBits(true) {}

TDIB::~TDIB() { FreeVectorRenderer(); }

void TDIB::SetImage(std::shared_ptr<TDIBSharedImage> image) {
  if (image == FImage && !FExternalBits) return;
  FImage = std::move(image);
  FExternalBits = false;
  RefreshFromImage();
}

void TDIB::RefreshFromImage() {
  SetBuffer(FImage->Rows());
  if (FCanvas) FCanvas->SetHandle(GetDC());
  AttachRendererBits();
  SyncClip();
}

uint8_t* TDIB::GetScanLine(int y) {
  // Run-length data has no rows to point into, so it is expanded first.
  if (FImage->Compressed()) MakeUnique();
  if (!MemoryOnly()) GdiFlush();
  return Buffer().Bits ? RowPtr(y) : nullptr;
}

TCanvas& TDIB::GetCanvas() {
  if (!FCanvas) {
    MakeDIBSection();
    FCanvas = std::make_unique<TCanvas>();
    FCanvas->SetHandle(GetDC());
    FCanvas->OnChanging = Bind<&TDIB::CanvasChanging>(this);
  }
  return *FCanvas;
}

void TDIB::CanvasChanging(TObject*) { MakeUnique(skDIBSection); }

void TDIB::Clear() {
  SetImage(EmptySharedImage());
  Changed();
}

void TDIB::MakeUnique(TStoreKind kind) {
  // A copy of a section is a section, so a private section already is what a memory-only request would get.
  if (!MemoryOnly()) kind = skDIBSection;
  const bool isUnique = kind == FImage->Kind() && FImage.use_count() == 1 && !FImage->Compressed();
  if (!isUnique && !FExternalBits) SetImage(FImage->CopyDecompressed(kind));
}

void TDIB::MakeDIBSection() {
  if (MemoryOnly()) MakeUnique(skDIBSection);
}

void TDIB::MakeMemoryOnly() {
  if (!MemoryOnly()) SetImage(FImage->CopyDecompressed(skMemoryOnly));
}

void TDIB::SetSizeAndDepth(int width, int height, int bitCount) {
  if (width == Width() && height == Height() && bitCount == BitCount()) return;
  if (width < 1 || height < 1) return Clear();
  const TBitFields fields = bitCount == BitCount() ? BitFields() : TBitFields::Default(bitCount);
  SetImage(
      std::make_shared<TDIBSharedImage>(TDIBFormat{width, height, bitCount, fields, ColorTable()}, FImage->Kind()));
  SetPaletteModified(true);
}

void TDIB::SetSize(int width, int height) { SetSizeAndDepth(width, height, GetEmpty() ? 8 : BitCount()); }
void TDIB::SetWidth(int width) { SetSize(width, std::max(Height(), 1)); }
void TDIB::SetHeight(int height) { SetSize(std::max(Width(), 1), height); }

void TDIB::SetBitCount(int bitCount) {
  if (bitCount <= 0)
    Clear();
  else if (GetEmpty())
    SetSizeAndDepth(std::max(Width(), 1), std::max(Height(), 1), bitCount);
  else if (bitCount != BitCount())
    ConvertBitCount(bitCount);
}

void TDIB::AllocBits(int width, int height) {
  FreeBits();
  FImage->AllocBits(width, height);
  RefreshFromImage();
}

void TDIB::FreeBits() {
  // Whoever shares the store keeps its pixels.
  if (FImage.use_count() > 1) SetImage(FImage->CopyDecompressed(FImage->Kind()));
  FImage->FreeBits();
  RefreshFromImage();
}

void TDIB::SetColors(const TColorTable& colors) {
  // A bitmap over the caller's pixels stands on the empty store, whose colours are every empty bitmap's.
  if (FExternalBits) return;
  // The table may be that of the store which is about to be replaced.
  const TColorTable copy = colors;
  MakeUnique();
  FImage->SetColors(copy);
  SetPaletteModified(true);
}

HPALETTE TDIB::GetPalette() const { return FImage->Palette(); }

void TDIB::Draw(TCanvas& canvas, const TRect& rect) const {
  if (GetEmpty()) return;
  const HDC dc = canvas.Handle();
  const TSaveDCScope saved(dc);
  if (const HPALETTE palette = GetPalette()) {
    SelectPalette(dc, palette, TRUE);
    RealizePalette(dc);
  }
  SetStretchBltMode(dc, COLORONCOLOR);
  GdiFlush();
  if (MemoryOnly()) {
    StretchDIBits(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), 0, 0, Width(), Height(), FImage->Data().data(),
                  FImage->BitmapInfo(), DIB_RGB_COLORS, canvas.CopyMode());
  } else {
    StretchBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), GetDC(), 0, 0, Width(), Height(),
               canvas.CopyMode());
  }
}

}  // namespace evo
