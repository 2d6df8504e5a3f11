/*
 * Exercises popup menus through their item tree, without opening one on the screen. The fixture
 * makes a fresh popup menu for a test, and Add fills it with items whose clicks append their
 * caption to one string, so a test sees which items fired and in what order. Posted clicks wait in
 * the thread's message queue until DispatchPostedMessages runs.
 */
#include "classlib/Menus.h"

#include <gtest/gtest.h>

#include "classlib/Exceptions.h"
#include "classlib/Win32.h"

namespace evo {
namespace {

class Menus : public testing::Test {
 protected:
  // Without a parent the item goes to the top level. It gets no owner, so it lives until it is
  // freed or its parent goes.
  TMenuItem* Add(const wchar_t* caption, TMenuItem* parent = nullptr) {
    auto* item = Create<TMenuItem>(nullptr);
    item->SetCaption(caption);
    item->OnClick = Bind<&Menus::Clicked>(this);
    (parent ? parent : FMenu->Items())->Add(item);
    return item;
  }

  std::wstring VisibleCaptions() const {
    std::wstring captions;
    for (const TMenuItem* item : FMenu->Items()->Items()) {
      if (item->Visible()) captions += item->Caption() + L"|";
    }
    return captions;
  }

  static void DispatchPostedMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
  }

  void Clicked(TObject* sender) { FClicks += static_cast<TMenuItem*>(sender)->Caption(); }

  TOwned<TPopupMenu> FMenu = CreateOwned<TPopupMenu>();
  std::wstring FClicks;
};

TEST_F(Menus, ItemsLeaveTheirParentAndGoWithIt) {
  TMenuItem* first = Add(L"a");
  const TWatch second(Add(L"b"));
  const TWatch child(Add(L"c", second));
  EXPECT_EQ(child->GetParentMenu(), FMenu.get());
  // The child already sits under b, so adding it elsewhere throws instead of moving it.
  EXPECT_THROW(first->Add(child), EInvalidOperation);

  first->Free();
  EXPECT_EQ(second->MenuIndex(), 0);
  FMenu.reset();
  EXPECT_FALSE(second || child);
}

TEST_F(Menus, ACheckedRadioItemUnchecksOnlyItsGroup) {
  TMenuItem* items[] = {Add(L"a"), Add(L"b"), Add(L"c")};
  items[2]->SetGroupIndex(1);
  // a and b stay in one group while c is alone in group 1, so b's click unchecks a and c's click
  // leaves b checked.
  for (TMenuItem* item : items) {
    item->SetRadioItem(true);
    item->SetAutoCheck(true);
    item->Click();
  }
  EXPECT_FALSE(items[0]->Checked());
  EXPECT_TRUE(items[1]->Checked());
  EXPECT_TRUE(items[2]->Checked());
}

TEST_F(Menus, PostedClicksArriveLaterAndInOrder) {
  Add(L"a")->PostClick();
  TMenuItem* doomed = Add(L"b");
  doomed->PostClick();
  Add(L"c")->PostClick();
  // The click is still queued when its item goes, so it has to be dropped; a and c keep their
  // order.
  doomed->Free();
  EXPECT_EQ(FClicks, L"");
  DispatchPostedMessages();
  EXPECT_EQ(FClicks, L"ac");
}

TEST_F(Menus, ADestroyedPopupComponentCancelsTheClick) {
  auto opener = CreateOwned<TComponent>();
  FMenu->SetPopupComponent(opener.get());
  Add(L"a")->PostClick();
  opener.reset();
  DispatchPostedMessages();
  EXPECT_EQ(FClicks, L"");
}

TEST_F(Menus, AShortCutSeesTheItemsAsOnPopupLeavesThem) {
  constexpr TShortCut kCopy = ShortCut('C', false, true, false);
  TMenuItem* submenu = Add(L"s");
  TMenuItem* item = Add(L"c", submenu);
  item->SetShortCut(kCopy);
  item->SetEnabled(false);
  EXPECT_FALSE(FMenu->IsShortCut(kCopy));

  auto enable = [&](TObject*) { item->SetEnabled(true); };
  FMenu->OnPopup = enable;
  EXPECT_FALSE(FMenu->IsShortCut('C'));
  // OnPopup has to run before the search, since it is what enables the item.
  EXPECT_TRUE(FMenu->IsShortCut(kCopy));
  submenu->SetEnabled(false);
  EXPECT_FALSE(FMenu->IsShortCut(kCopy));
  EXPECT_EQ(FClicks, L"c");
}

TEST_F(Menus, AutomaticHotkeysAreDistinct) {
  for (const wchar_t* caption : {L"Cut", L"&Copy", L"-View", L"R&&B", L"cu"}) Add(caption);
  FMenu->Items()->RethinkHotkeys();
  // Copy already holds C, so Cut falls back to u; "&&" is a literal ampersand and takes nothing.
  // Both letters of "cu" are used up, so it stays without a hotkey.
  EXPECT_EQ(VisibleCaptions(), L"C&ut|&Copy|-View|&R&&B|cu|");
  EXPECT_TRUE(IsAccel(L'u', L"C&Ut"));
  EXPECT_FALSE(IsAccel(L'b', L"R&&B"));
}

TEST_F(Menus, NeedlessSeparatorsAreHiddenUntilTheyAreNeeded) {
  for (const wchar_t* caption : {L"-", L"a", L"-", L"-", L"b", L"-", L"-View", L"z"}) Add(caption);
  TMenuItem* last = FMenu->Items()->Items().back();
  last->SetVisible(false);
  FMenu->Items()->RethinkLines();
  // With z hidden, "-View" separates nothing and goes as well. Once z shows, it is "-View" that
  // stays of the two adjacent separators.
  EXPECT_EQ(VisibleCaptions(), L"a|-|b|");
  last->SetVisible(true);
  FMenu->Items()->RethinkLines();
  EXPECT_EQ(VisibleCaptions(), L"a|-|b|-View|z|");
}

TEST(ShortCuts, HaveTexts) {
  EXPECT_EQ(ShortCutToText(kShortCutCtrl | VK_DELETE), L"Ctrl+Del");
  EXPECT_EQ(ShortCutToText(ShortCut(VK_F11, true, false, true)), L"Shift+Alt+F11");
  EXPECT_EQ(ShortCutToText(0), L"");
}

}  // namespace
}  // namespace evo
