/*
 * Drives a menu bar that mirrors the test menu FMenu, and checks how the bar shares out its width,
 * opens and switches menus, and paints an open entry. Each test adds its items first and then
 * hands the menu to the bar, again after later changes. Input is queued as steps in FScript, where
 * a When step waits for its condition, and FClicks collects the captions of the items clicked.
 */
#include "graphics/DIBmp.h"
#include "support/ColorTools.h"
#include "tests/widgets/MenuTest.h"
#include "toolkit/ControlTools.h"
#include "toolkit/Painting.h"
#include "widgets/NewMenu.h"

namespace evo {
namespace {

class MenuBar : public TMenuTest {
 protected:
  MenuBar() {
    FBar->SetBounds(0, 0, 300, 24);
    FBar->SetParent(FForm.get());
  }

  // The inner call makes the entry, the outer one its only child. The child is returned, so the
  // entry itself is reached through Parent().
  TMenuItem* AddEntry(const std::wstring& caption) { return Add(L"In " + caption, Add(caption)); }
  TPoint AtEntry(int index) const {
    const TNewMenuItem& entry = FBar->Entries().at(index);
    return FBar->ClientToScreen({(entry.Left + entry.Right) / 2, 12});
  }
  // The condition may be asked before a window is open, hence the test of Top() first.
  TCondition EntryIsOpen(int index) const {
    return [this, index] { return Top() && Top()->ShownItem() == FBar->Entries().at(index).Item; };
  }

  TNewMenu* FBar = Create<TNewMenu>(FForm.get());
};

TEST_F(MenuBar, EntriesShareTheWidth) {
  FBar->SetMirrorMenu(FMenu);
  ClickAt(CenterOf(*FBar));
  EXPECT_EQ(FBar->HotEntry(), TNewMenu::kNoEntry);

  Add(L"&Edit");
  FBar->SetMirrorMenu(FMenu);
  EXPECT_EQ(FBar->Entries().at(0).Caption, L"EDIT");
  EXPECT_EQ(FBar->Entries().at(0).Right, 300);

  Add(L"Hidden")->SetVisible(false);
  Add(L"Edit");
  Add(L"Edit");
  FBar->SetMirrorMenu(FMenu);
  FBar->SetWidth(330);
  ASSERT_EQ(FBar->Entries().size(), 3u);
  // A third of 330 is 110, but each outer entry takes three pixels more, so the middle one runs
  // from 110 + 3 to 220 - 3.
  EXPECT_EQ(FBar->Entries()[1].Left, 113);
  EXPECT_EQ(FBar->Entries()[1].Right, 217);

  // The outer entries gain three pixels for each whole step of the scale.
  TDispMetrics metrics;
  for (const auto& [ppi, bonus] : {std::pair{144, 3}, std::pair{192, 6}}) {
    metrics.SetPPI(ppi, ppi);
    SetControlDispMetrics(FBar, metrics);
    FBar->SetMirrorMenu(FMenu);
    EXPECT_EQ(FBar->Entries()[1].Left, 110 + bonus) << ppi;
    EXPECT_EQ(FBar->Entries()[1].Right, 220 - bonus) << ppi;
  }
}

TEST_F(MenuBar, TheMouseOpensSwitchesAndPicks) {
  AddEntry(L"File");
  TMenuItem* const item = AddEntry(L"Edit");
  FBar->SetMirrorMenu(FMenu);

  FScript.Then([&] { ClickAt(AtEntry(0)); })
      .When(EntryIsOpen(0), [&] { ClickAt(AtEntry(0)); })
      .Then([&] {
        EXPECT_FALSE(IsQuickMenuOpen()) << "a second press only closes";
        ClickAt(AtEntry(0));
      })
      .When(EntryIsOpen(0), [&] { MoveMouse(AtEntry(1)); })
      .When(EntryIsOpen(1), [&] {
        EXPECT_EQ(FBar->HotEntry(), 1);
        // The bar is 24 pixels high, so the menu starts on its last row and overlaps it by one
        // pixel.
        EXPECT_EQ(Top()->BoundsRect().TopLeft(), FBar->ClientToScreen({FBar->Entries()[1].Left, 23}));
        ClickAt(At(item));
      });
  Finish();
  EXPECT_EQ(FClicks, TCaptions{L"In Edit"});
  EXPECT_EQ(FBar->HotEntry(), TNewMenu::kNoEntry);
  EXPECT_EQ(ActiveMenuBar(), nullptr);
}

// Under its caption, the open entry of a transparent bar is of the open menu's frame colour.
TEST_F(MenuBar, ATransparentBarsOpenEntryDeepensIntoTheMenusFrame) {
  AddEntry(L"File");
  AddEntry(L"Edit");
  FBar->SetMirrorMenu(FMenu);
  FBar->SetStyle(CS_Transparent);
  TDIB picture(FBar->Width(), FBar->Height(), 32, skDIBSection);
  picture.FillRect(picture.GetBounds(), ColorToPixel(clWhite));
  const auto paint = [&] {
    const TPaintScope scope(*FBar->QuickCanvas(), picture);
    FBar->Paint();
  };
  FScript.Then(paint).Then(CloseActiveQuickMenu);
  // The steps are queued beforehand because they have to run while the menu of the second entry is
  // open: one paints the bar, the next closes the menu.
  FBar->Perform(QM_OPENMENUITEM, 1);
  Finish();

  const TNewMenuItem& entry = FBar->Entries().at(1);
  const TPixel frame = ColorToPixel(DefaultMenuProp().FrameColor);
  for (const int x : {entry.Left + 4, (entry.Left + entry.Right) / 2, entry.Right - 5}) {
    const TPixel shown = picture.GetPixel(x, FBar->Height() - 3);
    for (const int shift : {0, 8, 16}) EXPECT_NEAR(shown >> shift & 0xFF, frame >> shift & 0xFF, 2) << x;
  }
}

TEST_F(MenuBar, TheArrowKeysGoRoundAndSkipLines) {
  Add(L"-");
  AddEntry(L"File");
  AddEntry(L"Edit");
  Add(L"-");
  FBar->SetMirrorMenu(FMenu);

  FScript.Then([&] { ClickAt(AtEntry(2)); })
      .When(EntryIsOpen(2), [] { TypeKey(VK_RIGHT); })
      .When(EntryIsOpen(1), [] { TypeKey(VK_LEFT); })
      .When(EntryIsOpen(2), [&] { FBar->Free(); })
      .When(WindowsAre(0), [] {});
  Finish();
  EXPECT_EQ(ActiveMenuBar(), nullptr);
}

TEST_F(MenuBar, ADisabledEntryOpensNothingAndAChildlessOneIsClickedOnce) {
  // AddEntry returns the child, so Parent() is what disables File itself.
  AddEntry(L"File")->Parent()->SetEnabled(false);
  Add(L"Help");
  FBar->SetMirrorMenu(FMenu);
  ClickAt(AtEntry(0));
  DragMouse(AtEntry(1), AtEntry(1) + TPoint{20, 0});
  EXPECT_EQ(FClicks, TCaptions{L"Help"});
}

}  // namespace
}  // namespace evo
