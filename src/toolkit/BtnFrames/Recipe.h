// What a vector frame's style, state and border come to in colours and widths, before anything is drawn.
//
// From the outside in, a frame is its border, a rim and the body. Border and rim are bands around the body's path.
// Colours are in the renderer's byte order, and a shade is a number of channel steps added to one.

#pragma once

#include <optional>

#include "toolkit/BtnFrames.h"

namespace evo {

struct TFrameBorder {
  TColor Color = 0;
  /// Where it is given, the line runs from this at the top to `Color` at the bottom.
  std::optional<TColor> TopColor{};
  /// Of the shadow or the halo.
  float SurroundWidth = 0;
  /// How far below the line its shadow lies; 0 for none.
  float ShadowDrop = 0;
};

struct TFrameRecipe {
  TColor Color = 0;
  /// What the style's shades are multiplied by, so that they suit the colour.
  float Contrast = 0;
  float RimWidth = 0;
  float RimTopShade = 0;
  float RimBottomShade = 0;
  /// The middle of the body's gradient, before `Contrast`.
  float BodyShade = 0;
  /// The room that is left outside the rim.
  float BorderInset = 0;
  std::optional<TFrameBorder> Border;
};

TFrameRecipe MakeFrameRecipe(const TBtnShape& shape);

/// About 1 for a dark grey, and more for lighter colours.
float ContrastOf(TColor color);

constexpr bool IsComboStyle(TBtnFrameStyle style) { return style == FS_SoberCombo || style == FS_DistinctArrow; }

}  // namespace evo
