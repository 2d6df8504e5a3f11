// Instances that go at awkward moments: in the middle of a drag, under their open menu, after the host has destroyed
// their window, and one of two while the other goes on.

#include "tests/endtoend/LoadedPlug.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/Pump.h"
#include "tests/kit/RealInput.h"
#include "tests/kit/ScreenPixels.h"

namespace evo {
namespace {

constexpr TPoint kPanel{8, 38};
constexpr TPoint kCenterKnob = kPanel + TPoint{32, 60};
constexpr TPoint kOffsetHandle = kPanel + TPoint{127, 161};
/// A point of the slider's rail that its handle does not cover at first.
constexpr TPoint kOffsetRail = kPanel + TPoint{127, 60};
constexpr TPoint kHumanizeMode = kPanel + TPoint{106, 333};
constexpr TPoint kDisplay{360, 230};
constexpr TPoint kVelocityTab{42, 24};

TPoint OnScreen(const TVantixPlug& plug, TPoint inEditor) {
  POINT point = ToPOINT(inEditor);
  ClientToScreen(plug.EditorWindow(), &point);
  return ToPoint(point);
}

void Show(TVantixPlug& plug, const THostWindow& window) {
  plug.HostRequest(hrShowEditor, 0, AsArgument(window.Handle()));
  PumpMessages();
}

bool MenuIsOpen(TVantixPlug& plug) { return plug.HostRequest(hrNavigateMenu, 0, 0) == 1; }

std::vector<TPixel> Screen(const TVantixPlug& plug) { return ReadWindowPixels(plug.EditorWindow()).Pixels; }

/// The pointer is free and shown, and the host's window takes clicks and keys.
void ExpectTheHostToTakeInput(const THostWindow& window) {
  EXPECT_EQ(GetCapture(), nullptr);
  CURSORINFO cursor{.cbSize = sizeof cursor};
  GetCursorInfo(&cursor);
  EXPECT_TRUE(cursor.flags & CURSOR_SHOWING);
  RECT clip;
  GetClipCursor(&clip);
  EXPECT_EQ(ToRect(clip), Bounds(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));

  RECT bounds;
  GetWindowRect(window.Handle(), &bounds);
  const size_t clicks = window.Received(WM_LBUTTONDOWN).size();
  const size_t keys = window.Received(WM_KEYDOWN).size();
  // Below and beside the editor.
  ClickAt(ToRect(bounds).BottomRight() - TPoint{5, 5});
  TypeKey('Q');
  EXPECT_EQ(window.Received(WM_LBUTTONDOWN).size(), clicks + 1);
  EXPECT_EQ(window.Received(WM_KEYDOWN).size(), keys + 1);
}

/// A played note shows on the editor, and a click on it edits a parameter.
void ExpectToWork(TVantixPlug& plug, TRecordingHost& host) {
  PumpMessages();
  const std::vector<TPixel> before = Screen(plug);
  THostVoice& voice = host.StartNote({});
  EXPECT_TRUE(PumpUntil([&] { return Screen(plug) != before; }));
  host.KillNote(voice);

  host.TakeCalls();
  ClickAt(OnScreen(plug, kOffsetRail));
  const TRecordingHost::TCalls calls = host.TakeCalls();
  EXPECT_TRUE(std::ranges::any_of(calls, [](const std::string& call) { return call.starts_with("edited"); }));
}

/// Removes an instance when the user chooses one of the host's items on the instance's own menu.
class TRemovingHost : public TRecordingHost {
 public:
  TPlugPtr* Removed = nullptr;

 protected:
  int64_t DoDispatch(int64_t tag, int32_t opcode, int64_t index, int64_t value) override {
    if (opcode != hoRunMenuItem || !Removed) return TRecordingHost::DoDispatch(tag, opcode, index, value);
    Removed->reset();
    return 0;
  }
};

/// The fixture's instance stays hidden, so that the other instances' editors are the ones that take the input.
class Teardown : public TLoadedPlugTest {
 protected:
  THostWindow Window{Bounds(20, 100, 800, 600)};
};

TEST_F(Teardown, InTheMiddleOfADrag) {
  for (const TPoint control : {kCenterKnob, kOffsetHandle, kDisplay}) {
    SCOPED_TRACE(testing::Message() << control.X << ',' << control.Y);
    TPlugPtr plug = Library.CreateInstance(Host, 2);
    Show(*plug, Window);
    MoveMouse(OnScreen(*plug, control));
    PressMouse();
    MoveMouseBy(0, -30);
    MoveMouseBy(0, -30);
    ASSERT_NE(GetCapture(), nullptr);
    plug.reset();
    PumpMessages();
    MoveMouseBy(5, 5);
    ReleaseMouse();
    ExpectTheHostToTakeInput(Window);
  }
}

TEST_F(Teardown, UnderItsOpenPopup) {
  for (const auto& [control, button] : {std::pair{kHumanizeMode, mbLeft}, {kOffsetHandle, mbRight}}) {
    TPlugPtr plug = Library.CreateInstance(Host, 2);
    Show(*plug, Window);
    {
      TScript script;
      script.When([&] { return MenuIsOpen(*plug); }, [&] { plug.reset(); });
      ClickAt(OnScreen(*plug, control), button);
      EXPECT_TRUE(PumpUntil([&] { return script.Finished(); }));
    }
    PumpMessages();
    EXPECT_FALSE(MenuIsOpen(*Plug));
    ExpectTheHostToTakeInput(Window);
  }
}

TEST_F(Teardown, ByTheHostsItemOnItsOwnMenu) {
  constexpr int kNavigateBy = 0;
  constexpr int kNavigateEnter = 10;
  TRemovingHost host;
  host.MenuItems = {{"Keep", 0}, {"Remove", 0}};
  TPlugPtr plug = Library.CreateInstance(host, 2);
  host.Removed = &plug;
  Show(*plug, Window);
  {
    TScript script;
    script.When([&] { return MenuIsOpen(*plug); },
                [&] {
                  for (int step = 0; step < 3; ++step) plug->HostRequest(hrNavigateMenu, kNavigateBy, 1);
                  plug->HostRequest(hrNavigateMenu, kNavigateEnter, 1);
                });
    ClickAt(OnScreen(*plug, kOffsetHandle), mbRight);
    EXPECT_TRUE(PumpUntil([&] { return script.Finished() && !plug; }));
  }
  PumpMessages();
  ExpectTheHostToTakeInput(Window);
}

TEST_F(Teardown, AfterTheHostHasDestroyedItsWindow) {
  Show(*Plug, Window);
  const HWND gone = Window.Handle();
  Window.Destroy();
  PumpMessages();
  // A host that has lost track of it may even hand the dead window over again.
  Plug->HostRequest(hrShowEditor, 0, AsArgument(gone));
  PumpMessages();
  // It shows nowhere, and certainly not loose on the desktop.
  EXPECT_FALSE(IsWindowVisible(Plug->EditorWindow()));
  // The host may show the editor again, elsewhere, or only destroy the instance.
  const THostWindow other(Bounds(40, 120, 800, 600));
  Show(*Plug, other);
  ExpectToWork(*Plug, Host);

  const TPlugPtr second = Library.CreateInstance(Host, 2);
  {
    const THostWindow doomed(Bounds(40, 120, 800, 600));
    Show(*second, doomed);
  }
  PumpMessages();
  second->HostRequest(hrShowEditor, 0, 0);
  EXPECT_TRUE(PicturesItsEditor(*second));
  ExpectTheHostToTakeInput(other);
}

TEST_F(Teardown, OneOfTwoWhileTheOtherGoesOn) {
  for (const bool firstGoes : {false, true}) {
    SCOPED_TRACE(firstGoes ? "first goes" : "second goes");
    TPlugPtr first = Library.CreateInstance(Host, 2);
    TPlugPtr second = Library.CreateInstance(Host, 3);
    const THostWindow firstWindow(Bounds(20, 100, 800, 600));
    const THostWindow secondWindow(Bounds(900, 100, 800, 600));
    Show(*first, firstWindow);
    Show(*second, secondWindow);
    TPlugPtr& going = firstGoes ? first : second;
    TPlugPtr& staying = firstGoes ? second : first;
    // The one that stays has been hovered, and plays, as the other goes.
    MoveMouse(OnScreen(*staying, kVelocityTab));
    Host.Attach(*staying);
    THostVoice& held = Host.StartNote({});
    going.reset();
    PumpMessages();
    Host.KillNote(held);
    ExpectToWork(*staying, Host);
    staying.reset();
    Host.Attach(*Plug);
  }
}

}  // namespace
}  // namespace evo
