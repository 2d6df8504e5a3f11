// A hint is "short|long"; one without a bar is both.

#pragma once

#include <string_view>

namespace evo {

constexpr std::wstring_view GetLongHint(std::wstring_view hint) {
  const size_t bar = hint.find(L'|');
  return bar == std::wstring_view::npos ? hint : hint.substr(bar + 1);
}

}  // namespace evo
