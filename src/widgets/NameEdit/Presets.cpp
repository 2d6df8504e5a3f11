/*
 * Keeps two lists of recent choices, each of a fixed length, and reads presets from a text file.
 * Both lists go through one template that shifts entries inside the array.
 */
#include "widgets/NameEdit/Presets.h"

#include <algorithm>

#include "classlib/Strings.h"
#include "support/ColorTools.h"
#include "support/TextFile.h"
#include "support/TextTools.h"

namespace evo {

constinit std::array<TColor, kRecentCount> RecentColors{};
std::array<TNameColor, kRecentCount> RecentPresets;
std::wstring PresetsFileName;

namespace {

// The value comes as a copy, since a caller's reference may point into this array, whose elements
// the shift overwrites.
template <class T>
void MoveToFront(std::array<T, kRecentCount>& recents, T value) {
  // The search leaves out the last place, so a value that is not found ends up there and the
  // oldest entry is overwritten. With A, B, C in front, remembering C gives C, A, B and leaves the
  // rest alone.
  const auto leaving = std::find(recents.begin(), recents.end() - 1, value);
  std::move_backward(recents.begin(), leaving, leaving + 1);
  recents.front() = std::move(value);
}

}  // namespace

void RememberColor(TColor color) { MoveToFront(RecentColors, color); }

void RememberPreset(const TNameColor& preset) { MoveToFront(RecentPresets, preset); }

std::vector<TNameColor> ReadPresetsFile(const std::wstring& fileName) {
  std::vector<TNameColor> presets;
  TTextFile file;
  if (!OpenTextFileForRead(file, fileName)) return presets;
  while (!file.Eof()) {
    std::wstring line = file.ReadLine();
    // A line of other than three fields, or without a name, is no preset.
    if (std::ranges::count(line, L',') != 2 || line.starts_with(L',')) continue;
    TNameColor& preset = presets.emplace_back();
    preset.Name = ExtractFirstItem(line);
    preset.Color = ColorWithAlpha(StrToIntDef(ExtractFirstItem(line), 0), 0);
    // What is left of the line is the icon, cut to its low byte: 300 becomes 44.
    preset.Icon = uint8_t(StrToIntDef(line, 0));
  }
  return presets;
}

void FinalizeNamePresets() {
  RecentColors = {};
  RecentPresets = {};
  PresetsFileName.clear();
}

}  // namespace evo
