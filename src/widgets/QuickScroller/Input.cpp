// The scroller's messages, keys, wheel and arrows.

#include <cmath>

#include "support/AutoRepeat.h"
#include "toolkit/ControlTools.h"
#include "widgets/QuickScroller/Parts.h"

namespace evo {
namespace {

constexpr int kFirstRepeatMs = 240;
constexpr int kRepeatMs = 30;

/// The user's setting; `linesPerPage` when that is a page at a time.
double WheelScrollLines(double linesPerPage) {
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  return lines == WHEEL_PAGESCROLL ? linesPerPage : lines;
}

}  // namespace

void TQuickScroller::HandleMessage(TMessage& message) {
  if (message.Msg == WM_GETDLGCODE) {
    message.Result = DLGC_WANTARROWS;
    return;
  }
  if (message.Msg == WM_CONTEXTMENU) {
    // The parts have no menu of their own, and the button that drags must not bring up the parent's.
    if (PopupMenu() || OnContextPopup) CallContextMenuHandler(this, message);
    message.Result = 1;
    return;
  }

  const TWatch alive(this);
  TQuickBorderedControl::HandleMessage(message);
  if (!alive) return;
  if (message.Msg == WM_SIZE) LayoutParts();
  if (message.Msg == WM_SETFOCUS || message.Msg == WM_KILLFOCUS) FocusChanged();
}

// Hovering

void TQuickScroller::MouseEnter() {
  SetHovered(true);
  TQuickBorderedControl::MouseEnter();
}

void TQuickScroller::MouseLeave() {
  SetHovered(false);
  TQuickBorderedControl::MouseLeave();
}

void TQuickScroller::SetHovered(bool hovered) {
  if (std::exchange(FHovered, hovered) == hovered || !FKnob) return;
  FKnob->SetHot(hovered);
  if (FStyle == ssDefault || FStyle == ssSoberOpaque) Invalidate();
}

// Keys

std::optional<double> TQuickScroller::KeyTarget(uint16_t key) const {
  switch (key) {
    case VK_PRIOR: return FPosition - FPageSize;
    case VK_NEXT: return FPosition + FPageSize;
    case VK_HOME: return Min();
    // The last place itself: an endless scroller would wrap from beyond it to the start.
    case VK_END: return ClampToRange(Max());
    case VK_LEFT: return FPosition - std::abs(FLineSize);
    case VK_RIGHT: return FPosition + std::abs(FLineSize);
    case VK_INSERT: return (Min() + Max()) / 2;
    default: return std::nullopt;
  }
}

void TQuickScroller::KeyDown(uint16_t& key, TShiftState shift) {
  const TWatch alive(this);
  TQuickBorderedControl::KeyDown(key, shift);
  const std::optional<double> target = alive ? KeyTarget(key) : std::nullopt;
  if (!target) return;
  FScrollKey = std::exchange(key, 0);
  ScrollTo(*target, true, {smGlide});
}

void TQuickScroller::KeyUp(uint16_t& key, TShiftState shift) {
  const TWatch alive(this);
  TQuickBorderedControl::KeyUp(key, shift);
  if (!alive || key == 0 || key != FScrollKey) return;
  key = FScrollKey = 0;
  EndGesture();
}

void TQuickScroller::FocusChanged() {
  if (TabStop()) Invalidate();
  if (std::exchange(FScrollKey, 0) != 0) EndGesture();
}

// The wheel

bool TQuickScroller::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
  const TWatch alive(this);
  if (TQuickBorderedControl::DoMouseWheel(shift, delta, screenPos) || !alive || delta == 0) return true;

  const bool coarse = FOptions.Has(nbPages) || FLineSize <= 0 || FLineSize >= Max() / 16;
  const double lines = coarse ? std::copysign(1, delta) : delta * WheelScrollLines(FPageSize / FLineSize) / WHEEL_DELTA;
  // The upright wheel counts toward the top, the horizontal one toward the right.
  const double forward = shift.Has(ssDouble) ? lines : -lines;
  if (ArrowsShown()) FArrows[forward > 0 ? enFar : enStart]->BlinkEffect();
  ScrollTo(FPosition + forward * std::abs(FLineSize), true, {smGlide, smEndGesture});
  return true;
}

// The arrows

void TQuickScroller::PressArrow(TEnd end) {
  FDrag.Mode = dmArrow;
  FDrag.Arrow = end;
  if (FArrows[end]) FArrows[end]->SetDown(true);
  StartAutoRepeat(kFirstRepeatMs, Bind<&TQuickScroller::RepeatArrow>(this));
  StepByArrow();
}

void TQuickScroller::RepeatArrow(TObject*) {
  AutoRepeatTimer()->SetInterval(kRepeatMs);
  StepByArrow();
}

void TQuickScroller::StepByArrow() {
  const bool forward = (FDrag.Arrow == enFar) != FOptions.Has(nbReversed);
  ScrollTo(FPosition + std::copysign(FLineSize, forward ? 1 : -1), true, {smGlide});
}

}  // namespace evo
