// A surface that its owner paints.

#pragma once

#include "toolkit/BorderStyles.h"
#include "toolkit/QuickGraphicControl.h"

namespace evo {

class TQuickPaintBox : public TQuickGraphicControl {
 public:
  explicit TQuickPaintBox(TComponent* owner);

  /// Draws no border: it gives the owner room for one, around the bounds.
  TQuickBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TQuickBorderStyle style);

  TRect GetRect_Outside() const override;
  TRect GetRect_Opacity() const override;
  void Paint() override { OnPaint(this); }

  /// Draws into `DIB()`. Unless the box is transparent, it must cover all of `GetRect_Outside`.
  TNotifyEvent OnPaint;

 protected:
  void ChangeScale(int multiplier, int divisor) override;

 private:
  void UpdateBorderOutset();

  int FBorderOutset = 0;
  TQuickBorderStyle FBorderStyle = bsNone;
};

}  // namespace evo
