#include "classlib/Graphics.h"

#include <cstdlib>
#include <utility>

namespace evo {
namespace {

constexpr int kFontPPI = 96;
constexpr int kPointsPerInch = 72;

TGdiObject<HBITMAP> MakeBitmap(int width, int height, TPixelFormat format) {
  if (width <= 0 || height <= 0) return nullptr;
  const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), width, height, 1, format, BI_RGB}};
  void* bits = nullptr;
  TGdiObject<HBITMAP> bitmap(format == pfDevice ? CreateCompatibleBitmap(TClientDC(), width, height)
                                                : CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap) throw EOutOfResources("Bitmap");
  return bitmap;
}

}  // namespace

template <class T>
void TFont::Update(T& field, const T& value) {
  if (field == value) return;
  field = value;
  OnChange(this);
}

void TFont::Assign(const TFont& source) { Update(FDescription, source.FDescription); }
void TFont::SetName(std::wstring_view name) { Update(FDescription.Name, std::wstring(name)); }
void TFont::SetHeight(int height) { Update(FDescription.Height, height); }
int TFont::Size() const { return -MulDiv(Height(), kPointsPerInch, kFontPPI); }
void TFont::SetSize(int size) { SetHeight(-MulDiv(size, kFontPPI, kPointsPerInch)); }
void TFont::SetStyle(TFontStyles style) { Update(FDescription.Style, style); }
void TFont::SetColor(TColor color) { Update(FDescription.Color, color); }

void TBrush::SetColor(TColor color) {
  if (std::exchange(FColor, color) != color) FHandle.reset();
}

HBRUSH TBrush::Handle() {
  if (!FHandle) FHandle.reset(CreateSolidBrush(ColorToRGB(FColor)));
  return FHandle.get();
}

HDC TCanvas::Handle() {
  OnChanging(this);
  if (!FHandle) CreateHandle();
  return FHandle;
}

TBrush& TCanvas::Brush() {
  if (!FBrush) FBrush = std::make_unique<TBrush>();
  return *FBrush;
}

TRect TCanvas::ClipRect() const {
  RECT box;
  return FHandle && GetClipBox(FHandle, &box) != ERROR ? ToRect(box) : TRect{};
}

void TCanvas::FillRect(const TRect& rect) {
  const RECT area = ToRECT(rect);
  ::FillRect(Handle(), &area, Brush().Handle());
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
  graphic.Draw(*this, Bounds(x, y, graphic.GetWidth(), graphic.GetHeight()));
}

TBitmap::TBitmap(int width, int height, TPixelFormat format) : TBitmap(MakeBitmap(width, height, format)) {
  if (format == pfDevice && FHandle) PatBlt(FCanvas.Handle(), 0, 0, width, height, BLACKNESS);
}

TBitmap::TBitmap(TGdiObject<HBITMAP> handle, TGdiObject<HPALETTE> palette)
    : FHandle(std::move(handle)), FPalette(std::move(palette)) {
  BITMAP info;
  if (GetObjectW(FHandle.get(), sizeof info, &info)) FSize = {info.bmWidth, std::abs(int(info.bmHeight))};
  FCanvas.OnChanging = Bind<&TBitmap::SelectIntoCanvas>(this);
}

void TBitmap::SelectIntoCanvas(TObject*) {
  if (FDC || !FHandle) return;
  FDC.reset(CreateCompatibleDC(nullptr));
  SelectObject(FDC.get(), FHandle.get());
  if (FPalette) SelectPalette(FDC.get(), FPalette.get(), TRUE);
  FCanvas.SetHandle(FDC.get());
}

void TBitmap::Draw(TCanvas& canvas, const TRect& rect) const {
  if (GetEmpty()) return;
  const HDC target = canvas.Handle();
  const TSaveDCScope saved(target);
  SetStretchBltMode(target, COLORONCOLOR);
  StretchBlt(target, rect.Left, rect.Top, rect.Width(), rect.Height(), FCanvas.Handle(), 0, 0, FSize.Width,
             FSize.Height, canvas.CopyMode());
}

HBITMAP TBitmap::Handle() const {
  FCanvas.SetHandle(nullptr);
  FDC.reset();
  return FHandle.get();
}

TGdiObject<HBITMAP> TBitmap::ReleaseHandle() {
  Handle();
  FSize = {};
  return std::move(FHandle);
}

}  // namespace evo
