#include "widgets/QuickPopup/MenuPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "classlib/Rounding.h"
#include "graphics/DIBmp.h"
#include "graphics/Glyphs.h"
#include "support/ColorTools.h"
#include "support/RectTools.h"
#include "toolkit/LookSettings.h"
#include "widgets/QuickPopup/MenuProp.h"

namespace evo {
namespace {

/// What the low half of an `ImageIndex` selects by number. Beyond them it is a character itself.
constexpr wchar_t kIndicators[] = {kGlyphSubmenuArrow, kGlyphTick,      kGlyphEmptyTick, kGlyphGrip,
                                   kGlyphArrowLeft,    kGlyphArrowUp,   kGlyphArrowDown, kGlyphPlus,
                                   kGlyphCross,        kGlyphRadioRing, kGlyphSquare,    kGlyphRadioDot};
/// Among the indicators, stands for the item's own character.
constexpr wchar_t kOwnCharacter = kGlyphDash;

constexpr int kCaptionAlpha = 272;
constexpr int kIconAlpha = 226;
constexpr int kShortCutAlpha = 188;
constexpr int kOutlineAlpha = 72;
constexpr int kUncheckedCharacterAlpha = 112;

std::optional<wchar_t> GutterIndicatorOf(const TMenuItem& item) {
  const uint16_t glyph = GutterGlyphOf(item);
  if (GetQuickMenuItemFlags(item).Has(qmfDraggable)) return kGlyphGrip;
  // 0xFFFF names no glyph, even in an index that is not negative.
  if (item.ImageIndex() >= 0 && glyph != kNoMenuGlyph) return kOwnCharacter;
  if (item.Checked() || item.AutoCheck()) return item.RadioItem() ? kGlyphRadioRing : kGlyphTick;
  if (glyph == kNoMenuGlyph) return std::nullopt;
  return glyph < std::size(kIndicators) ? kIndicators[glyph] : kOwnCharacter;
}

void DrawGlyph(TDIB& dib, const TQuickFont& font, wchar_t glyph, const TRectD& rect, TPixel color,
               int alpha = kFullAlpha) {
  dib.DrawTextF(font, {&glyph, 1}, rect, tfCenter | tfVCenter | tfNoPrefix, color, alpha);
}

/// As high as the row.
TRectD Span(const TRect& row, double left, double right) { return {left, double(row.Top), right, double(row.Bottom)}; }

}  // namespace

void TMenuPainter::PaintColumns() {
  const TRect clip = FDIB.GetClip();
  FDIB.FillRect(clip, ColorToPixel(FLook.BackColor));

  const TRect& margins = FLook.Margins;
  int left = FLook.FrameWidth + margins.Left - FState.ScrollPosition;
  int row = 0;
  for (int index = 0; const TColumnInfo& column : FLayout.Columns()) {
    if (left >= clip.Right) break;
    for (; row < FLayout.RowCount() && FLayout.Row(row).Column == index; ++row) {
      const TRect rect = RectMoved(FLayout.Row(row).Rect, {-FState.ScrollPosition, 0});
      if (FDIB.RectVisible(rect)) PaintRow(row, rect);
    }
    const int right = left + column.Width;
    left = right + column.Gap;
    if (column.Gap > 0) {
      FDIB.FillRect({right + margins.Right, clip.Top, left - margins.Left, clip.Bottom},
                    ColorToPixel(FLook.FrameColor));
    }
    ++index;
  }
}

void TMenuPainter::PaintRow(int index, const TRect& rect) {
  const TMenuInfo& info = FLayout.Row(index);
  if (!info.IsShown()) return;
  const bool highlighted = index == FState.HighlightedRow;
  const TRect content{rect.Left + FLayout.LeftInset(), rect.Top, rect.Right - FLayout.RightInset(), rect.Bottom};
  const TRow row{info, *info.Item, rect, content, ColorToPixel(TextColorOf(info, highlighted)), highlighted};

  const TColor back = BackColorOf(info, highlighted);
  if (back != FLook.BackColor) FDIB.FillRect(rect, ColorToPixel(back));
  PaintContent(row);
  if (!info.Item) return;

  // Only the row is repainted when it changes, so no glyph may leave anything outside it.
  const TClipScope clip(FDIB, rect);
  if (FLayout.ShowsGutter()) PaintGutter(row);
  if (FLayout.ShowsArrows() && row.Item.Count() > 0) PaintArrow(row);
}

TColor TMenuPainter::TextColorOf(const TMenuInfo& row, bool highlighted) const {
  if (SeparatorKindOf(*row.Item) == skTitled) return FLook.TitleTextColor;
  if (!row.Item->Enabled()) return FLook.DisabledTextColor;
  return highlighted && row.IsSelectable() ? FLook.HighlightTextColor : FLook.TextColor;
}

TColor TMenuPainter::BackColorOf(const TMenuInfo& row, bool highlighted) const {
  if (SeparatorKindOf(*row.Item) == skTitled) return FLook.SeparatorColor;
  if (!highlighted || !row.IsSelectable()) return FLook.BackColor;
  if (FancyAnimations() <= 2) return FLook.HighlightColor;

  constexpr int kFirstWeight = 176;
  const float progress = row.Highlight / (kMenuHighlightShift * FLook.Scale);
  return ColorBlend(FLook.HighlightColor, FLook.BackColor, kFirstWeight + Round(progress * (256 - kFirstWeight)));
}

void TMenuPainter::PaintContent(const TRow& row) {
  TMenuItem& item = row.Item;
  if (item.OnAdvancedDrawItem) {
    TOwnerDrawState state;
    state.Put(odSelected, row.Highlighted);
    state.Put(odDisabled, !item.Enabled());
    state.Put(odDefault, item.Default());
    return item.OnAdvancedDrawItem(&item, FCanvas, row.Content, state);
  }
  if (item.OnDrawItem) return item.OnDrawItem(&item, FCanvas, row.Content, row.Highlighted);

  const TClipScope clip(FDIB, row.Rect);
  switch (SeparatorKindOf(item)) {
    case skTitled: return PaintTitle(row);
    case skPlain: return PaintSeparator(row);
    case skNone: return PaintCaption(row);
  }
}

void TMenuPainter::PaintTitle(const TRow& row) {
  const TQuickMenuItemFlags itemFlags = GetQuickMenuItemFlags(row.Item);
  TTextFlags flags = tfVCenter;
  if (itemFlags.Has(qmfStartEllipsis)) flags |= tfStartEllipsis;
  if (itemFlags.Has(qmfEndEllipsis)) flags |= tfEndEllipsis;

  // The title keeps its indent at both ends, as its measured width allows for.
  const int indent = FLook.TitleIndent;
  const TRectD rect = indent < 0 ? Span(row.Rect, row.Content.Left + FLook.TextInset, row.Rect.Right)
                                 : Span(row.Rect, row.Rect.Left + indent, row.Rect.Right - indent);
  FDIB.DrawTextF(FLook.SmallFont, std::wstring_view(row.Item.Caption()).substr(1), rect, flags, row.TextColor,
                 kCaptionAlpha);
}

void TMenuPainter::PaintSeparator(const TRow& row) {
  FDIB.FillRect(Bounds(row.Rect.Left, row.Rect.Top + FLook.SeparatorInset, row.Rect.Width(), FLook.SeparatorThickness),
                ColorToPixel(FLook.SeparatorColor));
}

void TMenuPainter::PaintCaption(const TRow& row) {
  // While the window opens, the lower a row lies the further out and the fainter it starts.
  const float depth = row.Content.Bottom * 4 / std::max(float(FState.WindowHeight), 256 * FLook.Scale);
  const float lag = std::clamp(FState.OpeningSlide * 0.4f * depth * depth, 0.0f, 1.0f);
  const float strength = (1 - lag) * (1 - lag);
  const double shift = row.Info.Highlight - std::sqrt(lag) * 5 * FLook.Scale;

  const TMenuItem& item = row.Item;
  const int iconLeft = row.Content.Left + FLook.TextInset;
  const int textLeft = iconLeft + FLook.IconColumnWidth;
  if (IconOf(item) != kNoMenuGlyph) {
    DrawGlyph(FDIB, FLook.GlyphFont, IconOf(item), Span(row.Rect, iconLeft - FLook.IconGap + shift, textLeft + shift),
              row.TextColor, Round(strength * kIconAlpha));
  }

  const TTextFlags prefix = GetQuickMenuItemFlags(item).Has(qmfNormalCaption) ? tfNoPrefix : tfNone;
  FDIB.DrawTextF(item.Default() ? FLook.DefaultItemFont : FLook.TextFont, item.Caption(),
                 Span(row.Rect, textLeft + shift, row.Content.Right + shift), tfVCenter | prefix, row.TextColor,
                 Round(strength * kCaptionAlpha));

  if (item.ShortCut()) {
    FDIB.DrawTextF(FLook.ShortCutFont, ShortCutToText(item.ShortCut()),
                   Span(row.Rect, textLeft, row.Content.Right - FLook.TextInset), tfRight | tfVCenter | tfNoPrefix,
                   row.TextColor, kShortCutAlpha);
  }
}

void TMenuPainter::PaintGutter(const TRow& row) {
  const TMenuItem& item = row.Item;
  const std::optional<wchar_t> indicator = GutterIndicatorOf(item);
  if (!indicator) return;

  const double shift = std::sqrt(FState.OpeningSlide) * 1.5 * FLook.Scale;
  const TRectD rect = Span(row.Rect, row.Rect.Left - 1 - shift, row.Content.Left - shift);
  const bool isEmptyTick = !item.Checked() && (indicator == kGlyphTick || indicator == kGlyphEmptyTick);
  if (isEmptyTick || indicator == kGlyphRadioRing) {
    if (!item.Enabled()) return;
    DrawGlyph(FDIB, FLook.GlyphFont, isEmptyTick ? kGlyphEmptyTick : kGlyphRadioRing, rect, row.TextColor,
              kOutlineAlpha);
  } else if (indicator == kOwnCharacter) {
    DrawGlyph(FDIB, FLook.SmallGlyphFont, GutterGlyphOf(item), rect, row.TextColor,
              item.AutoCheck() && !item.Checked() ? kUncheckedCharacterAlpha : kFullAlpha);
  } else {
    DrawGlyph(FDIB, FLook.GlyphFont, *indicator, rect, row.TextColor);
  }
  if (item.RadioItem() && item.Checked()) DrawGlyph(FDIB, FLook.GlyphFont, kGlyphRadioDot, rect, row.TextColor);
}

void TMenuPainter::PaintArrow(const TRow& row) {
  // The pulse swings the arrow out and back once.
  const double pullBack = std::abs(row.Info.Pulse * 6 - 3) * FLook.Scale;
  DrawGlyph(FDIB, FLook.GlyphFont, kGlyphSubmenuArrow, Span(row.Rect, row.Content.Right - pullBack, row.Rect.Right),
            row.TextColor);
}

}  // namespace evo
