// The borders that controls offer, and the traits that painting code tests.

#pragma once

#include <array>
#include <cstdint>

#include "classlib/Set.h"

namespace evo {

enum TQuickBorderStyle : uint8_t {
  bsNone,
  bsUnknown,  ///< Stands for a set of traits that no other style has.
  bsRaised,
  bsRounded,
  bsBlack,
  bsSingle,
  bsFlatSingle,
  bsOpaqueSingle,
  bsMiterSingle,
  bsOpaqueMiterSingle,
  bsColorSingle,
  bsColorMiterSingle,
  bsRoomSingle,
  bsDouble,
  bsFlatDouble,
  bsOpaqueDouble,
  bsMiterDouble,
  bsColorDouble,
  bsOutlineDouble,
  bsOpaqueDoubleAlt,
};
inline constexpr int kBorderStyleCount = bsOpaqueDoubleAlt + 1;

enum TQuickBorderTrait : uint8_t {
  bsxSingle,
  bsxDouble,         ///< A line with a shadow under it.
  bsxDoubleAlt,      ///< The same with the shadow dropped further.
  bsxDoubleOutline,  ///< A line inside a light halo.
  bsxRoom,           ///< Takes the room of a border but draws none.
  bsxOpaque,         ///< A darkened back colour; otherwise the line is a translucent black.
  bsxColor,          ///< A darkened frame colour.
  bsxMiter,          ///< Sharp corners.
  bsxBlackFill,      ///< The whole rectangle is black under the frame.
  bsxGradient,       ///< An opaque line follows the shading of the frame's rim.
  // These three only tell the classic bevels apart.
  bsxOldRaised,
  bsxOldFlat,
  bsxOldRounded,
};
using TQuickBorderStyleEx = TSet<TQuickBorderTrait, uint16_t>;

inline constexpr TQuickBorderStyleEx kDoubleBorders{bsxDouble, bsxDoubleAlt, bsxDoubleOutline};

/// The traits of each style.
inline constexpr std::array<TQuickBorderStyleEx, kBorderStyleCount> kBorderStyleTraits{{
    {},
    {},
    {bsxOldRaised},
    {bsxSingle, bsxOldRounded},
    {bsxSingle, bsxBlackFill},
    {bsxSingle},
    {bsxSingle, bsxOldFlat},
    {bsxSingle, bsxOpaque},
    {bsxSingle, bsxMiter},
    {bsxSingle, bsxOpaque, bsxMiter},
    {bsxSingle, bsxColor},
    {bsxSingle, bsxColor, bsxMiter},
    {bsxSingle, bsxRoom},
    {bsxDouble},
    {bsxDouble, bsxOldFlat},
    {bsxDouble, bsxOpaque},
    {bsxDouble, bsxMiter},
    {bsxDouble, bsxColor},
    {bsxDoubleOutline, bsxOpaque},
    {bsxDoubleAlt, bsxOpaque},
}};

constexpr TQuickBorderStyleEx BorderStyleToEx(TQuickBorderStyle style) { return kBorderStyleTraits[style]; }

constexpr TQuickBorderStyle BorderStyleFromEx(TQuickBorderStyleEx traits) {
  for (int style = 0; style < kBorderStyleCount; ++style)
    if (kBorderStyleTraits[style] == traits) return TQuickBorderStyle(style);
  return bsUnknown;
}

/// In line widths.
constexpr int BorderStyleExWidth(TQuickBorderStyleEx traits) {
  return traits.Has(bsxSingle) ? 1 : traits.HasAny(kDoubleBorders) ? 2 : 0;
}

/// The same for each style.
inline constexpr auto BorderStyleWidths = [] {
  std::array<int, kBorderStyleCount> widths{};
  for (int style = 0; style < kBorderStyleCount; ++style) widths[style] = BorderStyleExWidth(kBorderStyleTraits[style]);
  return widths;
}();

}  // namespace evo
