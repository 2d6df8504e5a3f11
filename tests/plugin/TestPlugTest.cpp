// The core's side of its dealings with the editor, the clock and the application object.

#include "plugin/TestPlug.h"

#include <gtest/gtest.h>

#include <thread>

#include "classlib/Application.h"
#include "classlib/Menus.h"
#include "classlib/ScopeExit.h"
#include "plugin/HostMenu.h"
#include "support/FontCacheLibrary.h"
#include "support/IppFunctionTable.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/ManualClock.h"
#include "tests/kit/Pump.h"
#include "tests/kit/RealInput.h"
#include "tests/kit/RecordingHost.h"
#include "tests/plugin/FakeEditor.h"
#include "widgets/QuickPopup/PopupMenu.h"

namespace evo {
namespace {

using TCalls = TRecordingHost::TCalls;
using TMessages = std::vector<int32_t>;
using TShown = TFakeEditor::TShown;

// An instance with a host and a fake editor of its own. Host is declared before Plug and so
// outlives it. Editor is a bare pointer to what Plug owns, and is not to be used once Plug is
// reset.
struct TInstance {
  explicit TInstance(int64_t tag = 1) {
    std::tie(Plug, Editor) = TFakeEditor::CreateInstance(Host, tag);
    Host.Attach(*Plug);
    // Drops what creation and attaching recorded, so that a test sees only the calls it causes.
    Host.TakeCalls();
  }

  void ShowIn(HWND window) { Plug->HostRequest(hrShowEditor, 0, AsArgument(window)); }

  TRecordingHost Host;
  TPlugPtr Plug;
  TFakeEditor* Editor;
};

class TestPlug : public testing::Test {
 protected:
  // The clock and the host window are declared before First, so they are there when its plug-in is
  // created and still there when it is destroyed.
  TManualClock Clock;
  THostWindow HostWindow;
  const HWND Window = HostWindow.Handle();
  TInstance First;
};

TEST_F(TestPlug, ANewEditorIsShownEveryParameter) {
  ASSERT_EQ(First.Editor->Shown.size(), size_t{kParamCount});
  EXPECT_EQ(First.Editor->Shown[12], std::pair(12, 4096));
}

// Storing and showing are separate flags. Parameter 3 is shown as 200 but stays 0 in the core,
// while 4 is stored and never shown. The showings arrive in order of index, 2, 3, 35, not in the
// order of the calls.
TEST_F(TestPlug, AnotherThreadStoresAtOnceAndShowsAtTheNextFrame) {
  First.Editor->Shown.clear();
  std::thread([this] {
    First.Plug->ParamAccess(35, 2, pfStore | pfShow);
    First.Plug->ParamAccess(2, 100, pfStore | pfShow);
    First.Plug->ParamAccess(3, 200, pfShow);
    First.Plug->ParamAccess(4, 300, pfStore);
  }).join();
  // The thread has been joined, so its stores must be visible here, while its showings still wait
  // for the clock.
  EXPECT_EQ(First.Plug->ParamAccess(2, 0, pfFetch), 100);
  EXPECT_EQ(First.Plug->ParamAccess(3, 0, pfFetch), 0);
  EXPECT_EQ(First.Editor->Shown, TShown{});

  // The user's later edit is not undone by the showing that was still due.
  First.Plug->ParamAccess(2, 150, pfStore | pfFromEditor);
  // Parameter 2 was due to be shown as 100; the edit in between makes it 150.
  Clock.Step(2);
  EXPECT_EQ(First.Editor->Shown, (TShown{{2, 150}, {3, 200}, {35, 2}}));
}

TEST_F(TestPlug, TheEditorFollowsALoadedStateTargetFirst) {
  TInstance source(2);
  static_cast<TTestPlug&>(*source.Plug).SetCurrentTarget(tgModX);
  source.Plug->ParamAccess(26, -500, pfStore);

  First.Editor->Shown.clear();
  LoadStateOf(*First.Plug, SaveStateOf(*source.Plug));
  EXPECT_EQ(static_cast<TTestPlug&>(*First.Plug).CurrentTarget(), tgModX);
  // One entry for the target and one for each parameter, so parameter 26 is found at place 27.
  ASSERT_EQ(First.Editor->Shown.size(), 1u + kParamCount);
  EXPECT_EQ(First.Editor->Shown[0].first, TFakeEditor::kTargetShown);
  EXPECT_EQ(First.Editor->Shown[1 + 26], std::pair(26, -500));
}

// Four events, four messages in the same order: the note starts, the window is shown, the note is
// killed, the window is hidden. The first is queued before there is a window, and the last two are
// read only after the step.
TEST_F(TestPlug, ShowingOrHidingLosesNoMessage) {
  THostVoice& voice = First.Host.StartNote({});
  First.ShowIn(Window);
  EXPECT_EQ(First.Host.TakeCalls(), (TCalls{"create 0", "lock", "unlock"}));
  EXPECT_EQ(GetParent(First.Plug->EditorWindow()), Window);

  First.Host.KillNote(voice);
  First.ShowIn(nullptr);
  Clock.Step();
  EXPECT_EQ(First.Editor->Messages, (TMessages{PM_NOTESTARTED, PM_RESETDISPLAY, PM_NOTEENDED, PM_RESETDISPLAY}));
}

// The smallest size is 450 by 383 at scale 1. At 1.25 that makes 562.5 by 478.75, given as 562 by
// 478. The largest size and the step do not scale.
TEST_F(TestPlug, SizeLimitsFollowTheScaleRoundedDown) {
  for (const auto& [scale, width, height] : {std::tuple{1.0f, 450, 383}, {1.25f, 562, 478}, {1.5f, 675, 574}}) {
    First.Editor->Scale = scale;
    std::array<int32_t, 4> limits{};
    std::array<int32_t, 2> step{};
    EXPECT_EQ(First.Plug->HostRequest(hrSizeLimits, AsArgument(&limits), AsArgument(&step)), 0);
    EXPECT_EQ(limits, (std::array{width, height, 65536, 65536}));
    EXPECT_EQ(step, (std::array{1, 1}));
  }
}

TEST_F(TestPlug, SteersTheOpenMenu) {
  constexpr int kJog = 0;
  constexpr int kAccept = 10;
  const auto navigate = [&](int code, int amount) { return First.Plug->HostRequest(hrNavigateMenu, code, amount); };
  const auto menu = CreateOwned<TQuickPopupMenu>();
  AddQuickMenuItem(menu->Items(), -1, L"First");
  TMenuItem* const last = AddQuickMenuItem(menu->Items(), -1, L"Last");
  // Makes the choice visible: the item is checked only if it was the one accepted.
  last->SetAutoCheck(true);
  // With no menu open the request answers 0; the script below expects 1 from an open one.
  EXPECT_EQ(navigate(kJog, 1), 0);

  TScript script;
  // Set up before Popup, so that it is already waiting when the menu opens.
  script.When(IsQuickMenuOpen, [&] {
    EXPECT_EQ(navigate(kJog, -2), 1);
    EXPECT_EQ(navigate(kAccept, 1), 1);
  });
  menu->Popup(300, 300);
  EXPECT_TRUE(PumpUntil([&] { return last->Checked(); }));
}

// The fake editor adds one to WidthWritten each time it is asked. The third request must therefore
// stop in the core, or the count would be 2.
TEST_F(TestPlug, PassesOnSnapshots) {
  TSnapshot snapshot{};
  const auto request = [&] { First.Plug->HostRequest(hrSnapshot, 0, AsArgument(&snapshot)); };
  request();
  EXPECT_EQ(snapshot.WidthWritten, 0) << "there is no editor window yet";
  First.ShowIn(Window);
  request();
  request();
  EXPECT_EQ(snapshot.WidthWritten, 1) << "a record that has been written is left alone";
}

// Each instance holds one clock callback, and hover tracking adds one that all of them share. Two
// hidden instances make 2, and showing either or both makes 3. Showing First twice adds nothing,
// and hiding it changes nothing while the second is still shown.
TEST_F(TestPlug, HoverTrackingRunsWhileAnyEditorIsShown) {
  auto second = std::make_unique<TInstance>(2);
  EXPECT_EQ(Clock.CallbackCount(), 2);
  First.ShowIn(Window);
  First.ShowIn(Window);
  second->ShowIn(Window);
  EXPECT_EQ(Clock.CallbackCount(), 3);
  First.ShowIn(nullptr);
  EXPECT_EQ(Clock.CallbackCount(), 3);
  // Destroyed while shown: its own callback and the shared one both go, which leaves First's.
  second.reset();
  EXPECT_EQ(Clock.CallbackCount(), 1);
}

TEST_F(TestPlug, AHoverHintGoesToTheInstanceUnderTheMouse) {
  TInstance second(2);
  // Not owned by the form, so that it is recognised by its window.
  const TOwned<TGraphicControl> stranger = CreateOwned<TGraphicControl>();
  // Being declared after second, this control is destroyed before the form that is its parent.
  stranger->SetParent(second.Editor->Window.get());
  stranger->SetBounds(50, 0, 50, 50);
  stranger->SetEnabled(false);
  // Only the part after the bar reaches the host; a hint without a bar, like the one below, is
  // sent whole.
  stranger->SetHint(L"short|^bGr\u00F6\u00DFe");
  auto* owned = Create<TGraphicControl>(second.Editor->Window.get());
  owned->SetParent(second.Editor->Window.get());
  owned->SetBounds(0, 0, 50, 50);
  owned->SetHint(L"Owned");

  // The forms lie side by side, so both controls, in the left half of the second form, are at 100
  // to 200 across the host window.
  First.Editor->Window->SetBounds(0, 0, 100, 50);
  second.Editor->Window->SetBounds(100, 0, 100, 50);
  First.ShowIn(Window);
  second.ShowIn(Window);
  First.Host.TakeCalls();
  second.Host.TakeCalls();

  for (TControl* control : {owned, stranger.get()}) {
    MoveMouse(CenterOf(*control));
    Clock.Step(2);
  }
  EXPECT_EQ(second.Host.TakeCalls(), (TCalls{"hint 2 Owned", "hint 2 ^bGr\u00F6\u00DFe"}));

  // With no hint control the text goes to First, although the mouse still rests over the second
  // instance.
  Application().SetHintControl(nullptr);
  Application().SetHint(L"|Elsewhere");
  EXPECT_EQ(First.Host.TakeCalls(), TCalls{"hint 1 Elsewhere"});
}

// The window handles come from the host of the newest instance, but idle calls go to the oldest
// one alive. Of the three calls the first reaches First, the next reaches the second instance once
// First is gone, and the last reaches nobody and leaves done as it was.
TEST_F(TestPlug, TheApplicationObjectLeansOnTheHost) {
  TRecordingHost host;
  host.MainWindow = Window;
  host.ApplicationWindow = GetDesktopWindow();
  TPlugPtr second(new TTestPlug(2, host, nullptr));
  EXPECT_EQ(Application().MainFormHandle(), Window);
  EXPECT_EQ(Application().Handle(), GetDesktopWindow());
  host.TakeCalls();

  bool done = true;
  Application().OnIdle(nullptr, done);
  First.Plug.reset();
  Application().OnIdle(nullptr, done);
  second.reset();
  Application().OnIdle(nullptr, done);
  EXPECT_EQ(First.Host.TakeCalls(), TCalls{"dispatch 1 59 0 0"});
  EXPECT_EQ(host.TakeCalls(), TCalls{"dispatch 2 59 0 0"});
  EXPECT_TRUE(done);
}

// Items from position 2 on are replaced: "Stale" goes and two host items come, which makes 3 - 1 +
// 2 = 4. The host is asked for item after item until it has no more, so two items take three
// requests.
TEST_F(TestPlug, TheHostsMenuItemsReplaceTheEarlierOnes) {
  const TOwned<TPopupMenu> menu = CreateOwned<TPopupMenu>();
  TMenuItem& root = *menu->Items();
  for (const wchar_t* caption : {L"&Reset", L"-", L"Stale"}) {
    root.Add(menu->CreateMenuItem());
    root.Items().back()->SetCaption(caption);
  }
  intptr_t clicked = -1;
  const auto onClick = [&](TObject* sender) { clicked = static_cast<TMenuItem*>(sender)->Tag(); };

  First.Host.MenuItems = {{"Link", hiDisabled}, {"\u00DCber", hiChecked}};
  AppendHostMenuItems(*First.Plug, root, 14, 2, onClick);
  EXPECT_EQ(First.Host.TakeCalls(), (TCalls{"dispatch 1 18 14 0", "dispatch 1 18 14 1", "dispatch 1 18 14 2"}));
  ASSERT_EQ(root.Count(), 4);
  EXPECT_FALSE(root.Item(1)->Visible());
  EXPECT_TRUE(!root.Item(2)->Enabled() && !root.Item(2)->Checked());
  EXPECT_TRUE(root.Item(3)->Checked());
  EXPECT_EQ(root.Item(3)->Caption(), L"\u00DCber");
  root.Item(3)->Click();
  // The tag is the item's number at the host, 1, not its position in the menu, 3.
  EXPECT_EQ(clicked, 1);

  // A host with nothing to offer still has its earlier items removed.
  First.Host.MenuItems.clear();
  AppendHostMenuItems(*First.Plug, root, 14, 2, onClick);
  EXPECT_EQ(root.Count(), 2);
}

// Parameter 2 at 2048 turns a velocity of 0.5 into 0.75, which proves that the note was shaped and
// not just passed through. The queue must be empty afterwards, since nobody is there to read it.
TEST_F(TestPlug, WithoutAClockOrAnEditorNotesPlayAndNothingPilesUp) {
  const auto playAndCheck = [](TStandInHost& host, TVantixPlug& plug) {
    host.Attach(plug);
    plug.ParamAccess(2, 2048, pfStore | pfShow);
    THostVoice& voice = host.StartNote({.Velocity = 0.5f});
    host.Tick();
    EXPECT_EQ(host.OutputValues(voice).Velocity, 0.75f);
    host.KillNote(voice);
    EXPECT_EQ(static_cast<TTestPlug&>(plug).MessageQueue().ReadNext(), nullptr);
  };

  TStandInHost host;
  // The factory throws, so this instance is left without an editor and must still take the request
  // to show one.
  const TPlugPtr blank(new TTestPlug(2, host, [](TTestPlug&) -> TPlugEditorPtr { throw Exception("No editor"); }));
  blank->HostRequest(hrShowEditor, 0, AsArgument(Window));
  playAndCheck(host, *blank);

  const TScopedValue noLibrary(FontCacheLibrary, TFontCacheEntries{});
  // The clock is taken away as the capture is initialised, and put back when the scope ends. Being
  // declared before clockless, both guards outlast it.
  const TScopeExit restoreClock([clock = ExchangeAnimClock(nullptr)] { ExchangeAnimClock(clock); });
  TInstance clockless(3);
  playAndCheck(clockless.Host, *clockless.Plug);
}

TEST_F(TestPlug, WithAnEmptyPrimitiveTableNotesPlayAndStateIsKept) {
  const TScopedValue noLibrary(Ipp, TIppFunctionTable{});
  TStandInHost host;
  const TPlugPtr source(new TTestPlug(2, host, nullptr));
  const TPlugPtr target(new TTestPlug(3, host, nullptr));
  host.Attach(*source);
  source->ParamAccess(2, 2048, pfStore);
  source->ParamAccess(26, -500, pfStore);
  // Enough notes at once for the pools to grow.
  std::vector<THostVoice*> voices;
  for (int note = 0; note < 40; ++note) voices.push_back(&host.StartNote({.Velocity = 0.5f}));
  host.Tick();
  // The last voice is the one looked at, as it was started after the pools had to grow.
  EXPECT_EQ(host.OutputValues(*voices.back()).Velocity, 0.75f);
  for (THostVoice* voice : voices) host.KillNote(*voice);

  // The state passes between two instances, so the -500 can only have come from what was saved.
  LoadStateOf(*target, SaveStateOf(*source));
  EXPECT_EQ(target->ParamAccess(26, 0, pfFetch), -500);
}

}  // namespace
}  // namespace evo
