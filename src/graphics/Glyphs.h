// The characters of the glyph font, which artwork/ generates. Each is centred in its line box, so centred text flags
// centre it.

#pragma once

namespace evo {

inline constexpr wchar_t kGlyphFontPreset[] = L"P_QZGlyphs";
inline constexpr wchar_t kGlyphFontFile[] = L"QZGlyphsEx.qzfont";

// The indicators of a menu, in the order of their indexes.
inline constexpr wchar_t kGlyphSubmenuArrow = L'a';
inline constexpr wchar_t kGlyphTick = L'b';
inline constexpr wchar_t kGlyphEmptyTick = L'c';
inline constexpr wchar_t kGlyphGrip = L'd';
inline constexpr wchar_t kGlyphArrowLeft = L'e';
inline constexpr wchar_t kGlyphArrowUp = L'f';
inline constexpr wchar_t kGlyphArrowDown = L'g';
inline constexpr wchar_t kGlyphPlus = L'h';
inline constexpr wchar_t kGlyphCross = L'i';
inline constexpr wchar_t kGlyphRadioRing = L'j';
inline constexpr wchar_t kGlyphSquare = L'k';
inline constexpr wchar_t kGlyphRadioDot = L'l';
inline constexpr wchar_t kGlyphDash = L'-';

// The buttons of a title bar.
inline constexpr wchar_t kGlyphClose = L'm';
inline constexpr wchar_t kGlyphMinimize = L'n';
inline constexpr wchar_t kGlyphMaximize = L'o';
inline constexpr wchar_t kGlyphRollUp = L'q';

/// Stands where an icon can be chosen.
inline constexpr wchar_t kGlyphAnyIcon = L'\u00A3';

inline constexpr wchar_t kIconGlyphBase = 0xF400;

/// The icon with this id; that of 0 stands for none.
constexpr wchar_t IconGlyph(int id) { return static_cast<wchar_t>(kIconGlyphBase + id); }

}  // namespace evo
