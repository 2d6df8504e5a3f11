// Fills that repeat four pixels along each row: dithered gradients and patterns.

#include <algorithm>

#include "classlib/Rounding.h"
#include "graphics/PixelRows.h"
#include "graphics/PixelSurface.h"
#include "graphics/PixelSurface/Depths.h"

namespace evo {
namespace {

/// The side of the square cell in which dithers and patterns repeat.
constexpr int kCell = 4;
constexpr int kChannels = 4;

/// In sixteenths of a channel's step.
constexpr int kDitherSteps = 16;
constexpr int kDitherMatrix[kCell][kCell] = {{4, 0, 12, 8}, {13, 9, 5, 1}, {6, 2, 14, 10}, {15, 11, 7, 3}};

/// Which of the three colours each pixel of a cell takes, by `TPatternKind`.
constexpr uint8_t kPatternCells[][kCell][kCell] = {
    {{1, 2, 1, 2}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 1}},  // pkCheckers
    {{1, 3, 2, 3}, {3, 1, 3, 2}, {2, 3, 1, 3}, {3, 2, 3, 1}},  // pkStripes
    {{2, 3, 1, 3}, {3, 2, 3, 2}, {1, 3, 2, 3}, {3, 2, 3, 2}},  // pkWeave
    {{1, 3, 1, 1}, {1, 1, 1, 1}, {1, 3, 1, 1}, {3, 2, 3, 1}},  // pkLattice
    {{1, 1, 1, 1}, {1, 2, 3, 1}, {1, 3, 3, 1}, {1, 1, 1, 1}},  // pkDots
};

/// Lays `patternOfRow(y)`, which is already multiplied by `alpha`, over each row of a clipped rectangle.
void ApplyPatterns(const TPixelSurface& surface, const TRect& rect, int alpha, auto patternOfRow) {
  const TPenMode mode = surface.PenMode();
  if (mode != pmCopy && mode != pmAdd && mode != pmSubtract) return;
  const int count = rect.Width();
  EditRows(surface, rect, 24, [&](uint8_t* row, int y, int bytesPerPixel) {
    const TPixelPattern pattern = patternOfRow(y);
    if (mode == pmSubtract) return SubPatternRow(row, count, pattern, bytesPerPixel);
    if (mode == pmCopy) {
      if (alpha >= kFullAlpha) return CopyPatternRow(row, count, pattern, bytesPerPixel);
      const auto kept = uint16_t(kFullAlpha - alpha);
      bytesPerPixel == 4 ? MulRow32(row, count, kept) : BlendFillRow24(row, count, 0, {kept, kept, kept, kept});
    }
    AddPatternRow(row, count, pattern, bytesPerPixel);
  });
}

int PlaceInCell(int coordinate) { return coordinate & (kCell - 1); }

/// From 0 at the top colour to 1 at the bottom colour.
double GradientPosition(const TRect& rect, int y, TGradientFlags flags) {
  const double row = double(y) - rect.Top;
  const double height = double(rect.Bottom) - rect.Top;
  const double position = flags.Has(gfEndsOutside) ? (row + 1) / (height + 1) : row / std::max(height - 1, 1.0);
  return flags.Has(gfQuadratic) ? position * position : position;
}

/// `cell` is the place of the first pixel from the dither origin. Each channel takes another row of the matrix.
TPixelPattern Dither(const double (&channels)[kChannels], TPoint cell) {
  TPixelPattern pattern{};
  for (int channel = 0; channel < kChannels; ++channel) {
    const int* const offsets = kDitherMatrix[PlaceInCell(cell.Y + channel)];
    for (int i = 0; i < kCell; ++i) {
      const int value = Floor(channels[channel] + offsets[PlaceInCell(cell.X + i)] / double(kDitherSteps));
      pattern[i] |= TPixel(std::clamp(value, 0, 255)) << 8 * channel;
    }
  }
  return pattern;
}

}  // namespace

void TPixelSurface::GradientRect(const TRect& rect, TPixel topColor, TPixel bottomColor, int alpha,
                                 TGradientFlags flags) {
  if (!flags.Has(gfKeepDitherOrigin)) SetDitherOrigin(rect.Left, rect.Top);
  if (TRect visible = rect; alpha > 0 && ClipRect(visible)) {
    ApplyPatterns(*this, visible, alpha, [&](int y) {
      const double position = GradientPosition(rect, y, flags);
      double channels[kChannels];
      for (int channel = 0; channel < kChannels; ++channel) {
        const int top = ChannelOf(topColor, channel);
        channels[channel] = (top + (ChannelOf(bottomColor, channel) - top) * position) * alpha / kFullAlpha;
      }
      return Dither(channels, TPoint{visible.Left, y} - FDitherOrigin);
    });
  }
  if (!flags.Has(gfKeepDitherOrigin)) ResetDitherOrigin();
}

void TPixelSurface::PatternFill(TRect rect, TPixel color1, TPixel color2, TPixel color3, TPatternKind kind) {
  if (!ClipRect(rect)) return;
  const TPixel colors[] = {color1, color2, color3};
  const auto& cell = kPatternCells[kind <= pkDots ? kind : pkCheckers];
  ApplyPatterns(*this, rect, kFullAlpha, [&](int y) {
    const TPoint first = TPoint{rect.Left, y} - FDitherOrigin;
    TPixelPattern pattern;
    for (int i = 0; i < kCell; ++i) pattern[i] = colors[cell[PlaceInCell(first.Y)][PlaceInCell(first.X + i)] - 1];
    return pattern;
  });
}

}  // namespace evo
