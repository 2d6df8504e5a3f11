/*
 * Drives the plug-in's notes from a recording host and compares what comes out on each side: the
 * calls the host received, the messages queued for the display, and the display's records of every
 * target before and after shaping. The fixture ties the two sides together, and taking the
 * messages or calls empties their list, so a check sees only what happened since the last one. The
 * later tests hold the display lock while a second thread plays the audio side, then tick again to
 * see the display catch up.
 */
#include "plugin/NoteRoad.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/kit/RecordingHost.h"
#include "tests/kit/RoadPlug.h"

namespace evo {
namespace {

using TMessages = std::vector<int32_t>;
using TCalls = TRecordingHost::TCalls;

class NoteRoad : public testing::Test {
 protected:
  TMessages TakeMessages() {
    Plug.Display.TakeAll(Plug.Queue);
    // Leaves an empty list behind; otherwise the messages of earlier notes would pile up in later
    // comparisons.
    return std::exchange(Plug.Display.Messages, {});
  }

  void SetOffset(TTarget target, int32_t offset) { Plug.Settings.SetParam(ParamIndex(target, seOffset), offset); }

  // Built before Plug, which takes a reference to it, and destroyed after it.
  TRecordingHost Host;
  TRoadPlug Plug{Host};
};

TEST_F(NoteRoad, EveryRoadEndsTheNoteOnTheDisplay) {
  THostVoice& released = Host.StartNote({});
  Host.ReleaseNote(released);
  Host.EndOutput(released);
  // The end is told twice here, once for the release and once for the end of the output voice. A
  // kill below tells it once.
  EXPECT_EQ(TakeMessages(), (TMessages{PM_NOTESTARTED, PM_NOTEENDED, PM_NOTEENDED}));

  for (const bool refused : {false, true}) {
    Host.RefusesOutputVoices = refused;
    Host.KillNote(Host.StartNote({}));
    EXPECT_EQ(TakeMessages(), (TMessages{PM_NOTESTARTED, PM_NOTEENDED})) << "refused: " << refused;
  }
  // The loop above has left refusals switched on. With no output voice left to ring out, the
  // release alone ends the note, hence a single end message.
  Host.ReleaseNote(Host.StartNote({}));
  EXPECT_EQ(TakeMessages(), (TMessages{PM_NOTESTARTED, PM_NOTEENDED}));

  // One note released and ended, two killed and one refused: four records, whose serials run on
  // without a gap in key order.
  ASSERT_EQ(Plug.Display.Records.size(), 4u);
  int32_t serial = Plug.Display.Records.begin()->first;
  for (const auto& [key, record] : Plug.Display.Records) {
    EXPECT_EQ(record->Serial, serial++);
    EXPECT_EQ(record->State, vsEnded);
  }
}

TEST_F(NoteRoad, SurvivesAHostThatCallsBackAtOnce) {
  Host.CallsBackAtOnce = true;
  THostVoice& held = Host.StartNote({.Pan = 0.25f});
  Host.ReleaseNote(Host.StartNote({}));
  Host.KillNote(Host.StartNote({}));
  // An end reported inside the kill is old news: the kill has ended the note, and the host knows its source voice.
  EXPECT_EQ(Host.TakeCalls(), (TCalls{"create 0", "create 1", "release 1", "finished 1", "create 1", "kill 1"}));

  // The pool is still sound: the held note follows its source, and a new one gets a record of its own.
  EXPECT_NE(Host.StartNote({}).PlugHandle, held.PlugHandle);
  held.Source.Current.Pan = -0.5f;
  Host.Tick();
  EXPECT_EQ(held.Output->Current.Pan, -0.5f);
}

TEST_F(NoteRoad, IgnoresLateNewsOfANoteThatIsOver) {
  THostVoice& voice = Host.StartNote({});
  Host.KillNote(voice);
  // Clears what the note's regular life produced, so that the checks below see only the late news.
  Host.TakeCalls();
  TakeMessages();

  Host.EndOutput(voice);
  Host.ReleaseNote(voice);
  Host.KillNote(voice);
  EXPECT_EQ(Host.TakeCalls(), TCalls{});
  EXPECT_EQ(TakeMessages(), TMessages{});
}

TEST_F(NoteRoad, TheRecordShowsEachTargetBeforeAndAfter) {
  SetOffset(tgVelocity, -2048);
  SetOffset(tgRelease, 1024);
  SetOffset(tgPitch, 2048);
  SetOffset(tgModX, -1024);
  THostVoice& voice = Host.StartNote({.Velocity = 1, .Release = 0.5f, .FinePitch = -600, .Pan = 0.5f, .ModY = -1});
  TakeMessages();
  const TVisParams& record = Plug.Display.Newest();
  EXPECT_EQ(record.Alpha, 0);
  // The host asks for the release value separately, so it stays at -1 until OutputValues is
  // called.
  EXPECT_EQ(record.Before[tgRelease], -1);
  EXPECT_EQ(record.After[tgRelease], -1);

  Host.OutputValues(voice);
  constexpr double kFullVelocity = 0.77486;  // ln 11 / ln(2610 / 127 + 1) × 127 / 128
  // In the order of the targets, on a scale from 0 to 1: a pan of 0.5 lies at (0.5 + 1) / 2 =
  // 0.75. An offset of 8192 would be the whole range, so 2048 moves the pitch from 0.25 to 0.5 and
  // -1024 moves the centred ModX from 0.5 to 0.375.
  const double before[] = {kFullVelocity, 0.5, 0.25, 0.75, 0.5, 0};
  const double after[] = {kFullVelocity - 0.25, 0.625, 0.5, 0.75, 0.375, 0};
  for (int target = 0; target < kTargetCount; ++target) {
    EXPECT_NEAR(record.Before[target], before[target], 1e-4) << target;
    EXPECT_NEAR(record.After[target], after[target], 1e-4) << target;
  }
}

TEST_F(NoteRoad, TheAudioThreadDoesNotWaitForTheEditor) {
  THostVoice& voice = Host.StartNote({});
  TakeMessages();
  SetOffset(tgPan, 2048);
  SetOffset(tgRelease, 2048);
  {
    const TCriticalSectionLock painting(Plug.Display.DisplayLock());
    // Needs a thread of its own, since a critical section may let its owner in again and then
    // nothing would be contended. The join inside the block keeps the lock held throughout.
    std::thread([&] {
      Host.Tick();
      EXPECT_EQ(Host.OutputValues(voice).Release, 0.75f);
    }).join();
  }
  // The sound has moved by a quarter of the range, which is 0.5 between -1 and 1, while the record
  // still shows the old centre.
  EXPECT_EQ(voice.Output->Current.Pan, 0.5f);
  EXPECT_EQ(Plug.Display.Newest().After[tgPan], 0.5);
  EXPECT_EQ(Plug.Display.Newest().After[tgRelease], kUnknownRelease);

  Host.Tick();
  EXPECT_EQ(Plug.Display.Newest().After[tgPan], 0.75);
  EXPECT_EQ(Plug.Display.Newest().Before[tgRelease], 0.5);
  EXPECT_EQ(Plug.Display.Newest().After[tgRelease], 0.75);
}

TEST_F(NoteRoad, AReleaseThatCouldNotBeShownIsShownAfterTheVoiceIsOver) {
  SetOffset(tgRelease, 2048);
  for (const bool killed : {false, true}) {
    THostVoice& voice = Host.StartNote({});
    TakeMessages();
    {
      const TCriticalSectionLock painting(Plug.Display.DisplayLock());
      std::thread([&] {
        EXPECT_EQ(Host.OutputValues(voice).Release, 0.75f);
        killed ? Host.KillNote(voice) : Host.EndOutput(voice);
        Host.Tick();
      }).join();
    }
    EXPECT_EQ(Plug.Display.Newest().After[tgRelease], kUnknownRelease);

    // The voice is gone, yet this tick, with the lock free again, still delivers the release value
    // that was held back.
    Host.Tick();
    EXPECT_EQ(Plug.Display.Newest().Before[tgRelease], 0.5) << "killed: " << killed;
    EXPECT_EQ(Plug.Display.Newest().After[tgRelease], 0.75) << "killed: " << killed;
  }
}

}  // namespace
}  // namespace evo
