// The plug-in DLL's entry point and its one export.

#include "classlib/Exceptions.h"
#include "classlib/Win32.h"
#include "editor/SynthForm.h"
#include "entry/StartUp.h"
#include "plugin/TestPlug.h"
#include "support/IppFunctionTable.h"

extern "C" {

/// The run-time library's entry point: it calls DllMain, and runs static constructors and destructors around it.
BOOL WINAPI DllMainCRTStartup(HINSTANCE module, DWORD reason, void* reserved);

/// When the process exits, its other threads have been killed wherever they stood, perhaps holding a lock, and DLLs
/// that we use may be gone. So nothing is torn down then, not even by a static destructor.
BOOL WINAPI PlugEntryPoint(HINSTANCE module, DWORD reason, void* reserved) {
  const bool processIsExiting = reason == DLL_PROCESS_DETACH && reserved;
  return processIsExiting || DllMainCRTStartup(module, reason, reserved);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) return evo::Guarded(evo::StartUp);
  if (reason == DLL_PROCESS_DETACH) evo::ShutDown();
  return TRUE;
}

__declspec(dllexport) evo::TVantixPlug* CreatePlugInstance(evo::TPlugHost* host, int64_t tag) {
  using namespace evo;
  if (!host) return nullptr;
  // Nothing can be drawn without the primitives, but the notes are still shaped.
  const TEditorFactory createEditor = IppPrimitivesReady() ? CreateSynthEditor : nullptr;
  return Guarded<TVantixPlug*>(nullptr, [&] { return new TTestPlug(tag, *host, createEditor); });
}

static_assert(std::is_same_v<decltype(&CreatePlugInstance), evo::TCreatePlugInstance>);

}  // extern "C"
