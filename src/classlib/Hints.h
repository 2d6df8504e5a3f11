// The two parts of a hint, "short|long". A hint without a bar is both.

#pragma once

#include <string_view>

namespace evo {

constexpr std::wstring_view GetShortHint(std::wstring_view hint) { return hint.substr(0, hint.find(L'|')); }

constexpr std::wstring_view GetLongHint(std::wstring_view hint) {
  const size_t bar = hint.find(L'|');
  return bar == std::wstring_view::npos ? hint : hint.substr(bar + 1);
}

}  // namespace evo
