/*
 * Checks how a font clamps its settings, when it asks the font cache for a face, how it measures
 * text with that face, and how presets and installed font files are looked up. A fake face
 * replaces the cache's entry points for as long as it lives, so it is created before the font that
 * uses it and destroyed after it. Installed fonts are read from a scratch registry, and presets
 * are built from a folder of the test's own. Both lists are global, so they are built again when
 * such a test ends.
 */
#include "graphics/QuickFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "classlib/Graphics.h"
#include "classlib/ScopeExit.h"
#include "graphics/DIBmp.h"
#include "graphics/QuickFontPresets.h"
#include "graphics/QuickFont_Util.h"
#include "support/FontCacheLibrary.h"
#include "support/ShellFolders.h"
#include "tests/kit/ScratchRegistry.h"

namespace evo {
namespace {

/// Stands in for the font cache, and notes what it is asked.
class TFakeFace final : public TFontCacheFace {
 public:
  // Acquire is static and gets no pointer to the fake, so it finds it through Current. This allows
  // for one fake at a time.
  TFakeFace() { Current = this; }

  void Release() noexcept override { --Holders; }
  // Answers each text with the same fractional box, 21.75 wide from -1.5 to 20.25, so the tests
  // can tell its ink width from its right edge.
  int32_t RenderText(TFontCacheTextRequest* request) noexcept override {
    Request = *request;
    request->Left = -1.5;
    request->Top = 2;
    request->Right = 20.25;
    request->Bottom = 14.5;
    return 1;
  }
  void GetMetrics(TFontCacheMetrics* metrics) noexcept override { *metrics = {0, 14, 18.5f, 8}; }

  int Acquisitions = 0;
  // Acquisitions less releases; zero means that each face was given back.
  int Holders = 0;
  TFontCacheTextRequest Request;

 private:
  static TFontCacheFace* Acquire(const char*, const TFontCacheParams*) {
    ++Current->Acquisitions;
    ++Current->Holders;
    return Current;
  }

  static inline TFakeFace* Current = nullptr;
  // Installs a table with just the acquire entry set, and puts the former one back when the fake
  // is destroyed.
  TScopedValue<TFontCacheEntries> FEntries{FontCacheLibrary, {.FontCache_AcquireFont = Acquire}};
};

TEST(QuickFont, HeightIsClampedAndNotifiesOnlyWhenItChanges) {
  TQuickFont font;
  int changes = 0;
  auto count = [&](TObject*) { ++changes; };
  font.OnChange = count;

  // The sign is dropped and the rest is held between 1 and 1000. NaN fails every comparison, and
  // must still end at 1.
  const std::pair<float, float> kCases[] = {
      {-20, 20}, {0.4f, 1}, {5000, 1000}, {std::numeric_limits<float>::quiet_NaN(), 1}};
  for (const auto& [given, stored] : kCases) {
    font.SetHeight(given);
    // The repeated call must stay silent, so eight calls give four notifications. For NaN this
    // works only if the stored value is compared, as NaN never equals itself.
    font.SetHeight(given);
    EXPECT_EQ(font.Height(), stored);
  }
  EXPECT_EQ(changes, 4);

  // 12 points at 96 dots per inch are 16 pixels.
  font.SetSize(12);
  EXPECT_EQ(font.Height(), 16);
  EXPECT_EQ(font.Size(), 12);
  font.SetWeightAspect(-1);
  EXPECT_EQ(font.WeightAspect(), 0);
}

TEST(QuickFont, OnlyTheFacesParametersCostANewFace) {
  TFakeFace face;
  {
    TQuickFont font;
    int changes = 0;
    auto count = [&](TObject*) { ++changes; };
    font.OnChange = count;
    EXPECT_FALSE(font.HasFace());
    // Measuring is what fetches the face; until then the font holds none.
    font.GetLineHeight();

    // Spacing is not a parameter of the face and does not notify either, while the colour notifies
    // but keeps the face as well.
    font.SetXSpacing(2);
    EXPECT_EQ(changes, 0);
    font.SetColor(0x102030);
    EXPECT_EQ(changes, 1);
    // Red and blue change places between the two colour types, and the pixel is made opaque.
    EXPECT_EQ(font.GetPixelColor(), 0xFF302010);
    font.GetLineHeight();
    EXPECT_EQ(face.Acquisitions, 1);

    // Two changes in a row notify twice but cost a single new face, since it is fetched only at
    // the next measurement. The old one is released, which leaves one holder.
    font.SetWeight(0.5f);
    font.SetItalic(1);
    EXPECT_EQ(changes, 3);
    font.GetLineHeight();
    EXPECT_EQ(face.Acquisitions, 2);
    EXPECT_EQ(face.Holders, 1);
  }
  EXPECT_EQ(face.Holders, 0);
}

TEST(QuickFont, DerivesItsMeasuresFromTheFace) {
  TFakeFace face;
  TQuickFont font;
  EXPECT_EQ(font.GetLineSpacing(), 18);
  EXPECT_EQ(font.GetCenteredHeight(), 19);
  EXPECT_EQ(font.GetRowHeight(1), 21);
  EXPECT_EQ(font.GetRowHeight(1.25f), 25);

  EXPECT_EQ(font.MeasureText(L"x", TTextFlags(0xFFFF)), (TSize{21, 14}));
  EXPECT_EQ(face.Request.Flags, 0x18D204u);
  // The ink box counts from the left edge: 20.25 + 1.5 = 21.75. For placement, further below, the
  // width runs from zero to the right edge, 20.25.
  EXPECT_EQ(font.MeasureTextF(L"x", tfInkBox).Width, 21.75);
  // Measuring adds the flag that keeps the face from drawing.
  EXPECT_EQ(face.Request.Flags, tfInkBox | tfNoDraw);
  EXPECT_EQ(font.MeasureTextF(L"x", tfNone, moPlacement).Width, 20.25);
}

TEST(QuickFont, MeasuresZeroAndDrawsNothingWithoutTheCache) {
  // An empty table stands for a cache that could not be loaded. Measuring and drawing must then
  // return zeros rather than call through it.
  const TScopedValue<TFontCacheEntries> absent(FontCacheLibrary, {});
  const TQuickFont font;
  TDIB dib(20, 20);
  EXPECT_EQ(font.MeasureText(L"x", tfNone), TSize());
  EXPECT_EQ(font.GetLineHeight(), 0);
  EXPECT_EQ(dib.DrawText(font, L"x", dib.GetBounds(), tfLineBox, 0xFFFFFFFF, 256), TRect());
}

TEST(QuickFont, PresetNameBringsAllButTheColour) {
  TQuickFont font;
  font.SetColor(0x123456);
  font.SetYOffset(3);
  EXPECT_TRUE(font.IsHeightStored());
  // The name is matched regardless of case and takes on the preset's own spelling. The preset also
  // overwrites the vertical offset set above.
  font.SetName(L"p_largebold");

  EXPECT_EQ(font.Name(), L"P_LargeBold");
  EXPECT_EQ(font.Height(), 13);
  EXPECT_EQ(font.Weight(), 0.5f);
  EXPECT_EQ(font.XSpacing(), 0.5);
  EXPECT_EQ(font.YOffset(), 0);
  EXPECT_EQ(font.Color(), 0x123456u);
  // A height that comes from the preset need not be stored; the font's own height before it had to
  // be.
  EXPECT_FALSE(font.IsHeightStored());
}

TEST(QuickFont, StandsForAClassLibraryFont) {
  // Where a preset fits the face, height and style, the font takes its name and its height, so
  // Arial at -12 in bold becomes 11. Otherwise the face's name stays, and bold turns into a weight
  // of a third, as for Tahoma at -13.
  const struct {
    const wchar_t* Face;
    int Height;
    TFontStyles Style;
    const wchar_t* Name;
    float NewHeight;
    float Weight;
  } kCases[] = {
      {L"Tahoma", -9, {fsBold}, L"P_SmallBold", 9, 0.65f},  {L"Tahoma", -10, {fsBold}, L"P_Small", 9, 0.1f},
      {L"Arial", -12, {fsBold}, L"P_NormalBold", 11, 0.5f}, {L"Arial", -10, {}, L"Arial", 9, 0},
      {L"Tahoma", -13, {fsBold}, L"Tahoma", 13, 1.0f / 3},  {L"Segoe UI", 12, {}, L"segoeui", 13, 0},
  };
  for (const auto& expected : kCases) {
    TFont source;
    source.SetName(expected.Face);
    source.SetHeight(expected.Height);
    source.SetStyle(expected.Style);
    source.SetColor(0x445566);
    // A font made for a control follows the source in face, height, style and colour, unlike the
    // plain one in the next test.
    const auto font = TQuickFont::CreateForControl();
    font->SetSharpness(3);
    font->FollowFont(&source);

    EXPECT_EQ(font->Name(), expected.Name);
    EXPECT_EQ(font->Height(), expected.NewHeight) << expected.Name;
    EXPECT_EQ(font->Weight(), expected.Weight) << expected.Name;
    EXPECT_EQ(font->Sharpness(), 1);
    EXPECT_EQ(font->Color(), 0x445566u);
  }
}

TEST(QuickFont, NamedFontTakesOnlyAMissingColour) {
  TFont source;
  source.SetColor(1);
  TQuickFont font;
  font.FollowFont(&source);
  // The first call filled in the colour, so this new one is ignored, and the height stays at its
  // default of 16 throughout.
  source.SetColor(2);
  font.FollowFont(&source);
  EXPECT_EQ(font.Color(), 1u);
  EXPECT_EQ(font.Height(), 16);
}

TEST(InstalledFonts, AreReadFromTheRegistry) {
  // Declared before the scratch registry and so destroyed after it, which makes the final scan
  // read the real fonts again.
  const TScopeExit rescan(ScanInstalledFonts);
  TScratchRegistry registry;
  ScanInstalledFonts();
  EXPECT_TRUE(InstalledFonts().empty());

  const std::wstring key = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
  // Style words at the end of the name become styles, and the extension is accepted in upper case.
  registry.WriteString(HKEY_LOCAL_MACHINE, key, L"Alpha Bold Italic (TrueType)", L"alphaz.TTF");
  // The name is split at each ampersand and the blank part is dropped. Both faces share the file,
  // but the underline belongs only to the second.
  registry.WriteString(HKEY_LOCAL_MACHINE, key, L"Beta & & Beta Math Underline (OpenType)", L"beta.ttc");
  // This entry and the next one are left out of the list: one has another file type, the other
  // lacks the type in brackets.
  registry.WriteString(HKEY_LOCAL_MACHINE, key, L"Gamma (TrueType)", L"gamma.fon");
  registry.WriteString(HKEY_LOCAL_MACHINE, key, L"Omega", L"omega.ttf");
  ScanInstalledFonts();
  EXPECT_EQ(InstalledFonts(), (TFontArray{{L"Alpha", L"alphaz.TTF", {fsBold, fsItalic}},
                                          {L"Beta", L"beta.ttc", {}},
                                          {L"Beta Math", L"beta.ttc", {fsUnderline}}}));

  TQuickFont font;
  font.SetName(L"Beta");
  EXPECT_EQ(font.Name(), L"Beta");
  EXPECT_EQ(font.FontFile(), FontFolders().front() + L"beta.ttc");
}

TEST(InstalledFonts, NearestStyleYieldsToAPlainOne) {
  const TFontArray fonts{
      {L"A", L"a1", {fsBold}}, {L"A", L"a3", {fsBold, fsItalic}}, {L"B", L"b0", {}}, {L"B", L"b1", {fsBold}}};
  const auto find = [&](std::wstring_view face, TFontStyles style) {
    const TFoundFont found = FindFontFile(face, style, fonts);
    return std::pair(found.Match, found.FileName);
  };
  using TResult = std::pair<TFontMatch, std::wstring>;
  EXPECT_EQ(find(L"A", {fsBold, fsItalic}), TResult(fmExactStyle, L"a3"));
  // No plain file exists for this face, so the bold one wins, being one style away where the bold
  // italic is two.
  EXPECT_EQ(find(L"A", {}), TResult(fmOtherStyle, L"a1"));
  EXPECT_EQ(find(L"B", {fsItalic}), TResult(fmOtherStyle, L"b1"));
  EXPECT_EQ(find(L"B", {fsBold, fsItalic}), TResult(fmOtherStyle, L"b0"));
  // Face names are compared with regard to case, so a lower case name finds no face and gives no
  // file.
  EXPECT_EQ(find(L"a", {}), TResult(fmNoFace, L""));
}

/// Builds the presets anew with a folder of the test's own in the place of the Windows fonts folder.
class FontPresets : public testing::Test {
 protected:
  // Runs after failed checks too, and brings the global presets back to the machine's own fonts.
  // The folder need not exist, as remove_all accepts that.
  ~FontPresets() override {
    std::filesystem::remove_all(FFolder);
    FreePresets();
    ClearFontFolders();
    BuildPresets();
  }

  void BuildWith(std::initializer_list<const wchar_t*> files) {
    std::filesystem::create_directory(FFolder);
    // Creates an empty file and closes it at once; the presets look for the file's name, not its
    // content.
    for (const wchar_t* file : files) std::ofstream(std::filesystem::path(FFolder + file));
    FreePresets();
    ClearFontFolders();
    AddFontFolder(FFolder);
    // An empty registry hides any font folder that the machine's own would name while the presets
    // are built.
    const TScratchRegistry noSharedFolder;
    BuildPresets();
  }

  // An index outside the list makes at() throw, so a name that is not found fails the test instead
  // of reading past the end.
  static const TQuickFont& Preset(std::wstring_view name) { return *PresetFonts().at(IndexOfPreset(name)); }

  // The process id keeps test runs at the same time apart, and the closing backslash lets file
  // names be appended directly.
  const std::wstring FFolder = GetTempFolder() + L"fonts" + std::to_wstring(GetCurrentProcessId()) + L"\\";
};

TEST_F(FontPresets, AreTunedToSegoeWhereItIsInstalled) {
  BuildWith({L"segoeui.ttf", L"segoeuisl.ttf"});
  EXPECT_EQ(PresetFonts().size(), 15u);
  EXPECT_EQ(Preset(L"P_Large").FontFile(), FFolder + L"segoeui.ttf");
  EXPECT_EQ(Preset(L"P_Large").Aspect(), 1);
  // The light preset has a font file of its own here, so it needs no change of weight. In the next
  // test it thins a regular font by 0.2 instead.
  EXPECT_EQ(Preset(L"P_NormalLight").FontFile(), FFolder + L"segoeuisl.ttf");
  EXPECT_EQ(Preset(L"P_NormalLight").Weight(), 0);
  EXPECT_EQ(Preset(L"P_Tiny2").XSpacing(), 2);
}

TEST_F(FontPresets, UseTheLibrarysOwnFontsElsewhere) {
  BuildWith({});
  EXPECT_EQ(Preset(L"P_Normal").FontFile(), GetLibraryFolder() + L"Artwork\\Fonts\\OpenSans-Regular.ttf");
  EXPECT_EQ(Preset(L"P_NormalLight").Weight(), -0.2f);
  EXPECT_EQ(Preset(L"P_Tiny").Weight(), 0.7f);
  // The path points into the fonts folder although no such file was created there.
  EXPECT_EQ(Preset(L"P_WebSymbols").FontFile(), FFolder + L"WebSymbols-Regular.otf");
  EXPECT_EQ(Preset(L"P_WebSymbols").FaceFlags(), 0x120);
}

TEST_F(FontPresets, NamesakeTakesThePlaceOfTheOldOne) {
  const int index = IndexOfPreset(L"P_Small");
  // Turns false once the old font is destroyed, which shows that registering a namesake frees it.
  const TWatch<const TQuickFont> old(&Preset(L"P_Small"));
  auto font = std::make_unique<TQuickFont>();
  font->SetName(L"P_Small");
  font->SetHeight(10);
  // The list takes over the new font and puts it at the same index, so indices found earlier stay
  // valid.
  RegisterPreset(std::move(font));
  EXPECT_FALSE(old);
  EXPECT_EQ(PresetFonts().at(index)->Height(), 10);
}

}  // namespace
}  // namespace evo
