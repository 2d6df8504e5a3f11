/*
 * Plays notes from a fixed pattern on its own thread, from construction until the count is reached
 * or a stop is requested. A note is started, held for some ticks, released, printed, ticked on and
 * ended; between those steps the ticks give the plug-in its chance to work. The finished event is
 * set when the loop ends, also after an early stop.
 */
#include "host/NotePlayer.h"

#include <cstdio>

#include "host/hosting/StandInHost.h"

namespace evo {
namespace {

constexpr DWORD kTickMs = 10;
constexpr int kHeldTicks = 12;
constexpr int kReleaseTicks = 4;

/// Velocity, release, fine pitch, pan, Mod X, Mod Y: between them the notes visit the whole of each curve.
constexpr TNoteValues kPattern[TNotePlayer::kPatternLength] = {
    {0.80f, 0.50f, 0, 0.00f, 0.00f, 0.00f},       {0.20f, 0.25f, 200, -0.50f, 0.25f, -0.75f},
    {0.50f, 0.75f, -300, 0.50f, 0.50f, 0.50f},    {0.10f, 0.10f, 700, -0.90f, 0.75f, -0.25f},
    {0.65f, 0.60f, -700, 0.25f, -0.25f, 0.90f},   {0.30f, 0.90f, 50, -0.25f, -0.50f, 0.25f},
    {0.95f, 0.40f, -1000, 0.90f, -0.90f, -0.50f}, {0.40f, 0.30f, 1000, -0.75f, 0.90f, 0.75f},
};

void PrintNote(int64_t number, const TNoteValues& before, const TNoteValues& after) {
  std::printf(
      "note %2lld  velocity %.3f -> %.3f  release %.2f -> %.2f  pitch %+5.0f -> %+5.0f  pan %+.2f -> %+.2f"
      "  mod x %+.2f -> %+.2f  mod y %+.2f -> %+.2f\n",
      static_cast<long long>(number), before.Velocity, after.Velocity, before.Release, after.Release, before.FinePitch,
      after.FinePitch, before.Pan, after.Pan, before.ModX, after.ModX, before.ModY, after.ModY);
  std::fflush(stdout);
}

}  // namespace

// Position 9 gives 9 % 8 = 1, the second entry. A negative position would index before the table.
const TNoteValues& TNotePlayer::PatternNote(int64_t position) { return kPattern[position % kPatternLength]; }

// The thread starts inside the initializer list, so FThread must stay the last member. It is then
// also destroyed first, and its join comes before the event is closed.
TNotePlayer::TNotePlayer(TStandInHost& host, int64_t noteCount)
    : FHost(host),
      FFinished(CreateEventW(nullptr, /*bManualReset=*/TRUE, FALSE, nullptr)),
      FThread([this, noteCount](const std::stop_token& stop) { Play(stop, noteCount); }) {}

void TNotePlayer::Play(const std::stop_token& stop, int64_t noteCount) {
  // The stop request is looked at between notes, so a note under way still runs its 12 + 4 ticks.
  for (int64_t played = 0; played < noteCount && !stop.stop_requested(); ++played) {
    PlayNote(played + 1, PatternNote(played));
  }
  SetEvent(FFinished.get());
}

void TNotePlayer::PlayNote(int64_t number, const TNoteValues& values) {
  THostVoice& voice = FHost.StartNote(values);
  RunTicks(kHeldTicks);
  FHost.ReleaseNote(voice);
  if (voice.Output) {
    // The output must be read before EndOutput, which clears the voice's Output.
    PrintNote(number, values, FHost.OutputValues(voice));
    RunTicks(kReleaseTicks);
    FHost.EndOutput(voice);
  }
  // The plug-in may have finished the voice during the ticks, which clears Playing. Otherwise the
  // kill frees the slot for a later StartNote.
  if (voice.Playing) FHost.KillNote(voice);
}

void TNotePlayer::RunTicks(int count) {
  for (int tick = 0; tick < count; ++tick) {
    Sleep(kTickMs);
    FHost.Tick();
  }
}

}  // namespace evo
