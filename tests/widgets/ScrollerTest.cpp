// The scroller's values, motion and layout, and real input on it.

#include "classlib/ScopeExit.h"
#include "classlib/SystemServices.h"
#include "controls/CommonQuickControls/InfiniteDrag.h"
#include "support/AutoRepeat.h"
#include "tests/kit/ManualClock.h"
#include "tests/kit/RealInput.h"
#include "tests/toolkit/Swatches.h"
#include "widgets/Numb.h"
#include "widgets/QuickScroller/Parts.h"

namespace evo {
namespace {

/// 200 by 20 pixels, from 0 to 178: without arrows the knob is 22 long and travels 178 pixels.
class ScrollerTest : protected TWithManualClock, public TEmbeddedFormTest {
 protected:
  // The range of 178 equals the knob's travel, so one unit is one pixel: at position 40 the knob
  // covers 40 to 62. The drag tests rely on this to turn mouse distances into positions.
  ScrollerTest() {
    FBar->SetMax(178);
    FBar->OnChange = Bind<&ScrollerTest::CountChange>(this);
    FBar->OnRelease = Bind<&ScrollerTest::CountRelease>(this);
  }

  void AddOptions(TNumBarOptions options) { FBar->SetOptions(FBar->Options() + options); }
  void ShowArrows() { FBar->SetOptions(FBar->Options() - nbHideArrows); }
  // The range is given again after the elastic options are in. The spring tests count on 178 as
  // the last position that holds, and on room beyond it.
  void MakeElastic() {
    AddOptions({nbInteger, nbElastic, nbAutoElastic});
    FBar->SetValueRange(0, 178);
  }
  // Selections here are at least 5 long. With a range of 198 on 200 pixels, pixel x stands for
  // value x - 1, so a drag that ends at pixel 61 gives 60.
  void AllowSelecting(double from, double to) {
    AddOptions({nbCanSelect});
    FBar->SetValueRangeEx(0, 198, 5);
    FBar->SetSelection(from, to, false);
  }

  // Each part carries its kind in `Tag`. The kind must be among the parts, because the result of
  // the search is dereferenced at once.
  TQuickBtn& Part(TScrollerPartKind kind) const {
    const auto& parts = FBar->GraphicControls();
    return static_cast<TQuickBtn&>(**std::ranges::find(parts, intptr_t{kind}, &TControl::Tag));
  }
  TPoint At(int x) const { return FBar->ClientToScreen({x, 10}); }
  std::pair<double, double> Selection() const { return {FBar->Position(), FBar->Position() + FBar->SelLength()}; }

  /// Moves by 10 every 30 ms, and lets go after `pauseMs`.
  void Flick(double from, uint32_t pauseMs) {
    // The clock starts 16 ms before the 32-bit counter wraps, so the first step of 30 brings it to
    // 14 and the speed is measured across the wrap. Being static, it runs on from one flick to the
    // next, and the lambda below can read it without a capture, as a plain function pointer must.
    static uint32_t now = 0xFFFFFFF0;
    const TScopedValue time(
        SystemServices.Milliseconds, +[] { return now; });
    for (int step = 1; step <= 3; ++step) {
      now += 30;
      FBar->ScrollTo(from + 10 * step, true, {smSample});
    }
    // With no pause the last samples still show 10 units in 30 ms. A pause of 100 ms makes the
    // gesture end at rest.
    now += pauseMs;
    FBar->EndGesture();
  }

  void CountChange(TObject*) { ++FChanges; }
  void CountRelease(TObject*) { ++FReleases; }

  // Watched rather than held as a plain pointer, because a handler may free the scroller in the
  // middle of a drag; the watch then tests false.
  TWatch<TQuickScroller> FBar = Add<TQuickScroller>(Bounds(0, 90, 200, 20));
  int FChanges = 0;
  int FReleases = 0;
};

// Values

TEST_F(ScrollerTest, PositionsAreClampedRoundedAndWrapped) {
  // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. An endless bar wraps only
  // past its ends: 179 becomes 0 while 178 stays.
  const struct {
    TNumBarOptions Options;
    double Asked;
    double Expected;
  } cases[] = {
      {{}, -5, 0},           {{}, 500, 178},         {{}, 2.5, 2.5},        {{nbInteger}, 2.5, 2},
      {{nbInteger}, 3.5, 4}, {{nbEndless}, -1, 178}, {{nbEndless}, 179, 0}, {{nbEndless}, 178, 178},
  };
  for (const auto& [options, asked, expected] : cases) {
    FBar->SetOptions(options);
    FBar->SetPosition(asked);
    EXPECT_EQ(FBar->Position(), expected) << asked;
  }
  // Setting a position from code is silent, even where the value was clamped or wrapped.
  EXPECT_EQ(FChanges, 0);
}

TEST_F(ScrollerTest, SoftLimitsLastUntilTheRangeChanges) {
  FBar->SetMoveMin(10);
  FBar->SetMoveMax(50);
  // The minimum is 0 already, so this changes nothing and must leave the soft limits alone.
  FBar->SetMin(0);
  FBar->ScrollTo(100, true, {smSoftLimits});
  EXPECT_EQ(FBar->MoveMin(), 10);
  EXPECT_EQ(FBar->Position(), 50);
  // The knob's travel spans the soft limits and not the whole range, so position 50 puts its right
  // edge at the end of the bar.
  EXPECT_EQ(Part(spKnob).BoundsRect().Right, 200);

  // A real change of the range drops both soft limits, and the position of 50 is pulled in to the
  // new maximum of 30.
  FBar->SetMax(30);
  EXPECT_EQ(FBar->MoveMin(), 0);
  EXPECT_EQ(FBar->Position(), 30);
  // A maximum below the minimum leaves nothing to scroll: the bar is disabled and the knob hidden.
  FBar->SetMax(-4);
  EXPECT_FALSE(FBar->Enabled());
  EXPECT_FALSE(Part(spKnob).Visible());
}

TEST_F(ScrollerTest, AShortSelectionGrowsAroundItsCentreAndStaysInside) {
  // The ends come in the wrong order and only 2 apart. Their centre, 50, is kept and 2.5 is added
  // on either side.
  AllowSelecting(51, 49);
  EXPECT_EQ(Selection(), std::pair(47.5, 52.5));
  // Only 197 to 198 lies within the range, so the least length of 5 is laid back from the end: 193
  // to 198.
  FBar->SetSelection(197, 300, false);
  EXPECT_EQ(Selection(), std::pair(193.0, 198.0));
  FBar->SetOptions({});
  EXPECT_EQ(FBar->SelLength(), 0);
}

TEST_F(ScrollerTest, TheElasticRoomIsAddedOnce) {
  MakeElastic();
  // The last value is repeated on purpose. The room is 300 on each side of 0 to 140, however often
  // the maximum was set before, and the move limits keep the plain range.
  for (const int max : {120, 140, 140}) FBar->SetMax(max);
  EXPECT_EQ(std::pair(FBar->Min(), FBar->Max()), std::pair(-300.0, 440.0));
  EXPECT_EQ(std::pair(FBar->MoveMin(), FBar->MoveMax()), std::pair(0.0, 140.0));
}

TEST_F(ScrollerTest, NothingDividesByZero) {
  AddOptions({nbPages});
  FBar->SetPageSize(0);
  FBar->SetPosition(7);
  FBar->LayoutParts();
  FBar->EndGesture();
  EXPECT_EQ(FBar->Position(), 7);

  // The knob fills its track.
  auto fill = [](TObject*, int& length) { length = 1000; };
  // A knob as long as its track has no travel, so a mouse distance cannot be turned into a value
  // and the drag must leave 7 alone.
  FBar->OnSetKnobWidth = fill;
  FBar->SetOptions({nbHideArrows});
  DragMouse(At(50), At(150));
  EXPECT_EQ(FBar->Position(), 7);

  FBar->OnSetKnobWidth = nullptr;
  // Now the knob can travel but the move range is empty, which is the opposite division. The knob
  // then rests at the start.
  FBar->SetMoveMin(7);
  FBar->SetMoveMax(7);
  DragMouse(At(50), At(150));
  EXPECT_EQ(FBar->Position(), 7);
  EXPECT_EQ(Part(spKnob).Left(), 0);
}

TEST_F(ScrollerTest, ANumberBarIsAlwaysWholeAndNeverSelects) {
  auto* bar = Add<TNumBar>(Bounds(0, 0, 100, 17));
  EXPECT_TRUE(bar->Options().Has(nbInteger));
  // The whole set is replaced, yet `nbInteger` comes back and `nbCanSelect` is dropped. The length
  // of 20 passed below is likewise ignored.
  bar->SetOptions({nbCanSelect});
  EXPECT_EQ(bar->Options(), TNumBarOptions{nbInteger});
  bar->ScrollToEx(10.6, 20, false);
  EXPECT_EQ(bar->GetDisplayPosition(), 11);
  EXPECT_EQ(bar->SelLength(), 0);
}

// Layout

TEST_F(ScrollerTest, TheKnobsLengthFollowsTheOptions) {
  // The four values 0 to 3 share 200 pixels, 50 each. For 1000 the share would be under a pixel,
  // so the length stops at 22, while the reversed bar goes down to 200 / 20 = 10. One to one
  // leaves 60 pixels of travel for 60 units: 200 - 60 = 140.
  const struct {
    TNumBarOptions Options;
    double Max;
    int Length;
  } cases[] = {
      {{}, 3, 50},
      {{}, 1000, 22},
      {{nbReversed}, 19, 10},
      {{nb1To1KnobWidth}, 60, 140},
      {{nbPages}, 30, 20},
      {{nbSnapKnobWidth}, 3, 48},
  };
  for (const auto& [options, max, length] : cases) {
    // `SetOptions` replaces the whole set, so the arrows must be hidden again in each case to keep
    // the track 200 long.
    FBar->SetOptions(options + nbHideArrows);
    FBar->SetMax(max);
    EXPECT_EQ(Part(spKnob).Width(), length) << options.Bits() << " to " << max;
  }
}

// Only the default track snaps the knob's length, and the other tracks take lighter parts.
TEST_F(ScrollerTest, AStyleRestylesThePartsAndRefitsTheKnob) {
  AddOptions({nbSnapKnobWidth});
  FBar->SetMax(3);
  const struct {
    TQuickScrollerStyle Style;
    int Length;
    bool Lighter;
  } cases[] = {{ssSimpleOpaque, 50, true}, {ssDefault, 48, false}, {ssSober, 50, true}};
  // The default style stands between the two others, so the length has to go from 50 to 48 and
  // back on the change of style alone.
  for (const auto& [style, length, lighter] : cases) {
    FBar->SetStyle(style);
    EXPECT_EQ(Part(spKnob).Width(), length) << style;
    EXPECT_EQ(Part(spKnob).Color() != FBar->Color(), lighter) << style;
  }
}

TEST_F(ScrollerTest, ArrowsTakeBothEndsWhereTheyFit) {
  ShowArrows();
  FBar->SetOrientation(trVertical);
  FBar->SetBounds(0, 0, 20, 150);
  EXPECT_EQ(Part(spUpArrow).BoundsRect(), Bounds(0, 0, 20, 23));
  EXPECT_EQ(Part(spDownArrow).BoundsRect(), Bounds(0, 127, 20, 23));
  // The knob starts one pixel inside the arrow, which ends at 23, so that their borders overlap.
  EXPECT_EQ(Part(spKnob).Top(), 22);

  // Two arrows of 23 need 46 pixels, so at 44 they give way to the knob. With arrows only they
  // share the height instead: 31 is split at 15, and the lower one takes 16.
  FBar->SetHeight(44);
  EXPECT_FALSE(Part(spUpArrow).Visible());
  AddOptions({nbArrowsOnly});
  FBar->SetHeight(31);
  EXPECT_EQ(Part(spDownArrow).BoundsRect(), Bounds(0, 15, 20, 16));
  EXPECT_TRUE(Part(spDownArrow).Visible());
  EXPECT_FALSE(Part(spKnob).Visible());
}

TEST_F(ScrollerTest, TheOwnerPaintsThePartsThatItAskedFor) {
  std::vector<TScrollerPartKind> painted;
  auto paint = [&](TObject*, TQuickControlCanvasEx& canvas, const TRect&, TScrollerPartKind kind, bool) {
    if (canvas.DIB()) painted.push_back(kind);
  };
  FBar->OnPaintKnob = paint;
  // The knob is not asked for, so it must be missing from the list. The set also lacks
  // `nbHideArrows`, without which no arrow would be painted.
  FBar->SetOptions({nbPaint_Background, nbPaint_Arrows});
  FBar->Update();
  EXPECT_EQ(painted, (std::vector{spTrack, spLeftArrow, spRightArrow}));
  // The scroller outlives this function, and a later paint would write to `painted` after its end.
  FBar->OnPaintKnob = nullptr;
}

// Motion

TEST_F(ScrollerTest, AGlideNotifiesFrameByFrame) {
  FBar->SetSmoothingTime(350);
  // The position takes its target at once and only the displayed position travels. Changes are
  // reported as the display moves, so none has come yet.
  FBar->ScrollTo(100, true, {smGlide});
  EXPECT_EQ(FBar->Position(), 100);
  EXPECT_EQ(FBar->GetDisplayPosition(), 0);
  EXPECT_EQ(FChanges, 0);

  FClock.Step(2);
  EXPECT_NEAR(FBar->GetDisplayPosition(), 42, 1);
  const int frames = 2 + FClock.StepUntilIdle();
  EXPECT_EQ(FChanges, frames);
  EXPECT_EQ(FBar->GetDisplayPosition(), 100);

  FBar->ScrollTo(0, true, {smGlide});
  // A plain scroll replaces the glide that was just begun: the display jumps to 20 and no frame
  // callback is left.
  FBar->ScrollTo(20, true);
  EXPECT_EQ(FBar->GetDisplayPosition(), 20);
  EXPECT_EQ(FClock.CallbackCount(), 0);
}

TEST_F(ScrollerTest, AGlideNotifiesOnlyWhenWhatItShowsMoves) {
  FBar->SetSmoothingTime(350);
  FBar->ScrollTo(100, true, {smGlide});
  FClock.Step();
  EXPECT_EQ(FChanges, 1);
  FClock.Leap(0);
  EXPECT_EQ(FChanges, 1) << "a tick that came before its frame";
}

TEST_F(ScrollerTest, ASpringBackGoesOnWhenTheRangeIsSetAgain) {
  MakeElastic();
  FBar->SetSmoothingTime(350);
  // 100 units past the end are shown as about 35, and the spring back starts from that displayed
  // place.
  FBar->ScrollTo(278, true);
  FBar->EndGesture();
  const double shown = FBar->GetDisplayPosition();
  EXPECT_NEAR(shown, 178 + 35, 1);
  // Setting the same range again must neither jump to the end nor stop the spring.
  FBar->SetValueRange(0, 178);
  EXPECT_EQ(FBar->GetDisplayPosition(), shown);
  FClock.StepUntilIdle();
  EXPECT_EQ(FBar->DisplayPosition(), 178);
}

TEST_F(ScrollerTest, TheSelectionsLengthGlidesOnlyWithANegativeTime) {
  AllowSelecting(0, 10);
  FBar->SetSmoothingTime(200);
  FBar->SetSelLength(50);
  EXPECT_EQ(FBar->GetDisplaySelLength(), 50);
  FBar->SetSmoothingTime(-200);
  FBar->SetSelLength(100);
  FClock.Step();
  EXPECT_GT(FBar->GetDisplaySelLength(), 50);
  EXPECT_LT(FBar->GetDisplaySelLength(), 100);
}

TEST_F(ScrollerTest, AFlickFlingsUnlessItPausedOrIsCaught) {
  FBar->SetInertiaTime(500);
  Flick(0, 100);
  EXPECT_EQ(FClock.CallbackCount(), 0);

  Flick(0, 0);
  FClock.StepUntilIdle();
  // A third of a unit per millisecond, decaying to 1 % in 500 ms.
  EXPECT_NEAR(FBar->Position(), 30 + 33.6, 0.2);

  Flick(0, 0);
  // A new scroll during the fling takes over, so the rest of the fling must not move the bar away
  // from 5.
  FBar->ScrollTo(5, true);
  FClock.StepUntilIdle();
  EXPECT_EQ(FBar->Position(), 5);
}

TEST_F(ScrollerTest, AFlingSpringsBackAndEndsOnAPage) {
  MakeElastic();
  FBar->SetInertiaTime(1500);
  // The flick ends at 170, just short of the end, so the fling soon carries it into the elastic
  // room.
  Flick(140, 0);
  FClock.Step(4);
  EXPECT_GT(FBar->Position(), 178);
  FClock.StepUntilIdle();
  EXPECT_EQ(FBar->Position(), 178);

  AddOptions({nbSnapToPage});
  FBar->SetPageSize(25);
  // Left alone, this fling would run a little past 130, and 125 is the nearest multiple of 25.
  Flick(0, 0);
  FClock.StepUntilIdle();
  EXPECT_EQ(FBar->Position(), 125);
}

// Input

TEST_F(ScrollerTest, TheKnobKeepsItsGrabAndTheTrackCentresIt) {
  FBar->SetPosition(40.25);
  // The knob is drawn at pixel 40. A click on it without movement keeps the fraction, whereas a
  // drag counts from the pixel: 40 + 60 = 100.
  ClickAt(At(44));
  EXPECT_EQ(FBar->Position(), 40.25);
  DragMouse(At(44), At(104));
  EXPECT_EQ(FBar->Position(), 100);
  ClickAt(At(31));
  EXPECT_EQ(CenterOf(Part(spKnob)), At(31));

  // Pressing the track no longer centres the knob: the bar moves by the mouse's distance, from 20
  // to 30.
  AddOptions({nbSlideKnobOnly, nbEndless});
  DragMouse(At(150), At(160));
  EXPECT_EQ(FBar->Position(), 30);
  DragMouse(At(150), At(50));
  EXPECT_EQ(FBar->Position(), 0) << "a drag does not wrap";
  AddOptions({nbReversed});
  DragMouse(At(150), At(130));
  EXPECT_EQ(FBar->Position(), 20);
  // Two clicks and four drags, each released once, whether or not the position changed.
  EXPECT_EQ(FReleases, 6);
  EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(ScrollerTest, AnOvershootIsCompressedAndSpringsBackWithoutInertia) {
  MakeElastic();
  MoveMouse(At(10));
  PressMouse();
  MoveMouse(At(288));
  EXPECT_TRUE(Part(spKnob).Down());
  EXPECT_EQ(FBar->Position(), 278);
  EXPECT_EQ(FBar->DisplayPosition(), 178 + 35);
  ReleaseMouse();
  // Neither smoothing nor inertia is set, so the display is back at the end without a single clock
  // step.
  EXPECT_EQ(FBar->DisplayPosition(), 178);
  EXPECT_FALSE(Part(spKnob).Down());
}

TEST_F(ScrollerTest, ArrowsStepAndRepeatUntilTheRelease) {
  ShowArrows();
  FBar->SetLineSize(-2);
  MoveMouse(At(190));
  PressMouse();
  EXPECT_TRUE(Part(spRightArrow).Down());
  // Reaching 8 takes several steps, so the timer must have repeated the press. The negative line
  // size does not turn the arrow's direction round.
  EXPECT_TRUE(PumpUntil([&] { return FBar->Position() >= 8; }));
  ReleaseMouse();
  EXPECT_FALSE(AutoRepeatTimer()->Enabled());
  EXPECT_FALSE(Part(spRightArrow).Down());
  EXPECT_EQ(FReleases, 1);

  // A slow machine may repeat before the release, so these tell the direction only.
  const auto direction = [&](TPoint point, TMouseButton button) {
    FBar->SetPosition(90);
    ClickAt(point, button);
    return (FBar->Position() > 90) - (FBar->Position() < 90);
  };
  EXPECT_EQ(direction(At(10), mbLeft), -1);
  // The extra buttons step back and forward wherever on the bar they are pressed.
  EXPECT_EQ(direction(At(150), mbX1), -1);
  EXPECT_EQ(direction(At(50), mbX2), 1);
  AddOptions({nbReversed, nbIncrementalScroll});
  EXPECT_EQ(direction(At(10), mbLeft), 1);
  EXPECT_EQ(direction(At(150), mbLeft), -1);
}

TEST_F(ScrollerTest, KeysStepAndTheirReleaseEndsTheGesture) {
  FBar->SetTabStop(true);
  ClickAt(At(10));
  // Each position follows from the one before; Insert goes to the middle, 89. Down does nothing on
  // a horizontal bar, so it ends no gesture, and eight keys add only seven releases to that of the
  // click.
  const std::pair<int, double> steps[] = {{VK_END, 178}, {VK_PRIOR, 168}, {VK_LEFT, 167}, {VK_INSERT, 89},
                                          {VK_HOME, 0},  {VK_NEXT, 10},   {VK_RIGHT, 11}, {VK_DOWN, 11}};
  for (const auto& [key, position] : steps) {
    TypeKey(key);
    EXPECT_EQ(FBar->Position(), position) << key;
  }
  EXPECT_EQ(FReleases, 1 + 7);

  // The key is still down when the focus leaves, and its release will not reach the bar. Losing
  // the focus must end the gesture instead.
  const THeldKey held(VK_RIGHT);
  ::SetFocus(FHost.Handle());
  EXPECT_EQ(FReleases, 1 + 8);
}

TEST_F(ScrollerTest, TheWheelMovesThreeFineLinesOrOneCoarseOne) {
  MoveMouse(At(100));
  TurnWheel(-1);
  EXPECT_EQ(FBar->Position(), 3);
  TurnWheel(1, true);
  EXPECT_EQ(FBar->Position(), 6);
  // Three lines of 12 would be 36, but a coarse line counts once per notch: 6 + 12 = 18.
  FBar->SetLineSize(12);
  TurnWheel(-1);
  EXPECT_EQ(FBar->Position(), 18);
  EXPECT_EQ(FReleases, 3);
}

TEST_F(ScrollerTest, AHiddenCursorDragsBothLinkedScrollers) {
  auto* other = Add<TQuickScroller>(Bounds(0, 0, 20, 80));
  FBar->SetLinkedScroller(other);
  FBar->SetMoveSpeed(2);
  MoveMouse(At(10));
  PressMouse(mbRight);
  // The speed of 2 doubles both distances. The horizontal one goes to this bar and the vertical
  // one to the linked bar.
  MoveMouseBy(15, 5);
  EXPECT_EQ(FBar->Position(), 30);
  EXPECT_EQ(other->Position(), 10);

  // The linked bar goes while the drag is on. The drag must go on without it: 30 - 2 * 5 = 20.
  other->Free();
  MoveMouseBy(-5, 5);
  ReleaseMouse(mbRight);
  EXPECT_EQ(FBar->Position(), 20);
  // The cursor returns to where the button went down, and the right button's release brings up no
  // context menu.
  EXPECT_EQ(CursorPos(), At(10));
  EXPECT_TRUE(FHost.Received(WM_CONTEXTMENU).empty());
}

TEST_F(ScrollerTest, SelectionsAreDrawnResizedMovedAndZoomed) {
  AllowSelecting(0, 10);
  DragMouse(At(121), At(61), mbRight);
  EXPECT_EQ(Selection(), std::pair(60.0, 120.0));
  // A press within a few pixels of an edge takes that edge; a press further inside moves the whole
  // selection, as the next drag does.
  DragMouse(At(63), At(43));
  EXPECT_EQ(Selection(), std::pair(40.0, 120.0));
  DragMouse(At(80), At(90));
  EXPECT_EQ(Selection(), std::pair(50.0, 130.0));

  FBar->SetMoveSpeed(0.125f);
  PressMouse(mbMiddle);
  // 8 pixels at a speed of 0.125 make one unit of zoom, which halves the length from 80 to 40
  // around the centre, 90.
  MoveMouseBy(0, 8);
  ReleaseMouse(mbMiddle);
  EXPECT_EQ(Selection(), std::pair(70.0, 110.0));

  MoveMouse(At(112));
  EXPECT_EQ(Part(spKnob).Cursor(), crSizeWE);
  // The right edge is dragged far past the left one, but stops at the least length: 70 + 5 = 75.
  DragMouse(At(112), At(10));
  EXPECT_EQ(Selection(), std::pair(70.0, 75.0));
  const THeldKey control(VK_CONTROL);
  DragMouse(At(150), At(160), mbRight);
  EXPECT_EQ(Selection(), std::pair(0.0, 198.0));
}

TEST_F(ScrollerTest, ADragEndsWithItsCaptureOrItsScroller) {
  MoveMouse(At(10));
  PressMouse(mbMiddle);
  ASSERT_TRUE(InfiniteDragState.IsActive());
  // Losing the capture ends the drag and counts as its release, although the button is still down.
  ReleaseCapture();
  EXPECT_FALSE(InfiniteDragState.IsActive());
  EXPECT_EQ(FReleases, 1);
  ReleaseMouse(mbMiddle);

  // The handler frees the scroller from inside its own drag. The shared drag state must be cleared
  // as well, or it would still refer to a dead control.
  auto destroy = [&](TObject*) { FBar->Free(); };
  FBar->OnChange = destroy;
  DragMouse(At(10), At(60), mbMiddle);
  EXPECT_FALSE(FBar);
  EXPECT_FALSE(InfiniteDragState.IsActive());
}

}  // namespace
}  // namespace evo
