// A decoration in one colour: a frame, a panel or a soft split. The mouse passes through it.

#pragma once

#include "toolkit/QuickGraphicControl.h"

namespace evo {

enum TVectorBevelStyle : uint8_t {
  VB_Single,  ///< Paints nothing.
  VB_OpaqueSingle,
  VB_Plain,             ///< The only one that hides all that lies below.
  VB_ShadowSplit_Up,    ///< A line at the bottom, with a glow above it.
  VB_ShadowSplit_Down,  ///< The same upside down.
  VB_PlainRounded,
  VB_OpaqueDouble,
  VB_OpaqueDoubleRounded,
  VB_OpaqueSingleRounded,
  VB_PlainRoundedTop,
  VB_PlainRoundedBottom,
  VB_PlainRoundedGradient,
};

class TVectorBevel : public TQuickGraphicControl {
 public:
  explicit TVectorBevel(TComponent* owner);

  TVectorBevelStyle Style() const { return FStyle; }
  void SetStyle(TVectorBevelStyle style);

  void Paint() override;

 private:
  TVectorBevelStyle FStyle = VB_OpaqueSingle;
};

}  // namespace evo
