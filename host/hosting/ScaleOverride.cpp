/*
 * Copies the user's shared settings to a temporary key, writes the wanted PPI into the copy, and
 * maps HKEY_CURRENT_USER to it. The mapping holds for the whole process, all threads included,
 * until the destructor lifts it.
 */
#include "host/hosting/ScaleOverride.h"

#include "classlib/Exceptions.h"
#include "classlib/Handles.h"

namespace evo {
namespace {

using TKey = TUniqueHandle<HKEY, &RegCloseKey>;

constexpr wchar_t kSharedSettings[] = L"Software\\Halvorn\\Shared";
constexpr wchar_t kGuiSettings[] = L"General";
constexpr const wchar_t* kScaleSettings[] = {L"Main PPI", L"Popups PPI", L"Toolbars PPI", L"Rounded PPI"};

// On failure the key stays null, which callers test in place of a status.
TKey CreateKey(HKEY parent, const wchar_t* path) {
  HKEY key = nullptr;
  RegCreateKeyExW(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  return TKey(key);
}

// The order matters. Copying after the scale values were written could overwrite them, and
// redirecting first would hide the real settings from the copy.
bool Redirect(const std::wstring& copyPath, int ppi) {
  const TKey root = CreateKey(HKEY_CURRENT_USER, copyPath.c_str());
  const TKey settings = root ? CreateKey(root.get(), kSharedSettings) : nullptr;
  if (!settings) return false;
  // The user may have no settings to copy.
  RegCopyTreeW(HKEY_CURRENT_USER, kSharedSettings, settings.get());

  const std::wstring value = std::to_wstring(ppi);
  // The size is in bytes and includes the null: "144" takes (3 + 1) * 2 = 8.
  const auto size = DWORD((value.size() + 1) * sizeof(wchar_t));
  for (const wchar_t* name : kScaleSettings) {
    if (RegSetKeyValueW(settings.get(), kGuiSettings, name, REG_SZ, value.c_str(), size) != ERROR_SUCCESS) return false;
  }
  return RegOverridePredefKey(HKEY_CURRENT_USER, root.get()) == ERROR_SUCCESS;
}

}  // namespace

TScaleOverride::TScaleOverride(int ppi)
    : FCopyPath(L"Software\\EventShaperHost" + std::to_wstring(GetCurrentProcessId())) {
  if (Redirect(FCopyPath, ppi)) return;
  // The destructor does not run for a constructor that throws, so a half-made copy is removed
  // here.
  RegDeleteTreeW(HKEY_CURRENT_USER, FCopyPath.c_str());
  throw Exception("Cannot set the display scale");
}

TScaleOverride::~TScaleOverride() {
  // The mapping goes first; otherwise the deletion would look for the copy's path inside the copy.
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegDeleteTreeW(HKEY_CURRENT_USER, FCopyPath.c_str());
}

}  // namespace evo
