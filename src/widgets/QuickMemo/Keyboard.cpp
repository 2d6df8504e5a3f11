// Keys and typed characters.

#include <algorithm>

#include "toolkit/ControlTools.h"
#include "widgets/QuickMemo.h"

namespace evo {
namespace {

constexpr wchar_t kWideSpace = 0x2000;
constexpr wchar_t kThinSpace = 0x2006;
constexpr wchar_t kDeleteChar = 0x7F;
constexpr std::wstring_view kNumberChars = L"+,-.0123456789";

bool IsFirstHalf(wchar_t character) { return (character & 0xFC00) == 0xD800; }
bool IsSecondHalf(wchar_t character) { return (character & 0xFC00) == 0xDC00; }

}  // namespace

void TQuickCustomMemo::KeyDown(uint16_t& key, TShiftState shift) {
  // Alt without Ctrl belongs to the menus; with it, it is AltGr.
  const bool systemKey = shift.Has(ssAlt) && !shift.Has(ssCtrl);
  if (!systemKey && (HandleEditingKey(key, shift) || HandleCaretKey(key, shift))) {
    key = 0;
  } else {
    TVectorPanel::KeyDown(key, shift);
  }
}

/// A character beyond the first 65536 comes in two halves, which are typed together, as one edit.
void TQuickCustomMemo::KeyPress(wchar_t& key) {
  const TWatch alive(this);
  TVectorPanel::KeyPress(key);
  if (!alive) return;
  const wchar_t firstHalf = std::exchange(FFirstHalf, 0);
  // The space was typed when its key went down.
  if (key <= L' ' || key == kDeleteChar) return;
  if (FOptions.Has(qmNumerical) && kNumberChars.find(key) == std::wstring_view::npos) return;
  const wchar_t character = std::exchange(key, 0);
  if (IsFirstHalf(character)) {
    FFirstHalf = character;
  } else if (!IsSecondHalf(character)) {
    TypeChar(character);
  } else if (firstHalf) {
    // Half a character is none.
    InsertText(std::wstring{firstHalf, character});
  }
}

// Editing keys

bool TQuickCustomMemo::HandleEditingKey(uint16_t key, TShiftState shift) {
  const bool ctrl = shift.Has(ssCtrl);
  switch (key) {
    case VK_BACK: DeleteBeside(tdBackward, ctrl); return true;
    case VK_DELETE: DeleteBeside(tdForward, ctrl); return true;
    case VK_SPACE: TypeChar(ctrl ? kWideSpace : shift.Has(ssShift) ? kThinSpace : L' '); return true;
    case VK_TAB:
      if (shift.HasAny({ssShift, ssAlt})) return false;
      TypeChar(L'\t');
      return true;
    case VK_RETURN:
      if (IsSingleLine()) return false;
      TypeChar(kLineBreak);
      return true;
    default: return false;
  }
}

void TQuickCustomMemo::DeleteBeside(TTextDirection direction, bool byWord) {
  // An empty selection, as a Shift+click on the caret leaves, is none: the key still deletes a character.
  if (!GetSelRange().IsEmpty()) return DeleteSelection();
  const int caret = FState.CaretPos;
  if (direction == tdBackward) return Edit({PosBeside(tdBackward, byWord), caret}, {});
  // Unlike the caret, this does not pass a word that starts at the very next character.
  const int nextWord = byWord ? FState.SnapToBoundary(caret, tdForward, tbWords) : caret;
  Edit({caret, std::max(nextWord, PosBeside(tdForward, false))}, {});
}

// Caret keys

bool TQuickCustomMemo::HandleCaretKey(uint16_t key, TShiftState shift) {
  if (FEffectiveAccess == qmViewOnly) return false;
  const bool selecting = shift.Has(ssShift);
  const int linesInView = GetViewRect().Height() / LineHeight();
  switch (key) {
    case VK_LEFT: MoveCaret(PosBeside(tdBackward, shift.Has(ssCtrl)), selecting); return true;
    case VK_RIGHT: MoveCaret(PosBeside(tdForward, shift.Has(ssCtrl)), selecting); return true;
    case VK_HOME: MoveCaret(FState.LineAt(FState.CaretPos).Start, selecting); return true;
    case VK_END: MoveCaret(FState.LineAt(FState.CaretPos).End, selecting); return true;
    case VK_UP: MoveByLines(-1, selecting); return true;
    case VK_DOWN: MoveByLines(1, selecting); return true;
    case VK_PRIOR: MoveByLines(-linesInView, selecting); return true;
    case VK_NEXT: MoveByLines(linesInView, selecting); return true;
    default: return false;
  }
}

/// One character from the caret, and by word on to the boundary from there.
int TQuickCustomMemo::PosBeside(TTextDirection direction, bool byWord) const {
  const int next = FState.SnapToCharacter(FState.CaretPos + direction, direction);
  if (!byWord) return next;
  const int boundary = FState.SnapToBoundary(next, direction, tbWords);
  // Among the blanks that begin a line, the boundary is the end of the line before.
  return direction == tdForward ? std::max(boundary, next) : boundary;
}

void TQuickCustomMemo::MoveByLines(int lines, bool selecting) {
  // A read-only text has no caret to place, and keeps to the column of the caret's position.
  const TPoint caret = CaretPoint();
  const TPoint target{FDesiredX.value_or(caret.X), caret.Y + LineHeight() / 2 + lines * LineHeight()};
  MoveCaret(IndexAtPoint(target - ScrollPos()), selecting);
  FDesiredX = target.X;
}

// Dialog keys

bool TQuickCustomMemo::DialogKey(uint16_t key, LPARAM keyData) {
  const bool leaves = key == VK_ESCAPE || (key == VK_RETURN && IsSingleLine());
  if (!leaves || !Focused() || FOptions.Has(qmNoUnfocus)) return TVectorPanel::DialogKey(key, keyData);
  key == VK_ESCAPE ? DropFocus(this) : Accept(keyData);
  return true;
}

void TQuickCustomMemo::Accept(LPARAM keyData) {
  if (FOptions.Has(qmNoUnfocusOnAccept)) return OnExit(this);
  const TWatch alive(this);
  // Only as a dialog key, so that nothing is typed.
  Perform(CN_KEYDOWN, VK_TAB, keyData);
  if (alive) DropFocus(this);
}

}  // namespace evo
