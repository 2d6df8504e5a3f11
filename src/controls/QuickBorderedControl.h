// A windowed control with a classic border.

#pragma once

#include "toolkit/Bevels.h"
#include "toolkit/QuickWinControl.h"

namespace evo {

/// A composition host has the border in its window's non-client area. A composed control has no such area, and paints
/// whatever frame it wants itself. All of the window takes the mouse, solid or not.
class TQuickBorderedControl : public TExtraQuickCustomControl {
 public:
  explicit TQuickBorderedControl(TComponent* owner) : TExtraQuickCustomControl(owner) {}

  TQuickBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TQuickBorderStyle style);
  /// The strength of the bevel's shading.
  int BevelDepth() const { return FBevelDepth; }
  void SetBevelDepth(int depth);

  /// Where the control lays out its content, in client coordinates.
  virtual TRect GetContentRect() const { return ClientRect(); }

 protected:
  /// Follows the parent's back colour.
  const TColorShade& BevelShade() const { return FBevelShade; }

  void HandleMessage(TMessage& message) override;
  void ParentColorChanged(TColor parentColor) override;

 private:
  void WMNCCalcSize(TMessage& message);
  void PaintBorder();

  TQuickBorderStyle FBorderStyle = bsNone;
  int FBevelDepth = kDefaultBevelDepth;
  TColorShade FBevelShade;
};

}  // namespace evo
