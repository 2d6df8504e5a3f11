#include "tests/endtoend/HostProgram.h"

#include <cstdio>
#include <filesystem>

#include "classlib/FileStream.h"
#include "tests/kit/Pump.h"
#include "tests/kit/RealInput.h"

namespace evo {
namespace {

namespace fs = std::filesystem;

/// A shared GUI setting of the user's own, for the length of a scope.
class TUserSetting {
 public:
  TUserSetting(const wchar_t* name, const std::wstring& text) : FName(name) {
    HKEY existing = nullptr;
    FIsFirst = RegOpenKeyExW(HKEY_CURRENT_USER, kSharedSettingsKey, 0, KEY_READ, &existing) != ERROR_SUCCESS;
    if (existing) RegCloseKey(existing);
    RegSetKeyValueW(HKEY_CURRENT_USER, kGuiSettingsKey, name, REG_SZ, text.c_str(),
                    DWORD((text.size() + 1) * sizeof(wchar_t)));
  }
  TUserSetting(const TUserSetting&) = delete;
  TUserSetting& operator=(const TUserSetting&) = delete;
  ~TUserSetting() {
    if (FIsFirst) {
      RegDeleteTreeW(HKEY_CURRENT_USER, kSharedSettingsKey);
    } else {
      RegDeleteKeyValueW(HKEY_CURRENT_USER, kGuiSettingsKey, FName);
    }
  }

  std::wstring Text() const {
    wchar_t text[64]{};
    DWORD size = sizeof text;
    RegGetValueW(HKEY_CURRENT_USER, kGuiSettingsKey, FName, RRF_RT_REG_SZ, nullptr, text, &size);
    return text;
  }

 private:
  const wchar_t* FName;
  /// Then no shared setting was there before.
  bool FIsFirst = false;
};

/// The keys right under the current user's "Software".
std::vector<std::wstring> SoftwareKeys() {
  std::vector<std::wstring> keys;
  HKEY software = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &software) != ERROR_SUCCESS) return keys;
  wchar_t name[256];
  for (DWORD index = 0, size = std::size(name);
       RegEnumKeyExW(software, index, name, &size, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
       ++index, size = std::size(name)) {
    keys.emplace_back(name);
  }
  RegCloseKey(software);
  return keys;
}

/// Gives each test an empty working folder.
class HostProgram : public testing::Test {
 protected:
  HostProgram() { fs::create_directory(Folder); }
  ~HostProgram() override {
    std::error_code ignored;
    fs::remove_all(Folder, ignored);
  }

  TRun Start(const std::wstring& arguments) const { return RunHostProgram(arguments, Folder); }

  void Write(const wchar_t* name, std::string_view content) const {
    TFileStream(Folder / name, fmCreate).WriteBuffer(content.data(), content.size());
  }

  std::string Read(const wchar_t* name) const {
    TFileStream file(Folder / name, fmOpenRead);
    std::string content(file.Size(), '\0');
    file.ReadBuffer(content.data(), content.size());
    return content;
  }

  /// Copies files of the product into the working folder, or one below it, and answers that folder.
  std::wstring Install(const std::vector<std::wstring>& files, const std::wstring& subfolder = L"") const {
    const std::wstring folder = AddBackslash((Folder / subfolder).wstring());
    fs::create_directory(folder);
    for (const std::wstring& name : files) fs::copy_file(ProductFolder() + name, folder + name);
    return folder;
  }

  /// Of the copy that is installed in the working folder.
  void ExpectNotesAndStateToWork() const {
    ExpectRaisedVelocities(RunHostProgram(L"--notes 2 --set 2=4096 --state s", Folder, Install({})), 2);
    EXPECT_EQ(Read(L"s").size(), 173u);
    fs::remove(Folder / L"s");
  }

  static void ExpectRaisedVelocities(const TRun& run, size_t notes) {
    EXPECT_EQ(run.ExitCode, 0u);
    ASSERT_EQ(run.Lines.size(), notes);
    for (const std::string& line : run.Lines) {
      float before, after;
      ASSERT_EQ(std::sscanf(line.c_str(), "note %*d velocity %f -> %f", &before, &after), 2) << line;
      EXPECT_NEAR(after, std::min(before + 0.5f, 1.0f), 1e-3) << line;
    }
  }

  /// With spaces, and letters of other scripts.
  const fs::path Folder = fs::temp_directory_path() / (L"Sh\u00E4per \u0428\u0435\u0439\u043F\u0435\u0440 \u97F3 " +
                                                       std::to_wstring(GetCurrentProcessId()));
};

TEST_F(HostProgram, PrintsEachNoteBeforeAndAfter) { ExpectRaisedVelocities(Start(L"--notes 9 --set 2=4096"), 9); }

TEST_F(HostProgram, KeepsSettingsInTheStateFile) {
  EXPECT_EQ(Start(L"--notes 0 --set 2=4096 --state \u00E4.state").ExitCode, 0u);
  EXPECT_EQ(Read(L"\u00E4.state").size(), 173u);
  ExpectRaisedVelocities(Start(L"--state \u00E4.state --notes 2"), 2);
}

TEST_F(HostProgram, KeepsWhatIsEditedInItsResizableWindow) {
  THostProcess host(L"--state edited", Folder);
  ASSERT_TRUE(host.ReadLine());
  const HWND window = FindWindowW(L"EventShaperHost", nullptr);
  ASSERT_TRUE(IsWindowVisible(window));

  SetWindowPos(window, nullptr, 100, 100, 10, 10, SWP_NOZORDER);
  RECT editor{};
  GetWindowRect(GetWindow(window, GW_CHILD), &editor);
  EXPECT_EQ(ToRect(editor).Size(), (TSize{450, 383}));

  // The window takes its input before it paints, so once it has painted it has the edit.
  MoveMouse(ToRect(editor).TopLeft() + TPoint{40, 198});
  TurnWheel(1);
  InvalidateRect(window, nullptr, FALSE);
  EXPECT_TRUE(PumpUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); }));
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(host.Finish().ExitCode, 0u);

  Start(L"--notes 0 --state fresh");
  EXPECT_EQ(Read(L"edited").size(), Read(L"fresh").size());
  EXPECT_NE(Read(L"edited"), Read(L"fresh"));
}

TEST_F(HostProgram, TakesScreenshotsAtAnyScaleAndLeavesTheSettingsAlone) {
  const auto screenshotSize = [&](const std::wstring& option) {
    ExpectRaisedVelocities(Start(L"--notes 2 --set 2=4096 --screenshot \u00E4.png" + option), 2);
    TFileStream file(Folder / L"\u00E4.png", fmOpenRead);
    const TPngImage picture = ReadPng(file);
    EXPECT_EQ(picture.Pixels.front(), 0xFF3F484D);
    EXPECT_EQ(picture.Pixels.back(), 0xFF21272B);
    return TSize{picture.Width, picture.Height};
  };
  EXPECT_EQ(screenshotSize(L""), (TSize{566, 481}));

  const TUserSetting userScale(L"Main PPI", L"120");
  const std::vector<std::wstring> keys = SoftwareKeys();
  EXPECT_EQ(screenshotSize(L" --ppi 144"), (TSize{849, 722}));
  EXPECT_EQ(screenshotSize(L" --ppi 96"), (TSize{566, 481}));
  EXPECT_EQ(screenshotSize(L""), screenshotSize(L" --ppi 120"));
  EXPECT_NE(screenshotSize(L""), (TSize{566, 481}));
  EXPECT_EQ(userScale.Text(), L"120");
  EXPECT_EQ(SoftwareKeys(), keys);
}

TEST_F(HostProgram, AFailedSaveLeavesTheOldState) {
  Start(L"--notes 0 --state kept");
  const std::string state = Read(L"kept");
  const TFileStream inUse(Folder / L"kept", fmOpenRead);

  const TRun run = Start(L"--notes 0 --set 2=1 --state kept");
  EXPECT_EQ(run.ExitCode, 1u);
  EXPECT_EQ(run.Lines, std::vector<std::string>{"EventShaperHost: Cannot save the state to \"kept\"."});
  EXPECT_EQ(Read(L"kept"), state);
  EXPECT_EQ(std::distance(fs::directory_iterator(Folder), {}), 1);
}

TEST_F(HostProgram, SaysInOneLineWhatIsWrong) {
  Write(L"letter.txt", "Dear Sir");
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"--loud", "Unknown option \"--loud\""},
      {L"--notes", "--notes needs a value"},
      {L"--notes -1", "not \"-1\""},
      {L"--notes 99999999999", "not \"99999999999\""},
      {L"--ppi 95", "from 96 to 384"},
      {L"--notes 0 --screenshot nowhere/x.png", "nowhere/x.png"},
      {L"--set 2", "INDEX=VALUE"},
      {L"--set 2=1x", "INDEX=VALUE"},
      {L"--set 36=0", "no parameter 36"},
      {L"--set 2=8193", "Velocity - Offset goes from -8192 to 8192"},
      {L"--state .", "Cannot open file \".\""},
      {L"--state nowhere/state", "Cannot open file \"nowhere/state\""},
      {L"--state letter.txt", "not a state"},
      {L"--plugin letter.txt", "Cannot load \"letter.txt\""},
      {L"--plugin C:/windows/system32/version.dll", "not a plug-in"},
  };
  for (const auto& [arguments, complaint] : cases) {
    SCOPED_TRACE(complaint);
    const TRun run = Start(arguments);
    EXPECT_NE(run.ExitCode, 0u);
    ASSERT_EQ(run.Lines.size(), 1u);
    EXPECT_NE(run.Lines[0].find(complaint), std::string::npos) << run.Lines[0];
  }
  EXPECT_EQ(Read(L"letter.txt"), "Dear Sir");
}

TEST_F(HostProgram, NotesAndStateWorkWithoutEitherLibrary) {
  Install({kHostFileName, kPlugFileName});
  ExpectNotesAndStateToWork();
  for (const wchar_t* library : kSharedLibraryFiles) {
    SCOPED_TRACE(testing::Message() << "with " << library << " alone");
    Install({library});
    ExpectNotesAndStateToWork();
    fs::remove(Folder / library);
  }
}

TEST_F(HostProgram, PaintsWithoutItsFonts) {
  Install({kHostFileName, kPlugFileName, kDspFileName, kFontCacheFileName});
  ExpectRaisedVelocities(RunHostProgram(L"--notes 2 --set 2=4096 --screenshot s.png", Folder, Install({})), 2);
  TFileStream file(Folder / L"s.png", fmOpenRead);
  const TPngImage picture = ReadPng(file);
  EXPECT_EQ((TSize{picture.Width, picture.Height}), (TSize{566, 481}));
}

TEST_F(HostProgram, NotesAndStateWorkWithoutACalledEntry) {
  Install({kHostFileName, kPlugFileName, kDspFileName, kFontCacheFileName});
  // A new last letter leaves the exports in their sorted order.
  const auto dropExport = [this](const wchar_t* library, const std::string& name) {
    std::string image = Read(library);
    ASSERT_NE(image.find(name), image.npos);
    for (size_t at; (at = image.find(name)) != image.npos;) ++image[at + name.size() - 1];
    Write(library, image);
  };
  dropExport(kFontCacheFileName, "AcquireSharedAnimTimer");
  ExpectNotesAndStateToWork();
  dropExport(kDspFileName, "ippiFilterBox_8u_C4IR");
  ExpectNotesAndStateToWork();
}

TEST_F(HostProgram, ThePlugInFindsItsLibrariesInItsOwnFolder) {
  const std::wstring plugFolder = Install({kPlugFileName, kDspFileName, kFontCacheFileName}, L"Plug-ins");
  THostProcess host(L"--notes 1000000 --plugin Plug-ins/EventShaper_x64.dll", Folder, Install({kHostFileName}));
  ASSERT_TRUE(host.ReadLine());

  const std::vector<std::wstring> modules = host.Modules();
  for (const wchar_t* library : kSharedLibraryFiles) {
    EXPECT_EQ(std::ranges::count(modules, plugFolder + library), 1) << library;
  }
}

}  // namespace
}  // namespace evo
