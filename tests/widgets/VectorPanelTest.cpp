// The panel as a scroll box, its collapse and its colours.

#include <cmath>

#include "graphics/QuickFont.h"
#include "support/ColorTools.h"
#include "tests/kit/ManualClock.h"
#include "tests/kit/RealInput.h"
#include "tests/kit/ScreenPixels.h"
#include "tests/toolkit/Swatches.h"
#include "tests/toolkit/forms/Forms.h"
#include "toolkit/Composition.h"
#include "toolkit/Forms/GlassForm.h"
#include "toolkit/Forms/VectorForm.h"
#include "toolkit/QuickCursors.h"
#include "widgets/VectorPanel.h"

namespace evo {
namespace {

// Puts a panel on an embedded form and lets the tests advance time by hand. The clock is the first
// base, so it is constructed before the form and destroyed after it.
class VectorPanelTest : protected TWithManualClock, public TEmbeddedFormTest {
 protected:
  VectorPanelTest() {
    FPanel->SetStyle(psSober);
    FPanel->SetColor(0x605040);
  }

  // Adds to the options already set, whereas SetScrollOptions replaces them all.
  void AddOptions(TQuickScrollBoxOptions options) { FPanel->SetScrollOptions(FPanel->ScrollOptions() + options); }
  TPoint At(int x, int y) const { return FPanel->ClientToScreen({x, y}); }
  /// Once everything has come to rest.
  TPoint Pos() {
    FClock.StepUntilIdle();
    return {FPanel->HPos(), FPanel->VPos()};
  }

  /// Whether the screen shows what painting everything anew would.
  bool ScreenIsCurrent() const {
    // Partial painting is judged against a full repaint, so the first picture must be taken before
    // Repaint. Leftovers of a scroll show up as a difference, but a mistake that both ways of
    // painting share does not.
    PumpMessages();
    const TWindowPixels shown = ReadWindowPixels(FForm->Handle());
    FForm->Repaint();
    PumpMessages();
    return shown == ReadWindowPixels(FForm->Handle());
  }

  TVectorPanel* FPanel = Add<TVectorPanel>(Bounds(20, 20, 150, 120));
};

TEST_F(VectorPanelTest, ScrollersComeAndGoAndNarrowEachOther) {
  EXPECT_EQ(FPanel->HScroller(), nullptr);
  FPanel->SetHMax(145);
  // 145 fits into the width of 150, so the scroller exists but stays hidden.
  EXPECT_FALSE(FPanel->HScroller()->Visible());

  // The vertical scroller takes 17 pixels and leaves 133, too few for 145. That brings in the
  // horizontal one, which in turn leaves 103 of the height.
  FPanel->SetVMax(300);
  EXPECT_EQ(FPanel->HScroller()->BoundsRect(), Bounds(0, 103, 150, 17));
  EXPECT_EQ(FPanel->VScroller()->BoundsRect(), Bounds(133, 0, 17, 103));
  EXPECT_EQ(FPanel->HScroller()->Max(), 145 - 133);
  EXPECT_EQ(FPanel->VScroller()->Max(), 300 - 103);
  EXPECT_EQ(FPanel->VScroller()->LinkedScroller(), FPanel->HScroller());
  EXPECT_EQ(FPanel->GetViewRect(), Bounds(0, 0, 150, 120));

  AddOptions({sbReversedPosition});
  FPanel->SetScrollerStyle(ssSimpleOpaque);
  // The scrollers now stand at the left and top, and in this style the view begins beside them
  // instead of beneath them.
  EXPECT_EQ(FPanel->GetViewRect(), (TRect{17, 17, 150, 120}));

  FPanel->SetHPos(10);
  // A maximum of -1 removes the scroller altogether, returns its room to the other one and drops
  // the position of 10.
  FPanel->SetHMax(-1);
  EXPECT_EQ(FPanel->HScroller(), nullptr);
  EXPECT_EQ(FPanel->VScroller()->Height(), 120);
  EXPECT_EQ(Pos(), (TPoint{0, 0}));

  FPanel->SetHeight(25);
  EXPECT_FALSE(FPanel->VScroller()->Visible());
  FPanel->SetHeight(120);
  FPanel->SetScrollerSize(0);
  EXPECT_FALSE(FPanel->VScroller()->Visible());
  // Scrolling works without a visible scroller, and the position is limited to 300 - 120 = 180.
  FPanel->SetVPos(1000);
  EXPECT_EQ(Pos().Y, 180);
}

TEST_F(VectorPanelTest, AnUnchangedMaximumLaysNothingOut) {
  int layouts = 0;
  auto setAgain = [&](TObject*, TQuickScrollBoxScroller*) {
    // Asks for the same maximum from within the layout. If that caused another layout the calls
    // would nest, and the limit of 10 ends them so that the test fails instead of overflowing the
    // stack.
    if (++layouts < 10) FPanel->SetVMax(300);
  };
  FPanel->OnAdjustScroller = setAgain;
  FPanel->SetVMax(300);
  EXPECT_EQ(layouts, 1);
  // The handler refers to local variables, so it is unhooked before they go out of scope.
  FPanel->OnAdjustScroller = nullptr;
}

TEST_F(VectorPanelTest, ChildrenScrollAndTheMaximaFollowThem) {
  AddOptions({sbAutoVMax, sbElastic});
  auto* row = Place<TSwatch>(FPanel, Bounds(0, 0, 10, 30));
  row->SetAlign(alTop);
  auto* box = Place<TSwatchPanel>(FPanel, Bounds(10, 250, 50, 50));
  // The lowest child ends at 250 + 50 = 300.
  EXPECT_EQ(FPanel->VMax(), 300);
  EXPECT_EQ(FPanel->WinControls().front(), box);

  FPanel->ScrollIntoView(box->BoundsRect());
  // The box ends at 300, which takes a position of 300 - 120 = 180 to show. Both children move up
  // by that much, yet the maximum stays, as it counts from the start of the content.
  EXPECT_EQ(Pos(), (TPoint{0, 180}));
  EXPECT_EQ(box->Top(), 70);
  EXPECT_EQ(row->Top(), -180);
  EXPECT_EQ(FPanel->VMax(), 300);

  // More room takes the content back, and never adds to the elastic room.
  FPanel->SetHeight(170);
  // With a height of 170 the last position is 300 - 170 = 130, so the box stands at 250 - 130 =
  // 120.
  EXPECT_EQ(box->Top(), 120);
  EXPECT_EQ(FPanel->VScroller()->Min(), -300);
  // This area is 270 high and doesn't fit into 170, so its top edge decides the position.
  FPanel->ScrollIntoView({0, 20, 10, 290});
  EXPECT_EQ(Pos().Y, 20);

  row->Free();
  AddOptions({sbAutoHMax});
  // With the row gone, the box alone sets the width: 10 + 50.
  EXPECT_EQ(FPanel->HMax(), 60);
  box->Free();
  EXPECT_EQ(FPanel->VScroller(), nullptr);
}

TEST_F(VectorPanelTest, AutomaticPaddingClearsTheCaptionAndTheScrollers) {
  auto* client = Place<TSwatch>(FPanel, {});
  client->SetAlign(alClient);
  AddOptions({sbAutoPadding});
  FPanel->SetCaptionHeight(20);
  FPanel->SetVMax(300);
  // The caption of 20 puts the client's top at 21, and the scroller cuts its width to 150 - 17 =
  // 133.
  EXPECT_EQ(client->BoundsRect(), (TRect{0, 21, 133, 120}));
  FPanel->SetVMax(-1);
  EXPECT_EQ(client->Width(), 150);
}

TEST_F(VectorPanelTest, EveryFrameOfAScrollIsPaintedRight) {
  Place<TSwatch>(FPanel, Bounds(5, 7, 260, 90));
  Place<TSwatchPanel>(FPanel, Bounds(30, 105, 140, 60))->Light = 0xFFC04020;
  FPanel->SetCaption(L"Caption");
  FPanel->SetHMax(300);
  FPanel->SetVMax(300);
  // The variants run in order on the same panel and don't undo each other, so each one starts from
  // the settings left by those before it.
  const std::function<void()> variants[] = {
      [] {},
      [&] { FPanel->SetScrollerStyle(ssDefault), FPanel->SetScrollerBtnStyle(FS_ClassicFlat2); },
      [&] { FPanel->SetGradColor(0x102030); },
      [&] { FPanel->SetGradColor(clNone), FPanel->SetAlpha(128); },
      [&] { FPanel->SetAlpha(256), FPanel->SetScrollOptions({}); },
  };
  for (const auto& vary : variants) {
    SCOPED_TRACE(&vary - variants);
    vary();
    EXPECT_TRUE(ScreenIsCurrent());
    // Alternates between 63 and 0, so that each variant really scrolls.
    const int target = FPanel->VPos() > 30 ? 0 : 63;
    FPanel->SetHPos(target);
    FPanel->SetVPos(target);
    // The steps add up: pictures are compared after 1, 3 and 103 frames, which covers the movement
    // as well as its end.
    for (const int frames : {1, 2, 100}) {
      FClock.Step(frames);
      EXPECT_TRUE(ScreenIsCurrent()) << "after " << frames;
    }
    EXPECT_EQ(FPanel->VPos(), target);
  }
}

TEST_F(VectorPanelTest, TheWheelTheKnobAndTheMiddleButtonScroll) {
  AddOptions({sbPan});
  FPanel->SetVMax(160);
  MoveMouse(At(50, 80));
  PressMouse(mbMiddle);
  // Only the vertical direction has anything to scroll, which the cursor shows. The sideways part
  // of the next move therefore has no effect.
  EXPECT_EQ(FPanel->Cursor(), crSizeNS);
  MoveMouse(At(20, 55));
  ReleaseMouse(mbMiddle);
  // The pointer went up from 80 to 55, and the content follows it by 25.
  EXPECT_EQ(Pos(), (TPoint{0, 25}));
  EXPECT_EQ(FPanel->Cursor(), crDefault);
  EXPECT_EQ(GetCaptureControl(), nullptr);

  // This knob travels a pixel for each of the content's.
  DragMouse(At(141, 60), At(141, 45));
  EXPECT_EQ(Pos().Y, 10);
  ClickAt(At(50, 50), mbX1);
  // 40 is also the last position, 160 - 120.
  EXPECT_EQ(Pos().Y, 40);

  FPanel->SetHMax(300);
  TurnWheel(1);
  TurnWheel(1, true);
  // One notch is worth 32 pixels: 40 - 32 = 8 vertically, and 0 + 32 for the turn that goes
  // sideways.
  EXPECT_EQ(Pos(), (TPoint{32, 8}));
}

TEST_F(VectorPanelTest, PagesTurnAndWrap) {
  AddOptions({sbPages, sbEndless});
  // 360 makes three pages of 120, so the third notch leads from 240 back to the start.
  FPanel->SetVMax(360);
  MoveMouse(At(50, 50));
  for (const int expected : {120, 240, 0}) {
    TurnWheel(-1);
    EXPECT_EQ(Pos().Y, expected);
  }
}

TEST_F(VectorPanelTest, APageIsWhatABorderedScrollerShowsOfIt) {
  const auto border = [](TObject*, TQuickScrollBoxScroller* scroller) {
    SetCompositionHost(scroller, true);
    scroller->SetBorderStyle(bsBlack);
  };
  FPanel->OnAdjustScroller = border;
  AddOptions({sbPages});
  FPanel->SetVMax(360);
  // The first maximum brings the scroller and its border. The second one lays out again with the
  // border in place, and the sizes below must take it into account.
  FPanel->SetVMax(480);
  FPanel->OnAdjustScroller = nullptr;
  TQuickScrollBoxScroller* const scroller = FPanel->VScroller();
  ASSERT_NE(scroller, nullptr);
  // Page and line must equal the height inside the border. Taking the outer height would turn too
  // far with each page.
  const int shown = scroller->GetContentRect().Height();
  EXPECT_LT(shown, scroller->Height());
  EXPECT_EQ(scroller->PageSize(), shown);
  EXPECT_EQ(scroller->LineSize(), shown);
}

TEST_F(VectorPanelTest, ItCollapsesByItsArrowAndExpandsByItsCaption) {
  AddOptions({sbCollapsible});
  FPanel->SetCaptionHeight(20);
  auto* field = Place<TSwatchPanel>(FPanel, Bounds(10, 30, 50, 20));
  field->SetTabStop(true);
  field->SetFocus();

  // While the panel is expanded, a click on the caption away from the arrow does nothing. Once it
  // is collapsed, the same point expands it.
  ClickAt(At(60, 10));
  EXPECT_FALSE(FPanel->Collapsed());
  ClickAt(At(140, 10));
  EXPECT_EQ(FPanel->Cursor(), crCollapse);
  // The field loses the focus at once, although the height is still on its way to 20.
  EXPECT_FALSE(field->Focused());
  EXPECT_GT(FPanel->Height(), 20);
  FClock.Step(3);
  EXPECT_TRUE(ScreenIsCurrent());
  FClock.StepUntilIdle();
  EXPECT_EQ(FPanel->Height(), 20);
  // The field is pushed from 30 to 50, below the 20 pixels that remain. Expanding takes it back
  // and returns the focus to it.
  EXPECT_EQ(field->Top(), 50);
  EXPECT_TRUE(ScreenIsCurrent());

  ClickAt(At(60, 10));
  FClock.StepUntilIdle();
  EXPECT_EQ(FPanel->Height(), 120);
  EXPECT_EQ(field->Top(), 30);
  EXPECT_TRUE(field->Focused());
  EXPECT_TRUE(ScreenIsCurrent());
}

// The tab's slant is cut from the caption's exact height, before that is rounded to whole pixels.
TEST_F(VectorPanelTest, ACaptionTabMakesRoomForItsSlantByItsExactHeight) {
  AddOptions({sbCollapsible});
  FPanel->SetTextLeft(0);
  int roundingShows = 0;
  // Steps of a quarter are exact in binary, so the loop really reaches 30.
  for (float fontHeight = 8; fontHeight <= 30; fontHeight += 0.25f) {
    FPanel->QuickFont().SetHeight(fontHeight);
    const double exact = 1.3 * double(FPanel->QuickFont().GetLineHeight()) + 2;
    const auto nearHalf = [](double value) { return std::abs(value - std::floor(value) - 0.5) < 0.01; };
    // So close to a half, a tiny floating-point difference could round either way, so these
    // heights are left out.
    if (nearHalf(exact) || nearHalf(0.65 * exact)) continue;
    const int slant = int(std::lround(0.65 * exact));
    // Counts the heights at which rounding first would give another slant. A line height of 11
    // gives 16.3 and a slant of 10.595, rounded to 11, while 16 would give 10.4 and thus 10.
    roundingShows += slant != int(std::lround(0.65 * (std::lround(exact - 2) + 2)));
    EXPECT_EQ(FPanel->CaptionRect(), (TRect{-1, -1, slant - 1, int(std::lround(exact)) - 1})) << fontHeight;
  }
  // Without such a height the comparisons above would pass with either order.
  EXPECT_GT(roundingShows, 0) << "no height tells the two orders apart";
}

TEST_F(VectorPanelTest, ADescribedCollapseSurvivesScaling) {
  const auto panel = CreateOwned<TVectorPanel>();
  // While loading, values may come in an order that makes no sense on a live panel, such as the
  // position before the maximum and the bounds. They have to take effect together at EndLoading.
  panel->BeginLoading();
  panel->SetCollapsed(true);
  panel->SetScrollOptions({sbCollapsible, sbScrollChildren});
  panel->SetCaptionHeight(20);
  panel->SetVPos(30);
  panel->SetVMax(300);
  panel->SetBounds(0, 0, 100, 100);
  auto* child = Place<TSwatch>(panel.get(), Bounds(0, 10, 10, 10));
  panel->EndLoading();
  EXPECT_EQ(panel->Height(), 20);
  EXPECT_EQ(panel->VPos(), 30);

  panel->ScaleBy(2, 1);
  // Shows the doubled caption height. The height to expand to, the maximum and the scroller's
  // width must double as well, though the panel is collapsed.
  EXPECT_EQ(panel->Height(), 40);
  panel->SetCollapsed(false);
  EXPECT_EQ(panel->Height(), 200);
  EXPECT_EQ(panel->VMax(), 600);
  EXPECT_EQ(panel->VScroller()->Width(), 34);
  // At position 30 the child's top of 10 lies 40 into the content. Doubled and seen from position
  // 0, that is 80.
  EXPECT_EQ(child->Top(), 80) << "scaling scrolls back to the start";
}

TEST_F(VectorPanelTest, ItIsOpaqueOnlyWhereItPaints) {
  // In this style the painted area reaches one pixel beyond the panel on each side.
  EXPECT_EQ(FPanel->GetRect_Opacity(), Bounds(-1, -1, 152, 122));
  FPanel->SetStyle(psDefault);
  EXPECT_EQ(FPanel->GetRect_Opacity(), Bounds(0, 0, 150, 120));
  FPanel->SetAlpha(255);
  // Full opacity is 256, so 255 already lets the background through.
  EXPECT_TRUE(FPanel->Transparent());
  FPanel->SetAlpha(256);
  EXPECT_FALSE(FPanel->Transparent());
  AddOptions({sbParentAlphaAlt});
  FPanel->SetAlpha(100);
  EXPECT_FALSE(FPanel->Transparent());
}

TEST_F(VectorPanelTest, ChildrenFollowItsColourAsItFades) {
  auto* child = Place<TSwatch>(FPanel, Bounds(0, 0, 10, 10));
  FForm->SetColor(0x202020);
  EXPECT_EQ(child->Color(), 0x605040u);
  FPanel->SetShowDisabled(true);
  FClock.StepUntilIdle();
  // A disabled look fades the panel into the colour of its form, and the child reports the colour
  // reached.
  EXPECT_EQ(child->Color(), 0x202020u);
  FPanel->Hide();
  FPanel->SetShowDisabled(false);
  // A hidden panel takes the new colour at once, so the clock isn't stepped here.
  EXPECT_EQ(child->Color(), 0x605040u);
}

TEST_F(VectorPanelTest, TheFocusRingFadesInAndOut) {
  FPanel->SetStyle(psSoberFocus);
  const auto ring = [&] {
    FClock.StepUntilIdle();
    EXPECT_TRUE(ScreenIsCurrent());
    // The sample lies two pixels left of the panel, whose edge is at 20, so it sees the ring and
    // not the panel's own surface.
    return ReadWindowPixels(FForm->Handle()).At(18, 60);
  };
  const TPixel atRest = ring();
  FPanel->SetFocus();
  EXPECT_EQ(ring(), 0xFFFFFFu);

  DropFocus(FPanel);
  AddOptions({sbForwardKeys});
  FPanel->SetFocus();
  // With this option the panel doesn't take the focus, so no ring may appear.
  EXPECT_FALSE(FPanel->Focused());
  EXPECT_EQ(ring(), atRest);
}

TEST_F(VectorPanelTest, ItsParentMayConsumeItsKeys) {
  struct TKeyEater : TSwatchPanel {
    using TSwatchPanel::TSwatchPanel;
    void HandleMessage(TMessage& message) override {
      if (message.Msg != CN_KEYDOWN) return TSwatchPanel::HandleMessage(message);
      // A result other than zero tells the panel that its parent has used the key. 'A' therefore
      // ends here, while 'B' goes on to OnKeyDown.
      message.Result = message.WParam == 'A';
    }
  };
  std::vector<uint16_t> keys;
  auto record = [&](TObject*, uint16_t& key, TShiftState) { keys.push_back(key); };
  FPanel->OnKeyDown = record;
  FPanel->SetParent(Add<TKeyEater>(Bounds(0, 0, 200, 200)));
  // Has to come before sbForwardKeys, because a panel with that option refuses the focus.
  FPanel->SetFocus();
  AddOptions({sbForwardKeys});
  TypeKey('A');
  TypeKey('B');
  EXPECT_EQ(keys, std::vector<uint16_t>{'B'});
}

TEST_F(VectorPanelTest, ItsCornerSizesAVectorForm) {
  const auto form = MakeForm<TVectorForm>(Bounds(400, 300, 200, 200), 6);
  // Leaves room to grow, as the drag adds 40 to the width and 20 to the height.
  form->SetMinMax({100, 100, kMaxFormSize, kMaxFormSize});
  auto* panel = Place<TVectorPanel>(form.get(), Bounds(50, 50, 100, 100));
  panel->SetScrollOptions({sbFormSizer});
  form->Show();
  FClock.StepUntilIdle();
  PumpMessages();
  // Five pixels inside the lower right corner of the panel, which is 100 by 100.
  const TPoint grip = panel->ClientToScreen({95, 95});
  DragMouse(grip, grip + TPoint{40, 20});
  FClock.StepUntilIdle();
  EXPECT_EQ(form->BoundsRect(), Bounds(400, 300, 240, 220));
}

TEST_F(VectorPanelTest, AnAutoSizedPanelFitsItsChildrenAndCollapsesFromThere) {
  for (const bool autoPadding : {false, true}) {
    SCOPED_TRACE(autoPadding);
    const auto panel = CreateOwned<TVectorPanel>();
    panel->SetScrollOptions({sbCollapsible});
    if (autoPadding) panel->SetScrollOptions({sbCollapsible, sbAutoPadding});
    panel->SetCaptionHeight(20);
    panel->SetBounds(0, 0, 100, 150);
    panel->SetParent(FForm.get());
    auto* child = Place<TSwatch>(panel.get(), Bounds(10, 30, 50, 40));
    panel->SetAutoSize(true);
    const int fitted = panel->Height();
    // The child ends at 30 + 40 = 70. The caption lies within that and must not be added again
    // when automatic padding is on.
    EXPECT_EQ(fitted, 70);

    panel->SetCollapsed(true);
    FClock.StepUntilIdle();
    EXPECT_EQ(panel->Height(), 20);
    panel->SetCollapsed(false);
    FClock.StepUntilIdle();
    // Expanding has to return to the fitted height, not to the 150 set at first.
    EXPECT_EQ(panel->Height(), fitted);
    EXPECT_EQ(child->Top(), 30);
    EXPECT_EQ(panel->Padding().Bottom, 0);
  }
}

TEST_F(VectorPanelTest, OnGlassItsBackgroundTakesTheFormsOpacityAsItsOptionsSay) {
  // Reports success for extending the frame, whatever the system would answer. Being declared
  // before the glass form, it stays in place until that form is destroyed.
  const TScopedValue compositor(
      SystemServices.ExtendFrame, +[](HWND, const TRect&) { return true; });
  const TOwned<TBaseGlassForm> glass = MakeForm<TBaseGlassForm>(Bounds(600, 300, 200, 200), 3);
  TFakeCaptionBar::AddTo(*glass);
  glass->Show();
  FClock.StepUntilIdle();
  const int parent = glass->GetFocusFrameColor().Alpha;
  // With an opaque form all three cases would expect the same value and tell nothing apart.
  ASSERT_LT(parent, kOpaquePaintAlpha);

  // The using declaration makes BackColor callable from the test.
  struct TOpenPanel : TVectorPanel {
    using TVectorPanel::BackColor;
    using TVectorPanel::TVectorPanel;
  };
  constexpr int kOwnAlpha = 128;
  // Without an option the background is opaque despite the panel's own alpha. sbParentAlpha takes
  // the form's opacity, and sbParentAlphaAlt adds to it the share kOwnAlpha / kOpaquePaintAlpha of
  // what is missing to full opacity.
  const struct {
    TQuickScrollBoxOptions Options;
    int Opacity;
  } cases[] = {
      {{}, kOpaquePaintAlpha},
      {{sbParentAlpha}, parent},
      {{sbParentAlphaAlt}, parent + Round(float(kOpaquePaintAlpha - parent) * kOwnAlpha / kOpaquePaintAlpha)},
  };
  for (const auto& [options, opacity] : cases) {
    SCOPED_TRACE(opacity);
    auto* panel = Place<TOpenPanel>(glass.get(), Bounds(10, 30, 50, 50));
    panel->SetScrollOptions(options);
    panel->SetAlpha(kOwnAlpha);
    panel->SetColor(0x605040);
    EXPECT_EQ(panel->BackColor() >> 24, 0xFFu * opacity / kOpaquePaintAlpha);
    // The colour 0x605040 appears with its outer bytes swapped, as 0x405060, and scaled by the
    // opacity. The top byte is masked out because the line above has checked it.
    EXPECT_EQ(panel->BackColor() & 0xFFFFFF, ColorScale(0x405060, opacity) & 0xFFFFFF);
    // Clears the spot, so that the next case doesn't lie on top of this panel.
    panel->Free();
  }
  glass->Hide();
}

}  // namespace
}  // namespace evo
