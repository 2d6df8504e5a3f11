/*
 * Draws text in many fonts, sizes, filters and placements into the cells of gallery sheets and
 * tests the results against each other. `AddText` and `AddPlaced` set up a fresh font for each
 * cell, so no setting leaks into the next one. For presets, `InkOf` measures the picture that
 * `AddText` answers, and `ExpectInkToFollowThePresets` compares these measurements in pairs. Every
 * sheet ends with `ExpectAllDistinct`, which turns a setting without effect into a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "classlib/Utf8.h"
#include "graphics/QuickFontPresets.h"
#include "support/RectTools.h"
#include "tests/kit/Gallery.h"

namespace evo {
namespace {

constexpr TPixel kLight = 0xFFE4E9EC;
constexpr TPixel kDark = 0xFF14181B;
constexpr TPixel kPaper = 0xFFB9C2C7;
constexpr TPixel kFrame = 0xFF56636C;
// Above 256, which already gives solid ink its full colour, so the excess can only show in partly
// covered pixels.
constexpr int kTextAlpha = 272;
constexpr std::wstring_view kSample = L"Velocity Release Mod X Humanize illegal minimum AVATAR 0123456789 (±50%)";

/// Lets a cell change the preset that it starts from.
using TFontChange = std::function<void(TQuickFont&)>;

/// Answers the picture at 100 %.
const TDIB& AddText(TGallerySheet& sheet, std::wstring caption, std::wstring_view text, const TFontChange& change,
                    TPixel color = kLight) {
  return sheet.Add(std::move(caption), [&](TDIB& dib, int scale) {
    TQuickFont font;
    font.SetName(L"P_Normal");
    // The change comes between the name and the scaling. It may then set a height for 100 %, which
    // the next line enlarges along with the cell: 15 becomes 30 at scale 2. Scaled earlier, the
    // height would be overwritten.
    change(font);
    font.SetHeight(font.Height() * float(scale));
    dib.DrawText(font, text, {4 * scale, 0, dib.Width(), dib.Height()}, tfVCenter, color, kTextAlpha);
  });
}

/// Shows the rectangle that the text is placed in.
void AddPlaced(TGallerySheet& sheet, std::wstring caption, std::wstring_view text, TTextFlags flags) {
  sheet.Add(std::move(caption), [&](TDIB& dib, int scale) {
    TQuickFont font;
    font.SetName(L"P_Normal");
    font.SetHeight(font.Height() * float(scale));
    // Three margins are 10 units and the bottom one is 4. A cell of 148 by 62 thus leaves a field
    // of 128 by 48, from 10, 10 to 138, 58, with room around it for ink that hangs out.
    const TRect rect{10 * scale, 10 * scale, dib.Width() - 10 * scale, dib.Height() - 4 * scale};
    dib.FillRect(rect, kFrame, 256);
    const TRect placed = dib.DrawText(font, text, rect, flags, kLight, kTextAlpha);
    // Drawn around the rectangle, so that the pixels on its edge stay in sight.
    if (flags & tfLayoutField) dib.FrameRect(RectInflated(placed, 1), 0xFFFFA030, 160, 1);
  });
}

struct TInk {
  // Not owned: it points to an entry of `PresetFonts()`, which has to stay in place while the inks
  // are compared.
  const TQuickFont* Preset;
  /// Round the pixels that differ from the sheet's background.
  TRect Box;
  /// How far those pixels differ from it, summed over their channels.
  int64_t Amount;
};

TInk InkOf(const TQuickFont& preset, const TDIB& picture) {
  // The box starts inside out, so that the first differing pixel sets all four sides. In a 480 by
  // 22 picture it begins as 480, 22, 0, 0, and a pixel at 5, 7 makes it 5, 7, 6, 8. Without ink it
  // stays inverted and is reset to zeros at the end.
  TInk ink{&preset, {picture.Width(), picture.Height(), 0, 0}, 0};
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const TPixel pixel = picture.GetPixel(x, y);
      // This works only for sheets with the default background; on another one the whole cell
      // would count as ink.
      if (pixel == TGallerySheet::kDefaultBackground) continue;
      // The three low bytes are summed without a sign, so light and dark text count alike:
      // differences of 10, -20 and 5 add 35.
      for (const int shift : {0, 8, 16})
        ink.Amount += std::abs(int(pixel >> shift & 0xFF) - int(TGallerySheet::kDefaultBackground >> shift & 0xFF));
      ink.Box = {std::min(ink.Box.Left, x), std::min(ink.Box.Top, y), std::max(ink.Box.Right, x + 1),
                 std::max(ink.Box.Bottom, y + 1)};
    }
  }
  if (ink.Box.IsEmpty()) ink.Box = {};
  return ink;
}

/// Heavier or broader, and in neither lighter nor narrower.
bool IsHeavier(const TQuickFont& font, const TQuickFont& than) {
  return font.Weight() >= than.Weight() && font.Aspect() >= than.Aspect() &&
         (font.Weight() > than.Weight() || font.Aspect() > than.Aspect());
}

/// Each preset leaves ink; of two drawn from one face, the taller preset leaves the taller ink, and at one height the
/// heavier one more ink.
void ExpectInkToFollowThePresets(const std::vector<TInk>& inks) {
  for (const TInk& ink : inks) {
    EXPECT_FALSE(ink.Box.IsEmpty()) << ToUtf8(ink.Preset->Name()) << " leaves no ink";
    // Every pair comes up in both directions, so each test has to be written for only one of them.
    for (const TInk& other : inks) {
      // Different faces have letters of different proportions and stroke widths, so neither rule
      // would hold between them.
      if (ink.Preset->FontFile() != other.Preset->FontFile()) continue;
      const std::string pair = ToUtf8(ink.Preset->Name()) + " and " + ToUtf8(other.Preset->Name());
      if (ink.Preset->Height() > other.Preset->Height()) {
        EXPECT_GT(ink.Box.Height(), other.Box.Height()) << pair;
      } else if (ink.Preset->Height() == other.Preset->Height() && IsHeavier(*ink.Preset, *other.Preset)) {
        EXPECT_GT(ink.Amount, other.Amount) << pair;
      }
    }
  }
}

TEST(TextGallery, Presets) {
  TGallerySheet sheet("text-presets", {480, 22}, 2);
  std::vector<TInk> inks;
  // Each picture is measured as soon as it is added, so the reference that `AddText` answers is
  // not needed once further cells follow.
  for (const auto& preset : PresetFonts()) {
    inks.push_back(InkOf(
        *preset, AddText(sheet, preset->Name(), kSample, [&](TQuickFont& font) { font.SetName(preset->Name()); })));
  }
  // The title bar's fonts are the bold ones under names of their own.
  sheet.ExpectAllDistinct({{L"", {L"P_NormalBold", L"P_TitleBar"}}, {L"", {L"P_LargeBold", L"P_LargeTitleBar"}}});
  ExpectInkToFollowThePresets(inks);
}

TEST(TextGallery, Alphabets) {
  // The doubled ampersand shows as a single one, because `AddText` leaves prefix handling on.
  constexpr std::wstring_view kCharacters =
      L"ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz\n"
      L"!\"#$%&&'()*+,-./:;<=>?@[\\]^_{|}~ ÀÉÖßåçéñü Жыфα… -12.75 dB\n"
      L"Center Multiply Offset Tension Subtract Spread Add Fine Pitch";
  TGallerySheet sheet("text-alphabets", {470, 58}, 1);
  std::vector<TInk> inks;
  for (const wchar_t* preset : {L"P_Tiny2", L"P_Small", L"P_Normal", L"P_NormalBold", L"P_Large"}) {
    // The name has to be a known preset: the cast would turn a negative index into a huge one.
    inks.push_back(InkOf(*PresetFonts()[size_t(IndexOfPreset(preset))],
                         AddText(sheet, preset, kCharacters, [&](TQuickFont& font) { font.SetName(preset); })));
  }
  sheet.ExpectAllDistinct();
  ExpectInkToFollowThePresets(inks);
}

TEST(TextGallery, HintingsAtEverySmallSize) {
  // Indexed by the value of the hinting, so the order and number of names have to follow the
  // enumeration.
  constexpr const wchar_t* kNames[] = {L"None", L"Default", L"Light", L"Internal", L"LCD"};
  for (const bool dark : {false, true}) {
    TGallerySheet sheet(dark ? "text-hintings-dark" : "text-hintings", {500, 122}, 2,
                        dark ? kPaper : TGallerySheet::kDefaultBackground);
    for (int hinting = QFH_None; hinting <= QFH_LCD; ++hinting) {
      sheet.Add(kNames[hinting], [&](TDIB& dib, int scale) {
        TQuickFont font;
        font.SetName(L"OpenSans-Regular");
        font.SetHinting(TQFHinting(hinting));
        // `line` moves down as the sizes are drawn: `tfLineBox` makes `DrawText` answer the line's
        // box, whose bottom becomes the next top. An ink box would space the lines by their
        // letters instead. The eight sizes add up to 86 of the 122 pixels at 100 %, and the rest
        // is left for line gaps.
        TRect line{4, 0, dib.Width(), dib.Height()};
        for (const int height : {7, 8, 9, 10, 11, 12, 13, 16}) {
          font.SetHeight(float(height * scale));
          line.Top = dib.DrawText(font, kSample, line, tfLineBox, dark ? kDark : kLight, kTextAlpha).Bottom;
        }
      });
    }
    sheet.ExpectAllDistinct();
  }
}

TEST(TextGallery, Filters) {
  // Indexed by filter value, like the names of the hintings.
  constexpr const wchar_t* kNames[] = {L"None", L"Default",     L"Sharper",      L"Smoother", L"Greyscale",
                                       L"Blur", L"LightShadow", L"StrongShadow", L"Glow",     L"OutGlow"};
  TGallerySheet sheet("text-filters", {130, 30}, 5);
  for (int filter = QFF_None; filter <= QFF_OutGlow; ++filter) {
    AddText(sheet, kNames[filter], L"Event Shaper 64", [&](TQuickFont& font) {
      font.SetHeight(15);
      font.SetFilter(TQFFilter(filter));
    });
  }
  sheet.ExpectAllDistinct();
}

TEST(TextGallery, Shapes) {
  struct TRow {
    const wchar_t* Title;
    // The setter is a member pointer, so one loop can draw the rows for all four properties.
    void (TQuickFont::*Set)(float);
    float Values[5];
  };
  constexpr TRow kRows[] = {
      {L"Weight", &TQuickFont::SetWeight, {-0.4f, -0.2f, 0.25f, 0.5f, 1}},
      {L"Italic", &TQuickFont::SetItalic, {-0.5f, 0.25f, 0.5f, 0.75f, 1}},
      {L"Aspect", &TQuickFont::SetAspect, {0.7f, 0.8f, 0.9f, 1.1f, 1.25f}},
      {L"Sharpness", &TQuickFont::SetSharpness, {0.5f, 0.75f, 1, 1.5f, 3}},
  };
  TGallerySheet sheet("text-shapes", {150, 44}, 5);
  for (const TRow& row : kRows) {
    sheet.Heading(row.Title);
    for (const float value : row.Values) {
      // Six decimals are cut to four characters: 1.25 is captioned "1.25", 1 becomes "1.00" and
      // -0.4 becomes "-0.4". A negative value with two decimals would lose the second.
      AddText(sheet, std::to_wstring(value).substr(0, 4), L"Event persistence 48\nÄgypten, quick jump",
              [&](TQuickFont& font) { (font.*row.Set)(value); });
    }
  }

  sheet.Heading(L"Large");
  // `aspect` goes to `SetWeightAspect`, not to `SetAspect` as in the rows above.
  const auto addLarge = [&](std::wstring caption, std::wstring_view text, float weight, float aspect, float italic) {
    AddText(sheet, std::move(caption), text, [&](TQuickFont& font) {
      font.SetHeight(30);
      font.SetWeight(weight);
      font.SetWeightAspect(aspect);
      font.SetItalic(italic);
    });
  };
  addLarge(L"Thinned", L"Velocity", -0.5f, 0, 0);
  addLarge(L"Bold italic", L"Velocity", 0.8f, 0, 0.4f);
  // This cell and the next share text and weight, so only the weight aspect can make them differ.
  addLarge(L"WeightAspect 0", L"EVO eg8", 0.8f, 0, 0);
  addLarge(L"WeightAspect 1", L"EVO eg8", 0.8f, 1, 0);
  // The last character lies above 0xFFFF and takes two units where `wchar_t` has 16 bits.
  addLarge(L"Borrowed, missing", L"♪ → ✓ \U0001F3B9", 0, 0, 0);
  sheet.ExpectAllDistinct();
}

TEST(TextGallery, Flags) {
  constexpr std::wstring_view kPath = L"C:\\Music\\Presets\\Note effects\\Soft.fx";
  constexpr std::wstring_view kProse = L"Each note's six targets are re-shaped by a curve of their own.";
  // Many cases share a text on purpose, so that only the flags can tell their cells apart.
  // "Overhang" and "Kept inside" both draw "Jump" and differ in `tfKeepInside` alone.
  const struct {
    const wchar_t* Caption;
    std::wstring_view Text;
    TTextFlags Flags;
  } kCases[] = {
      {L"Top left", L"Range", tfNone},
      {L"Bottom right", L"Range", tfRight | tfBottom},
      {L"Centre", L"gap", tfCenter | tfVCenter},
      {L"Upper case centred", L"MIX", tfCenter | tfVCenterUpper},
      {L"Ink centred", L"gap", tfCenter | tfVCenterInk},
      {L"Baseline", L"Range", tfBaseline},
      {L"End ellipsis", kPath, tfEndEllipsis},
      {L"Start ellipsis", kPath, tfStartEllipsis},
      {L"Path ellipsis", kPath, tfPathEllipsis},
      {L"Path ellipsis, no path", kProse, tfPathEllipsis},
      {L"Too wide", kPath, tfNone},
      {L"Clipped", kPath, tfClip},
      {L"Character break", kProse, tfCharBreak},
      {L"Word break", kProse, tfWordBreak},
      {L"Word break, right", kProse, tfWordBreak | tfRight},
      {L"Editable", L"Spaces keep their room when they fit.", tfWordBreak | tfRight | tfEditable},
      {L"Justified", kProse, tfWordBreak | tfJustify},
      {L"Fill width", L"HUMANIZE\nPan", tfFillWidth | tfCenter},
      {L"Prefix", L"&Copy && pas&te", tfNone},
      {L"No prefix", L"&Copy && pas&te", tfNoPrefix},
      {L"Silhouette", L"Boa 808", tfSilhouette},
      {L"Tabs, markup", L"a\tb\tc\r\n12\uE5A0.5\tx", tfNone},
      {L"Line box", L"just so", tfCenter | tfVCenter | tfLineBox},
      {L"Ink box", L"just so", tfCenter | tfVCenter | tfInkBox},
      {L"Overhang", L"Jump", tfNone},
      {L"Kept inside", L"Jump", tfKeepInside},
  };
  TGallerySheet sheet("text-flags", {148, 62}, 6);
  for (const auto& placement : kCases) AddPlaced(sheet, placement.Caption, placement.Text, placement.Flags);
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
