// Which gestures a window lets the system start, and the control that each of them goes to.

#include "classlib/Gestures.h"

#include "classlib/Controls/Children.h"
#include "classlib/ScopeExit.h"
#include "classlib/SystemServices.h"

namespace evo {
namespace {

constexpr TInteractiveGesture kGestures[] = {igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap};

constexpr std::pair<TInteractiveGestureOption, DWORD> kPanOptions[] = {
    {igoPanSingleFingerHorizontal, GC_PAN_WITH_SINGLE_FINGER_HORIZONTALLY},
    {igoPanSingleFingerVertical, GC_PAN_WITH_SINGLE_FINGER_VERTICALLY},
    {igoPanInertia, GC_PAN_WITH_INERTIA},
    {igoPanGutter, GC_PAN_WITH_GUTTER},
};

/// The bit of the answer to WM_TABLET_QUERYSYSTEMGESTURESTATUS that turns each feature off.
constexpr std::pair<TTabletOption, LRESULT> kTabletSwitches[] = {
    {toPressAndHold, 0x1},     {toPenTapFeedback, 0x8},      {toPenBarrelFeedback, 0x10},
    {toTouchUIForceOn, 0x100}, {toTouchUIForceOff, 0x200},   {toTouchSwitch, 0x8000},
    {toFlicks, 0x10000},       {toSmoothScrolling, 0x80000}, {toFlickFallbackKeys, 0x100000},
};

TPoint ToPoint(POINTS point) { return {point.x, point.y}; }

TControl* PassedOnTo(const TControl& control) {
  return control.Touch().InteractiveGestureOptions.Has(igoParentPassthrough) ? control.Parent() : nullptr;
}

/// The control itself, or the first parent that it passes the gesture on to, which asks for the gesture.
TControl* FindTaker(TControl* control, TInteractiveGesture gesture) {
  while (control && !control->Touch().InteractiveGestures.Has(gesture)) control = PassedOnTo(*control);
  return control;
}

GESTURECONFIG ConfigFor(TControl* control, TInteractiveGesture gesture) {
  // Every gesture's own switch has the same value.
  constexpr DWORD kGestureItself = GC_ZOOM;
  const TControl* taker = FindTaker(control, gesture);
  GESTURECONFIG config{.dwID = DWORD(GID_ZOOM + gesture)};
  (taker ? config.dwWant : config.dwBlock) = kGestureItself;
  if (taker && gesture == igPan) {
    for (const auto& [option, bit] : kPanOptions) {
      (taker->Touch().InteractiveGestureOptions.Has(option) ? config.dwWant : config.dwBlock) |= bit;
    }
  }
  return config;
}

TGestureEventInfo EventFor(const TControl& control, TInteractiveGesture gesture, const GESTUREINFO& info) {
  TGestureEventInfo event{TGestureID(igiZoom + int(gesture)), control.ScreenToClient(ToPoint(info.ptsLocation))};
  event.Flags.Put(gfBegin, info.dwFlags & GF_BEGIN);
  event.Flags.Put(gfInertia, info.dwFlags & GF_INERTIA);
  event.Flags.Put(gfEnd, info.dwFlags & GF_END);
  const auto argument = uint32_t(info.ullArguments);
  switch (gesture) {
    case igRotate: event.Angle = GID_ROTATE_ANGLE_FROM_ARGUMENT(argument); break;
    case igPressAndTap: event.TapLocation = event.Location + LParamToPoint(argument); break;
    default: event.Distance = int(argument);
  }
  return event;
}

}  // namespace

void TTouchManager::SetTabletOptions(TTabletOptions options) {
  FParentTabletOptions = false;
  StoreTabletOptions(options);
}

void TTouchManager::SetParentTabletOptions(bool follow) {
  if (std::exchange(FParentTabletOptions, follow) != follow && follow) FControl.ParentTabletOptionsChanged();
}

void TTouchManager::StoreTabletOptions(TTabletOptions options) {
  if (std::exchange(FTabletOptions, options) == options || !FControl.AsWinControl()) return;
  for (TControl* child : FControl.AsWinControl()->Controls()) child->ParentTabletOptionsChanged();
}

void TControl::ParentTabletOptionsChanged() {
  if (FTouch.ParentTabletOptions() && FParent) FTouch.StoreTabletOptions(FParent->Touch().TabletOptions());
}

void TWinControl::WMQuerySystemGestureStatus(TMessage& message) {
  const TTabletOptions options = MouseTarget(ScreenToClient(message.Pos()))->Touch().TabletOptions();
  message.Result = 0;
  for (const auto& [option, bit] : kTabletSwitches) {
    if (!options.Has(option)) message.Result |= bit;
  }
}

void TWinControl::WMGestureNotify(TMessage& message) {
  FGestureControl = MouseTarget(ScreenToClient(ToPoint(message.Data<GESTURENOTIFYSTRUCT>().ptsLocation)));
  GESTURECONFIG configs[std::size(kGestures)];
  for (const TInteractiveGesture gesture : kGestures) configs[gesture] = ConfigFor(FGestureControl, gesture);
  SystemServices.SetGestureConfig(FHandle, 0, std::size(configs), configs, sizeof(GESTURECONFIG));
  DefaultHandler(message);
}

void TWinControl::WMGesture(TMessage& message) {
  const auto handle = reinterpret_cast<HGESTUREINFO>(message.LParam);
  GESTUREINFO info{.cbSize = sizeof info};
  if (!SystemServices.GetGestureInfo(handle, &info)) return DefaultHandler(message);
  if (info.dwID == GID_END) FGestureControl = nullptr;
  if (info.dwID < GID_ZOOM || info.dwID > GID_PRESSANDTAP) return DefaultHandler(message);

  const auto gesture = TInteractiveGesture(info.dwID - GID_ZOOM);
  if (!FGestureControl) FGestureControl = MouseTarget(ScreenToClient(ToPoint(info.ptsLocation)));
  TWatch taker(FindTaker(FGestureControl, gesture));
  if (!taker) return DefaultHandler(message);

  const TScopeExit close([handle] { SystemServices.CloseGestureInfoHandle(handle); });
  for (bool handled = false; taker && !handled;) {
    taker->HandleGesture(EventFor(*taker, gesture, info), handled);
    if (taker) taker = FindTaker(PassedOnTo(*taker), gesture);
  }
}

}  // namespace evo
