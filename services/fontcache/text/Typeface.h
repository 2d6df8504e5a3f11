// One font as GDI reads it: its character map, outlines and proportions, at no size in particular.

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classlib/Handles.h"
#include "services/fontcache/text/Outline.h"
#include "services/fontcache/text/Sfnt.h"

namespace evo::text {

using TGlyphIndex = uint16_t;

/// Every font draws this for a character that it lacks.
inline constexpr TGlyphIndex kMissingGlyph = 0;

class TTypeface {
 public:
  /// The font of a file, known to this process only. These three answer null when there is no outline font.
  static std::unique_ptr<TTypeface> FromFile(const std::wstring& path);
  /// That family, or whichever Windows puts in its place.
  static std::unique_ptr<TTypeface> Installed(const std::wstring& family);
  /// Whatever Windows writes its messages in.
  static std::unique_ptr<TTypeface> OfTheSystem();

  /// In ems; both are positive.
  double Ascent() const { return FAscent; }
  double Descent() const { return FDescent; }
  double Kerning(TGlyphIndex left, TGlyphIndex right) const { return double(FKerning.Find(left, right)) / FUnitsPerEm; }
  bool HasInstructions() const { return FHasInstructions; }
  bool IsFixedPitch() const { return FFixedPitch; }

  TGlyphIndex GlyphOf(wchar_t character) const;
  /// The glyph as designed, with an em of `size` pixels.
  TOutline Outline(TGlyphIndex glyph, double size) const;
  /// The glyph as the font's instructions fit it to the nearest whole size.
  TOutline InstructedOutline(TGlyphIndex glyph, double size) const;

 private:
  TTypeface();

  bool Select(const std::wstring& family);
  bool IsNamed(const std::wstring& family) const;
  TGdiObject<HFONT> FontOfSize(int size) const;
  std::vector<uint8_t> ReadTable(const char (&tag)[5]) const;
  TOutline ReadOutline(HFONT font, TGlyphIndex glyph, UINT options, double scale, double size) const;

  TUniqueHandle<HANDLE, &RemoveFontMemResourceEx> FResource;
  TMemoryDC FDC;
  std::wstring FFamily;
  /// As many pixels high as the em has units, so that nothing is rounded.
  TGdiObject<HFONT> FDesignFont;
  int FUnitsPerEm = 1;
  double FAscent = 0;
  double FDescent = 0;
  bool FHasInstructions = false;
  bool FFixedPitch = false;
  TKerningTable FKerning;
};

}  // namespace evo::text
