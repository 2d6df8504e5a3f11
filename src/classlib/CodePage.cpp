#include "classlib/CodePage.h"

#include "classlib/Win32.h"

namespace evo {

std::wstring FromSystemCodePage(std::string_view bytes) {
  std::wstring text(bytes.size(), L'\0');
  text.resize(MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), text.data(), int(text.size())));
  return text;
}

std::string ToSystemCodePage(std::wstring_view text) {
  constexpr size_t kMostBytesInUnit = 4;
  const DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  std::string bytes(text.size() * kMostBytesInUnit, '\0');
  bytes.resize(WideCharToMultiByte(CP_ACP, flags, text.data(), int(text.size()), bytes.data(), int(bytes.size()),
                                   nullptr, nullptr));
  return bytes;
}

}  // namespace evo
