// The pixels of a glyph: its outline rasterised and filtered.

#pragma once

#include <cstdint>
#include <vector>

#include "services/fontcache/text/Outline.h"
#include "services/include/FontCache.h"
#include "services/raster/Rasteriser.h"

namespace evo::text {

/// Coverage, 0..255, of the pixels around a glyph's origin.
struct TMask {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  /// 3 for the red, green and blue stripes of a pixel.
  int Channels = 1;
  std::vector<uint8_t> Coverage;

  uint8_t* Row(int y) { return Coverage.data() + ptrdiff_t{y} * Width * Channels; }
  const uint8_t* Row(int y) const { return Coverage.data() + ptrdiff_t{y} * Width * Channels; }
};

struct TGlyphImage {
  /// In the text's colour.
  TMask Ink;
  /// In black, under the ink of the whole text. Empty with most filters.
  TMask Shadow;

  size_t Bytes() const { return sizeof(TGlyphImage) + Ink.Coverage.size() + Shadow.Coverage.size(); }
};

/// Makes the images of one face.
class TGlyphFilter {
 public:
  explicit TGlyphFilter(const TFontCacheParams& params);

  /// The most pixels by which an image reaches beyond those that its outline touches.
  int Spread() const;
  bool HasShadow() const { return FFilter == QFF_LightShadow || FFilter == QFF_StrongShadow; }
  /// Whether edges are to be drawn with more body than their coverage.
  bool AddsBody() const { return FFilter != QFF_None; }

  TGlyphImage Render(const TPolygons& shape, const raster::TMatrix& toPixels, raster::TFillRule rule) const;

 private:
  TMask Sharpened(TMask mask) const;
  TMask Halo(const TMask& ink, double gain) const;
  TMask Shadow(const TMask& ink, double gain) const;

  TQFFilter FFilter;
  bool FStriped;
  /// Of blurs and halos, and the drop of shadows.
  int FRadius;
  uint8_t FContrast[256];
};

}  // namespace evo::text
