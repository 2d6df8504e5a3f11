#include "services/fontcache/text/TypefaceStore.h"

#include <algorithm>
#include <string_view>

#include "classlib/FileNames.h"
#include "classlib/Strings.h"
#include "support/ShellFolders.h"

namespace evo::text {
namespace {

struct TStandIn {
  /// Part of a lower-case file name: a word, or the ending by which Windows marks a weight.
  std::wstring_view Clue;
  std::wstring_view File;
};

/// The first that fits is taken.
constexpr TStandIn kStandIns[] = {
    {L"condlight", L"OpenSans-CondLight.ttf"},
    {L"semibold", L"OpenSans-Semibold.ttf"},
    {L"medium", L"OpenSans-Semibold.ttf"},
    {L"seguisb.", L"OpenSans-Semibold.ttf"},
    {L"bold", L"OpenSans-Bold.ttf"},
    {L"bd.", L"OpenSans-Bold.ttf"},
    {L"segoeuib.", L"OpenSans-Bold.ttf"},
    {L"light", L"OpenSans-Light.ttf"},
    {L"segoeuil.", L"OpenSans-Light.ttf"},
    {L"segoeuisl.", L"OpenSans-Light.ttf"},
    {L"", L"OpenSans-Regular.ttf"},
};

constexpr std::wstring_view kFixedPitchClues[] = {L"consola", L"lucon", L"cour", L"mono"};

/// Between them they cover the scripts and symbols that people put into names.
constexpr const wchar_t* kLenders[] = {L"Segoe UI",      L"Segoe UI Symbol", L"Microsoft YaHei", L"Yu Gothic UI",
                                       L"Malgun Gothic", L"Tahoma",          L"DejaVu Sans"};

}  // namespace

TChosenTypeface TTypefaceStore::Choose(const std::wstring& path) {
  if (auto typeface = Open(path, TTypeface::FromFile)) return {std::move(typeface)};

  const std::wstring ownFonts = GetLibraryFolder() + L"Artwork\\Fonts\\";
  const std::wstring name = ExtractFileName(path);
  if (auto typeface = Open(ownFonts + name, TTypeface::FromFile)) return {std::move(typeface)};

  const auto fits = [lowerName = LowerCase(name)](std::wstring_view clue) {
    return lowerName.find(clue) != std::wstring::npos;
  };
  const TStandIn& standIn = *std::ranges::find_if(kStandIns, fits, &TStandIn::Clue);
  auto typeface = Open(ownFonts + std::wstring(standIn.File), TTypeface::FromFile);
  if (!typeface) typeface = Open(L"*system*", [](const std::wstring&) { return TTypeface::OfTheSystem(); });
  return {std::move(typeface), std::ranges::any_of(kFixedPitchClues, fits)};
}

std::shared_ptr<const TTypeface> TTypefaceStore::FindLender(wchar_t character) {
  for (const wchar_t* family : kLenders) {
    auto typeface = Open(family, TTypeface::Installed);
    if (typeface && typeface->GlyphOf(character) != kMissingGlyph) return typeface;
  }
  return nullptr;
}

void TTypefaceStore::CloseUnused() {
  std::erase_if(FTypefaces, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

std::shared_ptr<const TTypeface> TTypefaceStore::Open(const std::wstring& name, TOpener opener) {
  std::wstring key = LowerCase(name);
  auto entry = FTypefaces.find(key);
  if (entry == FTypefaces.end()) entry = FTypefaces.emplace(std::move(key), opener(name)).first;
  return entry->second;
}

}  // namespace evo::text
