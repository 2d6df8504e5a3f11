// What the mouse, a finger and the keyboard do to a button.

#include "graphics/ScratchDIB.h"
#include "support/RectTools.h"
#include "toolkit/ControlTools.h"
#include "toolkit/TouchTools.h"
#include "widgets/MyTransBtn/CustomQuickBtn.h"

namespace evo {

void TCustomQuickBtn::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case QM_HASPOPUP: message.Result = PopupMenu() && FPopupButton != mbRight; break;
    case WM_CONTEXTMENU:
      TCustomSelector::HandleMessage(message);
      // The parent's menu is not the button's.
      message.Result = 1;
      break;
    default: TCustomSelector::HandleMessage(message);
  }
}

bool TCustomQuickBtn::HitTest(TPoint point) {
  if (!TCustomSelector::HitTest(point)) return false;
  if (!PreciseHitTest() || FStyle <= FS_VectorTransparent) return true;
  const TScratchDIB scratch(1, 1, skMemoryOnly);
  return FrameShape(GetLocalRect(this)).HitTest(*scratch, point.X, point.Y);
}

// Hovering

void TCustomQuickBtn::SetHot(bool hot) {
  const HWND capture = GetCapture();
  const bool capturedElsewhere = capture && (!Parent() || capture != Parent()->WindowHandle());
  hot = hot && Enabled() && !capturedElsewhere;
  if (std::exchange(FHot, hot) == hot) return;
  if (FFXWhen == FX_OnOver) StartEffect(hot);
  if (FOptions.Has(tbOnOver)) Invalidate();
}

void TCustomQuickBtn::RefreshHot() { SetHot(FindDragTarget(CursorPos(), false) == this); }

void TCustomQuickBtn::MouseEnter() {
  SetHot(true);
  TCustomSelector::MouseEnter();
}

void TCustomQuickBtn::MouseLeave() {
  SetHot(false);
  TCustomSelector::MouseLeave();
}

void TCustomQuickBtn::DoContextPopup(TPoint pos, bool& handled) {
  SetHot(false);
  TCustomSelector::DoContextPopup(pos, handled);
}

// Pressing

void TCustomQuickBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && IsTouchEmulatedMouse(this, shift)) return;
  const TWatch alive(this);
  TCustomSelector::MouseDown(button, shift, x, y);
  if (!alive) return;

  if (!OpensPopup(button)) {
    if (button == mbLeft) BeginPress(shift);
  } else if (FPopupAlign != Popup_Normal) {
    OpenPopup({.Align = FPopupAlign});
  }
}

bool TCustomQuickBtn::OpensPopup(TMouseButton button) const {
  const bool standsForLeft = FPopupButton == mbLeft && (button == mbX1 || button == mbX2);
  return (button == FPopupButton || standsForLeft) && (PopupMenu() || BeforePopup);
}

void TCustomQuickBtn::BeginPress(TShiftState shift) {
  const TWatch alive(this);
  if (FOptions.Has(tbFocusParent) && Parent() && Parent()->CanFocus()) Parent()->SetFocus();
  if (!alive) return;
  if (FDown && FOptions.Has(tbNoRelease)) {
    FDownAtPress.reset();
    return SetMouseCapture(false);
  }

  FDownAtPress = FDown;
  SetDown(!FDown);
  if (!alive) return;
  SetHot(true);
  if (FOptions.Has(tbDirectClick)) ClickOnPress(shift);
  if (alive && shift.Has(ssTouch)) SetHot(true);
}

void TCustomQuickBtn::ClickOnPress(TShiftState shift) {
  if (StayDown()) FDownAtPress.reset();
  AcknowledgeTouch(shift);
  const TWatch alive(this);
  const bool hadCapture = MouseCapture();
  Click();
  // A handler that has opened a dialog or a menu has given the release away.
  if (alive && hadCapture && !MouseCapture()) EndPress(shift);
}

/// A finger does not hover, so its click has the hover effect flash.
void TCustomQuickBtn::AcknowledgeTouch(TShiftState shift) {
  if (shift.Has(ssTouch) && !StayDown() && FFXWhen == FX_OnOver) BlinkEffect();
}

void TCustomQuickBtn::MouseMove(TShiftState shift, int x, int y) {
  const TWatch alive(this);
  if (FDownAtPress && !FOptions.Has(tbNoLostFocus)) {
    const bool inside = PointInRect(ClientRect(), {x, y});
    SetHot(inside);
    SetDown(*FDownAtPress != inside);
  }
  if (alive) TCustomSelector::MouseMove(shift, x, y);
}

void TCustomQuickBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && IsTouchEmulatedMouse(this, shift)) return;
  const TWatch alive(this);
  // Only a press on the button arms its click, so a press that began elsewhere does not click it on release.
  if (button == mbLeft && FDownAtPress && !FOptions.Has(tbDirectClick)) {
    if (FHot) {
      // The pointer moves on, and must not work the button, while a handler shows a dialog.
      FDownAtPress.reset();
      AcknowledgeTouch(shift);
      Click();
    } else {
      // A press that ends away from the button leaves it as it was, whatever the moves did to it.
      SetDown(*FDownAtPress);
    }
  }
  if (alive && Enabled() && (button == mbLeft || FDownAtPress)) EndPress(shift);
  if (alive) TCustomSelector::MouseUp(button, shift, x, y);
}

void TCustomQuickBtn::EndPress(TShiftState shift) {
  const TWatch alive(this);
  FDownAtPress.reset();
  if (shift.Has(ssTouch)) SetHot(false);
  if (!StayDown() && !FOptions.Has(tbOnOver)) SetDown(false);
  if (alive) ReleaseCaptureControlEx(this);
}

void TCustomQuickBtn::DoTouch() {
  const TWatch alive(this);
  TCustomSelector::DoTouch();
  if (!alive || TouchEngine().GroupCount() == 0) return;
  const TTouchPoint& point = TouchEngine().GetGroupPoint(0);
  if (!point.IsNew()) return;

  const TShiftState shift = MakeTouchShiftState();
  const int x = Round(point.X);
  const int y = Round(point.Y);
  if (point.IsDown()) return MouseDown(mbLeft, shift, x, y);
  if (point.IsUp()) return MouseUp(mbLeft, shift, x, y);
  MouseMove(shift, x, y);
}

bool TCustomQuickBtn::DialogChar(wchar_t character, LPARAM keyData) {
  const bool repeats = (HIWORD(keyData) & KF_REPEAT) != 0;
  if (FAccelKey == kNoAccelKey || repeats || GetCapture() || !Enabled()) return false;
  if (character != FAccelKey && !IsAccel(character, Caption())) return false;
  StayDown() ? SetDownAndClick(!FDown, true) : Click();
  return true;
}

}  // namespace evo
