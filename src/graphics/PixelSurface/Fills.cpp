// Solid fills and frames.

#include <algorithm>
#include <array>

#include "classlib/Rounding.h"
#include "graphics/PixelRows.h"
#include "graphics/PixelSurface.h"
#include "graphics/PixelSurface/Depths.h"
#include "support/ColorTools.h"
#include "support/IppFunctionTable.h"
#include "support/RectTools.h"

namespace evo {
namespace {

constexpr TPixelPattern Solid(TPixel color) { return {color, color, color, color}; }

/// The bytes of a pixel value in the order in which a 24- or 32-bit bitmap stores them.
std::array<uint8_t, 4> StoredBytes(TPixel color) {
  return {uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16), uint8_t(color >> 24)};
}

void FillOpaque(const TPixelSurface& surface, const TRect& rect, TPixel color) {
  if (surface.BitCount() == 32 && rect.Width() == 1)
    return FillColumn32(surface.PixelPtr(rect.Left, rect.Top), color, rect.Height(), surface.Stride());
  if (surface.BitCount() == 24 && Ipp.ippiSet_8u_C3R)
    return static_cast<void>(Ipp.ippiSet_8u_C3R(StoredBytes(color).data(), surface.PixelPtr(rect.Left, rect.Top),
                                                int32_t(surface.Stride()), {rect.Width(), rect.Height()}));
  EditRows(surface, rect, 24, [&](uint8_t* row, int, int bytesPerPixel) {
    if (bytesPerPixel == 4)
      FillRow32(row, color, rect.Width());
    else
      CopyPatternRow(row, rect.Width(), Solid(color), bytesPerPixel);
  });
}

void FillBlended(const TPixelSurface& surface, const TRect& rect, TPixel color, int alpha, TSet<TChannel> channels) {
  TChannelWords premulWords;
  TChannelWords factors;
  TPixel premulColor = 0;
  for (const TChannel channel : {chBlue, chGreen, chRed, chAlpha}) {
    const int share = channels.Has(channel) ? std::min(alpha, kFullAlpha) : 0;
    premulWords[channel] = uint16_t(ChannelOf(color, channel) * share);
    premulColor |= TPixel(premulWords[channel] / kFullAlpha) << 8 * channel;
    factors[channel] = uint16_t(kFullAlpha - share);
  }
  EditRows(surface, rect, 24, [&](uint8_t* row, int, int bytesPerPixel) {
    if (bytesPerPixel == 4)
      BlendFillRow32(row, rect.Width(), premulWords, factors);
    else
      BlendFillRow24(row, rect.Width(), premulColor, factors);
  });
}

/// The same saturating sum or difference, by a row routine or by the image primitive for 24- and 32-bit pixels.
struct TSaturatingFill {
  void (*CombineRow)(uint8_t* row, int count, const TPixelPattern& pattern, int bytesPerPixel);
  decltype(TIppFunctionTable::ippiAddC_8u_C3IRSfs) Combine24;
  decltype(TIppFunctionTable::ippiAddC_8u_C4IRSfs) Combine32;
};

void FillSaturating(const TPixelSurface& surface, const TRect& rect, TPixel color, int alpha,
                    const TSaturatingFill& fill) {
  const TPixel scaled = ColorScale(color, std::min<int>(alpha, UINT16_MAX));
  const auto combine = surface.BitCount() == 32 ? fill.Combine32 : surface.BitCount() == 24 ? fill.Combine24 : nullptr;
  if (combine) {
    combine(StoredBytes(scaled).data(), surface.PixelPtr(rect.Left, rect.Top), int32_t(surface.Stride()),
            {rect.Width(), rect.Height()}, 0);
    return;
  }
  const TPixelPattern pattern = Solid(scaled);
  EditRows(surface, rect, 24,
           [&](uint8_t* row, int, int bytesPerPixel) { fill.CombineRow(row, rect.Width(), pattern, bytesPerPixel); });
}

/// Edges are placed in 256ths of a pixel.
constexpr int kEdgeBits = 8;
constexpr int kEdgeSteps = 1 << kEdgeBits;

/// The column or row of pixels in which an edge lies, and how many 256ths of it are covered.
struct TEdge {
  int Position;
  int Coverage;
};

/// The two edges along one axis. What lies far outside the clip is drawn in to just outside it.
std::array<TEdge, 2> SplitEdges(float from, float to, int clipFrom, int clipTo) {
  const auto toFixed = [=](double edge) { return Floor(std::clamp(edge, clipFrom - 1.0, clipTo + 1.0) * kEdgeSteps); };
  const auto pixel = [](int fixed) { return fixed >> kEdgeBits; };
  const auto fraction = [](int fixed) { return fixed & (kEdgeSteps - 1); };
  const int start = toFixed(from);
  const int end = toFixed(to);
  // Edges that round to the same 256th cover nothing, where a sum wrapped at 256 would cover the whole pixel.
  if (pixel(end) == pixel(start)) return {{{pixel(start), std::max(end - start - 1, 0)}, {pixel(end), 0}}};
  return {{{pixel(start), kEdgeSteps - 1 - fraction(start)}, {pixel(end), fraction(end)}}};
}

}  // namespace

void TPixelSurface::PutPixel(int x, int y, TPixel color) {
  if (PointInRect(FDrawableClip, {x, y})) SetPixel(x, y, color);
}

void TPixelSurface::FillRect(TRect rect, TPixel color, int alpha) {
  if (alpha <= 0 || !ClipRect(rect)) return;
  switch (FPenMode) {
    case pmCopy:
      if (alpha >= kFullAlpha) return FillOpaque(*this, rect, color);
      return FillBlended(*this, rect, color, alpha, {chBlue, chGreen, chRed, chAlpha});
    case pmAdd:
      return FillSaturating(*this, rect, color, alpha,
                            {AddPatternRow, Ipp.ippiAddC_8u_C3IRSfs, Ipp.ippiAddC_8u_C4IRSfs});
    case pmSubtract:
      return FillSaturating(*this, rect, color, alpha,
                            {SubPatternRow, Ipp.ippiSubC_8u_C3IRSfs, Ipp.ippiSubC_8u_C4IRSfs});
    case pmChannel: return FillBlended(*this, rect, color, alpha, {FChannel});
    case pmModulate: return;
  }
}

void TPixelSurface::FillRectF(const TRectF& rect, TPixel color, int alpha, TCoverageCurve curve) {
  // A rectangle without width or height, or with an edge that is not a number, covers nothing.
  if (alpha <= 0 || FPenMode == pmModulate || !(rect.Left < rect.Right && rect.Top < rect.Bottom)) return;
  const auto columns = SplitEdges(rect.Left, rect.Right, FDrawableClip.Left, FDrawableClip.Right);
  const auto rows = SplitEdges(rect.Top, rect.Bottom, FDrawableClip.Top, FDrawableClip.Bottom);
  const auto weight = [&](int coverage) { return int(int64_t{CoverageCurves[curve][coverage]} * alpha / kFullAlpha); };

  const TRect inner{columns[0].Position + 1, rows[0].Position + 1, columns[1].Position, rows[1].Position};
  FillRect(inner, color, alpha);
  for (const auto [x, coverage] : columns) FillRect({x, inner.Top, x + 1, inner.Bottom}, color, weight(coverage));
  for (const auto [y, coverage] : rows) {
    FillRect({inner.Left, y, inner.Right, y + 1}, color, weight(coverage));
    for (const TEdge column : columns) {
      if (PointInRect(FDrawableClip, {column.Position, y}))
        BlendPixel(column.Position, y, color, weight(column.Coverage * coverage >> kEdgeBits));
    }
  }
}

void TPixelSurface::FrameRect(const TRect& rect, TPixel color, int alpha, int thickness) {
  const auto [left, top, right, bottom] = rect;
  FillRect({left, top, right, std::min(bottom, top + thickness)}, color, alpha);
  FillRect({left, std::max(top, bottom - thickness), right, bottom}, color, alpha);
  FillRect({left, top + thickness, std::min(right, left + thickness), bottom - thickness}, color, alpha);
  FillRect({std::max(left, right - thickness), top + thickness, right, bottom - thickness}, color, alpha);
}

void TPixelSurface::Frame3D(const TRect& rect, TPixel lightColor, TPixel darkColor, int alpha) {
  // An empty rectangle has no edges to light or shade; its bands would fall on the pixels beside it.
  if (rect.IsEmpty()) return;
  const auto [left, top, right, bottom] = rect;
  FillRect({left, top, right - 1, top + 1}, lightColor, alpha);
  FillRect({left, top + 1, left + 1, bottom - 1}, lightColor, alpha);
  FillRect({left, bottom - 1, right, bottom}, darkColor, alpha);
  FillRect({right - 1, top, right, bottom - 1}, darkColor, alpha);
}

void TPixelSurface::FramedRect(const TRect& rect, TPixel frameColor, TPixel fillColor, int alpha, int thickness) {
  FrameRect(rect, frameColor, alpha, thickness);
  TRect inside = rect;
  RectInflateBy(inside, -thickness);
  FillRect(inside, fillColor, alpha);
}

}  // namespace evo
