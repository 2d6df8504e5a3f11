// The selection, the text, the caret and the faded margins.

#include <algorithm>

#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"
#include "support/RectTools.h"
#include "widgets/QuickMemo.h"

namespace evo {
namespace {

constexpr int kTextAlpha = 272;

/// Of the background, `inset` pixels into a margin.
int FadeAlpha(int inset, int margin) { return kFullAlpha - Round(float(inset + 1) * kFullAlpha / float(margin + 1)); }

}  // namespace

void TQuickCustomMemo::Paint() {
  TVectorPanel::Paint();
  TDIB* const dib = DIB();
  if (!dib) return;
  const TRect view = GetViewRect();
  const TClipScope clip(*dib, view);
  if (!clip) return;

  if (Style() == psPaintBg) dib->FillRect(view, ColorToPixel(ColorToRGB(Color())));
  const TRect shown = RectMoved(dib->DrawableClip(), {0, VPos() - FMarginY});
  PaintSelection(*dib, shown.Top, shown.Bottom);
  PaintText(*dib, shown.Top, shown.Bottom);
  if (FCaret && FCaretAlpha > 0) dib->FillRectF(CaretRect(), QuickFont().GetPixelColor(), FCaretAlpha, ccMedium);
  PaintFadedMargins(*dib, view);
}

int TQuickCustomMemo::SelectionAlpha() const {
  const int alpha = int(FSelColor >> 24) + 1;
  return !IsEditable() ? alpha * 2 / 3 : Focused() ? alpha : alpha / 3;
}

/// `top` and `bottom` are the rows of the layout that need painting.
void TQuickCustomMemo::PaintSelection(TDIB& dib, int top, int bottom) const {
  const TTextRange selection = GetSelRange();
  int next = IsSingleLine() ? selection.Start : std::max(selection.Start, FLayout.LineAt(float(top)).Start);
  while (next < selection.End) {
    // From the line's top, which in a single line is the top margin, so that the band fills the line as the caret does.
    const TCharBox first = GetCharPos(next);
    if (first.Top - float(FMarginY) >= float(bottom)) break;
    next = std::clamp(FLayout.LineAt(FLayout.Box(next).Top).End, next + 1, selection.End);
    const TPointF corner{first.Left - float(HPos()), first.Top - float(VPos())};
    // To the last character's right edge: the next one may begin inside it, kerned, or on the next line.
    const TRectF run{corner.X, corner.Y, GetCharPos(next - 1).Right - float(HPos()), corner.Y + float(LineHeight())};
    if (run.Width() > 0) dib.FillRectF(run, OpaqueColor(FSelColor), SelectionAlpha(), ccMedium);
  }
}

void TQuickCustomMemo::PaintText(TDIB& dib, int top, int bottom) {
  int textTop = 0;
  const std::wstring text = FLayout.GetVisibleText(GetDisplayText(true), top, bottom, textTop);
  const TRect place = Bounds(FLayoutLeft, FMarginY + textTop, FLayout.Width(), ClientHeight() - 2 * FMarginY);
  dib.DrawText(QuickFont(), text, RectMoved(place, -ScrollPos()), FTextFlags, QuickFont().GetPixelColor(), kTextAlpha);
}

/// Both fades lie inside the view, which a frame may inset from the control's edges.
void TQuickCustomMemo::PaintFadedMargins(TDIB& dib, const TRect& view) const {
  for (int inset = 0; inset < FMarginY && FOptions.Has(qmVFadeOut); ++inset) {
    for (const int y : {view.Top + inset, view.Bottom - 1 - inset})
      dib.FillRect({view.Left, y, view.Right, y + 1}, BackColor(), FadeAlpha(inset, FMarginY));
  }
  for (int inset = 0; inset < FMarginX && FOptions.Has(qmHFadeOut); ++inset) {
    for (const int x : {view.Left + inset, view.Right - 1 - inset})
      dib.FillRect({x, view.Top, x + 1, view.Bottom}, BackColor(), FadeAlpha(inset, FMarginX));
  }
}

void TQuickCustomMemo::ScrollerChanged(TObject* scroller) {
  const TWatch alive(this);
  TVectorPanel::ScrollerChanged(scroller);
  if (!alive) return;
  // The pixels that were moved have taken the fade with them.
  if (FOptions.HasAny({qmVFadeOut, qmHFadeOut})) Invalidate();
  MoveSystemCaret();
}

}  // namespace evo
