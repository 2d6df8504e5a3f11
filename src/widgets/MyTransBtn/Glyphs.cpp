// A button's glyph: whose strip it comes from, where it goes, and how one cell turns into another.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "graphics/BmpLists.h"
#include "graphics/ScratchDIB.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"
#include "widgets/MyTransBtn/CustomQuickBtn.h"

namespace evo {
namespace {

/// Two cells of a strip, and where the mix of them goes.
struct TCellMix {
  // References only: a mix is built for one drawing call and must not outlive the strip or the
  // target.
  const TDIBmp& Strip;
  TRect From;
  TRect To;
  TDIB& Dest;
  TPoint At;
};

/// `weight` is that of the second cell, from 0 to 256.
void CrossFade(const TCellMix& mix, int weight) {
  const auto& [strip, from, to, dest, at] = mix;
  // At either end one cell is drawn alone, which also leaves a weight of 1 to 255 for the code
  // below.
  if (weight == 0 || weight == kFullAlpha) return strip.DrawTo(dest, at.X, at.Y, weight == 0 ? from : to);
  if (!strip.BlendsAlpha()) {
    strip.DrawTo(dest, at.X, at.Y, from);
    return strip.BlendTo(dest, at.X, at.Y, to, weight);
  }
  // Translucent cells are mixed first, or the one below would show through the one above.
  const TScratchDIB mixed(from.Width(), from.Height(), skMemoryOnly);
  // The cells may have been clipped to different widths, so only the part they share is mixed.
  const TRect area{0, 0, std::min(from.Width(), to.Width()), from.Height()};
  // The weights add up to 255, so a weight of 128 gives 127 parts of the first cell and 128 of the
  // second. Both fit a byte because 0 and 256 have returned already.
  strip.ComposeTo(strip, to.Left, to.Top, *mixed, 0, 0, RectMoved(area, from.TopLeft()), opPlus, uint8_t(255 - weight),
                  uint8_t(weight));
  mixed->AlphaDrawTo(dest, at.X, at.Y, area);
}

/// The second cell shows in a band that moves up the glyph as `fraction` rises.
void SweepRows(const TCellMix& mix, float fraction) {
  const auto& [strip, from, to, dest, at] = mix;
  strip.DrawTo(dest, at.X, at.Y, from);
  for (int row = 0; row < to.Height(); ++row) {
    // The band is strongest where the phase is 0.5 and gone where it is 0 or 1. At a fraction of
    // 0.5 its middle lies at 0.8 of the height, at 1 it lies at 0.2. At 0 no row has a phase above
    // 0, so only the first cell shows.
    const double phase = std::clamp(1.25 * row / strip.Height() - 1.5 * (1 - fraction) + 0.25, 0.0, 1.0);
    // The power of 3 runs from 1 to 3, so the alpha peaks at 255 times the fraction: about 128
    // half way.
    const int alpha = Round((std::pow(3, std::sin(phase * std::numbers::pi)) - 1) * fraction * 0.5 * 255);
    if (alpha <= 0) continue;
    const TRect source = Bounds(to.Left, to.Top + row, to.Width(), 1);
    // Alpha ends at 255 but a full weight is 256, so the strongest row is raised to cover
    // completely.
    const int weight = alpha >= 255 ? kFullAlpha : alpha;
    if (strip.BlendsAlpha()) {
      strip.AlphaDrawTo(dest, at.X, at.Y + row, source, weight);
    } else {
      strip.BlendTo(dest, at.X, at.Y + row, source, weight);
    }
  }
}

/// A chain that runs in a circle ends where it would repeat itself.
TCustomQuickBtn* LastSourceOf(TCustomQuickBtn* button) {
  std::vector chain{button};
  // With A drawing from B and B from A, the chain for A stops at B.
  while (chain.back()->SourceButton() && std::ranges::count(chain, chain.back()->SourceButton()) == 0)
    chain.push_back(chain.back()->SourceButton());
  // Null means that the button draws from its own list or strip.
  return chain.size() > 1 ? chain.back() : nullptr;
}

}  // namespace

// The strip

TDIBmp& TCustomQuickBtn::Glyph() {
  // Made on first use, so even reading the glyph through here creates an empty strip.
  if (!FOwnStrip) {
    FOwnStrip = std::make_unique<TDIBmp>();
    FOwnStrip->OnChange = Bind<&TCustomQuickBtn::GlyphChanged>(this);
  }
  return *FOwnStrip;
}

void TCustomQuickBtn::SetGlyph(const TDIBmp* glyph) { Glyph().Assign(glyph); }

TDIBmpList* TCustomQuickBtn::BmpList() const { return FBmpList; }

void TCustomQuickBtn::SetBmpList(TDIBmpList* list) {
  FBmpList = list;
  // The list replaces the button's own strip, so a reference taken from Glyph() earlier is dead
  // after this.
  if (list) FOwnStrip.reset();
  GlyphChanged();
}

// The list comes first; the button's own strip counts only without one.
TDIBmp* TCustomQuickBtn::ListOrOwnStrip() const { return FBmpList ? &FBmpList->Glyph() : FOwnStrip.get(); }

/// Null when there is none.
TDIBmp* TCustomQuickBtn::Strip() const { return (FLender ? FLender.Get() : this)->ListOrOwnStrip(); }

TNumGlyphs TCustomQuickBtn::NumGlyphs() const { return Strip() ? Strip()->GetCellCount() : 1; }

void TCustomQuickBtn::SetNumGlyphs(TNumGlyphs count) {
  // A strip from a list or another button is shared, so its cell count is not changed from here.
  if (!FBmpList && !FLender) Glyph().SetILCount(count);
}

void TCustomQuickBtn::LoadGlyph() {
  // A vector style shows no glyph of its own at run time.
  if (!IsDesigning() && IsVectorStyle(FStyle)) {
    FOwnStrip.reset();
    FBmpList = nullptr;
  } else if (!IsDesigning()) {
    FLender = LastSourceOf(this);
    // The offsets are a copy, taken only if both buttons start at the same cell. Otherwise this
    // button's own options tell which cells it has.
    if (FLender && FLender->FILIndex == FILIndex) FLentOffsets = FLender->CellOffsets();
  } else if (IsVectorStyle(FStyle) && FOwnStrip && FOwnStrip->GetEmpty()) {
    FOwnStrip->SetDrawMode(dmNormal);
    FOwnStrip->SetILCount(1);
  }
  GlyphChanged();
}

void TCustomQuickBtn::ScaleGlyph() {
  if (TDIBmp* strip = ListOrOwnStrip()) strip->SetDPI(Metrics().PPI);
  GlyphChanged();
}

void TCustomQuickBtn::GlyphChanged(TObject*) {
  Invalidate();
  TDIBmp* const strip = Strip();
  if (IsLoading() || !strip || strip->GetEmpty()) return;
  if (!IsDesigning()) {
    const bool blends = FFXType == FX_Blend || FFXType == FX_HRasterBlend;
    // This converts the strip itself, so every button that draws from it gets the deeper one.
    if (blends && strip->BitCount() < 24) strip->SetBitCount(24);
    ShrinkToGlyph();
  }
  if (FStyle == FS_Bitmap && FOptions.Has(tbAutoSize)) SetBounds(Left(), Top(), CellSize().Width, CellSize().Height);
}

/// A transparent button with nothing but a glyph has less to repaint when it is no larger than that.
void TCustomQuickBtn::ShrinkToGlyph() {
  const bool frameless = FStyle == FS_Bitmap || FStyle == FS_Transparent || FStyle == FS_VectorTransparent;
  if (!frameless || !Caption().empty()) return;
  if (!FOptions.Has(tbTransparent) || FOptions.HasAny({tbShowPressed, tbBorder})) return;
  const TRect area = GetLocalRect(this);
  const TRect glyph = RectIntersection(GlyphRect(area), area);
  if (glyph.IsEmpty()) return;

  // With the option gone, a later GlyphChanged() does not shrink the button again.
  FOptions.Exclude(tbTransparent);
  SetStyle(FS_Bitmap);
  FShrunkToGlyph = true;
  // The hot rectangle keeps the old area in the new coordinates. A glyph at (12, 7) in a 40 by 30
  // button leaves it at (-12, -7) to (28, 23), while the bounds move by (12, 7).
  SetHotRect(RectMoved(area, -glyph.TopLeft()));
  SetBoundsRect(RectMoved(glyph, BoundsRect().TopLeft()));
}

// The cells

TCustomQuickBtn::TCellOffsets TCustomQuickBtn::CellOffsets() const {
  if (FLender && FLentOffsets) return *FLentOffsets;
  TCellOffsets offsets;
  // Cells are counted without gaps: with a down and a hover glyph but no disabled one, these are
  // cells 1 and 2. An offset of 0 is the normal cell and also means that the state has none.
  int count = 0;
  if (FOptions.Has(tbHasDownGlyph)) offsets.Pressed = ++count;
  if (FOptions.Has(tbHasDisabledGlyph)) offsets.Disabled = ++count;
  if (FOptions.Has(tbHasOnOverGlyph)) offsets.Hover = ++count;
  if (offsets.Pressed == 0) offsets.Pressed = offsets.Hover;
  return offsets;
}

TSize TCustomQuickBtn::CellSize() const {
  const TDIBmp* const strip = Strip();
  if (!strip || strip->GetEmpty()) return {};
  // Files that give no resolution, or a lower one, do not mean a larger glyph.
  const int dpi = std::max(strip->DPI(), TDIB::kDefaultDPI);
  // A cell 32 pixels wide at 192 DPI comes out 24 wide on a display of 144.
  return {strip->GetCellWidth() * Metrics().PPI / dpi, strip->Height() * Metrics().PPI / dpi};
}

/// Opposite the caption.
TRect TCustomQuickBtn::GlyphRect(const TRect& content) const {
  const auto [width, height] = CellSize();
  // Centred both ways at first; each case below then moves one axis only.
  TPoint at{content.Left + (content.Width() - width) / 2, content.Top + (content.Height() - height) / 2};
  switch (FTextAlign) {
    case ttaBottomRight:
    case ttaBottom:
    case ttaBottomLeft: at.Y = content.Top + FSpacing; break;
    case ttaTopLeft:
    case ttaTop:
    case ttaTopRight: at.Y = content.Bottom - FSpacing - height; break;
    case ttaLeft:
    case ttaBitmapLeft: at.X = content.Right - FSpacing - width; break;
    case ttaRight:
    case ttaBitmapRight: at.X = content.Left + FSpacing; break;
    default: break;
  }
  return Bounds(at.X, at.Y, width, height);
}

void TCustomQuickBtn::DrawGlyph(const TRect& rect) {
  const TDIBmp* const strip = Strip();
  if (!strip || strip->GetEmpty()) return;
  const auto cell = [&](int offset) {
    // FILIndex is the normal cell, and the offsets count on from it. A glyph larger than its room
    // loses its right and bottom edges.
    const TRect whole = strip->GetCellRect(FILIndex + offset);
    return RectIntersection(whole, Bounds(whole.Left, whole.Top, rect.Width(), rect.Height()));
  };
  const TCellOffsets offsets = CellOffsets();
  const bool disabled = !Enabled() && offsets.Disabled != 0;

  if (FFXType == FX_Blend || FFXType == FX_HRasterBlend) {
    const TCellMix mix{*strip, cell(0), cell(disabled ? offsets.Disabled : offsets.Pressed), *DIB(), rect.TopLeft()};
    // A disabled button does not ramp: it shows its disabled cell at the full amount at once.
    const int amount = disabled ? kFullEffect : FEffectAmount;
    if (FFXType == FX_Blend) return CrossFade(mix, amount * kFullAlpha / kFullEffect);
    return SweepRows(mix, float(amount) / kFullEffect);
  }
  // Disabled goes before pressed, and pressed before hovered.
  const int offset = disabled ? offsets.Disabled : FDown ? offsets.Pressed : FHot ? offsets.Hover : 0;
  strip->DrawTo(*DIB(), rect.Left, rect.Top, cell(offset));
}

}  // namespace evo
