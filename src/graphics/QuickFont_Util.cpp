/*
 * Builds a table of face, file and style from the registry's font list, picks from such a table
 * the file that suits a wanted style, and turns font file names into paths by trying a list of
 * folders. A scan empties the table and refills it through the parser, and the search reads that
 * table unless the caller passes another. Table and folder list are plain module state without a
 * lock.
 */
#include "graphics/QuickFont_Util.h"

#include <cstdlib>

#include "classlib/FileNames.h"
#include "classlib/Registry.h"
#include "classlib/Strings.h"
#include "support/ShellFolders.h"

namespace evo {
namespace {

struct TStyleWord {
  std::wstring_view Word;
  TFontStyle Style;
};

// The leading space belongs to the word, so a face name that begins with "Bold" keeps it.
constexpr TStyleWord kStyleWords[] = {
    {L" Bold", fsBold}, {L" Italic", fsItalic}, {L" Underline", fsUnderline}, {L" Strikeout", fsStrikeOut}};

TFontArray Installed;
std::vector<std::wstring> Folders;

/// Answers whether `word` was there.
bool RemoveFirst(std::wstring& text, std::wstring_view word) {
  const size_t position = text.find(word);
  if (position == std::wstring::npos) return false;
  text.erase(position, word.size());
  return true;
}

TFontRecord ParseFace(std::wstring name, const std::wstring& fileName) {
  TFontStyles style;
  // "Arial Bold Italic" becomes the face "Arial" with bold and italic set. A word outside the
  // table stays part of the face name.
  for (const TStyleWord& word : kStyleWords) style.Put(word.Style, RemoveFirst(name, word.Word));
  return {std::wstring(Trim(name)), fileName, style};
}

// 0 for plain, 1 for bold or italic, 2 for both; underline and strikeout do not count.
int EmphasisOf(TFontStyles style) { return style.Has(fsBold) + style.Has(fsItalic); }

}  // namespace

const TFontArray& InstalledFonts() { return Installed; }

void ScanInstalledFonts() {
  // Comes first, so that a repeated scan adds no duplicates and a key that cannot be opened leaves
  // the table empty.
  ClearInstalledFonts();
  TRegistry registry(HKEY_LOCAL_MACHINE);
  if (!registry.OpenKeyReadOnly(L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts")) return;
  for (const std::wstring& name : registry.GetValueNames()) {
    for (TFontRecord& record : ParseInstalledFont(name, registry.ReadString(name)))
      Installed.push_back(std::move(record));
  }
}

void ClearInstalledFonts() { Installed = TFontArray(); }

TFontArray ParseInstalledFont(std::wstring valueName, const std::wstring& fileName) {
  const std::wstring extension = LowerCase(ExtractFileExt(fileName));
  if (extension != L".ttf" && extension != L".ttc" && extension != L".otf") return {};
  if (!RemoveFirst(valueName, L"(TrueType)") && !RemoveFirst(valueName, L"(OpenType)")) return {};

  TFontArray records;
  std::wstring_view rest = valueName;
  // One file may hold several faces: "Cambria & Cambria Math (TrueType)" gives two records with
  // the same file name.
  for (size_t joint; (joint = rest.find(L'&')) != std::wstring_view::npos; rest.remove_prefix(joint + 1)) {
    const std::wstring_view face = Trim(rest.substr(0, joint));
    if (!face.empty()) records.push_back(ParseFace(std::wstring(face), fileName));
  }
  records.push_back(ParseFace(std::wstring(Trim(rest)), fileName));
  return records;
}

TFoundFont FindFontFile(std::wstring_view face, TFontStyles style, std::span<const TFontRecord> fonts) {
  // Compares amounts of emphasis, not kinds: bold and italic are at distance 0 from each other.
  const auto distance = [&](const TFontRecord& font) { return std::abs(EmphasisOf(font.Style) - EmphasisOf(style)); };
  const TFontRecord* nearest = nullptr;
  const TFontRecord* lastPlain = nullptr;
  for (const TFontRecord& font : fonts) {
    if (font.FaceName != face) continue;
    if (font.Style == style) return {fmExactStyle, font.FileName, font.Style};
    // The strict comparison lets the earliest record win a tie.
    if (!nearest || distance(font) < distance(*nearest)) nearest = &font;
    if (EmphasisOf(font.Style) == 0) lastPlain = &font;
  }
  if (!nearest) return {};
  // Unless the amount of emphasis matches, a plain face is preferred. With regular and bold on
  // hand, a request for bold italic finds bold nearest at distance 1, yet gets regular.
  const TFontRecord& chosen = distance(*nearest) > 0 && lastPlain ? *lastPlain : *nearest;
  return {fmOtherStyle, chosen.FileName, chosen.Style};
}

const std::vector<std::wstring>& FontFolders() { return Folders; }

void AddFontFolder(std::wstring_view folder) { Folders.push_back(AddBackslash(folder)); }

void ClearFontFolders() { Folders = std::vector<std::wstring>(); }

std::wstring InFirstFontFolder(std::wstring_view fileName) {
  return (Folders.empty() ? std::wstring() : Folders.front()).append(fileName);
}

std::wstring ResolveFontFile(std::wstring_view name) {
  std::wstring path(name);
  if (ExtractFileExt(path).empty()) path += L".ttf";
  if (ExtractFilePath(path).empty()) path = InFirstFontFolder(path);

  // Runs from the folder added last to the first, and stops once the path exists. The first folder
  // is set last and not tested, which makes it the answer when the file is nowhere.
  for (auto folder = Folders.rbegin(); folder != Folders.rend() && !SafeFileExists(path); ++folder)
    path = *folder + ExtractFileName(path);
  return path;
}

}  // namespace evo
