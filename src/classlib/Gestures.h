// The system's touch gestures, and which of them a control asks for.

#pragma once

#include <cstdint>

#include "classlib/Set.h"
#include "classlib/Types.h"

namespace evo {

class TControl;

enum TInteractiveGesture : uint8_t { igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap };
using TInteractiveGestures = TSet<TInteractiveGesture>;

enum TInteractiveGestureOption : uint8_t {
  igoPanSingleFingerHorizontal,
  igoPanSingleFingerVertical,
  igoPanInertia,
  igoPanGutter,
  igoParentPassthrough,  ///< A gesture that the control does not ask for goes to its parent.
};
using TInteractiveGestureOptions = TSet<TInteractiveGestureOption>;

/// The system's pen and touch features that stay on over a control.
enum TTabletOption : uint8_t {
  toPressAndHold,
  toPenTapFeedback,
  toPenBarrelFeedback,
  toTouchUIForceOn,
  toTouchUIForceOff,
  toTouchSwitch,
  toFlicks,
  toSmoothScrolling,
  toFlickFallbackKeys,
};
using TTabletOptions = TSet<TTabletOption>;

/// In the order of `TInteractiveGesture`.
enum TGestureID : uint16_t { igiZoom = 259, igiPan, igiRotate, igiTwoFingerTap, igiPressAndTap };

enum TGestureFlag : uint8_t { gfBegin, gfInertia, gfEnd };

/// Points are in the client coordinates of the control that gets the event.
struct TGestureEventInfo {
  TGestureID GestureID = igiZoom;
  TPoint Location;
  TSet<TGestureFlag> Flags;
  /// Rotate: in radians.
  double Angle = 0;
  /// Zoom, pan and two-finger tap: between the fingers.
  int Distance = 0;
  /// Press and tap: where the second finger tapped.
  TPoint TapLocation;
};

/// A control's touch settings.
class TTouchManager {
 public:
  explicit TTouchManager(TControl& control) : FControl(control) {}

  TInteractiveGestures InteractiveGestures;
  TInteractiveGestureOptions InteractiveGestureOptions{igoPanInertia, igoPanGutter, igoParentPassthrough};

  TTabletOptions TabletOptions() const { return FTabletOptions; }
  /// Turns `ParentTabletOptions` off.
  void SetTabletOptions(TTabletOptions options);
  bool ParentTabletOptions() const { return FParentTabletOptions; }
  void SetParentTabletOptions(bool follow);

 private:
  friend TControl;
  void StoreTabletOptions(TTabletOptions options);

  TControl& FControl;
  TTabletOptions FTabletOptions{toPressAndHold};
  bool FParentTabletOptions = true;
};

}  // namespace evo
