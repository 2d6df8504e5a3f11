// The looks that buttons, scrollers and panels share: a frame style, four corner shapes and a border.

#pragma once

#include <array>
#include <cstdint>

#include "classlib/Types.h"
#include "graphics/RoundRectPath.h"
#include "toolkit/BorderStyles.h"
#include "toolkit/QuickDispMetrics.h"

namespace evo {

class TDIB;
struct TColorShade;

enum TBtnFrameStyle : uint8_t {
  // The pixel styles, of `PaintOldFrame`. The first two paint nothing.
  FS_Bitmap,
  FS_Transparent,
  FS_Classic3D,
  FS_Classic3D2,
  FS_ClassicFlat,
  FS_ClassicFlat2,
  FS_ClassicGradient,
  FS_Raised,
  FS_Engraved,
  FS_Plain,
  FS_FlatBorder,
  FS_Glass,
  FS_Glass2,
  FS_ClassicFlatOld,

  /// Counts as a vector style, but has no frame for its control to draw.
  FS_VectorTransparent,

  // The styles of `DrawBtnFrame`.
  FS_Sober,
  FS_SoberCombo,
  FS_SoberDarkBottom,
  FS_SoberFlat,
  FS_SoberLight,
  FS_SoberLightFill,
  FS_SoberGlass,
  FS_SoberPlain,
  FS_Pad,
  FS_TitleBar,
  FS_DigiWheel,
  FS_SoberSunken,
  FS_SoberOutline,
  FS_SoberOutlineColor,
  FS_SoberOutlineTransparent,
  FS_SoberOutlineSwitch,
  FS_SoberOutlineFill,
  FS_SoberPlainFadeIn,
  FS_Channel,
  FS_PanelTab,
  FS_DistinctArrow,
  FS_ColorBtn,
  FS_Pad2Color,
};
inline constexpr int kFrameStyleCount = FS_Pad2Color + 1;

constexpr bool IsVectorStyle(TBtnFrameStyle style) { return style >= FS_VectorTransparent; }
constexpr bool IsOutlineStyle(TBtnFrameStyle style) { return style >= FS_SoberOutline && style <= FS_SoberOutlineFill; }

/// Those ending in `_H` shape the left or right end of a wide frame, those in `_V` the top or bottom of a tall one.
enum TBtnCornerStyle : uint8_t {
  BC_Square,
  BC_Rounded_Light,
  BC_Rounded_Medium,
  BC_Rounded_Full,
  BC_Rounded_Full_MoreRoom,
  BC_Rounded_Full_H,
  BC_Rounded_Full_V,
  BC_Rounded_Rel_Light,
  BC_Balloon_Light,
  BC_Balloon_Medium,
  BC_Balloon_Full,
  BC_CRT,
  BC_Pad_Soft,
  BC_Pad_Light,
  BC_Pad_Medium,
  BC_Pad_Full,
  BC_Pad_Cut,
  BC_Bulge_H,
  BC_Bulge_V,
  BC_Drop_H,
  BC_Drop_V,
  BC_Bean,
  BC_Bean_H,
  BC_Bean_V,
  BC_Bean_Alt_H,
  BC_Cushion_Light_H,
  BC_Cushion_Medium_H,
  BC_Drop_In_H,
  BC_Arrow_In_H,
  BC_Arrow_In_V,
  BC_Arrow_Out_H,
  BC_Arrow_Out_V,
  BC_Skew_H,
  BC_Skew_V,
  BC_AltSkew_H,
  BC_AltSkew_V,
  BC_SharpSkew_H,
  BC_SharpSkew_V,
};
inline constexpr int kCornerStyleCount = BC_SharpSkew_V + 1;

/// Indexed by `TPathCornerIndex`.
using TBtnCorners = std::array<TBtnCornerStyle, 4>;

constexpr TBtnCorners UniformCorners(TBtnCornerStyle style) { return {style, style, style, style}; }
constexpr void SetAllCorners(TBtnCorners& corners, TBtnCornerStyle style) { corners = UniformCorners(style); }
constexpr void SetCornerStyle(TBtnCorners& corners, TPathCornerIndex index, TBtnCornerStyle style) {
  corners[index] = style;
}
constexpr void ClearCorners(TBtnCorners& corners) { SetAllCorners(corners, BC_Square); }

/// With these `DrawBtnFrame` draws the path that the caller has put on the renderer.
inline constexpr TBtnCorners kNoShape = UniformCorners(TBtnCornerStyle(0xFF));

/// Where a button puts its caption: in its content rectangle, or beside its glyph.
enum TTextAlign : uint8_t {
  ttaTopLeft,
  ttaTop,
  ttaTopRight,
  ttaRight,
  ttaBottomRight,
  ttaBottom,
  ttaBottomLeft,
  ttaLeft,
  ttaCenter,
  ttaBitmapLeft,
  ttaBitmapRight,
  ttaBitmapTop,
  ttaBitmapBottom,
};

enum TSpanEdge : uint8_t { seBottomEdge, seRightEdge };

/// From left to right, or from top to bottom.
struct TInnerSpan {
  float Start = 0;
  float End = 0;
};

/// A frame to draw or to measure. Its colours are plain ones, not system colours; their top bytes do not count.
struct TBtnShape {
  /// The outline of `Rect` with these corners.
  TRoundRectPath ComputeCorners() const;
  /// Makes that the path of the bitmap's renderer.
  void AddPath(TDIB& dib) const;
  /// Whether a pixel lies inside the outline. Any bitmap serves, also an empty one.
  bool HitTest(TDIB& dib, int x, int y) const;
  /// Shrinks `Rect` so that what is put in it keeps clear of the corners.
  void GetContentRect();
  /// The part of an edge that lies between its corners.
  TInnerSpan GetInnerSpan(TSpanEdge edge) const;

  TColor Color = 0;
  /// What lies behind the frame, which the border is matched to; the inside of `FS_SoberOutlineFill`.
  TColor BackColor = 0;
  /// An `FS_Pad` at rest, unless it is 0; the lower half of `FS_Pad2Color`.
  TColor ExtraColor = 0;
  /// How far the frame is pressed, from 0 to 1.
  float Amount = 0;
  /// How far an `FS_DigiWheel` is lit, from 0 to 1.
  float Value = 0;
  /// Above 0, an `FS_Pad` is `ExtraColor` brightened by this, whatever `Amount` is.
  float Tint = 0;
  TRectF Rect{};
  TBtnCorners Corners = UniformCorners(BC_Square);
  TBtnFrameStyle Style = FS_Sober;
  TQuickBorderStyleEx BorderEx{};
  TDispMetrics Metrics{};
};

/// Draws a style from `FS_Sober` on (any other looks like that one), and leaves the content rectangle in `shape.Rect`.
/// An outline style without a border draws nothing and leaves `Rect` alone.
void DrawBtnFrame(TBtnShape& shape, TDIB& dib);

/// Draws a pixel style, within `rect`. `shade` is made from the button's colour.
void PaintOldFrame(TBtnFrameStyle style, TDIB& dib, const TRect& rect, const TColorShade& shade, bool down);

}  // namespace evo
