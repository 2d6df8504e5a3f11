// Text in the system's 8-bit code page, as some interfaces and files want it.

#pragma once

#include <string>
#include <string_view>

namespace evo {

std::wstring FromSystemCodePage(std::string_view bytes);
/// A character that the code page lacks becomes a question mark, never a look-alike.
std::string ToSystemCodePage(std::wstring_view text);

}  // namespace evo
