// What the name dialog remembers while the library is loaded, and the presets that it reads from a file.

#pragma once

#include <array>
#include <string>
#include <vector>

#include "classlib/Types.h"

namespace evo {

/// The colour or the icon is `kNoValue` where there is none.
struct TNameColor {
  std::wstring Name;
  TColor Color = 0;
  int Icon = 0;

  friend bool operator==(const TNameColor&, const TNameColor&) = default;
};

inline constexpr int kRecentCount = 10;

/// The latest comes first. A colour of 0 marks a place that is still free.
extern std::array<TColor, kRecentCount> RecentColors;
extern std::array<TNameColor, kRecentCount> RecentPresets;
/// Empty unless the program has presets of its own to offer.
extern std::wstring PresetsFileName;

/// These move their argument to the front; a new one pushes the oldest out.
void RememberColor(TColor color);
void RememberPreset(const TNameColor& preset);

/// Each line is "name,colour,icon", where what is no decimal number counts as 0. Other lines are skipped, and so is a
/// file that cannot be read.
std::vector<TNameColor> ReadPresetsFile(const std::wstring& fileName);

void FinalizeNamePresets();

}  // namespace evo
