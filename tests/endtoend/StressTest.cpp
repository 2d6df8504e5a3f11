// Eight instances with their editors open, played and automated from audio threads while the user-interface thread
// does at random what a host's user does to them. Seeded by EVO_STRESS_SEED, and short unless EVO_STRESS_NOTES asks for
// more notes (a million take some minutes, and a time limit to match in EVO_TIME_LIMIT).

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#include "classlib/ScopeExit.h"
#include "plugin/Parameters.h"
#include "tests/endtoend/LoadedPlug.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/Pump.h"

#include <psapi.h>

namespace evo {
namespace {

constexpr int kInstances = 8;
constexpr int kAudioThreads = 4;
constexpr int kShortRunNotes = 12'000;
/// From this many notes on, a run is long enough for its memory to settle after the first tenth.
constexpr int64_t kLongRunNotes = 100'000;
constexpr size_t kMostGrowthAfterTheFirstTenth = 16 << 20;
/// For each thing that the user-interface thread does, the audio threads play at most this many notes.
constexpr int kNotesPerUserAction = 40;
/// Of an editor, now and then.
constexpr TSize kLargestSize{4000, 3000};
/// Of the notes that each instance holds at most; well below the host's polyphony.
constexpr size_t kMostNotes = 48;

int64_t NotesToPlay() {
  const char* const chosen = std::getenv("EVO_STRESS_NOTES");
  return chosen && *chosen ? std::atoll(chosen) : kShortRunNotes;
}

uint32_t Seed() {
  const char* const chosen = std::getenv("EVO_STRESS_SEED");
  return chosen && *chosen ? static_cast<uint32_t>(std::atoll(chosen)) : 1;
}

/// What the process has committed. Wine tells no private usage.
size_t CommittedBytes() {
  PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
  K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PagefileUsage;
}

bool IsFinite(const TVoiceLevels& levels) {
  return std::isfinite(levels.Pan) && std::isfinite(levels.Velocity) && std::isfinite(levels.Pitch) &&
         std::isfinite(levels.ModX) && std::isfinite(levels.ModY);
}

/// Refuses some output voices, answers some calls by calling the plug-in back at once, and counts the values that are
/// not finite. Each runs on one audio thread.
class TStressHost : public TStandInHost {
 public:
  explicit TStressHost(uint32_t seed) : FRandom(seed) {}

  int PlayingCount() {
    int count = 0;
    for (int64_t tag = 0; tag < kPolyphony; ++tag) count += VoiceAt(tag).Playing;
    return count;
  }

  /// Runs voice operations of its own between those of the stand-in.
  template <class TOperations>
  void Locked(TOperations operations) {
    DoLockHost();
    const TScopeExit unlock([this] { DoUnlockHost(); });
    operations();
  }

  void Check(const THostVoice& voice) {
    if (voice.Output && !(IsFinite(voice.Output->Initial) && IsFinite(voice.Output->Current))) ++NonFinite;
  }

  std::atomic<int> NonFinite = 0;

 protected:
  int64_t DoCreateOutputVoice(const TVoiceParams& params, void* userData) override {
    NonFinite += !(IsFinite(params.Initial) && IsFinite(params.Current));
    constexpr int kRefusedInEight = 1;
    if (std::uniform_int_distribution(0, 7)(FRandom) < kRefusedInEight) return kNoOutputVoice;
    return TStandInHost::DoCreateOutputVoice(params, userData);
  }

  void DoReleaseOutputVoice(int64_t handle) override {
    TStandInHost::DoReleaseOutputVoice(handle);
    if (CallsBack()) EndOutput(VoiceAt(handle));
  }

  void DoVoiceFinished(int64_t voiceTag) override {
    TStandInHost::DoVoiceFinished(voiceTag);
    if (CallsBack()) KillNote(VoiceAt(voiceTag));
  }

 private:
  bool CallsBack() { return std::uniform_int_distribution(0, 3)(FRandom) == 0; }

  std::mt19937 FRandom;
};

/// One instance as the audio side plays it.
struct TPlayer {
  explicit TPlayer(const TPlugLibrary& library, int index)
      : Host(Seed() * 977 + index), Plug(library.CreateInstance(Host, index + 1)) {
    Host.Attach(*Plug);
  }

  TStressHost Host;
  TPlugPtr Plug;
  std::vector<THostVoice*> Held;      ///< Started and not yet released.
  std::vector<THostVoice*> Released;  ///< Released, with an output that still sounds.
  int StuckNotes = 0;
  int64_t Played = 0;
};

template <class T>
T* TakeAny(std::vector<T*>& items, std::mt19937& random) {
  if (items.empty()) return nullptr;
  const size_t index = std::uniform_int_distribution<size_t>(0, items.size() - 1)(random);
  std::swap(items[index], items.back());
  T* const item = items.back();
  items.pop_back();
  return item;
}

/// The host finishes a voice once it has been told so; a note that still plays then is stuck. A note that is over
/// stays safe to pass until another starts, and is ignored.
void ExpectFinished(TPlayer& player, const THostVoice& voice) {
  player.StuckNotes += voice.Playing;
  player.Host.Locked([&] {
    TVantixPlug& plug = *player.Plug;
    plug.VoiceEvent(voice.PlugHandle, 1, 2, 3);
    if (voice.OutputUserData) {
      TVoiceQuery query{};
      plug.OutputVoiceQuery(voice.OutputUserData, vqLevels, &query, 0);
      plug.OutputVoiceEnded(voice.OutputUserData);
    }
    plug.ReleaseVoice(voice.PlugHandle);
    plug.KillVoice(voice.PlugHandle);
  });
  player.StuckNotes += voice.Playing;
}

void ReleaseOne(TPlayer& player, std::mt19937& random) {
  THostVoice* const voice = TakeAny(player.Held, random);
  if (!voice) return;
  player.Host.ReleaseNote(*voice);
  if (!voice->Output) return ExpectFinished(player, *voice);
  const TNoteValues values = player.Host.OutputValues(*voice);
  player.Host.NonFinite += !std::isfinite(values.Release);
  player.Released.push_back(voice);
}

void EndOne(TPlayer& player, std::mt19937& random) {
  if (THostVoice* const voice = TakeAny(player.Released, random)) {
    player.Host.EndOutput(*voice);
    ExpectFinished(player, *voice);
  }
}

void KillOne(TPlayer& player, std::mt19937& random) {
  auto& from = std::bernoulli_distribution(0.5)(random) ? player.Held : player.Released;
  if (THostVoice* const voice = TakeAny(from, random)) player.Host.KillNote(*voice);
}

void StartOne(TPlayer& player, std::mt19937& random) {
  if (player.Held.size() + player.Released.size() >= kMostNotes) return ReleaseOne(player, random);
  std::uniform_real_distribution<float> unit(0, 1), sign(-1, 1), cents(-1200, 1200);
  THostVoice& voice = player.Host.StartNote({.Velocity = unit(random),
                                             .Release = unit(random),
                                             .FinePitch = cents(random),
                                             .Pan = sign(random),
                                             .ModX = sign(random),
                                             .ModY = sign(random)});
  player.Host.Check(voice);
  player.Held.push_back(&voice);
  ++player.Played;
}

/// Mostly as a fraction of the range; now and then a value that is wild, which the plug-in must bear.
void Automate(TPlayer& player, std::mt19937& random) {
  const int index = std::uniform_int_distribution(0, kParamCount - 1)(random);
  const uint32_t show = std::bernoulli_distribution(0.5)(random) ? pfShow : 0u;
  if (std::uniform_int_distribution(0, 15)(random) > 0) {
    const int32_t fraction = std::uniform_int_distribution(0, kParamFractionOne)(random);
    player.Plug->ParamAccess(index, fraction, pfFraction | pfStore | show);
    return;
  }
  constexpr int32_t kWild[] = {INT32_MIN, INT32_MIN + 1, -65536, -1, 65536, INT32_MAX - 1, INT32_MAX};
  const int32_t value = std::bernoulli_distribution(0.5)(random)
                            ? kWild[std::uniform_int_distribution<size_t>(0, std::size(kWild) - 1)(random)]
                            : std::uniform_int_distribution(INT32_MIN, INT32_MAX)(random);
  player.Plug->ParamAccess(index, value, pfStore | show);
}

void Tick(TPlayer& player) {
  player.Host.Tick();
  for (const auto* voices : {&player.Held, &player.Released}) {
    for (const THostVoice* voice : *voices) player.Host.Check(*voice);
  }
}

void PlayStep(TPlayer& player, std::mt19937& random) {
  const int action = std::uniform_int_distribution(0, 99)(random);
  if (action < 30) return StartOne(player, random);
  if (action < 50) return Tick(player);
  if (action < 65) return ReleaseOne(player, random);
  if (action < 78) return EndOne(player, random);
  if (action < 82) return KillOne(player, random);
  if (action < 86) {
    if (!player.Held.empty()) player.Plug->VoiceEvent(player.Held.front()->PlugHandle, 1, 2, 3);
    return;
  }
  Automate(player, random);
}

/// Lets every note end as the host would.
void EndAll(TPlayer& player) {
  while (!player.Held.empty() || !player.Released.empty()) {
    std::mt19937 random(0);
    ReleaseOne(player, random);
    EndOne(player, random);
  }
  player.Host.Tick();
}

class Stress : public testing::Test {
 protected:
  Stress() {
    for (int index = 0; index < kInstances; ++index) {
      Windows.push_back(std::make_unique<THostWindow>(Bounds(480 * (index % 4), 600 * (index / 4), 480, 600)));
      Players.push_back(std::make_unique<TPlayer>(Library, index));
    }
    // The scratch bitmaps keep the largest size that they have painted, which is therefore reached before the memory
    // is first measured.
    for (int index = 0; index < kInstances; ++index) {
      TVantixPlug& plug = *Players[index]->Plug;
      plug.HostRequest(hrShowEditor, 0, AsArgument(Windows[index]->Handle()));
      SetWindowPos(plug.EditorWindow(), nullptr, 0, 0, kLargestSize.Width, kLargestSize.Height,
                   SWP_NOZORDER | SWP_NOMOVE);
      PumpMessages();
      SnapshotOf(plug);
      plug.HostRequest(hrShowEditor, 0, 0);
    }
  }

  void DoSomething(std::mt19937& random) {
    const int index = std::uniform_int_distribution(0, kInstances - 1)(random);
    TVantixPlug& plug = *Players[index]->Plug;
    const HWND editor = plug.EditorWindow();
    switch (std::uniform_int_distribution(0, 9)(random)) {
      case 0: plug.HostRequest(hrShowEditor, 0, AsArgument(Windows[index]->Handle())); break;
      case 1: {
        // Into a window that another instance may be showing in.
        const size_t other = std::uniform_int_distribution<size_t>(0, kInstances - 1)(random);
        plug.HostRequest(hrShowEditor, 0, AsArgument(Windows[other]->Handle()));
        break;
      }
      case 2: plug.HostRequest(hrShowEditor, 0, 0); break;
      case 3:
        if (editor) {
          // Now and then far below the least size, or far above any screen.
          constexpr TSize kOddSizes[] = {{0, 0}, {1, 1}, {3000, 40}, kLargestSize};
          const bool odd = std::uniform_int_distribution(0, 7)(random) == 0;
          const TSize size = odd ? kOddSizes[std::uniform_int_distribution<size_t>(0, std::size(kOddSizes) - 1)(random)]
                                 : TSize{std::uniform_int_distribution(450, 700)(random),
                                         std::uniform_int_distribution(383, 620)(random)};
          SetWindowPos(editor, nullptr, 0, 0, size.Width, size.Height, SWP_NOZORDER | SWP_NOMOVE);
        }
        break;
      case 4: States.push_back(SaveStateOf(plug)); break;
      case 5:
        if (!States.empty()) {
          std::vector<uint8_t> state = States[std::uniform_int_distribution<size_t>(0, States.size() - 1)(random)];
          // Now and then a state that was cut short, or damaged.
          const int spoil = std::uniform_int_distribution(0, 3)(random);
          if (spoil == 0) state.resize(std::uniform_int_distribution<size_t>(0, state.size())(random));
          if (spoil == 1) state[std::uniform_int_distribution<size_t>(0, state.size() - 1)(random)] ^= 0x5A;
          LoadStateOf(plug, state);
        }
        break;
      case 6:
        if (RECT area; editor && GetClientRect(editor, &area) && area.right > 0 && area.bottom > 0) {
          EXPECT_NO_THROW(SnapshotOf(plug));
        }
        break;
      case 7: {
        TSizeLimits limits{};
        TSizeStep step{};
        plug.HostRequest(hrSizeLimits, AsArgument(&limits), AsArgument(&step));
        EXPECT_GT(limits.MinWidth, 0);
        break;
      }
      default: {
        const int param = std::uniform_int_distribution(0, kParamCount - 1)(random);
        plug.ParamAccess(param, std::uniform_int_distribution(0, kParamFractionOne)(random),
                         pfFraction | pfStore | pfShow);
      }
    }
    if (States.size() > 16) States.erase(States.begin());
  }

  TPlugLibrary Library{ProductFolder() + kPlugFileName};
  std::vector<std::unique_ptr<THostWindow>> Windows;
  std::vector<std::unique_ptr<TPlayer>> Players;
  std::vector<std::vector<uint8_t>> States;
};

TEST_F(Stress, EightEditorsStayWholeWhileTheyPlayAndAreShownHiddenResizedSavedAndLoaded) {
  const int64_t notesPerThread = NotesToPlay() / kAudioThreads;
  std::atomic<int> playing = kAudioThreads;
  std::atomic<int64_t> notes = 0;
  std::atomic<int64_t> userActions = 0;
  const auto aheadOfTheUser = [&] { return notes > (userActions + 1) * kNotesPerUserAction; };
  std::vector<std::jthread> audio;
  for (int thread = 0; thread < kAudioThreads; ++thread) {
    audio.emplace_back([&, thread] {
      std::mt19937 random(Seed() * 131 + thread);
      TPlayer* const mine[] = {Players[thread].get(), Players[thread + kAudioThreads].get()};
      int64_t played = 0;
      for (int step = 0; played < notesPerThread; ++step) {
        TPlayer& player = *mine[step % 2];
        const int64_t before = player.Played;
        PlayStep(player, random);
        played += player.Played - before;
        notes += player.Played - before;
        // A host's audio comes in blocks, with time between them for the user-interface thread.
        while (aheadOfTheUser()) std::this_thread::yield();
      }
      for (TPlayer* player : mine) EndAll(*player);
      --playing;
    });
  }

  std::mt19937 random(Seed());
  const int64_t tenth = std::max<int64_t>(NotesToPlay() / 10, 1);
  int64_t nextReport = 0;
  size_t settledMemory = 0;
  while (playing > 0) {
    DoSomething(random);
    PumpMessages();
    ++userActions;
    if (notes >= nextReport) {
      const size_t committed = CommittedBytes();
      if (nextReport == tenth) settledMemory = committed;
      std::printf("%lld notes, %zu KiB committed\n", static_cast<long long>(notes.load()), committed >> 10);
      nextReport += tenth;
    }
  }
  audio.clear();
  constexpr TSize kFinalSize{560, 470};
  const auto showAtFinalSize = [&](TVantixPlug& plug, int index) {
    plug.HostRequest(hrShowEditor, 0, AsArgument(Windows[index]->Handle()));
    SetWindowPos(plug.EditorWindow(), nullptr, 0, 0, kFinalSize.Width, kFinalSize.Height, SWP_NOZORDER | SWP_NOMOVE);
  };
  // Editors at odd sizes hold large bitmaps, which belong to no note.
  for (int index = 0; index < kInstances; ++index) showAtFinalSize(*Players[index]->Plug, index);
  PumpMessages();
  const size_t finalMemory = CommittedBytes();
  std::printf("%lld user actions\n", static_cast<long long>(userActions.load()));
  std::printf("%lld notes, %zu KiB committed\n", static_cast<long long>(notes.load()), finalMemory >> 10);
  std::fflush(stdout);
  if (NotesToPlay() >= kLongRunNotes) {
    EXPECT_LT(finalMemory, settledMemory + kMostGrowthAfterTheFirstTenth);
  }

  for (const auto& player : Players) {
    EXPECT_EQ(player->StuckNotes, 0);
    EXPECT_EQ(player->Host.PlayingCount(), 0);
    EXPECT_EQ(player->Host.NonFinite, 0);
  }

  // Once every note has faded, each editor looks as a fresh one with the same settings does.
  for (int index = 0; index < kInstances; ++index) {
    SCOPED_TRACE(index);
    TVantixPlug& plug = *Players[index]->Plug;
    TStandInHost freshHost;
    const TPlugPtr fresh = Library.CreateInstance(freshHost, 100 + index);
    LoadStateOf(*fresh, SaveStateOf(plug));
    for (TVantixPlug* shown : {&plug, fresh.get()}) showAtFinalSize(*shown, index);
    EXPECT_TRUE(PumpUntil([&] { return SnapshotOf(plug).Pixels == SnapshotOf(*fresh).Pixels; }));
    fresh->HostRequest(hrShowEditor, 0, 0);
  }
}

}  // namespace
}  // namespace evo
