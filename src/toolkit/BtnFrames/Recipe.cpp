#include "toolkit/BtnFrames/Recipe.h"

#include <algorithm>

#include "services/include/VectorRenderer.h"
#include "support/ColorTools.h"

namespace evo {
namespace {

constexpr TColor kTwoColorPadBase = 0x47423A;

/// A border line is at least this much darker, in 256ths, than what lies behind the frame and than its rim.
struct TBorderDrops {
  int Back = 60;
  int Rim = 60;
};

TColor Shaded(TColor color, float shade) { return ColorBrighten(color, Round(shade)); }

TColor PadColor(const TBtnShape& shape) {
  constexpr float kFullTint = 96;
  if (shape.ExtraColor == 0) return shape.Color;
  if (shape.Tint > 0) return Shaded(shape.ExtraColor, shape.Tint * kFullTint);
  const auto mix = [&](int shift) {
    const auto channel = [shift](TColor color) { return float(color >> shift & 0xFF); };
    const int mixed = Round(channel(shape.Color) * shape.Amount + channel(shape.ExtraColor) * (1 - shape.Amount));
    return TColor(std::clamp(mixed, 0, 255)) << shift;
  };
  return mix(0) | mix(8) | mix(16);
}

TColor MainColor(const TBtnShape& shape) {
  if (shape.Style == FS_Pad) return PadColor(shape);
  return shape.Style == FS_Pad2Color ? kTwoColorPadBase : shape.Color;
}

void Fade(TFrameRecipe& recipe, int alpha) { recipe.Color = ColorWithAlpha(recipe.Color, std::clamp(alpha, 0, 255)); }

/// A pad has a border whatever its traits are; a double one gives it a wide rim.
void SetUpPad(TFrameRecipe& recipe, const TBtnShape& shape) {
  const float line = shape.Metrics.LineWidthF;
  const float haloWidth = float(Round(line * 0.8));
  const bool wide = shape.BorderEx.HasAny(kDoubleBorders);
  recipe.RimWidth += wide ? float(Round((std::max(shape.Rect.Width(), shape.Rect.Height()) - line) * 0.04))
                          : float(Round(line - haloWidth)) * shape.Amount + 0.15f;
  const float drop = wide ? shape.Amount * 18 + 6 : shape.Amount * 4 + 20;
  recipe.Border = {.Color = Shaded(recipe.Color, -drop * recipe.Contrast), .SurroundWidth = haloWidth};
}

/// The rim is all there is to these styles. Its band reaches `kSeamOverlap` further in, which counts as width here.
void SetUpOutline(TFrameRecipe& recipe, const TBtnShape& shape) {
  if (shape.Style == FS_SoberOutline)
    Fade(recipe, 255 - Round(shape.Amount * 160));
  else if (shape.Style != FS_SoberOutlineColor)
    Fade(recipe, Round(shape.Amount * 255));
  const float width = shape.BorderEx.Has(bsxDouble) ? shape.Metrics.ScaleF(1.6f) : shape.Metrics.LineWidthF + 0.3f;
  recipe.RimWidth = width - float(kSeamOverlap);
  recipe.BorderInset = 0;
}

/// The styles with an ordinary border. Answers how dark that is to be.
TBorderDrops SetUpShades(TFrameRecipe& recipe, const TBtnShape& shape) {
  constexpr float kLightRim = 14.4f;
  constexpr float kRaisedBody = -5;
  constexpr int kFaintDrop = 35;
  const float line = shape.Metrics.LineWidthF;
  const float amount = shape.Amount;
  const bool down = amount > 0;
  const auto shadeRim = [&](float top, float bottom) {
    recipe.RimTopShade = top * recipe.Contrast;
    recipe.RimBottomShade = bottom * recipe.Contrast;
  };
  const auto raise = [&](float top, float bottom) {
    shadeRim(top, bottom);
    recipe.BodyShade = kRaisedBody;
  };
  const auto sink = [&](float top, float bottom, float widening) {
    shadeRim(top, bottom);
    recipe.RimWidth += widening * line;
  };

  switch (shape.Style) {
    case FS_SoberCombo:
    case FS_DistinctArrow:
      recipe.BodyShade = 16 * amount;
      shadeRim(recipe.BodyShade + 43.44f, recipe.BodyShade + 19.7f);
      return {.Back = 50, .Rim = 50};

    case FS_SoberDarkBottom:
    case FS_Pad2Color:
      if (down && shape.Style == FS_SoberDarkBottom) {
        sink(-18, -26, 0.2f);
      } else {
        raise(18.4f, -22);
        recipe.RimWidth = std::max(recipe.RimWidth, 1.1f);
      }
      return {.Rim = shape.BorderEx.Has(bsxGradient) ? 85 : kFaintDrop};

    case FS_Channel: down ? sink(-20.4f, -23.6f, 0.2f) : raise(11.2f, -19.4f); return {.Back = 70};

    case FS_SoberFlat:
      shadeRim(0, down ? -14 : kLightRim);
      if (!down) return {};
      recipe.Color = Shaded(recipe.Color, -5 * recipe.Contrast);
      return {.Rim = kFaintDrop};

    case FS_SoberLight:
      if (down) {
        recipe.Color = Shaded(recipe.Color, 10 * recipe.Contrast * amount);
        recipe.Contrast *= 1 + amount / 2;
      }
      shadeRim(0, kLightRim);
      return {};

    case FS_SoberGlass:
      recipe.RimWidth = line + 0.1f - float(kSeamOverlap);
      recipe.Color = Shaded(recipe.Color, 20 * amount);
      shadeRim(0, kLightRim);
      return {};

    case FS_ColorBtn: shadeRim(0, kLightRim); return {};

    case FS_DigiWheel:
    case FS_SoberSunken: shadeRim(0, -20); return {};

    case FS_SoberLightFill:
      recipe.RimWidth = 0;
      recipe.Color = ColorFactorRGB(recipe.Color, 256 + Round(amount * 128));
      return {};

    case FS_SoberPlain:
      recipe.RimWidth = 0;
      recipe.Color = Shaded(recipe.Color, -5 * amount * recipe.Contrast);
      return {};

    case FS_SoberPlainFadeIn:
      // With no rim to shade, a border of the fade-in is matched to its colour itself.
      recipe.RimWidth = 0;
      Fade(recipe, Round(amount * 255));
      return {};

    case FS_PanelTab: recipe.RimWidth = 0; return amount == 0 ? TBorderDrops{.Rim = 43} : TBorderDrops{};

    default:
      down ? sink(-18, -22, 0.1f) : raise(18.4f, -6);
      return down ? TBorderDrops{.Rim = kFaintDrop} : TBorderDrops{};
  }
}

/// The border's colour where the rim has this shade.
TColor BorderColor(const TFrameRecipe& recipe, const TBtnShape& shape, float rimShade, TBorderDrops drops) {
  const TColor rim = Shaded(recipe.Color, rimShade);
  if (shape.BorderEx.Has(bsxColor)) return ColorDarkenToLuma(rim, shape.BackColor, drops.Back, drops.Rim);
  if (shape.BorderEx.Has(bsxOpaque)) return ColorDarkenToLuma(shape.BackColor, rim, drops.Back, drops.Rim);
  return ColorWithAlpha(0, ColorDarkeningAlpha(shape.BackColor, rim, drops.Back, drops.Rim));
}

void SetUpBorder(TFrameRecipe& recipe, const TBtnShape& shape, TBorderDrops drops) {
  const TQuickBorderStyleEx traits = shape.BorderEx;
  if (traits.IsEmpty()) recipe.BorderInset = 0;
  if (traits.IsEmpty() || traits.HasAny({bsxRoom, bsxBlackFill})) return;

  TFrameBorder& border = recipe.Border.emplace(BorderColor(recipe, shape, recipe.RimBottomShade, drops));
  if (traits.Has(bsxGradient) && traits.HasAny({bsxOpaque, bsxColor}))
    border.TopColor = BorderColor(recipe, shape, recipe.RimTopShade, drops);
  if (!traits.HasAny(kDoubleBorders)) return;

  const float line = shape.Metrics.LineWidthF;
  const bool standsUp = shape.Amount == 0 || IsComboStyle(shape.Style) || shape.Style == FS_Pad2Color;
  recipe.BorderInset *= 2;
  if (traits.Has(bsxDoubleOutline)) {
    border.SurroundWidth = 2 * line;
  } else if (standsUp) {
    // Together they fill the two line widths below the frame.
    border.ShadowDrop = line * (traits.Has(bsxDoubleAlt) ? 0.8f : 0.25f);
    border.SurroundWidth = 2 * line - border.ShadowDrop;
  }
}

}  // namespace

float ContrastOf(TColor color) { return float(ColorBrightness(color) * 3.85); }

TFrameRecipe MakeFrameRecipe(const TBtnShape& shape) {
  TFrameRecipe recipe;
  recipe.Color = ColorWithAlpha(MainColor(shape), 255);
  recipe.Contrast = ContrastOf(recipe.Color);
  if (shape.Style == FS_TitleBar) return recipe;

  recipe.RimWidth = shape.Metrics.LineWidthF;
  recipe.BorderInset = float(shape.Metrics.LineWidth);
  if (shape.Style == FS_Pad)
    SetUpPad(recipe, shape);
  else if (IsOutlineStyle(shape.Style))
    SetUpOutline(recipe, shape);
  else
    SetUpBorder(recipe, shape, SetUpShades(recipe, shape));
  return recipe;
}

}  // namespace evo
