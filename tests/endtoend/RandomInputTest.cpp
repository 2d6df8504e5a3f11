// Random mouse and key input on the editor, through the system's own road, from inside whatever loop is running, menus
// and dialogs included. Seeded by EVO_STRESS_SEED; EVO_RANDOM_INPUTS asks for a longer run, and EVO_TIME_LIMIT lets it
// take longer.

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "plugin/Parameters.h"
#include "tests/endtoend/LoadedPlug.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/Pump.h"
#include "tests/kit/RealInput.h"

namespace evo {
namespace {

constexpr int kShortRunInputs = 600;

int InputsToSend() {
  const char* const chosen = std::getenv("EVO_RANDOM_INPUTS");
  return chosen && *chosen ? std::atoi(chosen) : kShortRunInputs;
}

/// Keys that an editor's user may press. The Alt and Windows keys are left out, since they are the system's.
constexpr int kKeys[] = {VK_LEFT,   VK_RIGHT, VK_UP,    VK_DOWN, VK_HOME,   VK_END, VK_PRIOR, VK_NEXT, VK_RETURN,
                         VK_ESCAPE, VK_TAB,   VK_SPACE, VK_BACK, VK_DELETE, 'A',    'Z',      '1',     VK_OEM_MINUS};
constexpr int kModifiers[] = {VK_SHIFT, VK_CONTROL};
constexpr TMouseButton kButtons[] = {mbLeft, mbRight, mbMiddle};

/// Sends one random input at a time, and remembers what it holds down, so as to let go of it at the end.
class TMonkey {
 public:
  TMonkey(TVantixPlug& plug, uint32_t seed) : FPlug(plug), FEditor(plug.EditorWindow()), FRandom(seed) {}

  void SendOne() {
    const int kind = Draw(0, 99);
    // The host steers an open menu too, with codes that it knows and codes that it does not.
    if (kind < 3) return static_cast<void>(FPlug.HostRequest(hrNavigateMenu, Draw(-1, 12), Draw(-3, 3)));
    if (kind < 40) return MoveMouse(RandomPoint());
    if (kind < 55) return Toggle(FHeldButtons, kButtons[Draw(0, 2)], PressMouse, ReleaseMouse);
    if (kind < 62) return TurnWheel(Draw(-2, 2));
    if (kind < 90) return Toggle(FHeldKeys, kKeys[Draw(0, std::size(kKeys) - 1)], PressKey, ReleaseKey);
    Toggle(FHeldKeys, kModifiers[Draw(0, 1)], PressKey, ReleaseKey);
  }

  void LetGo() {
    for (const TMouseButton button : std::exchange(FHeldButtons, {})) ReleaseMouse(button);
    for (const int key : std::exchange(FHeldKeys, {})) ReleaseKey(key);
  }

 private:
  int Draw(int min, int max) { return std::uniform_int_distribution(min, max)(FRandom); }

  /// Mostly inside the editor, sometimes just outside it.
  TPoint RandomPoint() {
    RECT bounds;
    GetWindowRect(FEditor, &bounds);
    constexpr int kMargin = 20;
    return {Draw(bounds.left - kMargin, bounds.right + kMargin), Draw(bounds.top - kMargin, bounds.bottom + kMargin)};
  }

  /// A held one is let go of; one that is not held is mostly pressed and let go of, else held.
  template <class T, class TPress, class TRelease>
  void Toggle(std::vector<T>& held, T what, TPress press, TRelease release) {
    if (std::erase(held, what)) return release(what);
    press(what);
    if (Draw(0, 3) == 0) {
      held.push_back(what);
    } else {
      release(what);
    }
  }

  TVantixPlug& FPlug;
  HWND FEditor;
  std::mt19937 FRandom;
  std::vector<TMouseButton> FHeldButtons;
  std::vector<int> FHeldKeys;
};

/// Plays notes and automates the parameters, in their ranges, until it is destroyed.
class TAudioThread {
 public:
  TAudioThread(TStandInHost& host, TVantixPlug& plug, uint32_t seed)
      : FThread([&host, &plug, seed](std::stop_token stop) {
          std::mt19937 random(seed);
          while (!stop.stop_requested()) {
            THostVoice& voice = host.StartNote({.Velocity = std::uniform_real_distribution(0.0f, 1.0f)(random)});
            const int index = std::uniform_int_distribution(0, kParamCount - 1)(random);
            plug.ParamAccess(index, std::uniform_int_distribution(0, kParamFractionOne)(random),
                             pfFraction | pfStore | pfShow);
            host.Tick();
            host.ReleaseNote(voice);
            if (voice.Output) host.EndOutput(voice);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
          }
        }) {}

 private:
  std::jthread FThread;
};

class RandomInput : public testing::Test {
 protected:
  RandomInput() {
    Host.Attach(*Plug);
    Plug->HostRequest(hrShowEditor, 0, AsArgument(Window.Handle()));
    PumpMessages();
  }

  bool MenuIsOpen() { return Plug->HostRequest(hrNavigateMenu, 0, 0) == 1; }
  int32_t Fetch(int index) { return Plug->ParamAccess(index, 0, pfFetch); }

  TPlugLibrary Library{ProductFolder() + kPlugFileName};
  TStandInHost Host;
  TPlugPtr Plug = Library.CreateInstance(Host, 1);
  THostWindow Window{Bounds(20, 100, 800, 600)};
};

TEST_F(RandomInput, LeavesTheEditorWholeAndItsParametersInRangeWhileNotesPlay) {
  const char* const chosenSeed = std::getenv("EVO_STRESS_SEED");
  const uint32_t seed = chosenSeed && *chosenSeed ? std::atoi(chosenSeed) : 1;
  // Else the input would land elsewhere, and nothing below could fail.
  const HWND editor = Plug->EditorWindow();
  RECT bounds;
  ASSERT_TRUE(GetWindowRect(editor, &bounds));
  const HWND underMiddle = WindowFromPoint({(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2});
  ASSERT_TRUE(underMiddle == editor || IsChild(editor, underMiddle));
  TMonkey monkey(*Plug, seed);
  {
    const TAudioThread audio(Host, *Plug, seed);
    TScript script;
    for (int input = 0; input < InputsToSend(); ++input) script.Then([&] { monkey.SendOne(); });
    script.Then([&] { monkey.LetGo(); });
    // Whatever it opened closes.
    for (int escape = 0; escape < 4; ++escape) script.Then([] { TypeKey(VK_ESCAPE); });
    // A step that waits in vain ends the script and fails the test, and a long run outlasts one pump's patience.
    while (!script.Finished()) static_cast<void>(PumpUntil([&] { return script.Finished(); }));
  }
  EXPECT_TRUE(PumpUntil([&] { return !MenuIsOpen(); }));
  EXPECT_EQ(Plug->EditorWindow(), editor);
  EXPECT_TRUE(IsWindowVisible(editor));
  EXPECT_EQ(GetCapture(), nullptr);
  CURSORINFO cursor{.cbSize = sizeof cursor};
  GetCursorInfo(&cursor);
  EXPECT_TRUE(cursor.flags & CURSOR_SHOWING);

  for (int index = 0; index < kParamCount; ++index) {
    const int32_t value = Fetch(index);
    EXPECT_GE(value, Plug->ParamAccess(index, 0, pfFraction)) << index;
    EXPECT_LE(value, Plug->ParamAccess(index, kParamFractionOne, pfFraction)) << index;
  }
  const std::vector<uint8_t> state = SaveStateOf(*Plug);
  EXPECT_EQ(state.size(), 173u);
  LoadStateOf(*Plug, state);
  EXPECT_EQ(SaveStateOf(*Plug), state);

  const THostVoice& voice = Host.StartNote({});
  const TNoteValues output = Host.OutputValues(voice);
  for (const float value : {output.Velocity, output.Release, output.FinePitch, output.Pan, output.ModX, output.ModY}) {
    EXPECT_TRUE(std::isfinite(value));
  }
  EXPECT_TRUE(PicturesItsEditor(*Plug));
}

}  // namespace
}  // namespace evo
