// Between the library's text and UTF-8. What is malformed becomes U+FFFD.

#pragma once

#include <string>
#include <string_view>

namespace evo {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);
/// A null pointer is the empty text.
inline std::wstring FromUtf8(const char* text) { return text ? FromUtf8(std::string_view(text)) : std::wstring(); }

}  // namespace evo
