/*
 * Hands out shared faces, one for each pair of file name and parameters, and counts their holders.
 * A face that loses its last holder goes to the end of the list and stays there idle, glyphs
 * included, until newer idle ones push it out or CleanUp drops it. Drawing goes from the face back
 * to the cache, because all faces share one layout and one painter, whose contents last only while
 * the lock is held.
 */
#include "services/fontcache/text/FaceCache.h"

#include <algorithm>
#include <string_view>

#include "classlib/CodePage.h"
#include "classlib/Exceptions.h"
#include "classlib/Rounding.h"

namespace evo::text {
namespace {

constexpr size_t kMostIdleFaces = 24;

}  // namespace

class TFaceCache::TFace final : public TFontCacheFace {
 public:
  TFace(TFaceCache& cache, std::string_view file, const TFontCacheParams& params, TChosenTypeface font)
      : FCache(cache), FFile(file), FParams(params), FGlyphs(std::move(font), params, cache.FTypefaces) {}

  void Release() noexcept override { FCache.Release(*this); }

  int32_t RenderText(TFontCacheTextRequest* request) noexcept override {
    return request ? Guarded(0, [&] { return FCache.RenderText(FGlyphs, *request); }) : 0;
  }

  void GetMetrics(TFontCacheMetrics* metrics) noexcept override {
    const TLineMetrics& line = FGlyphs.Metrics();
    if (metrics) *metrics = {0, Round(line.Ascent), float(line.Height), float(line.XHeight)};
  }

  bool Is(std::string_view file, const TFontCacheParams& params) const { return FParams == params && FFile == file; }
  size_t Bytes() const { return FGlyphs.Bytes(); }

  // Read and changed only under the cache's lock. Zero means idle, and free to be erased.
  int Holders = 0;

 private:
  TFaceCache& FCache;
  std::string FFile;
  TFontCacheParams FParams;
  TGlyphSet FGlyphs;
};

// Defined here because the list's unique_ptr needs the complete TFace to destroy it.
TFaceCache::TFaceCache() = default;
TFaceCache::~TFaceCache() = default;

TFontCacheFace* TFaceCache::Acquire(const char* file, const TFontCacheParams& params) {
  const TCriticalSectionLock lock(FLock);
  auto face = std::ranges::find_if(FFaces, [&](const auto& known) { return known->Is(file, params); });
  if (face == FFaces.end()) {
    TChosenTypeface font = FTypefaces.Choose(FromSystemCodePage(file));
    // Returning before the insertion leaves no entry behind for a font that was not found.
    if (!font.Typeface) return nullptr;
    face = FFaces.insert(face, std::make_unique<TFace>(*this, file, params, std::move(font)));
  }
  ++(*face)->Holders;
  // The pointer stays valid when the list grows or is reordered, since only the unique_ptrs move.
  return face->get();
}

void TFaceCache::Release(TFace& face) {
  const TCriticalSectionLock lock(FLock);
  if (--face.Holders > 0) return;
  const auto entry = std::ranges::find(FFaces, &face, &std::unique_ptr<TFace>::get);
  // Moves the face to the end and keeps the others in order: releasing A in A, B, C gives B, C, A.
  std::rotate(entry, entry + 1, FFaces.end());
  KeepIdleFaces(kMostIdleFaces);
}

// The caller holds the lock. The first idle face is the one released longest ago, so erasing from
// the front keeps the latest; faces in use are passed over.
void TFaceCache::KeepIdleFaces(size_t count) {
  const auto isIdle = [](const auto& face) { return face->Holders == 0; };
  for (auto idle = size_t(std::ranges::count_if(FFaces, isIdle)); idle > count; --idle)
    FFaces.erase(std::ranges::find_if(FFaces, isIdle));
}

int32_t TFaceCache::RenderText(TGlyphSet& glyphs, TFontCacheTextRequest& request) {
  const TCriticalSectionLock lock(FLock);
  // Trim may discard every shaped glyph, so it has to come before the layout is made, not between
  // Arrange and Paint.
  glyphs.Trim();
  FLayout.Arrange(glyphs, request);
  if (!(request.Flags & tfNoDraw)) FPainter.Paint(FLayout, glyphs, request);
  if ((request.Flags & tfCharBoxes) && request.Boxes) FLayout.FillBoxes(request.Boxes);

  if (request.Flags & tfLayoutField) {
    TExtent box;
    if (request.Flags & tfLineBox) box.Include(FLayout.LineBox());
    if (request.Flags & tfInkBox) box.Include(FLayout.InkBox());
    request.Left = box.Left;
    request.Top = box.Top;
    request.Right = box.Right;
    request.Bottom = box.Bottom;
  }
  return int32_t(FLayout.Lines().size());
}

void TFaceCache::CleanUp() {
  const TCriticalSectionLock lock(FLock);
  // Idle faces go first, as they still hold typefaces that CloseUnused could otherwise not close.
  KeepIdleFaces(0);
  FTypefaces.CloseUnused();
}

TFontCacheStats TFaceCache::Stats() {
  const TCriticalSectionLock lock(FLock);
  TFontCacheStats stats;
  for (const auto& face : FFaces) {
    ++(face->Holders > 0 ? stats.FacesInUse : stats.IdleFaces);
    stats.GlyphBytes += int64_t(face->Bytes());
  }
  return stats;
}

}  // namespace evo::text
