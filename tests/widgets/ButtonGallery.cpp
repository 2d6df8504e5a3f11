/*
 * Draws buttons, combo boxes and title bars in many settings into labelled sheets of cells, then
 * has each sheet check that its cells differ, apart from the groups it is told of. Show turns a
 * set-up callback into a painter. When that painter runs, it builds a throwaway form with one
 * control, lets the callback adjust it, and hands the form to RenderScaled, which enlarges and
 * renders it into the cell's bitmap. The title bars build a whole form of their own instead, and
 * end in the same RenderScaled. The glyph effects also need a real window and a clock stepped by
 * hand, since they are caught part way.
 */
#include "graphics/BmpLists.h"
#include "graphics/QuickFont.h"
#include "tests/kit/Gallery.h"
#include "tests/widgets/ButtonFixture.h"
#include "toolkit/Painting.h"
#include "widgets/BaseVectorForm.h"
#include "widgets/QuickCombo.h"

namespace evo {
namespace {

constexpr TColor kPanel = 0x4A433A;
constexpr TColor kFace = 0x7A6F62;
// A TColor holds red in its low byte and a TPixel holds it above green and blue, so this is the
// same orange that GiveGlyph writes as 0xFFFF9637.
constexpr TColor kAccent = 0x3796FF;
constexpr TColor kText = 0xE0DCD6;

/// Paints a form that was laid out at 96 PPI.
void RenderScaled(TWinControl& form, TDIB& dib, int scale) {
  // Static, so the metrics outlive every form they are given to. Each call sets the resolution
  // anew before use.
  static TDispMetrics metrics;
  metrics.SetPPI(96 * scale, 96 * scale);
  SetControlDispMetrics(&form, metrics);
  // Callers lay the form out at the bitmap's size divided by the scale, and this brings it back.
  // At scale 2 a bitmap 168 wide is laid out at 84 and grows to 168, at 192 PPI.
  form.ScaleBy(scale, 1);
  form.Realign();
  RenderHostToDIB(&form, dib);
}

// Runs after Show's own settings, so whatever it sets wins over the default colour, font and
// caption.
template <class TButton>
using TSetUp = std::function<void(TButton&)>;

/// A painter of one button that fills its cell but for a margin.
template <class TButton = TQuickBtn>
TGallerySheet::TPainter Show(std::type_identity_t<TSetUp<TButton>> setUp) {
  // The callback is copied into the painter, which outlives this call. Wrapping the parameter in
  // type_identity_t keeps it out of template deduction, so a plain lambda converts to TSetUp and
  // the button's type comes from the default or from the caller.
  return [setUp](TDIB& dib, int scale) {
    const auto form = CreateOwned<TQuickCustomControl>();
    SetCompositionHost(form.get(), true);
    form->SetBounds(0, 0, dib.Width() / scale, dib.Height() / scale);
    form->SetColor(kPanel);
    // A margin of 4 on each side: a cell of 84 by 32 holds a button of 76 by 24.
    auto* button = Place<TButton>(form.get(), RectInflated(GetLocalRect(form.get()), -4));
    button->SetColor(kFace);
    button->QuickFont().SetName(L"P_Normal");
    button->QuickFont().SetColor(kText);
    button->SetCaption(L"Play");
    // Comes before the scaling, so any bounds the callback sets are in 96 PPI units.
    setUp(*button);
    RenderScaled(*form, dib, scale);
  };
}

void Frame(TCustomQuickBtn& button, TBtnFrameStyle style) {
  button.SetStyle(style);
  // Adds to the options already set instead of replacing them, as do the later calls in this file,
  // so their order does not matter.
  button.SetOptions(button.Options() + TTransBtnOptions{tbBorder, tbShowPressed});
  button.SetAllCorners(BC_Rounded_Medium);
}

/// Four discs: grey, orange, dim and white.
void GiveGlyph(TQuickBtn& button, TDIBmpDrawMode mode = dmAlphaBlend) {
  TDIBmp strip(64, 16);
  strip.SetILCount(4);
  strip.SetDrawMode(mode);
  // Each cell is 16 wide and its disc 14, with a pixel free all round, so the discs start at 1,
  // 17, 33 and 49. The cells stand in the order that ButtonGlyphTest checks: at rest, pressed,
  // disabled, hovered.
  int left = 1;
  for (const TPixel color : {0xFF90A0B0, 0xFFFF9637, 0xFF505860, 0xFFFFFFFF}) {
    strip.FillRoundRect(Bounds(left, 1, 14, 14), 6, color);
    left += 16;
  }
  button.SetOptions(button.Options() + TTransBtnOptions{tbHasDisabledGlyph, tbHasOnOverGlyph});
  button.SetGlyph(&strip);
}

// Indexed by the style's number, so the order must follow TBtnFrameStyle. A style added there
// without a name here leaves a null pointer at the end.
constexpr const wchar_t* kStyleNames[kFrameStyleCount] = {
    L"Bitmap",        L"Transparent",    L"Classic3D",      L"Classic3D2",   L"ClassicFlat",  L"ClassicFlat2",
    L"ClassicGrad.",  L"Raised",         L"Engraved",       L"Plain",        L"FlatBorder",   L"Glass",
    L"Glass2",        L"ClassicFlatOld", L"VectorTransp.",  L"Sober",        L"SoberCombo",   L"DarkBottom",
    L"SoberFlat",     L"SoberLight",     L"SoberLightFill", L"SoberGlass",   L"SoberPlain",   L"Pad",
    L"TitleBar",      L"DigiWheel",      L"SoberSunken",    L"SoberOutline", L"OutlineColor", L"OutlineTransp.",
    L"OutlineSwitch", L"OutlineFill",    L"PlainFadeIn",    L"Channel",      L"PanelTab",     L"DistinctArrow",
    L"ColorBtn",      L"Pad2Color"};

TEST(ButtonGallery, Styles) {
  TGallerySheet sheet("button-styles", {84, 32}, 10);
  for (const bool down : {false, true}) {
    sheet.Heading(down ? L"Down" : L"Up");
    for (int index = 0; index < kFrameStyleCount; ++index) {
      const auto style = TBtnFrameStyle(index);
      sheet.Add(kStyleNames[style], Show([=](TQuickBtn& button) {
                  Frame(button, style);
                  // Takes back the border that Frame has just set, for the bitmap and the
                  // transparent style.
                  if (style <= FS_Transparent) button.SetOption(tbBorder, false);
                  if (style == FS_Bitmap) GiveGlyph(button);
                  if (style == FS_Pad || style == FS_Pad2Color || IsOutlineStyle(style)) button.SetColor(kAccent);
                  if (IsOutlineStyle(style) || style == FS_Pad2Color) button.SetExtraColor(0x302A24);
                  // The form stands in no window, so the effect jumps to its end instead of
                  // running, as it does for the hidden button in ButtonEffectTest. The cells under
                  // Down therefore show the full press.
                  button.SetFXType(FX_Blend);
                  button.SetDown(down);
                }));
    }
  }
  // A border is darker than both the panel and the frame by at least a drop of each. Of a button lighter than its panel
  // the panel's drop decides, so the tab's smaller drop from the frame at rest shows only on a darker one.
  sheet.Heading(L"Darker than the panel");
  for (const TBtnFrameStyle style : {FS_SoberLightFill, FS_SoberPlain, FS_PanelTab}) {
    sheet.Add(kStyleNames[style], Show([=](TQuickBtn& button) {
                Frame(button, style);
                // Darker than the panel in each channel, for instance 0x2A against 0x4A, where
                // kFace with 0x7A is lighter. It must follow the call that sets kFace, which Show
                // has already made.
                button.SetColor(0x2A2622);
              }));
  }
  // Each entry names a heading and the cells under it that may look alike. The names must match
  // the headings and kStyleNames letter for letter.
  sheet.ExpectAllDistinct({
      // The two share one drawing.
      {L"Up", {L"Classic3D", L"Classic3D2"}},
      {L"Down", {L"Classic3D", L"Classic3D2"}},
      // The old flat style differs only while pressed.
      {L"Up", {L"ClassicFlat", L"ClassicFlatOld"}},
      // The outline styles that show only while pressed, and the fade-in, draw no frame while up.
      {L"Up", {L"Transparent", L"VectorTransp.", L"OutlineTransp.", L"OutlineSwitch", L"OutlineFill", L"PlainFadeIn"}},
      // These differ only in how they are pressed.
      {L"Up", {L"SoberFlat", L"SoberLight", L"ColorBtn"}},
      // Plain bodies of the button's colour, without shading, until they are pressed.
      {L"Up", {L"SoberLightFill", L"SoberPlain", L"PanelTab"}},
      // Fully pressed, each is an outline of the button's colour round a caption of that colour.
      {L"Down", {L"OutlineColor", L"OutlineTransp.", L"OutlineSwitch"}},
      // The fade-in has faded in to the tab's plain body.
      {L"Down", {L"PlainFadeIn", L"PanelTab"}},
      {L"Darker than the panel", {L"SoberLightFill", L"SoberPlain"}},
  });
}

TEST(ButtonGallery, CaptionsAndGlyphs) {
  TGallerySheet sheet("button-content", {100, 56}, 7);
  sheet.Heading(L"Caption beside the glyph");
  constexpr const wchar_t* kAlignNames[] = {L"Top left",     L"Top",         L"Top right",   L"Right",
                                            L"Bottom right", L"Bottom",      L"Bottom left", L"Left",
                                            L"Center",       L"Bitmap left", L"Bitmap right"};
  // The alignment serves as the index into kAlignNames too, so the names must keep the order of
  // TTextAlign, starting from ttaTopLeft as zero.
  for (int align = ttaTopLeft; align <= ttaBitmapRight; ++align) {
    sheet.Add(kAlignNames[align], Show([=](TQuickBtn& button) {
                Frame(button, FS_ClassicFlat2);
                GiveGlyph(button);
                button.SetTextAlign(TTextAlign(align));
              }));
  }

  sheet.Heading(L"Caption options");
  // The painter keeps the caption as a bare pointer, so callers pass literals, which last as long
  // as the program.
  const auto add = [&](const wchar_t* name, TBtnFrameStyle style, TTransBtnOptions options, const wchar_t* caption,
                       bool down = false) {
    sheet.Add(name, Show([=](TQuickBtn& button) {
                Frame(button, style);
                button.SetOptions(button.Options() + options);
                button.SetCaption(caption);
                button.SetDown(down);
              }));
  };
  // A single ampersand marks the next letter as the accelerator and a double one stands for
  // itself, so this reads "Mix & go" with the M underlined.
  add(L"Accelerator", FS_Sober, {}, L"&Mix && go");
  // Too long for the button, so it has to be shortened. The next cell has the same text and
  // differs only in where the cut falls.
  add(L"End ellipsis", FS_Sober, {}, L"Drums\\Acoustic\\Kick");
  add(L"Mid ellipsis", FS_Sober, {tbTextMidEllipsis}, L"Drums\\Acoustic\\Kick");
  add(L"Fill width", FS_Sober, {tbTextFillWidth}, L"RESET");
  add(L"Centre upper", FS_Sober, {tbTextCenterUpper}, L"RESET");
  add(L"Centre glyph", FS_Sober, {tbTextCenterGlyph}, L"gypsy");
  add(L"Down", FS_Sober, {}, L"Play", true);
  add(L"Highlight", FS_Sober, {tbHighlight}, L"Play", true);
  // The caption of a pressed outline button takes on its colour.
  add(L"Blend down", FS_SoberOutlineColor, {}, L"Play", true);
  add(L"Lighten down", FS_SoberOutlineColor, {tbLightenCaption}, L"Play", true);
  // The button stays enabled here and in the next cell. The option alone asks for the disabled
  // look, which vector and classic styles draw differently.
  add(L"Disabled vector", FS_Sober, {tbShowDisabled}, L"Play");
  add(L"Disabled classic", FS_Classic3D, {tbShowDisabled}, L"Play");
  sheet.ExpectAllDistinct();
}

TEST(ButtonGallery, CombosAndArrows) {
  TGallerySheet sheet("button-arrows", {88, 30}, 7);
  const auto add = [&](const wchar_t* name, const TSetUp<TQuickCombo>& adjust) {
    // Copies the callback that the reference points to, since the one passed in may be a temporary
    // that ends with the call to add.
    sheet.Add(name, Show<TQuickCombo>([=](TQuickCombo& combo) {
                combo.Items().Assign({L"Subtract", L"Spread", L"Add & carry on a while"});
                combo.SetValue(1);
                combo.SetFXType(FX_Color);
                combo.SetFXWhen(FX_OnOver);
                combo.SetStyle(FS_SoberCombo);
                combo.SetAllCorners(BC_Rounded_Rel_Light);
                combo.SetColor(0x2F2B26);
                // Last, so that a cell can override any of the settings above, the items included.
                adjust(combo);
              }));
  };
  // Returns a callback that holds its own copy of the alignment, because the parameter is gone by
  // the time the callback runs.
  const auto hoveredWith = [](TPopupAlign align) {
    return [=](TQuickCombo& combo) {
      combo.SetPopupAlign(align);
      combo.SetHot(true);
    };
  };
  add(L"At rest", [](TQuickCombo&) {});
  add(L"Menu below", hoveredWith(Popup_Bottom));
  add(L"Menu above", hoveredWith(Popup_Top));
  add(L"Menu beside", hoveredWith(Popup_Right));
  add(L"Open", [](TQuickCombo& combo) {
    combo.SetHot(true);
    combo.SetDown(true);
  });
  add(L"Disabled", [](TQuickCombo& combo) { combo.SetEnabled(false); });
  // With one item there is nothing to choose, and the combo box drops its arrow, as ComboTest
  // checks.
  add(L"One item", [](TQuickCombo& combo) { combo.Items().Assign({L"Only"}); });
  add(L"Right", [](TQuickCombo& combo) { combo.SetTextAlign(ttaRight); });
  for (const bool hot : {false, true}) {
    add(hot ? L"Long, hovered" : L"Long, left", [=](TQuickCombo& combo) {
      combo.SetTextAlign(ttaLeft);
      // Picks the longest item, which does not fit beside the arrow.
      combo.SetValue(2);
      combo.SetHot(hot);
    });
  }
  add(L"Arrow below", [](TQuickCombo& combo) {
    combo.SetTextAlign(ttaBitmapTop);
    // Takes the full 30 of the cell's height, where the margin would leave 22, to make room for
    // the arrow under the caption.
    combo.SetBounds(4, 0, 80, 30);
  });
  add(L"No caption", [](TQuickCombo& combo) { combo.SetCaption(L""); });
  add(L"Glass", [](TQuickCombo& combo) {
    combo.SetStyle(FS_Glass);
    combo.SetColor(kFace);
  });
  sheet.ExpectAllDistinct();
}

TEST(ButtonGallery, GlyphEffects) {
  TManualClock clock;
  THostWindow host;
  TGallerySheet sheet("button-glyph-effects", {44, 24}, 5);
  for (const TDIBmpDrawMode mode : {dmAlphaBlend, dmNormal}) {
    for (const TFXType type : {FX_Blend, FX_HRasterBlend}) {
      sheet.Heading(std::wstring(type == FX_Blend ? L"Cross-fade" : L"Raster sweep") +
                    (mode == dmNormal ? L", opaque cells" : L""));
      // At 0 % the glyph is simply at rest whatever the effect's type, so only the cross-fade
      // draws that cell.
      for (int quarters = type == FX_Blend ? 0 : 1; quarters <= 4; ++quarters) {
        // The captures are by reference, so this relies on Add running the painter before it
        // returns: quarters, type and mode change with their loops.
        sheet.Add(std::to_wstring(25 * quarters) + L" %", Show([&](TQuickBtn& button) {
                    GiveGlyph(button, mode);
                    // In a window the effect runs step by step. Without one it would jump straight
                    // to its end, so this must come before SetDown.
                    host.Embed(*button.Parent());
                    button.SetFXType(type);
                    button.SetFXAttack(kMaxFXSpeed / 4);
                    button.SetDown(quarters > 0);
                    // The press itself takes the first quarter at once, so one step fewer is left.
                    // For 75 % the press gives 0.25 and two steps add 0.5.
                    clock.Step(quarters - 1);
                  }));
      }
    }
  }
  sheet.ExpectAllDistinct();
}

// While the form is active the two sober styles would look the same, so a different button is
// hovered in each: MaxBtn for the alternative style and CloseBtn for the others.
TEST(ButtonGallery, TitleBars) {
  // Lets hover and activity show their end state at once, as no clock is stepped here.
  const TStillLook still;
  TGallerySheet sheet("title-bars", {240, 44}, 4);
  constexpr const wchar_t* kNames[] = {L"Normal", L"Owner draw", L"Sober", L"Sober alt"};
  for (const bool active : {true, false}) {
    sheet.Heading(active ? L"Active" : L"Inactive");
    for (int style = CS_Normal; style <= CS_SoberAlt; ++style) {
      sheet.Add(kNames[style], [=](TDIB& dib, int scale) {
        const auto form = CreateOwned<TTWBaseVectorForm>();
        TNewCaption& bar = *form->NewCaption;
        auto paintStripe = [&](TObject*) { bar.DIB()->FillRect(GetLocalRect(&bar), 0xFFFF9637, active ? 96 : 32); };
        if (style == CS_OwnerDraw) bar.OnPaint = paintStripe;
        for (TSysBtn* button : {form->MaxBtn, form->MinBtn, form->CaptionizeBtn, form->MenuBtn}) button->Show();
        form->ResetMinMax();
        form->SetBounds(0, 0, 240, 44);
        form->SetCaption(L"Rename & colour");
        bar.SetStyle(TNewCaptionStyle(style));
        bar.SetActiveColor(0x7A5230);
        bar.SetInactiveColor(0x504A44);
        bar.SetTextLeft(26);
        bar.SetTextRightGap(86);
        form->Show();
        // Set after Show, so that the cell does not depend on whether showing the form also
        // activated it.
        bar.SetActivity(active);
        // The two sober styles differ only while the form is inactive.
        (style == CS_SoberAlt ? form->MaxBtn : form->CloseBtn)->SetHot(active);
        RenderScaled(*form, dib, scale);
      });
    }
  }
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
