/*
 * Turns positions in an editor's text into ranges and boundaries: the selection, a word, a line or
 * a whole character. Positions lie between characters, so Text[pos - 1] is before one and
 * Text[pos] after it. Word boundaries rest on folding, which lets accented Latin letters count as
 * letters.
 */
#include "widgets/QuickMemo/MemoStrings.h"

#include <algorithm>

namespace evo {
namespace {

struct TFolding {
  wchar_t Capital;
  std::wstring_view Letters;
};

constexpr TFolding kFoldings[] = {
    {L'A', L"ÀÁÂÃÄÅàáâãäå"}, {L'C', L"Çç"},           {L'D', L"Ð"},  {L'E', L"ÈÉÊËèéêë"}, {L'I', L"ÌÍÎÏìíîï"},
    {L'N', L"Ññ"},           {L'O', L"ÒÓÔÕÖØòóôõöø"}, {L'S', L"Šš"}, {L'U', L"ÙÚÛÜùúûü"}, {L'Y', L"ÝýÿŸ"},
};

bool IsWordChar(wchar_t character) {
  // Whatever does not fold to A to Z or a digit separates words, so an apostrophe makes two words
  // of "don't".
  const wchar_t folded = FoldLatinChar(character);
  return (folded >= L'A' && folded <= L'Z') || (folded >= L'0' && folded <= L'9');
}

bool IsSurrogatePair(wchar_t first, wchar_t second) {
  return (first & 0xFC00) == 0xD800 && (second & 0xFC00) == 0xDC00;
}

}  // namespace

wchar_t FoldLatinChar(wchar_t character) {
  if (character >= L'a' && character <= L'z') return wchar_t(character - L'a' + L'A');
  for (const auto& [capital, letters] : kFoldings) {
    if (letters.find(character) != std::wstring_view::npos) return capital;
  }
  return character;
}

TTextRange TQuickMemoStrings::GetSelRange() const {
  if (!HasSelection()) return {CaretPos, CaretPos};
  // The anchor may follow the moving end, and either may lie beyond the text: 9 and 4 in 7
  // characters give 4 to 7.
  return {std::min({SelStart, SelEnd, Length()}), std::min(std::max(SelStart, SelEnd), Length())};
}

void TQuickMemoStrings::Replace(TTextRange range, std::wstring_view text) {
  Text.replace(size_t(range.Start), size_t(range.Length()), text);
  CaretPos = range.Start + int(text.size());
  ClearSelection();
}

int TQuickMemoStrings::SnapToCharacter(int pos, TTextDirection direction) const {
  if (pos <= 0 || pos >= Length()) return std::clamp(pos, 0, Length());
  return IsSurrogatePair(Text[pos - 1], Text[pos]) ? pos + direction : pos;
}

int TQuickMemoStrings::SnapToBoundary(int pos, TTextDirection direction, TTextBoundary boundary) const {
  const auto inUnit = [boundary](wchar_t c) { return boundary == tbLines ? c != kLineBreak : IsWordChar(c); };
  const auto inGap = [&](wchar_t c) { return !inUnit(c); };
  // At the end of the text its last character decides. An empty text gives -1, which no skip
  // moves, and the result is 0.
  int index = std::min(pos, Length() - 1);
  const auto skip = [&](int step, auto skips) {
    while (index >= 0 && index < Length() && skips(Text[index])) index += step;
  };

  // This gives a gap to the word before it: in "ab cd", position 2 yields 0 backward and 3
  // forward.
  skip(tdBackward, inGap);
  skip(direction, inUnit);
  if (direction == tdBackward) return index + 1;
  index = std::max(index, 0);
  // The gap after a word ends with its line.
  skip(tdForward, [&](wchar_t c) { return inGap(c) && (boundary == tbLines || c != kLineBreak); });
  return index;
}

TTextRange TQuickMemoStrings::LineAt(int pos) const {
  // A break at `pos` itself ends this line rather than the one before.
  const size_t breakBefore = std::wstring_view(Text).substr(0, size_t(pos)).rfind(kLineBreak);
  const size_t breakAfter = Text.find(kLineBreak, size_t(pos));
  return {breakBefore == std::wstring::npos ? 0 : int(breakBefore) + 1, int(std::min(breakAfter, Text.size()))};
}

}  // namespace evo
