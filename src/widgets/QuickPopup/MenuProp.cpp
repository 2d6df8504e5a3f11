#include "widgets/QuickPopup/MenuProp.h"

#include <algorithm>
#include <memory>

#include "graphics/Glyphs.h"
#include "support/ColorTools.h"
#include "support/VistaUtil.h"
#include "toolkit/Hooks.h"
#include "toolkit/LookSettings.h"
#include "toolkit/QuickDispMetrics.h"

namespace evo {
namespace {

/// Text is never less than 9 pixels high.
constexpr float kMinScale = 0.8181818f;
constexpr float kRowHeightFactor = 1.25f;
constexpr TColor kBlack = 0;

constinit std::unique_ptr<TQuickMenuProp> DefaultProp;
TMenuAnimationMode AnimationMode = amNone;

constexpr TRect AllSides(int width) { return {width, width, width, width}; }

void FancyAnimationsChanged() {
  UpdateMenuAnimationMode();
  DefaultProp->Margins = AllSides(FancyAnimations() >= 3 ? 2 : 0);
}

}  // namespace

void TQuickMenuProp::Assign(const TQuickMenuProp& source) {
  TQuickMenuStyle::operator=(source);
  TextFont.Assign(source.TextFont);
  DefaultItemFont.Assign(source.DefaultItemFont);
  SmallFont.Assign(source.SmallFont);
  ShortCutFont.Assign(source.ShortCutFont);
  GlyphFont.Assign(source.GlyphFont);
  SmallGlyphFont.Assign(source.SmallGlyphFont);
}

void TQuickMenuProp::ApplyDefaults() {
  TextFont.SetName(PopupMetrics.Scale >= 2 ? L"P_NormalLight" : L"P_Normal");
  DefaultItemFont.Assign(TextFont);
  DefaultItemFont.SetWeight(0.5f);
  SmallFont.Assign(TextFont);
  SmallFont.SetWeight(0.2f);
  SmallFont.SetXSpacing(0.5);
  ShortCutFont.Assign(TextFont);
  ShortCutFont.SetItalic(0.75f);
  ShortCutFont.SetAspect(0.97f);
  ShortCutFont.SetWeight(0.25f);
  GlyphFont.SetName(kGlyphFontPreset);
  SmallGlyphFont.SetName(kGlyphFontPreset);

  SetColors(0xC7C2B9, 0x756C5E, cmFromHighlight);
  Alpha = MenuAnimationMode() == amNone ? 255 : 251;
  AlphaStep = 40;
  MinWidth = 0;
  TextInset = 0;
  ScaleToDisplay();
}

void TQuickMenuProp::SetScale(float scale) {
  Scale = std::max(scale, kMinScale);
  const float glyphScale = std::max(Scale, 1.0f);

  TextFont.SetHeight(11 * Scale);
  DefaultItemFont.SetHeight(TextFont.Height());
  ShortCutFont.SetHeight(std::max(std::min(TextFont.Height(), 14.0f), 8.8f * Scale));
  SmallFont.SetHeight(9 * Scale);
  GlyphFont.SetHeight(16 * glyphScale);
  SmallGlyphFont.SetHeight(9 * glyphScale);

  GutterWidth = ArrowColumnWidth = Round(GlyphFont.Height());
  RowHeight = TextFont.GetRowHeight(kRowHeightFactor);
  TitleRowHeight = SmallFont.GetRowHeight(kRowHeightFactor);
  Margins = AllSides(Round(2 * Scale));
  FrameWidth = std::max(2, Round(1.4 * glyphScale));
  ColumnGap = Round(0.6 * glyphScale);
  GutterlessInset = Round(3 * glyphScale);
  ArrowlessInset = Round(8 * glyphScale);
  IconColumnWidth = 0;
  IconGap = Round(8 * glyphScale);
  TitleIndent = Round(3 * glyphScale);
  SeparatorThickness = std::max(1, Round(0.45 * glyphScale));
  SeparatorInset = Round(3 * glyphScale);
  ShortCutGap = Round(22 * glyphScale);
}

void TQuickMenuProp::ScaleToDisplay() { SetScale(PopupMetrics.Scale); }

void TQuickMenuProp::SetColors(TColor background, TColor highlight, TMenuColorMode mode) {
  FrameColor = ColorBrighten(background, -168);
  BackColor = background;
  TextColor = kBlack;
  HighlightColor = highlight;
  HighlightTextColor = ColorBrighten(highlight, 136);
  ShadeColor = ColorBlend(highlight, background, 32);
  if (mode == cmFromBackground) {
    DisabledTextColor = ColorBlend(TextColor, background, 58);
    SeparatorColor = kBlack;
    TitleTextColor = ColorBlend(background, kBlack, 192);
  } else if (mode == cmFromHighlight) {
    DisabledTextColor = SeparatorColor = ColorBlend(highlight, background, 110);
    TitleTextColor = ColorBrighten(SeparatorColor, 68);
  }
}

void TQuickMenuProp::SetColorsFromBase(TColor base, TColor highlight) {
  const int luma = ColorLuma(base);
  const int toBackground = std::max(32 - luma, -164);
  BackColor = ColorBrighten(base, toBackground);
  HighlightColor = highlight;
  FrameColor = ColorBrighten(base, 16 - luma);
  SeparatorColor = ColorBrighten(base, toBackground + 20);
  TitleTextColor = ColorBrighten(base, toBackground + 112);
  TextColor = ColorBrighten(base, 16);
  HighlightTextColor = ColorBrighten(highlight, 152);
  DisabledTextColor = ColorBrighten(base, toBackground + 24);
  ShadeColor = ColorBrighten(BackColor, 6);
  Margins = {};
  Alpha = 236;
}

void TQuickMenuProp::TintColors(TColor color) {
  constexpr float kMaxSaturation = 0.3f;
  SetColors(ColorizeColor(BackColor, color, kMaxSaturation), ColorizeColor(HighlightColor, color, kMaxSaturation),
            cmFromHighlight);
}

void TQuickMenuProp::FadeColors(int amount) {
  TextColor = ColorBlend(TextColor, BackColor, amount);
  DisabledTextColor = ColorBlend(DisabledTextColor, BackColor, amount);
  TitleTextColor = ColorBlend(TitleTextColor, SeparatorColor, amount);
  HighlightTextColor = ColorBlend(HighlightTextColor, HighlightColor, amount);
}

TQuickMenuProp& DefaultMenuProp() { return *DefaultProp; }

TMenuAnimationMode MenuAnimationMode() { return AnimationMode; }

void UpdateMenuAnimationMode() {
  if (!MenuTransparency() || FancyAnimations() <= 0) {
    AnimationMode = amNone;
  } else if (IsDwmAvailable()) {
    AnimationMode = IsDwmCompositionEnabled() ? amComposited : amNone;
  } else {
    AnimationMode = amSimple;
  }
}

void InitMenuProp() {
  InitDisplayMetrics();
  UpdateMenuAnimationMode();
  DefaultProp = std::make_unique<TQuickMenuProp>();
  DefaultProp->ApplyDefaults();

  ToolkitHooks.ApplyMenuDefaults = [] { DefaultProp->ApplyDefaults(); };
  ToolkitHooks.FancyAnimationsChanged = FancyAnimationsChanged;
  ToolkitHooks.MenuTransparencyChanged = UpdateMenuAnimationMode;
}

void FinalizeMenuProp() {
  ToolkitHooks.ApplyMenuDefaults = nullptr;
  ToolkitHooks.FancyAnimationsChanged = nullptr;
  ToolkitHooks.MenuTransparencyChanged = nullptr;
  DefaultProp.reset();
}

}  // namespace evo
