// The roads of a voice and what becomes of its values, through the loaded DLL.

#include <bit>
#include <cstring>
#include <random>
#include <set>

#include "tests/endtoend/LoadedPlug.h"
#include "tests/kit/CurveFormula.h"

namespace evo {
namespace {

using Notes = TLoadedPlugTest;

/// Each target's place among a note's values, and its range there.
constexpr struct {
  // The rows follow the order of the targets, because the random test looks one up by a target's
  // index. A target without a row would get a null member pointer here.
  float TNoteValues::*Value;
  float Min, Max;
} kTargetValues[kTargetCount] = {
    {&TNoteValues::Velocity, 0, 1}, {&TNoteValues::Release, 0, 1}, {&TNoteValues::FinePitch, -1200, 1200},
    {&TNoteValues::Pan, -1, 1},     {&TNoteValues::ModX, -1, 1},   {&TNoteValues::ModY, -1, 1},
};

// A release is only passed on to the output voice, and the note is reported finished when that
// output ends. A kill ends the output without such a report.
TEST_F(Notes, AReleasedNoteFinishesWhenItsOutputEnds) {
  THostVoice& first = Host.StartNote({});
  THostVoice& second = Host.StartNote({});
  EXPECT_EQ(Plug->VoiceEvent(second.PlugHandle, 1, 20, 300), 321);
  Host.ReleaseNote(first);
  EXPECT_EQ(Host.TakeCalls(), (TCalls{"create 0", "create 1", "event 1 1 20 300", "release 0"}));
  Host.EndOutput(first);
  Host.KillNote(second);
  EXPECT_EQ(Host.TakeCalls(), (TCalls{"finished 0", "kill 1"}));
}

// Without an output voice there is no end to wait for, so the release itself must report the note
// finished. Until then a tick and an event leave no call in the list.
TEST_F(Notes, ARefusedNoteFinishesAtItsReleaseAndItsRecordIsReused) {
  Host.RefusesOutputVoices = true;
  THostVoice& voice = Host.StartNote({});
  void* const handle = voice.PlugHandle;
  Host.Tick();
  EXPECT_EQ(Plug->VoiceEvent(handle, 1, 2, 3), 0);
  Host.ReleaseNote(voice);
  EXPECT_EQ(Host.TakeCalls(), (TCalls{"create -1", "finished 0"}));

  THostVoice& killed = Host.StartNote({});
  // The same handle shows that the finished note's record was given out again. A kill frees it
  // just as well, as the next start shows.
  EXPECT_EQ(killed.PlugHandle, handle);
  Host.KillNote(killed);
  EXPECT_EQ(Host.StartNote({}).PlugHandle, handle);
  EXPECT_EQ(Host.TakeCalls(), (TCalls{"create -1", "create -1"}));
}

TEST_F(Notes, InactiveTargetsPassEvenValuesOutOfRange) {
  // These are the centres, at 0, 6, 12 and so on up to 30. Moving a centre alone leaves a target
  // inactive while its multiplier is at the fresh 8192, a factor of one.
  for (int index = 0; index < kParamCount; index += kSettingCount) Store(index, 1234);
  const THostVoice& voice = Host.StartNote({.Velocity = 1.5f, .FinePitch = 3000, .Pan = -2, .ModX = 0.1f});
  // Compared byte for byte, so that even clamping 3000 cents to 1200 would fail.
  EXPECT_EQ(std::memcmp(voice.Output, &voice.Source, sizeof voice.Source), 0);
}

TEST_F(Notes, ATickFollowsTheSourceAndTheSettings) {
  THostVoice& voice = Host.StartNote({.FinePitch = 100});
  voice.Source.Current.ModX = 0.25f;
  voice.Source.Current.Pitch += 700;
  Store(ParamIndex(tgModX, seMultiply), -8192);
  // The offset at the top of its range pushes the fine pitch from 100 to its limit of 1200. The
  // 700 that the source gained after the start are added on top, unshaped.
  Store(ParamIndex(tgPitch, seOffset), 8192);
  Host.Tick();
  EXPECT_EQ(voice.Output->Current.ModX, -0.25f);
  EXPECT_EQ(voice.Output->Current.Pitch, 1200 + 700);
}

TEST_F(Notes, HumanizeHoldsForANoteButNotForItsRelease) {
  for (int index = seHumanizeAmount; index < kParamCount; index += kSettingCount) Store(index, 16384);
  // Three values of four notes make 12 draws, however often they are read; the release is drawn
  // anew for its 16 readings.
  std::set<float> held;
  std::set<float> releases;
  for (int note = 0; note < 4; ++note) {
    const THostVoice& voice = Host.StartNote({});
    for (int tick = 0; tick < 4; ++tick) {
      const TNoteValues output = Host.OutputValues(voice);
      held.insert({output.Pan, output.ModX, output.ModY});
      releases.insert(output.Release);
      Host.Tick();
    }
  }
  // Two draws may just happen to be equal.
  EXPECT_LE(held.size(), 12u);
  EXPECT_GE(held.size(), 10u);
  EXPECT_GE(releases.size(), 14u);
}

TEST_F(Notes, RandomSettingsAgreeWithTheFormula) {
  std::mt19937 random(1);
  const auto draw = [&](TSetting setting) {
    return std::uniform_int_distribution(kSettings[setting].Min, kSettings[setting].Max)(random);
  };

  for (int round = 0; round < 2000; ++round) {
    TTargetSettings settings[kTargetCount];
    TNoteValues input;
    for (int target = 0; target < kTargetCount; ++target) {
      int32_t values[kSettingCount];
      for (int setting = 0; setting < kSettingCount; ++setting) {
        // Odd rounds have no humanize and must meet the curve itself; every fifth has no tension.
        const bool leftOut = (setting == seHumanizeAmount && round % 2) || (setting == seTension && round % 5 == 0);
        values[setting] = leftOut ? 0 : draw(static_cast<TSetting>(setting));
        Store(target * kSettingCount + setting, values[setting]);
      }
      // Needs the fields in the order of the setting indices, six 32-bit values without padding.
      settings[target] = std::bit_cast<TTargetSettings>(values);
      const auto& [value, min, max] = kTargetValues[target];
      input.*value = std::uniform_real_distribution(min, max)(random);
    }

    THostVoice& voice = Host.StartNote(input);
    const TNoteValues output = Host.OutputValues(voice);
    Host.KillNote(voice);

    // Without humanize the two edges of the band are the curve itself.
    for (int target = 0; target < kTargetCount; ++target) {
      const auto& [value, min, max] = kTargetValues[target];
      // In proportion to the range: 0.024 cents for the fine pitch, 0.00001 for the velocity.
      const double tolerance = 1e-5 * (max - min);
      ASSERT_GE(output.*value, CurveFormula(settings[target], input.*value, min, max, 0) - tolerance) << round;
      ASSERT_LE(output.*value, CurveFormula(settings[target], input.*value, min, max, 1) + tolerance) << round;
    }
  }
}

}  // namespace
}  // namespace evo
