// The pool of 32-bit bitmaps that painters borrow as off-screen buffers. User-interface thread only.

#pragma once

#include "graphics/DIBmp.h"

namespace evo {

/// The bitmap may be larger than asked for: its clip is (0, 0, width, height), at least one pixel each way. Its pixels,
/// origin, pen mode and dither origin are as the last borrower left them. A memory-only request may get either kind.
TDIB* AcquireScratchDIB(int width, int height, TStoreKind kind);
/// A DIB section keeps its memory for the next borrower. Null is ignored.
void ReleaseScratchDIB(TDIB* dib);
/// Frees the bitmaps that are not lent out.
void FreeScratchDIBs();
/// Frees them all. The pool needs no set-up.
void FinalizeScratchDIBPool();

/// Borrows a bitmap for the length of a scope.
class [[nodiscard]] TScratchDIB {
 public:
  TScratchDIB(int width, int height, TStoreKind kind) : FDIB(AcquireScratchDIB(width, height, kind)) {}
  TScratchDIB(const TScratchDIB&) = delete;
  TScratchDIB& operator=(const TScratchDIB&) = delete;
  ~TScratchDIB() { ReleaseScratchDIB(FDIB); }

  TDIB& operator*() const { return *FDIB; }
  TDIB* operator->() const { return FDIB; }
  TDIB* get() const { return FDIB; }

 private:
  TDIB* FDIB;
};

}  // namespace evo
