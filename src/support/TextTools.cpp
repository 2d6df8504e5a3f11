#include "support/TextTools.h"

#include <algorithm>

namespace evo {

std::wstring ExtractFirstItem(std::wstring& items) {
  std::wstring first = items.substr(0, items.find(L','));
  items.erase(0, first.size() + 1);
  return first;
}

int IndexOfStr(std::wstring_view text, std::span<const std::wstring_view> values) {
  const auto found = std::find(values.begin(), values.end(), text);
  return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

}  // namespace evo
