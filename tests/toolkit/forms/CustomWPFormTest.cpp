/*
 * Checks how a framed form sizes, snaps, collapses, maximises, scales and passes on input, by
 * sending it window messages or calling its setters and comparing the outcome. The fixture's form
 * is 200 by 100 at 300, 300 with a border of 4, so its inner area is 192 by 92 at 304, 304, and
 * many numbers below follow from that. Limits, sizing grid and caption size count the inner area,
 * while BoundsRect and the rectangle of WM_SIZING include the border. Cases that swap system
 * services or metrics put them back through scoped values.
 */
#include "tests/toolkit/forms/Forms.h"
#include "toolkit/Forms/WorkArea.h"
#include "toolkit/TouchTools.h"

namespace evo {
namespace {

class FramedForm : public testing::Test {
 protected:
  LRESULT HitAt(TPoint windowPos) const {
    return SendMessageW(FForm->Handle(), WM_NCHITTEST, 0, PointToLParam(FForm->BoundsRect().TopLeft() + windowPos));
  }

  // The form corrects the rectangle in place, as WM_SIZING asks, and must answer TRUE for that to
  // count.
  TRect Sized(TSizingZone side, TRect proposed) const {
    EXPECT_EQ(SendMessageW(FForm->Handle(), WM_SIZING, side, LPARAM(&proposed)), TRUE);
    return proposed;
  }

  THostWindow FHost;
  TOwned<TCustomWPForm> FForm = MakeForm<TCustomWPForm>(Bounds(300, 300, 200, 100), 4);
};

TEST_F(FramedForm, TheBorderAnswersForTheSidesThatCanMove) {
  // A corner reaches 13 pixels along a side: 12 is still top left, 13 is not, and 187 is 200 less
  // 13. With the height fixed, a corner gives way to its left or right side, or to the client area
  // where only the top border is hit.
  const struct {
    TPoint Pos;
    LRESULT Free, FixedHeight, FixedWidth;
  } cases[] = {
      {{100, 50}, HTCLIENT, HTCLIENT, HTCLIENT},     {{4, 4}, HTCLIENT, HTCLIENT, HTCLIENT},
      {{3, 13}, HTLEFT, HTLEFT, HTCLIENT},           {{3, 12}, HTTOPLEFT, HTLEFT, HTCLIENT},
      {{12, 3}, HTTOPLEFT, HTCLIENT, HTTOP},         {{13, 3}, HTTOP, HTCLIENT, HTTOP},
      {{187, 0}, HTTOPRIGHT, HTCLIENT, HTTOP},       {{196, 86}, HTRIGHT, HTRIGHT, HTCLIENT},
      {{196, 87}, HTBOTTOMRIGHT, HTRIGHT, HTCLIENT}, {{0, 99}, HTBOTTOMLEFT, HTLEFT, HTBOTTOM},
  };
  for (const auto& [pos, free, fixedHeight, fixedWidth] : cases) {
    SCOPED_TRACE(testing::Message() << pos.X << ", " << pos.Y);
    FForm->ResetMinMax();
    EXPECT_EQ(HitAt(pos), free);
    // Equal minimum and maximum inner heights, 100 less the border of 8, mean that neither top nor
    // bottom can move.
    FForm->SetMinMax({0, 92, 500, 92});
    EXPECT_EQ(HitAt(pos), fixedHeight);
    FForm->SetMinMax({192, 0, 192, 500});
    EXPECT_EQ(HitAt(pos), fixedWidth);
    FForm->LockSizeToFrame();
    EXPECT_EQ(HitAt(pos), HTCLIENT);
  }
  FForm->ResetMinMax();
  FForm->SetWidth(30);
  EXPECT_EQ(std::pair(HitAt({9, 0}), HitAt({10, 0})), (std::pair<LRESULT, LRESULT>(HTTOPLEFT, HTTOP)));
}

TEST_F(FramedForm, ANewBorderGrowsAroundTheClientArea) {
  FForm->Show();
  const TPoint origin = FForm->ClientOrigin();
  FForm->SetWindowBorder(UniformBorder(10));
  RECT client{};
  GetClientRect(FForm->Handle(), &client);
  EXPECT_EQ(ToRect(client), (TRect{0, 0, 192, 92}));
  EXPECT_EQ(FForm->ClientOrigin(), origin);
  EXPECT_EQ(FForm->GetInnerBounds(), Bounds(304, 304, 192, 92));
}

TEST_F(FramedForm, SizingKeepsToTheLimitsAndTheGrid) {
  FForm->SetMinMax({50, 100, 300, 300});
  FForm->SetSizingSnap({0, 10});
  // Heights are held between 100 and 300 and go to the nearest multiple of 10, halves up: 104
  // gives 100, 105 gives 110. The width has a grid of 0, which means none.
  for (const auto& [inner, snapped] : {std::pair(20, 100), {104, 100}, {105, 110}, {123, 120}, {900, 300}}) {
    EXPECT_EQ(Sized(szBottom, Bounds(300, 300, 200, inner + 8)), Bounds(300, 300, 200, snapped + 8));
  }
  // Dragging the top left corner holds the right and bottom edges. The inner width of 992 is cut
  // to 300, so left is 500 - 308 = 192. The inner height of 115 becomes 120, so top is 400 - 128 =
  // 272.
  EXPECT_EQ(Sized(szTopLeft, {-500, 277, 500, 400}), (TRect{192, 272, 500, 400}));
  EXPECT_EQ(FForm->SnapHeightToGrid(129), 120);
  EXPECT_EQ(FForm->SnapWidthToGrid(777), 300);
}

TEST_F(FramedForm, TheSystemResizesItByItsBorder) {
  FForm->SetSizingSnap({10, 10});
  FForm->Show();
  MoveMouse({498, 398});
  // The system's sizing runs a message loop of its own until the button is released, so the mouse
  // steps are scripted and each waits for the effect of the one before.
  TScript script;
  script.Then([] { PressMouse(); });
  script.When([] { return GetCapture() != nullptr; }, [] { MoveMouseBy(41, 19); });
  script.When([&] { return FForm->Width() != 200; }, [] { ReleaseMouse(); });
  EXPECT_TRUE(PumpUntil([&] { return script.Finished(); }));
  // 192 + 41 = 233 and 92 + 19 = 111 go to the nearest 10, which gives 230 and 110.
  EXPECT_EQ(FForm->GetInnerBounds(), Bounds(304, 304, 230, 110));
}

TEST_F(FramedForm, OnlyMovingEdgesSnapAndOnlyWithoutAGrid) {
  const auto neighbour = MakeForm<TCustomWPForm>(Bounds(600, 290, 100, 300));
  neighbour->SetScreenSnap(true);
  neighbour->Show();
  FForm->SetScreenSnap(true);
  // The right edge, 6 short of the neighbour at 600, snaps to it. Left at 3 and top at 295 are
  // near edges too, but they are not being dragged and stay.
  EXPECT_EQ(Sized(szRight, {3, 295, 594, 400}), (TRect{3, 295, 600, 400}));
  EXPECT_EQ(Sized(szTopRight, {300, 295, 594, 400}), (TRect{300, 290, 600, 400}));
  EXPECT_EQ(Sized(szLeft, {3, 295, 594, 400}), (TRect{0, 295, 594, 400}));
  FForm->SetSizingSnap({2, 1});
  EXPECT_EQ(Sized(szRight, {300, 295, 594, 400}).Right, 594);
}

TEST_F(FramedForm, CollapsingAndMaximisingRememberTheNormalSize) {
  FForm->SetMinMax({100, 60, kMaxFormSize, kMaxFormSize});
  FForm->Show();
  FForm->SetCaptionized(true);
  EXPECT_EQ(FForm->BoundsRect(), Bounds(300, 300, 200, 100)) << "It has no caption size to collapse to.";

  FForm->SetCaptionSize({80, 20});
  FForm->SetCaptionized(true, true);
  // Collapsing a collapsed form changes nothing, so the right edge that the first call held at 500
  // stays: 500 - 88 = 412.
  FForm->SetCaptionized(true);
  EXPECT_TRUE(FForm->Captionized());
  EXPECT_EQ(FForm->BoundsRect(), Bounds(412, 300, 88, 28));
  // The normal bounds pair the unfolded size with the collapsed form's corner, which is why
  // unfolding later starts from 412 and not from 300.
  EXPECT_EQ(FForm->GetNormalInnerBounds().Inner, Bounds(416, 304, 192, 92));

  FForm->SetMaximized(true);
  FForm->SendToBack();
  EXPECT_EQ(FForm->BoundsRect(), Screen().WorkAreaRect());
  // A maximised form has no border, so its client area starts at the very corner, and 0, 0 is no
  // sizing edge.
  EXPECT_EQ(FForm->ClientOrigin(), TPoint());
  EXPECT_EQ(HitAt({0, 0}), HTCLIENT);
  FForm->SetMaximized(false);
  FForm->SetCaptionized(false);
  EXPECT_EQ(FForm->BoundsRect(), Bounds(412, 300, 200, 100));

  FForm->SetMaximized(true);
  FForm->SetNormalInnerBounds(50, 60, 150, 70);
  EXPECT_TRUE(FForm->Maximized());
  EXPECT_EQ(FForm->GetNormalInnerBounds().State, wsMaximized);
  FForm->SetMaximized(false);
  EXPECT_EQ(FForm->GetInnerBounds(), Bounds(50, 60, 150, 70));
}

TEST_F(FramedForm, MinimisingACollapsedFormKeepsItsNormalSize) {
  FForm->SetMinMax({100, 60, kMaxFormSize, kMaxFormSize});
  FForm->SetCaptionSize({80, 10});
  FForm->Show();
  FForm->SetCaptionized(true);
  FForm->SetWindowState(wsMinimized);
  PumpMessages();
  EXPECT_FALSE(FForm->Bordered());
  FForm->SetWindowState(wsNormal);
  // The form comes back collapsed, 80 + 8 by 10 + 8. The minimum of 100 by 60 does not bind the
  // collapsed size.
  EXPECT_EQ(FForm->BoundsRect(), Bounds(300, 300, 88, 18));
  FForm->SetCaptionized(false);
  EXPECT_EQ(FForm->BoundsRect(), Bounds(300, 300, 200, 100));
}

TEST_F(FramedForm, AnyRoadBackToTheNormalStateEndsAtTheNormalSize) {
  // c collapses, u unfolds, m minimises, n restores, x maximises, r unmaximises, a digit is a new border.
  const char* const roads[] = {"mcnu", "mcun", "cm6nu", "m6nc4u", "6c4u", "xc6rum4n", "cxrm4nu"};
  FForm->SetMinMax({100, 60, kMaxFormSize, kMaxFormSize});
  FForm->SetCaptionSize({80, 20});
  FForm->Show();
  // The inner size is compared, since a digit in a road changes the border and with it the outer
  // size.
  const TSize normal = FForm->GetInnerBounds().Size();
  for (const std::string_view road : roads) {
    FForm->SetWindowBorder({4, 4, 4, 4});
    FForm->SetInnerBounds(kNoValue, kNoValue, normal.Width, normal.Height);
    for (const char step : road) {
      switch (step) {
        case 'c': FForm->SetCaptionized(true); break;
        case 'u': FForm->SetCaptionized(false); break;
        case 'm': FForm->SetWindowState(wsMinimized); break;
        case 'n': FForm->SetWindowState(wsNormal); break;
        case 'x': FForm->SetMaximized(true); break;
        case 'r': FForm->SetMaximized(false); break;
        default: FForm->SetWindowBorder({step - '0', step - '0', step - '0', step - '0'});
      }
      PumpMessages();
      if (FForm->Captionized()) {
        EXPECT_EQ(FForm->GetInnerBounds().Size(), (TSize{80, 20})) << road << " at " << step;
      }
    }
    FForm->SetWindowState(wsNormal);
    FForm->SetCaptionized(false);
    EXPECT_EQ(FForm->GetInnerBounds().Size(), normal) << road;
  }
}

TEST_F(FramedForm, AStepOfSizingLocksTheParentUntilItIsDoneOrTheChildIsGone) {
  // LockWindowUpdate holds one window at a time, so the first call fails while another lock is
  // held. If it succeeds, the second call releases what the probe itself took.
  const auto locked = [&] { return !LockWindowUpdate(FForm->Handle()) || !LockWindowUpdate(nullptr); };
  FForm->Show();
  auto* child = Place<TCustomWPForm>(FForm.get(), Bounds(10, 10, 50, 50));
  child->SetOptions({wpNoFlickerSizing});
  child->Show();
  // The round that frees the child has to come last.
  for (const bool destroyed : {false, true}) {
    TRect wider = Bounds(10, 10, 60, 50);
    SendMessageW(child->Handle(), WM_SIZING, WMSZ_RIGHT, LPARAM(&wider));
    EXPECT_TRUE(locked());
    destroyed ? child->Free() : PumpMessages();
    EXPECT_FALSE(locked());
  }
}

TEST_F(FramedForm, TheMonitorsDecideWhereItStaysSnapsAndMaximises) {
  static constexpr TRect kPrimary{400, 0, 1000, 560};
  static constexpr TRect kSecond{1000, 100, 1800, 900};
  // Declared before the scoped value and so run after it: the real monitor list is back when
  // InitForms reads it again.
  const TScopeExit realMonitors(InitForms);
  const TScopedValue monitors(
      SystemServices.Monitors, +[] {
        return std::vector<TMonitor>{{nullptr, {400, 0, 1000, 600}, kPrimary}, {nullptr, kSecond, kSecond}};
      });
  InitForms();
  EXPECT_EQ(WorkAreaUnion(), (TRect{400, 0, 1800, 900}));

  FForm->Show();
  FForm->SetBounds(-5000, -5000, 200, 100);
  // At the left 32 pixels stay in the work area, 400 + 32 - 200 = 232, and the top may stick out
  // by 16. At the far corner 32 and 16 pixels stay, 1800 - 32 and 900 - 16.
  EXPECT_EQ(FForm->BoundsRect(), Bounds(232, -16, 200, 100));
  FForm->SetBounds(5000, 5000, 200, 100);
  EXPECT_EQ(FForm->BoundsRect(), Bounds(1768, 884, 200, 100));

  FForm->SetScreenSnap(true);
  for (const TRect& area : {kPrimary, kSecond}) {
    FForm->SetBounds(area.Left + 50, area.Top + 50, 200, 100);
    // It lies 7 pixels from the left edge and 5 from the bottom, near enough to snap to this
    // monitor's own work area.
    TPoint corner{area.Left + 7, area.Bottom - 105};
    FForm->SnapFormPosition(corner);
    EXPECT_EQ(corner, (TPoint{area.Left, area.Bottom - 100}));
  }
  FForm->SetMaximized(true);
  EXPECT_EQ(FForm->BoundsRect(), kSecond);
}

TEST_F(FramedForm, ScalingTakesTheLimitsAndTheBorderAlong) {
  const TScopedValue metrics(MainMetrics, MainMetrics);
  MainMetrics.SetPPI(192, 192);
  FForm->SetMinMax({100, 60, 200, kMaxFormSize});
  FForm->SetCaptionSize({80, 20});
  FForm->Show();
  FForm->SetCaptionized(true);
  ApplyMainScaling(FForm.get());
  EXPECT_EQ(FForm->MinMax(), (TFormLimits{200, 120, 400, 16384}));
  EXPECT_EQ(FForm->SnapBuffer(), 16);
  EXPECT_TRUE(FForm->Captionized());
  FForm->SetCaptionized(false);
  // The inner 192 by 92 doubles to 384 by 184, and the doubled border adds 8 on each side.
  EXPECT_EQ(FForm->BoundsRect(), Bounds(300, 300, 400, 200));
  EXPECT_EQ(FForm->ClientRect(), Bounds(0, 0, 384, 184));
}

TEST_F(FramedForm, ItCanBeShownAndRaisedWithoutTakingTheActivation) {
  FForm->ShowNoActivate();
  FForm->BringToFront();
  PumpMessages();
  EXPECT_TRUE(IsWindowVisible(FForm->Handle()));
  EXPECT_EQ(GetActiveWindow(), FHost.Handle());
}

TEST_F(FramedForm, ACaptureSwallowsTheWheelUnlessTheFormAsksForIt) {
  int turns = 0;
  auto count = [&](TObject*, TShiftState, int, TPoint, bool& handled) { handled = ++turns; };
  auto* swatch = Place<TSwatch>(FForm.get(), {0, 0, 50, 50});
  swatch->OnMouseWheel = count;
  FForm->Show();
  const auto turn = [&] { FForm->Perform(WM_MOUSEWHEEL, WHEEL_DELTA << 16, PointToLParam(CenterOf(*swatch))); };
  turn();
  SetCapture(FHost.Handle());
  turn();
  EXPECT_EQ(turns, 1);
  FForm->SetOptions({wpWheelOnCapture});
  turn();
  EXPECT_EQ(turns, 2);
}

// Under its own capture the class library's handler alone takes the wheel to the control under the pointer, so a
// control that leaves a turn unhandled hears it once.
TEST_F(FramedForm, ItsOwnCaptureLetsTheWheelThrough) {
  int turns = 0;
  bool handles = true;
  auto count = [&](TObject*, TShiftState, int, TPoint, bool& handled) {
    ++turns;
    handled = handles;
  };
  auto* swatch = Place<TSwatch>(FForm.get(), {0, 0, 50, 50});
  swatch->OnMouseWheel = count;
  FForm->Show();
  const auto turn = [&] { FForm->Perform(WM_MOUSEWHEEL, WHEEL_DELTA << 16, PointToLParam(CenterOf(*swatch))); };
  SetCapture(FForm->Handle());
  turn();
  EXPECT_EQ(turns, 1);
  handles = false;
  turn();
  ReleaseCapture();
  EXPECT_EQ(turns, 2);
}

// A turn that nobody takes rises from under the pointer to the form, asking each control on the way once.
TEST_F(FramedForm, EachControlHearsAnUntakenTurnOnce) {
  std::vector<TObject*> asked;
  auto pass = [&](TObject* sender, TShiftState, int, TPoint, bool&) { asked.push_back(sender); };
  auto* panel = Place<TSwatchPanel>(FForm.get(), {0, 0, 80, 80});
  auto* swatch = Place<TSwatch>(panel, {10, 10, 50, 50});
  swatch->OnMouseWheel = panel->OnMouseWheel = FForm->OnMouseWheel = pass;
  FForm->Show();
  const std::vector<TObject*> road{swatch, panel, FForm.get()};
  const auto turn = [&] {
    FForm->Perform(WM_MOUSEWHEEL, WHEEL_DELTA << 16, PointToLParam(CenterOf(*swatch)));
    return std::exchange(asked, {});
  };
  EXPECT_EQ(turn(), road);
  // Neither a foreign capture with wpWheelOnCapture nor the form's own may shorten or repeat the
  // road.
  FForm->SetOptions({wpWheelOnCapture});
  SetCapture(FHost.Handle());
  EXPECT_EQ(turn(), road);
  SetCapture(FForm->Handle());
  EXPECT_EQ(turn(), road);
  ReleaseCapture();
}

TEST_F(FramedForm, TheStripsThatResizeItAttractATouch) {
  static std::vector<TRect> offered;
  const TScopedValue apis(TouchApis, TouchApis);
  TouchApis.PackTouchHitTestingProximityEvaluation = [](auto*, auto*) -> LRESULT { return 0; };
  TouchApis.EvaluateProximityToRect = [](const RECT* area, auto*, auto*) -> BOOL {
    offered.push_back(ToRect(*area));
    return TRUE;
  };
  const auto areas = [&] {
    TOUCH_HIT_TESTING_INPUT input{};
    SendMessageW(FForm->Handle(), WM_TOUCHHITTESTING, 0, LPARAM(&input));
    return std::exchange(offered, {});
  };
  FForm->SetMinMax({0, 92, 500, 92});
  // With the height fixed only the left and right strips can resize the form, each 4 wide and as
  // high as the window.
  EXPECT_EQ(areas(), (std::vector<TRect>{{300, 300, 304, 400}, {496, 300, 500, 400}}));
  FForm->SetQuickFlag(qfTouchHitTest, true);
  EXPECT_EQ(areas(), std::vector{FForm->BoundsRect()});
}

}  // namespace
}  // namespace evo
