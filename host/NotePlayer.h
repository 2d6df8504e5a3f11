// The host's audio thread: it plays a pattern of notes, and prints each of them before and after the plug-in.

#pragma once

#include <cstdint>
#include <thread>

#include "classlib/Handles.h"

namespace evo {

class TStandInHost;
struct TNoteValues;

class TNotePlayer {
 public:
  static constexpr int kPatternLength = 8;

  static const TNoteValues& PatternNote(int64_t position);

  /// Starts playing at once. The pattern repeats as often as it takes.
  TNotePlayer(TStandInHost& host, int64_t noteCount);
  /// Waits for the note that is sounding, and plays no more.
  ~TNotePlayer() = default;

  /// Signalled once the last note has ended.
  HANDLE FinishedEvent() const { return FFinished.get(); }

 private:
  void Play(const std::stop_token& stop, int64_t noteCount);
  void PlayNote(int64_t number, const TNoteValues& values);
  void RunTicks(int count);

  TStandInHost& FHost;
  TUniqueHandle<HANDLE, &CloseHandle> FFinished;
  std::jthread FThread;
};

}  // namespace evo
