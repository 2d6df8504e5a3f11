// The fields that may open the long part of a hint. They speak to the host, and are no part of a name.

#pragma once

#include <string_view>

namespace evo {

/// The text after its leading fields. A field is "^" and a letter, or a key field: "^^", "^_" or "^`" up to and
/// including the next "^".
constexpr std::wstring_view StripHintFields(std::wstring_view text) {
  while (text.size() >= 2 && text[0] == L'^') {
    const bool isKeyField = text[1] == L'^' || text[1] == L'_' || text[1] == L'`';
    text.remove_prefix(2);
    if (const size_t end = text.find(L'^'); isKeyField && end != std::wstring_view::npos) text.remove_prefix(end + 1);
  }
  return text;
}

}  // namespace evo
