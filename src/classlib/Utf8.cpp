#include "classlib/Utf8.h"

#include "classlib/Win32.h"

namespace evo {

std::string ToUtf8(std::wstring_view text) {
  const auto convert = [text](char* out, size_t capacity) {
    return WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out, static_cast<int>(capacity),
                               nullptr, nullptr);
  };
  std::string result(convert(nullptr, 0), '\0');
  convert(result.data(), result.size());
  return result;
}

std::wstring FromUtf8(std::string_view text) {
  const auto convert = [text](wchar_t* out, size_t capacity) {
    return MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out, static_cast<int>(capacity));
  };
  std::wstring result(convert(nullptr, 0), L'\0');
  convert(result.data(), result.size());
  return result;
}

}  // namespace evo
