// Small services for the toolkit's controls: metrics, capture, focus, and handing input from one control to another.

#pragma once

#include "classlib/WinControl.h"
#include "toolkit/QuickDispMetrics.h"

namespace evo {

inline TRect GetLocalRect(const TControl* control) { return {0, 0, control->Width(), control->Height()}; }
/// Black without a parent.
TColor GetParentBackColor(const TControl* control);
/// From the client coordinates of `source` to those of `control`.
TPoint ConvertControlPoint(const TControl* control, const TControl* source, TPoint point);
/// While the parent holds back its alignment, the control's anchors keep their distances.
void SetBoundsWhileAligning(TControl* control, int left, int top, int width, int height);

/// Gives a control a state for the length of a scope, which the control need not outlive.
class [[nodiscard]] TControlStateScope {
 public:
  TControlStateScope(TControl* control, TControlStateFlag flag)
      : FControl(control), FFlag(flag), FWasSet(control->ControlState().Has(flag)) {
    control->ControlState().Include(flag);
  }
  TControlStateScope(const TControlStateScope&) = delete;
  TControlStateScope& operator=(const TControlStateScope&) = delete;
  ~TControlStateScope() {
    if (FControl) FControl->ControlState().Put(FFlag, FWasSet);
  }

 private:
  TWatch<TControl> FControl;
  TControlStateFlag FFlag;
  bool FWasSet;
};

// Metrics

/// `UnscaledMetrics` for a control without a toolkit canvas.
const TDispMetrics& GetControlDispMetrics(const TControl* control);
/// Of the control and all inside it, which keep a reference. Nothing is scaled.
void SetControlDispMetrics(TControl* control, const TDispMetrics& metrics);
/// These give a form that was laid out at 96 PPI its metrics and scale it to them, once.
void ApplyMainScaling(TWinControl* form);
void ApplyPopupScaling(TWinControl* form);

// Animation

/// Whether nobody would see the control animate, so that it should jump to the end.
bool CannotAnimate(const TControl* control);
bool IsNotShowing(const TWinControl* control);

// Input

/// Takes the mouse capture without a press, for a drag that began elsewhere.
void SetCaptureControlEx(TControl* control);
/// Does nothing unless the control took the capture that way.
void ReleaseCaptureControlEx(TControl* control);
TControl* GetCaptureControlEx();

/// If the control has the focus, nothing of its form has it afterwards.
void DropFocus(TWinControl* control);

enum TWheelRoute : uint8_t {
  wrDirect,        ///< Only the control under the pointer is asked.
  wrNotification,  ///< The wheel rises from there through the parents.
};

/// Hands the wheel to the control under the pointer, unless that is `router` itself. No control hears a turn twice.
void RouteMouseWheel(TWinControl* router, TWheelMessage& wheel, TWheelRoute route);
/// Hands `target` a gesture that `source` got.
void ForwardGestureEvent(TControl* target, const TControl* source, TGestureEventInfo info, bool& handled);
/// The base layer's handling of WM_CONTEXTMENU, leaving the message as it is.
inline void CallContextMenuHandler(TControl* control, TMessage message) { control->ShowContextMenu(message); }

}  // namespace evo
