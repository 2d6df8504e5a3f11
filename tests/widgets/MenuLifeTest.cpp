// How a menu opens and ends, what may be destroyed under it, and its animations.

#include "classlib/Application.h"
#include "classlib/Exceptions.h"
#include "classlib/Screen.h"
#include "graphics/DIBmp.h"
#include "tests/kit/ManualClock.h"
#include "tests/widgets/MenuTest.h"
#include "toolkit/Painting.h"

namespace evo {
namespace {

constexpr int kNavigateDown = 14;
constexpr int kNavigateEnter = 10;

// On a row with children this opens the submenu, on any other it chooses the row and ends the
// menu. Two steps of it therefore go from Sub to its first child.
void HighlightNextAndChoose() {
  QuickMenuHostNavigate(kNavigateDown, 1);
  QuickMenuHostNavigate(kNavigateEnter, 1);
}

using MenuLife = TMenuTest;

TEST_F(MenuLife, EventsComeInOrderAndASubmenuMayBeFilledAsItOpens) {
  TMenuItem* const submenu = Add(L"Sub");
  Add(L"Placeholder", submenu);
  TCaptions events;
  // Runs as the submenu is about to open and replaces the placeholder, which is there so that Sub
  // has children at all. The first new item hides itself inside a submenu, so the next highlight
  // lands on Fresh.
  const auto fill = [&](TObject*) {
    submenu->Clear();
    Add(L"Root only", submenu, {qmfHideIfChild});
    Add(L"Fresh", submenu);
  };
  const auto popup = [&](TObject*) { events.push_back(L"popup"); };
  const auto open = [&](TObject*, TQuickPopupMenuWindow& window) {
    events.push_back(L"open" + std::to_wstring(window.Depth()));
  };
  const auto close = [&](TObject*, TQuickPopupMenuWindow& window) {
    events.push_back(L"close" + std::to_wstring(window.Depth()));
  };
  const auto select = [&](TObject*, TMenuItem* item) { events.push_back(item ? item->Caption() : L"none"); };
  const auto end = [&](TObject*) { events.push_back(L"end"); };
  submenu->OnClick = fill;
  FMenu->OnPopup = popup;
  FMenu->OnOpenWindow = open;
  FMenu->OnCloseWindow = close;
  FMenu->OnSelectItem = select;
  FMenu->OnCloseMenu = end;

  FScript.Then(HighlightNextAndChoose).Then(HighlightNextAndChoose);
  Run();
  // The root window closes before its submenu. The highlight is then reported as none, and the end
  // comes last.
  EXPECT_EQ(events, (TCaptions{L"popup", L"open0", L"Sub", L"open1", L"Fresh", L"close0", L"close1", L"none", L"end"}));
  EXPECT_EQ(FClicks, TCaptions{L"Fresh"});
}

// The menu's own highlights, the default row as a window opens and the trail put right behind the pointer, are
// not the user's choice.
TEST_F(MenuLife, OnlyTheUsersHighlightsAreAnnounced) {
  TMenuItem* const submenu = Add(L"Sub");
  submenu->SetDefault(true);
  Add(L"Inner", submenu);
  TMenuItem* const plain = Add(L"Plain");
  TCaptions selected;
  const auto select = [&](TObject*, TMenuItem* item) { selected.push_back(item ? item->Caption() : L"none"); };
  FMenu->OnSelectItem = select;

  FScript.Then([&] {
    const TScopeExit close([] { CloseActiveQuickMenu(); });
    ASSERT_EQ(OpenWindows(), 2) << "the default row's submenu opens at once";
    TMenuSession& session = *TMenuSession::Active();
    // The submenu is on top, so the root is found through the place of one of its rows.
    TQuickPopupMenuWindow& root = *session.WindowAt(At(plain));
    session.Highlight(root, plain->MenuIndex(), siStay);
    // Puts the highlight of the root back on Sub, the parent of the window under the pointer. The
    // list below has no Sub in it, since neither this nor the default row at the opening is
    // reported.
    session.SetMouseWindow(*Top());
    EXPECT_EQ(root.HighlightedItem(), submenu);
  });
  Run();
  EXPECT_EQ(selected, (TCaptions{L"Plain", L"none"}));
}

TEST_F(MenuLife, WithNothingToShowPopupReturnsAtOnce) {
  Add(L"Hidden")->SetVisible(false);
  // No script is queued that could close a menu, so Popup has to return by itself.
  FMenu->Popup(0, 0);
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(MenuLife, TheProgramAndTheSystemCloseIt) {
  Add(L"Item");
  const HWND host = FHost.Handle();
  const std::function<void()> causes[] = {
      [&] { SendMessageW(host, WM_ACTIVATEAPP, FALSE, 0); },
      [&] { PostMessageW(host, WM_NCMBUTTONDOWN, HTBORDER, 0); },
      [&] {
        // Without the option the request is refused and the menu stays open, so the same cause can
        // go on to set it and try again.
        EXPECT_FALSE(CloseQuickMenuOnOutsideClick());
        FMenu->SetOptions({poClickAnyOutside});
        EXPECT_TRUE(CloseQuickMenuOnOutsideClick());
      },
      [&] { DestroyWindow(Top()->Handle()); },
      [&] { PostMessageW(host, WM_CLOSE, 0, 0); },
  };
  for (const auto& cause : causes) {
    bool closedByCause = false;
    // The second step sets the flag only when no window is left.
    FScript.Then(cause).When(WindowsAre(0), [&] { closedByCause = true; });
    Run();
    ASSERT_TRUE(closedByCause);
  }
}

TEST_F(MenuLife, ARequestToQuitClosesItAndIsLeftForTheHost) {
  Add(L"Item");
  FScript.Then([] { PostQuitMessage(42); });
  FMenu->Popup(kMenuPoint.X, kMenuPoint.Y);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0)) DispatchMessageW(&message);
  // GetMessageW returns zero only for the quit message, so the loop ends here only if the menu
  // passed it on, with its exit code.
  EXPECT_EQ(message.wParam, 42u);
}

TEST_F(MenuLife, ASecondPopupTakesOver) {
  Add(L"Item");
  // Runs inside the loop of the first menu. The check of the left edge stops it from opening the
  // menu again once the second one stands at 500.
  const auto reopen = [&](TObject*, bool&) {
    if (Top() && Top()->Left() == kMenuPoint.X) FMenu->Popup(500, 300);
  };
  const TScopedValue<TEvent<void(TObject*, bool&)>> onIdle(Application().OnIdle, reopen);
  FScript.When([] { return Top() && Top()->Left() == 500; }, HighlightNextAndChoose);
  Run();
  EXPECT_EQ(FClicks, TCaptions{L"Item"});
}

TEST_F(MenuLife, AnExceptionClosesItOnItsWayToTheCaller) {
  Add(L"Item");
  const auto fail = [](TObject*, TMenuItem*) { throw Exception("handler"); };
  FMenu->OnSelectItem = fail;
  FScript.Then([] { TypeKey(VK_DOWN); });
  // The exception leaves a handler that was called from the menu's own loop, and has to come out
  // of Popup with the cursor restored.
  EXPECT_THROW(FMenu->Popup(kMenuPoint.X, kMenuPoint.Y), Exception);
  EXPECT_EQ(Screen().Cursor(), crDefault);
}

TEST_F(MenuLife, ItsOwnerMayBeDestroyedUnderIt) {
  Add(L"Inner", Add(L"Sub"));
  FScript.Then(HighlightNextAndChoose).When(WindowsAre(2), [&] {
    // The form owns the menu. By the time reset returns, the menu must be closed and its windows
    // gone, although this step was called from its loop.
    FForm.reset();
    EXPECT_FALSE(IsQuickMenuOpen());
    EXPECT_EQ(CountMenuWindows(), 0);
  });
  Run();
}

// The form that owns the menu loses its window, but lives on: so does the menu.
TEST_F(MenuLife, TheHostsWindowMayBeDestroyedUnderIt) {
  Add(L"Inner", Add(L"Sub"));
  // The last step still works in the open submenu after the host's window is gone.
  FScript.Then(HighlightNextAndChoose).When(WindowsAre(2), [&] { FHost.Destroy(); }).Then(HighlightNextAndChoose);
  Run();
  EXPECT_EQ(FClicks, TCaptions{L"Inner"});
}

TEST_F(MenuLife, ADestroyedPopupComponentClosesItAndCancelsTheClick) {
  Add(L"Item");
  for (const bool chosenFirst : {false, true}) {
    auto opener = CreateOwned<TComponent>();
    FMenu->SetPopupComponent(opener.get());
    // In the first round the component goes while the menu is open, and the choice after it finds
    // nothing to act on. In the second the row is chosen already, but its click has not been
    // delivered yet and must be dropped.
    FScript.Then([&] {
      if (chosenFirst) HighlightNextAndChoose();
      opener.reset();
      HighlightNextAndChoose();
    });
    Run();
  }
  EXPECT_TRUE(FClicks.empty());
}

TEST_F(MenuLife, ItsItemsMayBeFreedWhileItIsOpen) {
  TMenuItem* const item = Add(L"Item");
  TPoint point;
  // The place is kept because the item can't be looked up once it has been freed.
  FScript.Then([&] { MoveMouse(point = At(item)); })
      .Then([&] {
        FMenu->Items()->Clear();
        Top()->Repaint();
        // Painting, keys and a click all meet a window whose items no longer exist. It must stay
        // open and click nothing.
        for (const int key : {VK_RETURN, VK_DOWN, VK_RIGHT, int{'I'}}) TypeKey(key);
        ClickAt(point + TPoint{1, 0});
      })
      .When(WindowsAre(1), CloseActiveQuickMenu);
  Run();
  EXPECT_TRUE(FClicks.empty());
}

// A run fires ten events. The menu is freed inside the first, then inside the second, and so on.
TEST_F(MenuLife, AnyHandlerMayFreeIt) {
  for (int fatal = 0; fatal < 10; ++fatal) {
    SCOPED_TRACE(fatal);
    int events = 0;
    const auto step = [&](auto&&...) {
      // Counting goes on after the menu is freed, so any event fired later would push the total
      // past fatal + 1.
      if (events++ == fatal) FMenu->Free();
    };
    // FMenu is null after each round, so the next one needs a new menu and new items.
    if (!FMenu) FMenu = Create<TQuickPopupMenu>(FForm.get());
    TMenuItem* const submenu = Add(L"Sub");
    Add(L"Inner", submenu);
    // The ten are the nine events of the test of their order above, plus the click of Sub as it
    // opens. The choice of Inner is never delivered, as even the last event comes before it.
    submenu->OnClick = FMenu->OnPopup = FMenu->OnCloseMenu = step;
    FMenu->OnOpenWindow = FMenu->OnCloseWindow = step;
    FMenu->OnSelectItem = step;
    FScript.Then(HighlightNextAndChoose).Then(HighlightNextAndChoose);
    Run();
    EXPECT_EQ(FMenu, nullptr);
    EXPECT_EQ(events, fatal + 1);
  }
  EXPECT_TRUE(FClicks.empty());
}

// Animations move only when the test steps the clock. Those still running are stepped to their end
// before the base class takes its objects down, since a chosen row may outlive its menu.
class MenuAnimation : public TMenuTest {
 protected:
  void TearDown() override {
    FClock.StepUntilIdle();
    TMenuTest::TearDown();
  }

  TManualClock FClock;
};

TEST_F(MenuAnimation, TheHighlightPushesItsCaptionAndLetsGo) {
  Add(L"One");
  Add(L"Two");
  FScript.Then([&] {
    const TMenuLayout& layout = Top()->Layout();
    QuickMenuHostNavigate(kNavigateDown, 1);
    FClock.Step(5);
    EXPECT_NEAR(layout.Row(0).Highlight, 0.68, 0.01);
    FClock.Step(100);
    EXPECT_EQ(layout.Row(0).Highlight, 1.75f);
    QuickMenuHostNavigate(kNavigateDown, 1);
    FClock.Step(100);
    // The highlight has moved to the second row, so the first has to come all the way back to
    // zero.
    EXPECT_EQ(layout.Row(0).Highlight, 0);
    QuickMenuHostNavigate(kNavigateEnter, 1);
  });
  Run();
  EXPECT_EQ(CountMenuWindows(), 0) << "without a compositor nothing blinks";
  EXPECT_EQ(FClock.CallbackCount(), 0);
}

TEST_F(MenuAnimation, TheWindowsBehindTheOneInUseFade) {
  const TGlassDesktop desktop;
  Add(L"Inner", Add(L"Sub"));
  FScript.Then([&] {
    // Kept because Top() is the submenu from the next line on.
    TQuickPopupMenuWindow* const root = Top();
    HighlightNextAndChoose();
    QuickMenuHostNavigate(kNavigateDown, 1);
    EXPECT_EQ(root->Opacity(), 251);
    FClock.Leap(2);
    EXPECT_EQ(root->Opacity(), 248);
    FClock.Step(200);
    EXPECT_EQ(root->Opacity(), 211);
    EXPECT_EQ(Top()->Opacity(), 251);
    // Closes only the submenu, after which the root returns to its full opacity.
    FMenu->CloseWindows(Top());
    FClock.Step(50);
    EXPECT_EQ(root->Opacity(), 251);
    CloseActiveQuickMenu();
  });
  Run();
}

TEST_F(MenuAnimation, TheChosenRowOutlivesItsMenuAndFreesItself) {
  const TGlassDesktop desktop;
  Add(L"Blinks");
  Add(L"Quiet", nullptr, {qmfNoAnim});
  // The first step highlights Blinks and the second moves on to Quiet before choosing, so Quiet is
  // clicked first and leaves no window behind.
  FScript.Then([] { QuickMenuHostNavigate(kNavigateDown, 1); }).Then(HighlightNextAndChoose);
  Run();
  EXPECT_EQ(CountMenuWindows(), 0);

  TWatch<TQuickPopupMenuWindow> window;
  FScript.Then([&] {
    window = Top();
    HighlightNextAndChoose();
  });
  Run();
  // Destroys the form while the row is still fading. The window must not depend on it.
  FForm.reset();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Visible());
  // The window has shrunk to end below its first row, the chosen one.
  EXPECT_EQ(window->Height(), window->Layout().Row(0).Rect.Bottom);
  EXPECT_TRUE(GetWindowLongW(window->Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
  FClock.Step(10);
  EXPECT_EQ(window->Opacity(), 77);
  TDIB picture(window->Width(), window->Height(), 32, skDIBSection);
  RenderHostToDIB(window, picture);
  const TPixel corner = picture.GetPixel(picture.Width() - 1, picture.Height() - 1);
  EXPECT_NEAR(corner >> 24, 77, 1);
  // The colours are multiplied by the opacity: a red of 200 at 77 comes out as 60.
  EXPECT_NEAR(corner >> 16 & 0xFF, GetRValue(DefaultMenuProp().HighlightColor) * 77 / 255, 1);
  // The duration divided by the clock's period is the number of steps for the whole animation.
  // With the ten already made it is surely over, and the watched pointer turns null as the window
  // frees itself.
  FClock.Step(MenuBlinkDuration / TManualClock::kPeriodMs);
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(FClicks, (TCaptions{L"Quiet", L"Blinks"}));
}

}  // namespace
}  // namespace evo
