// GDI palettes, shared between bitmaps with the same colours.

#pragma once

#include <memory>
#include <span>
#include <vector>

#include "classlib/Handles.h"

namespace evo {

struct TPaletteItem {
  /// Tells most palettes apart without comparing their entries.
  uint32_t Key = 0;
  std::vector<TPixel> Entries;
  TGdiObject<HPALETTE> Palette;
};

/// The palette is deleted when its last reference is released.
using TPaletteRef = std::shared_ptr<const TPaletteItem>;

class TPaletteManager {
 public:
  /// Up to 256 entries.
  TPaletteRef AcquirePalette(std::span<const TPixel> entries);

 private:
  std::vector<std::weak_ptr<const TPaletteItem>> FItems;
};

TPaletteManager& PaletteManager();

}  // namespace evo
