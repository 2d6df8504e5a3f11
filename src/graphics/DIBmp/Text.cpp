// Text in a bitmap, through a font's face.

#include <vector>

#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"
#include "support/RectTools.h"

namespace evo {
namespace {

/// One text, and the 32-bit pixels that it may be drawn into.
struct TTextJob {
  const TQuickFont& Font;
  std::wstring_view Text;
  TRectD Rect;
  TTextFlags Flags;
  TPixel Color;
  int Alpha;

  /// `pixels` is the top-left corner of `area`, or null to draw nothing. Answers where the text went.
  TRectD Render(void* pixels, ptrdiff_t stride, const TRect& area) const {
    TRectD rect = RectMoved(Rect, -area.Left, Font.YOffset() - area.Top);
    Font.RenderText({.Pixels = pixels,
                     .Stride = int32_t(stride),
                     .Width = area.Width(),
                     .Height = area.Height(),
                     .Color = Color,
                     .Alpha = Alpha,
                     .Flags = Flags},
                    Text, rect);
    // The ink box says which pixels were touched, so it keeps the offset that moved them.
    return RectMoved(rect, area.Left, area.Top - ((Flags & tfLayoutField) == tfInkBox ? 0 : Font.YOffset()));
  }

  /// Holds every pixel that drawing can change.
  TRect Reach() const {
    const TRectD ink = Font.PlaceText(Text, RectMoved(Rect, 0, Font.YOffset()), (Flags & ~tfLayoutField) | tfInkBox);
    return RectRounded(TRectD{ink.Left - 1, ink.Top - 1, ink.Right + 1, ink.Bottom + 1});
  }
};

/// The face draws 32-bit pixels only: a shallower bitmap lends it an opaque copy of those that the text reaches.
TRectD RenderThroughCopy(TPixelSurface& surface, const TTextJob& job) {
  TRect area = job.Reach();
  if (!surface.ClipRect(area)) return job.Render(nullptr, 0, {});

  const TPenModeScope copyMode(surface, pmCopy);
  const auto opaquePixel = [&](int x, int y) { return surface.GetPixel(x, y) | kAlphaMask; };
  std::vector<TPixel> copy;
  copy.reserve(size_t(area.Width()) * size_t(area.Height()));
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) copy.push_back(opaquePixel(x, y));
  }

  const TRectD placed = job.Render(copy.data(), area.Width() * ptrdiff_t{sizeof(TPixel)}, area);
  const TPixel* drawn = copy.data();
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x, ++drawn) {
      if (*drawn != opaquePixel(x, y)) surface.SetPixel(x, y, *drawn);
    }
  }
  return placed;
}

TRectD RenderInClip(TPixelSurface& surface, const TTextJob& job) {
  const TRect area = surface.DrawableClip();
  if (area.IsEmpty() || (job.Flags & tfNoDraw)) return job.Render(nullptr, 0, {});
  if (surface.BitCount() != 32) return RenderThroughCopy(surface, job);
  return job.Render(surface.PixelPtr(area.Left, area.Top), surface.Stride(), area);
}

}  // namespace

TRectD TDIB::DrawTextF(const TQuickFont& font, std::wstring_view text, const TRectD& rect, TTextFlags flags,
                       TPixel color, int alpha) {
  const bool inLayoutMode = (flags & tfLayoutField) != 0;
  if (!inLayoutMode && alpha <= 0) return rect;

  const TTextJob job{font, text, rect, flags, color, alpha};
  TRectD placed;
  if (!(flags & tfClip))
    placed = RenderInClip(*this, job);
  else if (const TClipScope clip(*this, RectRounded(rect)); clip)
    placed = RenderInClip(*this, job);
  return inLayoutMode ? placed : rect;
}

TRect TDIB::DrawText(const TQuickFont& font, std::wstring_view text, const TRect& rect, TTextFlags flags, TPixel color,
                     int alpha) {
  return RectRounded(DrawTextF(font, text, ToRectD(rect), flags, color, alpha));
}

}  // namespace evo
