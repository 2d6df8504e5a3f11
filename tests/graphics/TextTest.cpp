// Text from the font down to the pixels, through the real font cache.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"
#include "graphics/QuickFont_Util.h"
#include "support/FontCacheLibrary.h"
#include "support/ShellFolders.h"

namespace evo {
namespace {

constexpr TPixel kWhite = 0xFFFFFFFF;
constexpr TRect kBounds{0, 0, 160, 60};

// Row by row from the top, so two results can be compared only if their bitmaps have the same
// size.
std::vector<TPixel> PixelsOf(const TDIB& dib) {
  std::vector<TPixel> pixels;
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) pixels.push_back(dib.GetPixel(x, y));
  }
  return pixels;
}

/// The box around the pixels that are not zero.
TRect InkOf(const TDIB& dib) {
  // Starts inside out, as 160, 60, 0, 0 for the fixture's bitmap, so the first pixel found sets
  // every side. Right and bottom are exclusive. The bitmap has to be cleared to zero beforehand,
  // or its ground counts as ink.
  TRect ink{dib.Width(), dib.Height(), 0, 0};
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.Width(); ++x) {
      if (dib.GetPixel(x, y) != 0)
        ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
    }
  }
  return ink.IsEmpty() ? TRect() : ink;
}

// Tests change `Font` and compare what it draws into `Dib`, either pixel by pixel through
// `Picture` or by the box that `InkOf` finds. `LayOut` needs no bitmap and leaves its results in
// `Boxes` and `Placed`, which the next call replaces.
class Text : public testing::Test {
 protected:
  Text() {
    Font.SetName(L"OpenSans-Regular");
    Font.SetHeight(11);
  }

  /// Into the cleared bitmap.
  TRect Draw(std::wstring_view text, TTextFlags flags = tfNone, const TRect& rect = kBounds, int alpha = 256) {
    // Text blends into what is already there, so without clearing, the result would depend on
    // earlier calls.
    Dib.FillRect(kBounds, 0, 256);
    return Dib.DrawText(Font, text, rect, flags, kWhite, alpha);
  }

  std::vector<TPixel> Picture(std::wstring_view text, TTextFlags flags = tfNone, const TRect& rect = kBounds) {
    Draw(text, flags, rect);
    return PixelsOf(Dib);
  }

  double Width(std::wstring_view text, TTextFlags flags = tfNone) { return Font.MeasureTextF(text, flags).Width; }

  /// Answers the number of lines, and leaves the line box in `Placed`.
  int LayOut(std::wstring_view text, double width, TTextFlags flags) {
    // The bottom is far out of reach, so only the width limits the layout. `LayoutText` then
    // replaces the rectangle with the box it answers.
    Placed = {0, 0, width, 0x1FFFFFFF};
    return Font.LayoutText(text, Boxes, Placed, flags | tfLineBox);
  }

  TQuickFont Font;
  TDIB Dib{kBounds.Right, kBounds.Bottom};
  std::vector<TCharBox> Boxes;
  TRectD Placed;
};

TEST_F(Text, OnlyNoDrawSuppressesDrawing) {
  const auto plain = Picture(L"Mod X");
  // Two blank pictures would also be equal, so the reference has to contain ink.
  EXPECT_FALSE(InkOf(Dib).IsEmpty());
  for (const TTextFlags mode : {tfLineBox, tfInkBox, tfLineAndInkBox}) {
    EXPECT_EQ(Picture(L"Mod X", mode), plain);
    const TRect placed = Draw(L"Mod X", mode);
    // `Draw` clears the bitmap first, so the ink of the previous line is gone and the emptiness
    // below shows that nothing was drawn.
    EXPECT_EQ(Draw(L"Mod X", mode | tfNoDraw), placed);
    EXPECT_TRUE(InkOf(Dib).IsEmpty());
  }
}

TEST_F(Text, SmallLettersStandOnWholePixels) {
  for (int height = 7; height <= 13; ++height) {
    Font.SetHeight(float(height));
    Draw(L"l");
    // A stem on a pixel boundary fills one column, while one that straddles it would spread over
    // two. At height 13 the stem itself may be two wide.
    EXPECT_LE(InkOf(Dib).Width(), height < 13 ? 1 : 2) << height;
    Draw(L"-");
    EXPECT_EQ(InkOf(Dib).Height(), 1) << height;
    // With `tfBaseline` the top of the rectangle is the baseline. The ink's exclusive bottom of 30
    // means that row 29 is the lowest one touched, so not even the round letters reach below.
    Draw(L"xoesnz", tfBaseline, {0, 30, 160, 60});
    EXPECT_EQ(InkOf(Dib).Bottom, 30) << height;
    EXPECT_EQ(InkOf(Dib).Height(), Font.GetXHeight()) << height;
    // Four digits in a row multiply any difference in their advance widths, and equal widths keep
    // columns of numbers aligned.
    for (const wchar_t digit : std::wstring_view(L"123456789"))
      EXPECT_EQ(Width(std::wstring(4, digit)), Width(L"0000")) << height;
  }
}

TEST_F(Text, PlacementsPutTheirFeatureOnTheRectangle) {
  const TRect rect{10, 10, 150, 50};
  const TSize size = Font.MeasureText(L"Hag", tfNone);
  EXPECT_EQ(Draw(L"Hag", tfLineBox, rect), Bounds(10, 10, size.Width, size.Height));
  EXPECT_EQ(Draw(L"Hag", tfRight | tfBottom | tfLineBox, rect).BottomRight(), rect.BottomRight());

  // The sum of the corners is twice the centre, which avoids halves in whole numbers. For `rect`
  // it is 160, 60, so a tolerance of 1 below means half a pixel.
  const auto centreTwice = [](const TRect& box) { return box.TopLeft() + box.BottomRight(); };
  // The closing line break must not add a second line, which would move the centre.
  const TPoint line = centreTwice(Draw(L"Hag\r", tfCenter | tfVCenter | tfLineBox, rect));
  EXPECT_NEAR(line.X, 160, 1);
  EXPECT_NEAR(line.Y, 60, 1);
  Draw(L"HE", tfVCenterUpper, rect);
  EXPECT_NEAR(centreTwice(InkOf(Dib)).Y, 60, 1);
  Draw(L"_", tfVCenterInk, rect);
  EXPECT_NEAR(centreTwice(InkOf(Dib)).Y, 60, 1);

  // The J reaches left of its starting point, so its ink box begins outside the rectangle until
  // `tfKeepInside` moves it in.
  EXPECT_LT(Draw(L"J", tfInkBox, rect).Left, rect.Left);
  EXPECT_EQ(Draw(L"J", tfInkBox | tfKeepInside, rect).Left, rect.Left);
}

TEST_F(Text, InkBoxHoldsEveryPixelThatIsDrawn) {
  Font.SetHeight(19);
  Font.SetYOffset(2);
  for (int filter = QFF_None; filter <= QFF_OutGlow; ++filter) {
    for (int hinting = QFH_None; hinting <= QFH_LCD; ++hinting) {
      Font.SetFilter(TQFFilter(filter));
      Font.SetHinting(TQFHinting(hinting));
      // The style follows from the loop counters, which mixes weights, aspects and slants without
      // more loops: filter 5 gives weight 1.2 and weight aspect 1.
      Font.SetWeight(float(filter % 3) * 0.6f);
      Font.SetWeightAspect(float(filter % 2));
      Font.SetItalic(float(hinting % 2));
      // The ampersand marks the g, so the box has to hold that mark as well as the accent and the
      // descenders.
      const TRect box = Draw(L"jÅ&gf", tfInkBox | tfCenter | tfVCenter);
      const TRect ink = InkOf(Dib);
      // A negative margin means ink outside the box. The upper limit of 3 keeps the box from
      // passing merely by being too large.
      for (const int margin :
           {ink.Left - box.Left, ink.Top - box.Top, box.Right - ink.Right, box.Bottom - ink.Bottom}) {
        EXPECT_GE(margin, 0) << filter << ' ' << hinting;
        EXPECT_LE(margin, 3) << filter << ' ' << hinting;
      }
    }
  }
}

TEST_F(Text, WritesPremultipliedAlphaAndSaturates) {
  Font.SetHeight(40);
  Font.SetHinting(QFH_LCD);
  // Each alpha comes with the pixel expected where a letter covers it fully: 128 gives half of
  // white in every channel, and 272 has to stop at white instead of wrapping round.
  for (const auto& [alpha, solid] : {std::pair{128, 0x80808080}, {256, kWhite}, {272, kWhite}}) {
    Draw(L"HO", tfNone, kBounds, alpha);
    const auto pixels = PixelsOf(Dib);
    EXPECT_EQ(*std::ranges::max_element(pixels), solid);
    // White ink with premultiplied alpha has four equal bytes, such as 0x40404040 at a quarter.
    // This has to hold at the edges too, even with `QFH_LCD`.
    EXPECT_TRUE(std::ranges::all_of(pixels, [](TPixel pixel) { return pixel == (pixel >> 24) * 0x01010101; }));
  }
}

TEST_F(Text, TilesAtAMovedOriginMakeTheWhole) {
  constexpr std::wstring_view kText = L"&Humanize the\nvelocity";
  constexpr TTextFlags kFlags = tfCenter | tfVCenter;
  for (const TQFHinting hinting : {QFH_None, QFH_Default, QFH_LCD}) {
    Font.SetHinting(hinting);
    const auto whole = Picture(kText, kFlags);
    Dib.FillRect(kBounds, 0, 256);
    // The tiles begin and end outside the bitmap, so the clips also cross its borders: the columns
    // run from -5 to 171 and the rows from -5 to 72.
    for (int y = -5; y < 70; y += 7) {
      for (int x = -5; x < 170; x += 11) {
        // The tile is meant in unmoved coordinates, so the clip is set before the origin changes.
        // The text's rectangle starts at -33, 9, which the origin of 33, -9 brings back to 0, 0.
        // Glyph positions must therefore depend neither on the clip nor on the origin.
        const TClipScope tile(Dib, Bounds(x, y, 11, 7));
        const TOriginScope origin(Dib, {33, -9});
        Dib.DrawText(Font, kText, Bounds(-33, 9, 160, 60), kFlags, kWhite, 256);
      }
    }
    EXPECT_EQ(PixelsOf(Dib), whole) << int(hinting);
  }
}

TEST_F(Text, ClipFlagKeepsToTheRectangleAndRestoresTheClip) {
  Font.SetHeight(40);
  // The letters are larger than the 40 by 10 rectangle in both directions, so the ink has to fill
  // it exactly.
  Draw(L"WWWW", tfClip | tfCenter | tfVCenter, {50, 25, 90, 35});
  EXPECT_EQ(InkOf(Dib), (TRect{50, 25, 90, 35}));
  // This rectangle lies right of the 160-pixel bitmap. Nothing is left to draw in, and the answer
  // is an empty rectangle although a line box was asked for.
  EXPECT_EQ(Draw(L"W", tfClip | tfLineBox, {200, 0, 300, 60}), TRect());
  EXPECT_EQ(Dib.GetClip(), kBounds);
}

TEST_F(Text, ShallowerBitmapsGetTheSamePicture) {
  auto expected = Picture(L"Tension", tfVCenter);
  // A 24-bit pixel stores no alpha, so it is removed from the expected picture.
  for (TPixel& pixel : expected) pixel &= 0xFFFFFF;
  TDIB shallow(160, 60, 24);
  // The pen mode must neither change the text nor be changed by it: the picture is the same as
  // with the default mode, and `pmSubtract` is still set afterwards.
  shallow.SetPenMode(pmSubtract);
  shallow.DrawText(Font, L"Tension", kBounds, tfVCenter, kWhite, 256);
  EXPECT_EQ(PixelsOf(shallow), expected);
  EXPECT_EQ(shallow.PenMode(), pmSubtract);

  // 16 bits round the colours, so only the position of the ink is compared here.
  TDIB highColor(160, 60, 16);
  highColor.DrawText(Font, L"l", kBounds, tfRight | tfBottom, kWhite, 256);
  Draw(L"l", tfRight | tfBottom);
  EXPECT_EQ(InkOf(highColor), InkOf(Dib));
}

TEST_F(Text, PrefixesMarkupAndKerning) {
  EXPECT_EQ(Picture(L"a&&b"), Picture(L"a&b", tfNoPrefix));
  // The prefix itself takes no room, while the mark it leaves does change the picture.
  EXPECT_EQ(Width(L"&Copy"), Width(L"Copy"));
  EXPECT_NE(Picture(L"&Copy"), Picture(L"Copy"));
  EXPECT_EQ(Picture(L"\uE40012\uE5A0.5\uE5FF"), Picture(L"12.5"));
  EXPECT_EQ(GlyphFontOfChar(0xE4FF), 1);
  EXPECT_EQ(GlyphFontOfChar(0xE500), 2);
  EXPECT_EQ(GlyphFontOfChar(0xE600), 0);

  Font.SetHeight(48);
  // Kerning moves the o under the bar of the T, here by more than two pixels.
  EXPECT_LT(Width(L"To"), Width(L"T") + Width(L"o") - 2);
  const double natural = Width(L"Tom");
  Font.SetXSpacing(1);
  // Three letters have two gaps, and no spacing follows the last one. A spacing of 1 is one font
  // unit, which scales with the height of 48.
  EXPECT_NEAR(Width(L"Tom"), natural + 2 * 48 / kFontUnitHeight, 1e-9);
}

TEST_F(Text, EllipsesFitAndKeepTheRightPart) {
  constexpr std::wstring_view kPath = L"C:\\Music\\Presets\\Soft.fx";
  const int full = Font.MeasureText(kPath, tfNone).Width;
  for (const TTextFlags kind : {tfEndEllipsis, tfStartEllipsis, tfPathEllipsis}) {
    // At exactly the natural width nothing may be shortened; one pixel less already belongs to the
    // loop below.
    EXPECT_EQ(Picture(kPath, kind, {0, 0, full, 60}), Picture(kPath));
    for (int width = 12; width < full; ++width)
      EXPECT_LE(Draw(kPath, kind | tfLineBox, {0, 0, width, 60}).Right, width) << kind;
  }

  // Gives the path just the room of the expected text and compares it with that text drawn
  // directly. The two spare pixels allow for rounding but are too few for another letter.
  const auto shortensTo = [&](TTextFlags kind, std::wstring_view shown) {
    return Picture(kPath, kind, {0, 0, Font.MeasureText(shown, tfNone).Width + 2, 60}) == Picture(shown);
  };
  EXPECT_TRUE(shortensTo(tfEndEllipsis, L"C:\\Mu…"));
  EXPECT_TRUE(shortensTo(tfStartEllipsis, L"…Soft.fx"));
  EXPECT_TRUE(shortensTo(tfPathEllipsis, L"C:\\M…\\Soft.fx"));
}

TEST_F(Text, WrapsBetweenWordsOrCharacters) {
  // The width ends inside the third word. Breaking at words therefore moves "three" down whole,
  // while breaking at characters leaves "th" on the first line.
  const TRect narrow{0, 0, Font.MeasureText(L"one two th", tfNone).Width, 60};
  EXPECT_EQ(Picture(L"one two three", tfWordBreak | tfRight, narrow), Picture(L"one two\nthree", tfRight, narrow));
  EXPECT_EQ(Picture(L"one two three", tfCharBreak, narrow), Picture(L"one two th\nree"));
  // Even without any width each line takes one character, so the layout still comes to an end.
  EXPECT_EQ(LayOut(L"word", 0, tfWordBreak), 4);

  LayOut(L"one two three", narrow.Right, tfWordBreak | tfJustify);
  EXPECT_EQ(Placed.Right, narrow.Right);
  // The last line is not stretched: the box after the text stands at the natural width of "three".
  EXPECT_EQ(Boxes.back().Left, Width(L"three"));
  LayOut(L"abc", 500, tfFillWidth);
  // Three letters have two gaps, and each grows by at most `MaxXSpacing`, so the line stays far
  // short of 500.
  EXPECT_EQ(Placed.Right, Width(L"abc") + 2 * Font.MaxXSpacing());
}

TEST_F(Text, BoxesTileEachLineAndEndAfterTheText) {
  Font.SetYSpacing(1.5);
  const float pitch = float(Font.GetLineSpacing());
  // With 16-bit units the text has eleven of them, and one more box marks its end. The layout
  // answers 3 lines, while the end box stands behind the last break, on line index 3.
  EXPECT_EQ(LayOut(L"AV\U0001F3B9\uE400b\r\nc\r\r", 500, tfEditable), 3);
  ASSERT_EQ(Boxes.size(), 12u);

  const int kLines[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3};
  // In the surrogate pair the first unit has the whole width and the second none. Markup, line
  // breaks and the end have none either.
  const bool kWide[] = {true, true, true, false, false, true, false, false, true, false, false, false};
  for (size_t i = 0; i < Boxes.size(); ++i) {
    EXPECT_EQ(Boxes[i].Top, pitch * float(kLines[i])) << i;
    EXPECT_EQ(Boxes[i].Right > Boxes[i].Left, kWide[i]) << i;
    // A box starts where the one before it ends, except at the beginning of a line, where it
    // starts at 0.
    EXPECT_EQ(Boxes[i].Left, i > 0 && kLines[i] == kLines[i - 1] ? Boxes[i - 1].Right : 0) << i;
  }
  // Without `tfEditable`, breaks at the end open no further lines. Empty text still has one line,
  // with full height and no width.
  EXPECT_EQ(LayOut(L"a\r\r\r", 500, tfNone), 1);
  EXPECT_EQ(LayOut(L"", 500, tfNone), 1);
  EXPECT_EQ(Placed, (TRectD{0, 0, 0, Font.GetLineHeight()}));
}

TEST_F(Text, MissingFilesAreReplacedByTheMostAlike) {
  // The process id keeps parallel runs from using one file. Cut to 5000 bytes, the copy exists but
  // is no longer a complete font, which is a different case from a path that leads nowhere.
  const std::wstring broken = GetTempFolder() + L"broken" + std::to_wstring(GetCurrentProcessId()) + L".ttf";
  std::filesystem::copy_file(Font.FontFile(), broken, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::resize_file(broken, 5000);
  const auto pictureWith = [&](const std::wstring& file) {
    Font.SetFontFile(file);
    return Picture(L"Velocity");
  };
  const std::pair<std::wstring, const wchar_t*> kCases[] = {
      {L"Q:\\nowhere\\OpenSans-CondLight.ttf", L"OpenSans-CondLight"},
      {L"Q:\\arialbd.ttf", L"OpenSans-Bold"},
      {L"Q:\\segoeuisl.ttf", L"OpenSans-Light"},
      {broken, L"OpenSans-Regular"},
      {L"", L"OpenSans-Regular"},
  };
  for (const auto& [file, standIn] : kCases)
    EXPECT_EQ(pictureWith(file), pictureWith(ResolveFontFile(standIn))) << file;
  // If bold and regular looked alike, the comparisons above would prove nothing.
  EXPECT_NE(pictureWith(ResolveFontFile(L"OpenSans-Bold")), pictureWith(ResolveFontFile(L"OpenSans-Regular")));
  std::filesystem::remove(broken);

  Font.SetFontFile(L"Q:\\lucon.ttf");
  // Both texts have five characters, so their equal widths mean that the replacement has a fixed
  // pitch.
  EXPECT_EQ(Width(L"i l.i"), Width(L"WMm W"));
}

TEST_F(Text, AbsurdValuesStayInsideTheClip) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr TRect kClip{40, 20, 120, 40};
  Dib.SetClip(kClip);
  for (const double value : {kNaN, HUGE_VAL, -HUGE_VAL, 1e30, -3e9, 0.0, -1.0}) {
    TQuickFont odd;
    for (const auto set : {&TQuickFont::SetAspect, &TQuickFont::SetWeight, &TQuickFont::SetWeightAspect,
                           &TQuickFont::SetItalic, &TQuickFont::SetSharpness})
      (odd.*set)(float(value));
    for (const auto set : {&TQuickFont::SetXSpacing, &TQuickFont::SetYSpacing, &TQuickFont::SetMaxXSpacing})
      (odd.*set)(value);
    // The last entry sets every other bit at once, including placements that contradict each
    // other, but still draws and still treats ampersands as prefixes.
    for (const TTextFlags flags : {tfNone, tfPathEllipsis, tfWordBreak | tfJustify, ~(tfNoDraw | tfNoPrefix)}) {
      Dib.DrawTextF(odd, L"\t&a b\\\t8\n&", ToRectD(kClip), flags, kWhite, 1 << 30);
      // Here the font is ordinary and the rectangle is absurd, the reverse of the call before.
      Dib.DrawTextF(Font, L"\t&a b\\\t8\n&", {value, value, 100, value}, flags, kWhite, 256);
    }
  }
  // The permitted area is cleared while the clip is still set, so any ink found afterwards was
  // drawn outside it.
  Dib.FillRect(kClip, 0, 256);
  Dib.ResetClip();
  EXPECT_TRUE(InkOf(Dib).IsEmpty());
}

TEST_F(Text, CacheSharesFacesAndStaysBounded) {
  const auto stats = [] {
    TFontCacheStats result;
    FontCacheLibrary.FontCache_GetStats(&result);
    return result;
  };
  Font.AcquireFace();
  const int inUse = stats().FacesInUse;
  TQuickFont twin;
  twin.Assign(Font);
  twin.AcquireFace();
  // Equal settings must lead to the same face, so the second font adds nothing to the count.
  EXPECT_EQ(stats().FacesInUse, inUse);

  // A hundred heights from 20 to 32.375 each need a face, and each step gives up the previous one.
  // Fewer than 50 may remain idle, so the cache has to drop some by itself.
  for (int step = 0; step < 100; ++step) {
    twin.SetHeight(20 + float(step) / 8);
    twin.AcquireFace();
  }
  EXPECT_LT(stats().IdleFaces, 50);
  FontCacheLibrary.FontCache_CleanUp();
  EXPECT_EQ(stats().IdleFaces, 0);

  // Glyphs of this height are large enough that 57 of them would outgrow the limit of 4 MiB if all
  // were kept. The A is drawn again at the end because it has to look the same even if it was
  // dropped in between.
  Font.SetHeight(1000);
  const auto first = Picture(L"A", tfCenter | tfVCenterInk);
  const int64_t before = stats().GlyphBytes;
  for (wchar_t letter = L'B'; letter <= L'z'; ++letter) Draw({&letter, 1}, tfCenter | tfVCenterInk);
  EXPECT_LT(stats().GlyphBytes - before, 4 << 20);
  EXPECT_EQ(Picture(L"A", tfCenter | tfVCenterInk), first);
}

}  // namespace
}  // namespace evo
