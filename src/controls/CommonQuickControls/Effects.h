// The words in which buttons, knobs and sliders describe their press and hover effects.

#pragma once

#include <cstdint>

namespace evo {

/// What a button's effect looks like.
enum TFXType : uint8_t { FX_None, FX_Blend, FX_Color, FX_HRasterBlend };
/// When the glow shows.
enum TFXWhen : uint8_t { FX_OnPress, FX_OnOver, FX_OnDemand };
/// Whether the glow pulses.
enum TFXBlink : uint8_t { FX_NoBlink, FX_BlinkOnPress, FX_BlinkOnOver };

/// How far a button's effect moves in a frame. At the highest speed it takes a single one.
using TFXSpeed = uint16_t;
inline constexpr TFXSpeed kMinFXSpeed = 1;
inline constexpr TFXSpeed kMaxFXSpeed = 12288;

/// When a control takes its high-visibility look, provided that the user has asked for `GlobalHighVisibility`.
enum THighVisibilityMode : uint8_t { HV_Off, HV_Always, HV_OnDown };

}  // namespace evo
