/*
 * Sends made-up touch messages to a form and its panels and checks which control hears of which
 * contact, in what order, and what happens when windows go or messages nest in the middle. Pads
 * write what the touch engine shows them into a shared log, which Send hands over and empties. The
 * last two cases look at hit testing and gesture blocking instead.
 */
#include "classlib/ScopeExit.h"
#include "classlib/SystemServices.h"
#include "tests/kit/FakeTouch.h"
#include "tests/toolkit/Swatches.h"
#include "toolkit/Hooks.h"

namespace evo {
namespace {

class Touch : public TEmbeddedFormTest {
 protected:
  TSwatch* AddPad(TWinControl* parent, const TRect& bounds, const wchar_t* name) {
    auto* pad = Place<TSwatch>(parent, bounds);
    pad->SetName(name);
    pad->ControlStyle().Include(csTouch);
    pad->OnTouch = Bind<&Touch::Record>(this);
    return pad;
  }

  /// Such as "a[1*v 2>] ": the control, then each contact's id, * for the first, and down, moved or up.
  void Record(TObject* sender) {
    FLog += static_cast<TControl*>(sender)->Name() + L"[";
    for (int index = 0; index < TouchEngine().GroupCount(); ++index) {
      const TTouchPoint& point = TouchEngine().GetGroupPoint(index);
      FLog += (index > 0 ? L" " : L"") + std::to_wstring(point.Id) + (point.IsNew() ? L"*" : L"");
      FLog += point.IsDown() ? L"v" : point.IsUp() ? L"^" : L">";
    }
    FLog += L"] ";
  }

  // The point counts from the form's client area even when the message goes to a panel's window.
  TOUCHINPUT At(DWORD id, DWORD action, TPoint inForm) const {
    return TouchInput(id, action, FForm->ClientToScreen(inForm));
  }

  std::wstring Send(std::vector<TOUCHINPUT> inputs, TWinControl* window = nullptr) {
    FTouch.Send(window ? *window : *FForm, std::move(inputs));
    return std::exchange(FLog, {});
  }

  TFakeTouch FTouch;
  std::wstring FLog;
};

constexpr DWORD kDown = TOUCHEVENTF_DOWN;
constexpr DWORD kMove = TOUCHEVENTF_MOVE;
constexpr DWORD kUp = TOUCHEVENTF_UP;

TEST_F(Touch, ContactsStayWithTheControlTheyWentDownOn) {
  TSwatch* a = AddPad(FForm.get(), {0, 0, 50, 50}, L"a");
  AddPad(FForm.get(), {50, 0, 100, 50}, L"b");
  EXPECT_EQ(Send({At(1, kDown, {10, 10}), At(9, kDown, {150, 150})}), L"a[1*v] ");
  EXPECT_EQ(Send({At(1, kMove, {10, 10}), At(2, kDown, {60, 10}), At(3, kDown, {20, 20})}), L"b[2*v] a[1*> 3v] ");
  // Contact 3 is at x 70, over b by now, yet stays with a. Contact 2 has not moved, so b hears
  // nothing, while a's event lists contact 1 too, because a group is shown whole.
  EXPECT_EQ(Send({At(1, kMove, {10, 10}), At(2, kMove, {60, 10}), At(3, kMove, {70, 20})}), L"a[1*> 3>] ");
  // Contact 9 went down on no pad, so moving over a does not bring it in.
  EXPECT_EQ(Send({At(1, kUp, {10, 10}), At(3, kUp, {70, 20}), At(9, kMove, {10, 10})}), L"a[1*^ 3^] ");
  EXPECT_EQ(TouchEngine().IndexOfControl(a), -1);
  EXPECT_EQ(FTouch.OpenHandles(), 0);
}

TEST_F(Touch, EveryEventOfAContactInOneMessageArrives) {
  AddPad(FForm.get(), {0, 0, 50, 50}, L"a");
  // The steps must come as separate events in their order, not merged into the contact's last
  // state.
  EXPECT_EQ(Send({At(1, kDown, {10, 10}), At(1, kMove, {12, 10}), At(1, kUp, {12, 10})}), L"a[1*v] a[1*>] a[1*^] ");
}

TEST_F(Touch, PositionsKeepTheirFractionAndTravelIsPhysical) {
  const TScopedValue metrics(MainMetrics, MainMetrics);
  MainMetrics.TrueScale = 2;
  TPointF position;
  TPointF travel;
  auto track = [&](TObject*) {
    TTouchPoint& point = TouchEngine().GetGroupPoint(0);
    point.StartTracking();
    point.GetDelta(travel.X, travel.Y);
    position = {point.X, point.Y};
  };
  AddPad(FForm.get(), {20, 20, 70, 70}, L"a")->OnTouch = track;
  TOUCHINPUT moved = At(1, kMove, {40, 30});
  // TOUCHINPUT counts hundredths of a pixel, so the contact ends at 40.45, 30.75. Less the pad's
  // corner at 20, 20 that is 20.45, 10.75.
  moved.x += 45;
  moved.y += 75;
  Send({At(1, kDown, {30, 30}), moved});
  EXPECT_FLOAT_EQ(position.X, 20.45f);
  EXPECT_FLOAT_EQ(position.Y, 10.75f);
  // The way from 30 to 40.45 is 10.45 pixels, halved by the TrueScale of 2.
  EXPECT_FLOAT_EQ(travel.X, 5.225f);
}

TEST_F(Touch, AWindowMayGoWhileAnotherHasTheMessages) {
  auto* first = Add<TSwatchPanel>({0, 0, 50, 50});
  auto* second = Add<TSwatchPanel>({50, 0, 100, 50});
  first->ControlStyle().Include(csTouch);
  AddPad(second, {0, 0, 50, 50}, L"b");
  Send({At(1, kDown, {10, 10})}, first);
  Send({At(2, kDown, {60, 10})}, second);
  first->Free();
  // Contact 1 is still down when its panel is freed, and its move is dropped although it comes
  // with b's message.
  EXPECT_EQ(Send({At(1, kMove, {11, 10}), At(2, kMove, {61, 10})}, second), L"b[2*>] ");
}

TEST_F(Touch, DoTouchMayDestroyTheWindowAndItsControls) {
  const TWatch panel(Add<TSwatchPanel>({0, 0, 100, 50}));
  auto destroy = [&](TObject*) { panel->Free(); };
  AddPad(panel, {0, 0, 50, 50}, L"a");
  AddPad(panel, {50, 0, 100, 50}, L"b")->OnTouch = destroy;
  // b's handler runs first and frees the panel, so a must not hear of contact 1, neither its down
  // nor its up.
  EXPECT_EQ(Send({At(1, kDown, {10, 10}), At(2, kDown, {60, 10}), At(1, kUp, {10, 10})}, panel), L"");
  EXPECT_FALSE(panel);
  EXPECT_EQ(FTouch.OpenHandles(), 0);
}

TEST_F(Touch, AMessageLoopInsideDoTouchDoesNotRepeatTheEvent) {
  auto runLoop = [&](TObject* sender) {
    Record(sender);
    // The inner message is sent from within the handler for the down. Its own event finds the
    // contact up, which ends the nesting.
    if (TouchEngine().GetGroupPoint(0).IsDown()) FTouch.Send(*FForm, {At(1, kUp, {10, 10})});
  };
  AddPad(FForm.get(), {0, 0, 50, 50}, L"a")->OnTouch = runLoop;
  EXPECT_EQ(Send({At(1, kDown, {10, 10})}), L"a[1*v] a[1*^] ");
}

TEST_F(Touch, TheNearestControlAttractsATouchAndTheLaterOfTwoWins) {
  auto* panel = Add<TSwatchPanel>({0, 0, 200, 100});
  AddPad(panel, {0, 0, 41, 50}, L"left");
  TSwatch* right = AddPad(panel, {60, 0, 100, 50}, L"right");
  const auto landing = [&](int x) {
    const auto point = FTouch.HitTest(*panel, panel->ClientToScreen({x, 10}));
    return point ? panel->ScreenToClient(*point).X : -1;
  };
  // left covers x 0 to 40 and right starts at 60, so 45 lands at 40. At 50 both are 10 away, and
  // the later one wins.
  EXPECT_EQ(landing(45), 40);
  EXPECT_EQ(landing(50), 60);
  right->SetEnabled(false);
  EXPECT_EQ(landing(50), 40);

  EXPECT_FALSE(FTouch.IsRegistered(*panel));
  panel->SetQuickFlag(qfTouchHitTest, true);
  EXPECT_TRUE(FTouch.IsRegistered(*panel));
  EXPECT_EQ(landing(50), 50);
}

TEST_F(Touch, AnOpenMenuBlocksGesturesElsewhereUnlessTheyCloseIt) {
  // Static, because a lambda that serves as a plain function pointer cannot capture.
  static bool blocked;
  const TScopedValue hooks(ToolkitHooks, {});
  const TScopedValue services(SystemServices, SystemServices);
  SystemServices.SetGestureConfig = [](HWND, DWORD, UINT count, GESTURECONFIG* config, UINT) -> BOOL {
    blocked = count == 1 && config->dwID == 0 && config->dwBlock == GC_ALLGESTURES;
    return TRUE;
  };
  auto* panel = Add<TSwatchPanel>({0, 0, 100, 100});
  panel->Touch().InteractiveGestures = {igPan};
  const auto isBlocked = [&] {
    const TPoint point = panel->ClientToScreen({5, 5});
    GESTURENOTIFYSTRUCT notice{sizeof notice, 0, panel->Handle(), {SHORT(point.X), SHORT(point.Y)}, 0};
    panel->Perform(WM_GESTURENOTIFY, 0, LPARAM(&notice));
    return std::exchange(blocked, false);
  };

  EXPECT_FALSE(isBlocked());
  ToolkitHooks.IsQuickMenuOpen = [] { return true; };
  EXPECT_TRUE(isBlocked());
  ToolkitHooks.IsMenuWindow = [](const TWinControl&) { return true; };
  EXPECT_FALSE(isBlocked());
  // Taken back so that the last expectation rests on the closing hook alone.
  ToolkitHooks.IsMenuWindow = nullptr;
  ToolkitHooks.CloseQuickMenuOnOutsideClick = [] { return true; };
  EXPECT_FALSE(isBlocked());
}

}  // namespace
}  // namespace evo
