/*
 * Hands out GDI palettes from a cache of weak references, so that callers with equal colours share
 * one handle. A request first drops the entries whose palettes are gone, then looks for a match by
 * key and by full comparison, and creates a palette only when neither finds one. The cache itself
 * keeps no palette alive.
 */
#include "graphics/DIBmp/PaletteManager.h"

#include <algorithm>

#include "graphics/PixelFormat.h"

namespace evo {
namespace {

uint32_t KeyOf(std::span<const TPixel> entries) {
  auto key = uint32_t(entries.size());
  for (const TPixel entry : entries)
    key += ChannelOf(entry, chBlue) + ChannelOf(entry, chGreen) + ChannelOf(entry, chRed);
  // A plain sum ignores order, so black and white give 2 + 765 = 767 either way round, and equal
  // keys still need their entries compared.
  return key;
}

TGdiObject<HPALETTE> MakePalette(std::span<const TPixel> entries) {
  struct {
    WORD Version = 0x300;
    WORD Count = 0;
    PALETTEENTRY Entries[256]{};
  } logical;
  for (const TPixel entry : entries) {
    logical.Entries[logical.Count++] = {BYTE(ChannelOf(entry, chRed)), BYTE(ChannelOf(entry, chGreen)),
                                        BYTE(ChannelOf(entry, chBlue)), 0};
  }
  return TGdiObject<HPALETTE>(CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical)));
}

}  // namespace

TPaletteRef TPaletteManager::AcquirePalette(std::span<const TPixel> entries) {
  std::erase_if(FItems, [](const auto& item) { return item.expired(); });
  const uint32_t key = KeyOf(entries);
  for (const auto& known : FItems) {
    if (TPaletteRef item = known.lock(); item->Key == key && std::ranges::equal(item->Entries, entries)) return item;
  }
  auto item =
      std::make_shared<const TPaletteItem>(TPaletteItem{key, {entries.begin(), entries.end()}, MakePalette(entries)});
  FItems.push_back(item);
  return item;
}

TPaletteManager& PaletteManager() {
  static constinit TPaletteManager manager;
  return manager;
}

}  // namespace evo
