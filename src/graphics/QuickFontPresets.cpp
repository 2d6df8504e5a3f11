/*
 * Builds the named preset fonts from what is installed and owns them until FreePresets.
 * BuildPresets adds the font folders, then TPresetBuilder creates and registers each font, and
 * TQuickFont::SetName later finds it by IndexOfPreset and copies it. The order matters: folders
 * come before the files sought in them, and a model before its copies.
 */
#include "graphics/QuickFontPresets.h"

#include <algorithm>

#include "classlib/Strings.h"
#include "graphics/QuickFont_Util.h"
#include "support/QZLibrary.h"
#include "support/ShellFolders.h"

namespace evo {
namespace {

constexpr int kWindowsFontsFolder = 20;

// Held by pointer, so the references that Add and Copy return stay valid while the vector grows.
std::vector<std::unique_ptr<TQuickFont>> Presets;

bool IsInWindowsFonts(std::wstring_view fileName) { return SafeFileExists(InFirstFontFolder(fileName)); }

}  // namespace

/// The presets are tuned for Segoe UI, and for Open Sans, which is wider and darker, where that is not installed.
class TPresetBuilder {
 public:
  void Build() const {
    AddSmall();
    AddTiny();
    AddNormal();
    AddBold(L"P_NormalBold");
    Copy(L"P_Large", L"P_Normal").SetHeight(13);
    Copy(L"P_LargeBold", L"P_NormalBold").SetHeight(13);
    AddBold(L"P_TitleBar");
    Copy(L"P_LargeTitleBar", L"P_TitleBar").SetHeight(13);
    SetSpacedWeight(Add(L"P_DigitWheel", 18, L"OpenSans-CondLight"), 0.2f);
    Add(L"P_Monospaced", 11, FSegoe ? L"consola" : L"lucon");
    AddSymbols(L"P_QZGlyphs", L"QZGlyphsEx.qzfont", ffSymbols);
    AddSymbols(L"P_WebSymbols", L"WebSymbols-Regular.otf", ffSymbols | ffEmLine);
  }

 private:
  static constexpr float kOpenSansAspect = 0.96f;

  static TQuickFont& Register(std::unique_ptr<TQuickFont> font, std::wstring_view name) {
    TQuickFont& preset = *font;
    // Written directly, because SetName would look the name up as a preset or face and could
    // replace the font file.
    preset.FDescription.Name = name;
    RegisterPreset(std::move(font));
    return preset;
  }

  static TQuickFont& Add(std::wstring_view name, float height, std::wstring_view file) {
    TQuickFont& preset = Register(std::make_unique<TQuickFont>(), name);
    preset.SetHeight(height);
    preset.SetFontFile(ResolveFontFile(file));
    return preset;
  }

  static TQuickFont& Copy(std::wstring_view name, std::wstring_view model) {
    auto font = std::make_unique<TQuickFont>();
    // Takes over the model's whole description, name included, until Register renames it. The copy
    // is independent: later changes to the model do not reach it.
    font->SetName(model);
    return Register(std::move(font), name);
  }

  /// Gives the letters back the room that the weight takes.
  static void SetSpacedWeight(TQuickFont& font, float weight) {
    font.SetWeight(weight);
    // A negative weight draws the letters closer together: -0.2 for P_NormalLight sets both
    // values.
    font.SetXSpacing(weight);
  }

  static void AddSymbols(std::wstring_view name, std::wstring_view file, int32_t faceFlags) {
    TQuickFont& symbols = Add(name, 16, file);
    symbols.SetFaceFlags(faceFlags);
    symbols.SetFilter(QFF_Sharper);
    symbols.SetHinting(QFH_Internal);
  }

  std::wstring_view TextFile() const { return FSegoe ? L"segoeui" : L"OpenSans-Regular"; }

  void AddSmall() const {
    SetSpacedWeight(Add(L"P_SmallBold", 9, TextFile()), 0.65f);
    TQuickFont& regular = Add(L"P_Small", 9, TextFile());
    SetSpacedWeight(regular, 0.1f);
    // Has to follow SetSpacedWeight, which set the spacing to 0.1; the weight remains 0.1.
    if (!FSegoe) regular.SetXSpacing(0.3);
  }

  void AddTiny() const {
    TQuickFont& tiny = Add(L"P_Tiny", 7, FSegoe ? L"segoeui" : L"tahoma");
    tiny.SetSharpness(1.5f);
    tiny.SetAspect(0.8f);
    tiny.SetWeight(FSegoe ? 1 : 0.7f);
    tiny.SetXSpacing(FSegoe ? 2 : 1.7);
    Copy(L"P_Tiny2", L"P_Tiny").SetAspect(0.9f);
  }

  void AddNormal() const {
    TQuickFont& normal = Add(L"P_Normal", 11, TextFile());
    if (!FSegoe) {
      normal.SetWeight(-0.075f);
      normal.SetAspect(kOpenSansAspect);
    }

    TQuickFont& light = Copy(L"P_NormalLight", L"P_Normal");
    // With the lighter file present, the copied weight stays. Otherwise the regular face is
    // thinned to -0.2, which also replaces the -0.075 copied from an Open Sans P_Normal.
    if (IsInWindowsFonts(L"segoeuisl.ttf"))
      light.SetFontFile(ResolveFontFile(L"segoeuisl"));
    else
      SetSpacedWeight(light, -0.2f);
  }

  void AddBold(std::wstring_view name) const {
    TQuickFont& bold = Add(name, 11, TextFile());
    SetSpacedWeight(bold, 0.5f);
    if (!FSegoe) bold.SetAspect(kOpenSansAspect);
  }

  // Read once, when the builder is constructed, so the Windows folder must already be the first
  // font folder; BuildPresets adds it before the shared one.
  const bool FSegoe = IsInWindowsFonts(L"segoeui.ttf");
};

const std::vector<std::unique_ptr<TQuickFont>>& PresetFonts() { return Presets; }

int IndexOfPreset(std::wstring_view name) {
  const std::wstring wanted = LowerCase(name);
  // Case is ignored on both sides, so "p_normal" finds P_Normal.
  const auto preset = std::ranges::find(Presets, wanted, [](const auto& font) { return LowerCase(font->Name()); });
  return preset == Presets.end() ? -1 : int(preset - Presets.begin());
}

void RegisterPreset(std::unique_ptr<TQuickFont> font) {
  // A preset of the same name is replaced in its place, which destroys the earlier font and ends
  // references to it.
  if (const int index = IndexOfPreset(font->Name()); index >= 0)
    Presets[index] = std::move(font);
  else
    Presets.push_back(std::move(font));
}

void BuildPresets() {
  // Without a shared folder the path would be relative, and fonts would come from the host's current directory.
  const std::wstring sharedFolder = GetSharedDllFolder();
  AddFontFolder(GetShellFolder(kWindowsFontsFolder));
  AddFontFolder((sharedFolder.empty() ? GetLibraryFolder() : sharedFolder) + L"Artwork\\Fonts");
  TPresetBuilder().Build();
}

void FreePresets() { Presets.clear(); }

}  // namespace evo
