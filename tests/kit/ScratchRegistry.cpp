/*
 * Points this process's machine root and user root at two volatile keys, both under one path in
 * the real user's root that carries the process id. The constructor clears that path and then
 * redirects; the destructor lifts both redirections and deletes the path. The writers create the
 * key they are given if it is missing.
 */
#include "tests/kit/ScratchRegistry.h"

#include <gtest/gtest.h>

namespace evo {
namespace {

HKEY CreateVolatileKey(HKEY root, const std::wstring& path) {
  HKEY key = nullptr;
  EXPECT_EQ(
      RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
      ERROR_SUCCESS);
  return key;
}

void Redirect(HKEY root, const std::wstring& path) {
  const HKEY key = CreateVolatileKey(HKEY_CURRENT_USER, path);
  EXPECT_EQ(RegOverridePredefKey(root, key), ERROR_SUCCESS);
  RegCloseKey(key);
}

}  // namespace

TScratchRegistry::TScratchRegistry() : FPath(L"Software\\EventShaperTests" + std::to_wstring(GetCurrentProcessId())) {
  RegDeleteTreeW(HKEY_CURRENT_USER, FPath.c_str());
  // The user's root goes last: once redirected, it would no longer lead to the real root that
  // FPath starts from.
  Redirect(HKEY_LOCAL_MACHINE, FPath + L"\\Machine");
  Redirect(HKEY_CURRENT_USER, FPath + L"\\User");
}

TScratchRegistry::~TScratchRegistry() {
  // Lifted before the deletion, which must find FPath in the real root.
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegDeleteTreeW(HKEY_CURRENT_USER, FPath.c_str());
}

void TScratchRegistry::WriteString(HKEY root, const std::wstring& path, const std::wstring& name,
                                   const std::wstring& text) {
  // The terminating null is counted: "ab" is stored as 6 bytes.
  WriteBytes(root, path, name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

void TScratchRegistry::WriteBytes(HKEY root, const std::wstring& path, const std::wstring& name, DWORD type,
                                  const void* data, size_t size) {
  const HKEY key = CreateVolatileKey(root, path);
  EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
  RegCloseKey(key);
}

}  // namespace evo
