// A button's frame, caption and popup arrow.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "classlib/Colors.h"
#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"
#include "support/RectTools.h"
#include "toolkit/Bevels.h"
#include "toolkit/ControlTools.h"
#include "toolkit/LookSettings.h"
#include "widgets/MyTransBtn/CustomQuickBtn.h"

namespace evo {
namespace {

/// A little more than full, which gives the letters body.
constexpr int kCaptionAlpha = 272;
constexpr int kFaintCaptionAlpha = 100;
/// As a weight of the caption's colour against the button's: it pushes the two apart.
constexpr int kHighlightWeight = 352;

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr int kArrowRestAlpha = 112;
constexpr int kArrowEffectAlpha = 132;
constexpr float kVectorArrowIndent = 0.09f;
/// How far a spin pushes the arrow out is half of this.
constexpr float kArrowSpinReach = 3.3f;

/// At rest these have a dark shade of the font's colour, and light up in their own.
constexpr bool LightsUp(TBtnFrameStyle style) {
  return style == FS_Pad || style == FS_TitleBar || style == FS_SoberOutlineColor || style == FS_Pad2Color;
}

TTextFlags Placement(TTextAlign align, TTextFlags middle) {
  switch (align) {
    case ttaTopLeft: return tfTop | tfLeft;
    case ttaTop: return tfTop | tfCenter;
    case ttaTopRight: return tfTop | tfRight;
    case ttaBottomLeft: return tfBottom | tfLeft;
    case ttaBottom: return tfBottom | tfCenter;
    case ttaBottomRight: return tfBottom | tfRight;
    case ttaLeft:
    case ttaBitmapRight: return middle | tfLeft;
    case ttaRight:
    case ttaBitmapLeft: return middle | tfRight;
    default: return middle | tfCenter;
  }
}

/// In the arrow's coordinates, where a whole number is the middle of a pixel.
TPointF MiddleOf(const TRectF& rect) { return rect.Center() - TPointF{0.5f, 0.5f}; }

/// How far to move an arrow along an axis so that its base falls between two pixels.
float BaseSnap(float center, float size, float indent) {
  constexpr float kTieBreak = 1.0f / 65536;
  const float depth = size * indent;
  const float base = center + depth - size / 4 + 0.5f;
  return depth + float(Round(base - kTieBreak)) - base;
}

}  // namespace

struct TCustomQuickBtn::TArrow {
  TPointF Center;
  float Size = 0;
  float Angle = -kQuarterTurn;
  float Indent = 0;
  /// The effect's fraction, as far as the arrow shows it.
  float Strength = 0;
};

void TCustomQuickBtn::Paint() {
  if (DIB()) PaintButton(GetLocalRect(this));
  OnPaint(this);
}

// What lies behind a vector frame shows at its corners and through its border, and a glyph may be any shape.
TRect TCustomQuickBtn::GetRect_Opacity() const {
  return IsVectorStyle(FStyle) || FStyle == FS_Bitmap ? TRect() : TCustomSelector::GetRect_Opacity();
}

void TCustomQuickBtn::PaintButton(const TRect& rect) {
  // A bitmap button draws its border too, which is what keeps it from shrinking to its glyph.
  if (FStyle == FS_Bitmap) return DrawGlyph(PaintClassicFrame(rect));

  TRectF content = IsVectorStyle(FStyle) ? PaintVectorFrame(rect) : ToRectF(PaintClassicFrame(rect));
  const TPointF sink{float(PressOffset().X), float(PressOffset().Y)};
  content = {content.Left + sink.X, content.Top + sink.Y, content.Right + sink.X, content.Bottom + sink.Y};
  const TRect glyph = GlyphRect(RectRounded(content));
  DrawGlyph(glyph);

  if (!FOptions.Has(tbDownArrow) || !Enabled()) {
    if (!Caption().empty()) PaintCaption(content, glyph);
    return;
  }
  TRectF captionRoom = content;
  TArrow arrow = PlaceArrow(captionRoom);
  if (Caption().empty()) {
    arrow.Center = MiddleOf(content);
    if (IsVectorStyle(FStyle)) arrow.Strength = 1;
  } else {
    // At rest the arrow gives way to a long caption.
    const float captionEnd = PaintCaption(captionRoom, glyph);
    if (FEffectAmount == 0 && captionEnd >= content.Right - arrow.Size) return;
  }
  PaintArrow(arrow);
}

TPoint TCustomQuickBtn::PressOffset() const {
  if (!FDown || !FOptions.Has(tbShowPressed)) return {};
  const bool sinksStraight = FStyle >= FS_VectorTransparent && FStyle <= FS_PanelTab;
  return {sinksStraight ? 0 : 1, (Metrics().LineWidth + 1) / 2};
}

// The frame. Both painters answer the room that is left for the content.

TRect TCustomQuickBtn::PaintClassicFrame(TRect rect) {
  if (FOptions.Has(tbBorder)) {
    TColorShade surroundings;
    surroundings.Init(ColorWithAlpha(ColorToRGB(GetParentBackColor(this)), 255), kDefaultBevelDepth);
    DrawBevelDIB(BorderStyle(), *DIB(), rect, surroundings);
    RectInflateBy(rect, -BorderWidth());
  }
  PaintOldFrame(FStyle, *DIB(), rect, FShade, FDown);
  return rect;
}

TRectF TCustomQuickBtn::PaintVectorFrame(const TRect& rect) {
  if (FStyle == FS_VectorTransparent) return ToRectF(rect);
  TBtnShape shape = FrameShape(rect);
  DrawBtnFrame(shape, *DIB());
  return FOptions.Has(tbNoAutoMargins) ? ToRectF(rect) : shape.Rect;
}

TBtnShape TCustomQuickBtn::FrameShape(const TRect& rect) const {
  TBtnShape shape{
      .Color = FShade.Color,
      .BackColor = ColorToRGB(IsOutlineStyle(FStyle) ? FExtraColor : GetParentBackColor(this)),
      .ExtraColor = ColorToRGB(FExtraColor),
      .Amount = FFXType == FX_Blend ? EffectFraction() : float(FDown),
      .Rect = ToRectF(rect),
      .Corners = FCorners,
      .Style = FStyle,
      .BorderEx = FBorderStyleEx,
      .Metrics = Metrics(),
  };
  if (FStyle == FS_SoberOutlineSwitch && !FDown) shape.Color = FontColor();
  if (LightsUp(FStyle)) {
    const TColor unlit = ColorBrighten(FontColor(), -144);
    const int weight = Round(shape.Amount * 256);
    shape.Color = ColorBlend(shape.Color, unlit, weight);
    if (FStyle == FS_Pad2Color) shape.ExtraColor = ColorBlend(shape.ExtraColor, unlit, 256 - weight);
  }
  return shape;
}

// The caption

TColor TCustomQuickBtn::FontColor() const { return ColorWithAlpha(SwapRedBlue(QuickFont().GetPixelColor()), 0); }

TColor TCustomQuickBtn::EffectCaptionColor() const {
  if (FStyle == FS_SoberOutlineSwitch) return FDown ? FShade.Color : FontColor();
  const bool outlined = IsOutlineStyle(FStyle) && FStyle != FS_SoberOutline;
  if (!outlined && !LightsUp(FStyle)) return FontColor();

  const bool latched = outlined && FDown && StayDown() && FFXWhen == FX_OnOver;
  const float fraction = latched ? 1 : EffectFraction();
  const TColor lit = outlined ? FShade.Color : ColorBrighten(FShade.Color, -68);
  if (FOptions.Has(tbLightenCaption)) return ColorBrighten(lit, Round(fraction * 32));
  return ColorBlend(lit, FontColor(), Round(fraction * 256));
}

TColor TCustomQuickBtn::CaptionColor() const {
  const bool highlighted = FOptions.Has(tbHighlight) && (FDown || (FHot && FOptions.Has(tbOnOver)));
  const bool open = FOptions.Has(tbDownArrow) && FDown && FStyle != FS_Pad && FStyle != FS_Pad2Color;
  if (LooksDisabled() || !(highlighted || open)) return EffectCaptionColor();
  if ((FStyle == FS_Transparent || FStyle == FS_VectorTransparent) && FExtraColor != 0) return ColorToRGB(FExtraColor);
  return ColorBlend(EffectCaptionColor(), FShade.Color, kHighlightWeight);
}

TTextFlags TCustomQuickBtn::CaptionFlags() const {
  const TTextFlags middle = FOptions.Has(tbTextCenterGlyph)   ? tfVCenterInk
                            : FOptions.Has(tbTextCenterUpper) ? tfVCenterUpper
                                                              : tfVCenter;
  return tfLineBox | Placement(FTextAlign, middle) |
         (FOptions.Has(tbTextMidEllipsis) ? tfPathEllipsis : tfEndEllipsis) |
         (FOptions.Has(tbTextFillWidth) ? tfFillWidth : tfNone);
}

/// Answers where the caption ends on the right.
float TCustomQuickBtn::PaintCaption(const TRectF& room, const TRect& glyph) {
  if (OnPaintCaption) {
    OnPaintCaption(this);
    return room.Right;
  }
  TRectD area = ToRectD(RectInflated(room, float(-FSpacing)));
  if (FTextAlign <= ttaTopRight) area.Bottom = glyph.Top - FSpacing;
  if (FTextAlign == ttaBitmapLeft) area.Right = glyph.Left - FSpacing;
  if (FTextAlign == ttaBitmapRight) area.Left = glyph.Right + FSpacing;

  const auto draw = [&](TColor color, int alpha, double dx = 0, double dy = 0) {
    const TRectD moved{area.Left + dx, area.Top + dy, area.Right + dx, area.Bottom + dy};
    return float(DIB()->DrawTextF(QuickFont(), Caption(), moved, CaptionFlags(), ColorToPixel(color), alpha).Right);
  };
  if (!LooksDisabled()) return draw(CaptionColor(), kCaptionAlpha);
  if (IsVectorStyle(FStyle) || FStyle == FS_Glass) return draw(CaptionColor(), kFaintCaptionAlpha);

  TColor darker, lighter;
  ColorShadePairEx(FShade.Color, darker, lighter, 96, 60);
  draw(lighter, kCaptionAlpha, Metrics().Scale / 3, (Metrics().LineWidth + 1) / 2);
  return draw(darker, kCaptionAlpha);
}

// The arrow

/// Takes the arrow's share out of `captionRoom`, which comes in as the whole content.
TCustomQuickBtn::TArrow TCustomQuickBtn::PlaceArrow(TRectF& captionRoom) const {
  const TDispMetrics& metrics = Metrics();
  const float fraction = EffectFraction();
  TArrow arrow{.Center = MiddleOf(captionRoom), .Strength = fraction};
  int gap = FSpacing;
  if (IsVectorStyle(FStyle)) {
    arrow.Size = float(Round(std::min(QuickFont().GetXHeight() + 1, metrics.ScaleF(9))));
    arrow.Indent = kVectorArrowIndent;
    // It turns toward the menu as the effect rises.
    if (FancyAnimations() > 0 && FTextAlign != ttaBitmapTop) arrow.Angle *= fraction;
    if (FPopupAlign == Popup_Right) arrow.Angle = 3 * kQuarterTurn - arrow.Angle;
    if (FPopupAlign == Popup_Top) arrow.Angle = 4 * kQuarterTurn - arrow.Angle;
  } else {
    arrow.Size = metrics.ScaleF(captionRoom.Height() > metrics.ScaleF(16) ? 8 : 6);
    gap = metrics.ScaleInt(4);
  }

  if (FTextAlign == ttaBitmapTop) {
    arrow.Center.Y = captionRoom.Bottom - arrow.Size / 2 - float(FSpacing);
    captionRoom.Bottom -= float(2 * FSpacing) + arrow.Size / 2;
    return arrow;
  }
  const int end = Round(captionRoom.Right) - gap;
  arrow.Center.X = float(end - Round((arrow.Size + 1) / 2));
  if (IsVectorStyle(FStyle)) arrow.Center.Y = float(Round(arrow.Center.Y));
  if (FTextAlign == ttaRight) {
    captionRoom.Right = float(end - Round(arrow.Size + 1) - metrics.IntScale);
  } else {
    const float share = FTextAlign == ttaLeft ? 1 - std::pow(1 - fraction, 3.0f) : 1;
    captionRoom.Right -= (arrow.Size + float(gap - metrics.LineWidth)) * share;
  }
  return arrow;
}

void TCustomQuickBtn::PaintArrow(const TArrow& arrow) {
  TPointF center = arrow.Center;
  center.X += std::cos(arrow.Angle) * BaseSnap(arrow.Center.X, arrow.Size, arrow.Indent);
  center.Y -= std::sin(arrow.Angle) * BaseSnap(arrow.Center.Y, arrow.Size, arrow.Indent);
  const float push = (0.5f - std::abs(FArrowSpin - 0.5f)) * Metrics().ScaleF(kArrowSpinReach);
  (FPopupAlign == Popup_Right ? center.X : center.Y) += push;

  const float size = IsVectorStyle(FStyle) ? arrow.Size * (1 - 0.1f * arrow.Strength) : arrow.Size;
  const int alpha = kArrowRestAlpha + (FOptions.Has(tbShowDisabled) ? 0 : int(kArrowEffectAlpha * arrow.Strength));
  const TPixel color = ColorWithAlpha(SwapRedBlue(CaptionColor()), alpha);
  DIB()->DrawArrow(center.X, center.Y, size, 1, arrow.Indent, arrow.Angle, color, {arSubPixel});
}

}  // namespace evo
