// The panel's messages: the mouse, touch and the focus.

#include <algorithm>
#include <cmath>

#include "classlib/ScopeExit.h"
#include "support/WinTools.h"
#include "toolkit/AnimClock.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Forms/VectorForm.h"
#include "toolkit/QuickCursors.h"
#include "toolkit/TouchTools.h"
#include "widgets/VectorPanel.h"

namespace evo {
namespace {

// Routes input to the panel's scrollers and caption: presses that collapse the panel or size its
// form, wheel turns, pans with the middle button, touch, and the fade of the focus ring. A pan
// lives in FPanGrab, which BeginPan sets, MouseMove turns into scroll targets and MouseUp clears.
// Base handlers and scroller calls may destroy the panel, so a TWatch or the answer of
// ForEachScroller is tested before the panel's members are used again.
constexpr int kFormGripSize = 16;
constexpr int kFocusFadeMs = 300;
// A tick only multiplies the distance that is left, so the fade would approach its end without
// reaching it; within this distance FocusTick snaps to the end and unregisters itself.
constexpr float kFocusTolerance = 1.0f / 256;

}  // namespace

void TCustomVectorPanel::HandleMessage(TMessage& message) {
  const TWatch alive(this);
  if (IsReflectedKeyMessage(message.Msg) && FScrollOptions.Has(sbForwardKeys) && Parent()) {
    message.Result = Parent()->Perform(message.Msg, message.WParam, message.LParam);
    // A non-zero result means that the parent has used the key; on zero the panel goes on to
    // handle it itself.
    if (!alive || message.Result != 0) return;
  }
  if (message.Msg == WM_GESTURENOTIFY && !ReleaseScrollers()) return;

  TExtraQuickCustomControl::HandleMessage(message);
  if (!alive) return;
  switch (message.Msg) {
    case WM_SIZE:
      // The caption comes first, since the scrollers are placed below it. UpdateCaptionRect lays
      // them out only when the caption's bottom moves, so a plain resize needs the second call.
      UpdateCaptionRect();
      if (alive) LayoutScrollers();
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: StartFocusFade(); break;
  }
}

// Zones and cursors

bool TCustomVectorPanel::InCollapseZone(TPoint point) const {
  if (!FScrollOptions.Has(sbCollapsible) || point.Y >= FCaptionRect.Bottom - Metrics().LineWidth) return false;
  // The arrow's square is as wide as the caption is high: with a width of 200 and a caption bottom
  // of 21, it begins beyond x = 179. Once collapsed, the whole caption opens the panel unless
  // sbCollapseArrowOnly is set.
  return point.X > Width() - FCaptionRect.Bottom || (FCollapsed && !FScrollOptions.Has(sbCollapseArrowOnly));
}

bool TCustomVectorPanel::InFormGrip(TPoint point) const {
  const int size = Metrics().TrueScaleInt(kFormGripSize);
  return FScrollOptions.Has(sbFormSizer) && point.X >= Width() - size && point.Y >= Height() - size;
}

/// Without making it the panel's own.
void TCustomVectorPanel::ShowCursor(TCursor cursor) {
  const TScopedValue showing(FShowingCursor, true);
  SetCursor(cursor);
}

void TCustomVectorPanel::CursorChanged() {
  // ShowCursor raises FShowingCursor around its change, so only a cursor set from elsewhere is
  // remembered as the one to go back to.
  if (!FShowingCursor) FOwnCursor = Cursor();
  TExtraQuickCustomControl::CursorChanged();
}

void TCustomVectorPanel::MouseLeave() {
  // Windowless children without a cursor show this one.
  if (!FPanGrab) ShowCursor(FOwnCursor);
  TExtraQuickCustomControl::MouseLeave();
}

// The mouse

void TCustomVectorPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!ForEachScroller([](TQuickScrollBoxScroller& scroller) { scroller.StopInertia(); })) return;
  if (button == mbLeft && !FPanGrab) {
    if (InCollapseZone({x, y})) return SetCollapsed(!FCollapsed);
    auto* const form = InFormGrip({x, y}) ? dynamic_cast<TVectorForm*>(FindParentForm(this)) : nullptr;
    if (form) return form->BeginMoveOrSize(this, shift, x, y, szBottomRight, true);
  }

  const TWatch alive(this);
  TExtraQuickCustomControl::MouseDown(button, shift, x, y);
  if (!alive || !FScrollOptions.Has(sbPan) || FPanGrab) return;
  if (!FAxes[trHorizontal].CanScroll() && !FAxes[trVertical].CanScroll()) return;
  if (button == mbMiddle) BeginPan({x, y});
  if (button == mbX1 || button == mbX2) StepByXButton(button, shift, {x, y});
}

void TCustomVectorPanel::BeginPan(TPoint point) {
  // The sum stays fixed through the pan, so the target is the sum less the pointer. Grabbed at y =
  // 40 with VPos 100 it is 140; at y = 30 the target is 110, and the content follows the pointer
  // up.
  FPanGrab = point + TPoint{HPos(), VPos()};
  ShowCursor(!FAxes[trVertical].CanScroll() ? crSizeWE : !FAxes[trHorizontal].CanScroll() ? crSizeNS : crSizeAll);
  SetCaptureControlEx(this);
}

void TCustomVectorPanel::StepByXButton(TMouseButton button, TShiftState shift, TPoint point) {
  const TAxis& axis = FAxes[FAxes[trVertical].CanScroll() && !shift.Has(ssAlt) ? trVertical : trHorizontal];
  if (axis.CanScroll()) TransferMouseDown(this, axis.Scroller, button, shift, point.X, point.Y);
}

void TCustomVectorPanel::MouseMove(TShiftState shift, int x, int y) {
  if (FPanGrab) {
    const TPoint pos = *FPanGrab - TPoint{x, y};
    const bool alive = ForEachScroller([pos](TQuickScrollBoxScroller& scroller) {
      // An endless range would wrap for as long as the pointer is beyond its end.
      const int target = scroller.Orientation() == trVertical ? pos.Y : pos.X;
      if (scroller.CanScroll())
        scroller.ScrollTo(std::clamp(target, scroller.Min(), scroller.Max()), true, {smGlide, smSample});
    });
    if (!alive) return;
  } else {
    ShowCursor(InCollapseZone({x, y}) ? crCollapse : InFormGrip({x, y}) ? crSizeNWSE : FOwnCursor);
  }
  TExtraQuickCustomControl::MouseMove(shift, x, y);
}

void TCustomVectorPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const TWatch alive(this);
  TExtraQuickCustomControl::MouseUp(button, shift, x, y);
  if (!alive || !FPanGrab) return;
  FPanGrab.reset();
  ShowCursor(FOwnCursor);
  if (ReleaseScrollers()) ReleaseCaptureControlEx(this);
}

/// Answers whether the panel is still there.
bool TCustomVectorPanel::ReleaseScrollers() {
  return ForEachScroller([](TQuickScrollBoxScroller& scroller) {
    if (scroller.CanScroll()) scroller.EndGesture();
  });
}

bool TCustomVectorPanel::DoMouseWheel(TShiftState shift, int delta, TPoint screenPos) {
  const TWatch alive(this);
  // The answer is also true when the base handler has destroyed the panel, since nothing below may
  // run then.
  if (TExtraQuickCustomControl::DoMouseWheel(shift, delta, screenPos) || !alive) return true;
  if (!HScroller() && !VScroller()) return false;
  const bool vertical = FAxes[trVertical].CanScroll() && !shift.HasAny({ssAlt, ssDouble});
  const TAxis& axis = FAxes[vertical ? trVertical : trHorizontal];
  if (axis.CanScroll()) axis.Scroller->DoMouseWheel(shift, delta, screenPos);
  // With a scroller present the wheel counts as handled even when the chosen axis cannot scroll.
  return true;
}

void TCustomVectorPanel::OfferTouchAreas(TTouchHitTest& test) {
  if (AttractsTouch(this)) return test.Offer(this, GetLocalRect(this));
  if (!FCaptionRect.IsEmpty()) test.Offer(this, {0, FCaptionRect.Top, Width(), FCaptionRect.Bottom});
}

// The focus

void TCustomVectorPanel::SetFocus() {
  if (FScrollOptions.Has(sbForwardKeys) && Parent()) return Parent()->SetFocus();
  TExtraQuickCustomControl::SetFocus();
}

void TCustomVectorPanel::StartFocusFade() {
  // A successful registration leaves the fade to FocusTick; otherwise the ring jumps to its final
  // state here.
  if (IsDestroying() || RegisterAnimCallback(Bind<&TCustomVectorPanel::FocusTick>(this))) return;
  FFocusFade = Focused() ? 1 : 0;
  Invalidate();
}

void TCustomVectorPanel::FocusTick() {
  const float target = Focused() ? 1 : 0;
  FFocusFade = target + float((FFocusFade - target) * AnimDecayFactor(kFocusFadeMs));
  if (std::abs(FFocusFade - target) <= kFocusTolerance) {
    FFocusFade = target;
    UnregisterAnimCallback(Bind<&TCustomVectorPanel::FocusTick>(this));
  }
  if (FStyle == psSoberFocus) Invalidate();
}

}  // namespace evo
