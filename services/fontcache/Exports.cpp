// The exports of SharedFontCache_x64.dll.

#include "classlib/Exceptions.h"
#include "services/fontcache/FrameClock.h"
#include "services/fontcache/text/FaceCache.h"

namespace {

// The local static is built on the first call, so FontCache_AcquireFont, FontCache_CleanUp and
// FontCache_GetStats share one cache.
evo::text::TFaceCache& FaceCache() {
  static evo::text::TFaceCache cache;
  return cache;
}

}  // namespace

extern "C" __declspec(dllexport) evo::TFontCacheFace* FontCache_AcquireFont(const char* file,
                                                                            const evo::TFontCacheParams* params) {
  if (!params) return nullptr;
  // A null file goes on as an empty name, because Acquire compares and converts it as text.
  return evo::Guarded<evo::TFontCacheFace*>(nullptr, [&] { return FaceCache().Acquire(file ? file : "", *params); });
}

extern "C" __declspec(dllexport) void FontCache_CleanUp() { FaceCache().CleanUp(); }

extern "C" __declspec(dllexport) void FontCache_GetStats(evo::TFontCacheStats* stats) {
  if (stats) *stats = FaceCache().Stats();
}

extern "C" __declspec(dllexport) evo::SharedAnimClock* AcquireSharedAnimTimer() {
  // Creating the clock allocates memory, and an exception must not cross the C interface, so a
  // failure comes back as null.
  return evo::Guarded<evo::SharedAnimClock*>(nullptr, evo::CreateFrameClock);
}
