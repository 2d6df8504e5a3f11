// TVectorForm: moving and resizing by mouse and by gesture.

#include <algorithm>

#include "support/RectTools.h"
#include "support/VistaUtil.h"
#include "support/WinTools.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Forms/VectorForm.h"

namespace evo {
namespace {

// In 96-PPI pixels.
constexpr int kCornerReach = 12;
constexpr int kPanCornerWidth = 96;
constexpr int kClosingTapSpread = 125;

constexpr int kMaxPaintsPerStep = 256;

/// The answer to WM_TABLET_QUERYSYSTEMGESTURESTATUS that turns every pen and touch feature off.
constexpr LRESULT kNoTabletFeatures = 0x198319;

constexpr TCursor CursorOf(TSizingZone zone) {
  switch (zone) {
    case szLeft:
    case szRight: return crSizeWE;
    case szTop:
    case szBottom: return crSizeNS;
    case szTopLeft:
    case szBottomRight: return crSizeNWSE;
    case szTopRight:
    case szBottomLeft: return crSizeNESW;
    default: return crDefault;
  }
}

/// Where the edges that a drag moves meet; for a move, the top left corner.
constexpr TPoint DraggedCorner(const TRect& bounds, TSizingZone zone) {
  return {MovesRight(zone) ? bounds.Right : bounds.Left, MovesBottom(zone) ? bounds.Bottom : bounds.Top};
}

}  // namespace

TSizingHit TVectorForm::GetSizingZone(int x, int y) const {
  const TRect inner = RectShrunk(ClientRect(), WindowBorder());
  if (!HasSizingBorder() || PointInRect(inner, {x, y})) return {Options().Has(wpNoMoveFromClient) ? szNothing : szMove};

  TRect middle = inner;
  const int reach = Metrics().ScaleInt(kCornerReach);
  RectInflate(middle, -std::min(inner.Width() / 4, reach), -std::min(inner.Height() / 4, reach));
  const TSizingZone across = x >= middle.Right ? szRight : x < middle.Left ? szLeft : szMove;
  const TSizingZone down = y >= middle.Bottom ? szBottom : y < middle.Top ? szTop : szMove;
  return {CombineZones(MinMax().FixedWidth() ? szMove : across, MinMax().FixedHeight() ? szMove : down),
          across == szRight && down == szBottom};
}

void TVectorForm::SetSizingCursor(TSizingZone zone) { SetCursor(CursorOf(zone)); }

// A drag

TTrackState TVectorForm::StateAfterPress(TShiftState shift, TSizingZone zone) const {
  if (IsSizing(zone)) return HasSizingBorder() ? tsSizing : tsIdle;
  if (zone != szMove || !Options().Has(wpMovable) || WindowState() != wsNormal) return tsIdle;
  return shift.Has(ssTouch) ? tsMoving : tsPending;
}

void TVectorForm::BeginMoveOrSize(TControl* control, TShiftState shift, int x, int y, TSizingZone zone, bool grip) {
  if (FTrackState != tsIdle) {
    if (control != this) control->SetMouseCapture(false);
    return;
  }
  const TWatch alive(this);
  const bool unfolds = grip && Captionized();
  const TTrackState state = unfolds ? tsIdle : StateAfterPress(shift, zone);
  if (state == tsIdle) {
    if (unfolds) SetCaptionized(false);
    if (alive) SetCaptureControl(nullptr);
    return;
  }

  FGrabOffset = control->ClientToScreen({x, y}) - DraggedCorner(BoundsRect(), zone);
  // Before the drag runs: a windowless control holds the capture through this very window, whose losing it ends a drag.
  if (control != this) SetCaptureControlEx(this);
  if (!alive) return;
  FTrackState = state;
  if (state != tsSizing) return;
  FHotZone = zone;
  SetSizingCursor(zone);
  SetHover(true);
}

void TVectorForm::TrackMoveOrSize(TControl* control, TShiftState shift, int x, int y) {
  TPoint corner = control->ClientToScreen({x, y}) - FGrabOffset;
  switch (FTrackState) {
    case tsIdle: return;
    case tsPending:
      if (IsDragDistance(corner - TPoint{Left(), Top()})) FTrackState = tsMoving;
      return;
    case tsMoving: SnapFormPosition(corner); return SetBounds(corner.X, corner.Y, Width(), Height());
    case tsSizing: return ResizeTo(corner, shift.Has(ssShift));
  }
}

void TVectorForm::ResizeTo(TPoint corner, bool square) {
  TRect bounds = WithMovingEdges(BoundsRect(), FHotZone, {corner.X, corner.Y, corner.X, corner.Y});
  if (square && (MovesLeft(FHotZone) || MovesRight(FHotZone))) {
    if (MovesBottom(FHotZone)) bounds.Bottom = bounds.Top + bounds.Width();
    if (MovesTop(FHotZone)) bounds.Top = bounds.Bottom - bounds.Width();
  }
  SnapFormRect(FHotZone, bounds);
  ClampToWorkArea(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());

  const TWatch alive(this);
  SetBoundsRect(bounds);
  if (alive && Options().Has(wpNoFlickerSizing)) PumpPaintMessages(kMaxPaintsPerStep);
  if (alive && FTrackState == tsSizing) SetSizingCursor(FHotZone);
}

void TVectorForm::EndMoveOrSize() {
  const TWatch alive(this);
  // Idle first: the normal size is saved only while no drag runs.
  if (std::exchange(FTrackState, tsIdle) == tsSizing) {
    SetSizingCursor(szNothing);
    SetHover(false);
    SaveNormalSize();
  }
  if (alive) ReleaseCaptureControlEx(this);
}

// The mouse

void TVectorForm::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TWatch alive(this);
  TUnpaintedWPForm::MouseDown(button, shift, x, y);
  const bool doubleTap = shift.Has(ssDouble) && shift.Has(ssTouch);
  if (!alive || button != mbLeft || doubleTap) return;
  const TSizingHit hit = GetSizingZone(x, y);
  BeginMoveOrSize(this, shift, x, y, hit.Zone, hit.Grip);
}

void TVectorForm::MouseMove(TShiftState shift, int x, int y) {
  const TWatch alive(this);
  FTrackState == tsIdle ? SetSizingCursor(GetSizingZone(x, y).Zone) : TrackMoveOrSize(this, shift, x, y);
  if (alive) TUnpaintedWPForm::MouseMove(shift, x, y);
}

void TVectorForm::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const TWatch alive(this);
  EndMoveOrSize();
  if (alive) TUnpaintedWPForm::MouseUp(button, shift, x, y);
}

// Windowless children show their parent's cursor when they have none.
void TVectorForm::MouseLeave() {
  if (FTrackState == tsIdle) SetSizingCursor(szNothing);
  TUnpaintedWPForm::MouseLeave();
}

// Gestures

void TVectorForm::HandleGesture(const TGestureEventInfo& info, bool& handled) {
  if (info.GestureID != igiPan && info.GestureID != igiTwoFingerTap) {
    return TUnpaintedWPForm::HandleGesture(info, handled);
  }
  handled = true;
  info.GestureID == igiPan ? Pan(info) : TwoFingerTap(info.Distance);
}

void TVectorForm::Pan(const TGestureEventInfo& info) {
  const auto [x, y] = info.Location;
  if (info.Flags.Has(gfEnd)) return EndMoveOrSize();
  if (!info.Flags.Has(gfBegin)) return TrackMoveOrSize(this, {ssTouch}, x, y);
  const int corner = std::min(Metrics().TrueScaleInt(kPanCornerWidth), Width() / 3);
  BeginMoveOrSize(this, {ssTouch}, x, y, x < corner ? szTopLeft : x >= Width() - corner ? szTopRight : szMove);
}

void TVectorForm::TwoFingerTap(int distance) {
  if (distance >= Metrics().TrueScaleInt(kClosingTapSpread)) {
    Close();
  } else if (MinMax().Unlimited()) {
    SetMaximized(!Maximized());
  }
}

void TVectorForm::WMQuerySystemGestureStatus(TMessage& message) {
  POINT onScreen = ToPOINT(message.Pos());
  if (VistaApis.PhysicalToLogicalPoint) VistaApis.PhysicalToLogicalPoint(WindowHandle(), &onScreen);
  const TPoint pos = ScreenToClient(ToPoint(onScreen));
  if (GetSizingZone(pos.X, pos.Y) == TSizingHit{szMove} || ControlAtPos(pos, false, true)) {
    return TUnpaintedWPForm::HandleMessage(message);
  }
  message.Result = kNoTabletFeatures;
}

}  // namespace evo
