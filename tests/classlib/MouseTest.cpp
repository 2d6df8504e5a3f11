/*
 * Drives the mouse over a form embedded in a host's window and checks which control hears of it,
 * in what order and at which position. The fixture puts a windowed panel on the form and a graphic
 * control inside the panel, so input for the button has to be passed on by a window that is not
 * its own. The probes log events as words and TakeLog empties the log, so an expectation covers
 * what happened since the previous call. Where a test needs exact message parameters, it hands the
 * message to a control with Perform instead of using the input helpers.
 */
#include "classlib/Menus.h"
#include "classlib/ScopeExit.h"
#include "classlib/Screen.h"
#include "tests/classlib/Probes.h"

namespace evo {
namespace {

class Mouse : public TEmbeddedFormTest {
 protected:
  TWindowProbe* Panel = Add<TWindowProbe>(Form.get(), Bounds(20, 20, 200, 200));
  // Panel has to be declared first, being the parent here. The button's corner lies at 20 + 50 =
  // 70 both ways in the form.
  TGraphicProbe* Button = Add(Panel, Bounds(50, 50, 40, 40));
  // Beyond the form's 400 by 300, so no control of ours is there.
  const TPoint Outside = Form->ClientToScreen({500, 400});
};

TEST_F(Mouse, APressCapturesAndIsAClickOnlyIfReleasedInside) {
  ClickAt(Button->ClientToScreen({3, 4}));
  EXPECT_EQ(Button->TakeLog(), "enter down0 click up0");
  EXPECT_EQ(Button->LastPos, (TPoint{3, 4}));

  PressMouse();
  EXPECT_EQ(GetCaptureControl(), Button);
  MoveMouse(Outside);
  // The capture brings the release to the button although the pointer is elsewhere. It is no
  // click, and the leave waits until the press is over.
  ReleaseMouse();
  EXPECT_EQ(Button->TakeLog(), "down0 up0 leave");
  // The position stays relative to the button even outside it: (500, 400) in the form is (430,
  // 330) here.
  EXPECT_EQ(Button->LastPos, Button->ScreenToClient(Outside));
  EXPECT_EQ(GetCaptureControl(), nullptr);
  EXPECT_EQ(Panel->TakeLog(), "");
}

TEST_F(Mouse, ASecondPressIsADoubleClickOnlyWithTheStyle) {
  DoubleClickAt(CenterOf(*Button));
  // The second press reports the double click before its own down, and its release makes no second
  // click.
  EXPECT_EQ(Button->TakeLog(), "enter down0 click up0 double down0 up0");
  Button->ControlStyle().Exclude(csDoubleClicks);
  DoubleClickAt(CenterOf(*Button));
  EXPECT_EQ(Button->TakeLog(), "down0 click up0 down0 click up0");
}

TEST_F(Mouse, LeavesOneControlBeforeItEntersTheNext) {
  MoveMouse(CenterOf(*Button));
  MoveMouse(Panel->ClientToScreen({5, 5}));
  EXPECT_EQ(Button->TakeLog(), "enter leave");
  MoveMouse(Outside);
  std::string log;
  // The leave may arrive only after further messages, so the log is gathered piece by piece while
  // they are pumped.
  EXPECT_TRUE(PumpUntil([&] { return (log += Panel->TakeLog()).ends_with("leave"); }));
  EXPECT_TRUE(log.starts_with("enter"));
}

TEST_F(Mouse, ALostCaptureEndsThePressOnceAndWithoutAClick) {
  // The capture goes to a foreign window, is cancelled by the system, goes to another of our
  // controls, or is lost because the control is hidden or disabled.
  const std::function<void(TControl&)> losses[] = {
      [&](TControl&) { SetCapture(Host.Handle()); },
      [&](TControl&) { SendMessageW(Panel->Handle(), WM_CANCELMODE, 0, 0); },
      [&](TControl&) { SetCaptureControl(Form.get()); },
      [&](TControl& control) { control.Hide(); },
      [&](TControl& control) { control.SetEnabled(false); },
  };
  const auto check = [&](auto* control, TPoint pos) {
    for (const auto& lose : losses) {
      MoveMouse(control->ClientToScreen(pos));
      PressMouse();
      control->TakeLog();
      lose(*control);
      // The control still gets an up to match its down, but no click. No real release stands
      // behind it, hence the position (-1, -1).
      EXPECT_EQ(control->TakeLog(), "leave up0");
      EXPECT_EQ(control->LastPos, (TPoint{-1, -1}));
      MoveMouse(Outside);
      // The real release comes after the press has already ended and must not report a second up.
      // ReleaseCapture then takes the capture from whoever received it, so the next round starts
      // afresh.
      ReleaseMouse();
      ReleaseCapture();
      EXPECT_EQ(control->TakeLog().find("up"), std::string::npos);
      control->Show();
      control->SetEnabled(true);
    }
  };
  check(Button, {5, 5});
  check(Panel, {5, 5});
}

TEST_F(Mouse, ACaptureThatThePressHandsOnIsNotLost) {
  // The handler itself moves the capture during the press, so the button gets neither a substitute
  // up nor the real one, which belongs to the form.
  auto handOn = [&](TObject*, TMouseButton, TShiftState, int, int) { SetCaptureControl(Form.get()); };
  Button->OnMouseDown = handOn;
  ClickAt(CenterOf(*Button));
  EXPECT_EQ(Button->TakeLog().find("up"), std::string::npos);
}

TEST_F(Mouse, FindsAControlByItsHotRectangleAndItsHitTest) {
  // Added after the button and with the same bounds, so it lies on top until it stops being solid.
  auto* cover = Add(Panel, Button->BoundsRect());
  const TPoint beside = Button->ClientToScreen({-3, -3});
  EXPECT_EQ(FindDragTarget(CenterOf(*Button), false), cover);
  cover->Solid = false;
  EXPECT_EQ(FindDragTarget(CenterOf(*Button), false), Button);
  EXPECT_EQ(FindDragTarget(beside, false), Panel);

  // Extends the 40 by 40 button by 4 on each side, so (-3, -3) now hits it and is reported as a
  // negative position.
  Button->HotRect = TRect{-4, -4, 44, 44};
  // The panel's window now answers HTTRANSPARENT and the panel itself is no longer found, yet the
  // button on it still has to be.
  Panel->Solid = false;
  ClickAt(beside);
  EXPECT_EQ(Button->TakeLog(), "enter down0 click up0");
  EXPECT_EQ(Button->LastPos, (TPoint{-3, -3}));
  EXPECT_EQ(FindDragTarget(Panel->ClientToScreen({5, 5}), false), Form.get());

  // A disabled parent takes its children out of the search too, unless the second argument admits
  // disabled controls.
  Panel->SetEnabled(false);
  EXPECT_EQ(FindDragTarget(beside, false), Form.get());
  EXPECT_EQ(FindDragTarget(beside, true), Button);
  EXPECT_EQ(FindDragTarget(Outside, true), nullptr);
}

TEST_F(Mouse, AControlMayBeDestroyedByItsOwnHandlerWithItsParents) {
  // The code that called the handler goes on after the control is gone, so it must not touch the
  // control again and must still give up the capture.
  auto freeButton = [&](auto&&...) { Button->Free(); };
  Button->OnMouseDown = freeButton;
  const TPoint spot = CenterOf(*Button);
  ClickAt(spot);
  EXPECT_EQ(GetCapture(), nullptr);

  // The old pointer dangles, so a new button takes its place and its click destroys the form with
  // everything on it.
  Button = Add(Panel, Bounds(50, 50, 40, 40));
  auto freeForm = [&](TObject*) { Form.reset(); };
  Button->OnClick = freeForm;
  ClickAt(spot);
  EXPECT_EQ(Form, nullptr);
  // One more move would go wrong if a destroyed control were still remembered as the one under the
  // pointer.
  MoveMouseBy(1, 1);
}

TEST_F(Mouse, XButtonsCarryTheKeysAndNeitherCaptureNorClick) {
  {
    // Held for the press only; the shift state must come from the keys at that moment.
    const THeldKey shift(VK_SHIFT);
    MoveMouse(CenterOf(*Button));
    PressMouse(mbX1);
  }
  EXPECT_EQ(Button->LastShift, TShiftState{ssShift});
  EXPECT_EQ(GetCapture(), nullptr);
  ReleaseMouse(mbX1);
  // 3 is XBUTTON1 and XBUTTON2 together, which names no single button, so nothing is logged for
  // it. The double click that follows is a plain down4 with ssDouble.
  Button->Perform(WM_XBUTTONDOWN, MAKEWPARAM(0, 3));
  Button->Perform(WM_XBUTTONDBLCLK, MAKEWPARAM(0, XBUTTON2));
  EXPECT_EQ(Button->TakeLog(), "enter down3 up3 down4");
  EXPECT_EQ(Button->LastShift, TShiftState{ssDouble});
}

TEST_F(Mouse, TheShiftStateTellsPenAndTouchFromTheMouse) {
  // Static because the substitute is a plain function pointer, and a lambda that captures cannot
  // become one.
  static LPARAM extraInfo;
  const TScopedValue origin(
      SystemServices.GetMessageExtraInfo, +[] { return extraInfo; });
  // The keys alone decide about ssMiddle: the pen rows lack it although the message is a middle
  // press. The low byte of the extra information counts only after the right upper bytes, so
  // 0xFF515600 yields nothing. The int32_t row is sign-extended in a 64-bit LPARAM and has to be
  // recognised all the same.
  const struct {
    LPARAM ExtraInfo;
    WPARAM Keys;
    TShiftState Expected;
  } cases[] = {
      {0, MK_CONTROL | MK_MBUTTON, {ssCtrl, ssMiddle}},
      {0xFF515700, 0, {ssPen}},
      {0xFF515701, 0, {ssPen, ssCommand}},
      {int32_t(0xFF5157FF), 0, {ssTouch}},
      {0xFF515600, 0, {}},
      {0, 0x4000, {ssTouch}},
      {0, 0x8000, {ssPen}},
  };
  for (const auto& row : cases) {
    extraInfo = row.ExtraInfo;
    Button->Perform(WM_MBUTTONDOWN, row.Keys);
    EXPECT_EQ(Button->LastShift, row.Expected) << row.ExtraInfo;
  }
}

TEST_F(Mouse, TheWheelRisesFromTheControlUnderThePointerToTheHost) {
  std::vector<TObject*> asked;
  TShiftState lastShift;
  TObject* taker = Panel;
  auto wheel = [&](TObject* sender, TShiftState shift, int, TPoint, bool& handled) {
    asked.push_back(sender);
    lastShift = shift;
    handled = sender == taker;
  };
  Button->OnMouseWheel = Panel->OnMouseWheel = Form->OnMouseWheel = wheel;
  Panel->SetFocus();
  MoveMouse(CenterOf(*Button));

  TurnWheel(1, true);
  // The focus is on the panel, but the search starts at the button under the pointer and ends with
  // the panel, which handles the turn. The exchange empties the list for the next turn.
  EXPECT_EQ(std::exchange(asked, {}), (std::vector<TObject*>{Button, Panel}));
  EXPECT_EQ(lastShift, TShiftState{ssDouble});

  taker = nullptr;
  TurnWheel(-1);
  EXPECT_EQ(asked, (std::vector<TObject*>{Button, Panel, Form.get()}));
  EXPECT_EQ(lastShift, TShiftState{});
  // Only the second turn, which nobody handled, gets through to the host.
  EXPECT_EQ(Host.Received(WM_MOUSEWHEEL).size(), 1u);
}

TEST_F(Mouse, ARightClickOpensTheNearestPopupMenu) {
  auto* menu = Create<TPopupMenu>(Form.get());
  Panel->SetPopupMenu(menu);
  ClickAt(CenterOf(*Button), mbRight);
  // The button has no menu of its own yet, so the panel's opens and the panel counts as its
  // component.
  EXPECT_EQ(menu->PopupComponent(), Panel);

  Button->SetPopupMenu(menu);
  ClickAt(CenterOf(*Button), mbRight);
  EXPECT_EQ(menu->PopupComponent(), Button);
  EXPECT_EQ(menu->PopupPoint(), CenterOf(*Button));
  EXPECT_TRUE(Host.Received(WM_CONTEXTMENU).empty());

  menu->Free();
  EXPECT_EQ(Button->PopupMenu(), nullptr);
}

TEST_F(Mouse, OurCursorsShowOverOurControlsOnly) {
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  // A copy has a handle of its own, which GetCursor can tell from the system's shared cursors.
  const HCURSOR own = CopyIcon(LoadCursorW(nullptr, IDC_CROSS));
  Screen().SetCursors(crArrow, own);
  // Screen() outlives the test, so the replaced arrow has to be taken back.
  const TScopeExit drop([] { Screen().SetCursors(crArrow, nullptr); });
  Button->SetCursor(crArrow);

  MoveMouse(CenterOf(*Button));
  EXPECT_EQ(GetCursor(), own);
  Button->SetCursor(crIBeam);
  // The new cursor shows at once, without a mouse move.
  EXPECT_EQ(GetCursor(), Screen().Cursors(crIBeam));
  MoveMouse(Outside);
  // Over the host the system's arrow is back, not our replacement for crArrow.
  EXPECT_EQ(GetCursor(), arrow);
}

TEST_F(Mouse, AGestureGoesToTheFirstControlThatAsksForIt) {
  // Static since the substitutes are plain function pointers and cannot capture. The counter is
  // reset because it would otherwise carry over to a repeated run.
  static GESTUREINFO reported;
  static std::vector<GESTURECONFIG> configs;
  static int closed;
  closed = 0;
  TSystemServices services = SystemServices;
  services.SetGestureConfig = [](HWND, DWORD, UINT count, GESTURECONFIG* list, UINT) -> BOOL {
    configs.assign(list, list + count);
    return TRUE;
  };
  services.GetGestureInfo = [](HGESTUREINFO, GESTUREINFO* info) -> BOOL { return *info = reported, TRUE; };
  services.CloseGestureInfoHandle = [](HGESTUREINFO) -> BOOL { return ++closed; };
  const TScopedValue substitute(SystemServices, services);

  TObject* receiver = nullptr;
  TGestureEventInfo got;
  auto note = [&](TObject* sender, const TGestureEventInfo& info, bool& handled) {
    receiver = sender;
    got = info;
    handled = true;
  };
  Button->OnGesture = Form->OnGesture = note;
  Button->Touch().InteractiveGestures = {igRotate};
  Form->Touch().InteractiveGestures = {igPan};
  Form->Touch().InteractiveGestureOptions = {igoPanInertia};

  const TPoint spot = Button->ClientToScreen({1, 2});
  GESTURENOTIFYSTRUCT notify{.cbSize = sizeof notify, .ptsLocation = {SHORT(spot.X), SHORT(spot.Y)}};
  // The panel asks for no gesture itself: rotating is wanted by the button at that spot and
  // panning by the form, while zooming is wanted by nobody and so is blocked.
  Panel->Perform(WM_GESTURENOTIFY, 0, reinterpret_cast<LPARAM>(&notify));
  ASSERT_EQ(configs.size(), 5u);
  EXPECT_EQ(configs[igZoom].dwBlock, DWORD(GC_ZOOM));
  EXPECT_EQ(configs[igPan].dwWant, DWORD(GC_PAN | GC_PAN_WITH_INERTIA));
  EXPECT_EQ(configs[igRotate].dwWant, DWORD(GC_ROTATE));

  reported = {.dwFlags = GF_BEGIN, .dwID = GID_ROTATE, .ptsLocation = notify.ptsLocation};
  reported.ullArguments = GID_ROTATE_ANGLE_TO_ARGUMENT(0.5);
  Panel->Perform(WM_GESTURE);
  EXPECT_EQ(receiver, Button);
  EXPECT_EQ(got.GestureID, igiRotate);
  EXPECT_EQ(got.Location, (TPoint{1, 2}));
  // The angle travels as a 16-bit fraction of the range from -2π to 2π, in steps of about 0.0002,
  // so it does not come back exactly.
  EXPECT_NEAR(got.Angle, 0.5, 0.001);
  EXPECT_TRUE(got.Flags.Has(gfBegin));

  reported.dwID = GID_PAN;
  Panel->Perform(WM_GESTURE);
  EXPECT_EQ(receiver, Form.get());
  // The same spot in the form's coordinates: the button's corner at (70, 70) plus (1, 2).
  EXPECT_EQ(got.Location, (TPoint{71, 72}));
  EXPECT_EQ(closed, 2);

  Form->Touch().SetTabletOptions({toFlicks});
  EXPECT_EQ(Panel->Perform(WM_TABLET_QUERYSYSTEMGESTURESTATUS, 0, PointToLParam(spot)), 0x188319);
}

TEST_F(Mouse, TheOtherButtonsDoubleClickOnlyWithTheStyle) {
  MoveMouse(CenterOf(*Button));
  Button->TakeLog();
  for (const TMouseButton button : {mbRight, mbMiddle}) {
    const std::string press = "down" + std::to_string(button), release = "up" + std::to_string(button);
    SCOPED_TRACE(press);
    Button->ControlStyle().Include(csDoubleClicks);
    DoubleClickAt(CenterOf(*Button), button);
    // These buttons log neither a click nor a "double"; a double click shows only in the shift
    // state of the press.
    EXPECT_EQ(Button->TakeLog(), press + " " + release + " " + press + " " + release);
    EXPECT_EQ(Button->LastShift, TShiftState{}) << "The release is no double click.";
    Button->Perform(button == mbRight ? WM_RBUTTONDBLCLK : WM_MBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(Button->LastShift, TShiftState{ssDouble});

    Button->ControlStyle().Exclude(csDoubleClicks);
    Button->Perform(button == mbRight ? WM_RBUTTONDBLCLK : WM_MBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(Button->LastShift, TShiftState{});
    // Two presses without a release: one performed above with the style and one without it.
    EXPECT_EQ(Button->TakeLog(), press + " " + press);
  }
}

}  // namespace
}  // namespace evo
