// Picking texts out of lists.

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace evo {

/// Takes the text up to the first comma, and the comma, off `items`; without a comma, all of it.
std::wstring ExtractFirstItem(std::wstring& items);
/// The position of the first value equal to `text`, letter case included, or -1.
int IndexOfStr(std::wstring_view text, std::span<const std::wstring_view> values);

}  // namespace evo
