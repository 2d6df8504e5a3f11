// Fitting the text into the editor, the way between characters and points, and zoom.

#include <algorithm>

#include "classlib/ScopeExit.h"
#include "graphics/QuickFont.h"
#include "widgets/QuickMemo.h"

namespace evo {
namespace {

constexpr TTextFlags kAlignmentFlags[] = {tfLeft, tfRight, tfCenter};
constexpr int kMinWrapWidth = 32;
constexpr int kLinesInPage = 8;
constexpr int kMinZoomHeight = 8;
constexpr int kMaxZoomHeight = 32;

}  // namespace

// What the layout depends on

void TQuickCustomMemo::UpdateTextFlags() {
  FTextFlags = tfNoPrefix | kAlignmentFlags[FAlignment] | (IsEditable() ? tfEditable : tfNone);
  if (IsSingleLine()) {
    FTextFlags |= tfVCenter;
  } else if (FOptions.HasAny({qmWordBreak, qmCharBreak})) {
    FTextFlags |= FOptions.Has(qmWordBreak) ? tfWordBreak : tfCharBreak;
    if (FOptions.Has(qmFillWidth) && !IsEditable()) FTextFlags |= tfJustify;
  }
  const TWatch alive(this);
  Relayout();
  if (alive) ScrollCaretIntoView();
}

void TQuickCustomMemo::UpdateLineMetrics() {
  constexpr float kCaretsInLineHeight = 20;
  FLineSpacing = std::max(QuickFont().GetLineSpacing(), 1);
  FCaretWidth = std::max(float(FLineSpacing) / kCaretsInLineHeight, float(Metrics().LineWidth));
}

int TQuickCustomMemo::LineHeight() const {
  return IsSingleLine() && HandleAllocated() ? std::max(ClientHeight() - 2 * FMarginY, 1) : FLineSpacing;
}

/// Centres the letters in lines that are spaced, or that ask for it.
void TQuickCustomMemo::UpdateYOffset() {
  TQuickFont& font = QuickFont();
  const bool spaced = font.YSpacing() != 1;
  const bool centred = FOptions.Has(qmAutoYOffset) && !IsSingleLine();
  if (!spaced && !centred) return;
  const float height = font.GetLineHeight();
  const float gained = spaced ? float(font.GetLineSpacing()) - height : 0;
  const float belowCentre = centred ? float(font.GetCenteredHeight()) - height : 0;
  font.SetYOffset(Floor((gained - belowCentre) / 2));
}

// Laying out

void TQuickCustomMemo::Relayout() {
  Invalidate();
  LayoutMemo();
}

void TQuickCustomMemo::LayoutScrollers() {
  const TWatch alive(this);
  TVectorPanel::LayoutScrollers();
  if (alive) Relayout();
  if (!alive || !VScroller()) return;
  VScroller()->SetLineSize(LineHeight());
  VScroller()->SetPageSize(kLinesInPage * LineHeight());
}

void TQuickCustomMemo::LayoutMemo() {
  // The maxima that are set here lay out the scrollers, and those the text. A window is not waited for, so that the
  // places of the characters are known before the editor is shown.
  if (FLayingOut || IsLoading() || IsDestroying()) return;
  UpdateLineMetrics();
  int contentWidth = kNoScroller;
  if (Wraps()) {
    LayoutWrapped();
  } else {
    contentWidth = LayoutUnwrapped();
  }

  const TWatch alive(this);
  const TScopeExit done([&] {
    if (alive) FLayingOut = false;
  });
  FLayingOut = true;
  SetHMax(contentWidth);
  if (alive) SetVMax(IsSingleLine() ? kNoScroller : ContentHeight());
  if (alive) UpdateCaret();
}

/// Empty lines at the end take room only for the caret.
int TQuickCustomMemo::ContentHeight() const {
  const float filled = FLayout.LastFilledLineTop() + QuickFont().GetLineHeight();
  return Round(IsEditable() ? FLayout.Height() : std::min(FLayout.Height(), filled)) + 2 * FMarginY;
}

int TQuickCustomMemo::TextRoom(bool besideScroller) const {
  const int room = ClientWidth() - 2 * FMarginX;
  return (Wraps() ? std::max(room, VScrollerSize() + kMinWrapWidth) : room) - (besideScroller ? VScrollerSize() : 0);
}

void TQuickCustomMemo::LayoutWrapped() {
  FLayoutLeft = FMarginX;
  const std::wstring text = GetDisplayText(false);
  const auto layOut = [&](bool besideScroller) {
    // Each width keeps a layout of its own, in which an edit changes only the lines that it has moved.
    const int width = TextRoom(besideScroller);
    if (FLayout.Width() != width) std::swap(FLayout, FSpareLayout);
    FLayout.Update(QuickFont(), text, FTextFlags, width);
  };
  // A text of more paragraphs than there are lines needs the scroller for certain.
  const std::wstring_view filled = std::wstring_view(text).substr(0, text.find_last_not_of(kLineBreak) + 1);
  if (std::ranges::count(filled, kLineBreak) * FLineSpacing <= ClientHeight()) {
    layOut(false);
    if (ContentHeight() <= ClientHeight()) return;
  }
  layOut(true);
}

/// The lines are aligned on one upright, which is then placed in the view, or in the text's width if that is greater.
/// Answers the width of the content.
int TQuickCustomMemo::LayoutUnwrapped() {
  FLayout.Update(QuickFont(), GetDisplayText(false), FTextFlags, 0, IsSingleLine() ? LineHeight() : 0);
  const int textWidth = Ceil(FLayout.MeasureTextWidth());
  const int room = std::max(TextRoom(!IsSingleLine() && ContentHeight() > ClientHeight()), textWidth);
  FLayoutLeft = FMarginX + (FAlignment == taRightJustify ? room : FAlignment == taCenter ? room / 2 : 0);
  return textWidth + 2 * FMarginX;
}

// Characters and points

TCharBox TQuickCustomMemo::GetCharPos(int index) const {
  const TCharBox box = FLayout.Box(index);
  // A single line is as high as the room between the margins, in which its text is centred.
  const float top = IsSingleLine() ? 0 : box.Top;
  return {box.Left + float(FLayoutLeft), box.Right + float(FLayoutLeft), top + float(FMarginY)};
}

int TQuickCustomMemo::IndexAtPoint(TPoint point) const {
  const TPoint inLayout = point + ScrollPos() - TPoint{FLayoutLeft, FMarginY};
  const int y = IsSingleLine() ? LineHeight() / 2 : inLayout.Y;
  return FState.SnapToCharacter(FLayout.IndexAt(float(inLayout.X), float(y)), tdForward);
}

// Zoom

void TQuickCustomMemo::Zoom(float delta, TPoint point) { ZoomTo(QuickFont().Height() + delta, point); }

void TQuickCustomMemo::ZoomTo(float height, TPoint point) {
  height = std::max(std::min(height, float(Metrics().ScaleInt(kMaxZoomHeight))), float(kMinZoomHeight));
  // At its limit a zoom changes nothing, and does not scroll to the line at the point either.
  if (!CanZoom() || height == QuickFont().Height()) return;

  const int held = IndexAtPoint(point);
  // Vertical moves go on from the caret's column in the new size, also in a text that has no caret to place there.
  FDesiredX.reset();
  const TWatch alive(this);
  QuickFont().SetHeight(height);
  if (!alive) return;
  SetVPos(std::max(Round(GetCharPos(held).Top) - point.Y, 0));
  FinishGlides();
}

}  // namespace evo
