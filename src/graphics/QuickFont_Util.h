// Where font files are: the table of installed fonts, and the folders in which files are looked for.
// Both are filled at start-up and read on the user-interface thread.

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/Graphics.h"

namespace evo {

struct TFontRecord {
  std::wstring FaceName;
  std::wstring FileName;  ///< as the registry gives it: usually without a folder
  TFontStyles Style;

  friend bool operator==(const TFontRecord&, const TFontRecord&) = default;
};

using TFontArray = std::vector<TFontRecord>;

/// In the registry's order.
const TFontArray& InstalledFonts();
void ScanInstalledFonts();
void ClearInstalledFonts();
/// The records that one value of the registry's font list stands for: none unless it names an outline font.
TFontArray ParseInstalledFont(std::wstring valueName, const std::wstring& fileName);

enum TFontMatch : uint8_t { fmNoFace, fmExactStyle, fmOtherStyle };

struct TFoundFont {
  TFontMatch Match = fmNoFace;
  std::wstring FileName;
  TFontStyles Style;
};

/// The file of a face, whose name must match in letter case too, in the style that comes nearest.
TFoundFont FindFontFile(std::wstring_view face, TFontStyles style,
                        std::span<const TFontRecord> fonts = InstalledFonts());

/// Each ends in a backslash; the Windows fonts folder comes first.
const std::vector<std::wstring>& FontFolders();
void AddFontFolder(std::wstring_view folder);
void ClearFontFolders();
/// The path that a file of this name has in the first folder.
std::wstring InFirstFontFolder(std::wstring_view fileName);
/// The path of a font file; ".ttf" is understood. One that exists nowhere is placed in the first folder.
std::wstring ResolveFontFile(std::wstring_view name);

}  // namespace evo
