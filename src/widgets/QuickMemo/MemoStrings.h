// One state of a text editor, and the boundaries of words and lines in it.

#pragma once

#include <string>
#include <string_view>

namespace evo {

/// The only line break that an editor's text has.
inline constexpr wchar_t kLineBreak = L'\r';

/// The characters between two positions. Position 0 is before the first character.
struct TTextRange {
  int Length() const { return End - Start; }
  bool IsEmpty() const { return End <= Start; }

  friend bool operator==(TTextRange, TTextRange) = default;

  int Start = 0;
  int End = 0;
};

enum TTextDirection : int8_t { tdBackward = -1, tdForward = 1 };
enum TTextBoundary : uint8_t { tbWords, tbLines };

struct TQuickMemoStrings {
  static constexpr int kNoSelection = -1;

  int Length() const { return int(Text.size()); }
  /// Also when both ends are at the same place.
  bool HasSelection() const { return SelStart >= 0 && SelEnd >= 0; }
  /// Empty, at the caret, without a selection.
  TTextRange GetSelRange() const;
  void ClearSelection() { SelStart = SelEnd = kNoSelection; }
  /// Leaves the caret after `text`, and nothing selected.
  void Replace(TTextRange range, std::wstring_view text);

  /// The nearest position in that direction that is in the text and not between the halves of a surrogate pair.
  int SnapToCharacter(int pos, TTextDirection direction) const;
  /// The start of the word or line at `pos`, or of the next one. What separates two belongs to the first.
  int SnapToBoundary(int pos, TTextDirection direction, TTextBoundary boundary) const;
  /// Without its line break.
  TTextRange LineAt(int pos) const;

  std::wstring Text;
  int CaretPos = 0;
  /// The anchor.
  int SelStart = kNoSelection;
  /// The end that moves.
  int SelEnd = kNoSelection;
};

/// The plain capital of a Latin letter; any other character as it is.
wchar_t FoldLatinChar(wchar_t character);

}  // namespace evo
