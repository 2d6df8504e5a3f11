// A host that writes down what the plug-in asks of it.

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/hosting/StandInHost.h"

namespace evo {

/// Logs every call but the voice queries, as its name and its numbers: "dispatch 7 33 0 1". For one thread at a time.
class TRecordingHost : public TStandInHost {
 public:
  using TCalls = std::vector<std::string>;

  /// The calls since the last time.
  TCalls TakeCalls() { return std::exchange(FCalls, {}); }

  bool RefusesOutputVoices = false;
  /// Answers a release by ending the output voice, and a finished voice by killing it, before the call returns.
  bool CallsBackAtOnce = false;
  TWindowHandle MainWindow = nullptr;
  std::vector<THostMenuItem> MenuItems;

 protected:
  int64_t DoDispatch(int64_t tag, int32_t opcode, int64_t index, int64_t value) override {
    Log("dispatch", tag, opcode, index, value);
    if (opcode == hoGetMenuItem && value < std::ssize(MenuItems)) return AsArgument(&MenuItems[value]);
    return opcode == hoGetMainWindow ? AsArgument(MainWindow) : 0;
  }

  void DoParamEdited(int64_t tag, int32_t index, int32_t value) override { Log("edited", tag, index, value); }

  void DoShowHint(int64_t tag, const char* utf8) override { Log("hint " + std::to_string(tag) + ' ' + utf8); }

  void DoLockHost() override {
    TStandInHost::DoLockHost();
    Log("lock");
  }

  void DoUnlockHost() override {
    Log("unlock");
    TStandInHost::DoUnlockHost();
  }

  void DoVoiceFinished(int64_t voiceTag) override {
    Log("finished", voiceTag);
    TStandInHost::DoVoiceFinished(voiceTag);
    if (CallsBackAtOnce) KillNote(VoiceAt(voiceTag));
  }

  int64_t DoCreateOutputVoice(const TVoiceParams& params, void* userData) override {
    const int64_t handle = RefusesOutputVoices ? kNoOutputVoice : TStandInHost::DoCreateOutputVoice(params, userData);
    Log("create", handle);
    return handle;
  }

  void DoReleaseOutputVoice(int64_t handle) override {
    Log("release", handle);
    TStandInHost::DoReleaseOutputVoice(handle);
    if (CallsBackAtOnce) EndOutput(VoiceAt(handle));
  }

  void DoKillOutputVoice(int64_t handle) override {
    Log("kill", handle);
    TStandInHost::DoKillOutputVoice(handle);
    if (CallsBackAtOnce) EndOutput(VoiceAt(handle));
  }

  /// Answers the sum of the event's numbers.
  int64_t DoOutputVoiceEvent(int64_t handle, int64_t id, int64_t value, int64_t flags) override {
    Log("event", handle, id, value, flags);
    return id + value + flags;
  }

 private:
  template <class... TNumbers>
  void Log(std::string call, TNumbers... numbers) {
    ((call += ' ' + std::to_string(numbers)), ...);
    FCalls.push_back(std::move(call));
  }

  TCalls FCalls;
};

}  // namespace evo
