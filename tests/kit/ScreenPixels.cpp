/*
 * Copies a window's rectangle from the device context of its top-level window into a 32-bit
 * bitmap, and from there into the result. An empty window returns early, with its size and no
 * pixels.
 */
#include "tests/kit/ScreenPixels.h"

#include "classlib/Handles.h"
#include "classlib/ScopeExit.h"

namespace evo {
namespace {

TRect WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return ToRect(rect);
}

}  // namespace

TWindowPixels ReadWindowPixels(HWND window) {
  const TRect area = WindowRect(window);
  TWindowPixels result{area.Width(), area.Height()};
  if (area.IsEmpty()) return result;

  // Through the top-level window, whose device context is asked for without clipping away any child.
  const HWND top = GetAncestor(window, GA_ROOT);
  const HDC source = GetDCEx(top, nullptr, DCX_CACHE | DCX_WINDOW);
  const TScopeExit release([&] { ReleaseDC(top, source); });
  // The source context starts at the corner of the top-level window's frame, not at its client
  // area.
  const TPoint from = area.TopLeft() - WindowRect(top).TopLeft();

  // The negative height puts the top row first in memory.
  const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), area.Width(), -area.Height(), 1, 32, BI_RGB}};
  void* bits = nullptr;
  const TGdiObject<HBITMAP> bitmap(CreateDIBSection(source, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  const TMemoryDC target(CreateCompatibleDC(source));
  const TSelectScope select(target.get(), bitmap.get());
  BitBlt(target.get(), 0, 0, area.Width(), area.Height(), source, from.X, from.Y, SRCCOPY);
  // GDI may batch the copy, so it is flushed before the bits are read directly.
  GdiFlush();

  const auto* const pixels = static_cast<const TPixel*>(bits);
  result.Pixels.assign(pixels, pixels + size_t(area.Width()) * area.Height());
  for (TPixel& pixel : result.Pixels) pixel &= 0x00FFFFFF;
  return result;
}

}  // namespace evo
