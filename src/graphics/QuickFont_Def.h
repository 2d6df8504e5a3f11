// The vocabulary of text: flags, filters, hintings and character boxes, which the toolkit shares with the font cache.

#pragma once

#include "services/include/FontCache.h"

namespace evo {

/// Which of the two private-use ranges a character is in: 1 for U+E400..U+E4FF, 2 for U+E500..U+E5FF, else 0.
constexpr int GlyphFontOfChar(wchar_t character) {
  constexpr int kRangeSize = 256;
  if (character < kFirstMarkupChar || character > kLastMarkupChar) return 0;
  return 1 + (character - kFirstMarkupChar) / kRangeSize;
}

}  // namespace evo
