// The text editors: a panel whose content is one text, with a caret, a selection, one step of undo and a context menu.
// Their members are defined in QuickMemo/:
//
//   Memo.cpp         the properties
//   Layout.cpp       between characters and points; zoom
//   Painting.cpp     the selection, the text and the faded margins
//   Caret.cpp        the caret and the focus
//   Editing.cpp      changing the text; the clipboard and undo
//   Keyboard.cpp     keys and typed characters
//   Mouse.cpp        the mouse, the wheel and gestures
//   ContextMenu.cpp  the menu and its shortcuts

#pragma once

#include "classlib/Alignment.h"
#include "widgets/QuickMemo/MemoLayout.h"
#include "widgets/VectorPanel.h"

namespace evo {

enum TQuickMemoAccessMode : uint8_t {
  qmFull,
  qmReadOnly,  ///< The text can be selected and copied.
  qmViewOnly,
};

enum TQuickMemoOption : uint8_t {
  qmSingleLine,  ///< Line breaks become spaces, Enter accepts, and the text is centred vertically.
  qmWordBreak,
  qmCharBreak,
  qmFillWidth,    ///< Wrapped lines are justified while the text cannot be edited.
  qmAutoYOffset,  ///< With several lines, the lower-case letters are centred in each.
  qmPassword,     ///< The text can be neither read nor copied.
  qmNumerical,    ///< Only the characters of a number can be typed.
  qmNoZoom,
  qmUseTab,             ///< Tab is typed instead of moving the focus.
  qmNoUnfocus,          ///< Escape and Enter are left to the dialog.
  qmNoUnfocusOnAccept,  ///< Enter fires `OnExit` instead of moving the focus.
  qmVFadeOut,           ///< The text fades out in the top and bottom margins,
  qmHFadeOut,           ///< or in the left and right ones.
};
using TQuickMemoOptions = TSet<TQuickMemoOption>;

using TOnQuickMemoGetDisplayText = TEvent<void(TObject* sender, std::wstring& text)>;

class TQuickCustomMemo : public TVectorPanel {
 public:
  explicit TQuickCustomMemo(TComponent* owner);

  // The text

  const std::wstring& Text() const { return FState.Text; }
  /// Leaves nothing selected and nothing to undo. In a single line the caret goes to the end.
  void SetText(std::wstring_view text);
  /// Makes every line break a single CR, or a space in a single line.
  std::wstring NormalizeText(std::wstring_view text) const;
  /// As it is laid out or as it is drawn, with a closing line break.
  std::wstring GetDisplayText(bool forDrawing);
  /// They nest. The last `EndUpdate` lays the text out and fires `OnChange`.
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();

  int CaretPos() const { return FState.CaretPos; }
  bool HasSelection() const { return FState.HasSelection(); }
  TTextRange GetSelRange() const { return FState.GetSelRange(); }
  std::wstring GetSelectedText() const;

  // Editing. What the access mode or `qmPassword` does not allow does nothing.

  void TypeChar(wchar_t character);
  void InsertText(std::wstring_view text);
  void DeleteSelection();
  /// Answers whether the clipboard has taken it.
  bool CopySelection();
  /// Only copies a text that cannot be edited.
  void CutSelection();
  void Paste();
  void SelectAll();
  bool CanUndo() const { return IsEditable() && FUndoState; }
  /// A second one redoes.
  void Undo();

  // Properties

  TQuickMemoAccessMode AccessMode() const { return FAccessMode; }
  void SetAccessMode(TQuickMemoAccessMode mode);
  /// `AccessMode`, or read-only when the user has turned "Edit" off.
  TQuickMemoAccessMode EffectiveAccess() const { return FEffectiveAccess; }
  bool IsEditable() const { return FEffectiveAccess == qmFull; }
  TQuickMemoOptions Options() const { return FOptions; }
  void SetOptions(TQuickMemoOptions options);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);
  /// Its alpha is the selection's opacity.
  TPixel SelColor() const { return FSelColor; }
  void SetSelColor(TPixel color);
  /// The space around the text.
  int MarginX() const { return FMarginX; }
  int MarginY() const { return FMarginY; }
  void SetTextMargins(int x, int y);

  // Geometry

  /// The font's line spacing; but a single line, once it has a window, is as high as the room between the margins.
  int LineHeight() const;
  /// In the content's coordinates. Beyond the text, an empty box at its end.
  TCharBox GetCharPos(int index) const;
  /// The place between two characters that is nearest to a point of the view.
  int IndexAtPoint(TPoint point) const;
  void ScrollCaretIntoView();
  /// Changes the font's height and keeps the line at `point` there. Not for a single line, nor with `qmNoZoom`.
  void Zoom(float delta, TPoint point);
  void ZoomTo(float height, TPoint point);
  virtual void Relayout();

  void Paint() override;
  void SetFocus() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) override;
  void HandleGesture(const TGestureEventInfo& info, bool& handled) override;

  /// Once for each edit. A handler may destroy the editor.
  TNotifyEvent OnChange;
  /// May change the text that is drawn, but not where the caret and the selection are.
  TOnQuickMemoGetDisplayText OnGetDisplayText;

 protected:
  void AfterConstruction() override;
  void Loaded() override;
  void HandleMessage(TMessage& message) override;
  void ChangeScale(int multiplier, int divisor) override;
  void ColorChanged() override;
  void FontChanged() override;
  void ScrollerChanged(TObject* scroller) override;
  void LayoutScrollers() override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;
  bool DialogKey(uint16_t key, LPARAM keyData) override;
  TPopupMenu* GetPopupMenu() override;

 private:
  class TContextMenu;

  enum TSelectionMode : uint8_t { smNone, smCharacters, smWords, smLines };

  // Memo.cpp
  bool IsSingleLine() const { return FOptions.Has(qmSingleLine); }
  void SetEffectiveAccess(TQuickMemoAccessMode mode);
  void UpdateGestures();
  void UpdateFocusColor();

  // Layout.cpp
  bool Wraps() const { return (FTextFlags & (tfWordBreak | tfCharBreak)) != 0; }
  bool CanZoom() const { return !FOptions.HasAny({qmSingleLine, qmNoZoom}); }
  TPoint ScrollPos() const { return {HPos(), VPos()}; }
  void UpdateTextFlags();
  void UpdateLineMetrics();
  void UpdateYOffset();
  void LayoutMemo();
  int ContentHeight() const;
  int TextRoom(bool besideScroller) const;
  void LayoutWrapped();
  int LayoutUnwrapped();

  // Painting.cpp
  int SelectionAlpha() const;
  void PaintSelection(TDIB& dib, int top, int bottom) const;
  void PaintText(TDIB& dib, int top, int bottom);
  void PaintFadedMargins(TDIB& dib, const TRect& view) const;

  // Caret.cpp
  TPoint CaretPoint() const;
  TRectF CaretRect() const;
  void InvalidateCaret();
  void PlaceCaret(std::optional<TPoint> place);
  void UpdateCaret();
  void MoveSystemCaret();
  void MoveCaret(int pos, bool selecting);
  void Select(int anchor, int caret);
  void RestartBlink();
  void BlinkTick();
  void FocusGained();
  void FocusLost();

  // Editing.cpp
  bool CanCopy() const;
  void Edit(TTextRange range, std::wstring_view text);
  void FinishEdit();
  bool RunEditMessage(const TMessage& message);

  // Keyboard.cpp
  bool HandleEditingKey(uint16_t key, TShiftState shift);
  bool HandleCaretKey(uint16_t key, TShiftState shift);
  int PosBeside(TTextDirection direction, bool byWord) const;
  void DeleteBeside(TTextDirection direction, bool byWord);
  void MoveByLines(int lines, bool selecting);
  void Accept(LPARAM keyData);

  // Mouse.cpp
  void BeginSelecting(TShiftState shift, TPoint point);
  int SnapToUnit(int pos, TTextDirection direction) const;
  void ZoomGesture(const TGestureEventInfo& info);
  void PanGesture(const TGestureEventInfo& info);

  TQuickMemoStrings FState;
  std::optional<TQuickMemoStrings> FUndoState;
  int FUpdateCount = 0;

  TQuickMemoAccessMode FAccessMode = qmFull;
  TQuickMemoAccessMode FEffectiveAccess = qmFull;
  TQuickMemoOptions FOptions{qmSingleLine};
  TAlignment FAlignment = taLeftJustify;
  TPixel FSelColor = 0xFF0080FF;
  int FMarginX = 4;
  int FMarginY = 1;

  TMemoLayout FLayout;
  /// Wrapped text at the other of the two widths that it may take, beside the scroller or not.
  TMemoLayout FSpareLayout;
  /// Where the layout's left edge lies in the content; its top is at the margin.
  int FLayoutLeft = 0;
  TTextFlags FTextFlags = tfNone;
  int FLineSpacing = 1;
  bool FLayingOut = false;

  /// In the content. There is none while the text cannot be edited.
  std::optional<TPoint> FCaret;
  float FCaretWidth = 1;
  int FCaretAlpha = 0;
  uint32_t FBlinkStart = 0;
  /// The column that a run of vertical moves keeps to.
  std::optional<int> FDesiredX;
  bool FSystemCaretShown = false;
  /// Of a typed character that comes in two.
  wchar_t FFirstHalf = 0;

  TSelectionMode FSelectionMode = smNone;
  /// The word or line on which the drag began.
  TTextRange FFirstUnit;
  /// The fingers' distance for each pixel of the font's height.
  float FZoomBase = 1;
  /// The row of the content that the finger holds.
  int FPanBase = 0;
  TWatch<TComponent> FContextMenu;
};

/// An editor without scroll bars.
class TQuickEdit : public TQuickCustomMemo {
 public:
  explicit TQuickEdit(TComponent* owner) : TQuickCustomMemo(owner) {}

 protected:
  void AfterConstruction() override;
};

/// Every character of a password is drawn as this one.
wchar_t PasswordChar();

void FinalizeQuickMemo();

}  // namespace evo
