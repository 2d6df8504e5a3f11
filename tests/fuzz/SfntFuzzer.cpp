// Font files are outside input: whatever they hold, renaming and kerning stay inside them.

#include <cstdlib>

#include "services/fontcache/text/Sfnt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> renamed = evo::text::RenameFont({data, size}, L"Name");
  if (renamed.size() % 4 != 0) std::abort();

  const evo::text::TKerningTable kerning({data, size});
  for (const uint16_t glyph : {0, 1, 0x100, 0xFFFF}) kerning.Find(glyph, glyph);
  return 0;
}
