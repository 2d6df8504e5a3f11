// What a user's machine may hold around the DLL: junk in the shared settings, fonts that are damaged or gone, and
// folders whose names have spaces and letters of other scripts. Notes and saved state work whatever it holds.

#include <filesystem>

#include "tests/endtoend/LoadedPlug.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/Pump.h"
#include "tests/kit/ScratchRegistry.h"

#include <psapi.h>

namespace evo {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kGeneralNames[] = {
    L"Input device type", L"Fancy animations", L"Smoothing factor", L"Menu transparency",
    L"Main PPI",          L"Popups PPI",       L"Toolbars PPI",     L"Cursors PPI",
    L"Rounded PPI",       L"True PPI",         L"PPI flags",        L"High Visibility",
};
constexpr const wchar_t* kPathNames[] = {L"Shared DLLs", L"Tonwerk engine"};

/// Spaces, and letters of four scripts.
const std::wstring kStrangeName =
    L"Sh\u00E4per \u0428\u0435\u0439\u043F\u0435\u0440 \u03A3\u03C7\u03AE\u03BC\u03B1 \u97F3";

bool IsLoaded(const std::wstring& file) {
  HMODULE modules[1024];
  DWORD bytes = 0;
  K32EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &bytes);
  for (size_t index = 0; index < bytes / sizeof(HMODULE); ++index) {
    wchar_t name[MAX_PATH];
    if (std::wstring(name, GetModuleFileNameW(modules[index], name, MAX_PATH)) == file) return true;
  }
  return false;
}

/// Loads the DLL from the folder and uses it as a host would: the shaping of the notes and the saved state must work,
/// and the editor must show and paint at a sane size. (Which copy of the shared DLLs it takes, this process cannot
/// tell, since it has loaded them itself; the host program's tests see to that.)
void ExpectToWork(const std::wstring& folder) {
  constexpr int kVelocityOffset = 2;
  constexpr int32_t kHalfRange = 4096;
  const TPlugLibrary library(folder + kPlugFileName);
  TStandInHost host;
  const TPlugPtr plug = library.CreateInstance(host, 1);
  host.Attach(*plug);
  EXPECT_TRUE(IsLoaded(folder + kPlugFileName));
  plug->ParamAccess(kVelocityOffset, kHalfRange, pfStore | pfShow);

  const THostWindow window;
  plug->HostRequest(hrShowEditor, 0, AsArgument(window.Handle()));
  PumpMessages();
  THostVoice& voice = host.StartNote({.Velocity = 0.25f});
  EXPECT_NEAR(host.OutputValues(voice).Velocity, 0.75f, 1e-4);
  host.ReleaseNote(voice);
  host.EndOutput(voice);
  EXPECT_FALSE(voice.Playing);
  PumpMessages();

  TSizeLimits limits{};
  plug->HostRequest(hrSizeLimits, AsArgument(&limits), 0);
  EXPECT_GE(limits.MinWidth, 450);
  EXPECT_LE(limits.MinWidth, 450 * 8);
  ASSERT_NE(plug->EditorWindow(), nullptr);
  EXPECT_TRUE(IsWindowVisible(plug->EditorWindow()));
  EXPECT_TRUE(PicturesItsEditor(*plug));

  const std::vector<uint8_t> state = SaveStateOf(*plug);
  EXPECT_EQ(state.size(), 173u);
  const TPlugPtr other = library.CreateInstance(host, 2);
  LoadStateOf(*other, state);
  EXPECT_EQ(other->ParamAccess(kVelocityOffset, 0, pfFetch), kHalfRange);
}

class Surroundings : public testing::Test {
 protected:
  /// A copy of the product, in a folder of that name.
  std::wstring Install(const std::wstring& name) {
    const fs::path folder = FRoot / name;
    fs::create_directories(folder.parent_path());
    std::wstring product = ProductFolder();
    product.pop_back();
    fs::copy(product, folder, fs::copy_options::recursive);
    return AddBackslash(folder.wstring());
  }

  ~Surroundings() override {
    std::error_code ignored;
    fs::remove_all(FRoot, ignored);
  }

  TScratchRegistry Registry;

 private:
  const fs::path FRoot = fs::temp_directory_path() / (L"Surroundings " + std::to_wstring(GetCurrentProcessId()));
};

TEST_F(Surroundings, JunkInTheSharedSettings) {
  const DWORD number = 0x7FFFFFFF;
  const uint8_t bytes[] = {0xFF, 0xFE, 0x00, 0xD8, 0x41};
  const std::wstring longText(40000, L'9');
  const std::wstring texts[] = {L"", L"junk", L"-1", L"-2147483648", L"2147483647", L"99999999999", L"0x60", L"1e9"};
  const std::wstring paths[] = {L"Z:\\nowhere\\at all", L"C:\\windows\\system32\\kernel32.dll", L"\\\\?\\", L"::"};

  for (size_t variant = 0; variant < std::size(texts) + 3; ++variant) {
    SCOPED_TRACE(variant);
    for (const wchar_t* name : kGeneralNames) {
      if (variant < std::size(texts)) {
        Registry.WriteString(HKEY_CURRENT_USER, kGuiSettingsKey, name, texts[variant]);
      } else if (variant == std::size(texts)) {
        Registry.WriteBytes(HKEY_CURRENT_USER, kGuiSettingsKey, name, REG_DWORD, &number, sizeof number);
      } else if (variant == std::size(texts) + 1) {
        Registry.WriteBytes(HKEY_CURRENT_USER, kGuiSettingsKey, name, REG_SZ, bytes, sizeof bytes);
      } else {
        Registry.WriteString(HKEY_CURRENT_USER, kGuiSettingsKey, name, longText);
      }
    }
    for (const wchar_t* name : kPathNames) {
      for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        if (variant < std::size(paths)) {
          Registry.WriteString(root, kPathsKey, name, paths[variant]);
        } else {
          Registry.WriteBytes(root, kPathsKey, name, variant % 2 ? REG_BINARY : REG_SZ, bytes, sizeof bytes);
        }
      }
    }
    ExpectToWork(ProductFolder());
  }
}

TEST_F(Surroundings, AStrangeFolderNameAndFontsThatAreDamagedOrGone) {
  const std::wstring folder = Install(kStrangeName + L"\\" + kStrangeName);
  ExpectToWork(folder);

  // The shared folder that the settings name is taken first, and it too may have a strange name.
  const std::wstring shared = Install(kStrangeName + L" shared");
  Registry.WriteString(HKEY_CURRENT_USER, kPathsKey, L"Shared DLLs", shared);
  ExpectToWork(folder);

  // Cut short, then gone.
  for (const auto& entry : fs::directory_iterator(shared + kFontsFolder)) {
    const auto size = fs::file_size(entry);
    fs::resize_file(entry, size / 3);
  }
  ExpectToWork(folder);
  for (const std::wstring& copy : {shared, folder}) fs::remove_all(copy + kFontsFolder);
  ExpectToWork(folder);
}

}  // namespace
}  // namespace evo
