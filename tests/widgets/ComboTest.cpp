/*
 * Checks how a combo box turns its list of items into values, captions and a menu, and how wheel,
 * mouse, keys and host codes choose from it. Values count only the items that can be chosen, while
 * the menu's tags and the item events use the place in the list, separators included. WithOpenMenu
 * clicks the box and feeds input into the loop of the real menu. NoteWindow catches the menu's
 * window as it opens, so that tests can aim at it and see it go.
 */
#include "tests/widgets/ButtonFixture.h"
#include "widgets/QuickCombo.h"
#include "widgets/QuickPopup.h"

namespace evo {
namespace {

/// Answers the request for a name by itself.
class TScriptedCombo : public TQuickCombo {
 public:
  using TQuickCombo::TQuickCombo;

  // Must be set before a test asks for a rename, as calling an empty std::function throws.
  std::function<bool(std::wstring& name)> Answer;

 protected:
  bool AskForName(TPoint, std::wstring& name) override { return Answer(name); }
};

class ComboTest : public TButtonFixture<TScriptedCombo> {
 protected:
  ComboTest() {
    // Items that start with a dash are separators, with or without a title. So the values 0, 1 and
    // 2 stand for the items at 0, 2 and 4.
    FButton->Items().Assign({L"Pear", L"-", L"Fig & date", L"-Others", L"Apple\\red"});
    FButton->OnOpenWindow = Bind<&ComboTest::NoteWindow>(this);
  }

  /// Clicks the combo box, and runs `input` inside the loop of its menu.
  void WithOpenMenu(std::function<void()> input) {
    // The click does not return until the menu's loop ends, so the input cannot simply follow it.
    // It waits as a second step that runs once the menu's window shows.
    TScript script;
    script.Then([&] { ClickAt(Inside()); }).When([&] { return FWindow && FWindow->Showing(); }, std::move(input));
    ASSERT_TRUE(PumpUntil([&] { return script.Finished() && !IsQuickMenuOpen(); }));
    PumpMessages();
  }

  void NoteWindow(TObject*, TQuickPopupMenuWindow& window) { FWindow = &window; }

  TStillLook FStill;
  TWatch<TQuickPopupMenuWindow> FWindow;
};

TEST_F(ComboTest, ValuesSkipSeparatorsAndFollowTheItems) {
  EXPECT_EQ(FButton->Max(), 2);
  // The ampersand is doubled in the caption, or it would be taken for an accelerator mark.
  FButton->SetValue(1);
  EXPECT_EQ(FButton->Caption(), L"Fig && date");
  // 9 is cut to the highest value, 2. The next call then changes nothing, so one change is counted
  // for both.
  FButton->SetValueEx(9, true);
  FButton->SetValueEx(2, true);
  EXPECT_EQ(FButton->Caption(), L"Apple\\red");
  EXPECT_EQ(FChanges, 1);

  // The value 2 no longer exists, so the box falls back to the one item left. With no choice to
  // offer, it also opens no menu.
  FButton->Items().Assign({L"Only"});
  EXPECT_EQ(FButton->Caption(), L"Only");
  EXPECT_FALSE(FButton->Options().Has(tbDownArrow));
  ClickAt(Inside());
  EXPECT_FALSE(FWindow);

  FButton->Items().Clear();
  TurnWheel(1);
  ClickAt(Inside(), mbX1);
  EXPECT_EQ(FButton->Value(), 0);
  EXPECT_EQ(FButton->Caption(), L"");
  EXPECT_EQ(FChanges, 1);
}

TEST_F(ComboTest, AValueMayBeLoadedBeforeItsItems) {
  auto decorate = [](TObject*, int, std::wstring& text) { text += L"!"; };
  const auto combo = CreateOwned<TQuickCombo>();
  combo->BeginLoading();
  // There are no items yet, so the value is out of range. It must be kept until loading ends, and
  // not cut to 0.
  combo->SetValue(1);
  combo->SetOption(tbGlyphFromValue, true);
  combo->Items().Add(L"A");
  combo->Items().Add(L"B");
  combo->OnGetText = decorate;
  combo->EndLoading();
  EXPECT_EQ(combo->Caption(), L"B!");
  EXPECT_EQ(combo->ILIndex(), 1);
}

TEST_F(ComboTest, TheWheelAndTheExtraButtonsStepRound) {
  MoveMouse(Inside());
  const auto valuesAfter = [&](std::initializer_list<int> turns) {
    std::vector<int> values;
    for (const int turn : turns) {
      TurnWheel(turn);
      values.push_back(FButton->Value());
    }
    return values;
  };
  // A turn of -1 moves on to the next value and wraps from 2 to 0. A turn of 1 goes back, from 0
  // to 2.
  EXPECT_EQ(valuesAfter({-1, -1, -1, 1}), (std::vector{1, 2, 0, 2}));
  // In sorted order the values read 2, 1, 0 for Apple, Fig and Pear, and the wheel follows that
  // order.
  FButton->SetOptions2({tbSorted});
  EXPECT_EQ(valuesAfter({-1, -1, -1}), (std::vector{1, 0, 2}));
  // Becomes value 3 and sorts behind Apple, so the wheel goes from 2 to 3 and then to 1.
  FButton->Items().Add(L"Banana");
  EXPECT_EQ(valuesAfter({-1, -1}), (std::vector{3, 1}));

  FButton->SetValue(3);
  // The extra buttons step by value even when sorted: from 3 round to 0, though Fig, value 1,
  // comes next in the menu. With the nine turns above they make the 11 changes, as SetValue
  // reports none.
  ClickAt(Inside(), mbX1);
  EXPECT_EQ(FButton->Value(), 0);
  ClickAt(Inside(), mbX2);
  EXPECT_EQ(FButton->Value(), 3);
  EXPECT_EQ(FChanges, 11);
}

TEST_F(ComboTest, TheMiddleButtonAndAltReset) {
  FButton->SetDefaultValue(1);
  ClickAt(Inside(), mbMiddle);
  EXPECT_EQ(FButton->Value(), 1);
  FButton->SetValue(2);
  {
    const THeldKey alt(VK_MENU);
    ClickAt(Inside());
    // Keeps the release of Alt from entering the host's menu.
    TypeKey(VK_CONTROL);
  }
  EXPECT_EQ(FButton->Value(), 1);
  EXPECT_FALSE(FWindow);
}

TEST_F(ComboTest, TheMenuCarriesIndexesHintsAndFlags) {
  auto flag = [](TObject*, int index, TCIFlags& flags) {
    // The tag is set before the handler runs, so a handler can rely on it.
    EXPECT_EQ(TQuickCombo::ItemBeingSetUp()->Tag(), index);
    if (index == 0) flags = {CIDisabled, CIBreak};
    if (index == 1) flags = {CIHidden};
    if (index == 2) flags = {CIChecked, CICheckable};
  };
  FButton->OnGetItemFlags = flag;
  FButton->Hints().Assign({L"Green"});
  FButton->SetOptions2({tbSorted});
  FButton->SetValue(2);
  auto ignore = [](TObject*) {};
  const auto menu = CreateOwned<TQuickPopupMenu>();
  FButton->BuildMenu(menu->Items(), ignore);

  std::vector<intptr_t> tags;
  std::vector<const TMenuItem*> byIndex(5);
  for (const TMenuItem* item : menu->Items()->Items()) {
    if (!item->IsLine()) tags.push_back(item->Tag());
    // Separators carry tags too: the item at 1 is the plain line that the handler hides.
    byIndex.at(size_t(item->Tag())) = item;
  }
  // Sorted by name, the tags show places in the list and not values. The current value, 2, is the
  // item at 4, the default one below.
  ASSERT_EQ(tags, (std::vector<intptr_t>{4, 2, 0}));
  EXPECT_TRUE(!byIndex[0]->Enabled() && byIndex[0]->Break() == mbBarBreak && byIndex[0]->Hint() == L"Green");
  EXPECT_FALSE(byIndex[1]->Visible());
  EXPECT_TRUE(byIndex[2]->Checked() && byIndex[2]->AutoCheck() && !byIndex[2]->Default());
  EXPECT_TRUE(byIndex[4]->Default() && byIndex[4]->Caption() == L"Apple\\red");
  EXPECT_EQ(MenuPathSeparator, L"\\");
}

TEST_F(ComboTest, IsPickedFromByMouse) {
  // The box may widen the menu through these shared settings, so they must read the same once it
  // has closed.
  const int minWidth = DefaultMenuProp().MinWidth;
  WithOpenMenu([&] {
    EXPECT_TRUE(FButton->Down());
    const TRect menu = FWindow->BoundsRect();
    EXPECT_NEAR(menu.Left, FButton->ClientOrigin().X, 3);
    EXPECT_NEAR(menu.Top, FButton->ClientOrigin().Y + 24, 3);
    EXPECT_GE(menu.Width(), 116);
    // A point 12 above the bottom edge falls on the last item, Apple, which is value 2.
    ClickAt({menu.Left + 40, menu.Bottom - 12});
  });
  EXPECT_EQ(FButton->Value(), 2);
  EXPECT_EQ(FChanges, 1);
  EXPECT_FALSE(FButton->Down());
  EXPECT_EQ(DefaultMenuProp().MinWidth, minWidth);
}

TEST_F(ComboTest, IsPickedFromByKeys) {
  WithOpenMenu([] {
    for (const int key : {VK_DOWN, VK_RETURN}) TypeKey(key);
  });
  EXPECT_EQ(FButton->Value(), 1) << "the menu opens on the current item";
  WithOpenMenu([] {
    // Escape closes the menu without a choice, so the count stays at the one change from before.
    for (const int key : {VK_DOWN, VK_ESCAPE}) TypeKey(key);
  });
  EXPECT_EQ(FChanges, 1);
}

TEST_F(ComboTest, IsPickedFromByHostCodes) {
  WithOpenMenu([] {
    constexpr int kJog = 0, kEnter = 10, kDown = 41;
    // The jog and the down code each move one item on, from value 0 to 1 and then 2, and the last
    // code picks it. A result of 1 means the menu took the code.
    for (const int code : {kJog, kDown, kEnter}) EXPECT_EQ(QuickMenuHostNavigate(code, 1), 1);
  });
  EXPECT_EQ(FButton->Value(), 2);
}

TEST_F(ComboTest, ASecondClickOnlyClosesTheMenu) {
  // The click lands on the box while its menu is open. It must neither choose an item nor open the
  // menu again.
  WithOpenMenu([&] { ClickAt(Inside()); });
  EXPECT_FALSE(FButton->Down());
  EXPECT_EQ(FChanges + FClicks, 0);
}

TEST_F(ComboTest, MayBeDestroyedUnderItsOpenMenu) {
  const int minWidth = DefaultMenuProp().MinWidth;
  // Runs inside the loop that the box itself started, so the box dies with its own click still in
  // progress. The window, the mouse capture and the shared settings must still be cleaned up.
  WithOpenMenu([&] { FForm.reset(); });
  EXPECT_FALSE(FButton);
  EXPECT_TRUE(PumpUntil([&] { return !FWindow; }));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(DefaultMenuProp().MinWidth, minWidth);
}

TEST_F(ComboTest, RenamesTheCurrentItemWhateverSeparatorsPrecedeIt) {
  auto shout = [](TObject*, std::wstring& text) { text += L"!"; };
  FButton->OnAcceptEdit = shout;
  FButton->SetOption(tbCanEdit, true);
  // Value 1 is the item at 2, because of the separator at 1. The new name must go to 2.
  FButton->SetValue(1);
  for (const bool confirmed : {false, true}) {
    FButton->Answer = [=](std::wstring& name) {
      // Takes the name that is offered, with its ampersand single, and puts the new one in its
      // place. Both passes see the old name, since the first one is declined.
      EXPECT_EQ(std::exchange(name, L"Plum"), L"Fig & date");
      return confirmed;
    };
    ClickAt(Inside(), mbRight);
  }
  EXPECT_EQ(FButton->Items()[1], L"-");
  EXPECT_EQ(FButton->Items()[2], L"Plum!");
  EXPECT_EQ(FButton->Caption(), L"Plum!");

  // Empties the list while the name is being asked for, so the item to rename is gone when the
  // answer arrives, and nothing may be written.
  FButton->Answer = [&](std::wstring&) {
    FButton->Items().Clear();
    return true;
  };
  ClickAt(Inside(), mbRight);
  EXPECT_EQ(FButton->Items().Count(), 0);
}

}  // namespace
}  // namespace evo
