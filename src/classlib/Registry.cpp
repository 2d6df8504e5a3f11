/*
 * Reads text and numbers from the registry, holding at most one open key per reader. A key must be
 * opened before its values can be read; without one the results are empty. The INI-style class
 * opens the section anew for each value and closes it again on return.
 */
#include "classlib/Registry.h"

#include "classlib/Strings.h"

namespace evo {

bool TRegistry::OpenKeyReadOnly(const std::wstring& path) {
  // Closing first means that a failed open leaves no key, rather than the previous one.
  CloseKey();
  HKEY key = nullptr;
  if (RegOpenKeyExW(FRootKey, path.c_str(), 0, KEY_READ | FView, &key) != ERROR_SUCCESS) return false;
  FKey = key;
  return true;
}

void TRegistry::CloseKey() {
  if (FKey) RegCloseKey(FKey);
  // Keeps a later call or the destructor from closing the handle twice.
  FKey = nullptr;
}

std::wstring TRegistry::ReadString(const std::wstring& name) const {
  if (!FKey) return {};
  std::wstring text;
  DWORD type = REG_NONE;
  DWORD bytes = MAX_PATH * sizeof(wchar_t);
  LSTATUS status = ERROR_MORE_DATA;
  while (status == ERROR_MORE_DATA) {
    // After ERROR_MORE_DATA `bytes` holds the size needed, so the next round has room; it repeats
    // if the value grows in between. The extra character covers an odd byte count.
    text.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    status = RegQueryValueExW(FKey, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &bytes);
  }
  if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};

  // Whoever wrote the value may have stored no terminator, or several.
  text.resize(wcsnlen(text.data(), bytes / sizeof(wchar_t)));
  return text;
}

std::vector<std::wstring> TRegistry::GetValueNames() const {
  if (!FKey) return {};
  constexpr DWORD kLongestName = 16383;
  std::wstring buffer(kLongestName + 1, L'\0');
  std::vector<std::wstring> names;
  for (DWORD index = 0;; ++index) {
    // The call replaces the buffer size with the name's length, so it is set again for each name.
    DWORD length = kLongestName + 1;
    if (RegEnumValueW(FKey, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(buffer.data(), length);
  }
  return names;
}

std::wstring TRegIniFile::ReadString(const std::wstring& section, const std::wstring& name) const {
  TRegistry registry(FRootKey);
  return registry.OpenKeyReadOnly(section) ? registry.ReadString(name) : std::wstring();
}

int32_t TRegIniFile::ReadInteger(const std::wstring& section, const std::wstring& name, int32_t fallback) const {
  return StrToIntDef(ReadString(section, name), fallback);
}

}  // namespace evo
