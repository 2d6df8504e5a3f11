#include "graphics/ScratchDIB.h"

#include <algorithm>
#include <vector>

namespace evo {
namespace {

/// Marks a bitmap as free. Nothing gets through it, so a borrower who draws too late does no harm.
constexpr TRect kClipWhileFree{kNoValue, 0, 0, 0};

constinit std::vector<std::unique_ptr<TDIB>> ScratchDIBPool;

bool IsFree(const std::unique_ptr<TDIB>& dib) { return dib->GetClip().Left == kClipWhileFree.Left; }

}  // namespace

TDIB* AcquireScratchDIB(int width, int height, TStoreKind kind) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const auto found = std::ranges::find_if(
      ScratchDIBPool, [kind](const auto& dib) { return IsFree(dib) && (kind == skMemoryOnly || !dib->MemoryOnly()); });
  if (found == ScratchDIBPool.end()) {
    return ScratchDIBPool.emplace_back(std::make_unique<TDIB>(width, height, 32, kind)).get();
  }

  TDIB& dib = **found;
  if (dib.Width() < width || dib.Height() < height) {
    try {
      dib.AllocBits(width, height);
    } catch (...) {
      ScratchDIBPool.erase(found);
      throw;
    }
  }
  dib.SetClip({0, 0, width, height});
  return &dib;
}

void ReleaseScratchDIB(TDIB* dib) {
  if (!dib) return;
  if (dib->MemoryOnly()) dib->FreeBits();
  dib->SetClip(kClipWhileFree, vsPixelsOnly);
}

void FreeScratchDIBs() {
  // A lent bitmap is still being drawn into; its borrower hands it back, and the next call frees it.
  std::erase_if(ScratchDIBPool, IsFree);
  ScratchDIBPool.shrink_to_fit();
}

void FinalizeScratchDIBPool() {
  ScratchDIBPool.clear();
  ScratchDIBPool.shrink_to_fit();
}

}  // namespace evo
