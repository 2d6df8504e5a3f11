// Changing the text, the clipboard, and undo.

#include "classlib/Clipboard.h"
#include "widgets/QuickMemo.h"

namespace evo {
namespace {

/// The clipboard message that stands for an application command, or 0. The command is its whole field, so that no
/// other command passes for one of these.
UINT MessageOfAppCommand(LPARAM command) {
  switch (GET_APPCOMMAND_LPARAM(command)) {
    case APPCOMMAND_UNDO:
    case APPCOMMAND_REDO: return WM_UNDO;
    case APPCOMMAND_COPY: return WM_COPY;
    case APPCOMMAND_CUT: return WM_CUT;
    case APPCOMMAND_PASTE: return WM_PASTE;
    default: return 0;
  }
}

}  // namespace

/// Every change that can be undone. One that changes nothing does not take the place of the last that did.
void TQuickCustomMemo::Edit(TTextRange range, std::wstring_view text) {
  if (!IsEditable() || (range.IsEmpty() && text.empty())) return;
  FUndoState = FState;
  BeginUpdate();
  FState.Replace(range, text);
  FinishEdit();
}

void TQuickCustomMemo::FinishEdit() {
  RestartBlink();
  const TWatch alive(this);
  EndUpdate();
  if (alive) ScrollCaretIntoView();
}

void TQuickCustomMemo::TypeChar(wchar_t character) { InsertText({&character, 1}); }

void TQuickCustomMemo::InsertText(std::wstring_view text) { Edit(GetSelRange(), NormalizeText(text)); }

/// With nothing selected it is no edit, and Undo still takes back the last one.
void TQuickCustomMemo::DeleteSelection() { Edit(GetSelRange(), {}); }

void TQuickCustomMemo::SelectAll() {
  if (FEffectiveAccess != qmViewOnly) Select(0, FState.Length());
}

void TQuickCustomMemo::Undo() {
  if (!CanUndo()) return;
  BeginUpdate();
  std::swap(FState, *FUndoState);
  FinishEdit();
}

// The clipboard

bool TQuickCustomMemo::CanCopy() const {
  return FEffectiveAccess != qmViewOnly && !FOptions.Has(qmPassword) && !GetSelRange().IsEmpty();
}

/// With the line breaks that other programs expect.
bool TQuickCustomMemo::CopySelection() {
  if (!CanCopy()) return false;
  std::wstring text;
  for (const wchar_t character : GetSelectedText()) {
    text += character;
    if (character == kLineBreak) text += L'\n';
  }
  return SetClipboardText(text);
}

/// Deletes only what the clipboard has taken, so that a failed copy loses nothing.
void TQuickCustomMemo::CutSelection() {
  if (CopySelection()) DeleteSelection();
}

void TQuickCustomMemo::Paste() {
  if (const std::wstring text = ClipboardText(); !text.empty()) InsertText(text);
}

/// Answers whether it was one.
bool TQuickCustomMemo::RunEditMessage(const TMessage& message) {
  switch (message.Msg == WM_APPCOMMAND ? MessageOfAppCommand(message.LParam) : message.Msg) {
    case WM_CUT: CutSelection(); return true;
    case WM_COPY: CopySelection(); return true;
    case WM_PASTE: Paste(); return true;
    case WM_CLEAR: DeleteSelection(); return true;
    case WM_UNDO: Undo(); return true;
    default: return false;
  }
}

}  // namespace evo
