/*
 * Keeps a fixed set of voices and passes note operations to the attached plug-in under one lock.
 * The lock is recursive, so the plug-in can call LockHost from inside such an operation. An output
 * voice is made while StartVoice runs: the callback ties it to the voice that FStarting points to.
 * Attach must come before any note or tick, since FPlug is used unchecked.
 */
#include "host/hosting/StandInHost.h"

#include <algorithm>
#include <bit>

#include "classlib/Exceptions.h"
#include "classlib/ScopeExit.h"

namespace evo {

THostVoice& TStandInHost::StartNote(const TNoteValues& values) {
  const std::lock_guard lock(FAudioLock);
  const auto idle =
      std::find_if(FVoices.begin(), FVoices.end(), [](const THostVoice& voice) { return !voice.Playing; });
  if (idle == FVoices.end()) throw EInvalidOperation("All voices are playing");

  // The order differs from TNoteValues: pan comes first. Release has no place here; the plug-in
  // gets it through DoQueryVoice.
  const TVoiceLevels levels{values.Pan, values.Velocity, values.FinePitch, values.ModX, values.ModY};
  // Resets the whole slot, so no output or handle of an earlier note is left in it.
  THostVoice& voice = *idle = {.Playing = true, .Values = values, .Source = {levels, levels}};
  // Must be set before StartVoice, whose callback looks for it.
  const TScopedValue starting(FStarting, &voice);
  voice.PlugHandle = FPlug->StartVoice(&voice.Source, TagOf(voice));
  return voice;
}

void TStandInHost::ReleaseNote(THostVoice& voice) {
  const std::lock_guard lock(FAudioLock);
  FPlug->ReleaseVoice(voice.PlugHandle);
}

void TStandInHost::KillNote(THostVoice& voice) {
  const std::lock_guard lock(FAudioLock);
  FPlug->KillVoice(voice.PlugHandle);
  voice.Playing = false;
}

void TStandInHost::EndOutput(THostVoice& voice) {
  const std::lock_guard lock(FAudioLock);
  voice.Output = nullptr;
  FPlug->OutputVoiceEnded(voice.OutputUserData);
}

void TStandInHost::Tick() {
  const std::lock_guard lock(FAudioLock);
  FPlug->HostTick();
}

TNoteValues TStandInHost::OutputValues(const THostVoice& voice) {
  const std::lock_guard lock(FAudioLock);
  TVoiceQuery query{};
  // The integer result carries the bits of a float: 0.5 arrives as 0x3F000000, which a numeric
  // conversion would turn into 1056964608.
  const auto release =
      std::bit_cast<float>(FPlug->OutputVoiceQuery(voice.OutputUserData, vqReleaseVelocity, &query, 0));
  const TVoiceLevels& levels = voice.Output->Current;
  return {levels.Velocity, release, levels.Pitch, levels.Pan, levels.ModX, levels.ModY};
}

// Release travels in the return value as float bits, fine pitch in the query structure.
int32_t TStandInHost::DoQueryVoice(int64_t voiceTag, int64_t type, TVoiceQuery* query, int64_t) {
  const TNoteValues& values = VoiceAt(voiceTag).Values;
  if (type == vqReleaseVelocity) return std::bit_cast<int32_t>(values.Release);
  if (type == vqLevels) query->FinePitch = values.FinePitch;
  return 0;
}

int64_t TStandInHost::DoCreateOutputVoice(const TVoiceParams& params, void* userData) {
  // A note gets at most one output voice, and only while it is being started.
  if (!FStarting || FStarting->Output) return kNoOutputVoice;
  // Keeps a pointer, not a copy, so OutputValues sees what the plug-in changes later. The
  // parameters must live until the output is killed or ended.
  FStarting->Output = &params;
  FStarting->OutputUserData = userData;
  return TagOf(*FStarting);
}

}  // namespace evo
