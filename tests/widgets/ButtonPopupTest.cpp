/*
 * Checks when and where a button opens its popup menu, and what the button looks like meanwhile.
 * Most tests use a stock menu that returns at once, so NotePopup records the button's state from
 * inside the opening and the test compares it afterwards. The test of the quick menu meets a real
 * menu loop and drives it with a script. The last test destroys the form and the menu from within
 * the menu's own event.
 */
#include "tests/widgets/ButtonFixture.h"
#include "widgets/QuickPopup.h"

namespace evo {
namespace {

/// Its menu is the class library's, which shows nothing and returns at once.
class ButtonPopupTest : public TButtonFixture<TQuickBtn> {
 protected:
  ButtonPopupTest() {
    FButton->SetStayDown(false);
    FButton->SetPopupMenu(FMenu.get());
    FMenu->OnPopup = Bind<&ButtonPopupTest::NotePopup>(this);
  }

  // Once the click has returned, the button has risen and its corners are round again, so this is
  // the only moment to see how it looked with the menu open.
  void NotePopup(TObject*) {
    ++FPopups;
    FWasDown = FButton->Down();
    FCorners = FButton->Corners();
  }

  TOwned<TPopupMenu> FMenu = CreateOwned<TPopupMenu>();
  int FPopups = 0;
  bool FWasDown = false;
  TBtnCorners FCorners{};
};

TEST_F(ButtonPopupTest, TheMenuLinesUpWithTheSideThatItOpensOn) {
  constexpr TBtnCornerStyle kRound = BC_Rounded_Light;
  // Points are relative to the button, which is 120 by 24: below it, a left-aligned menu starts at
  // x = 1 and a centred one at 60. Corners run clockwise from the top left, so a menu on the right
  // squares the second and third. Popup_Left leaves all four round.
  const struct {
    TPopupAlign Align;
    TPopupAlignment MenuAlignment;
    TPoint Point;
    TBtnCorners Corners;
  } cases[] = {
      {Popup_Right, paLeft, {118, 1}, {kRound, BC_Square, BC_Square, kRound}},
      {Popup_Bottom, paLeft, {1, 22}, {kRound, kRound, BC_Square, BC_Square}},
      {Popup_Bottom, paCenter, {60, 22}, {kRound, kRound, BC_Square, BC_Square}},
      {Popup_Top, paRight, {119, 2}, {BC_Square, BC_Square, kRound, kRound}},
      {Popup_Left, paLeft, {1, 22}, UniformCorners(kRound)},
  };
  FButton->SetStyle(FS_Glass);
  FButton->SetOptions({tbBorder, tbFlatCornersOnPopup});
  FButton->SetAllCorners(kRound);
  FButton->SetPopupButton(mbLeft);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Align);
    FButton->SetPopupAlign(test.Align);
    FMenu->SetAlignment(test.MenuAlignment);
    ClickAt(Inside());
    EXPECT_EQ(FButton->ScreenToClient(FMenu->PopupPoint()), test.Point);
    EXPECT_EQ(FCorners, test.Corners);
    EXPECT_EQ(FButton->Corners(), UniformCorners(kRound));
    EXPECT_TRUE(FWasDown && !FButton->Down());
  }
  EXPECT_EQ(FMenu->PopupComponent(), FButton);
  // A press that opens the menu is not a click.
  EXPECT_EQ(FClicks, 0);
  EXPECT_EQ(FButton->Perform(QM_HASPOPUP), 1);
}

TEST_F(ButtonPopupTest, ARightClickOpensTheMenuOnceWhoeverDoesIt) {
  FButton->SetOptions2({tbKeepStateOnPopup});
  ClickAt(Inside(), mbRight);
  EXPECT_EQ(FPopups, 1);
  EXPECT_FALSE(FWasDown);

  // Popup_Normal opens the menu at the pointer instead of along a side.
  FButton->SetPopupAlign(Popup_Normal);
  ClickAt(Inside(), mbRight);
  EXPECT_EQ(FPopups, 2);
  EXPECT_EQ(FMenu->PopupPoint(), Inside());

  FButton->SetPopupMenu(nullptr);
  FForm->SetPopupMenu(FMenu.get());
  ClickAt(Inside(), mbRight);
  EXPECT_EQ(FPopups, 2) << "the form's menu is not the button's";
}

TEST_F(ButtonPopupTest, BeforePopupMaySupplyTheMenuAndMoveIt) {
  auto supply = [&](TObject*, TPoint& point) {
    FButton->SetPopupMenu(FMenu.get());
    point = {7, 9};
  };
  // The button has no menu when ShowPopup is called, so it must look for one only after the event
  // has run.
  FButton->SetPopupMenu(nullptr);
  FButton->BeforePopup = supply;
  FButton->SetPopupButton(mbLeft);
  FButton->ShowPopup(ppAtButton);
  EXPECT_EQ(FMenu->PopupPoint(), FButton->ClientToScreen({7, 9}));
  MoveMouse(Outside());
  // The handler sets {7, 9} again, but at the cursor the pointer's place wins.
  FButton->ShowPopup(ppAtCursor);
  EXPECT_EQ(FMenu->PopupPoint(), Outside());
}

TEST_F(ButtonPopupTest, AQuickMenuBorrowsTheButtonsColoursAndHoldsItsEffect) {
  const TStillLook still;
  const auto menu = CreateOwned<TQuickPopupMenu>();
  AddQuickMenuItem(menu->Items(), -1, L"Item");
  TColor back = 0;
  auto noteLook = [&](TObject*, TQuickPopupMenuWindow& window) { back = window.Look().BackColor; };
  menu->OnOpenWindow = noteLook;
  FButton->SetPopupMenu(menu.get());
  FButton->SetOptions({tbOwnPopupProp});
  // Red is the low byte of a TColor, so a menu that takes on this colour has more red than blue.
  FButton->SetColor(0x000060);
  FButton->SetFXType(FX_Blend);
  FButton->SetFXWhen(FX_OnOver);

  TScript script;
  // The click stays in the menu's loop, so the later steps run inside it. The pointer has left,
  // yet the hover effect must still be at 1. The second ShowPopup has to close the menu, or the
  // wait below fails.
  script.Then([&] { ClickAt(Inside(), mbRight); }).When(IsQuickMenuOpen, [&] { MoveMouse(Outside()); }).Then([&] {
    EXPECT_EQ(FButton->EffectFraction(), 1);
    FButton->ShowPopup(ppAtCursor);
  });
  ASSERT_TRUE(PumpUntil([&] { return script.Finished() && !IsQuickMenuOpen(); }));
  EXPECT_GT(GetRValue(back), GetBValue(back));
  // Whatever the button changed for the time of the menu is back: the menu has the test's handler,
  // and the effect follows the pointer again and has fallen.
  EXPECT_EQ(menu->OnOpenWindow, TOnOpenWindow(noteLook));
  EXPECT_EQ(FButton->FXWhen(), FX_OnOver);
  EXPECT_EQ(FButton->EffectFraction(), 0);
}

TEST_F(ButtonPopupTest, TheButtonAndTheMenuMayBothGoWhileItIsOpen) {
  auto destroy = [&](TObject*) {
    FForm.reset();
    FMenu.reset();
  };
  // Replaces NotePopup, which would touch the button. Resetting the form takes the button with it,
  // in the middle of its own mouse handling.
  FMenu->OnPopup = destroy;
  FButton->SetFXType(FX_Blend);
  FButton->SetFXWhen(FX_OnOver);
  ClickAt(Inside(), mbRight);
  EXPECT_FALSE(FButton);
  EXPECT_EQ(FClock.CallbackCount(), 0);
}

}  // namespace
}  // namespace evo
