// The caret and the focus. The caret that is seen is painted with the text; the system's is invisible, and only tells
// input methods and screen readers where to look.

#include <cmath>
#include <numbers>

#include "classlib/SystemServices.h"
#include "support/RectTools.h"
#include "toolkit/AnimClock.h"
#include "widgets/QuickMemo.h"

namespace evo {
namespace {

constinit HBITMAP InvisibleCaret = nullptr;

HBITMAP InvisibleCaretBitmap() {
  constexpr WORD kBlankRow = 0;
  if (!InvisibleCaret) InvisibleCaret = CreateBitmap(1, 1, 1, 1, &kBlankRow);
  return InvisibleCaret;
}

/// A cosine with flattened crests, which starts on top. Its few levels spare most frames a repaint.
int BlinkAlpha(uint32_t elapsedMs) {
  constexpr int kPeriodMs = 800;
  constexpr int kCrestMs = 100;
  constexpr int kLevels = 16;
  const float wave = std::cos(float(int(elapsedMs % kPeriodMs) - kCrestMs) * 2 * std::numbers::pi_v<float> / kPeriodMs);
  const float belowCrest = 1 - std::abs(wave);
  const float flattened = std::copysign(1 - belowCrest * belowCrest * belowCrest, wave);
  return Round((flattened + 1) / 2 * kLevels) * (kOpaquePaintAlpha / kLevels);
}

}  // namespace

void FinalizeQuickMemo() {
  if (InvisibleCaret) DeleteObject(std::exchange(InvisibleCaret, nullptr));
}

// The caret's place

/// In the content, whether or not a caret is shown there.
TPoint TQuickCustomMemo::CaretPoint() const {
  const TCharBox box = GetCharPos(FState.CaretPos);
  return {Round(box.Left), Round(box.Top)};
}

/// In the view.
TRectF TQuickCustomMemo::CaretRect() const {
  const TPoint corner = *FCaret - ScrollPos();
  return {float(corner.X), float(corner.Y), float(corner.X) + FCaretWidth, float(corner.Y + LineHeight())};
}

void TQuickCustomMemo::InvalidateCaret() {
  if (!FCaret) return;
  InvalidateRect(RectRoundedOutward(CaretRect()));
}

void TQuickCustomMemo::PlaceCaret(std::optional<TPoint> place) {
  if (place == FCaret) return;
  InvalidateCaret();
  FCaret = place;
  FDesiredX = place ? std::optional(place->X) : std::nullopt;
  InvalidateCaret();
  MoveSystemCaret();
}

void TQuickCustomMemo::UpdateCaret() {
  if (IsEditable()) PlaceCaret(CaretPoint());
}

void TQuickCustomMemo::MoveSystemCaret() {
  if (!Focused()) return;
  if (FCaret) SetCaretPos(FCaret->X - HPos(), FCaret->Y - VPos());
  if (std::exchange(FSystemCaretShown, FCaret.has_value()) == FCaret.has_value()) return;
  FCaret ? ShowCaret(WindowHandle()) : HideCaret(WindowHandle());
}

void TQuickCustomMemo::ScrollCaretIntoView() {
  UpdateCaret();
  const auto [x, y] = CaretPoint();
  ScrollIntoView({x - FMarginX, y - FMarginY, x + LineHeight() / 2 + FMarginX, y + LineHeight() + FMarginY});
}

void TQuickCustomMemo::MoveCaret(int pos, bool selecting) {
  const int anchor = HasSelection() ? FState.SelStart : FState.CaretPos;
  Select(selecting ? anchor : TQuickMemoStrings::kNoSelection, pos);
}

/// The anchor may be `kNoSelection`.
void TQuickCustomMemo::Select(int anchor, int caret) {
  const TTextRange old = GetSelRange();
  FState.CaretPos = caret;
  FState.SelStart = anchor;
  FState.SelEnd = caret;
  if (!HasSelection()) FState.ClearSelection();
  if (const TTextRange range = GetSelRange(); range != old && !(range.IsEmpty() && old.IsEmpty())) Invalidate();
  FDesiredX.reset();
  RestartBlink();
  ScrollCaretIntoView();
}

// Blinking

void TQuickCustomMemo::RestartBlink() {
  FBlinkStart = SystemServices.Milliseconds();
  if (Focused()) BlinkTick();
}

void TQuickCustomMemo::BlinkTick() {
  const int alpha = BlinkAlpha(SystemServices.Milliseconds() - FBlinkStart);
  if (std::exchange(FCaretAlpha, alpha) != alpha) InvalidateCaret();
}

// The focus

/// An editor keeps the focus for itself, even with `sbForwardKeys`.
void TQuickCustomMemo::SetFocus() { TExtraQuickCustomControl::SetFocus(); }

void TQuickCustomMemo::FocusGained() {
  // A handler of `OnEnter` may have moved it on.
  if (!Focused() || IsDestroying()) return;
  Invalidate();
  FSystemCaretShown = false;
  if (FAccessMode != qmViewOnly && CreateCaret(WindowHandle(), InvisibleCaretBitmap(), 0, 0)) MoveSystemCaret();
  RestartBlink();
  RegisterAnimCallback(Bind<&TQuickCustomMemo::BlinkTick>(this));
}

void TQuickCustomMemo::FocusLost() {
  UnregisterAnimCallback(Bind<&TQuickCustomMemo::BlinkTick>(this));
  FCaretAlpha = 0;
  Invalidate();
  FSystemCaretShown = false;
  // The thread has one caret, which may be the next window's by now.
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  if (GetGUIThreadInfo(GetCurrentThreadId(), &thread) && thread.hwndCaret == WindowHandle()) DestroyCaret();
}

}  // namespace evo
