/*
 * Lends a control's canvas a bitmap or device context for the length of a paint and puts back what
 * was there. `TPaintScope` swaps the target in, and `TBitmapDCScope` fits the bitmap's device
 * context to its origin and clip.
 */
#include "toolkit/QuickCanvas.h"

#include <utility>

#include "graphics/DIBmp.h"
#include "toolkit/PaintList.h"

namespace evo {

TQuickControlCanvasEx::TQuickControlCanvasEx(TControl* control, const TQuickFlagged& flagged)
    : TControlCanvas(control), FFlagged(flagged) {}

TQuickControlCanvasEx::~TQuickControlCanvasEx() = default;

TQuickPaintList& TQuickControlCanvasEx::GetPaintList() {
  if (!FPaintList) FPaintList = std::make_unique<TQuickPaintList>();
  return *FPaintList;
}

TQuickControlCanvasEx* GetQuickCanvas(const TControl* control) {
  return control ? dynamic_cast<TQuickControlCanvasEx*>(control->Canvas()) : nullptr;
}

TBitmapDCScope::TBitmapDCScope(const TDIB* bitmap) : FDC(bitmap ? bitmap->GetDC() : nullptr) {
  if (!FDC) return;
  FSavedState = SaveDC(FDC);
  const TRect clip = bitmap->DrawableClip();
  // An origin of (10, 5) sets the window origin to (-10, -5), so logical (0, 0) lands on pixel
  // (10, 5). It comes before the clip, which is given in logical coordinates.
  SetWindowOrgEx(FDC, -bitmap->Origin().X, -bitmap->Origin().Y, nullptr);
  SelectClipRgn(FDC, nullptr);
  IntersectClipRect(FDC, clip.Left, clip.Top, clip.Right, clip.Bottom);
}

TBitmapDCScope::~TBitmapDCScope() {
  if (!FDC) return;
  RestoreDC(FDC, FSavedState);
  // The next painter may write to the pixels directly.
  GdiFlush();
}

TPaintScope::TPaintScope(TQuickControlCanvasEx& canvas, TDIB& bitmap, bool overlayPass)
    : FCanvas(&canvas),
      FBitmapDC(canvas.QuickFlags().Has(qfNoDC) ? nullptr : &bitmap),
      FDIB(&bitmap),
      FDC(FBitmapDC.Handle()),
      FOverlayPass(overlayPass) {
  Swap();
}

TPaintScope::TPaintScope(TQuickControlCanvasEx& canvas, HDC dc)
    : FCanvas(&canvas), FBitmapDC(nullptr), FDIB(nullptr), FDC(dc), FOverlayPass(false) {
  Swap();
}

// Entering and leaving are the same exchange, so nested scopes unwind properly. If the canvas died
// while painting, the watch is null and nothing is put back.
void TPaintScope::Swap() {
  if (!FCanvas) return;
  std::swap(FCanvas->FDIB, FDIB);
  std::swap(FCanvas->FOverlayPass, FOverlayPass);
  FCanvas->SetHandle(std::exchange(FDC, FCanvas->HandleAllocated() ? FCanvas->Handle() : nullptr));
}

}  // namespace evo
