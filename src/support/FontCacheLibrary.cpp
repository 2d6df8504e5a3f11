#include "support/FontCacheLibrary.h"

#include <bit>
#include <new>
#include <utility>

#include "classlib/Win32.h"
#include "support/QZLibrary.h"

namespace evo {
namespace {

bool LoadWasTried = false;
HMODULE Module = nullptr;

struct TNotFoundBox {
  wchar_t Text[32] = L"SharedFontCache DLL not found!";
  wchar_t Caption[32] = L"Failed to load SharedFontCache";
  MSGBOXPARAMSW Params{.cbSize = sizeof Params, .lpszText = Text, .lpszCaption = Caption, .dwStyle = MB_OK};
};

/// Waiting for the user under the loader lock would stop the whole host, so the box gets a thread of its own. It may
/// outlive this library: the thread runs the system's code alone, on a block that is left to the process.
void ReportNotFound() {
  void* const block = HeapAlloc(GetProcessHeap(), 0, sizeof(TNotFoundBox));
  if (!block) return;
  auto* const box = new (block) TNotFoundBox;
  // By name, because the address of an import may be that of a stub in this library.
  const auto showBox =
      std::bit_cast<LPTHREAD_START_ROUTINE>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "MessageBoxIndirectW"));
  if (const HANDLE thread = CreateThread(nullptr, 0, showBox, &box->Params, 0, nullptr)) CloseHandle(thread);
}

}  // namespace

TFontCacheEntries FontCacheLibrary;

void LoadFontCacheLibrary() {
  if (std::exchange(LoadWasTried, true)) return;
  Module = LoadSharedLibrary(L"SharedFontCache.dll", true);
  if (!Module) return ReportNotFound();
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
