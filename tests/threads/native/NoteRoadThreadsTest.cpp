/*
 * One thread starts, ticks and releases notes while another keeps loading a saved state into the
 * same settings and draining the display queue.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "classlib/Streams.h"
#include "plugin/StateChunks.h"
#include "tests/kit/RoadPlug.h"

namespace evo {
namespace {

TEST(NoteRoadThreads, NotesPlayWhileTheEditorReadsAndAStateLoads) {
  constexpr int kNotes = 5000;
  TStandInHost host;
  TRoadPlug plug(host);
  plug.Settings.SetParam(ParamIndex(tgVelocity, seOffset), 2048);
  TMemoryStream state;
  SaveState(state, plug.Settings);

  std::atomic<bool> playing = true;
  int wrongNotes = 0;
  std::thread audio([&] {
    for (int note = 0; note < kNotes; ++note) {
      THostVoice& voice = host.StartNote({.Velocity = 0.5f});
      host.Tick();
      host.ReleaseNote(voice);
      // The loaded state was saved from these very settings, so reloading it must not keep a
      // velocity of 0.5 from coming out as 0.75.
      wrongNotes += host.OutputValues(voice).Velocity != 0.75f;
      host.EndOutput(voice);
    }
    playing = false;
  });

  while (playing) {
    state.SetPosition(0);
    LoadState(state, plug.Settings);
    plug.Display.TakeAll(plug.Queue);
    const TCriticalSectionLock lock(plug.Display.DisplayLock());
    std::erase_if(plug.Display.Records, [](const auto& entry) { return entry.second->After[tgRelease] >= 0; });
  }
  audio.join();
  // Messages queued after the loop's last pass are taken here, which brings the total to three per
  // note, 15000.
  plug.Display.TakeAll(plug.Queue);
  EXPECT_EQ(wrongNotes, 0);
  EXPECT_EQ(plug.Display.Messages.size(), 3u * kNotes);
}

}  // namespace
}  // namespace evo
