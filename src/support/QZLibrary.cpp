#include "support/QZLibrary.h"

#include "classlib/FileNames.h"
#include "classlib/Registry.h"
#include "classlib/Strings.h"
#include "support/ErrorMode.h"
#include "support/ShellFolders.h"

namespace evo {
namespace {

constexpr wchar_t kPathsKey[] = L"Software\\Halvorn\\Shared\\Paths";
constexpr wchar_t k64BitEnding[] = L"_x64.dll";

/// Each is empty or ends in a backslash.
struct TSearchFolders {
  std::wstring SharedFolder;
  std::wstring EngineFolder;
  std::wstring ExeFolder;
  // Searched last, so that the product also runs as one folder, installed where no registry names it.
  std::wstring LibraryFolder;
} Folders;

std::wstring ReadPath(HKEY root, REGSAM view, const wchar_t* name) {
  TRegistry registry(root, view);
  return registry.OpenKeyReadOnly(kPathsKey) ? registry.ReadString(name) : std::wstring();
}

std::wstring ReadUserOrMachinePath(const wchar_t* name, REGSAM machineView) {
  std::wstring path = ReadPath(HKEY_CURRENT_USER, 0, name);
  return path.empty() ? ReadPath(HKEY_LOCAL_MACHINE, machineView, name) : path;
}

std::wstring LibraryFileName(std::wstring_view name, bool want64) {
  std::wstring file(name);
  if (ExtractFileExt(file).empty()) file += L".dll";
  if (!want64) return file;
  return ExtractFileName(LowerCase(name).ends_with(k64BitEnding) ? file : ChangeFileExt(file, k64BitEnding));
}

}  // namespace

std::wstring GetSharedDllFolder() { return AddBackslash(ReadUserOrMachinePath(L"Shared DLLs", KEY_WOW64_32KEY)); }

std::wstring GetEngineDllPath() {
  const std::wstring engine = ReadUserOrMachinePath(L"Tonwerk engine", 0);
  return engine.empty() ? engine : ExtractFilePath(engine) + L"TWEngine_x64.dll";
}

std::wstring GetEngineFolder() { return AddBackslash(ExtractFilePath(GetEngineDllPath())); }

void InitSharedFolders() {
  if (!Folders.SharedFolder.empty()) return;
  Folders = {GetSharedDllFolder(), GetEngineFolder(), GetExeFolder(), GetLibraryFolder()};
  if (Folders.SharedFolder.empty()) Folders.SharedFolder = Folders.EngineFolder;
}

void FinalizeSharedFolders() { Folders = {}; }

std::wstring ResolveSharedLibraryPath(std::wstring_view name, bool want64) {
  std::wstring file = LibraryFileName(name, want64);
  for (const std::wstring* folder :
       {&Folders.SharedFolder, &Folders.EngineFolder, &Folders.ExeFolder, &Folders.LibraryFolder}) {
    // An unknown folder would stand for the current one, where anybody's file may lie.
    if (!folder->empty() && SafeFileExists(*folder + file)) return *folder + file;
  }
  return file;
}

HMODULE LoadSharedLibrary(std::wstring_view name, bool want64) {
  InitSharedFolders();
  const std::wstring path = ResolveSharedLibraryPath(name, want64);
  const std::wstring folder = ExtractFilePath(path);
  SetDllDirectoryW((folder.empty() ? Folders.SharedFolder : folder).c_str());

  const TErrorModeScope quiet(SEM_NOOPENFILEERRORBOX);
  return LoadLibraryW(path.c_str());
}

}  // namespace evo
