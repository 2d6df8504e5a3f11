// Finding and loading the shared DLLs, the system's folders, and text files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "classlib/Handles.h"
#include "support/FontCacheLibrary.h"
#include "support/QZLibrary.h"
#include "support/ShellFolders.h"
#include "support/TextFile.h"
#include "tests/kit/Pump.h"
#include "tests/kit/ScratchRegistry.h"

namespace evo {
namespace {

const std::wstring kPathsKey = L"Software\\Halvorn\\Shared\\Paths";

// Gives each test an empty registry and its own folder. The destructor also undoes process-wide
// state, namely the DLL directory and the cached shared folders, which would otherwise reach the
// next test.
class Files : public testing::Test {
 protected:
  ~Files() override {
    SetDllDirectoryW(nullptr);
    FinalizeSharedFolders();
    std::filesystem::remove_all(FRoot);
  }

  // The default contents make a file that exists but cannot be loaded as a DLL. Binary mode keeps
  // line ends exactly as given.
  std::wstring WriteFile(const std::wstring& name, std::string_view contents = "not a module") {
    const std::filesystem::path path = FRoot + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }

  void SetPath(HKEY root, const wchar_t* name, const std::wstring& path) {
    FRegistry.WriteString(root, kPathsKey, name, path);
    // The folders are read once and cached, so a changed registry value takes effect only after
    // this restart.
    FinalizeSharedFolders();
    InitSharedFolders();
  }

  TScratchRegistry FRegistry;
  // The process id keeps test runs at the same time out of each other's files.
  const std::wstring FRoot = GetTempFolder() + L"FilesTest" + std::to_wstring(GetCurrentProcessId()) + L"\\";
};

std::wstring DllDirectory() {
  wchar_t folder[MAX_PATH]{};
  GetDllDirectoryW(MAX_PATH, folder);
  return folder;
}

TEST_F(Files, TheUsersPathsGoBeforeTheMachines) {
  EXPECT_EQ(GetSharedDllFolder(), L"");
  EXPECT_EQ(GetEngineDllPath(), L"");

  SetPath(HKEY_LOCAL_MACHINE, L"Tonwerk engine", L"D:\\Host\\Any.exe");
  // An empty user value does not hide the machine's. The file name in the stored path is ignored;
  // its folder is what counts.
  SetPath(HKEY_CURRENT_USER, L"Tonwerk engine", L"");
  EXPECT_EQ(GetEngineDllPath(), L"D:\\Host\\TWEngine_x64.dll");

  SetPath(HKEY_CURRENT_USER, L"Tonwerk engine", L"E:\\Mine\\Any.exe");
  SetPath(HKEY_CURRENT_USER, L"Shared DLLs", L"E:\\Shared");
  EXPECT_EQ(GetEngineFolder(), L"E:\\Mine\\");
  EXPECT_EQ(GetSharedDllFolder(), L"E:\\Shared\\");
}

// None of these files exist, so the bare name comes back. Folder and extension are dropped, the
// dot in v1.2 is not taken for an extension, and a suffix already present in any case is not
// doubled.
TEST_F(Files, ALibraryNameTakesIts64BitForm) {
  EXPECT_EQ(ResolveSharedLibraryPath(L"none", true), L"none_x64.dll");
  EXPECT_EQ(ResolveSharedLibraryPath(L"C:\\v1.2\\none.ocx", true), L"none_x64.dll");
  EXPECT_EQ(ResolveSharedLibraryPath(L"None_X64.DLL", true), L"None_X64.DLL");
  EXPECT_EQ(ResolveSharedLibraryPath(L"none", false), L"none.dll");
}

TEST_F(Files, TheFirstFolderThatHoldsALibraryWins) {
  const auto resolve = [] { return ResolveSharedLibraryPath(L"SharedFontCache.dll", true); };
  SetPath(HKEY_CURRENT_USER, L"Shared DLLs", FRoot + L"shared");
  SetPath(HKEY_CURRENT_USER, L"Tonwerk engine", FRoot + L"engine\\Any.exe");
  EXPECT_EQ(resolve(), GetExeFolder() + L"SharedFontCache_x64.dll");
  // Adds files from the weaker folder to the stronger. The engine's copy beats the one beside the
  // executable, then the shared copy beats both; in reverse order the second step would change
  // nothing.
  for (const std::wstring folder : {L"engine", L"shared"}) {
    const std::wstring path = WriteFile(folder + L"\\SharedFontCache_x64.dll");
    EXPECT_EQ(resolve(), path);
  }
}

TEST_F(Files, LoadingLeavesTheDllDirectoryAtTheLibrarysFolderOrTheSharedOne) {
  SetPath(HKEY_CURRENT_USER, L"Tonwerk engine", L"D:\\Host\\Any.exe");
  const DWORD errorMode = GetThreadErrorMode();
  EXPECT_EQ(LoadSharedLibrary(L"none", true), nullptr);
  // No shared folder is set, so the engine's folder stands in for it after the failed load.
  EXPECT_EQ(DllDirectory(), L"D:\\Host\\");
  EXPECT_EQ(GetThreadErrorMode(), errorMode);

  EXPECT_NE(TModule(LoadSharedLibrary(L"SharedFontCache", true)), nullptr);
  EXPECT_EQ(DllDirectory(), GetExeFolder());
}

TEST_F(Files, AFontCacheThatCannotBeLoadedIsReportedWithoutWaiting) {
  // Holds a second reference, so the unload below does not remove the DLL from the process.
  const TModule stillInUse(LoadSharedLibrary(L"SharedFontCache", true));
  UnloadFontCacheLibrary();
  WriteFile(L"SharedFontCache_x64.dll");
  SetPath(HKEY_CURRENT_USER, L"Shared DLLs", FRoot);
  LoadFontCacheLibrary();

  HWND box = nullptr;
  // The box appears while this thread goes on, so loading has already returned. The test must pump
  // messages until the window is visible, and again until it has closed.
  EXPECT_TRUE(
      PumpUntil([&] { return IsWindowVisible(box = FindProcessWindow(nullptr, L"Failed to load SharedFontCache")); }));
  EXPECT_NE(FindWindowExW(box, nullptr, nullptr, L"SharedFontCache DLL not found!"), nullptr);
  EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box); }));
  EXPECT_EQ(FontCacheLibrary.AcquireSharedAnimTimer, nullptr);

  // Removes the bad path and loads the real library again, because the function table is global
  // and later tests need it.
  UnloadFontCacheLibrary();
  SetPath(HKEY_CURRENT_USER, L"Shared DLLs", L"");
  LoadFontCacheLibrary();
  EXPECT_NE(FontCacheLibrary.AcquireSharedAnimTimer, nullptr);
}

TEST_F(Files, FoldersEndInABackslashAndAreNoFiles) {
  constexpr int kNoSuchFolder = 0xFE;
  // An unknown folder number falls back to the temporary folder.
  EXPECT_EQ(GetShellFolder(kNoSuchFolder), GetTempFolder());
  EXPECT_TRUE(GetTempFolder().ends_with(L'\\'));
  EXPECT_TRUE(GetShellFolder(20).ends_with(L"Fonts\\"));

  EXPECT_TRUE(SafeFileExists(WriteFile(L"file")));
  EXPECT_FALSE(SafeFileExists(FRoot));
  EXPECT_FALSE(SafeFileExists(FRoot + L"none"));
}

TEST_F(Files, TextIsReadLineByLine) {
  TTextFile file;
  // The UTF-8 mark at the start is skipped, and CR LF, LF and a lone CR each end a line. The final
  // line end does not add an empty line.
  ASSERT_TRUE(OpenTextFileForRead(file, WriteFile(L"a.txt", "\xEF\xBB\xBFgr\xC3\xBCn\r\n\nc\rd\r\n")));
  std::vector<std::wstring> lines;
  while (!file.Eof()) lines.push_back(file.ReadLine());
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"gr\u00FCn", L"", L"c", L"d"}));

  ASSERT_TRUE(OpenTextFileForRead(file, WriteFile(L"b.txt", "one\ntwo")));
  EXPECT_EQ(file.ReadLine(), L"one");
  // The failed open must also drop the previous file: its second line is unread, yet Eof holds.
  EXPECT_FALSE(OpenTextFileForRead(file, FRoot + L"none"));
  EXPECT_TRUE(file.Eof());
}

}  // namespace
}  // namespace evo
