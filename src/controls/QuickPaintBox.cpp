/*
 * Reserves room for a border around a surface that `OnPaint` fills. Style and scale together give
 * `FBorderOutset`, which widens both the outside area and, for an opaque box, the opaque one.
 */
#include "controls/QuickPaintBox.h"

#include "support/RectTools.h"
#include "toolkit/ControlTools.h"

namespace evo {
namespace {

constexpr int kInitialSide = 64;

}  // namespace

TQuickPaintBox::TQuickPaintBox(TComponent* owner) : TQuickGraphicControl(owner) {
  SetNoFlicker(true);
  SetBounds(Left(), Top(), kInitialSide, kInitialSide);
}

void TQuickPaintBox::SetBorderStyle(TQuickBorderStyle style) {
  FBorderStyle = style;
  UpdateBorderOutset();
}

TRect TQuickPaintBox::GetRect_Outside() const { return RectInflated(GetLocalRect(this), FBorderOutset); }

TRect TQuickPaintBox::GetRect_Opacity() const {
  const TRect opaque = TQuickGraphicControl::GetRect_Opacity();
  return opaque.IsEmpty() ? opaque : GetRect_Outside();
}

void TQuickPaintBox::ChangeScale(int multiplier, int divisor) {
  TQuickGraphicControl::ChangeScale(multiplier, divisor);
  UpdateBorderOutset();
}

void TQuickPaintBox::UpdateBorderOutset() {
  const int outset = BorderStyleWidths[FBorderStyle] * Metrics().ThinLineWidth;
  if (outset == FBorderOutset) return;
  // Both calls are needed: this one covers the old room, while the outset still describes it, and
  // the later one covers the new.
  InvalidateOutsideRect(this);
  FBorderOutset = outset;
  InvalidateControl();
}

}  // namespace evo
