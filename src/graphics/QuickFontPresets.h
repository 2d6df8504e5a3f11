// The named fonts that the toolkit's controls use: "P_Normal" and its kin.

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "graphics/QuickFont.h"

namespace evo {

const std::vector<std::unique_ptr<TQuickFont>>& PresetFonts();
/// Ignores letter case; -1 when there is no such preset.
int IndexOfPreset(std::wstring_view name);
/// Takes the place of the preset of the same name, if there is one.
void RegisterPreset(std::unique_ptr<TQuickFont> font);

/// Fills the font folders and the presets.
void BuildPresets();
void FreePresets();

}  // namespace evo
