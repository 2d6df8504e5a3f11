#include "toolkit/TouchTools.h"

#include <algorithm>

#include "classlib/Exceptions.h"
#include "classlib/ScopeExit.h"
#include "support/RectTools.h"
#include "support/VistaUtil.h"
#include "toolkit/QuickDispMetrics.h"
#include "toolkit/QuickFlags.h"

namespace evo {
namespace {

constexpr TTouchState kActions{tpMoved, tpDown, tpUp};
constexpr TTouchState kComparedFlags = kActions + tpInRange + tpPrimary;
constexpr TTouchState kEngineFlags{tpFirstContact, tpDispatched, tpUnchanged};
/// The system measures in hundredths of a pixel.
constexpr double kPixelsPerUnit = 0.01;

constinit TOwned<TTouchEngine> Engine;

bool IsHovering(TTouchState state) { return state.Has(tpInRange) && !state.HasAny(kActions); }

struct TTouchPosition {
  /// On the screen, in logical coordinates.
  TPoint Pixel;
  TPointF Fraction;
};

TTouchPosition Locate(const TOUCHINPUT& input, HWND window) {
  const double x = input.x * kPixelsPerUnit;
  const double y = input.y * kPixelsPerUnit;
  POINT pixel{Round(x), Round(y)};
  const TPointF fraction{float(x - pixel.x), float(y - pixel.y)};
  if (VistaApis.PhysicalToLogicalPoint) VistaApis.PhysicalToLogicalPoint(window, &pixel);
  return {ToPoint(pixel), fraction};
}

void UpdatePoint(TTouchPoint& point, const TOUCHINPUT& input, TTouchState flags, const TTouchPosition& position) {
  const auto shape = [&] { return std::array{point.X, point.Y, point.ContactWidth, point.ContactHeight}; };
  const auto previousShape = shape();
  const TPoint pixel = point.Control ? point.Control->ScreenToClient(position.Pixel) : position.Pixel;
  const bool hasSize = input.dwMask & TOUCHINPUTMASKF_CONTACTAREA;
  point.X = float(pixel.X) + position.Fraction.X;
  point.Y = float(pixel.Y) + position.Fraction.Y;
  point.ContactWidth = hasSize ? float(input.cxContact * kPixelsPerUnit) : -1;
  point.ContactHeight = hasSize ? float(input.cyContact * kPixelsPerUnit) : -1;
  point.Time = input.dwTime;

  flags.Put(tpUnchanged, !(flags ^ point.State).HasAny(kComparedFlags) && shape() == previousShape);
  flags.Put(tpFirstContact, point.IsNew());
  point.State = flags;
}

}  // namespace

bool TTouchPoint::StartTracking() {
  if (!IsDown()) return false;
  Origin = {X, Y};
  StartTime = SecondTime = Time;
  return true;
}

bool TTouchPoint::GetDelta(float& dx, float& dy) const {
  if (!State.HasAny(kActions)) return false;
  dx = (X - Origin.X) / MainMetrics.TrueScale;
  dy = (Y - Origin.Y) / MainMetrics.TrueScale;
  return true;
}

void TTouchEngine::HandleTouchMessage(TWinControl* window, const TMessage& message) {
  const auto handle = reinterpret_cast<HTOUCHINPUT>(message.LParam);
  // Inside a message loop that a `DoTouch` runs, that control has had its events.
  if (!FGroup.empty()) RetirePointsOf(FGroup.front()->Control);
  WatchWindow(window);

  Guarded([&] {
    std::vector<TOUCHINPUT> inputs(LOWORD(message.WParam));
    if (!TouchApis.GetTouchInputInfo ||
        !TouchApis.GetTouchInputInfo(handle, UINT(inputs.size()), inputs.data(), sizeof(TOUCHINPUT))) {
      return;
    }
    const HWND windowHandle = window->WindowHandle();
    for (const TOUCHINPUT& input : inputs) Accept(input, windowHandle);
    Dispatch();
  });
  if (TouchApis.CloseTouchInputHandle) TouchApis.CloseTouchInputHandle(handle);
}

TControl* TTouchEngine::ControlAtTouch(TPoint screenPos) {
  TControl* control = FindDragTarget(screenPos, false);
  return control && control->ControlStyle().Has(csTouch) ? control : nullptr;
}

int TTouchEngine::IndexOfControl(const TControl* control) const {
  for (int index = 0; index < FPoints.Count(); ++index) {
    if (FPoints[index]->Control == control) return index;
  }
  return -1;
}

void TTouchEngine::Notification(TComponent* component, TOperation operation) {
  if (operation != opRemove || component != FWindow) return;
  FWindow = nullptr;
  // The points' memory stays, for a `DoTouch` that is still running.
  FPoints.SetCount(0);
}

void TTouchEngine::WatchWindow(TWinControl* window) {
  if (window == FWindow) return;
  if (FWindow) RemoveFreeNotification(FWindow);
  FWindow = window;
  FreeNotification(window);
}

void TTouchEngine::Accept(const TOUCHINPUT& input, HWND window) {
  TTouchPoint* point = FindPoint(input.dwID);
  if (point && !point->State.Has(tpDispatched)) {
    // A second event of one contact must not overwrite the first.
    Dispatch();
    point = FindPoint(input.dwID);
  }

  const TTouchState flags = TTouchState::FromBits(input.dwFlags) - kEngineFlags;
  const TTouchPosition position = Locate(input, window);
  if (flags.Has(tpDown) || IsHovering(flags)) {
    TControl* control = ControlAtTouch(position.Pixel);
    if (!point) point = AddPoint(input.dwID, control, flags.Has(tpDown));
    point->Control = control;
  }
  if (point) UpdatePoint(*point, input, flags, position);
}

TTouchPoint* TTouchEngine::FindPoint(uint32_t id) const {
  const auto found = std::ranges::find(FPoints, id, &TTouchPoint::Id);
  return found == FPoints.end() ? nullptr : *found;
}

TTouchPoint* TTouchEngine::AddPoint(uint32_t id, TControl* control, bool down) {
  int position = FPoints.Count();
  while (position > 0 && FPoints[position - 1]->Control != control) --position;
  TTouchPoint* point = FPoints.Insert(position);
  *point = {};
  point->Id = id;
  point->State.Put(tpFirstContact, down && control && position == 0);
  return point;
}

void TTouchEngine::Dispatch() {
  // The list may change under each call, so the controls are named first.
  std::vector<TWatch<TControl>> controls;
  for (const TTouchPoint* point : FPoints) {
    if (std::find(controls.begin(), controls.end(), point->Control.Get()) == controls.end())
      controls.push_back(point->Control);
  }
  for (TControl* control : controls) {
    if (control) DispatchTo(control);
  }
  RetirePointsOf(nullptr);
}

void TTouchEngine::DispatchTo(TControl* control) {
  const TScopedValue group(FGroup, {});
  for (TTouchPoint* point : FPoints) {
    if (point->Control == control) FGroup.push_back(point);
  }
  const TWatch alive(control);
  const bool changed =
      std::ranges::any_of(FGroup, [](const TTouchPoint* point) { return !point->State.Has(tpUnchanged); });
  if (changed) Guarded([control] { control->DoTouch(); });
  RetirePointsOf(alive);
}

/// Drops the contacts that have ended, and leaves the others as the next event is to be compared with them.
void TTouchEngine::RetirePointsOf(const TControl* control) {
  for (int index = FPoints.Count() - 1; index >= 0; --index) {
    TTouchPoint& point = *FPoints[index];
    if (point.Control != control) continue;
    if (!control || point.IsUp() || IsHovering(point.State)) {
      FPoints.Delete(index);
      continue;
    }
    if (point.IsDown()) point.State = point.State - tpDown + tpMoved;
    point.State.Include(tpDispatched);
  }
}

TTouchEngine& TouchEngine() { return *Engine; }

TShiftState MakeTouchShiftState() { return KeyboardShiftState() + TShiftState{ssLeft, ssTouch, ssCommand}; }

bool IsTouchEmulatedMouse(const TControl* control, TShiftState shift) {
  return control->ControlStyle().Has(csTouch) && shift.Has(ssTouch) && !shift.Has(ssCommand);
}

bool AttractsTouch(const TControl* control) { return GetQuickFlags(control).HasAll({qfSolid, qfTouchHitTest}); }

void RegisterForTouchHitTesting(HWND window) {
  if (TouchApis.RegisterTouchHitTestingWindow)
    TouchApis.RegisterTouchHitTestingWindow(window, TOUCH_HIT_TESTING_CLIENT);
}

void TTouchHitTest::Offer(const TControl* control, const TRect& area) {
  const RECT onScreen = ToRECT(RectMoved(area, control->ClientOrigin()));
  TOUCH_HIT_TESTING_PROXIMITY_EVALUATION evaluation{};
  if (!TouchApis.EvaluateProximityToRect || !TouchApis.EvaluateProximityToRect(&onScreen, &FInput, &evaluation)) return;
  if (evaluation.score <= FBest.score) FBest = evaluation;
}

void TTouchHitTest::OfferChild(const TControl* child) {
  if (AttractsTouch(child) && child->Visible() && child->Enabled()) Offer(child, child->ClientRect());
}

LRESULT TTouchHitTest::Answer() const {
  const auto pack = TouchApis.PackTouchHitTestingProximityEvaluation;
  return pack ? pack(&FInput, &FBest) : 0;
}

void InitTouchTools() {
  const HMODULE user = GetModuleHandleW(L"user32");
  BindExport(TouchApis.GetTouchInputInfo, user, "GetTouchInputInfo");
  BindExport(TouchApis.CloseTouchInputHandle, user, "CloseTouchInputHandle");
  BindExport(TouchApis.RegisterTouchHitTestingWindow, user, "RegisterTouchHitTestingWindow");
  BindExport(TouchApis.EvaluateProximityToRect, user, "EvaluateProximityToRect");
  BindExport(TouchApis.PackTouchHitTestingProximityEvaluation, user, "PackTouchHitTestingProximityEvaluation");
  Engine = CreateOwned<TTouchEngine>();
}

void FinalizeTouchTools() {
  Engine.reset();
  TouchApis = {};
}

}  // namespace evo
