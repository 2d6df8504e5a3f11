// The canvas of every toolkit control and form: the bitmap being painted into, the paint list and the metrics.

#pragma once

#include <memory>

#include "classlib/CustomControl.h"
#include "toolkit/QuickDispMetrics.h"
#include "toolkit/QuickFlags.h"

namespace evo {

class TDIB;
class TQuickPaintList;

class TQuickControlCanvasEx final : public TControlCanvas {
 public:
  TQuickControlCanvasEx(TControl* control, const TQuickFlagged& flagged);
  ~TQuickControlCanvasEx() override;

  /// Set only while painting, with its origin and clip at the control. Null where a control paints straight to a
  /// device context.
  TDIB* DIB() const { return FDIB; }
  /// Whether `Paint` is running over the children.
  bool IsOverlayPass() const { return FOverlayPass; }
  TQuickFlags QuickFlags() const { return FFlagged.QuickFlags(); }

  const TDispMetrics& Metrics() const { return *FMetrics; }
  /// Keeps a reference.
  void SetMetrics(const TDispMetrics& metrics) { FMetrics = &metrics; }

  /// Null until `GetPaintList` has made it.
  TQuickPaintList* PaintList() const { return FPaintList.get(); }
  TQuickPaintList& GetPaintList();

 private:
  friend class TPaintScope;

  const TQuickFlagged& FFlagged;
  const TDispMetrics* FMetrics = &UnscaledMetrics;
  TDIB* FDIB = nullptr;
  std::unique_ptr<TQuickPaintList> FPaintList;
  bool FOverlayPass = false;
};

/// Null for null, and for a control that has no toolkit canvas.
TQuickControlCanvasEx* GetQuickCanvas(const TControl* control);

/// Gives a bitmap's device context, if it has one, the bitmap's origin and clip for the length of a scope.
class [[nodiscard]] TBitmapDCScope {
 public:
  /// Null does nothing.
  explicit TBitmapDCScope(const TDIB* bitmap);
  TBitmapDCScope(const TBitmapDCScope&) = delete;
  TBitmapDCScope& operator=(const TBitmapDCScope&) = delete;
  ~TBitmapDCScope();

  HDC Handle() const { return FDC; }

 private:
  HDC FDC;
  int FSavedState = 0;
};

/// Gives a canvas something to paint on for the length of a scope, which the canvas need not outlive.
class [[nodiscard]] TPaintScope {
 public:
  /// The bitmap and, unless the control has `qfNoDC`, its device context.
  TPaintScope(TQuickControlCanvasEx& canvas, TDIB& bitmap, bool overlayPass = false);
  /// A device context and no bitmap.
  TPaintScope(TQuickControlCanvasEx& canvas, HDC dc);
  ~TPaintScope() { Swap(); }

 private:
  void Swap();

  TWatch<TQuickControlCanvasEx> FCanvas;
  TBitmapDCScope FBitmapDC;
  // What the canvas is to have, and while it has that, what it had.
  TDIB* FDIB;
  HDC FDC;
  bool FOverlayPass;
};

}  // namespace evo
