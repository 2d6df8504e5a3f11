// The built product, for the tests that go through it.

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "classlib/Exceptions.h"
#include "classlib/FileNames.h"
#include "host/hosting/PlugLibrary.h"
#include "tests/kit/RecordingHost.h"

namespace evo {

// The product as it is installed: its files, beside the plug-in's own, and the settings it shares with its family.
// Spelled out here rather than taken from the code, so that a test notices when the code strays from them.

inline constexpr wchar_t kHostFileName[] = L"EventShaperHost.exe";
inline constexpr wchar_t kDspFileName[] = L"dspcore_v2_x64.dll";
inline constexpr wchar_t kFontCacheFileName[] = L"SharedFontCache_x64.dll";
inline constexpr const wchar_t* kSharedLibraryFiles[] = {kDspFileName, kFontCacheFileName};
/// Below the product folder.
inline constexpr wchar_t kFontsFolder[] = L"Artwork\\Fonts\\";

inline constexpr wchar_t kSharedSettingsKey[] = L"Software\\Halvorn";
inline constexpr wchar_t kGuiSettingsKey[] = L"Software\\Halvorn\\Shared\\General";
inline constexpr wchar_t kPathsKey[] = L"Software\\Halvorn\\Shared\\Paths";

/// The folder in EVO_PLUGIN_DIR, or else that of the test program. Ends in a backslash.
inline std::wstring ProductFolder() {
  const wchar_t* const chosen = _wgetenv(L"EVO_PLUGIN_DIR");
  std::wstring folder = chosen && *chosen ? chosen : ProgramFolder();
  std::replace(folder.begin(), folder.end(), L'/', L'\\');
  return AddBackslash(folder);
}

/// Whether the plug-in gives a picture of its whole editor, and one that shows more than a single colour.
inline testing::AssertionResult PicturesItsEditor(TVantixPlug& plug) {
  RECT editor{};
  GetClientRect(plug.EditorWindow(), &editor);
  TPngImage picture;
  try {
    picture = SnapshotOf(plug);
  } catch (const Exception& error) {
    return testing::AssertionFailure() << error.what();
  }
  if (picture.Width != editor.right || picture.Height != editor.bottom) {
    return testing::AssertionFailure() << "a picture of " << picture.Width << " x " << picture.Height
                                       << " of an editor of " << editor.right << " x " << editor.bottom;
  }
  if (std::ranges::adjacent_find(picture.Pixels, std::not_equal_to()) == picture.Pixels.end())
    return testing::AssertionFailure() << "a picture of one colour";
  return testing::AssertionSuccess();
}

/// Loads the DLL afresh and makes one instance.
class TLoadedPlugTest : public testing::Test {
 protected:
  using TCalls = TRecordingHost::TCalls;

  TLoadedPlugTest() {
    Host.Attach(*Plug);
    Host.TakeCalls();
  }

  void Store(int index, int32_t value) { Plug->ParamAccess(index, value, pfStore); }
  int32_t Fetch(int index) { return Plug->ParamAccess(index, 0, pfFetch); }

  TPlugLibrary Library{ProductFolder() + kPlugFileName};
  TRecordingHost Host;
  TPlugPtr Plug = Library.CreateInstance(Host, 1);
};

}  // namespace evo
