// The faces that callers hold, and those lately released, which are kept in case they are wanted again.

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classlib/CriticalSection.h"
#include "services/fontcache/text/TextPainter.h"

namespace evo::text {

/// One lock guards the cache and all its faces.
class TFaceCache {
 public:
  TFaceCache();
  ~TFaceCache();

  /// Null only when the system has no outline font at all.
  TFontCacheFace* Acquire(const char* file, const TFontCacheParams& params);
  void CleanUp();
  TFontCacheStats Stats();

 private:
  class TFace;

  void Release(TFace& face);
  int32_t RenderText(TGlyphSet& glyphs, TFontCacheTextRequest& request);
  void KeepIdleFaces(size_t count);

  TCriticalSection FLock;
  TTypefaceStore FTypefaces;
  /// The most recently released come last.
  std::vector<std::unique_ptr<TFace>> FFaces;
  TTextLayout FLayout;
  TTextPainter FPainter;
};

}  // namespace evo::text
