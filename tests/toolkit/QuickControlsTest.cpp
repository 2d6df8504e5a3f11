/*
 * Puts swatches and panels on an embedded form, acts on them with mouse clicks, window messages
 * and direct calls, and checks which handlers ran and what state is left. Add puts a control on
 * the form, while Place nests it in a panel, which is how parent and child are set against each
 * other. Handlers write into locals of the test. Message extra information and the main metrics
 * are shared by the whole program, so they are changed under a scoped value that puts them back.
 */
#include <shlobj.h>

#include "classlib/Clipboard.h"
#include "classlib/ScopeExit.h"
#include "classlib/StringList.h"
#include "classlib/SystemServices.h"
#include "graphics/QuickFont.h"
#include "tests/kit/ManualClock.h"
#include "tests/kit/RealInput.h"
#include "tests/toolkit/Swatches.h"

namespace evo {
namespace {

using QuickControls = TEmbeddedFormTest;

TEST_F(QuickControls, TheMouseFindsASolidControlInItsHotMargins) {
  auto* panel = Add<TSwatchPanel>({0, 0, 100, 100});
  auto* swatch = Place<TSwatch>(panel, {20, 20, 40, 40});
  TObject* clicked = nullptr;
  auto record = [&](TObject* sender) { clicked = sender; };
  FForm->OnClick = panel->OnClick = swatch->OnClick = record;
  const auto clickedAt = [&](TPoint point) {
    ClickAt(FForm->ClientToScreen(point));
    return clicked;
  };

  // The point lies 2 pixels outside the swatch, whose corner is at 20, 20, so only its margins can
  // win the click from the panel.
  EXPECT_EQ(clickedAt({18, 18}), panel);
  swatch->SetHotMargins(true);
  EXPECT_EQ(clickedAt({18, 18}), swatch);
  swatch->SetMargins({});
  EXPECT_EQ(clickedAt({18, 18}), panel);
  // A control that is not solid lets the click through to what lies beneath: first the swatch
  // gives way to the panel, then the panel to the form.
  swatch->SetSolid(false);
  EXPECT_EQ(clickedAt({30, 30}), panel);
  panel->SetTransparentSolid(false);
  EXPECT_EQ(clickedAt({30, 30}), FForm.get());
}

TEST_F(QuickControls, UnchangedBoundsCauseNothing) {
  auto* swatch = Add<TSwatch>({20, 20, 40, 40});
  int resizes = 0;
  auto count = [&](TObject*) { ++resizes; };
  swatch->OnResize = count;
  // SetBounds takes a width and a height, so this is the place the swatch already has, given above
  // as the rectangle 20, 20, 40, 40.
  swatch->SetBounds(20, 20, 20, 20);
  EXPECT_TRUE(PendingBox().IsEmpty());
  swatch->SetWidth(30);
  // A single call in all shows that SetBounds above raised no OnResize.
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(swatch->HotRect(), (TRect{0, 0, 30, 20}));
}

TEST_F(QuickControls, OnlyARightPressOfTheMouseLeadsToAContextMenu) {
  auto* swatch = Add<TSwatch>({20, 20, 40, 40});
  swatch->ControlStyle().Include(csTouch);
  int menus = 0;
  auto count = [&](TObject*, TPoint, bool& handled) {
    ++menus;
    handled = true;
  };
  swatch->OnContextPopup = count;
  ClickAt(CenterOf(*swatch), mbRight);
  EXPECT_EQ(menus, 1);

  // With this extra information the press passes for touch, and the count stays at 1. The unary
  // plus turns the lambda into a plain function pointer, the type that the service holds.
  const TScopedValue touch(
      SystemServices.GetMessageExtraInfo, +[]() -> LPARAM { return 0xFF515780; });
  ClickAt(CenterOf(*swatch), mbRight);
  EXPECT_EQ(menus, 1);
}

TEST_F(QuickControls, ShowDisabledFadesWhereItIsSeenAndJumpsElsewhere) {
  TManualClock clock;
  auto* swatch = Add<TSwatch>({20, 20, 40, 40});
  swatch->SetShowDisabled(true);
  clock.Step(5);
  const int halfway = swatch->PaintAlpha();
  EXPECT_NEAR(halfway, 175, 1);

  // Turning back in the middle of a fade starts from the opacity reached, about 175, and not from
  // 100. The property itself changes at once, while the opacity follows with the clock.
  swatch->SetShowDisabled(false);
  EXPECT_FALSE(swatch->ShowDisabled());
  clock.Step();
  EXPECT_NEAR(swatch->PaintAlpha(), halfway + 18, 1);
  EXPECT_LT(clock.StepUntilIdle(), 20);
  EXPECT_EQ(swatch->PaintAlpha(), 256);

  swatch->SetShowDisabled(true);
  EXPECT_NEAR(clock.StepUntilIdle(), 41, 1);
  EXPECT_EQ(swatch->PaintAlpha(), 100);
  // Nothing of a hidden control can be seen fading, so the opacity is 256 without a step of the
  // clock.
  swatch->Hide();
  swatch->SetShowDisabled(false);
  EXPECT_EQ(swatch->PaintAlpha(), 256);

  auto* panel = Add<TSwatchPanel>({50, 50, 90, 90});
  panel->SetShowDisabled(true);
  // The one callback is the panel's, as the swatch has finished with its own. Freeing the panel in
  // the middle of its fade must take the callback away, or the clock would call into a dead
  // control.
  EXPECT_EQ(clock.CallbackCount(), 1);
  panel->Free();
  EXPECT_EQ(clock.CallbackCount(), 0);
}

TEST_F(QuickControls, AFontFollowsTheParentsUntilItIsChanged) {
  auto* panel = Add<TSwatchPanel>({0, 0, 100, 100});
  auto* swatch = Place<TSwatch>(panel, {20, 20, 40, 40});
  const TQuickFont& font = swatch->QuickFont();
  panel->QuickFont().SetHeight(30);
  EXPECT_EQ(font.Height(), 30);
  EXPECT_TRUE(swatch->ParentFont());

  // Setting a height on the swatch's own font ends the following, so the panel's 40 passes it by.
  // Following again takes the panel's present height, not the 30 that was last shared.
  swatch->QuickFont().SetHeight(12);
  panel->QuickFont().SetHeight(40);
  EXPECT_EQ(font.Height(), 12);
  swatch->SetParentFont(true);
  EXPECT_EQ(font.Height(), 40);
}

TEST_F(QuickControls, ScalingTakesFontsHotRectanglesAndLaterChildrenAlong) {
  const TScopedValue metrics(MainMetrics, MainMetrics);
  MainMetrics.SetPPI(144, 144);
  auto* panel = Add<TSwatchPanel>({0, 0, 100, 100});
  auto* following = Place<TSwatch>(panel, {20, 20, 60, 60});
  auto* own = Place<TSwatch>(panel, {});
  following->SetHotRect({-4, -4, 44, 44});
  following->QuickFont();
  own->QuickFont().SetHeight(800);
  panel->QuickFont().SetHeight(10);

  ApplyMainScaling(FForm.get());
  // The second call must change nothing. At 144 the factor is 1.5, so an edge at 20 goes to 30,
  // and scaling again would take it to 45.
  ApplyMainScaling(FForm.get());
  EXPECT_EQ(following->BoundsRect(), (TRect{30, 30, 90, 90}));
  EXPECT_EQ(following->HotRect(), (TRect{-6, -6, 66, 66}));
  EXPECT_EQ(following->QuickFont().Height(), 15);
  // 800 times 1.5 would be 1200, but the height stops at 1000.
  EXPECT_EQ(own->QuickFont().Height(), 1000);
  EXPECT_EQ(Place<TSwatch>(panel, {})->Metrics().PPI, 144);
}

TEST_F(QuickControls, DroppedFileNamesArriveWhole) {
  auto* panel = Add<TSwatchPanel>({0, 0, 100, 100});
  const std::wstring names[] = {L"C:\\\u97F3\u697D.wav", L"C:\\" + std::wstring(400, L'x')};
  const auto drop = [&] {
    // The names start right behind the header, which is what pFiles tells. The point is in client
    // coordinates because fNC is false.
    const DROPFILES header{.pFiles = sizeof header, .pt = {7, 9}, .fNC = FALSE, .fWide = TRUE};
    std::wstring block(reinterpret_cast<const wchar_t*>(&header), sizeof header / sizeof(wchar_t));
    // Each name ends with a null and one more null ends the list. They are added as characters,
    // since a string literal would stop at its first null.
    block += names[0] + L'\0' + names[1] + L'\0' + L'\0';
    // The block is released because the receiver of WM_DROPFILES takes it over.
    SendMessageW(panel->Handle(), WM_DROPFILES, WPARAM(CopyToGlobalMemory(std::as_bytes(std::span(block))).release()),
                 0);
  };
  // No handler is set yet, and the panel has to get through such a drop as well.
  drop();

  TStringList dropped;
  TPoint where;
  auto take = [&](const TStringList& files, TPoint point) {
    dropped.Assign(files);
    where = point;
  };
  panel->SetOnDropFiles(take);
  // The new window must accept files again, since the extended style belongs to the window and not
  // to the control.
  panel->RecreateWnd();
  EXPECT_TRUE(GetWindowLongW(panel->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  drop();
  ASSERT_EQ(dropped.Count(), 2);
  EXPECT_EQ(dropped[0], names[0]);
  EXPECT_EQ(dropped[1], names[1]);
  EXPECT_EQ(where, (TPoint{7, 9}));
}

TEST_F(QuickControls, ACaptureTakenWithoutAPressEndsWithoutAMouseUp) {
  auto* panel = Add<TSwatchPanel>({0, 0, 100, 100});
  int releases = 0;
  auto count = [&](TObject*, TMouseButton, TShiftState, int, int) { ++releases; };
  panel->OnMouseUp = count;
  SetCaptureControlEx(panel);
  // The form does not hold the capture, so its release leaves the panel's in place.
  ReleaseCaptureControlEx(FForm.get());
  EXPECT_EQ(GetCaptureControl(), panel);
  ReleaseCaptureControlEx(panel);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(releases, 0);
}

TEST_F(QuickControls, DroppingTheFocusLeavesItWithTheForm) {
  auto* panel = Add<TSwatchPanel>({0, 0, 100, 100});
  panel->SetFocus();
  // A control without the focus has none to drop, so the panel keeps it. Only the second call, for
  // the panel that is focused, passes it to the form.
  DropFocus(Add<TSwatchPanel>({100, 0, 200, 100}));
  EXPECT_TRUE(panel->Focused());
  DropFocus(panel);
  EXPECT_TRUE(FForm->Focused());
}

TEST_F(QuickControls, AForwardedGestureArrivesInTheTargetsCoordinates) {
  TGestureEventInfo got;
  auto take = [&](TObject*, const TGestureEventInfo& info, bool&) { got = info; };
  FForm->OnGesture = take;
  TGestureEventInfo sent;
  sent.GestureID = igiPressAndTap;
  sent.TapLocation = {1, 2};
  bool handled = false;
  ForwardGestureEvent(FForm.get(), Add<TSwatchPanel>({10, 20, 100, 100}), sent, handled);
  // Location was left at its default and arrives as the panel's origin in the form. The tap is
  // moved by the same offset, from 1, 2 to 11, 22.
  EXPECT_EQ(got.Location, (TPoint{10, 20}));
  EXPECT_EQ(got.TapLocation, (TPoint{11, 22}));
}

TEST_F(QuickControls, TheWheelIsRoutedToTheControlUnderThePointer) {
  auto* panel = Add<TSwatchPanel>({0, 0, 100, 100});
  auto* swatch = Place<TSwatch>(panel, {20, 20, 40, 40});
  auto take = [](TObject*, TShiftState, int, TPoint, bool& handled) { handled = true; };
  panel->OnMouseWheel = take;
  for (const TWheelRoute route : {wrDirect, wrNotification}) {
    // The message is made anew for each route, so that Handled does not carry over. The pointer is
    // over the swatch, which has no handler, and only wrNotification gets the wheel to the
    // panel's.
    TWheelMessage wheel{{}, WHEEL_DELTA, CenterOf(*swatch)};
    RouteMouseWheel(FForm.get(), wheel, route);
    EXPECT_EQ(wheel.Handled, route == wrNotification);
  }
}

}  // namespace
}  // namespace evo
