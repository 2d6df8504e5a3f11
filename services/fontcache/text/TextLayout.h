// Puts the characters of a text request in their places: lines, ellipses, justification and alignment.

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "services/fontcache/text/GlyphSet.h"

namespace evo::text {

/// One UTF-16 unit of the text.
struct TCell {
  /// Null for what takes no room: line breaks, markup, a prefix, whatever an ellipsis hides.
  TGlyph* Glyph = nullptr;
  /// Kerning and spacing between the glyph before it and this one; not counted at the start of a line.
  double Lead = 0;
  double Advance = 0;
  /// From the start of the line.
  double X = 0;
  bool Underlined = false;
};

struct TLine {
  /// Its cells, with its line break.
  size_t First = 0;
  size_t End = 0;
  /// Where the cells that count in the width end.
  size_t ContentEnd = 0;
  bool Wrapped = false;
  double Width = 0;
  double Left = 0;
  double Top = 0;
};

/// Keeps its memory, so an object that is used again stops allocating.
class TTextLayout {
 public:
  /// What follows holds until the next call, or until the glyphs are trimmed.
  void Arrange(TGlyphSet& glyphs, const TFontCacheTextRequest& request);

  /// The lines that count in the height: at least one.
  std::span<const TLine> Lines() const { return {FLines.data(), FCountedLines}; }
  std::span<const TCell> Cells(const TLine& line) const { return {FCells.data() + line.First, line.End - line.First}; }
  double Baseline(const TLine& line) const { return line.Top + FGlyphs->Metrics().Ascent; }
  /// Relative to the start of the line's baseline.
  TExtent Underline(const TCell& cell) const;

  TExtent LineBox() const;
  /// Whole pixels. Without any ink, a point at the start of the first baseline.
  TExtent InkBox() const;
  void FillBoxes(TCharBox* boxes) const;

 private:
  bool Has(TTextFlags flag) const { return (FFlags & flag) != 0; }
  bool IsSpace(size_t index) const { return FText[index] == L' ' || FText[index] == L'\t'; }
  std::span<TCell> ContentOf(const TLine& line) { return {FCells.data() + line.First, line.ContentEnd - line.First}; }

  void MakeCells();
  void SetLeads(std::span<TCell> cells) const;
  double Place(size_t index, double pen);
  void Measure(TLine& line);

  void BreakIntoLines();
  TLine TakeLine(size_t first);
  TLine WrappedLine(size_t first, size_t end) const;

  void Shorten(TLine& line);
  size_t FittingHeadEnd(const TLine& line, double room) const;
  size_t FittingTailStart(const TLine& line, double room) const;
  void FillWidth(TLine& line);

  TExtent InkOf(const TLine& line, TVector start = {}) const;
  void AlignHorizontally(TLine& line) const;
  void AlignVertically();

  TGlyphSet* FGlyphs = nullptr;
  std::wstring_view FText;
  TTextFlags FFlags = tfNone;
  TExtent FRect;
  double FRoom = 0;
  double FTracking = 0;
  double FMostSpread = 0;
  double FLinePitch = 0;

  std::vector<TCell> FCells;
  std::vector<TLine> FLines;
  size_t FCountedLines = 0;
};

}  // namespace evo::text
