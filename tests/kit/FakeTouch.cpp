#include "tests/kit/FakeTouch.h"

#include <algorithm>

namespace evo {
namespace {

constexpr int kUnitsPerPixel = 100;
constexpr LRESULT kNoLanding = -1;

TFakeTouch* Current = nullptr;

// The score is the horizontal plus the vertical distance to the nearest pixel inside, 0 for a
// touch within. Right and bottom are exclusive, hence the - 1: for an area of 10 to 20 both ways,
// a touch at (25, 8) gives (19, 10) and a score of 6 + 2 = 8.
BOOL WINAPI EvaluateProximity(const RECT* area, const TOUCH_HIT_TESTING_INPUT* input,
                              TOUCH_HIT_TESTING_PROXIMITY_EVALUATION* evaluation) {
  const POINT touch = input->point;
  const POINT nearest{std::max(area->left, std::min(touch.x, area->right - 1)),
                      std::max(area->top, std::min(touch.y, area->bottom - 1))};
  *evaluation = {UINT16(std::abs(nearest.x - touch.x) + std::abs(nearest.y - touch.y)), nearest};
  return TRUE;
}

LRESULT WINAPI PackEvaluation(const TOUCH_HIT_TESTING_INPUT*, const TOUCH_HIT_TESTING_PROXIMITY_EVALUATION* best) {
  return best->score == TOUCH_HIT_TESTING_PROXIMITY_FARTHEST ? kNoLanding : PointToLParam(ToPoint(best->adjustedPoint));
}

}  // namespace

TOUCHINPUT TouchInput(DWORD id, DWORD action, TPoint screenPos) {
  TOUCHINPUT input{};
  input.x = screenPos.X * kUnitsPerPixel;
  input.y = screenPos.Y * kUnitsPerPixel;
  input.dwID = id;
  input.dwFlags = action | (action == TOUCHEVENTF_UP ? 0 : TOUCHEVENTF_INRANGE);
  return input;
}

TFakeTouch::TFakeTouch() {
  Current = this;
  TouchApis.GetTouchInputInfo = [](HTOUCHINPUT, UINT count, TOUCHINPUT* inputs, int) -> BOOL {
    // The receiver's count is taken as it is, so it must not exceed the number of inputs sent.
    std::copy_n(Current->FInputs.begin(), count, inputs);
    return TRUE;
  };
  TouchApis.CloseTouchInputHandle = [](HTOUCHINPUT) -> BOOL { return Current->FOpenHandles-- > 0; };
  TouchApis.RegisterTouchHitTestingWindow = [](HWND window, ULONG) -> BOOL {
    Current->FRegistered.push_back(window);
    return TRUE;
  };
  TouchApis.EvaluateProximityToRect = &EvaluateProximity;
  TouchApis.PackTouchHitTestingProximityEvaluation = &PackEvaluation;
}

TFakeTouch::~TFakeTouch() {
  TouchApis = FRealApis;
  Current = nullptr;
}

void TFakeTouch::Send(TWinControl& window, std::vector<TOUCHINPUT> inputs) {
  FInputs = std::move(inputs);
  ++FOpenHandles;
  // SendMessageW returns only after the window has handled the message, so FInputs stays unchanged
  // while it is being read.
  SendMessageW(window.Handle(), WM_TOUCH, FInputs.size(), 0);
}

std::optional<TPoint> TFakeTouch::HitTest(TWinControl& window, TPoint screenPos) {
  TOUCH_HIT_TESTING_INPUT input{};
  input.point = ToPOINT(screenPos);
  const LRESULT answer = window.Perform(WM_TOUCHHITTESTING, 0, LPARAM(&input));
  return answer == kNoLanding ? std::nullopt : std::optional(LParamToPoint(answer));
}

bool TFakeTouch::IsRegistered(TWinControl& window) const {
  return std::ranges::find(FRegistered, window.Handle()) != FRegistered.end();
}

}  // namespace evo
