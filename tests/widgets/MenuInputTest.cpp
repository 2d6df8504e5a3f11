// Open menus under real mouse and key input, and under the host's navigation codes.

#include "classlib/Application.h"
#include "classlib/Screen.h"
#include "graphics/ImageStrip.h"
#include "support/RectTools.h"
#include "tests/kit/ScreenPixels.h"
#include "tests/widgets/MenuTest.h"
#include "toolkit/LookSettings.h"
#include "widgets/Numb.h"

namespace evo {
namespace {

using MenuKeys = TMenuTest;

// The rows are the title, then a to l. Items 2 and 3 are b and c, one disabled and the other
// hidden, so the highlight may only land on a and on d to l.
TEST_F(MenuKeys, StepOverWhatCannotBeSelected) {
  Add(L"-Title");
  for (wchar_t letter = L'a'; letter <= L'l'; ++letter) Add({letter});
  FMenu->Items()->Item(2)->SetEnabled(false);
  FMenu->Items()->Item(3)->SetVisible(false);

  // With nothing highlighted, these three have nothing to act on.
  for (const int key : {VK_LEFT, VK_RIGHT, VK_RETURN}) ExpectKeyHighlights(key, L"");
  // With nothing highlighted, Up enters from the bottom. Down then wraps from l to a, and the next
  // Down passes over b and c to d.
  ExpectKeyHighlights(VK_UP, L"l");
  ExpectKeyHighlights(VK_DOWN, L"a");
  ExpectKeyHighlights(VK_DOWN, L"d");
  ExpectKeyHighlights(VK_NEXT, L"l");
  ExpectKeyHighlights(VK_HOME, L"a");
  ExpectKeyHighlights(VK_END, L"l");
  // Page Up goes eight rows up from l and stops at d, short of the first row.
  ExpectKeyHighlights(VK_PRIOR, L"d");
  FScript.Then([] { TypeKey(VK_RETURN); });

  // Popup is called directly, not through Run, so that FClicks can be looked at between its return
  // and the delivery of the click in Finish.
  FMenu->Popup(kMenuPoint.X, kMenuPoint.Y);
  EXPECT_TRUE(FClicks.empty()) << "the click arrives after Popup has returned";
  Finish();
  EXPECT_EQ(FClicks, TCaptions{L"d"});
  // Keys typed while the menu is open are used up by it and do not reach the host.
  EXPECT_TRUE(FHost.Received(WM_KEYDOWN).empty());
}

// The break puts Unclickable into a second column, next to Sub.
TEST_F(MenuKeys, OpenAndCloseSubmenusAndCrossColumns) {
  Add(L"Inner", Add(L"Sub"));
  Add(L"Unclickable", nullptr, {qmfNoClick})->SetBreak(mbBreak);

  ExpectKeyHighlights(VK_DOWN, L"Sub");
  // Each of the three keys closes only the submenu and leaves its parent row highlighted, ready
  // for the next round.
  for (const int back : {VK_LEFT, VK_ESCAPE, VK_F3}) {
    // The submenu opens with no row highlighted, so the empty caption is that of the new window;
    // Down then enters it.
    ExpectKeyHighlights(VK_RIGHT, L"");
    ExpectKeyHighlights(VK_DOWN, L"Inner");
    ExpectKeyHighlights(back, L"Sub");
  }
  // Sub is in the first column, so Left wraps round to the last one. Return does nothing on an
  // item with qmfNoClick, and Right wraps back.
  ExpectKeyHighlights(VK_LEFT, L"Unclickable");
  ExpectKeyHighlights(VK_RETURN, L"Unclickable");
  ExpectKeyHighlights(VK_RIGHT, L"Sub");
  // The Alt key ends the whole menu with nothing chosen.
  FScript.Then([] { TypeKey(VK_MENU); });
  Run();
  EXPECT_TRUE(FClicks.empty());
}

// Cut and Copy share the marked letter C, so C only moves between them. Cancel has no marked
// letter and is left out of the cycle although it begins with C.
TEST_F(MenuKeys, ALetterChoosesItsOnlyMatchAndCyclesThroughSeveral) {
  Add(L"&Cut");
  Add(L"&Copy");
  Add(L"Cancel");
  Add(L"R&2D2", nullptr, {qmfNormalCaption});
  Add(L"2nd");

  ExpectKeyHighlights('C', L"&Cut");
  ExpectKeyHighlights('C', L"&Copy");
  ExpectKeyHighlights('C', L"&Cut");
  // A letter without a match leaves the highlight where it was.
  ExpectKeyHighlights('X', L"&Cut");
  // The keypad digit counts as 2. With qmfNormalCaption the ampersand in "R&2D2" marks nothing, so
  // "2nd" is the only match and is chosen at once.
  FScript.Then([] { TypeKey(VK_NUMPAD2); });
  Run();
  EXPECT_EQ(FClicks, TCaptions{L"2nd"});
}

// The steps form one chain: each starts from the highlight that the one before it left, so a step
// can't be moved or dropped alone. Result says whether the code was understood, not whether
// anything moved: {13, -1} gives 1 and stays on Two, while {5, 1} gives 0. The last step chooses
// Inner, which closes the menu and leaves no highlight.
TEST_F(MenuKeys, TheHostSteersByCodes) {
  Add(L"One");
  Add(L"Two");
  Add(L"Inner", Add(L"Sub"));
  const struct {
    int Code, Value, Result;
    const wchar_t* Highlighted;
  } steps[] = {
      {0, 1, 1, L"One"},  {1, 5, 1, L"Two"},  {3, -1, 1, L"One"},  {7, -1, 1, L"Sub"},  {7, 0, 1, L"Sub"},
      {10, 0, 1, L"Sub"}, {5, 1, 0, L"Sub"},  {13, 1, 1, L"Two"},  {13, -1, 1, L"Two"}, {40, 1, 1, L"One"},
      {14, 1, 1, L"Two"}, {41, 1, 1, L"Sub"}, {43, 1, 1, L""},     {42, 1, 1, L"Sub"},  {10, 1, 1, L""},
      {11, 1, 1, L"Sub"}, {43, 1, 1, L""},    {0, 1, 1, L"Inner"}, {10, 1, 1, L""},
  };
  for (const auto& step : steps) {
    FScript.Then([&step] {
      EXPECT_EQ(QuickMenuHostNavigate(step.Code, step.Value), step.Result) << step.Code;
      EXPECT_EQ(Highlighted(), step.Highlighted) << step.Code;
    });
  }
  Run();
  EXPECT_EQ(FClicks, TCaptions{L"Inner"});
  // With no menu open, a code that was accepted before is refused.
  EXPECT_EQ(QuickMenuHostNavigate(0, 1), 0);
}

TEST_F(MenuKeys, HintsAndHelpFollowTheHighlight) {
  TMenuItem* const submenu = Add(L"Sub");
  submenu->SetHint(L"short|long");
  submenu->SetHelpContext(7);
  Add(L"&Inner", submenu);
  FMenu->SetPopupComponent(FForm.get());
  int context = 0;
  const auto help = [&](int asked) { context = asked; };
  // The handler writes to a local variable, so the previous one has to be back in place when the
  // test ends.
  const TScopedValue<TEvent<void(int)>> onHelp(Application().OnHelp, help);
  SetGlobalHighVisibility(true);
  const TScopeExit restore([] { SetGlobalHighVisibility(false); });

  FScript.Then([&] {
    QuickMenuHostNavigate(0, 1);
    // Only the part of the hint after the bar is shown. Inner has no hint, so its caption serves,
    // without the ampersand.
    EXPECT_EQ(Application().Hint(), L"long");
    EXPECT_EQ(Application().HintControl(), FForm.get());
    QuickMenuHostNavigate(43, 1);
    QuickMenuHostNavigate(0, 1);
    EXPECT_EQ(Application().Hint(), L"Inner");
    // Posted, so that it is handled after this step and before the menu closes. Inner is
    // highlighted but has no help context of its own, and the 7 that arrives is the one set on
    // Sub.
    PostMessageW(FHost.Handle(), 0x4D, 0, 0);
  });
  FScript.Then(CloseActiveQuickMenu);
  Run();
  EXPECT_EQ(context, 7);
}

using MenuMouse = TMenuTest;

TEST_F(MenuMouse, AContextMenuIsOpenedHoveredThroughAndPickedFrom) {
  TMenuItem* const submenu = Add(L"Sub");
  TMenuItem* const deeper = Add(L"Deeper", submenu);
  TMenuItem* const leaf = Add(L"Leaf", deeper);
  TMenuItem* const plain = Add(L"Plain");
  FForm->SetPopupMenu(FMenu);

  // Windows open and close after a pause when the pointer only hovers, so the steps wait for the
  // number of windows instead of assuming it. Hovering opens Sub, moving to Plain closes it again,
  // and a click opens it once more.
  FScript.Then([&] { ClickAt(CenterOf(*FForm), mbRight); })
      .When(WindowsAre(1), [&] { MoveMouse(At(submenu)); })
      .When(WindowsAre(2), [&] { MoveMouse(At(plain)); })
      .When(WindowsAre(1), [&] { ClickAt(At(submenu)); })
      .When(WindowsAre(2), [&] { MoveMouse(At(deeper)); })
      .When(WindowsAre(3), [&] {
        // The host stays the active window even with three menu windows open.
        EXPECT_EQ(GetActiveWindow(), FHost.Handle());
        ClickAt(At(leaf));
      });
  Finish();
  EXPECT_EQ(FClicks, TCaptions{L"Leaf"});
}

// Whatever the timer was counting for before, a row with children is waited on for the opening's time.
TEST_F(MenuMouse, ThePauseOnARowIsTimedByWhetherItHasChildren) {
  TMenuItem* const open = Add(L"Open");
  Add(L"Inner", open);
  TMenuItem* const plain = Add(L"Plain");
  TMenuItem* const disabled = Add(L"Disabled");
  Add(L"Unreachable", disabled);
  disabled->SetEnabled(false);

  FScript.Then([&] {
    // A failed assertion leaves this step early, and without this the menu would stay open and Run
    // would not return.
    const TScopeExit close([] { CloseActiveQuickMenu(); });
    TMenuSession& session = *TMenuSession::Active();
    TQuickPopupMenuWindow& root = *Top();
    const TQuickTimer& timer = session.HoverTimer();
    session.Choose(root, open->MenuIndex());
    ASSERT_EQ(OpenWindows(), 2);
    // Rows with and without children alternate, so an interval left over from the previous row
    // would be caught at each turn. Disabled counts as a row with children although it can't be
    // opened.
    const struct {
      TMenuItem* Item;
      int IntervalMs;
    } pauses[] = {{plain, 450}, {disabled, 300}, {plain, 450}, {open, 300}};
    for (const auto& [item, interval] : pauses) {
      session.Hover(root, item->MenuIndex());
      EXPECT_TRUE(timer.Enabled()) << item->Caption();
      EXPECT_EQ(timer.Interval(), interval) << item->Caption();
    }
  });
  Run();
}

TEST_F(MenuMouse, TheReleaseOfTheOpeningPressChoosesOnlyAfterADrag) {
  Add(L"One");
  Add(L"Two");
  TMenuItem* const three = Add(L"Three");
  const auto open = [&](TObject*, TMouseButton, TShiftState, int, int) {
    // The menu opens under the pointer while the button is still down. The offset of ten pixels
    // puts the pointer inside the window, so the release lands on the menu.
    FMenu->Popup(CursorPos().X - 10, CursorPos().Y - 10);
  };
  FForm->OnMouseDown = open;

  for (const TMouseButton button : {mbLeft, mbRight}) {
    // The first press is released without a move, and the menu must still be there to be closed.
    // The second is moved to Three before the release, which chooses it. The button is captured by
    // value because the steps run after the loop has ended.
    FScript.Then([&] { MoveMouse(CenterOf(*FForm)); })
        .Then([button] { PressMouse(button); })
        .When(WindowsAre(1), [button] { ReleaseMouse(button); })
        .Then([] { EXPECT_TRUE(CloseActiveQuickMenu()); })
        .Then([button] { PressMouse(button); })
        .When(WindowsAre(1), [&] { MoveMouse(At(three)); })
        .Then([button] { ReleaseMouse(button); });
  }
  Finish();
  EXPECT_EQ(FClicks, (TCaptions{L"Three", L"Three"}));
}

TEST_F(MenuMouse, AClickOutsideClosesAndIsPassedOnAsTheOptionsSay) {
  Add(L"Item");
  FMenu->SetPopupComponent(FForm.get());
  size_t presses = 0;
  const auto countPress = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
  FForm->OnMouseDown = countPress;

  // A press on the host is passed on unless poEatClicks is set. A press on the popup component,
  // here the form, is swallowed unless poClickAnyOutside is set.
  const struct {
    TQuickPopupOptions Options;
    TPoint Point;
    size_t PassedOn;
  } cases[] = {
      {{}, kOnHost, 1},
      {{poEatClicks}, kOnHost, 0},
      {{}, CenterOf(*FForm), 0},
      {{poClickAnyOutside}, CenterOf(*FForm), 1},
  };
  for (const auto& [options, point, passedOn] : cases) {
    // A press may arrive at the form's handler or as a message at the host, so both are added up.
    // The totals grow from case to case, hence the difference.
    const auto received = [&] { return presses + FHost.Received(WM_LBUTTONDOWN).size(); };
    const size_t before = received();
    FMenu->SetOptions(options);
    FScript.Then([point = point] { ClickAt(point); });
    Run();
    EXPECT_EQ(received() - before, passedOn) << options.Bits();
  }
  EXPECT_TRUE(FClicks.empty());
}

TEST_F(MenuMouse, FlagsAndDoubleClicksDecideWhatAClickDoes) {
  TMenuItem* const sticky = Add(L"Sticky", nullptr, {qmfNoClose});
  TMenuItem* const inert = Add(L"Inert", nullptr, {qmfNoClick});
  TMenuItem* const disabled = Add(L"Disabled");
  disabled->SetEnabled(false);
  TMenuItem* const submenu = Add(L"Sub");
  Add(L"Other", submenu);
  Add(L"Usual", submenu)->SetDefault(true);

  // A right click chooses Sticky and leaves the menu open for the clicks that follow, and those on
  // Inert and Disabled add nothing. The left click on Sticky is what closes the menu.
  FScript.Then([&] { ClickAt(At(sticky), mbRight); })
      .Then([&] { ClickAt(At(inert)); })
      .Then([&] { ClickAt(At(disabled)); })
      .Then([&] {
        EXPECT_EQ(FClicks, TCaptions{L"Sticky"});
        ClickAt(At(sticky));
      });
  Run();
  FScript.Then([&] { DoubleClickAt(At(sticky), mbRight); });
  Run();
  FScript.Then([&] { DoubleClickAt(At(submenu)); });
  Run();
  // The first two clicks come from the first run. The double click adds only one Sticky, and a
  // double click on Sub chooses its default child, not its first.
  EXPECT_EQ(FClicks, (TCaptions{L"Sticky", L"Sticky", L"Sticky", L"Usual"}));
}

TEST_F(MenuMouse, ATouchLeavesAStickyItemsMenuOpenAndKeepsItsOriginWhenPassedOn) {
  TMenuItem* const sticky = Add(L"Sticky", nullptr, {qmfNoClose});
  // While this is in place, messages count as coming from a touch. The plus turns the lambda into
  // a plain function pointer.
  const TScopedValue touch(
      SystemServices.GetMessageExtraInfo, +[] { return LPARAM{0xFF515780}; });
  // The second step waits for the window that a left click of the mouse would have closed, and
  // then taps outside to end the menu.
  FScript.Then([&] { ClickAt(At(sticky)); }).When(WindowsAre(1), [] { ClickAt(kOnHost); });
  Run();
  EXPECT_EQ(FClicks, TCaptions{L"Sticky"});
  EXPECT_EQ(FHost.Received(WM_LBUTTONDOWN), std::vector<WPARAM>{MK_LBUTTON | MK_TOUCH});
}

TEST_F(MenuMouse, DraggingAnItemOutChoosesItAndKeepsOneWindow) {
  TMenuItem* const item = Add(L"A draggable item", nullptr, {qmfDraggable});
  TRect row;
  for (int round = 0; round < 2; ++round) {
    FScript.Then([&] { MoveMouse(At(item)); })
        .Then([] { PressMouse(); })
        .Then([] { MoveMouseBy(8, 0); })
        .When(WindowsAre(1),
              [&] {
                row = Top()->RowOnScreen(0);
                MoveMouseBy(1, 0);
              })
        .When(WindowsAre(0), [] { ReleaseMouse(); });
    Run();
    // The count is the same after the second round, so a further drag adds no window.
    EXPECT_EQ(CountMenuWindows(), 1);
  }
  EXPECT_EQ(FClicks.size(), 2u);
  EXPECT_TRUE(FMenu->ChosenByDrag());
  EXPECT_EQ(FMenu->DragImage()->GetBounds().Size(), row.Size());
  // If the pointer is at (40, 10) inside the row, the offset is (41, 11).
  EXPECT_EQ(FMenu->GrabOffset(), CursorPos() - row.TopLeft() + (TPoint{1, 1}));
  FMenu->Free();
}

TEST_F(MenuMouse, TheWheelStepsTheHighlightAndTakesThePointerAlong) {
  TMenuItem* const first = Add(L"First");
  TMenuItem* const last = Add(L"Last");
  first->SetEnabled(false);
  last->SetEnabled(false);
  FScript.Then([] { MoveMouse(kOnHost); })
      .Then([] { TurnWheel(-1); })
      .Then([&] {
        // Both rows are disabled, so the wheel must leave the pointer alone too.
        EXPECT_EQ(CursorPos(), kOnHost) << "there is no row to step to";
        first->SetEnabled(true);
        last->SetEnabled(true);
        TurnWheel(1);
      })
      .Then([&] {
        // With nothing highlighted, turning up enters at the last row, and the pointer moves there
        // with it. Turning down from there wraps to the first.
        EXPECT_EQ(Highlighted(), L"Last");
        EXPECT_EQ(Top()->RowAtScreen(CursorPos()), 1);
        TurnWheel(-1);
      })
      .Then([] { EXPECT_EQ(Highlighted(), L"First"); })
      .Then(CloseActiveQuickMenu);
  Run();
}

using MenuPlacement = TMenuTest;

TEST_F(MenuMouse, TheMiddleAndSideButtonsOutsideCloseItAndArePassedOn) {
  Add(L"Item");
  // Each button is paired with the message that the host must receive exactly once.
  const std::pair<TMouseButton, UINT> presses[] = {{mbMiddle, WM_MBUTTONDOWN}, {mbX1, WM_XBUTTONDOWN}};
  for (const auto& [button, message] : presses) {
    const size_t before = FHost.Received(message).size();
    FScript.Then([button = button] { ClickAt(kOnHost, button); });
    Run();
    EXPECT_FALSE(IsQuickMenuOpen());
    EXPECT_EQ(FHost.Received(message).size() - before, 1u) << int(button);
  }
  EXPECT_TRUE(FClicks.empty());
}

TEST_F(MenuPlacement, TheRootWindowIsAlignedAndKeptOnTheScreen) {
  Add(L"Item");
  TRect bounds;
  // Opens the menu at a point and returns its bounds. They are copied from inside the script,
  // since the window is gone once Run returns.
  const auto boundsAt = [&](TPoint point) {
    FScript.Then([&] {
      bounds = Top()->BoundsRect();
      CloseActiveQuickMenu();
    });
    Run(point);
    return bounds;
  };
  EXPECT_EQ(boundsAt(kMenuPoint).TopLeft(), kMenuPoint);
  const TRect workArea = Screen().WorkAreaRect();
  // The requested corner lies outside, so the window is pushed back to one pixel from the right
  // and 16 from the bottom: a work area ending at (1920, 1040) gives (1919, 1024).
  EXPECT_EQ(boundsAt(workArea.BottomRight()).BottomRight(), workArea.BottomRight() - (TPoint{1, 16}));

  FMenu->SetAlignment(paRight);
  // Right is exclusive, so with paRight the column of the point still belongs to the window.
  // Popup_Left ends just before that column.
  EXPECT_EQ(boundsAt(kMenuPoint).Right, kMenuPoint.X + 1);
  FMenu->SetAlignment(paLeft);
  FMenu->SetPopupAlign(Popup_Left);
  EXPECT_EQ(boundsAt(kMenuPoint).Right, kMenuPoint.X);
  FMenu->SetPopupAlign(Popup_Top);
  EXPECT_EQ(boundsAt(kMenuPoint).Bottom, kMenuPoint.Y);
}

TEST_F(MenuPlacement, SubmenusFlipAtTheEdgeAndStayFlipped) {
  // Default items open their submenus at once.
  TMenuItem* parent = nullptr;
  // Each item becomes the parent of the next, which gives three windows, the last of them with a
  // row that has no children.
  for (int depth = 0; depth < 3; ++depth) {
    parent = Add(L"A fairly long caption", parent);
    parent->SetDefault(true);
  }
  std::vector<TRect> windows;
  const auto noteBounds = [&](TObject*, TQuickPopupMenuWindow& window) { windows.push_back(window.BoundsRect()); };
  FMenu->OnCloseWindow = noteBounds;
  for (const bool atEdge : {false, true}) {
    windows.clear();
    FScript.When(WindowsAre(3), CloseActiveQuickMenu);
    // From x = 100 there is room to the right. From the right edge of the work area both submenus
    // have to open to the left.
    Run({atEdge ? Screen().WorkAreaRect().Right : 100, 200});
    ASSERT_EQ(windows.size(), 3u);
    // The windows are noted as they close: the root first, then the deepest, then the middle one.
    // The pairs put them back into parent and child.
    for (const auto& [outer, inner] : {std::pair(windows[0], windows[2]), std::pair(windows[2], windows[1])}) {
      EXPECT_EQ(inner.Top, outer.Top);
      EXPECT_NEAR(atEdge ? inner.Right : inner.Left, atEdge ? outer.Left : outer.Right, 5);
    }
  }
}

TEST_F(MenuPlacement, AMenuWiderThanTheScreenScrollsByKeysWheelBarAndPan) {
  for (int index = 0; index < 40; ++index) Add(L"The item in column " + std::to_wstring(index))->SetBreak(mbBarBreak);
  // The window's position follows that of its bar, so scrolling is over when the two agree.
  const auto settled = [] { return Top()->ScrollPosition() == Top()->ScrollBar().Position(); };
  // The position is taken by reference. The conditions are all built while it is still 0, and each
  // has to compare with the value stored by the step before it.
  const auto movedFrom = [&](const int& position) {
    return [&] { return settled() && Top()->ScrollPosition() != position; };
  };
  const auto pan = [](TSet<TGestureFlag> flags, int x) {
    bool handled = false;
    Top()->HandleGesture({.GestureID = igiPan, .Location = {x, 5}, .Flags = flags}, handled);
    EXPECT_TRUE(handled);
  };
  int position = 0;
  TMenuItem* pointedAt = nullptr;

  FScript.Then([] { MoveMouse(kOnHost); })
      .Then([] { TypeKey(VK_END); })
      .Then([&] {
        EXPECT_EQ(Top()->Width(), Screen().WorkAreaRect().Width() - 2);
        EXPECT_TRUE(PointInRect(Top()->InsideOnScreen(), Top()->RowOnScreen(39).BottomRight()));
        TypeKey(VK_HOME);
      })
      .Then([] {
        EXPECT_EQ(Top()->ScrollPosition(), 0);
        TurnWheel(-1);
      })
      .When(movedFrom(position),
            [&] {
              position = Top()->ScrollPosition();
              EXPECT_GT(position, 0);
              // Dragging from 500 to 400 pulls the content 100 pixels to the left, so the position
              // must grow by 100.
              pan({gfBegin}, 500);
              pan({}, 400);
            })
      .When(movedFrom(position),
            [&] {
              // The exchange hands back the old position for the sum and stores the new one for
              // the next condition, so 60 followed by 160 would pass.
              EXPECT_EQ(Top()->ScrollPosition(), std::exchange(position, Top()->ScrollPosition()) + 100);
              const TNumBar& bar = Top()->ScrollBar();
              ClickAt(bar.ClientToScreen({bar.Width() - 5, 5}));
            })
      .When(movedFrom(position), [&] {
        EXPECT_GT(Top()->ScrollPosition(), position);
        EXPECT_EQ(GetActiveWindow(), FHost.Handle());
        // The item is looked up by its place on the screen after the scrolling, so the click also
        // proves that drawn rows and hit testing have moved together.
        const TPoint point{600, Top()->RowOnScreen(0).Top + 5};
        pointedAt = Top()->ItemOfRow(Top()->RowAtScreen(point));
        ClickAt(At(pointedAt));
      });
  Run();
  // The script may have ended before an item was found, and the next line reads its caption.
  ASSERT_NE(pointedAt, nullptr);
  EXPECT_EQ(FClicks, TCaptions{pointedAt->Caption()});
}

TEST_F(MenuPlacement, ScrollingLeavesThePixelsThatAFullRepaintWould) {
  for (int index = 0; index < 6; ++index) Add(L"Column " + std::to_wstring(index))->SetBreak(mbBarBreak);
  FMenu->SetOptions({poSingleColumn});
  FScript.Then([] {
    // The window is fully painted first, so that the scroll has finished pixels to move.
    Top()->Update();
    Top()->ScrollBar().ScrollTo(45, /*notify=*/true);
    EXPECT_EQ(Top()->ScrollPosition(), 45);
    // Paints what the scroll has left invalid. The result is then compared with a repaint of the
    // whole window at the same position.
    Top()->Update();
    const TWindowPixels scrolled = ReadWindowPixels(Top()->Handle());
    Top()->Repaint();
    EXPECT_TRUE(scrolled == ReadWindowPixels(Top()->Handle()));
    CloseActiveQuickMenu();
  });
  Run();
}

}  // namespace
}  // namespace evo
