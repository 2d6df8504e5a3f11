// The DLL loaded, used and unloaded again and again, as a host that scans its plug-ins does.

#include <set>

#include "classlib/Utf8.h"
#include "entry/StartUp.h"
#include "tests/endtoend/LoadedPlug.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/Pump.h"
#include "tests/kit/RealInput.h"

#include <psapi.h>

namespace evo {
namespace {

constexpr int kRounds = 100;
/// The system keeps caches of its own from the first few times, and its heap takes a while to settle.
constexpr int kWarmUpRounds = 30;
/// Wine never frees a font that was added from memory, and each load of the font cache adds the editor's fonts again
/// (about 650 KiB); a leak of our own would come on top of that. Without unloading, the system's caches have no excuse.
constexpr size_t kMostMemoryGrowthPerLoad = 1 << 20;
constexpr size_t kMostMemoryGrowthPerInstance = 8 << 10;

/// The number of live objects in one of the system's handle tables, give or take a constant, for Wine, whose
/// GetGuiResources answers 0. The table gives out freed entries before new ones, and new ones in order. So once the
/// probes come in order, all freed entries are used up, and the highest entry less the probes is what lives.
template <class THandle, class TDestroy>
int LiveHandles(THandle (*create)(), TDestroy destroy, int entryStep) {
  constexpr int kInOrder = 64;
  constexpr int kMostProbes = 30'000;
  const auto entry = [&](THandle handle) { return LOWORD(reinterpret_cast<uintptr_t>(handle)) / entryStep; };
  std::vector<THandle> probes;
  int inOrder = 0;
  int highest = 0;
  while (inOrder < kInOrder && probes.size() < kMostProbes) {
    probes.push_back(create());
    const int latest = entry(probes.back());
    inOrder = latest == highest + 1 ? inOrder + 1 : 0;
    highest = std::max(highest, latest);
  }
  EXPECT_EQ(inOrder, kInOrder) << "The table does not work as it is taken to";
  for (const THandle probe : probes) destroy(probe);
  return highest - static_cast<int>(probes.size());
}

/// Windows, menus, cursors and hooks share a table.
int LiveUserObjects() {
  return LiveHandles(
      +[] { return CreateMenu(); }, DestroyMenu, /*entryStep=*/2);
}

int LiveGdiObjects() {
  return LiveHandles(
      +[] { return CreateSolidBrush(0); }, DeleteObject, /*entryStep=*/1);
}

std::set<std::wstring> LoadedModules() {
  HMODULE modules[1024];
  DWORD bytes = 0;
  K32EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &bytes);
  std::set<std::wstring> files;
  for (size_t index = 0; index < bytes / sizeof(HMODULE); ++index) {
    wchar_t file[MAX_PATH];
    files.insert({file, K32GetModuleFileNameExW(GetCurrentProcess(), modules[index], file, MAX_PATH)});
  }
  return files;
}

BOOL CALLBACK Collect(HWND window, LPARAM windows) {
  reinterpret_cast<std::set<HWND>*>(windows)->insert(window);
  return TRUE;
}

/// The windows of this thread, top-level and message-only, with their children.
std::set<HWND> ThreadWindows() {
  std::set<HWND> topLevel;
  EnumThreadWindows(GetCurrentThreadId(), Collect, reinterpret_cast<LPARAM>(&topLevel));
  for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));) {
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) topLevel.insert(window);
  }
  std::set<HWND> windows = topLevel;
  for (const HWND window : topLevel) EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

/// The classes of the windows that a module has made.
std::set<std::wstring> ClassesOf(HMODULE module) {
  std::set<std::wstring> classes;
  for (const HWND window : ThreadWindows()) {
    if (reinterpret_cast<HMODULE>(GetClassLongPtrW(window, GCLP_HMODULE)) != module) continue;
    wchar_t name[256];
    classes.insert({name, static_cast<size_t>(GetClassNameW(window, name, std::size(name)))});
  }
  return classes;
}

struct TTraces {
  std::set<HWND> Windows;
  int GdiObjects;
  int UserObjects;
  size_t Committed = 0;
};

TTraces Traces() {
  PumpMessages();
  TTraces traces{ThreadWindows(), LiveGdiObjects(), LiveUserObjects()};
  // After the probes, whose own memory is then there to be used again.
  PROCESS_MEMORY_COUNTERS memory{.cb = sizeof memory};
  K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  traces.Committed = memory.PagefileUsage;
  return traces;
}

/// This program has the library linked in and started, and with it the two shared DLLs loaded, which a plug-in that is
/// loaded meanwhile would share. For a while it is shut down, so that all three DLLs are the plug-in's own.
class [[nodiscard]] TOwnLibraryShutDown {
 public:
  TOwnLibraryShutDown() { ShutDown(); }
  TOwnLibraryShutDown(const TOwnLibraryShutDown&) = delete;
  TOwnLibraryShutDown& operator=(const TOwnLibraryShutDown&) = delete;
  ~TOwnLibraryShutDown() { StartUp(); }
};

/// Nothing is left of the rounds since `warm` but the memory that they may take, and the program's own windows.
void ExpectNothingLeftSince(const TTraces& warm, size_t growthPerRound, const char* rounds) {
  const TTraces after = Traces();
  EXPECT_EQ(after.Windows, warm.Windows);
  EXPECT_LE(after.GdiObjects, warm.GdiObjects);
  EXPECT_LE(after.UserObjects, warm.UserObjects);
  EXPECT_LT(after.Committed, warm.Committed + (kRounds - kWarmUpRounds) * growthPerRound);
  std::printf("%zu KiB committed after %d %s, %zu KiB after %d\n", warm.Committed >> 10, kWarmUpRounds, rounds,
              after.Committed >> 10, kRounds);
}

/// Answers the classes of the windows that the DLL made meanwhile.
std::set<std::wstring> PlayOneInstance(const TPlugLibrary& library, const THostWindow& window) {
  TStandInHost host;
  const TPlugPtr plug = library.CreateInstance(host, 1);
  host.Attach(*plug);
  plug->HostRequest(hrShowEditor, 0, AsArgument(window.Handle()));
  host.EndOutput(host.StartNote({}));
  PumpMessages();
  SnapshotOf(*plug);
  return ClassesOf(library.Module());
}

/// Load, create, show, play, destroy and unload. Answers the classes that the DLL's windows had while it was loaded,
/// and the address at which it was.
std::pair<std::set<std::wstring>, HMODULE> PlayOneRound(const THostWindow& window) {
  const TPlugLibrary library(ProductFolder() + kPlugFileName);
  for (const wchar_t* shared : kSharedLibraryFiles) {
    EXPECT_NE(GetModuleHandleW(shared), nullptr) << "The plug-in has not loaded " << ToUtf8(shared);
  }
  return {PlayOneInstance(library, window), library.Module()};
}

TEST(Lifetime, AHundredInstancesLeaveNothingBehind) {
  const TPlugLibrary library(ProductFolder() + kPlugFileName);
  THostWindow window;
  std::optional<TTraces> warm;
  for (int round = 0; round < kRounds; ++round) {
    PlayOneInstance(library, window);
    if (round == kWarmUpRounds - 1) warm = Traces();
  }
  ExpectNothingLeftSince(*warm, kMostMemoryGrowthPerInstance, "instances");
}

TEST(Lifetime, AHundredRoundsLeaveNothingBehindAndTheHostGoesOnTakingInput) {
  const TOwnLibraryShutDown alone;
  const std::set<std::wstring> modules = LoadedModules();
  for (const wchar_t* shared : kSharedLibraryFiles) ASSERT_EQ(GetModuleHandleW(shared), nullptr) << ToUtf8(shared);
  THostWindow window;
  std::optional<TTraces> warm;
  std::set<std::wstring> classes;
  for (int round = 0; round < kRounds; ++round) {
    const auto [used, module] = PlayOneRound(window);
    for (const std::wstring& name : used) {
      WNDCLASSEXW left{.cbSize = sizeof left};
      EXPECT_FALSE(GetClassInfoExW(module, name.c_str(), &left)) << ToUtf8(name) << " after round " << round;
    }
    classes.insert(used.begin(), used.end());
    EXPECT_EQ(LoadedModules(), modules) << round;
    if (round == kWarmUpRounds - 1) warm = Traces();
  }
  EXPECT_FALSE(classes.empty());

  ExpectNothingLeftSince(*warm, kMostMemoryGrowthPerLoad, "rounds");

  // A hook, timer or window procedure left behind would call into the DLL that is gone.
  ClickAt(TPoint{150, 150});
  TypeKey('A');
  TurnWheel(1);
  const ULONGLONG until = GetTickCount64() + 500;
  EXPECT_TRUE(PumpUntil([&] { return GetTickCount64() > until; }));
  EXPECT_EQ(window.Received(WM_LBUTTONDOWN).size(), 1u);
  EXPECT_EQ(window.Received(WM_KEYDOWN), std::vector<WPARAM>{'A'});
  EXPECT_EQ(window.Received(WM_MOUSEWHEEL).size(), 1u);
}

}  // namespace
}  // namespace evo
