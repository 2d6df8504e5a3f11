// The shared font-cache DLL, which draws the text and supplies the animation clock.

#pragma once

namespace evo {

class SharedAnimClock;
class TFontCacheFace;
struct TFontCacheParams;
struct TFontCacheStats;

/// The DLL's exports. Each is null while the DLL is not loaded, or lacks it.
struct TFontCacheEntries {
  TFontCacheFace* (*FontCache_AcquireFont)(const char* file, const TFontCacheParams* params) = nullptr;
  SharedAnimClock* (*AcquireSharedAnimTimer)() = nullptr;

  // Bound, but never called.
  void (*FontCache_CleanUp)() = nullptr;
  void (*FontCache_GetStats)(TFontCacheStats* stats) = nullptr;
  void (*AcquireSharedThreadBank)() = nullptr;
};

/// Written at start-up and shut-down only.
extern TFontCacheEntries FontCacheLibrary;

/// Loads the DLL and binds its exports. When it cannot be loaded the user gets a message box, which is not waited for.
/// Further calls do nothing.
void LoadFontCacheLibrary();
/// Every face and the clock must have been released.
void UnloadFontCacheLibrary();

}  // namespace evo
