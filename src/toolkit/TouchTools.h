// Touch. The engine turns WM_TOUCH into contacts and hands each control with `csTouch` its own; the hit test tells the
// system which control a finger was aiming at. All of it belongs to the user-interface thread.

#pragma once

#include <array>
#include <vector>

#include "classlib/WinControl.h"
#include "support/QuickLists.h"

namespace evo {

/// The low eight are the system's flags of the latest event.
enum TTouchStateFlag : uint8_t {
  tpMoved,
  tpDown,
  tpUp,
  tpInRange,
  tpPrimary,
  tpNoCoalesce,
  tpPen,
  tpPalm,
  tpFirstContact = 29,  ///< No other contact was on the control when this one went down.
  tpDispatched,
  tpUnchanged,  ///< The latest event brought nothing new.
};
using TTouchState = TSet<TTouchStateFlag>;

/// One contact, from going down to going up.
struct TTouchPoint {
  bool IsNew() const { return State.Has(tpFirstContact); }
  bool IsDown() const { return State.Has(tpDown); }
  bool IsUp() const { return State.Has(tpUp); }

  /// If the contact has just gone down, makes its position the origin and answers true.
  bool StartTracking();
  /// The way from the origin, in 96-PPI units of the physical display. False, and nothing written, when the latest
  /// event neither moved, went down nor went up.
  bool GetDelta(float& dx, float& dy) const;

  TWatch<TControl> Control;
  TPointF Origin;
  uint32_t StartTime = 0;
  uint32_t SecondTime = 0;
  uint32_t Id = 0;
  /// The system's, in milliseconds.
  uint32_t Time = 0;
  TTouchState State;
  /// In the control's client coordinates.
  float X = 0;
  float Y = 0;
  /// In pixels; -1 when the system does not tell.
  float ContactWidth = -1;
  float ContactHeight = -1;
  /// For the control's own use.
  std::array<float, 4> User{-1, -1, -1, -1};
};

class TTouchEngine : public TComponent {
 public:
  explicit TTouchEngine(TComponent* owner) : TComponent(owner) {}

  /// Calls `DoTouch` of each control whose contacts have changed. That may destroy any control, or run a message loop.
  void HandleTouchMessage(TWinControl* window, const TMessage& message);

  /// Inside `DoTouch`: the control's contacts, the oldest first.
  int GroupCount() const { return int(FGroup.size()); }
  TTouchPoint& GetGroupPoint(int index) const { return *FGroup.at(size_t(index)); }

  /// The enabled control at a point of the screen, if it has `csTouch`.
  static TControl* ControlAtTouch(TPoint screenPos);
  /// Of the control's first contact; -1 when it has none.
  int IndexOfControl(const TControl* control) const;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void WatchWindow(TWinControl* window);
  void Accept(const TOUCHINPUT& input, HWND window);
  TTouchPoint* FindPoint(uint32_t id) const;
  TTouchPoint* AddPoint(uint32_t id, TControl* control, bool down);
  void Dispatch();
  void DispatchTo(TControl* control);
  void RetirePointsOf(const TControl* control);

  TWinControl* FWindow = nullptr;
  /// Those of one control lie together.
  TBufList<TTouchPoint> FPoints;
  std::vector<TTouchPoint*> FGroup;
};

/// The one engine, between start-up and shut-down.
TTouchEngine& TouchEngine();

/// For the mouse events that a control makes from a touch itself.
TShiftState MakeTouchShiftState();
/// Whether the system made this mouse event from a touch that the control has already handled as one.
bool IsTouchEmulatedMouse(const TControl* control, TShiftState shift);

/// Whether it has `qfSolid` and `qfTouchHitTest`.
bool AttractsTouch(const TControl* control);
/// Has the system send the window WM_TOUCHHITTESTING, if it is one that can.
void RegisterForTouchHitTesting(HWND window);

/// The answer to WM_TOUCHHITTESTING in the making. The nearest area offered wins; of equally near ones, the last.
class TTouchHitTest {
 public:
  explicit TTouchHitTest(const TOUCH_HIT_TESTING_INPUT& input) : FInput(input) {}

  /// `area` is in the control's client coordinates.
  void Offer(const TControl* control, const TRect& area);
  /// Its client rectangle, if it attracts touches and is visible and enabled.
  void OfferChild(const TControl* child);
  LRESULT Answer() const;

 private:
  const TOUCH_HIT_TESTING_INPUT& FInput;
  TOUCH_HIT_TESTING_PROXIMITY_EVALUATION FBest{TOUCH_HIT_TESTING_PROXIMITY_FARTHEST, {}};
};

/// Each entry is null when the system lacks it. Tests stand in for the system here.
struct TTouchApis {
  decltype(&::GetTouchInputInfo) GetTouchInputInfo = nullptr;
  decltype(&::CloseTouchInputHandle) CloseTouchInputHandle = nullptr;
  decltype(&::RegisterTouchHitTestingWindow) RegisterTouchHitTestingWindow = nullptr;
  decltype(&::EvaluateProximityToRect) EvaluateProximityToRect = nullptr;
  decltype(&::PackTouchHitTestingProximityEvaluation) PackTouchHitTestingProximityEvaluation = nullptr;
};

inline constinit TTouchApis TouchApis;

void InitTouchTools();
void FinalizeTouchTools();

}  // namespace evo
