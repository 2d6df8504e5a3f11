#include "toolkit/ControlTools.h"

#include "classlib/Form.h"
#include "toolkit/Composition.h"
#include "toolkit/QuickCanvas.h"

namespace evo {
namespace {

constinit TWatch<TControl> CaptureControlEx;

void ApplyScaling(TWinControl* form, const TDispMetrics& metrics) {
  if (&GetControlDispMetrics(form) == &metrics) return;
  SetControlDispMetrics(form, metrics);
  if (metrics.PPI == TDispMetrics::kBasePPI) return;
  const TBlockPaintListScope block(form);
  const TDisableAlignScope noAlign(form);
  form->ScaleBy(metrics.PPI, TDispMetrics::kBasePPI);
}

bool HasVisibleWindow(const TWinControl* control) {
  return control && control->HandleAllocated() && IsWindowVisible(control->WindowHandle());
}

}  // namespace

TColor GetParentBackColor(const TControl* control) {
  return control->Parent() ? control->Parent()->GetBackColor() : 0xFF000000;
}

TPoint ConvertControlPoint(const TControl* control, const TControl* source, TPoint point) {
  return control->ScreenToClient(source->ClientToScreen(point));
}

void SetBoundsWhileAligning(TControl* control, int left, int top, int width, int height) {
  if (control->Parent() && control->Parent()->AlignDisabled()) {
    control->SetAlignedBounds(Bounds(left, top, width, height));
  } else {
    control->SetBounds(left, top, width, height);
  }
}

const TDispMetrics& GetControlDispMetrics(const TControl* control) {
  const TQuickControlCanvasEx* canvas = GetQuickCanvas(control);
  return canvas ? canvas->Metrics() : UnscaledMetrics;
}

void SetControlDispMetrics(TControl* control, const TDispMetrics& metrics) {
  if (TQuickControlCanvasEx* canvas = GetQuickCanvas(control)) canvas->SetMetrics(metrics);
  if (const TWinControl* window = control->AsWinControl()) {
    for (TControl* child : window->Controls()) SetControlDispMetrics(child, metrics);
  }
}

void ApplyMainScaling(TWinControl* form) { ApplyScaling(form, MainMetrics); }

void ApplyPopupScaling(TWinControl* form) { ApplyScaling(form, PopupMetrics); }

bool CannotAnimate(const TControl* control) {
  return control->IsLoading() || !control->Visible() || !HasVisibleWindow(control->Parent());
}

bool IsNotShowing(const TWinControl* control) {
  return control->IsLoading() || !control->Visible() || !HasVisibleWindow(control);
}

void SetCaptureControlEx(TControl* control) {
  const TWatch alive(control);
  if (GetCaptureControl() != control) SetCaptureControl(control);
  CaptureControlEx = alive;
}

void ReleaseCaptureControlEx(TControl* control) {
  if (CaptureControlEx != control) return;
  CaptureControlEx = nullptr;
  // The capture may have passed to somebody else since.
  if (GetCaptureControl() == control) SetCaptureControl(nullptr);
}

TControl* GetCaptureControlEx() { return CaptureControlEx; }

void DropFocus(TWinControl* control) {
  if (!control->Focused()) return;
  if (TForm* form = GetParentForm(control, false)) {
    form->FocusControl(nullptr);
  } else {
    SetFocus(nullptr);
  }
}

void RouteMouseWheel(TWinControl* router, TWheelMessage& wheel, TWheelRoute route) {
  TControl* target = FindDragTarget(wheel.ScreenPos, false);
  if (!target || target == router) return;
  if (route == wrNotification) {
    target->MouseWheelNotification(wheel);
  } else if (wheel.FirstAsk(target)) {
    wheel.Handled = target->DoMouseWheel(wheel.Shift, wheel.Delta, wheel.ScreenPos);
  }
}

void ForwardGestureEvent(TControl* target, const TControl* source, TGestureEventInfo info, bool& handled) {
  info.Location = ConvertControlPoint(target, source, info.Location);
  if (info.GestureID == igiPressAndTap) info.TapLocation = ConvertControlPoint(target, source, info.TapLocation);
  target->HandleGesture(info, handled);
}

}  // namespace evo
