// Small operations on text. None of them depends on the user's locale.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace evo {

/// Changes A to Z only.
std::wstring LowerCase(std::wstring_view text);
/// Without the spaces and control characters at either end.
std::wstring_view Trim(std::wstring_view text);
/// `fallback` unless the trimmed text is a 32-bit decimal integer, with or without a sign.
int32_t StrToIntDef(std::wstring_view text, int32_t fallback);

}  // namespace evo
