#include "support/FontCacheLibrary.h"

#include <utility>

#include "classlib/Win32.h"
#include "support/QZLibrary.h"

namespace evo {
namespace {

bool LoadWasTried = false;
HMODULE Module = nullptr;

}  // namespace

TFontCacheEntries FontCacheLibrary;

void LoadFontCacheLibrary() {
  if (std::exchange(LoadWasTried, true)) return;
  Module = LoadSharedLibrary(L"SharedFontCache.dll", true);
  if (!Module) {
    MessageBoxW(nullptr, L"SharedFontCache DLL not found!", L"Failed to load SharedFontCache", MB_OK);
    return;
  }
  BindExport(FontCacheLibrary.FontCache_AcquireFont, Module, "FontCache_AcquireFont");
  BindExport(FontCacheLibrary.FontCache_CleanUp, Module, "FontCache_CleanUp");
  BindExport(FontCacheLibrary.FontCache_GetStats, Module, "FontCache_GetStats");
  BindExport(FontCacheLibrary.AcquireSharedThreadBank, Module, "AcquireSharedThreadBank");
  BindExport(FontCacheLibrary.AcquireSharedAnimTimer, Module, "AcquireSharedAnimTimer");
}

void UnloadFontCacheLibrary() {
  FontCacheLibrary = {};
  if (Module) FreeLibrary(std::exchange(Module, nullptr));
  LoadWasTried = false;
}

}  // namespace evo
