// The editor as a host and its user meet it: through the DLL, with real input, knowing only where things are drawn.

#include <thread>

#include "plugin/Parameters.h"
#include "tests/endtoend/LoadedPlug.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/Pump.h"
#include "tests/kit/RealInput.h"
#include "tests/kit/ScreenPixels.h"

namespace evo {
namespace {

constexpr TSize kEditorSize{566, 481};
constexpr TPoint kPanel{8, 38};

constexpr TPoint kTabs[kTargetCount] = {{42, 24}, {107, 24}, {163, 24}, {206, 24}, {255, 24}, {312, 24}};
/// By `TSetting`; on the sliders, a point of the rail that no handle covers at first.
constexpr TPoint kControls[kSettingCount] = {
    kPanel + TPoint{32, 60},  kPanel + TPoint{79, 240}, kPanel + TPoint{127, 60},
    kPanel + TPoint{32, 258}, kPanel + TPoint{32, 327}, kPanel + TPoint{106, 333},
};
constexpr TPoint kOffsetHandle = kPanel + TPoint{127, 161};
constexpr TPoint kReset = kPanel + TPoint{129, 360};
constexpr TPoint kPersistence{545, 455};
constexpr TPoint kDisplay{360, 230};

// The host's navigation codes.
constexpr int kNavigateBy = 0;
constexpr int kNavigateEnter = 10;

/// Counts the paint messages that the thread's loop takes.
class TPaintCounter {
 public:
  TPaintCounter() { Count = 0; }
  static inline int Count = 0;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    Count += reinterpret_cast<const MSG*>(lParam)->message == WM_PAINT;
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  THook FHook{SetWindowsHookExW(WH_GETMESSAGE, Hook, nullptr, GetCurrentThreadId())};
};

class Editor : public TLoadedPlugTest {
 protected:
  Editor() { Open(*Plug, Window); }

  static void Open(TVantixPlug& plug, const THostWindow& window) {
    plug.HostRequest(hrShowEditor, 0, AsArgument(window.Handle()));
    PumpMessages();
  }

  static TPoint OnScreen(const TVantixPlug& plug, TPoint inEditor) {
    POINT point = ToPOINT(inEditor);
    ClientToScreen(plug.EditorWindow(), &point);
    return ToPoint(point);
  }
  TPoint At(TPoint inEditor) const { return OnScreen(*Plug, inEditor); }

  TCalls TakeCalls(std::string_view prefix) {
    TCalls calls = Host.TakeCalls();
    std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(prefix); });
    return calls;
  }

  [[nodiscard]] bool AwaitCall(const std::string& call) {
    return PumpUntil([&] { return !TakeCalls(call).empty(); });
  }

  std::vector<int32_t> Params() {
    std::vector<int32_t> values;
    for (int index = 0; index < kParamCount; ++index) values.push_back(Fetch(index));
    return values;
  }

  bool MenuIsOpen() { return Plug->HostRequest(hrNavigateMenu, kNavigateBy, 0) == 1; }

  /// Clicks, and runs `steps` inside the menu that opens.
  void UseMenu(TPoint inEditor, TMouseButton button, const std::function<void()>& steps) {
    TScript script;
    script.When([&] { return MenuIsOpen(); }, steps);
    ClickAt(At(inEditor), button);
    ASSERT_TRUE(PumpUntil([&] { return script.Finished() && !MenuIsOpen(); }));
    PumpMessages();
  }

  static std::vector<TPixel> Screen(const TVantixPlug& plug) {
    std::vector<TPixel> pixels = ReadWindowPixels(plug.EditorWindow()).Pixels;
    for (TPixel& pixel : pixels) pixel |= 0xFF000000;
    return pixels;
  }

  /// Until a good many frames have come and gone without a repaint.
  [[nodiscard]] static bool AwaitRest() {
    constexpr int kQuietPolls = 40;
    const TPaintCounter paints;
    int quiet = 0;
    return PumpUntil([&] {
      quiet = std::exchange(paints.Count, 0) > 0 ? 0 : quiet + 1;
      return quiet > kQuietPolls;
    });
  }

  THostWindow Window{Bounds(20, 100, 800, 600)};
};

TEST_F(Editor, EachControlOnEachTabEditsItsOwnParameterAndTellsTheHost) {
  for (int index = 0; index < kParamCount; ++index) {
    SCOPED_TRACE(index);
    const TSetting setting = SettingOfParam(index);
    if (setting == seCenter) ClickAt(At(kTabs[TargetOfParam(index)]));
    std::vector<int32_t> expected = Params();
    Host.TakeCalls();

    const TPoint control = At(kControls[setting]);
    if (setting == seHumanizeMode) {
      UseMenu(kControls[setting], mbLeft, [] {
        TypeKey(VK_END);
        TypeKey(VK_RETURN);
      });
    } else if (setting == seTension || setting == seHumanizeAmount) {
      DragMouse(control, control - TPoint{0, 60});
    } else {
      ClickAt(control);
    }

    EXPECT_NE(Fetch(index), expected[index]);
    expected[index] = Fetch(index);
    EXPECT_EQ(Params(), expected);
    const TCalls edits = TakeCalls("edited");
    ASSERT_FALSE(edits.empty());
    const std::string prefix = "edited 1 " + std::to_string(index) + ' ';
    for (const std::string& edit : edits) EXPECT_TRUE(edit.starts_with(prefix)) << edit;
    EXPECT_EQ(edits.back(), prefix + std::to_string(expected[index]));
  }
}

TEST_F(Editor, ADragAfterALoadEditsTheLoadedTarget) {
  ClickAt(At(kTabs[tgModX]));
  const std::vector<uint8_t> state = SaveStateOf(*Plug);
  ClickAt(At(kTabs[tgVelocity]));
  LoadStateOf(*Plug, state);
  DragMouse(At(kOffsetHandle), At(kOffsetHandle) - TPoint{0, 80});
  EXPECT_GT(Fetch(ParamIndex(tgModX, seOffset)), 0);
  EXPECT_EQ(Fetch(ParamIndex(tgVelocity, seOffset)), 0);
}

TEST_F(Editor, ResetReportsItsSixInOrder) {
  const std::vector<int32_t> initial = Params();
  for (int index = 12; index < 18; ++index) Store(index, 2);
  ClickAt(At(kTabs[tgPitch]));
  for (int click = 0; click < 2; ++click) {
    ClickAt(At(kReset));
    EXPECT_EQ(TakeCalls("edited"), (TCalls{"edited 1 14 0", "edited 1 15 0", "edited 1 13 8192", "edited 1 12 4096",
                                           "edited 1 16 0", "edited 1 17 1"}));
  }
  EXPECT_EQ(Params(), initial);
}

TEST_F(Editor, TheContextMenuResetsEachControl) {
  for (int index = 12; index < 18; ++index) Store(index, 2);
  ClickAt(At(kTabs[tgPitch]));
  const int32_t defaults[] = {4096, 8192, 0, 0, 0, 1};
  for (int setting = 0; setting < kSettingCount; ++setting) {
    UseMenu(kControls[setting], mbRight, [] { TypeKey('R'); });
    const int index = ParamIndex(tgPitch, TSetting(setting));
    EXPECT_EQ(TakeCalls("edited"),
              TCalls{"edited 1 " + std::to_string(index) + ' ' + std::to_string(defaults[setting])});
    EXPECT_EQ(Fetch(index), defaults[setting]);
  }
}

TEST_F(Editor, TheContextMenuPassesOnTheHostsItem) {
  Host.MenuItems = {{"First", 0}, {"Second", hiChecked}};
  ClickAt(At(kTabs[tgPitch]));
  UseMenu(kOffsetHandle, mbRight, [] { TypeKey(VK_ESCAPE); });
  EXPECT_EQ(TakeCalls("dispatch 1 18"), (TCalls{"dispatch 1 18 14 0", "dispatch 1 18 14 1", "dispatch 1 18 14 2"}));

  // This time the host steers.
  UseMenu(kOffsetHandle, mbRight, [&] {
    for (int step = 0; step < 3; ++step) EXPECT_EQ(Plug->HostRequest(hrNavigateMenu, kNavigateBy, 1), 1);
    Plug->HostRequest(hrNavigateMenu, kNavigateEnter, 1);
  });
  EXPECT_EQ(TakeCalls("dispatch 1 0"), TCalls{"dispatch 1 0 14 1"});
}

TEST_F(Editor, HintsReachTheInstanceUnderThePointer) {
  const THostWindow otherWindow(Bounds(900, 100, 800, 600));
  const TPlugPtr other = Library.CreateInstance(Host, 2);
  Open(*other, otherWindow);

  MoveMouse(OnScreen(*other, kControls[seHumanizeMode]));
  EXPECT_TRUE(AwaitCall("hint 2 ^b^aHumanize mode"));
  MoveMouse(At(kPersistence));
  EXPECT_TRUE(AwaitCall("hint 1 Fade out speed of displayed events"));
  MoveMouse(OnScreen(*other, kTabs[tgPan]));
  EXPECT_TRUE(AwaitCall("hint 2 Note parameter target"));
  MoveMouse(OnScreen(*other, kReset));
  EXPECT_TRUE(AwaitCall("hint 2 Reset all controls for this property"));
}

TEST_F(Editor, TheSpaceBarReachesTheHostWhateverWasClicked) {
  std::vector<WPARAM> typed;
  for (const TPoint place :
       {kTabs[tgPan], kOffsetHandle, kControls[seTension], kReset, kDisplay, kPanel + TPoint{3, 3}}) {
    ClickAt(At(place));
    TypeKey(VK_SPACE);
    typed.push_back(VK_SPACE);
    EXPECT_EQ(Window.Received(WM_KEYDOWN), typed);
    EXPECT_EQ(Window.Received(WM_KEYUP), typed);
  }
}

TEST_F(Editor, AutomationFromTheAudioThreadMovesTheControls) {
  const int32_t values[kSettingCount] = {3000, -5000, 2500, 4000, 6000, hmAdd};
  const THostWindow otherWindow(Bounds(900, 100, 800, 600));
  const TPlugPtr loaded = Library.CreateInstance(Host, 2);
  for (int index = 0; index < kSettingCount; ++index) loaded->ParamAccess(index, values[index], pfStore | pfShow);
  Open(*loaded, otherWindow);
  ASSERT_TRUE(AwaitRest());
  ASSERT_FALSE(Screen(*Plug) == Screen(*loaded));

  std::thread([&] {
    for (int index = 0; index < kSettingCount; ++index) Plug->ParamAccess(index, values[index], pfStore | pfShow);
  }).join();
  EXPECT_TRUE(PumpUntil([&] { return Screen(*Plug) == Screen(*loaded); }));
  EXPECT_TRUE(TakeCalls("edited").empty());
}

TEST_F(Editor, NotesAppearAndFadeAndThenNothingIsRepainted) {
  ASSERT_TRUE(AwaitRest());
  const std::vector<TPixel> empty = Screen(*Plug);
  THostVoice& voice = Host.StartNote({});
  EXPECT_TRUE(PumpUntil([&] { return Screen(*Plug) != empty; }));
  Host.KillNote(voice);
  EXPECT_TRUE(AwaitRest());
  EXPECT_TRUE(PumpUntil([&] { return Screen(*Plug) == empty; }));
}

TEST_F(Editor, NotesFadeAtThePersistenceThatIsSet) {
  // An ended note takes two frames to fade at the least persistence, and some five hundred at the most.
  constexpr int kFewFrames = 10;
  constexpr int kManyFrames = 60;
  // Two of these drags cover the knob's whole travel. Shift passes its default without stopping.
  constexpr int kHalfTravel = 300;
  const auto setPersistence = [&](int direction) {
    {
      const THeldKey shift(VK_SHIFT);
      for (int drag = 0; drag < 2; ++drag) {
        DragMouse(At(kPersistence), At(kPersistence) + TPoint{0, direction * kHalfTravel});
      }
    }
    MoveMouse(At(kPanel + TPoint{3, 3}));
    EXPECT_TRUE(AwaitRest());
    return Screen(*Plug);
  };
  const auto playNote = [&](const std::vector<TPixel>& empty) {
    THostVoice& voice = Host.StartNote({});
    EXPECT_TRUE(PumpUntil([&] { return Screen(*Plug) != empty; }));
    Host.KillNote(voice);
  };

  const std::vector<TPixel> briefly = setPersistence(+1);
  playNote(briefly);
  {
    const TPaintCounter paints;
    EXPECT_TRUE(PumpUntil([&] { return Screen(*Plug) == briefly; }));
    EXPECT_LE(paints.Count, kFewFrames);
  }

  const std::vector<TPixel> lastingly = setPersistence(-1);
  playNote(lastingly);
  const TPaintCounter paints;
  EXPECT_TRUE(PumpUntil([&] { return paints.Count >= kManyFrames; }));
  EXPECT_NE(Screen(*Plug), lastingly);
}

TEST_F(Editor, TheSnapshotIsWhatTheScreenShowsAlsoOnceTheEditorIsClosed) {
  ClickAt(At(kTabs[tgPan]));
  MoveMouse(At(kDisplay));
  Plug->ParamAccess(ParamIndex(tgPan, seTension), 3000, pfStore | pfShow);
  SetWindowPos(Plug->EditorWindow(), nullptr, 0, 0, 701, 555, SWP_NOZORDER);
  ASSERT_TRUE(AwaitRest());
  EXPECT_TRUE(PumpUntil([&] { return SnapshotOf(*Plug).Pixels == Screen(*Plug); }));
  const std::vector<TPixel> shown = Screen(*Plug);

  Plug->ParamAccess(ParamIndex(tgPan, seTension), 0, pfStore | pfShow);
  Plug->HostRequest(hrShowEditor, 0, 0);
  Plug->ParamAccess(ParamIndex(tgPan, seTension), 3000, pfStore | pfShow);
  EXPECT_TRUE(SnapshotOf(*Plug).Pixels == shown);
}

TEST_F(Editor, TheSnapshotKeepsToTheBufferAndToTheEditor) {
  constexpr uint8_t kUntouched = 0xEE;
  ASSERT_TRUE(AwaitRest());
  const TPngImage whole = SnapshotOf(*Plug);
  const std::pair<TSize, TSize> cases[] = {{{401, 300}, {401, 300}}, {{700, 700}, kEditorSize}, {{-5, 300}, {0, 0}}};
  for (const auto& [offered, written] : cases) {
    std::vector<uint8_t> buffer(700 * 700 * 3, kUntouched);
    std::vector<uint8_t> expected;
    for (int y = written.Height - 1; y >= 0; --y) {
      for (int x = 0; x < written.Width; ++x) {
        const TPixel pixel = whole.Pixels[size_t(y) * whole.Width + x];
        expected.insert(expected.end(), {uint8_t(pixel), uint8_t(pixel >> 8), uint8_t(pixel >> 16)});
      }
    }
    expected.resize(buffer.size(), kUntouched);

    TSnapshot snapshot{.Pixels = buffer.data(), .BufferWidth = offered.Width, .BufferHeight = offered.Height};
    Plug->HostRequest(hrSnapshot, 0, AsArgument(&snapshot));
    EXPECT_EQ((TSize{snapshot.WidthWritten, snapshot.HeightWritten}), written);
    EXPECT_TRUE(buffer == expected);
  }
}

TEST_F(Editor, MayBeDestroyedWhileItsMenuIsOpen) {
  TScript script;
  script.When([&] { return MenuIsOpen(); }, [&] { Plug.reset(); });
  ClickAt(At(kOffsetHandle), mbRight);
  EXPECT_TRUE(PumpUntil([&] { return !Plug; }));
}

}  // namespace
}  // namespace evo
