/*
 * Drives a form and its caption bar with simulated mouse, keyboard and gesture input, then
 * compares the rectangles, states and pixels that result. The fixture gives the tests here one
 * form at a known place, not yet shown, so a test can set captions, limits or commands first and
 * then call ShowForm. Input helpers take screen points, which the tests work out from the
 * control's current position just before each action, because the form moves between steps.
 * Expected rectangles follow from the starting origin, the distance dragged and the form's size.
 */
#include "classlib/Application.h"
#include "classlib/Screen.h"
#include "graphics/QuickFont.h"
#include "support/RectTools.h"
#include "tests/kit/ScreenPixels.h"
#include "tests/widgets/ButtonFixture.h"
#include "widgets/BaseVectorForm.h"

namespace evo {
namespace {

class TitleBarTest : public testing::Test {
 protected:
  TitleBarTest() {
    // Expected positions build on this origin: a drag by 60, 40 must end at 260, 240.
    FForm->SetBounds(200, 200, FForm->Width(), FForm->Height());
    for (TSysBtn* button : {FForm->MaxBtn, FForm->MinBtn, FForm->CaptionizeBtn, FForm->MenuBtn}) button->Show();
  }

  // Pumping handles the messages that showing has queued, so that what follows meets a settled
  // form.
  void ShowForm() {
    FForm->Show();
    PumpMessages();
  }
  // Looks the bar up at each call without a null check, so it must not be used once a test has
  // freed the bar.
  TNewCaption& Bar() const { return *FForm->NewCaption; }

  TStillLook FStill;
  THostWindow FHost;
  // Declared last and therefore destroyed first, while the host window and the look still exist.
  TOwned<TTWBaseVectorForm> FForm = CreateOwned<TTWBaseVectorForm>();
};

TEST_F(TitleBarTest, TheDialogHasAFixedSizeAndItsButtonsInARow) {
  EXPECT_EQ(FForm->MinMax(), (TFormLimits{322, 253, 322, 253}));
  ShowForm();
  // The form is 322 wide, so a 21 pixel button with one pixel to spare on the right starts at 300.
  // The next ones follow at 279, 258 and 237.
  int left = 300;
  for (const TSysBtn* button : {FForm->CloseBtn, FForm->MaxBtn, FForm->MinBtn, FForm->CaptionizeBtn}) {
    EXPECT_EQ(button->BoundsRect(), Bounds(left, 2, 21, 21));
    left -= 21;
  }
  EXPECT_EQ(FForm->MenuBtn->BoundsRect(), Bounds(1, 2, 21, 21));
}

TEST_F(TitleBarTest, TagsPlaceCustomAlignedControls) {
  ShowForm();
  // Each call places a new control at the same spot, so what differs in the result comes from the
  // tag alone. Tag 100 goes to the left edge under the bar, 130 to the right edge at 322 - 20 =
  // 302, and 131 stays where it was put.
  const auto place = [&](int tag) {
    auto* control = Place<TSwatch>(FForm.get(), Bounds(50, 90, 20, 10));
    control->SetTag(tag);
    control->SetAlign(alCustom);
    return control->BoundsRect().TopLeft();
  };
  EXPECT_EQ(place(100), (TPoint{0, 25}));
  EXPECT_EQ(place(130), (TPoint{302, 25}));
  EXPECT_EQ(place(131), (TPoint{50, 90}));
}

TEST_F(TitleBarTest, TheBarFollowsItsFormForAsLongAsItLives) {
  FForm->SetCaption(L"Name");
  EXPECT_EQ(Bar().Caption(), L"Name");
  Bar().SetActivity(0);
  EXPECT_EQ(Bar().PaintAlpha(), 128);
  ShowForm();
  // Activity rises over time once the form is shown, so the full value has to be waited for.
  ASSERT_TRUE(PumpUntil([&] { return Bar().PaintAlpha() == 256; }));

  Bar().SetStyle(CS_Normal);
  Bar().SetActiveColor(0x0000C0);
  Bar().SetInactiveColor(0x000040);
  // Half activity gives the middle of both colours: 0xC0 and 0x40 meet at 0x80.
  Bar().SetActivity(0.5f);
  EXPECT_EQ(Bar().Color(), 0x000080u);

  Bar().Free();
  EXPECT_EQ(FForm->CaptionBar(), nullptr);
}

TEST_F(TitleBarTest, AnInactiveSoberCaptionSlidesLeftUnlessItsTextStaysStill) {
  FForm->SetCaption(L"Hold");
  // Keeps the text to the right of the column at bar.Left + 40, which textLeft uses as its
  // background sample, even after the slide.
  Bar().SetTextLeft(60);
  Bar().QuickFont().SetHeight(22);
  ShowForm();
  const auto textLeft = [&](float activity) {
    Bar().SetActivity(activity);
    PumpMessages();
    const TWindowPixels pixels = ReadWindowPixels(FForm->Handle());
    const TRect bar = Bar().BoundsRect();
    const auto lit = [&](int x) {
      for (int y = bar.Top; y < bar.Bottom; ++y) {
        // Compares with the background of the same row, so shading from top to bottom doesn't
        // count as text.
        if ((pixels.At(x, y) & 0xFF) > (pixels.At(bar.Left + 40, y) & 0xFF) + 48) return true;
      }
      return false;
    };
    // The scan can start on the sample column, since no pixel exceeds itself. Without any text it
    // ends at bar.Right.
    int x = bar.Left + 40;
    while (x < bar.Right && !lit(x)) ++x;
    return x;
  };
  const int active = textLeft(1);
  // A font height of 22 makes this 3 pixels.
  const int slide = Round(Bar().QuickFont().Height() * 3 / 22);
  EXPECT_NEAR(active - textLeft(0), slide, 1);
  // The tolerance above would accept a standstill if the slide came out as 1.
  EXPECT_GT(active - textLeft(0), 1);
  Bar().SetOptions({NC_NoTextAnim});
  // The fainter edge of half-opaque text may fall under the threshold.
  EXPECT_NEAR(textLeft(0), active, 1);
}

TEST_F(TitleBarTest, DraggingItMovesAVectorFormUnlessThatIsSwitchedOff) {
  ShowForm();
  // Both centres are read anew at each call, so a second drag starts where the first has left the
  // bar.
  const auto drag = [&] { DragMouse(CenterOf(Bar()), CenterOf(Bar()) + TPoint{60, 40}); };
  drag();
  EXPECT_EQ(FForm->BoundsRect().TopLeft(), (TPoint{260, 240}));
  Bar().SetEasyMove(false);
  drag();
  EXPECT_EQ(FForm->BoundsRect().TopLeft(), (TPoint{260, 240}));
}

TEST_F(TitleBarTest, DraggingItMovesAnyOtherFormUnlessThatIsMaximised) {
  const auto form = CreateOwned<TUnpaintedWPForm>();
  form->SetBounds(200, 200, 300, 200);
  auto* bar = Create<TNewCaption>(form.get());
  bar->SetParent(form.get());
  form->Show();
  PumpMessages();
  const auto drag = [&](TPoint way, int steps = 4) { DragMouse(CenterOf(*bar), CenterOf(*bar) + way, mbLeft, steps); };
  // One pixel each way is too short to start a drag.
  drag({1, 1});
  EXPECT_EQ(form->BoundsRect(), Bounds(200, 200, 300, 200));
  drag({60, 40});
  EXPECT_EQ(form->BoundsRect(), Bounds(260, 240, 300, 200));
  // The one move that starts the drag also takes the form along.
  drag({-60, -40}, 1);
  EXPECT_EQ(form->BoundsRect(), Bounds(200, 200, 300, 200));

  form->SetMaximized(true);
  PumpMessages();
  const TRect maximized = form->BoundsRect();
  drag({60, 40});
  EXPECT_EQ(form->BoundsRect(), maximized);
}

TEST_F(TitleBarTest, ADoubleClickMaximisesOnlyAFormWithoutLimits) {
  ShowForm();
  // The form still has equal minimum and maximum sizes here, so the double click changes nothing
  // until ResetMinMax lifts them.
  DoubleClickAt(CenterOf(Bar()));
  EXPECT_FALSE(FForm->Maximized());
  FForm->ResetMinMax();
  DoubleClickAt(CenterOf(Bar()));
  EXPECT_TRUE(FForm->Maximized());

  ClickAt(CenterOf(*FForm->MaxBtn));
  EXPECT_FALSE(FForm->Maximized());
  EXPECT_EQ(FForm->MaxBtn->EffectFraction(), 0) << "it has moved away from the pointer";
}

TEST_F(TitleBarTest, APanOnTheBarMovesTheForm) {
  ShowForm();
  bool handled = false;
  Bar().HandleGesture({.GestureID = igiPan, .Location{160, 13}, .Flags{gfBegin}}, handled);
  // The first gesture only marks the start. The form moves by the difference, 200 - 160 = 40 and
  // 43 - 13 = 30.
  Bar().HandleGesture({.GestureID = igiPan, .Location{200, 43}}, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(FForm->BoundsRect().TopLeft(), (TPoint{240, 230}));
}

TEST_F(TitleBarTest, CollapsingKeepsTheEdgeOnTheSideOfTheMouseButton) {
  // Without lower limits the form could not shrink below 322 by 253.
  FForm->SetDirectMinMax({100, 100});
  FForm->SetCaptionSize({150, 26});
  ShowForm();
  ClickAt(CenterOf(*FForm->CaptionizeBtn));
  // The left button keeps the right edge: 200 + 322 - 150 = 372. The right button then keeps the
  // left edge, so the unfolded form stays at 372.
  EXPECT_EQ(FForm->BoundsRect(), Bounds(372, 200, 150, 26));
  ClickAt(CenterOf(*FForm->CaptionizeBtn), mbRight);
  EXPECT_EQ(FForm->BoundsRect(), Bounds(372, 200, 322, 253));
}

TEST_F(TitleBarTest, ACollapsedFormIsDraggedMaximisedAndRestoredAndStillUnfolds) {
  FForm->ApplyStyleMetrics(fsFlat);
  FForm->SetMinMax({200, 100});
  FForm->SetCaptionSize({200, 28});
  ShowForm();
  const TRect normal = FForm->BoundsRect();
  const TPoint way{60, 40};

  ClickAt(CenterOf(*FForm->CaptionizeBtn), mbRight);
  DragMouse(CenterOf(Bar()), CenterOf(Bar()) + way, mbRight);
  // The right button kept the left edge, so only the drag shifts the origin. The size is the
  // caption size plus 2 each way.
  const TRect collapsed = Bounds(normal.Left + way.X, normal.Top + way.Y, 202, 30);
  EXPECT_EQ(FForm->BoundsRect(), collapsed);

  ClickAt(CenterOf(*FForm->MaxBtn));
  DragMouse(CenterOf(Bar()), CenterOf(Bar()) + way);
  EXPECT_EQ(FForm->BoundsRect(), Screen().WorkAreaRect());
  EXPECT_EQ(Bar().BoundsRect(), (TRect{2, 1, FForm->Width() - 2, 27}));
  DoubleClickAt(CenterOf(Bar()));
  // Restoring leads back to the collapsed bounds, not to the unfolded ones.
  EXPECT_EQ(FForm->BoundsRect(), collapsed);

  ClickAt(CenterOf(*FForm->CaptionizeBtn), mbRight);
  EXPECT_EQ(FForm->BoundsRect(), RectMoved(normal, way));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(TitleBarTest, ClosingTheFormEndsItsDrag) {
  ShowForm();
  MoveMouse(CenterOf(Bar()));
  PressMouse();
  MoveMouseBy(10, 10);
  // Closes with the button still held, so the form itself must end the tracking and give up the
  // capture. The release afterwards leaves the button up for later tests.
  FForm->Close();
  EXPECT_EQ(FForm->TrackState(), tsIdle);
  EXPECT_EQ(GetCapture(), nullptr);
  ReleaseMouse();
}

TEST_F(TitleBarTest, TheHelpButtonPostsItsCommand) {
  FForm->MenuBtn->SetSysCommand(scHelp);
  FForm->MenuBtn->Click();
  MSG posted{};
  // The command is posted, not sent, so it can be taken from the queue before the form handles it.
  ASSERT_TRUE(PeekMessageW(&posted, FForm->Handle(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
  EXPECT_EQ(posted.wParam, WPARAM{SC_CONTEXTHELP});
}

TEST_F(TitleBarTest, ButtonsEndAModalDialog) {
  const auto answer = [&](std::function<void()> input) {
    TScript script;
    // ShowModal doesn't return until the dialog ends, so the input is registered beforehand and
    // runs once the form is active.
    script.When([&] { return FForm->Active(); }, std::move(input));
    return FForm->ShowModal();
  };
  EXPECT_EQ(answer([&] { ClickAt(CenterOf(*FForm->CloseBtn)); }), mrCancel);
  EXPECT_EQ(answer([] { TypeKey(VK_ESCAPE); }), mrCancel);
  FForm->MenuBtn->SetSysCommand(scModalOk);
  EXPECT_EQ(answer([&] { ClickAt(CenterOf(*FForm->MenuBtn)); }), mrOk);
}

TEST_F(TitleBarTest, TheSystemMenuButtonClosesAtADoubleClick) {
  FForm->MenuBtn->SetSysCommand(scSystemMenu);
  ShowForm();
  ClickAt(CenterOf(*FForm->MenuBtn));
  EXPECT_TRUE(FForm->Visible());
  DoubleClickAt(CenterOf(*FForm->MenuBtn));
  EXPECT_FALSE(FForm->Visible());
}

TEST_F(TitleBarTest, OnlyTheApplicationsOwnFormMinimisesIt) {
  const HWND window = Application().Handle();
  // Makes the host window stand for the application, so that minimising can be seen there. The
  // former handle is put back at the end.
  Application().SetHandle(FHost.Handle());
  FForm->MinBtn->Click();
  PumpMessages();
  EXPECT_FALSE(IsIconic(FHost.Handle()));

  // Unlike FForm, this form has the application as its owner, and so its button minimises the
  // host.
  auto* owned = Create<TTWBaseVectorForm>(&Application());
  owned->MinBtn->Click();
  EXPECT_TRUE(PumpUntil([&] { return IsIconic(FHost.Handle()); }));
  owned->Free();
  Application().SetHandle(window);
}

}  // namespace
}  // namespace evo
