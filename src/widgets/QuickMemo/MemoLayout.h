// Where each character of an editor's text lies. The first line's top is at 0.

#pragma once

#include <vector>

#include "services/include/FontCache.h"
#include "widgets/QuickMemo/MemoStrings.h"

namespace evo {

class TQuickFont;

/// A line from which the text can be drawn without what comes before it.
struct TBlockCache {
  int Y = 0;
  int CharIndex = 0;
  /// The markup characters that are in force there.
  std::wstring Prefix;
};

class TMemoLayout {
 public:
  /// `text` ends in a line break. Lines are placed between 0 and `width`; unwrapped ones may be given a width of 0,
  /// which aligns them on that edge. A vertical placement in `flags` places them between 0 and `height`. Only what has
  /// changed since the last call is laid out again: the paragraphs, or of wrapped ones the lines.
  void Update(const TQuickFont& font, std::wstring text, TTextFlags flags, int width, int height = 0);
  /// The font has another face, so the next update keeps nothing.
  void FontChanged() { FFormat = {}; }

  int Width() const { return FFormat.Width; }
  /// From the left edge of the text to its right edge.
  float MeasureTextWidth() const;
  /// The bottom of the last line.
  float Height() const { return FBoxes.back().Top; }
  /// The top of the last line that is not empty.
  float LastFilledLineTop() const;

  /// Beyond the text, an empty box at its end.
  TCharBox Box(int index) const;
  /// With its line break. Empty above the first line and below the last.
  TTextRange LineAt(float y) const;
  /// The place between two characters that is nearest to the point, on its line.
  int IndexAt(float x, float y) const;

  /// Enough of `text`, which is the text as it is drawn, to fill the rows from `top` to `bottom`. `textTop` is where
  /// that part begins.
  std::wstring GetVisibleText(std::wstring_view text, int top, int bottom, int& textTop) const;

 private:
  struct TFormat {
    friend bool operator==(const TFormat&, const TFormat&) = default;

    TTextFlags Flags = tfNone;
    int Width = 0;
    int Height = 0;
    // The font tells nobody when these change.
    double XSpacing = 0;
    double YSpacing = 0;
  };

  /// Of the text's whole paragraphs, `old` has become `text`.
  void ReplaceParagraphs(const TQuickFont& font, TTextRange old, std::wstring_view text);
  /// The same for wrapped text, but only as far as the lines begin again where they began before.
  void ReplaceWrappedLines(const TQuickFont& font, TTextRange old, std::wstring_view after);
  /// Where the line of that character begins.
  int LineStartOf(int index) const;
  bool IsLineStart(int index) const { return index > 0 && FBoxes[index].Top != FBoxes[index - 1].Top; }
  /// With one more box, for the character that follows.
  std::vector<TCharBox> LayoutRun(const TQuickFont& font, std::wstring_view text, double top) const;
  /// The boxes of `old` make way for the new ones, less the last, which tells how far those that follow move.
  void ReplaceBoxes(TTextRange old, std::vector<TCharBox> boxes);
  int BlockAt(double y) const;
  void BuildBlockCache();

  std::wstring FText;
  TFormat FFormat;
  int FLineHeight = 1;
  /// One for each character, and one for the start of the line after the last.
  std::vector<TCharBox> FBoxes{TCharBox{}};
  std::vector<TBlockCache> FBlocks;
};

}  // namespace evo
