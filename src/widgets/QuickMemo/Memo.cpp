// The editors' life, their properties, and the text as it is shown.

#include <algorithm>

#include "graphics/QuickFont.h"
#include "support/NumberFormat.h"
#include "support/WinTools.h"
#include "toolkit/ControlTools.h"
#include "widgets/QuickMemo.h"

namespace evo {
namespace {

/// The markup character before the fraction of a number.
constexpr wchar_t kFractionMark = 0xE5A0;

}  // namespace

wchar_t PasswordChar() { return UIFontFileName() == L"segoeui" ? L'★' : L'*'; }

// Life

TQuickCustomMemo::TQuickCustomMemo(TComponent* owner) : TVectorPanel(owner) {
  SetQuickFlags(QuickFlags() + qfTouchHitTest);
}

void TQuickCustomMemo::AfterConstruction() {
  TVectorPanel::AfterConstruction();
  UpdateTextFlags();
  SetScrollOptions({sbPan});
  SetCursor(crIBeam);
  UpdateGestures();
  UpdateFocusColor();
}

void TQuickEdit::AfterConstruction() {
  TQuickCustomMemo::AfterConstruction();
  SetScrollerSize(0);
}

void TQuickCustomMemo::Loaded() {
  TVectorPanel::Loaded();
  UpdateYOffset();
}

void TQuickCustomMemo::HandleMessage(TMessage& message) {
  if (RunEditMessage(message)) {
    message.Result = 1;
    return;
  }
  const TWatch alive(this);
  TVectorPanel::HandleMessage(message);
  if (!alive) return;
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // Typed characters are asked for too, so that a button's accelerator does not fire while the user types.
      message.Result |= DLGC_WANTARROWS | DLGC_WANTCHARS | (FOptions.Has(qmUseTab) ? DLGC_WANTTAB : 0);
      break;
    case WM_SETFOCUS: FocusGained(); break;
    case WM_KILLFOCUS: FocusLost(); break;
  }
}

void TQuickCustomMemo::ChangeScale(int multiplier, int divisor) {
  FMarginX = FMarginX * multiplier / divisor;
  FMarginY = FMarginY * multiplier / divisor;
  TVectorPanel::ChangeScale(multiplier, divisor);
}

void TQuickCustomMemo::ColorChanged() {
  TVectorPanel::ColorChanged();
  UpdateFocusColor();
}

void TQuickCustomMemo::FontChanged() {
  FLayout.FontChanged();
  FSpareLayout.FontChanged();
  TVectorPanel::FontChanged();
  UpdateYOffset();
  Relayout();
}

// The text

void TQuickCustomMemo::SetText(std::wstring_view text) {
  BeginUpdate();
  FState.Text = NormalizeText(text);
  // Several lines keep the caret where it was, as far as the new text reaches.
  FState.CaretPos = IsSingleLine() ? FState.Length() : FState.SnapToCharacter(FState.CaretPos, tdBackward);
  FState.ClearSelection();
  // Before `OnChange`, whose handler may ask what there is to undo, or destroy the editor.
  FUndoState.reset();
  EndUpdate();
}

std::wstring TQuickCustomMemo::NormalizeText(std::wstring_view text) const {
  std::wstring normal;
  normal.reserve(text.size());
  wchar_t previous = 0;
  for (const wchar_t character : text) {
    if (std::exchange(previous, character) == L'\r' && character == L'\n') continue;
    // A lone LF, as other programs write them, breaks the line too.
    if (character == L'\r' || character == L'\n') {
      normal += IsSingleLine() ? L' ' : kLineBreak;
    } else {
      // The font would take a zero for the end of the text.
      normal += character == 0 ? L' ' : character;
    }
  }
  return normal;
}

std::wstring TQuickCustomMemo::GetDisplayText(bool forDrawing) {
  std::wstring text;
  text.reserve(Text().size() + 2);
  text = Text();
  if (FOptions.Has(qmPassword)) {
    std::ranges::replace_if(
        text, [](wchar_t character) { return character > L' '; }, PasswordChar());
  } else if (forDrawing && FOptions.HasAll({qmNumerical, qmSingleLine}) && TryStrToFloat(text)) {
    if (const size_t point = text.find(DecimalSeparator); point != std::wstring::npos)
      text.insert(point, 1, kFractionMark);
  }
  if (forDrawing) OnGetDisplayText(this, text);
  text += kLineBreak;
  return text;
}

std::wstring TQuickCustomMemo::GetSelectedText() const {
  const TTextRange range = GetSelRange();
  return Text().substr(size_t(range.Start), size_t(range.Length()));
}

void TQuickCustomMemo::EndUpdate() {
  FUpdateCount = std::max(FUpdateCount - 1, 0);
  if (FUpdateCount > 0) return;
  // An edit starts vertical moves from the caret's own column.
  FDesiredX.reset();
  const TWatch alive(this);
  Relayout();
  if (alive) OnChange(this);
}

// Properties

void TQuickCustomMemo::SetAccessMode(TQuickMemoAccessMode mode) {
  if (std::exchange(FAccessMode, mode) != mode) SetEffectiveAccess(mode);
}

void TQuickCustomMemo::SetEffectiveAccess(TQuickMemoAccessMode mode) {
  if (std::exchange(FEffectiveAccess, mode) == mode) return;
  const TWatch alive(this);
  DropFocus(this);
  if (!alive) return;
  if (mode == qmViewOnly) SetTabStop(false);
  if (mode != qmFull) PlaceCaret(std::nullopt);
  SetCursor(mode == qmViewOnly ? crArrow : crIBeam);
  UpdateGestures();
  UpdateTextFlags();
}

void TQuickCustomMemo::UpdateGestures() {
  TTouchManager& touch = Touch();
  touch.SetTabletOptions(touch.TabletOptions() + toPressAndHold);
  touch.InteractiveGestures = {igZoom, igPan};
  // Where there is something to select, that is what one finger does.
  touch.InteractiveGestureOptions.Put(igoPanSingleFingerVertical, FEffectiveAccess == qmViewOnly);
}

void TQuickCustomMemo::SetOptions(TQuickMemoOptions options) {
  const TQuickMemoOptions old = std::exchange(FOptions, options);
  if (old == options) return;
  // The font's offset follows the options that it is made for, and goes with them.
  if (old.Has(qmAutoYOffset)) QuickFont().SetYOffset(0);
  UpdateYOffset();
  if (!IsSingleLine() || old.Has(qmSingleLine)) return UpdateTextFlags();

  // A single line holds no line break, so those of the text and of what Undo brings back become spaces.
  if (FUndoState) FUndoState->Text = NormalizeText(FUndoState->Text);
  std::wstring text = NormalizeText(FState.Text);
  if (text == FState.Text) return UpdateTextFlags();
  BeginUpdate();
  FState.Text = std::move(text);
  const TWatch alive(this);
  UpdateTextFlags();
  if (alive) EndUpdate();
}

void TQuickCustomMemo::SetAlignment(TAlignment alignment) {
  if (std::exchange(FAlignment, alignment) != alignment) UpdateTextFlags();
}

void TQuickCustomMemo::SetSelColor(TPixel color) {
  FSelColor = color;
  UpdateFocusColor();
  if (HasSelection()) Invalidate();
}

void TQuickCustomMemo::UpdateFocusColor() {
  constexpr int kSelColorShare = 160;
  SetFocusColor(ColorBlend(SwapRedBlue(FSelColor), ColorToRGB(Color()), kSelColorShare) & clWhite);
}

void TQuickCustomMemo::SetTextMargins(int x, int y) {
  FMarginX = x;
  FMarginY = y;
  Relayout();
}

}  // namespace evo
