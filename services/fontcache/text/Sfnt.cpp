#include "services/fontcache/text/Sfnt.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace evo::text {
namespace {

using TBytes = std::vector<uint8_t>;
using TByteView = std::span<const uint8_t>;

constexpr uint32_t Tag(std::string_view name) {
  return uint32_t(name[0] << 24 | name[1] << 16 | name[2] << 8 | name[3]);
}

constexpr size_t kHeaderSize = 12;
constexpr size_t kTableCountOffset = 4;
/// In the header of a collection, where the first font's header lies.
constexpr size_t kFirstFontOffset = 12;

// A record of the table directory, and where its fields lie in it.
constexpr size_t kTableRecordSize = 16;
constexpr size_t kTagField = 0;
constexpr size_t kChecksumField = 4;
constexpr size_t kOffsetField = 8;
constexpr size_t kLengthField = 12;

/// The word of "head" that balances the file's checksum.
constexpr size_t kChecksumAdjustmentOffset = 8;

/// Big-endian; what lies beyond the end reads as zeros.
template <class T>
T Read(TByteView bytes, size_t offset) {
  uint32_t value = 0;
  for (size_t i = offset; i < offset + sizeof(T); ++i) value = value << 8 | (i < bytes.size() ? bytes[i] : 0);
  return T(value);
}

void Append16(TBytes& bytes, std::initializer_list<size_t> values) {
  for (const size_t value : values) {
    bytes.push_back(uint8_t(value >> 8));
    bytes.push_back(uint8_t(value));
  }
}

void Append32(TBytes& bytes, std::initializer_list<size_t> values) {
  for (const size_t value : values) Append16(bytes, {value >> 16, value});
}

size_t Padded(size_t size) { return (size + 3) & ~size_t{3}; }

uint32_t Checksum(TByteView bytes) {
  uint32_t sum = 0;
  for (size_t offset = 0; offset < bytes.size(); offset += 4) sum += Read<uint32_t>(bytes, offset);
  return sum;
}

struct TTable {
  uint32_t Tag;
  uint32_t Checksum;
  TByteView Bytes;
};

/// None when the directory or a table is cut off, or tables overlap so much that copying them would be a burden.
std::vector<TTable> ReadTables(TByteView file, size_t header) {
  const size_t count = Read<uint16_t>(file, header + kTableCountOffset);
  if (header + kHeaderSize + count * kTableRecordSize > file.size()) return {};

  std::vector<TTable> tables;
  size_t total = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t record = header + kHeaderSize + i * kTableRecordSize;
    const size_t offset = Read<uint32_t>(file, record + kOffsetField);
    const size_t length = Read<uint32_t>(file, record + kLengthField);
    total += length;
    if (offset + length > file.size() || total > 2 * file.size()) return {};
    tables.push_back({Read<uint32_t>(file, record + kTagField), Read<uint32_t>(file, record + kChecksumField),
                      file.subspan(offset, length)});
  }
  return tables;
}

TBytes BuildNameTable(std::wstring_view family) {
  // Fonts with a symbol character map are named under the symbol encoding, the others under Unicode.
  constexpr size_t kEncodings[] = {0, 1};
  constexpr size_t kWindowsPlatform = 3;
  constexpr size_t kEnglish = 0x409;
  constexpr size_t kTableHeaderSize = 6;
  constexpr size_t kRecordSize = 12;
  constexpr size_t kStyleName = 2;
  constexpr size_t kNames[] = {1, kStyleName, 3, 4, 6};  // family, style, unique, full, PostScript
  constexpr size_t kCount = std::size(kEncodings) * std::size(kNames);
  constexpr std::wstring_view kStyle = L"Regular";

  TBytes table;
  Append16(table, {0, kCount, kTableHeaderSize + kCount * kRecordSize});
  for (const size_t encoding : kEncodings) {
    for (const size_t name : kNames) {
      Append16(table, {kWindowsPlatform, encoding, kEnglish, name});
      if (name == kStyleName)
        Append16(table, {2 * kStyle.size(), 2 * family.size()});
      else
        Append16(table, {2 * family.size(), 0});
    }
  }
  for (const std::wstring_view text : {family, kStyle}) {
    for (const wchar_t character : text) Append16(table, {size_t(character)});
  }
  return table;
}

/// Sets the word in "head" that makes the whole file sum to a constant.
void BalanceChecksum(TBytes& font, size_t headOffset) {
  constexpr uint32_t kFileChecksum = 0xB1B0AFBA;
  const size_t field = headOffset + kChecksumAdjustmentOffset;
  TBytes word;
  Append32(word, {kFileChecksum - Checksum(font) + Read<uint32_t>(font, field)});
  std::ranges::copy(word, font.begin() + ptrdiff_t(field));
}

TBytes WriteFont(uint32_t version, std::span<const TTable> tables) {
  const size_t searchCount = std::bit_floor(tables.size());
  TBytes font;
  Append32(font, {version});
  Append16(font, {tables.size(), searchCount * kTableRecordSize, size_t(std::countr_zero(searchCount)),
                  (tables.size() - searchCount) * kTableRecordSize});

  size_t offset = kHeaderSize + tables.size() * kTableRecordSize;
  size_t headOffset = 0;
  for (const TTable& table : tables) {
    if (table.Tag == Tag("head") && table.Bytes.size() >= kChecksumAdjustmentOffset + sizeof(uint32_t))
      headOffset = offset;
    Append32(font, {table.Tag, table.Checksum, offset, table.Bytes.size()});
    offset += Padded(table.Bytes.size());
  }
  if (headOffset == 0) return {};

  for (const TTable& table : tables) {
    font.insert(font.end(), table.Bytes.begin(), table.Bytes.end());
    font.resize(Padded(font.size()));
  }
  BalanceChecksum(font, headOffset);
  return font;
}

}  // namespace

std::vector<uint8_t> RenameFont(std::span<const uint8_t> file, std::wstring_view family) {
  const size_t header = Read<uint32_t>(file, 0) == Tag("ttcf") ? Read<uint32_t>(file, kFirstFontOffset) : 0;
  std::vector<TTable> tables = ReadTables(file, header);
  // The signature would no longer hold.
  std::erase_if(tables, [](const TTable& table) { return table.Tag == Tag("DSIG"); });

  const auto nameTable = std::ranges::find(tables, Tag("name"), &TTable::Tag);
  if (nameTable == tables.end()) return {};
  const TBytes names = BuildNameTable(family);
  *nameTable = {Tag("name"), Checksum(names), names};
  return WriteFont(Read<uint32_t>(file, header), tables);
}

TKerningTable::TKerningTable(std::span<const uint8_t> table) {
  constexpr size_t kCoverageOffset = 8;
  constexpr size_t kCountOffset = 10;
  constexpr size_t kPairsOffset = 18;
  constexpr size_t kPairSize = 6;
  constexpr uint16_t kHorizontalPairList = 0x0001;
  if (table.size() < kPairsOffset || Read<uint16_t>(table, 0) != 0 ||
      Read<uint16_t>(table, kCoverageOffset) != kHorizontalPairList)
    return;

  // The subtable's 16-bit length overflows in large tables, so only the count is believed.
  const size_t count = std::min<size_t>(Read<uint16_t>(table, kCountOffset), (table.size() - kPairsOffset) / kPairSize);
  if (count == 0) return;
  std::vector<std::pair<uint32_t, int16_t>> pairs(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t offset = kPairsOffset + i * kPairSize;
    pairs[i] = {Read<uint32_t>(table, offset), Read<int16_t>(table, offset + 4)};
  }
  std::ranges::sort(pairs);

  FFirstPairs.resize((pairs.back().first >> 16) + 2);
  for (const auto& [glyphs, amount] : pairs) {
    FPairs.push_back({uint16_t(glyphs), amount});
    ++FFirstPairs[(glyphs >> 16) + 1];
  }
  std::partial_sum(FFirstPairs.begin(), FFirstPairs.end(), FFirstPairs.begin());
}

int TKerningTable::Find(uint16_t leftGlyph, uint16_t rightGlyph) const {
  if (leftGlyph + size_t{1} >= FFirstPairs.size()) return 0;
  const auto end = FPairs.begin() + FFirstPairs[leftGlyph + 1];
  const auto pair =
      std::ranges::lower_bound(FPairs.begin() + FFirstPairs[leftGlyph], end, rightGlyph, {}, &TPair::RightGlyph);
  return pair != end && pair->RightGlyph == rightGlyph ? pair->Amount : 0;
}

}  // namespace evo::text
