// The panel's life, its properties, its colours and the place of its caption.

#include <algorithm>

#include "graphics/QuickFont.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Forms/VectorForm.h"
#include "widgets/VectorPanel.h"

namespace evo {

// Life

TCustomVectorPanel::TCustomVectorPanel(TComponent* owner) : TExtraQuickCustomControl(owner) {
  ControlStyle().Include(csAcceptsControls);
  SetQuickFlags(QuickFlags() + qfNoDC + qfNoFlicker);
  // Made now, so that the children inherit it.
  QuickFont();
}

void TCustomVectorPanel::AfterConstruction() {
  TExtraQuickCustomControl::AfterConstruction();
  UpdateOutsideWidth();
  UpdateColors();
}

void TCustomVectorPanel::Loaded() {
  TExtraQuickCustomControl::Loaded();
  UpdateColors();
  // UpdateCaptionRect and LayoutScrollers do nothing while loading, so both have to run once here;
  // the scrollers come after the caption that bounds them.
  UpdateCaptionRect();
  LayoutScrollers();
  // SetCollapsed ignores a call that changes nothing, and while loading it only stores the flag.
  // Clearing the flag first makes this call a real change, which then moves the focus and shrinks
  // the panel.
  if (std::exchange(FCollapsed, false)) SetCollapsed(true);
}

void TCustomVectorPanel::ChangeScale(int multiplier, int divisor) {
  const auto scale = [=](int& value) { value = MulDiv(value, multiplier, divisor); };
  // Scaling starts from the open panel: its full height and unshifted children are scaled, and
  // ApplyCollapse(1) at the end measures the expanded height anew.
  if (FCollapseFade > 0) ApplyCollapse(0);
  if (FScrollOptions.Has(sbScrollChildren)) {
    ForEachScroller([](TQuickScrollBoxScroller& scroller) { scroller.ScrollTo(0, false); });
  }
  FinishGlides();

  TPoint pos{HPos(), VPos()};
  for (int* value : {&pos.X, &pos.Y, &FTextLeft, &FCaptionHeight}) scale(*value);
  for (TAxis& axis : FAxes) {
    scale(axis.Size);
    // A negative maximum stands for no scroller and is not a length, so it is left unscaled.
    if (axis.Max > 0) scale(axis.Max);
  }
  TExtraQuickCustomControl::ChangeScale(multiplier, divisor);

  UpdateOutsideWidth();
  UpdateCaptionRect();
  PadForCaption();
  ApplyScrollerLook();
  LayoutScrollers();
  SetHPos(pos.X);
  SetVPos(pos.Y);
  FinishGlides();
  if (FCollapsed) ApplyCollapse(1);
}

// Properties

void TCustomVectorPanel::SetScrollOptions(TQuickScrollBoxOptions options) {
  if (std::exchange(FScrollOptions, options) == options) return;
  UpdateTransparency();
  UpdateColors();
  UpdateCaptionRect();
  // UpdateCaptionRect pads only when the caption's bottom moves, so turning on sbAutoPadding alone
  // would otherwise leave the top padding as it was.
  PadForCaption();
  LayoutScrollers();
  Invalidate();
  Realign();
}

void TCustomVectorPanel::SetCaptionHeight(int height) {
  FCaptionHeight = height;
  UpdateCaptionRect();
}

void TCustomVectorPanel::SetTextLeft(int left) {
  FTextLeft = left;
  UpdateCaptionRect();
  // In a full caption FTextLeft does not enter the rectangle, so UpdateCaptionRect alone would not
  // repaint the moved text.
  Invalidate();
}

void TCustomVectorPanel::SetCaptionDarken(int amount) {
  FCaptionDarken = amount;
  UpdateColors();
}

void TCustomVectorPanel::SetStyle(TVectorPanelStyle style) {
  FStyle = style;
  SetQuickFlag(qfNoOwnContent, style == psNoPaint);
  UpdateOutsideWidth();
}

void TCustomVectorPanel::SetBorderStyle(TQuickBorderStyle style) {
  FBorderStyle = style;
  UpdateOutsideWidth();
}

void TCustomVectorPanel::SetBorderDarken(int amount) {
  if (std::exchange(FBorderDarken, amount) != amount) Invalidate();
}

void TCustomVectorPanel::SetFocusColor(TColor color) {
  if (std::exchange(FFocusColor, color) != color && FFocusFade > 0) Invalidate();
}

void TCustomVectorPanel::SetGradColor(TColor color) {
  if (std::exchange(FGradColor, color) == color) return;
  UpdateColors();
  Invalidate();
}

void TCustomVectorPanel::SetAlpha(int alpha) {
  if (alpha == Alpha()) return;
  // Transparency depends on which side of kOpaquePaintAlpha the value lies, so only crossing that
  // limit needs UpdateTransparency; the colours can depend on any change.
  const bool crossesOpaque = (alpha < kOpaquePaintAlpha) != (Alpha() < kOpaquePaintAlpha);
  SetFillAlpha(alpha);
  if (crossesOpaque) UpdateTransparency();
  UpdateColors();
}

void TCustomVectorPanel::UpdateTransparency() {
  SetTransparent(Alpha() < kOpaquePaintAlpha && !FScrollOptions.Has(sbParentAlphaAlt));
  ApplyScrollerLook();
}

// The frame's reach

void TCustomVectorPanel::UpdateOutsideWidth() {
  const int line = Metrics().ThinLineWidth;
  const int focusRing = FStyle == psSoberFocus ? line + Metrics().ScaleInt(2) : 0;
  // Invalidated with the old width and again with the new one, so that a ring or border that
  // shrinks leaves nothing behind. With a line of 1 and ScaleInt(2) giving 2, a psSoberFocus panel
  // with a border two lines wide reaches max(2, 3) = 3.
  InvalidateOutsideRect(this);
  FOutsideWidth = std::max(BorderStyleWidths[FBorderStyle] * line, focusRing);
  InvalidatePaintListOfParent(this);
  InvalidateOutsideRect(this);
}

TRect TCustomVectorPanel::GetRect_Outside() const { return RectInflated(GetLocalRect(this), FOutsideWidth); }

TRect TCustomVectorPanel::GetRect_Opacity() const {
  const TRect inside = TExtraQuickCustomControl::GetRect_Opacity();
  // Only the styles that paint a frame cover the line around the bounds.
  const bool framed = HasFrameStyle() && BorderStyleWidths[FBorderStyle] > 0;
  return framed && !inside.IsEmpty() ? RectInflated(inside, Metrics().ThinLineWidth) : inside;
}

// Colours

TCustomVectorPanel::TBackdrop TCustomVectorPanel::Backdrop() {
  if (const auto* form = dynamic_cast<const TVectorForm*>(FindCompositionHost(this))) {
    const TFrameColor frame = form->GetFocusFrameColor();
    return {frame.Color, frame.Alpha};
  }
  return {ColorToRGB(GetParentBackColor(this)), kOpaquePaintAlpha};
}

void TCustomVectorPanel::UpdateColors() {
  const TBackdrop backdrop = Backdrop();
  const float fade = DisabledAmount();
  const auto faded = [&](TColor color) {
    // The amount is squared, so the blend starts slowly: 0.5 gives a weight of 64 out of 256.
    return OpaqueColor(ColorBlend(backdrop.Color, ColorToRGB(color), Round(fade * fade * 256)));
  };
  TColor back = faded(Color());
  TColor gradBack = faded(FGradColor);
  const bool captionOfParent = FScrollOptions.Has(sbCaptionParentCol);
  TColor caption = captionOfParent ? OpaqueColor(backdrop.Color) : ColorBrightenByLuma(back, FCaptionDarken);

  if (FScrollOptions.HasAny({sbParentAlpha, sbParentAlphaAlt}) && backdrop.Alpha < kOpaquePaintAlpha) {
    // This is the share of the gap up to kOpaquePaintAlpha that the panel fills itself.
    // sbParentAlpha makes it 0, which leaves exactly the backdrop's alpha; otherwise an Alpha() of
    // half the limit fills half the gap while DisabledAmount is 0.
    const float own = FScrollOptions.Has(sbParentAlpha) ? 0 : float(Alpha()) / kOpaquePaintAlpha * (1 - fade);
    const int opacity = backdrop.Alpha + Round(float(kOpaquePaintAlpha - backdrop.Alpha) * own);
    back = ColorScale(back, opacity);
    gradBack = ColorScale(gradBack, opacity);
    if (captionOfParent) caption = ColorScale(caption, backdrop.Alpha);
  }

  if (back != FBackColor || gradBack != FGradBackColor || caption != FCaptionColor) Invalidate();
  FGradBackColor = gradBack;
  FCaptionColor = caption;
  if (std::exchange(FBackColor, back) != back) NotifyParentColorChanged(GetBackColor());
}

void TCustomVectorPanel::ApplyFade() {
  TExtraQuickCustomControl::ApplyFade();
  UpdateColors();
}

void TCustomVectorPanel::ColorChanged() {
  TExtraQuickCustomControl::ColorChanged();
  UpdateColors();
  ApplyScrollerLook();
}

void TCustomVectorPanel::ParentColorChanged(TColor parentColor) {
  TExtraQuickCustomControl::ParentColorChanged(parentColor);
  // A new parent also brings its metrics.
  UpdateOutsideWidth();
  UpdateColors();
}

// The caption

void TCustomVectorPanel::FontChanged() {
  TExtraQuickCustomControl::FontChanged();
  UpdateCaptionRect();
}

void TCustomVectorPanel::TextChanged() {
  TExtraQuickCustomControl::TextChanged();
  UpdateCaptionRect();
  // The caption's rectangle may stay the same for a new text, as in a full caption, and
  // UpdateCaptionRect then repaints nothing.
  InvalidateWinControlRect(this, {0, FCaptionRect.Top, Width(), FCaptionRect.Bottom});
}

TRect TCustomVectorPanel::MeasureCaption() const {
  // A collapsible panel keeps a caption even without text, since that is where it is clicked to
  // open and close.
  if (FCaptionHeight == 0 && Caption().empty() && !FScrollOptions.Has(sbCollapsible)) return {};
  const int line = Metrics().ThinLineWidth;
  const float height = (FCaptionHeight >= 1 ? float(FCaptionHeight) : 1.3f * QuickFont().GetLineHeight()) + 2 * line;
  const int bandWidth = Width() + 2 * line;
  if (FScrollOptions.Has(sbFullCaption)) return Bounds(-line, -line, bandWidth, Round(height));

  // With a thin line of 1 and FCaptionHeight 20 the height is 22. A text 60 wide and FTextLeft 5
  // give a tab of 60 + 5 + 14 = 79; in a panel 200 wide the band is 202, so a spread of 0.7 adds
  // 86 of the missing 123 and makes 165.
  const int tabWidth = QuickFont().MeasureText(Caption(), kCaptionFlags).Width + FTextLeft + Round(0.65f * height);
  return Bounds(-line, -line, tabWidth + Round(float(bandWidth - tabWidth) * CaptionSpread()), Round(height));
}

void TCustomVectorPanel::UpdateCaptionRect() {
  if (IsLoading()) return;
  const TRect old = std::exchange(FCaptionRect, MeasureCaption());
  if (FCaptionRect == old) return;
  Invalidate();
  // Only the bottom edge matters to the padding and the scrollers; a tab that merely widens needs
  // no new layout.
  if (FCaptionRect.Bottom == old.Bottom) return;
  PadForCaption();
  LayoutScrollers();
}

void TCustomVectorPanel::PadForCaption() {
  if (!FScrollOptions.Has(sbAutoPadding) || IsLoading()) return;
  TRect padding = Padding();
  padding.Top = FCaptionRect.Bottom;
  SetPadding(padding);
}

TRect TCustomVectorPanel::BelowCaption() const {
  // A panel lower than its caption gets an empty area here, not one with its top below its bottom.
  return {0, std::min(FCaptionRect.Bottom, Height()), Width(), Height()};
}

}  // namespace evo
