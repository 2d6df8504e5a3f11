// The little of the TrueType and OpenType file format that GDI does not read for us.

#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace evo::text {

/// A font file with the tables of `file` (of its first font, if it is a collection) under another family name.
/// Empty when `file` is not a whole font.
std::vector<uint8_t> RenameFont(std::span<const uint8_t> file, std::wstring_view family);

/// The horizontal pairs of a "kern" table. GDI's own list is cut short in fonts with many pairs.
class TKerningTable {
 public:
  TKerningTable() = default;
  explicit TKerningTable(std::span<const uint8_t> table);

  /// In font units.
  int Find(uint16_t leftGlyph, uint16_t rightGlyph) const;

 private:
  struct TPair {
    uint16_t RightGlyph;
    int16_t Amount;
  };

  /// Sorted by both glyphs. Those with left glyph g run from FFirstPairs[g] to FFirstPairs[g + 1].
  std::vector<TPair> FPairs;
  std::vector<uint32_t> FFirstPairs;
};

}  // namespace evo::text
