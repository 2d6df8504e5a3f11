#include "toolkit/Forms/Wallpaper.h"

#include <algorithm>

#include "classlib/Colors.h"
#include "classlib/ScopeExit.h"
#include "classlib/WinControl.h"
#include "graphics/ImageStrip.h"
#include "support/ColorTools.h"
#include "support/RectTools.h"
#include "toolkit/Bevels.h"

namespace evo {
namespace {

/// A column or a row of tiles.
struct TSlice {
  int Target;
  int Source;
  int Length;
};

/// The columns or the rows of a wallpaper.
struct TTileAxis {
  int AreaLength;
  int BitmapLength;
  int NearMargin;
  int FarMargin;
  int Offset;

  // Otherwise a piece would have no length, or lie before the area, where the bitmap painter does not reach.
  bool Fits() const {
    return NearMargin >= 0 && FarMargin >= 0 && NearMargin + FarMargin < BitmapLength && FarMargin <= AreaLength &&
           Offset <= 0 && -Offset <= BitmapLength - FarMargin;
  }

  /// Those that reach between `from` and `to`.
  template <class TAction>
  void ForEachSlice(int from, int to, TAction action) const {
    const auto offer = [&](const TSlice& slice) {
      if (slice.Length > 0 && slice.Target < to && slice.Target + slice.Length > from) action(slice);
    };
    const int closing = AreaLength - FarMargin;
    const int repeatEnd = BitmapLength - FarMargin;
    for (int target = 0, source = -Offset; target < std::min(closing, to); source = NearMargin) {
      const int length = std::min(closing - target, repeatEnd - source);
      offer({target, source, length});
      target += length;
    }
    offer({closing, repeatEnd, FarMargin});
  }
};

/// Calls `draw(x, y, source)` for each tile within the clip. False when there is nothing to tile with.
template <class TDraw>
bool Tile(const TWallpaperLayout& layout, TSize area, const TRect& clip, TDraw draw) {
  if (!layout.Bitmap || layout.Bitmap->GetEmpty()) return false;
  const TTileAxis columns{area.Width, layout.Bitmap->Width(), layout.Border.Left, layout.Border.Right, layout.Offset.X};
  const TTileAxis rows{area.Height, layout.Bitmap->Height(), layout.Border.Top, layout.Border.Bottom, layout.Offset.Y};
  if (!columns.Fits() || !rows.Fits()) return false;

  rows.ForEachSlice(clip.Top, clip.Bottom, [&](const TSlice& row) {
    columns.ForEachSlice(clip.Left, clip.Right, [&](const TSlice& column) {
      draw(column.Target, row.Target, Bounds(column.Source, row.Source, column.Length, row.Length));
    });
  });
  return true;
}

bool TileCanvas(const TWallpaperLayout& layout, TSize area, TCanvas& canvas) {
  return Tile(layout, area, canvas.ClipRect(),
              [&](int x, int y, const TRect& source) { layout.Bitmap->DrawToDC(canvas.Handle(), x, y, source); });
}

/// Paints a ring one pixel wide, and leaves `rect` at its inside.
void PaintRing(HDC dc, TRect& rect, TColor topLeft, TColor bottomRight) {
  Frame3DDC(dc, rect, topLeft, bottomRight);
  RectInflateBy(rect, -1);
}

}  // namespace

void PaintWallpaperDC(const TWallpaperLayout& layout, HDC dc, int width, int height) {
  TCanvas canvas;
  canvas.SetHandle(dc);
  if (TileCanvas(layout, {width, height}, canvas)) return;
  canvas.Brush().SetColor(layout.Owner->Color());
  canvas.FillRect(canvas.ClipRect());
}

void PaintWallpaperDIB(const TWallpaperLayout& layout, TDIB& target, int width, int height, int fillAlpha) {
  const auto copy = [&](int x, int y, const TRect& source) { layout.Bitmap->CopyTo(target, x, y, source); };
  if (Tile(layout, {width, height}, target.GetClip(), copy) || fillAlpha < 1) return;
  target.FillRect(target.GetClip(), ColorToPixel(ColorToRGB(layout.Owner->Color())), fillAlpha);
}

void PaintBorderDC(HDC dc, TSize window, const TRect& client, TWallpaperLayout layout, const TPlainBorder& plain) {
  const TSaveDCScope saved(dc);
  if (ExcludeClipRect(dc, client.Left, client.Top, client.Right, client.Bottom) == NULLREGION) return;
  TCanvas canvas;
  canvas.SetHandle(dc);
  layout.Offset = {};
  if (TileCanvas(layout, window, canvas)) return;

  TRect rest{0, 0, window.Width, window.Height};
  for (int frame = 0; frame < plain.FrameCount; ++frame) PaintRing(dc, rest, clBlack, clBlack);
  const TColor color = ColorToRGB(plain.Color);
  TColorShade shade;
  shade.Init(color, kDefaultBevelDepth);
  if (rest.Left < client.Left) PaintRing(dc, rest, shade.Lighter, shade.Darker);
  FillRectColorDC(dc, rest, color);
}

void PaintWindowBorder(const TWinControl* control, HRGN updateRegion, const TWallpaperLayout& layout,
                       const TPlainBorder& plain) {
  const HWND window = control->WindowHandle();
  RECT onScreen{};
  const HDC dc = GetWindowRect(window, &onScreen) ? GetWindowDC(window) : nullptr;
  if (!dc) return;
  const TScopeExit release([&] { ReleaseDC(window, dc); });
  const TRect outer = ToRect(onScreen);

  // In place of a region, 1 stands for the whole window.
  if (reinterpret_cast<uintptr_t>(updateRegion) > 1) {
    const TRegion clip = CopyRegion(updateRegion);
    OffsetRgn(clip.get(), -outer.Left, -outer.Top);
    SelectClipRgn(dc, clip.get());
  }
  RECT client{};
  GetClientRect(window, &client);
  PaintBorderDC(dc, outer.Size(), RectMoved(ToRect(client), control->ClientOrigin() - outer.TopLeft()), layout, plain);
}

}  // namespace evo
