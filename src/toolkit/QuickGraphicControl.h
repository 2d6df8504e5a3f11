// The windowless base of every drawn control. Its flags, canvas, font and fade are declared in QuickBase.h.

#pragma once

#include "toolkit/QuickBase.h"

namespace evo {

/// Starts out opaque, with `qfSolid` and `qfTouchHitTest`.
class TQuickGraphicControl : public TQuickControl<TQuickBase<TControl>> {
 public:
  explicit TQuickGraphicControl(TComponent* owner);

  /// A control that is not solid gets no mouse events at all.
  void SetSolid(bool solid);
  bool PreciseHitTest() const { return QuickFlags().Has(qfPreciseHitTest); }
  void SetPreciseHitTest(bool on) { SetQuickFlag(qfPreciseHitTest, on); }
  bool HotMargins() const { return QuickFlags().Has(qfHotMargins); }
  void SetHotMargins(bool on);

  /// Where the mouse finds the control, in its own coordinates.
  const TRect& HotRect() const { return FHotRect; }
  void SetHotRect(const TRect& rect) { FHotRect = rect; }
  TRect ClientRect() const override { return FHotRect; }
  bool HitTest(TPoint /*point*/) override { return Solid(); }
  bool DesignHitTest(TPoint point) override;

  /// A change sends WM_WINDOWPOSCHANGED, without its record, and then calls `Resize`.
  void SetBounds(int left, int top, int width, int height) override;
  void RequestAlign() override;

  void Invalidate() override { InvalidateRect(kWholePlane); }
  /// What is visible of the control there.
  void InvalidateRect(const TRect& rect);
  void Paint() override {}

 protected:
  /// Runs after every change of the bounds or the margins.
  virtual void UpdateHotRect();

  void HandleMessage(TMessage& message) override;
  void ChangeScale(int multiplier, int divisor) override;

 private:
  TRect FHotRect;
};

}  // namespace evo
