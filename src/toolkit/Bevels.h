// The classic one-pixel bevels, and the plain fills of a device context that they are made of.

#pragma once

#include "classlib/Handles.h"
#include "support/ColorTools.h"
#include "toolkit/BorderStyles.h"

namespace evo {

class TCanvas;
class TDIB;

/// The amount of the `TColorShade` that a bevel is usually drawn with.
inline constexpr int kDefaultBevelDepth = 86;

/// Along the inside of `rect`. Only `bsRaised`, `bsBlack`, `bsSingle`, `bsDouble` and the flat two have a bevel.
void DrawBevelGDI(TQuickBorderStyle style, TCanvas& canvas, const TRect& rect, const TColorShade& shade);
/// The top byte of the shade's colours is written as their alpha.
void DrawBevelDIB(TQuickBorderStyle style, TDIB& dib, const TRect& rect, const TColorShade& shade);

// Device contexts. The top byte of a colour does not count; all but the first change the background colour.

/// With the background colour.
void FillRectOpaqueDC(HDC dc, const TRect& rect);
void FillRectColorDC(HDC dc, const TRect& rect, TColor color);
/// One pixel wide.
void Frame3DDC(HDC dc, const TRect& rect, TColor topLeft, TColor bottomRight);
void Frame3DDC(TCanvas& canvas, const TRect& rect, TColor topLeft, TColor bottomRight);
void FrameAndFillDC(TCanvas& canvas, const TRect& rect, TColor frameColor, TColor fillColor);
/// Draws nothing in fewer than two rows.
void GradientRowsDC(TCanvas& canvas, const TRect& rect, TColor bottomColor, TColor topColor);
void ReplaceSolidBrush(TGdiObject<HBRUSH>& brush, TColor color);

}  // namespace evo
