// Composes laid-out text into premultiplied pixels.

#pragma once

#include <array>
#include <cstdint>

#include "services/fontcache/text/TextLayout.h"

namespace evo::text {

/// A colour, and for each coverage the share of it, 0..256, that a pixel takes.
class TTextPen {
 public:
  /// Cheap when called again with the same values.
  void Prepare(uint32_t color, int alpha, bool addsBody);

  uint32_t Color() const { return FColor; }
  uint32_t Share(uint8_t coverage) const { return FShares[coverage]; }

 private:
  uint32_t FColor = 0;
  int FAlpha = 0;
  int FBody = 0;
  std::array<uint16_t, 256> FShares{};
};

class TTextPainter {
 public:
  /// Writes only inside the request's pixels.
  void Paint(const TTextLayout& layout, TGlyphSet& glyphs, const TFontCacheTextRequest& request);

 private:
  TTextPen FInkPen;
  TTextPen FShadowPen;
};

}  // namespace evo::text
