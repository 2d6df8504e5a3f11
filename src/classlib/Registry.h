// Reading the registry: one key at a time, or in the manner of an INI file.

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "classlib/Win32.h"

namespace evo {

/// Reads the values of one key. What is missing, unreadable or not text reads as empty; nothing is reported.
class TRegistry {
 public:
  /// `view` is KEY_WOW64_32KEY for the keys of 32-bit programs, 0 for the native ones.
  explicit TRegistry(HKEY rootKey = HKEY_CURRENT_USER, REGSAM view = 0) : FRootKey(rootKey), FView(view) {}
  ~TRegistry() { CloseKey(); }
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  /// Closes the present key and opens `path` below the root; false when there is no such key.
  bool OpenKeyReadOnly(const std::wstring& path);
  void CloseKey();

  std::wstring ReadString(const std::wstring& name) const;
  /// In the order in which the registry lists them.
  std::vector<std::wstring> GetValueNames() const;

 private:
  HKEY FRootKey;
  REGSAM FView;
  HKEY FKey = nullptr;
};

/// The registry as an INI file: a section is a key path, and numbers are stored as decimal text.
class TRegIniFile {
 public:
  explicit TRegIniFile(HKEY rootKey = HKEY_CURRENT_USER) : FRootKey(rootKey) {}

  std::wstring ReadString(const std::wstring& section, const std::wstring& name) const;
  /// `fallback` unless the value is text that spells a 32-bit decimal integer.
  int32_t ReadInteger(const std::wstring& section, const std::wstring& name, int32_t fallback) const;

 private:
  HKEY FRootKey;
};

}  // namespace evo
