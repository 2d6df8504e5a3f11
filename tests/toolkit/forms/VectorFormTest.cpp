/*
 * Drives real windows with mouse input, messages and gestures, and checks their bounds, cursors,
 * activation and pixels. The fixture shows one form with a 6-pixel border and puts animations
 * under a manual clock, so fades move only when a test steps it. Positions inside the form count
 * from its outer corner, border included. The tests of modal forms run a script while ShowModal
 * blocks. The glass tests build on the same fixture and put a recording function in place of the
 * system call that extends the frame.
 */
#include "entry/StartUp.h"
#include "support/FontCacheLibrary.h"
#include "tests/kit/ManualClock.h"
#include "tests/kit/ScreenPixels.h"
#include "tests/toolkit/forms/Forms.h"

namespace evo {
namespace {

// Left, top, width and height, so the edges are at 300, 300, 540 and 460; the expected rectangles
// below follow from these.
constexpr TRect kStart = Bounds(300, 300, 240, 160);

class VectorForm : public testing::Test {
 protected:
  VectorForm() {
    FForm->SetColor(0x203060);
    // The limits apply to the inside of the form: with 6 pixels of border on each side, the
    // smallest window is 112 by 72.
    FForm->SetMinMax({100, 60, kMaxFormSize, kMaxFormSize});
    FForm->Show();
    PumpMessages();
  }

  void Drag(TPoint clientPos, TPoint distance) {
    // Converted once, before the press, because the form moves under the mouse during the drag.
    const TPoint from = FForm->ClientToScreen(clientPos);
    DragMouse(from, from + distance);
  }

  void Gesture(const TGestureEventInfo& info) {
    bool handled = false;
    FForm->HandleGesture(info, handled);
    // A gesture that the form does not mark as handled fails the test, whatever the bounds say.
    EXPECT_TRUE(handled);
  }

  // Compares what is on the screen after the pending paints with the result of a full repaint. A
  // difference means that some change did not invalidate all that it affected.
  bool ShowsAFreshPaint() {
    PumpMessages();
    const TWindowPixels shown = ReadWindowPixels(FForm->Handle());
    FForm->Repaint();
    return shown == ReadWindowPixels(FForm->Handle());
  }

  // The order counts: level and clock are in place before the form is made, and the form, declared
  // last, is destroyed first.
  TFancyAnimationsScope FLevel{2};
  TManualClock FClock;
  THostWindow FHost;
  TOwned<TVectorForm> FForm = MakeForm<TVectorForm>(kStart, 6);
};

TEST_F(VectorForm, ADragMovesItOncePastTheThreshold) {
  MoveMouse(CenterOf(*FForm));
  PressMouse();
  MoveMouseBy(1, 1);
  // The two moves add up to one pixel sideways, which is still below the threshold, so the release
  // leaves the form where it was.
  MoveMouseBy(0, -1);
  EXPECT_EQ(FForm->TrackState(), tsPending);
  ReleaseMouse();
  EXPECT_EQ(FForm->BoundsRect(), kStart);

  Drag({100, 80}, {60, -40});
  // The form follows the whole distance; what it took to pass the threshold is not lost.
  EXPECT_EQ(FForm->BoundsRect(), RectMoved(kStart, {60, -40}));
  EXPECT_EQ(FForm->TrackState(), tsIdle);

  // Either a form movable but not from its client area, or one not movable at all: a drag from the
  // middle must do nothing.
  for (const TWPControlOptions options : {TWPControlOptions{wpMovable, wpNoMoveFromClient}, {}}) {
    FForm->SetOptions(options);
    Drag({100, 80}, {20, 20});
    EXPECT_EQ(FForm->BoundsRect(), RectMoved(kStart, {60, -40}));
  }
}

TEST_F(VectorForm, EachZoneShowsItsCursorAndMovesItsEdges) {
  const struct {
    // Where the mouse goes down, the cursor expected there, and the bounds after a drag by 20, 12.
    // An edge takes only its own part of the distance: the right one goes from 540 to 560 and
    // ignores the 12. The points at 17 and 18 on the top edge mark where the corner zone ends.
    TPoint Pos;
    TCursor Cursor;
    TRect Bounds;
  } zones[] = {
      {{2, 80}, crSizeWE, {320, 300, 540, 460}},     {{237, 80}, crSizeWE, {300, 300, 560, 460}},
      {{18, 2}, crSizeNS, {300, 312, 540, 460}},     {{17, 2}, crSizeNWSE, {320, 312, 540, 460}},
      {{237, 17}, crSizeNESW, {300, 312, 560, 460}}, {{120, 157}, crSizeNS, {300, 300, 540, 472}},
      {{2, 157}, crSizeNESW, {320, 300, 540, 472}},  {{237, 157}, crSizeNWSE, {300, 300, 560, 472}},
  };
  for (const auto& [pos, cursor, bounds] : zones) {
    // Each row starts from the same bounds, so the rows do not build on one another.
    FForm->SetBoundsRect(kStart);
    PumpMessages();
    MoveMouse(FForm->ClientToScreen(pos));
    EXPECT_EQ(GetCursor(), Screen().Cursors(cursor)) << pos.X << ", " << pos.Y;
    Drag(pos, {20, 12});
    EXPECT_EQ(FForm->BoundsRect(), bounds);
    EXPECT_EQ(FForm->NormalSize(), FForm->GetInnerBounds().Size());
    EXPECT_TRUE(ShowsAFreshPaint());
  }

  MoveMouse(FForm->ClientToScreen({2, 80}));
  // The swatch touches the inner side of the border, so the mouse goes straight from the border
  // onto a child. The resize cursor must not stick there.
  MoveMouse(CenterOf(*Place<TSwatch>(FForm.get(), {6, 70, 30, 90})));
  MoveMouseBy(1, 0);
  EXPECT_EQ(GetCursor(), Screen().Cursors(crDefault));
}

TEST_F(VectorForm, ResizingStopsAtTheMinimumAndShiftKeepsItSquare) {
  Drag({2, 2}, {400, 400});
  // The lower right corner stays put while the size stops at 112 by 72: 540 - 112 = 428 and 460 -
  // 72 = 388.
  EXPECT_EQ(FForm->BoundsRect(), (TRect{428, 388, 540, 460}));
  const THeldKey shift(VK_SHIFT);
  Drag({110, 70}, {88, 4});
  // The drag alone would give 112 + 88 = 200 by 72 + 4 = 76; with Shift the larger side sets both.
  EXPECT_EQ(FForm->BoundsRect(), Bounds(428, 388, 200, 200));
}

TEST_F(VectorForm, ADragSnapsToSiblingsAndTheWorkAreaUnlessAltIsHeld) {
  const auto neighbour = MakeForm<TVectorForm>(Bounds(700, 340, 100, 300));
  neighbour->SetScreenSnap(true);
  neighbour->Show();
  FForm->SetScreenSnap(true);
  Drag({100, 80}, {155, 36});
  // Unsnapped, the form would land at 455, 336. Its right edge would be at 695, 5 short of the
  // neighbour, and its top 4 above the neighbour's, so both are pulled in.
  EXPECT_EQ(FForm->BoundsRect().TopLeft(), (TPoint{460, 340}));
  Drag({100, 80}, {-453, -332});
  // The drag leads to 7, 8. A gap of 7 still snaps to the edge of the work area, and one of 8 does
  // not.
  EXPECT_EQ(FForm->BoundsRect().TopLeft(), (TPoint{0, 8}));
  const THeldKey alt(VK_MENU);
  Drag({100, 80}, {5, 20});
  // Five pixels from the edge would snap as well, but the held Alt lets the form stay there.
  EXPECT_EQ(FForm->BoundsRect().TopLeft(), (TPoint{5, 28}));
}

TEST_F(VectorForm, OnlyTheGripUnfoldsACollapsedForm) {
  FForm->SetOptions({wpMovable, wpNoMoveFromClient});
  FForm->SetCaptionSize({100, 20});
  auto collapse = [&](TObject*) { FForm->SetCaptionized(true); };
  auto* button = Place<TSwatch>(FForm.get(), {10, 10, 20, 20});
  button->OnClick = collapse;
  ClickAt(CenterOf(*button));
  // The caption size of 100 by 20 plus 6 pixels of border on each side.
  EXPECT_EQ(FForm->BoundsRect(), Bounds(300, 300, 112, 32));

  ClickAt(CenterOf(*FForm));
  // The right edge still resizes a collapsed form in width and does not unfold it.
  Drag({110, 16}, {20, 0});
  EXPECT_EQ(FForm->BoundsRect(), Bounds(300, 300, 132, 32));
  // The form unfolds under the press and lets go of the mouse only then.
  std::vector<TControl*> holders;
  auto noteHolder = [&](TObject*) { holders.push_back(GetCaptureControl()); };
  FForm->OnResize = noteHolder;
  Drag({130, 30}, {40, 40});
  EXPECT_EQ(FForm->BoundsRect(), kStart);
  // A single entry also means a single resize: the form goes straight back to its full size, and
  // the drag's 40, 40 is not added.
  EXPECT_EQ(holders, std::vector<TControl*>{FForm.get()});
}

TEST_F(VectorForm, AControlHandsItsPressOverAndALostCaptureEndsTheDrag) {
  TControl* const handles[] = {Place<TSwatch>(FForm.get(), {20, 20, 40, 40}),
                               Place<TSwatchPanel>(FForm.get(), {50, 20, 70, 40})};
  auto handOver = [&](TObject* sender, TMouseButton, TShiftState shift, int x, int y) {
    // The coordinates are relative to the control that was pressed, which is why that control is
    // passed along with them.
    FForm->BeginMoveOrSize(static_cast<TControl*>(sender), shift, x, y, szBottomRight);
  };
  for (TControl* handle : handles) {
    FForm->SetBoundsRect(kStart);
    handle->OnMouseDown = handOver;
    MoveMouse(CenterOf(*handle));
    PressMouse();
    MoveMouseBy(10, 5);
    // Ends the drag from outside while the button is still down. Only the 10, 5 from before it
    // counts; the 30, 30 after it must change nothing.
    SendMessageW(FForm->Handle(), WM_CANCELMODE, 0, 0);
    MoveMouseBy(30, 30);
    ReleaseMouse();
    EXPECT_EQ(FForm->BoundsRect(), Bounds(300, 300, 250, 165));
    EXPECT_EQ(GetCaptureControlEx(), nullptr);
  }
}

TEST_F(VectorForm, ADoubleClickOnItsBarMaximisesItAndThenItStaysPut) {
  TFakeCaptionBar* bar = TFakeCaptionBar::AddTo(*FForm);
  auto toggle = [&](TObject*) { FForm->SetMaximized(!FForm->Maximized()); };
  bar->OnDblClick = toggle;
  auto* child = Place<TSwatch>(FForm.get(), Bounds(16, 46, 20, 20));
  DoubleClickAt(CenterOf(*bar));
  // Starts on what was the left border; a maximised form must not react.
  Drag({2, 200}, {40, 40});
  EXPECT_EQ(FForm->BoundsRect(), Screen().WorkAreaRect());
  EXPECT_EQ(bar->BoundsRect(), Bounds(0, 0, FForm->Width(), 20));
  // A maximised form has no border, so its content moves up and left by 6. Restoring has to undo
  // this exactly.
  EXPECT_EQ(child->BoundsRect(), Bounds(10, 40, 20, 20));
  EXPECT_TRUE(ShowsAFreshPaint());

  DoubleClickAt(CenterOf(*bar));
  EXPECT_EQ(FForm->BoundsRect(), kStart);
  EXPECT_EQ(child->BoundsRect(), Bounds(16, 46, 20, 20));
  EXPECT_TRUE(ShowsAFreshPaint());
}

TEST_F(VectorForm, GesturesMoveResizeMaximiseAndClose) {
  const auto pan = [&](TPoint from, TPoint distance) {
    Gesture({igiPan, from, {gfBegin}});
    Gesture({igiPan, from + distance});
    // The end carries the starting point again, so the expected bounds also show that it does not
    // move the form back.
    Gesture({igiPan, from, {gfEnd}});
    EXPECT_EQ(FForm->TrackState(), tsIdle);
    return FForm->BoundsRect();
  };
  // A finger gets a wider corner than the mouse: at 80 from the left the pan moves the form, at 79
  // it pulls the top left corner. In the third pan, 200 is 41 from the right edge of the now 241
  // wide form, so the top right corner follows.
  EXPECT_EQ(pan({80, 10}, {1, 1}), (TRect{301, 301, 541, 461}));
  EXPECT_EQ(pan({79, 10}, {-1, -1}), (TRect{300, 300, 541, 461}));
  EXPECT_EQ(pan({200, 10}, {9, 10}), (TRect{300, 310, 550, 461}));

  for (const bool maximized : {true, false}) {
    Gesture({.GestureID = igiTwoFingerTap, .Distance = 124});
    EXPECT_EQ(FForm->Maximized(), maximized);
  }
  // With the width limited to 1000, the tap that toggled the state before no longer maximises.
  FForm->SetMinMax({0, 0, 1000, kMaxFormSize});
  Gesture({.GestureID = igiTwoFingerTap, .Distance = 124});
  EXPECT_FALSE(FForm->Maximized());
  // One unit further apart, the two fingers close the form instead.
  Gesture({.GestureID = igiTwoFingerTap, .Distance = 125});
  EXPECT_FALSE(FForm->Visible());
}

TEST_F(VectorForm, ThePensFeaturesAreOffOnTheBorder) {
  const auto switchedOff = [&](TPoint pos) {
    return FForm->Perform(WM_TABLET_QUERYSYSTEMGESTURESTATUS, 0, PointToLParam(FForm->ClientToScreen(pos)));
  };
  // The two answers differ in the lowest bit, which turns press and hold off.
  EXPECT_EQ(switchedOff({2, 80}), 0x198319);
  EXPECT_EQ(switchedOff({80, 80}), 0x198318) << "Press and hold stays on.";
}

TEST_F(VectorForm, AStyleKeepsTheContentWhereItIsOnTheScreen) {
  // Saves the global metrics and puts them back when the test ends, as the next line changes them
  // for everyone.
  const TScopedValue metrics(MainMetrics, MainMetrics);
  MainMetrics.SetPPI(144, 144);
  const auto form = MakeForm<TVectorForm>(kStart);
  SetControlDispMetrics(form.get(), MainMetrics);
  TFakeCaptionBar* bar = TFakeCaptionBar::AddTo(*form);
  auto* anchored = Place<TSwatch>(form.get(), {200, 120, 220, 140});
  anchored->SetAnchors({akRight, akBottom});

  form->ApplyStyleMetrics(fsFlat);
  // The frame grows outwards by 2 on the left and 5 at the top. The swatch moves from 200, 120 to
  // 202, 125 within the form and so stays at 500, 420 on the screen.
  EXPECT_EQ(form->BoundsRect(), (TRect{298, 295, 542, 462}));
  EXPECT_EQ(bar->BoundsRect(), (TRect{5, 5, 239, 25}));
  EXPECT_EQ(anchored->ClientOrigin(), (TPoint{500, 420}));
  EXPECT_FALSE(form->IsResizable());
  form->ApplyStyleMetrics(fsSober);
  EXPECT_EQ(form->BoundsRect(), kStart);
}

TEST_F(VectorForm, ScalingLaysTheBarOutAgain) {
  const auto form = MakeForm<TVectorForm>(Bounds(300, 300, 100, 100));
  TFakeCaptionBar* bar = TFakeCaptionBar::AddTo(*form);
  form->ApplyStyleMetrics(fsFlat);
  auto* child = Place<TSwatch>(form.get(), {20, 40, 40, 60});
  form->ScaleBy(3, 2);
  EXPECT_EQ(form->BoundsRect(), Bounds(299, 297, 153, 156));
  // The bar's height of 20 becomes 30, from 4 to 34, and it ends 4 short of the new width of 153,
  // as it begins 4 from the left.
  EXPECT_EQ(bar->BoundsRect(), (TRect{4, 4, 149, 34}));
  EXPECT_EQ(child->BoundsRect(), (TRect{30, 60, 60, 90}));
  EXPECT_EQ(form->PixelsPerInch(), 144);
}

TEST_F(VectorForm, TheFocusFadeTellsTheBarAndTheChildren) {
  TFakeCaptionBar* bar = TFakeCaptionBar::AddTo(*FForm);
  auto* child = Place<TSwatch>(FForm.get(), {20, 40, 40, 60});
  FForm->SetCaption(L"Name");
  EXPECT_EQ(bar->Caption(), L"Name");
  FClock.Leap(19);
  EXPECT_NEAR(bar->Activity, 0.99, 0.002);
  FClock.StepUntilIdle();
  EXPECT_EQ(std::pair(bar->Activity, child->Color()), std::pair(1.0f, FForm->Color()));

  ClickAt({110, 110});
  FClock.Leap(19);
  // Fading out takes its own course: 19 frames leave a tenth here, while the same number of frames
  // had the fade in almost done.
  EXPECT_NEAR(bar->Activity, 0.1, 0.005);
  FClock.StepUntilIdle();
  // The inactive colour is the form's 0x203060 with 4 added to each channel, and the child is
  // given it too.
  EXPECT_EQ(std::pair(bar->Activity, child->Color()), std::pair(0.0f, TColor(0x243464)));
  EXPECT_TRUE(ShowsAFreshPaint());

  FForm->SetOptions({wpNoFocusAnim});
  // Puts the host at 100 to 150 each way, clear of the form at 300, so that the next click reaches
  // the form.
  SetWindowPos(FHost.Handle(), nullptr, 100, 100, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE);
  PumpMessages();
  ClickAt(CenterOf(*FForm));
  // Without the focus animation a single step is enough to arrive.
  EXPECT_EQ(FClock.StepUntilIdle(), 1);
  EXPECT_EQ(bar->Activity, 1);
  FForm->Hide();
  // Hiding tells the bar at once; the clock is not stepped in between.
  EXPECT_EQ(bar->Activity, 0);
}

TEST_F(VectorForm, WithoutAClockTheFadesJump) {
  // Both sources of a clock are taken away: the library's function and the clock now in use. The
  // scope exit puts the clock back before the fixture is torn down.
  const TScopedValue noLibrary(FontCacheLibrary.AcquireSharedAnimTimer, {});
  SharedAnimClock* const clock = ExchangeAnimClock(nullptr);
  const TScopeExit restore([clock] { ExchangeAnimClock(clock); });
  FForm->StartShowFade();
  EXPECT_EQ(std::pair(FForm->FocusFade(), FForm->ShowFade()), std::pair(1.0f, 1.0f));
}

TEST_F(VectorForm, TheDraggedEdgeLightsUpInTheFormsOwnHue) {
  FClock.StepUntilIdle();
  const auto redAndBlueAt = [&](int x, int y) {
    // The shift keeps the top byte, so the comparison with 220 below relies on that byte being
    // zero in pixels read from a window.
    const TPixel pixel = ReadWindowPixels(FForm->Handle()).At(x, y);
    return std::pair(pixel >> 16, pixel & 0xFF);
  };
  for (const int level : {1, 2}) {
    SetFancyAnimations(level);
    MoveMouse(FForm->ClientToScreen({237, 157}));
    PressMouse();
    FClock.StepUntilIdle();
    EXPECT_TRUE(ShowsAFreshPaint());
    const auto [red, blue] = redAndBlueAt(239, 150);
    EXPECT_EQ(red > 220, level == 2);
    // A TColor has red in its low byte, so 0x203060 is more red than blue, and the lit edge has to
    // keep that.
    EXPECT_GT(red, blue);
    ReleaseMouse();
    FClock.StepUntilIdle();
    EXPECT_EQ(FForm->HoverFade(), 0);
    EXPECT_TRUE(ShowsAFreshPaint());
  }
}

TEST_F(VectorForm, ABandSweepsTheFrameOnShowingAtTheHighestLevelOnly) {
  FClock.StepUntilIdle();
  EXPECT_EQ(FClock.ShownCount(), 1);
  PumpMessages();
  const TPixel plain = ReadWindowPixels(FForm->Handle()).At(239, 0);
  for (const int level : {2, 3}) {
    SetFancyAnimations(level);
    FForm->Hide();
    FForm->Show();
    FClock.Step(35);
    EXPECT_TRUE(ShowsAFreshPaint());
    // The added 0x400000 asks for at least 64 more in red, so a small change of shade does not
    // pass for the band.
    EXPECT_EQ(ReadWindowPixels(FForm->Handle()).At(239, 0) > plain + 0x400000, level == 3);
  }
  // Continues the level 3 sweep: 35 frames are done and 22 remain, 57 in all.
  EXPECT_EQ(FClock.StepUntilIdle(), 22);
}

TEST_F(VectorForm, ARightClickOutsideCancelsItWhileItIsModal) {
  FForm->Hide();
  FForm->SetFormStyle(fsStayOnTop);
  // The form's own activation comes first, and the watch begins behind it.
  std::vector<bool> watchedOnActivation;
  auto noteWatch = [&](TObject*) { watchedOnActivation.push_back(IsModalMouseHookInstalled()); };
  FForm->OnActivate = noteWatch;
  TScript script;
  // A right click inside the form must not cancel it; the next step still finds it modal.
  script.When([&] { return FForm->Active(); }, [&] { ClickAt(CenterOf(*FForm), mbRight); });
  script.Then([&] {
    EXPECT_EQ(FForm->FormStyle(), fsNormal);
    EXPECT_LT(FForm->ShowFade(), 1);
    // With the option off, a right click outside must be ignored too. Were it not, the last step
    // would never run.
    FForm->SetCancelOnNCRightClick(false);
    ClickAt({110, 110}, mbRight);
  });
  script.Then([&] {
    FForm->SetCancelOnNCRightClick(true);
    ClickAt({110, 110}, mbRight);
  });
  EXPECT_EQ(FForm->ShowModal(), mrCancel);
  EXPECT_FALSE(IsModalMouseHookInstalled());
  ASSERT_FALSE(watchedOnActivation.empty());
  EXPECT_FALSE(watchedOnActivation.front());
}

TEST_F(VectorForm, TheMouseHookNeverOutlivesTheDialog) {
  const auto inner = MakeForm<TVectorForm>(Bounds(600, 300, 100, 100));
  auto closeAtOnce = [&](TObject*) { inner->Close(); };
  inner->OnActivate = closeAtOnce;
  FForm->Hide();
  TScript script;
  script.When([&] { return FForm->Active(); },
              [&] {
                inner->ShowModal();
                // The inner dialog has closed, but the outer one is still modal and needs the
                // hook.
                EXPECT_TRUE(IsModalMouseHookInstalled());
                // Destroys the form inside its own modal loop. ShowModal must still return and
                // remove the hook, and FForm is empty from here on.
                FForm.reset();
              });
  FForm->ShowModal();
  EXPECT_FALSE(IsModalMouseHookInstalled());
}

TEST(ModalMouseHook, IsRemovedAtShutDown) {
  {
    // The base class's modal loop leaves the hook behind, as one that is never returned from would.
    const auto form = MakeForm<TVectorForm>(kStart);
    TScript script;
    script.When(IsModalMouseHookInstalled, [&] { form->Close(); });
    // The qualified call bypasses the override and with it the removal of the hook.
    form->TForm::ShowModal();
  }
  ASSERT_TRUE(IsModalMouseHookInstalled());
  ShutDown();
  EXPECT_FALSE(IsModalMouseHookInstalled());
  // The tests that run after this one need what ShutDown has taken down.
  StartUp();
}

TEST_F(VectorForm, ChildFormsShareOneActivationAndFollowTheParentWhenMaximised) {
  const auto addChild = [&](const TRect& bounds) {
    auto* child = Place<TChildVectorForm>(FForm.get(), bounds);
    child->Show();
    return child;
  };
  TChildVectorForm* first = addChild(Bounds(10, 10, 100, 80));
  TChildVectorForm* second = addChild(Bounds(60, 40, 100, 80));
  EXPECT_TRUE(second->Active() && second->Focused() && !first->Active());

  // The point 20, 20 lies on the first child only, as the second begins at 60, 40. The press
  // activates the first child, and the drag takes it from 10, 10 to 2, 22.
  Drag({20, 20}, {-8, 12});
  EXPECT_TRUE(first->Active() && first->Focused() && !second->Active());
  // The last in the list is the frontmost, so activation also raised the child.
  EXPECT_EQ(FForm->WinControls().back(), first);
  EXPECT_EQ(first->BoundsRect(), Bounds(2, 22, 100, 80));

  first->SetMaximized(true);
  FForm->SetWidth(400);
  EXPECT_EQ(first->BoundsRect(), FForm->ClientRect());
  first->SetMaximized(false);
  EXPECT_EQ(first->BoundsRect(), Bounds(2, 22, 100, 80));
  first->Hide();
  EXPECT_TRUE(second->Active() && second->Focused());
}

class GlassForm : public VectorForm {
 protected:
  static bool Extend(HWND, const TRect& margins) {
    Extended = margins;
    return true;
  }

  // Static because the replaced service is a plain function pointer and gives no object to record
  // into. The value therefore outlives each test.
  static inline TRect Extended;
  TScopedValue<decltype(&Extend)> FCompositor{SystemServices.ExtendFrame, Extend};
  TOwned<TBaseGlassForm> FGlass = MakeForm<TBaseGlassForm>(Bounds(600, 300, 100, 100), 3);
};

TEST_F(GlassForm, OnlyAGlassFormOfItsOwnExtendsTheFrame) {
  TFakeCaptionBar::AddTo(*FGlass);
  FGlass->Show();
  // The top margin is the border of 3 plus the bar's height of 20.
  EXPECT_EQ(Extended, (TRect{3, 23, 3, 3}));
  EXPECT_EQ(FGlass->GetFocusFrameColor().Alpha, 242);
  FClock.StepUntilIdle();
  EXPECT_EQ(FGlass->GetFocusFrameColor().Alpha, 250);
  FForm->UpdateGlassFrame(true);
  EXPECT_FALSE(FForm->GlassExtended());

  for (const bool maximized : {true, false}) {
    FGlass->SetMaximized(maximized);
    EXPECT_NE(FGlass->GlassExtended(), maximized);
  }
  SetFancyAnimations(0);
  for (const bool force : {false, true}) {
    FGlass->UpdateGlassFrame(force);
    // With animations at level 0 the frame is extended only when forced.
    EXPECT_EQ(FGlass->GlassExtended(), force);
  }
  FGlass->SetOptions({wpNoGlass});
  FGlass->UpdateGlassFrame(true);
  // The option outweighs even the force, and the margins set earlier are taken back.
  EXPECT_EQ(Extended, TRect());
  EXPECT_EQ(FGlass->GetFocusFrameColor().Alpha, 256);
}

TEST_F(GlassForm, TheOpacityScalesAllFourChannels) {
  FGlass->SetColor(0x2040A0);
  // Keeps the inactive form from being lightened, which would shift the expected values.
  FGlass->SetInactiveBrighten(0);
  FGlass->SetOpacity(51);
  FGlass->Show();
  TDIB picture(100, 100);
  RenderHostToDIB(FGlass.get(), picture);
  // An opacity of 51 out of 255 is a fifth: red 160 gives 32, green 64 gives 13 and blue 32 gives
  // 6, while alpha is the 51 itself.
  for (const auto& [shift, expected] : {std::pair(24, 51), {16, 32}, {8, 13}, {0, 6}}) {
    EXPECT_NEAR(picture.GetPixel(0, 0) >> shift & 0xFF, expected, 1);
  }
}

}  // namespace
}  // namespace evo
