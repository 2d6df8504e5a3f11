// From one depth to another, and from other graphics.

#include <optional>

#include "classlib/Picture.h"
#include "graphics/DIBmp.h"
#include "graphics/ImageFiles/StoredImage.h"

namespace evo {
namespace {

/// Black and white, or a colour cube whose index holds red, green and blue from the top down.
TColorTable StandardColors(int bitCount) {
  if (bitCount == 1) return {0x000000, 0xFFFFFF};
  const TBitFields cube = bitCount == 4 ? TBitFields{1, 2, 1} : TBitFields{3, 3, 2};
  TColorTable colors{};
  for (uint32_t index = 0; index < 1u << bitCount; ++index) {
    for (const uint32_t mask : {cube.RedMask(), cube.GreenMask(), cube.BlueMask()})
      colors[index] = colors[index] << 8 | (index & mask) * 255 / mask;
  }
  return colors;
}

TColorTable ColorsOf(HPALETTE palette) {
  PALETTEENTRY entries[256] = {};
  GetPaletteEntries(palette, 0, std::size(entries), entries);
  TColorTable colors;
  for (size_t i = 0; i < colors.size(); ++i)
    colors[i] = entries[i].peRed << 16 | entries[i].peGreen << 8 | entries[i].peBlue;
  return colors;
}

/// For a bitmap of 8 bits or less that comes without a palette.
TColorTable ColorsOf(HBITMAP bitmap, int bitCount) {
  const TMemoryDC dc(CreateCompatibleDC(nullptr));
  const TSelectScope selected(dc.get(), bitmap);
  TColorTable colors{};
  const UINT count = GetDIBColorTable(dc.get(), 0, colors.size(), reinterpret_cast<RGBQUAD*>(colors.data()));
  return count > 0 ? colors : StandardColors(bitCount);
}

std::optional<TDIBFormat> FormatOf(const TBitmap& bitmap) {
  DIBSECTION section{};
  if (!GetObjectW(bitmap.Handle(), sizeof section, &section)) return std::nullopt;
  const int bitCount = section.dsBm.bmBitsPixel;
  TDIBFormat format{bitmap.GetWidth(), bitmap.GetHeight(), bitCount, TBitFields::Default(bitCount)};

  // A device bitmap has no masks, and keeps the default.
  const auto fields = TBitFields::FromMasks(section.dsBitfields[0], section.dsBitfields[1], section.dsBitfields[2]);
  if (bitCount == 16 && fields.FitsIn(bitCount)) format.BitFields = fields;

  if (bitmap.GetPalette())
    format.ColorTable = ColorsOf(bitmap.GetPalette());
  else if (bitCount <= 8)
    format.ColorTable = ColorsOf(bitmap.Handle(), bitCount);
  return format;
}

/// The store is always a new one: the old one may be shared.
std::shared_ptr<TDIBSharedImage> Render(const TGraphic& graphic, const TDIBFormat& format) {
  if (graphic.GetEmpty()) return EmptySharedImage();
  auto image = std::make_shared<TDIBSharedImage>(format, skDIBSection);
  TCanvas canvas;
  canvas.SetHandle(image->MemDC());
  canvas.Draw(0, 0, graphic);
  GdiFlush();
  return image;
}

uint32_t ConvertPixel(uint32_t raw, const TPixelBuffer& from, const TPixelBuffer& to) {
  if (to.BitCount <= 8) return raw;
  const TPixel color = from.BitCount <= 8 ? (*from.ColorTable)[raw] : from.BitFields.Unpack(raw);
  return to.BitFields.Pack(color) | (to.BitCount == 32 ? kAlphaMask : 0);
}

void ConvertPixels(const TPixelBuffer& from, const TPixelBuffer& to) {
  for (int y = 0; y < from.Height; ++y) {
    for (int x = 0; x < from.Width; ++x) {
      const uint32_t raw = ReadRawPixel(from.Bits + y * from.Stride, x, from.BitCount);
      WriteRawPixel(to.Bits + y * to.Stride, x, to.BitCount, ConvertPixel(raw, from, to));
    }
  }
}

}  // namespace

void TDIB::ConvertBitCount(int bitCount) {
  RequireValidDIB(IsValidBitCount(bitCount));
  TDIBFormat format{Width(), Height(), bitCount, TBitFields::Default(bitCount), ColorTable()};
  if (bitCount <= 8 && bitCount < BitCount()) {
    format.ColorTable = StandardColors(bitCount);
    // From memory GDI matches each colour with the table; between device contexts, one bit means "is the background".
    MakeMemoryOnly();
    SetImage(Render(*this, format));
  } else {
    const auto converted = std::make_shared<TDIBSharedImage>(format, FImage->Kind());
    GetBits();
    ConvertPixels(Buffer(), converted->Rows());
    SetImage(converted);
  }
  SetPaletteModified(true);
}

void TDIB::SetPalette(TGdiObject<HPALETTE> palette) { SetColors(ColorsOf(palette.get())); }

void TDIB::Assign(const TGraphic* source) {
  if (!source) {
    SetImage(EmptySharedImage());
  } else if (const auto* dib = dynamic_cast<const TDIB*>(source)) {
    if (dib != this) SetImage(dib->FImage);
    FDPI = dib->FDPI;
  } else {
    const auto* bitmap = dynamic_cast<const TBitmap*>(source);
    if (const auto format = bitmap ? FormatOf(*bitmap) : TDIBFormat{source->GetWidth(), source->GetHeight(), 24}) {
      SetImage(Render(*source, *format));
      SetPaletteModified(true);
    }
  }
  Changed();
}

void TDIB::Assign(const TPicture& picture) { Assign(picture.Graphic()); }

}  // namespace evo
