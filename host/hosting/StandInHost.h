// A host with just enough of a voice engine to play notes through one instance. It makes no sound.

#pragma once

#include <array>
#include <mutex>

#include "host/hosting/HostObject.h"
#include "plugin/VP_PlugClass.h"

namespace evo {

/// The six things about a note that the plug-in can reshape.
struct TNoteValues {
  float Velocity = 0.5f;  ///< 0..1
  float Release = 0.5f;   ///< 0..1
  float FinePitch = 0;    ///< In cents.
  float Pan = 0;          ///< -1..1, as are the next two.
  float ModX = 0;
  float ModY = 0;
};

/// A source voice and the output voice that the plug-in has answered it with.
struct THostVoice {
  bool Playing = false;  ///< Until the plug-in has finished it or the host has killed it.
  TNoteValues Values;
  TVoiceParams Source{};  ///< May be changed between ticks.
  void* PlugHandle = nullptr;

  const TVoiceParams* Output = nullptr;  ///< Null while there is no output voice.
  void* OutputUserData = nullptr;
  bool OutputReleased = false;
};

/// Each note operation holds the lock that the plug-in takes with LockHost, so any thread may play. None allocates.
/// A voice's tag, and the handle of its output voice, is its position among the voices.
class TStandInHost : public THostObject {
 public:
  static constexpr int kPolyphony = 256;

  /// The instance that the notes go to; it must outlive them.
  void Attach(TVantixPlug& plug) { FPlug = &plug; }

  /// Throws when all voices are playing.
  THostVoice& StartNote(const TNoteValues& values);
  void ReleaseNote(THostVoice& voice);
  void KillNote(THostVoice& voice);
  /// Tells the plug-in that the voice's output has died away.
  void EndOutput(THostVoice& voice);
  void Tick();

  /// What an instrument behind the plug-in would play now. Asks the plug-in for the release velocity. The voice must
  /// have an output.
  TNoteValues OutputValues(const THostVoice& voice);

  int64_t TagOf(const THostVoice& voice) const { return &voice - FVoices.data(); }

 protected:
  void DoLockHost() override { FAudioLock.lock(); }
  void DoUnlockHost() override { FAudioLock.unlock(); }
  void DoVoiceFinished(int64_t voiceTag) override { VoiceAt(voiceTag).Playing = false; }
  int32_t DoQueryVoice(int64_t voiceTag, int64_t type, TVoiceQuery* query, int64_t extra) override;
  int64_t DoCreateOutputVoice(const TVoiceParams& params, void* userData) override;
  void DoReleaseOutputVoice(int64_t handle) override { VoiceAt(handle).OutputReleased = true; }
  void DoKillOutputVoice(int64_t handle) override { VoiceAt(handle).Output = nullptr; }
  int64_t DoOutputVoiceEvent(int64_t, int64_t, int64_t, int64_t) override { return 0; }

  /// Null until one is attached.
  TVantixPlug* Plug() const { return FPlug; }
  THostVoice& VoiceAt(int64_t tag) { return FVoices.at(static_cast<size_t>(tag)); }

 private:
  TVantixPlug* FPlug = nullptr;
  std::recursive_mutex FAudioLock;
  std::array<THostVoice, kPolyphony> FVoices;
  THostVoice* FStarting = nullptr;
};

}  // namespace evo
