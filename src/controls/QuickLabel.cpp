/*
 * Lays out and paints a caption, plain or engraved, and fits the control to it where the options
 * say so. Changes of text, font, scale or options end in `AdjustBounds`, which resizes first and
 * then recomputes `FOutsideRect`, the area that the ink may reach beyond the bounds. `SetOptions`
 * alone derives `FTextFlags`, so a new alignment passes through it as well; measuring and painting
 * then share those flags and `TextBox`. Resizing may run handlers that destroy the label, so the
 * steps after it check that it is still alive.
 */
#include "controls/QuickLabel.h"

#include <utility>

#include "classlib/ScopeExit.h"
#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"
#include "support/ColorTools.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"

namespace evo {
namespace {

constexpr TSize kInitialSize{64, 16};
/// More than full, which gives the letters' edges more body.
constexpr int kTextAlpha = 272;

// Engraved text: a dark copy over a light one, which lies this far to the right and a row lower.
constexpr int kEngravedDarker = 86;
constexpr int kEngravedLighter = 60;
constexpr double kHighlightShift = 2.0 / 3;

struct TBackdrop {
  /// In line widths.
  int Radius;
  TCorners Rounded;
};

/// By `TQuickLabelStyle`.
constexpr TBackdrop kBackdrops[] = {
    {0, {}}, {4, kAllCorners}, {4, {coTopLeft, coTopRight}}, {4, {coBottomLeft, coBottomRight}}, {2, kAllCorners},
};

TTextFlags TextFlagsOf(TQuickLabelOptions options, TAlignment alignment) {
  // Indexed by `TAlignment`, whose order it must follow.
  constexpr TTextFlags kPlacements[] = {tfLeft, tfRight, tfCenter};
  TTextFlags flags = tfNoPrefix | kPlacements[alignment];
  if (options.Has(loKeepInside) && alignment != taCenter) flags |= tfKeepInside;
  // `loVCenterUpper` wins when both are set.
  if (options.HasAny({loVCenter, loVCenterUpper})) flags |= options.Has(loVCenterUpper) ? tfVCenterUpper : tfVCenter;
  if (options.Has(loWordWrap)) flags |= tfWordBreak;
  if (options.Has(loEndEllipsis)) flags |= tfEndEllipsis;
  if (options.Has(loPathEllipsis)) flags |= tfPathEllipsis;
  return flags;
}

/// A box that is no limit to the text, yet places it as a control of this size would.
TRectD UnboundedBox(TSize size, TTextFlags flags) {
  // Equal margins on both sides keep the middle where the control has it, which is what centred
  // text needs. The lines below then pin the edge that other text is aligned to.
  TRectD box{-kUnboundedText, -kUnboundedText, size.Width + kUnboundedText, size.Height + kUnboundedText};
  if ((flags & tfHorizontalField) == tfLeft) box.Left = 0;
  if ((flags & tfHorizontalField) == tfRight) box.Right = size.Width;
  if ((flags & tfVerticalField) == tfTop) box.Top = 0;
  if ((flags & tfVerticalField) == tfBottom) box.Bottom = size.Height;
  return box;
}

}  // namespace

TQuickLabel::TQuickLabel(TComponent* owner) : TQuickGraphicControl(owner) {
  QuickFont();
  SetNoFlicker(true);
  SetBounds(Left(), Top(), kInitialSize.Width, kInitialSize.Height);
}

void TQuickLabel::SetStyle(TQuickLabelStyle style) {
  if (std::exchange(FStyle, style) != style) InvalidateControl();
}

void TQuickLabel::SetOptions(TQuickLabelOptions options) {
  FOptions = options;
  SetTransparent(options.Has(loTransparent));
  SetSolid(!options.Has(loNoClicks));
  // Must precede `TextFlagsOf`, which reads the alignment. Taking `loHCenter` away later leaves
  // the alignment centred.
  if (options.Has(loHCenter)) FAlignment = taCenter;
  FTextFlags = TextFlagsOf(options, FAlignment);
  Invalidate();
  AdjustBounds();
}

void TQuickLabel::SetAlignment(TAlignment alignment) {
  // Applies the same options again to rebuild the text flags. With `loHCenter` among them the
  // alignment goes straight back to `taCenter`.
  if (std::exchange(FAlignment, alignment) != alignment) SetOptions(FOptions);
}

void TQuickLabel::SetLayout(TTextLayout layout) {
  if (std::exchange(FLayout, layout) != layout) Invalidate();
}

void TQuickLabel::Loaded() {
  TQuickGraphicControl::Loaded();
  AdjustBounds();
}

void TQuickLabel::Resize() {
  const TWatch alive(this);
  TQuickGraphicControl::Resize();
  // Not `AdjustBounds`, which sets the bounds itself and would come back here.
  if (alive) UpdateOutsideRect();
}

void TQuickLabel::TextChanged() {
  TQuickGraphicControl::TextChanged();
  Invalidate();
  AdjustBounds();
}

void TQuickLabel::FontChanged() {
  TQuickGraphicControl::FontChanged();
  AdjustBounds();
}

void TQuickLabel::ChangeScale(int multiplier, int divisor) {
  {
    // The font is scaled first, and bounds that had followed it would be scaled twice.
    const TScopedValue fixedSize(FOptions, FOptions - TQuickLabelOptions{loAutoSize, loAutoWidth});
    TQuickGraphicControl::ChangeScale(multiplier, divisor);
  }
  // The real options are back in force, so the label is fitted once, to the scaled font.
  AdjustBounds();
}

void TQuickLabel::AdjustBounds() {
  // Properties are still arriving; `Loaded` calls again when they are complete.
  if (IsLoading()) return;
  const TWatch alive(this);
  if (SizesItself()) FitToCaption();
  if (alive) UpdateOutsideRect();
}

void TQuickLabel::FitToCaption() {
  // Wrapping and ellipsis flags are left out: they depend on the width that is being sought.
  const TSize text = QuickFont().MeasureText(Caption(), (FTextFlags & tfKeepInside) | tfNoPrefix | tfLineAndInkBox);
  if (!QuickFont().HasFace()) return;
  // Only a measured height takes the engraving's extra row: a kept one has it already, and would grow at every caption.
  const int height = FOptions.Has(loAutoSize) ? text.Height + FOptions.Has(loShowDisabled) : Height();
  const int growth = text.Width - Width();
  // Growing from 50 to 80 moves the left edge by 30 for right-aligned text and by 15 for centred
  // text, so the right edge or the centre stays put.
  const int leftGrowth = FAlignment == taRightJustify ? growth : FAlignment == taCenter ? growth / 2 : 0;
  SetBoundsWhileAligning(this, Left() - leftGrowth, Top(), text.Width, height);
}

// Joins two measurements: the caption placed without limits, and the ink where `Paint` puts it,
// font offset included. Either may reach further than the other.
TRect TQuickLabel::CaptionExtent() const {
  const TQuickFont& font = QuickFont();
  const TTextFlags layout = FOptions.Has(loAutoSize) ? tfLineAndInkBox : tfInkBox;
  TRect extent =
      RectRoundedOutward(font.PlaceText(Caption(), UnboundedBox(BoundsRect().Size(), FTextFlags), FTextFlags | layout));
  if (FOptions.Has(loShowDisabled)) ++extent.Bottom;

  // The text is painted a little off that place, and none of it may be cut.
  const TRectD ink = RectMoved(font.PlaceText(Caption(), TextBox(), FTextFlags | tfInkBox), 0, font.YOffset());
  // A caption of blanks has no ink to add.
  if (ink.Width() <= 0) return extent;
  extent = RectAround(extent, RectRoundedOutward(ink));
  return FOptions.Has(loShowDisabled) ? RectAround(extent, RectRoundedOutward(RectMoved(ink, kHighlightShift, 1)))
                                      : extent;
}

void TQuickLabel::UpdateOutsideRect() {
  // A label that does not size itself, or has no caption, allows for one pixel on either side.
  TRect outside = SizesItself() && !Caption().empty() ? CaptionExtent() : TRect{-1, 0, Width() + 1, Height()};
  if (!FOptions.Has(loTransparent)) outside = RectAround(outside, GetLocalRect(this));
  if (outside == FOutsideRect) return;
  // The old area is invalidated before it is replaced and the new one after, so that no remains of
  // the text stay behind.
  InvalidateOutsideRect(this);
  FOutsideRect = outside;
  InvalidateControl();
}

TRect TQuickLabel::GetRect_Opacity() const {
  // Only the sides are drawn in, which leaves a strip of full height between the corners. At a
  // line width of 1, a rounded label of 100 by 20 keeps the columns 4 to 95.
  TRect opaque = TQuickGraphicControl::GetRect_Opacity();
  // What lies below shows in rounded corners.
  if (!opaque.IsEmpty()) RectInflate(opaque, -kBackdrops[FStyle].Radius * Metrics().LineWidth, 0);
  // A label narrower than its two corners would give an inverted rectangle, so it answers a plain
  // empty one.
  return opaque.IsEmpty() ? TRect() : opaque;
}

TRectD TQuickLabel::TextBox() const {
  TRectD box = ToRectD(GetLocalRect(this));
  // Text that sizes its control is never cut by it: the side opposite the alignment is left open.
  if (SizesItself() && FAlignment == taRightJustify) box.Left = -kUnboundedText;
  if (SizesItself() && FAlignment == taLeftJustify) box.Right = kUnboundedText;
  // Leaves the lowest row to the highlight, which is drawn one row further down.
  if (FOptions.Has(loShowDisabled)) --box.Bottom;
  if (!FOptions.Has(loNoMoveUp)) --box.Top;
  return box;
}

void TQuickLabel::PaintBackdrop(TDIB& dib, TColor background) const {
  const auto [radius, rounded] = kBackdrops[FStyle];
  if (FStyle == QL_Square)
    dib.FillRect(GetLocalRect(this), ColorToPixel(background));
  else
    dib.FillRoundRect(GetLocalRect(this), radius * Metrics().LineWidth, ColorToPixel(background), kFullAlpha, rounded);
}

void TQuickLabel::Paint() {
  TDIB* dib = DIB();
  if (!dib) return;
  const TColor background = ColorToRGB(Color());
  if (!FOptions.Has(loTransparent)) PaintBackdrop(*dib, background);

  const TRectD box = TextBox();
  TColor textColor = QuickFont().Color();
  if (FOptions.Has(loShowDisabled)) {
    TColor highlight = 0;
    ColorShadePairEx(background, textColor, highlight, kEngravedDarker, kEngravedLighter);
    // The highlight goes first, so that the text lies over it.
    dib->DrawTextF(QuickFont(), Caption(), RectMoved(box, kHighlightShift, 1), FTextFlags, ColorToPixel(highlight),
                   kFullAlpha);
  }
  dib->DrawTextF(QuickFont(), Caption(), box, FTextFlags, ColorToPixel(textColor), kTextAlpha);
}

}  // namespace evo
