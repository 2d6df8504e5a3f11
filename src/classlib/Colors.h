// Named colours.

#pragma once

#include "classlib/Types.h"

namespace evo {

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;

/// A system colour is this mark plus its index in the user's colour scheme.
inline constexpr TColor kSystemColor = 0xFF000000;
inline constexpr TColor clActiveCaption = kSystemColor | 2;
inline constexpr TColor clInactiveCaption = kSystemColor | 3;
inline constexpr TColor clMenu = kSystemColor | 4;
inline constexpr TColor clWindow = kSystemColor | 5;
inline constexpr TColor clWindowText = kSystemColor | 8;
inline constexpr TColor clCaptionText = kSystemColor | 9;
inline constexpr TColor clBtnFace = kSystemColor | 15;
inline constexpr TColor clInactiveCaptionText = kSystemColor | 19;

/// Looks a system colour up; any other colour is answered as it is.
TColor ColorToRGB(TColor color);

}  // namespace evo
