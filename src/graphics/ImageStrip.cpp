#include "graphics/ImageStrip.h"

#include <algorithm>

#include "classlib/Picture.h"
#include "classlib/Rounding.h"

namespace evo {
namespace {

constexpr TGraphicFormat kStripFormat{L"dib", L"Device Independent Bitmap", CF_DIB,
                                      []() -> std::unique_ptr<TStoredGraphic> { return std::make_unique<TDIBmp>(); }};

}  // namespace

void TDIBmp::Assign(const TGraphic* source) {
  if (const auto* strip = dynamic_cast<const TDIBmp*>(source)) {
    // No notification yet: it would pair the new cells with the old pixels.
    FILCount = strip->FILCount;
    FDrawMode = strip->FDrawMode;
  }
  TDIB::Assign(source);
}

void TDIBmp::SetILCount(int count) {
  // No strip has zero cells, and a count of minus the lowest integer could not be negated into a width.
  FILCount = count == 0 ? 1 : std::max(count, -kNoValue);
  Changed();
}

int TDIBmp::GetCellCount() const { return FILCount > 0 ? FILCount : Width() / -FILCount; }

int TDIBmp::GetCellWidth() const { return FILCount > 0 ? Ceil(double(Width()) / FILCount) : -FILCount; }

TRect TDIBmp::GetCellRect(int index) const {
  const double cell = index;
  const double start = index <= 0 ? -cell : FILCount > 0 ? cell * Width() / FILCount : cell * -FILCount;
  // A blit takes a source inside the bitmap, so a cell that would reach past the strip's end is cut to it.
  const int left = Ceil(std::min<double>(start, Width()));
  return Bounds(left, 0, std::min(GetCellWidth(), Width() - left), Height());
}

void TDIBmp::DrawTo(TDIB& dest, int x, int y, const TRect& source) const {
  if (BlendsAlpha()) {
    // The row routines blend into a destination of any depth within its clip and origin, which GDI would pass over.
    AlphaDrawTo(dest, x, y, source);
  } else {
    CopyTo(dest, x, y, source);
  }
}

void TDIBmp::DrawToDC(HDC dc, int x, int y, const TRect& source) {
  if (BlendsAlpha()) {
    AlphaBlendToDC(dc, x, y, source, kFullAlpha);
  } else {
    TDIB::DrawToDC(dc, x, y, source);
  }
}

void TDIBmp::Rescale(double xFactor, double yFactor, TRescaleFlags flags) {
  if (GetEmpty()) return;
  std::vector<TRect> cells(size_t(std::clamp(GetCellCount(), 1, Width())));
  for (size_t i = 0; i < cells.size(); ++i) cells[i] = GetCellRect(int(i));

  const int cellWidth = ScaledLength(cells[0].Width(), xFactor);
  ResampleCells(cells, cellWidth, xFactor, yFactor, flags);
  if (FILCount < 0) FILCount = -cellWidth;
  Changed();
}

void TDIBmp::SetDPI(int dpi, TRescaleFlags flags) {
  dpi = std::max(dpi, kDefaultDPI);
  const int oldDPI = std::max(DPI(), kDefaultDPI);
  StoreDPI(dpi);
  // At a factor of 1 resampling would only soften the cells.
  if (dpi != oldDPI) RescaleUniform(double(dpi) / oldDPI, flags);
}

void InitImageStrips() { TPicture::RegisterFormat(kStripFormat); }

void FinalizeImageStrips() { TPicture::UnregisterFormat(kStripFormat.Extension); }

}  // namespace evo
