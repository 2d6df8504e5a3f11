// A button's life, state and properties.

#include "widgets/MyTransBtn/CustomQuickBtn.h"

#include "classlib/Colors.h"
#include "graphics/BmpLists.h"
#include "graphics/QuickFont.h"
#include "support/MathTools.h"
#include "toolkit/Bevels.h"
#include "toolkit/LookSettings.h"

namespace evo {

TCustomQuickBtn::TCustomQuickBtn(TComponent* owner) : TCustomSelector(owner) {
  QuickFont();
  SetNoFlicker(true);
  ControlStyle() -= {csClickEvents, csDoubleClicks};
  SetBounds(0, 0, 32, 32);
  SetMax(1);
  SetDefaultValue(0);
  ColorChanged();
}

TCustomQuickBtn::~TCustomQuickBtn() = default;

void TCustomQuickBtn::Loaded() {
  TCustomSelector::Loaded();
  if (IsDesigning()) {
    FOptions.Exclude(tbTrashGlyph);
  } else if (FOptions.Has(tbDownArrow)) {
    // The arrow answers the pointer through the effect.
    FOptions.Exclude(tbOnOver);
    if (FFXType == FX_None) {
      FFXWhen = FX_OnOver;
      FFXAttack = kDefaultAttack;
      FFXRelease = kDefaultRelease;
      SetFXType(FX_Color);
    }
  }
  LoadGlyph();
}

void TCustomQuickBtn::SetDown(bool down) {
  if (std::exchange(FDown, down) == down) return;
  if (down && FOptions.Has(tbDownArrow)) SpinArrow();
  const bool highlyVisible = GlobalHighVisibility() && HighVisibility() != HV_Off;
  if (FFXType != FX_None && (FFXWhen == FX_OnPress || highlyVisible)) {
    // However short the press was, the whole fall is seen.
    if (!down) FEffectAmount = kFullEffect;
    StartEffect(down);
  }
  Invalidate();
}

void TCustomQuickBtn::SetDownAndClick(bool down, bool notify) {
  if (down == FDown) return;
  const TWatch alive(this);
  SetDown(down);
  if (alive && notify) Click();
}

void TCustomQuickBtn::SetOptions(TTransBtnOptions options) {
  const TTransBtnOptions changed = std::exchange(FOptions, options) ^ options;
  if (changed.Has(tbTransparent)) UpdateTransparency();
  if (!changed.IsEmpty()) Invalidate();
}

void TCustomQuickBtn::SetStyle(TBtnFrameStyle style) {
  if (style != FStyle) InvalidatePaintList(this);
  Restyle(FStyle, style);
  SetQuickFlag(qfNoDC, IsVectorStyle(style));
  UpdateTransparency();
}

void TCustomQuickBtn::UpdateTransparency() {
  SetTransparent(FOptions.Has(tbTransparent) || FStyle == FS_Transparent || FStyle == FS_VectorTransparent);
}

void TCustomQuickBtn::SetBorderStyle(TQuickBorderStyle style) {
  if (style != bsUnknown) SetBorderStyleEx(BorderStyleToEx(style));
}

int TCustomQuickBtn::BorderWidth() const {
  if (!FOptions.Has(tbBorder)) return 0;
  return BorderStyleExWidth(FBorderStyleEx) * (IsVectorStyle(FStyle) ? Metrics().LineWidth : 1);
}

int TCustomQuickBtn::GetCaptionWidth() const { return QuickFont().MeasureText(Caption(), tfNone).Width; }

void TCustomQuickBtn::ColorChanged() {
  FShade.Init(ColorToRGB(Color()), kDefaultBevelDepth);
  TCustomSelector::ColorChanged();
}

void TCustomQuickBtn::EnabledChanged() {
  TCustomSelector::EnabledChanged();
  if (Enabled()) return;
  const TWatch alive(this);
  const bool effectWasIdle = FEffectAmount == (FEffectRises ? kFullEffect : 0);
  FDownAtPress.reset();
  SetHot(false);
  SetDown(false);
  if (!alive || !effectWasIdle) return;
  FEffectRises = FBlinkPending = false;
  FinishEffect();
}

void TCustomQuickBtn::ChangeScale(int multiplier, int divisor) {
  FSpacing = int(MulDiv64(FSpacing, multiplier, divisor));
  TCustomSelector::ChangeScale(multiplier, divisor);
  ScaleGlyph();
}

void TCustomQuickBtn::UpdateHotRect() {
  if (!FShrunkToGlyph) TCustomSelector::UpdateHotRect();
}

}  // namespace evo
