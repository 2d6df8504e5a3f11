#include "support/ShellFolders.h"

#include "classlib/FileNames.h"
#include "classlib/Win32.h"
#include "support/ErrorMode.h"

// Only after <windows.h>.
#include <shlobj.h>

namespace evo {
namespace {

bool LinkLeadsSomewhere(const std::wstring& path) {
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const HANDLE target = CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  return target != INVALID_HANDLE_VALUE && CloseHandle(target);
}

std::wstring FolderOfModule(HMODULE module) {
  wchar_t path[2 * MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, std::size(path));
  const bool isCutOff = length == std::size(path);
  return isCutOff ? std::wstring() : ExtractFilePath({path, length});
}

}  // namespace

bool SafeFileExists(const std::wstring& path) {
  const TErrorModeScope quiet(SEM_FAILCRITICALERRORS);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  return !(attributes & FILE_ATTRIBUTE_REPARSE_POINT) || LinkLeadsSomewhere(path);
}

std::wstring GetTempFolder() {
  wchar_t path[MAX_PATH + 1];
  const DWORD length = GetTempPathW(std::size(path), path);
  return length > 0 && length < std::size(path) ? AddBackslash(path) : L"c:\\Temp\\";
}

std::wstring GetShellFolder(int csidl) {
  wchar_t path[MAX_PATH];
  return SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK ? AddBackslash(path)
                                                                                     : GetTempFolder();
}

std::wstring GetExeFolder() { return FolderOfModule(nullptr); }

std::wstring GetLibraryFolder() { return FolderOfModule(ThisModule()); }

}  // namespace evo
