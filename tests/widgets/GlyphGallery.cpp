// The glyph font, at the sizes and in the places where menus, title bars and the name dialog use it.

#include <gtest/gtest.h>

#include "graphics/Glyphs.h"
#include "graphics/QuickFont.h"
#include "tests/kit/Gallery.h"
#include "widgets/NameEdit/IconTable.h"

namespace evo {
namespace {

constexpr TPixel kInk = 0xFFD8E0E4;
// In unscaled pixels. DrawGlyph multiplies by the scale, so rectangles built from this must not be
// scaled beforehand.
constexpr int kButtonSide = 21;

// Takes height and place as they are at scale 1 and multiplies both here: a height of 16 at scale
// 2 asks for a font 32 high in a box twice as large.
void DrawGlyph(TDIB& dib, int scale, std::wstring_view glyphs, int height, const TRect& place) {
  TQuickFont font;
  font.SetName(kGlyphFontPreset);
  font.SetHeight(float(height * scale));
  const TRect scaled{place.Left * scale, place.Top * scale, place.Right * scale, place.Bottom * scale};
  dib.DrawText(font, glyphs, scaled, tfCenter | tfVCenter | tfEndEllipsis, kInk, kFullAlpha);
}

TEST(GlyphGallery, Indicators) {
  constexpr std::pair<wchar_t, const wchar_t*> kIndicators[] = {
      {kGlyphSubmenuArrow, L"Submenu"},
      {kGlyphTick, L"Tick"},
      {kGlyphEmptyTick, L"Empty tick"},
      {kGlyphGrip, L"Grip"},
      {kGlyphArrowLeft, L"Left"},
      {kGlyphArrowUp, L"Up"},
      {kGlyphArrowDown, L"Down"},
      {kGlyphPlus, L"Plus"},
      {kGlyphCross, L"Cross"},
      {kGlyphRadioRing, L"Radio ring"},
      {kGlyphSquare, L"Square"},
      {kGlyphRadioDot, L"Radio dot"},
      {kGlyphDash, L"Dash"},
      {kGlyphClose, L"Close"},
      {kGlyphMinimize, L"Minimize"},
      {kGlyphMaximize, L"Maximize"},
      {kGlyphRollUp, L"Roll up"},
      {kGlyphAnyIcon, L"Any icon"},
  };
  // A cell is three buttons wide, one for each height in the loop below.
  TGallerySheet sheet("glyph-indicators", {3 * kButtonSide, kButtonSide}, 9);
  for (const auto& [glyph, name] : kIndicators) {
    sheet.Add(name, [&](TDIB& dib, int scale) {
      int left = 0;
      for (const int height : {9, 16, 20}) {
        // The view is given its length because a lone wchar_t has no terminator.
        DrawGlyph(dib, scale, {&glyph, 1}, height, Bounds(left, 0, kButtonSide, kButtonSide));
        left += kButtonSide;
      }
    });
  }
  sheet.ExpectAllDistinct();
}

TEST(GlyphGallery, Icons) {
  TGallerySheet sheet("glyph-icons", {70, 44}, 13);
  for (const TMixerIcon& icon : IconTable) {
    // Skips only the identifiers below kNoIcon; an entry with kNoIcon itself is still drawn.
    if (icon.Id < kNoIcon) continue;
    sheet.Add(icon.Name, [&](TDIB& dib, int scale) {
      const wchar_t glyph = IconGlyph(icon.Id);
      DrawGlyph(dib, scale, {&glyph, 1}, 32, {0, 0, 44, 44});
      DrawGlyph(dib, scale, {&glyph, 1}, 16, Bounds(43, 12, kButtonSide, kButtonSide));
    });
  }
  sheet.ExpectAllDistinct();
}

TEST(GlyphGallery, FontsThatAreNotShippedHaveAStandIn) {
  TGallerySheet sheet("glyph-stand-ins", {160, 44});
  for (const wchar_t* name : {L"Share-Regular.ttf", L"P_WebSymbols"}) {
    sheet.Add(name, [&](TDIB& dib, int scale) {
      TQuickFont font;
      font.SetName(name);
      font.SetHeight(float(28 * scale));
      // Fills the whole bitmap, so the font height is all that needs the scale.
      dib.DrawText(font, L"Fine Pitch", dib.GetBounds(), tfCenter | tfVCenter, kInk, kFullAlpha);
    });
  }
  sheet.ExpectAllDistinct();
}

TEST(GlyphFont, RoundMarksLieExactlyInTheMiddleOfAButton) {
  for (const int scale : {1, 2}) {
    for (const wchar_t glyph : {kGlyphClose, kGlyphRadioRing, kGlyphRadioDot}) {
      const int side = kButtonSide * scale;
      TDIB dib(side, side);
      DrawGlyph(dib, scale, {&glyph, 1}, 16, {0, 0, kButtonSide, kButtonSide});
      dib.AutoCrop();
      // AutoCrop cuts the bitmap down to the mark, leaving the cut-off margin in CropX and CropY.
      // The margins on both sides are equal when twice the first one plus the mark makes up the
      // side: a mark 9 wide in a side of 21 must start at 6. An even width in an odd side can
      // never pass.
      EXPECT_EQ(2 * dib.CropX() + dib.Width(), side) << char(glyph);
      EXPECT_EQ(2 * dib.CropY() + dib.Height(), side) << char(glyph);
    }
  }
}

}  // namespace
}  // namespace evo
