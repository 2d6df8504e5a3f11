// TCustomWPForm: its window, its border and its size states.

#include "toolkit/Forms/CustomWPForm.h"

#include <algorithm>
#include <ranges>

#include "classlib/Application.h"
#include "classlib/ScopeExit.h"
#include "classlib/Screen.h"
#include "support/RectTools.h"
#include "support/WinTools.h"
#include "toolkit/ControlTools.h"
#include "toolkit/TouchTools.h"

namespace evo {
namespace {

constexpr int kSnapDistance = 8;

WINDOWPLACEMENT PlacementOf(HWND window) {
  WINDOWPLACEMENT placement{.length = sizeof placement};
  GetWindowPlacement(window, &placement);
  return placement;
}

}  // namespace

TCustomWPForm::TCustomWPForm(TComponent* owner) : TQuickWindow(owner) {
  CreateQuickCanvas();
  SetCompositionHost(this, true);
  SetBorderStyle(fbsNone);
  SetSnapBuffer(kSnapDistance);
  Touch().InteractiveGestures = {igPressAndTap};
  Touch().InteractiveGestureOptions = {igoParentPassthrough};
}

// The border

TRect TCustomWPForm::ClientRect() const {
  const TSize border = FBordered ? BorderSize() : TSize();
  return {0, 0, std::max(Width() - border.Width, 0), std::max(Height() - border.Height, 0)};
}

void TCustomWPForm::SetBordered(bool bordered) {
  FBordered = bordered;
  FNCBorder = bordered ? FWindowBorder : FMaximizedBorder;
}

void TCustomWPForm::SetWindowBorder(const TRect& border) {
  // Until the bounds make room for the new border a collapsed form may seem unfolded, and note a wrong normal size.
  const TWatch alive(this);
  const TScopeExit keepNormalSize([&, collapsed = Captionized(), normalSize = FNormalSize] {
    if (alive && collapsed) FNormalSize = normalSize;
  });
  const TRect before = BorderOfBounds();
  FWindowBorder = border;
  SetBordered(FBordered);
  RefreshFrame();

  if (WindowIsMaximized()) {
    WINDOWPLACEMENT placement = PlacementOf(WindowHandle());
    const int outside = 1 - GetSystemMetrics(SM_CXFRAME);
    placement.ptMaxPosition = {outside, outside};
    WritePlacement(placement);
  } else if (!ControlState().Has(csScaling)) {  // Scaled bounds have room for the scaled border already.
    const TRect after = BorderOfBounds();
    const int dx = after.Left + after.Right - before.Left - before.Right;
    const int dy = after.Top + after.Bottom - before.Top - before.Bottom;
    SetBounds(Left() - dx / 2, Top() - dy / 2, Width() + dx, Height() + dy);
  }
}

void TCustomWPForm::RefreshFrame() { RefreshWindowFrame(this); }

void TCustomWPForm::WritePlacement(WINDOWPLACEMENT placement) {
  placement.showCmd = Showing() ? SW_SHOWNA : SW_HIDE;
  SetWindowPlacement(WindowHandle(), &placement);
}

// Bounds and size states

TRect TCustomWPForm::BorderOfBounds() const {
  if (!HandleAllocated() || !IsIconic(WindowHandle())) return FNCBorder;
  return PlacementOf(WindowHandle()).flags & WPF_RESTORETOMAXIMIZED ? FMaximizedBorder : FWindowBorder;
}

TRect TCustomWPForm::GetInnerBounds() const { return RectShrunk(BoundsRect(), BorderOfBounds()); }

void TCustomWPForm::SetInnerBounds(int left, int top, int width, int height) {
  const TRect border = BorderOfBounds();
  SetBounds(left == kNoValue ? Left() : left - border.Left, top == kNoValue ? Top() : top - border.Top,
            width + border.Left + border.Right, height + border.Top + border.Bottom);
}

TNormalBounds TCustomWPForm::GetNormalInnerBounds() const {
  if (WindowIsMaximized()) {
    return {RectShrunk(ToRect(PlacementOf(WindowHandle()).rcNormalPosition), FWindowBorder), wsMaximized};
  }
  const TRect inner = GetInnerBounds();
  return {Captionized() ? Bounds(inner.Left, inner.Top, FNormalSize.Width, FNormalSize.Height) : inner};
}

void TCustomWPForm::SetNormalInnerBounds(int left, int top, int width, int height) {
  if (WindowIsMaximized()) {
    WINDOWPLACEMENT placement = PlacementOf(WindowHandle());
    placement.rcNormalPosition = ToRECT(RectGrown(Bounds(left, top, width, height), FWindowBorder));
    return WritePlacement(placement);
  }
  TSize size{width, height};
  if (Captionized()) FNormalSize = std::exchange(size, GetInnerBounds().Size());
  SetInnerBounds(left, top, size.Width, size.Height);
}

// The system reports the sizes of a maximised and of a minimised window too, and neither is the normal one.
void TCustomWPForm::SaveNormalSize() {
  if (FBordered && !Captionized() && !WindowIsMaximized()) FNormalSize = GetFrameInnerRect().Size();
}

bool TCustomWPForm::Captionized() const { return CanCollapse() && GetInnerBounds().Height() <= FCaptionSize.Height; }

void TCustomWPForm::SetCaptionized(bool captionized, bool keepRight) {
  // A form whose minimum height is no more than its caption's has no collapsed size to go to.
  if (captionized == Captionized() || !CanCollapse()) return;
  const TWatch alive(this);
  SetMaximized(false);
  if (!alive) return;
  if (captionized) SaveNormalSize();
  const TSize size = captionized ? FCaptionSize : FNormalSize;
  SetInnerBounds(keepRight ? GetInnerBounds().Right - size.Width : kNoValue, kNoValue, size.Width, size.Height);
}

void TCustomWPForm::SetMaximized(bool maximized) {
  if (maximized == Maximized()) return;
  const TWatch alive(this);
  const TWatch frozenParent(Visible() ? Parent() : nullptr);
  if (frozenParent) BeginNoRedraw(frozenParent);
  const TScopeExit finish([&, normalSize = FNormalSize] {
    if (frozenParent) EndNoRedraw(frozenParent, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    if (alive) FNormalSize = normalSize;
  });
  SetWindowState(maximized ? wsMaximized : wsNormal);
}

void TCustomWPForm::ChangeScale(int multiplier, int divisor) {
  const auto scale = [=](int value) { return int(int64_t{value} * multiplier / divisor); };
  const TDisableAlignScope later(this);
  // A child form is scaled by its parent, which does not mark it.
  const TControlStateScope scaling(this, csScaling);
  const TPoint position = BoundsRect().TopLeft();
  const TSize captionSize = FCaptionSize;
  const TSize normalSize = FNormalSize;

  // These come first, so that no size on the way is mistaken for a collapsed one or saved as the normal one.
  SetMinMax({scale(FMinMax.MinWidth), scale(FMinMax.MinHeight), scale(FMinMax.MaxWidth), scale(FMinMax.MaxHeight)});
  FCaptionSize = {scale(captionSize.Width), scale(captionSize.Height)};
  TQuickWindow::ChangeScale(multiplier, divisor);
  SetBounds(position.X, position.Y, Width(), Height());

  TRect border = FWindowBorder;
  RectScale(border, multiplier, divisor);
  SetWindowBorder(border);
  SetSnapBuffer(scale(SnapBuffer()));
  // So that a collapsed or maximised form comes back at its size in the new scale.
  FNormalSize = {scale(normalSize.Width), scale(normalSize.Height)};
  SaveNormalSize();
}

// The window

void TCustomWPForm::UpdateWindowStyle() {
  TQuickWindow::UpdateWindowStyle();
  if (!HandleAllocated()) return;
  const LONG style = GetWindowLongW(WindowHandle(), GWL_EXSTYLE);
  const LONG wanted = GetSolid() ? style & ~WS_EX_TRANSPARENT : style | WS_EX_TRANSPARENT;
  if (wanted != style) SetWindowLongW(WindowHandle(), GWL_EXSTYLE, wanted);
}

void TCustomWPForm::ShowNoActivate() {
  FNoActivate = true;
  Show();
}

void TCustomWPForm::ShowingChanged() {
  if (IsShown() && FBordered && !Parent() && !ParentWindow() && FWindowBorder != TRect()) FBorderRepaintPending = true;

  // The system would animate its own frame, which the form does not have.
  const bool animated = BorderStyle() != fbsNone && HandleAllocated() &&
                        WindowHandle() == Application().MainFormHandle() && GetMinimizeAnimation();
  if (animated) SetMinimizeAnimation(false);
  const TScopeExit restore([animated] {
    if (animated) SetMinimizeAnimation(true);
  });
  TQuickWindow::ShowingChanged();
}

void TCustomWPForm::SetZOrder(bool topMost) {
  if (Parent() || !HandleAllocated() || !FNoActivate) return TQuickWindow::SetZOrder(topMost);
  SetWindowPos(WindowHandle(), topMost ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

void TCustomWPForm::InvalidateFormRect(const TRect& rect) {
  InvalidateAreaInHost(this, RectIntersection(rect, GetRect_Outside()));
}

void TCustomWPForm::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_NCCALCSIZE:
      // Either of the records that come with it begins with the window's rectangle.
      if (FBordered) message.Data<TRect>() = RectShrunk(message.Data<TRect>(), FNCBorder);
      return;
    case WM_NCHITTEST: return WMNCHitTest(message);
    case WM_SETCURSOR: return WMSetCursor(message);
    case WM_GETMINMAXINFO: return WMGetMinMaxInfo(message);
    case WM_SIZING: return WMSizing(message);
    case WM_WPUNLOCKUPDATE: return UnlockParent();
    case WM_DESTROY: UnlockParent(); break;
    case WM_WINDOWPOSCHANGING: return WMWindowPosChanging(message);
    case WM_WINDOWPOSCHANGED: SaveNormalSize(); break;
  }
  TQuickWindow::HandleMessage(message);
}

// A window that a modal form has disabled would otherwise keep whatever cursor came last.
void TCustomWPForm::WMSetCursor(TMessage& message) {
  const bool refused = int16_t(LOWORD(message.LParam)) == HTERROR &&
                       (reinterpret_cast<HWND>(message.WParam) == WindowHandle() || Application().ModalLevel() > 0);
  TQuickWindow::HandleMessage(message);
  if (!refused) return;
  ::SetCursor(Screen().Cursors(crDefault));
  message.Result = TRUE;
}

// Focus and input

void TCustomWPForm::FocusOnClick() {
  if (!QuickFlags().Has(qfNoActivate) && Parent() && Visible()) SetFocus();
}

void TCustomWPForm::FocusSiblingForm() {
  if (!Parent()) return;
  for (TWinControl* sibling : Parent()->WinControls() | std::views::reverse) {
    if (sibling != this && sibling->Visible()) return sibling->SetFocus();
  }
}

void DeactivateSiblingForms(TWinControl* parent, const TCustomWPForm* except) {
  std::vector<TWatch<TCustomWPForm>> active;
  for (TWinControl* child : parent->WinControls()) {
    auto* form = dynamic_cast<TCustomWPForm*>(child);
    if (form && form != except && form->Active()) active.emplace_back(form);
  }
  for (const TWatch<TCustomWPForm>& form : active) {
    if (form) form->Perform(WM_NCACTIVATE, FALSE);
    if (form) form->Perform(WM_ACTIVATE, WA_INACTIVE);
    if (form) form->Deactivate();
  }
}

void TCustomWPForm::MouseWheelHandler(TWheelMessage& wheel) {
  if (wheel.Handled) return;
  const HWND capture = GetCapture();
  const TWatch alive(this);
  if (!capture || FOptions.Has(wpWheelOnCapture)) {
    RouteMouseWheel(this, wheel, wrDirect);
  } else if (capture != WindowHandle()) {
    // Another window's press is under way. The form's own capture, held while one of its windowless controls is
    // pressed, leaves the wheel to the class library's handler.
    wheel.Handled = true;
    return;
  }
  if (alive && !wheel.Handled) TQuickWindow::MouseWheelHandler(wheel);
}

void TCustomWPForm::OfferTouchAreas(TTouchHitTest& test) {
  const TRect inner = GetFrameInnerRect();
  const TRect outer = RectGrown(inner, FNCBorder);
  if (AttractsTouch(this)) {
    test.Offer(this, outer);
  } else if (HasSizingBorder()) {
    if (!FMinMax.FixedHeight()) {
      test.Offer(this, {outer.Left, outer.Top, outer.Right, inner.Top});
      test.Offer(this, {outer.Left, inner.Bottom, outer.Right, outer.Bottom});
    }
    if (!FMinMax.FixedWidth()) {
      test.Offer(this, {outer.Left, outer.Top, inner.Left, outer.Bottom});
      test.Offer(this, {inner.Right, outer.Top, outer.Right, outer.Bottom});
    }
  }
  for (const TWinControl* child : WinControls()) test.OfferChild(child);
}

}  // namespace evo
