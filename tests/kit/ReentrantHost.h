// A host that calls the note road back from inside each of its own operations, and checks what it is told against a
// model of what it has asked.

#pragma once

#include <bit>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/kit/RoadPlug.h"

namespace evo {

/// The host operations that the plug-in calls, each a place where the host may call back.
enum class THostOp { Query, Create, Release, Kill, Event, Finished };

/// One call of the plug-in into the host: the source voice it concerns, and the output voice, or -1.
struct THostCall {
  THostOp Op;
  int Tag;
  int Output;
};

/// Plays source voices through a TRoadPlug of its own. `React` runs inside every host operation, after the host has
/// taken the call in; from there it may do anything the host may do. Whatever goes wrong is written into `Faults`.
///
/// The settings make each output voice tell what it was shaped from: its pan is its source's current pan plus 0.5, its
/// Mod X is spread over the whole range by the note's own random number, and its Mod Y is its source's, which names
/// the source. Each source has a fine pitch of its own, which the display shows.
class TReentrantHost : public THostObject {
 public:
  TReentrantHost() {
    Plug.Settings.SetParam(ParamIndex(tgPan, seOffset), 2048);
    Plug.Settings.SetParam(ParamIndex(tgModX, seHumanizeAmount), 16384);
  }

  std::function<void(const THostCall&)> React;
  /// Asked at each new output voice.
  std::function<bool()> Refuses = [] { return false; };
  std::vector<std::string> Faults;
  TRoadPlug Plug{*this};

  // What the host may do, at the top or from inside one of its operations.

  /// Answers the new source voice's tag.
  int Start() {
    const int tag = static_cast<int>(FSources.size());
    TSource& source = FSources.emplace_back();
    const float mark = -1 + static_cast<float>(tag + 1) / kTagScale;
    source.Params.Initial = source.Params.Current = {.Pan = NextPan(), .Velocity = 0.5f, .ModY = mark};
    source.Live = true;
    FStarting.push_back(tag);
    void* handle = Plug.StartVoice(&source.Params, tag);
    FStarting.pop_back();
    // A note that was over before its start returned is never named again.
    if (source.Live) source.Handle = handle;
    if (source.Live && !handle) Fault("start", tag, "answered no note");
    return tag;
  }

  /// A release or kill of a note from inside its own release or kill is the same one asked again: it adds nothing.
  void Release(int tag) {
    TSource& source = FSources[tag];
    if (source.Handle && (source.Releasing || source.Killing)) return Plug.ReleaseVoice(source.Handle);
    if (!IsPlayable(tag) || source.Released) return;
    source.Released = true;
    Forward(source, &TSource::Releasing, &TRoadPlug::ReleaseVoice);
  }

  void Kill(int tag) {
    TSource& source = FSources[tag];
    if (source.Handle && source.Killing) return Plug.KillVoice(source.Handle);
    if (!IsPlayable(tag)) return;
    source.Killed = true;
    source.Live = false;
    Forward(source, &TSource::Killing, &TRoadPlug::KillVoice);
  }

  /// Reports the end of an output voice: one that sounds, or one that the plug-in is killing at this moment.
  void End(int output) {
    TOutput& voice = FOutputs[output];
    if (voice.Ended || (voice.Killed && !voice.BeingKilled)) return;
    voice.Ended = true;
    TSource& source = FSources[voice.Tag];
    if (!voice.Killed && source.Live && LiveOutputs(voice.Tag) == 0) {
      ++source.ExpectedEnds;
      source.MustFinish = true;
      source.Live = false;
    }
    Plug.OutputVoiceEnded(voice.UserData);
  }

  /// Also to a note that is being killed, whose output voices the host has already been told to end.
  void Event(int tag) {
    if (IsPlayable(tag) || (FSources[tag].Handle && FSources[tag].Killing))
      Plug.VoiceEvent(FSources[tag].Handle, 1, 2, 3);
  }

  /// Asks for an output voice's release velocity, as an instrument behind the plug-in does.
  void Query(int output) {
    TVoiceQuery query{};
    if (IsSounding(output)) Plug.OutputVoiceQuery(FOutputs[output].UserData, vqReleaseVelocity, &query, 0);
  }

  /// Moves every source's pan, ticks, and checks that every sounding output voice followed its own source.
  void Tick() {
    for (TSource& source : FSources) source.Params.Current.Pan = NextPan();
    Plug.HostTick();
    for (int output = 0; output < std::ssize(FOutputs); ++output) {
      if (!IsSounding(output)) continue;
      const TOutput& voice = FOutputs[output];
      const TVoiceLevels& shaped = voice.Params->Current;
      const TVoiceLevels& source = FSources[voice.Tag].Params.Current;
      if (std::abs(shaped.Pan - (source.Pan + 0.5f)) > 1e-5f || shaped.ModY != source.ModY) {
        Fault("tick", voice.Tag, "output voice not shaped from its own source as it is now");
      }
      if (shaped.ModX != voice.ModX) Fault("tick", voice.Tag, "output voice shaped with another note's random");
    }
    TakeMessages();
    for (const auto& [serial, record] : Plug.Display.Records) {
      const int tag = TagOfRecord(*record);
      if (std::abs(record->Before[tgPitch] - (FinePitchOf(tag) / 1200 + 1) / 2) > 1e-6) {
        Fault("tick", tag, "display shows another note's fine pitch");
      }
    }
  }

  // Where to aim.

  int SourceCount() const { return static_cast<int>(FSources.size()); }
  int OutputCount() const { return static_cast<int>(FOutputs.size()); }
  /// Started, not over, and with a handle that the host may use.
  bool IsPlayable(int tag) const { return FSources[tag].Live && FSources[tag].Handle; }
  /// Accepted or being created, and neither ended nor killed.
  bool IsSounding(int output) const {
    const TOutput& voice = FOutputs[output];
    return !voice.Refused && !voice.Ended && !voice.Killed;
  }
  /// The output voice that the plug-in created last for the source, or -1.
  int OutputOf(int tag) const { return FSources[tag].Outputs.empty() ? -1 : FSources[tag].Outputs.back(); }

  /// Lets every note end as a host does when it stops: released voices die away, the others are killed. Then checks
  /// what must hold once everything is over.
  void StopAll() {
    const auto savedReaction = std::exchange(React, nullptr);
    const auto savedRefusal = std::exchange(Refuses, [] { return false; });
    EndAll();
    for (int output = 0; output < OutputCount(); ++output) {
      if (IsSounding(output)) Fault("stop", FOutputs[output].Tag, "output voice never released, killed or ended");
    }

    // Every record is parked now, so as many notes at once as there are records take them all again, and no new one.
    std::set<const void*> records;
    for (const TOutput& voice : FOutputs) records.insert(voice.UserData);
    const int first = OutputCount();
    for (size_t note = 0; note < records.size(); ++note) Start();
    std::set<const void*> reused;
    for (int output = first; output < OutputCount(); ++output) {
      const void* record = FOutputs[output].UserData;
      if (!records.contains(record) || !reused.insert(record).second) {
        Fault("recycling", FOutputs[output].Tag, "a new record while one was parked");
      }
    }
    EndAll();
    React = savedReaction;
    Refuses = savedRefusal;
    TakeMessages();

    std::map<int64_t, int> ends;
    std::map<int64_t, int> tagOfSerial;
    for (size_t index = 0; index < Plug.Display.Messages.size(); ++index) {
      const int64_t serial = FSerials[index];
      if (Plug.Display.Messages[index] == PM_NOTEENDED) ++ends[serial];
      if (Plug.Display.Messages[index] != PM_NOTESTARTED) continue;
      const int tag = TagOfRecord(*Plug.Display.Records.at(static_cast<int32_t>(serial)));
      if (!tagOfSerial.emplace(serial, tag).second) Fault("display", tag, "two starts with one serial");
      if (FSources[tag].Serial != 0) Fault("display", tag, "started twice");
      FSources[tag].Serial = serial;
    }
    for (const auto& [serial, count] : ends) {
      if (!tagOfSerial.contains(serial)) Fault("display", -1, "ended a serial that never started");
    }
    for (int tag = 0; tag < SourceCount(); ++tag) {
      const TSource& source = FSources[tag];
      if (source.Serial == 0) Fault("display", tag, "never started");
      if (ends[source.Serial] != source.ExpectedEnds) {
        Fault("display", tag,
              "ended " + std::to_string(ends[source.Serial]) + " times for " + std::to_string(source.ExpectedEnds));
      }
      if ((source.MustFinish || (source.Released && !source.Killed)) && source.Finished != 1) {
        Fault("finished", tag, "never told");
      }
    }
  }

 protected:
  void DoLockHost() override {}
  void DoUnlockHost() override {}

  void DoVoiceFinished(int64_t voiceTag) override {
    const int tag = static_cast<int>(voiceTag);
    TSource& source = FSources[tag];
    if (source.Finished++ > 0) Fault("finished", tag, "told twice");
    if (LiveOutputs(tag) > 0) Fault("finished", tag, "told while an output voice sounds");
    source.Live = false;
    Call(THostOp::Finished, tag, -1);
  }

  int32_t DoQueryVoice(int64_t voiceTag, int64_t type, TVoiceQuery* query, int64_t) override {
    if (type == vqLevels && query) query->FinePitch = FinePitchOf(static_cast<int>(voiceTag));
    Call(THostOp::Query, static_cast<int>(voiceTag), -1);
    return type == vqReleaseVelocity ? std::bit_cast<int32_t>(0.5f) : 0;
  }

  int64_t DoCreateOutputVoice(const TVoiceParams& params, void* userData) override {
    if (FStarting.empty()) {
      Fault("create", -1, "outside a start");
      return kNoOutputVoice;
    }
    const int tag = FStarting.back();
    TSource& source = FSources[tag];
    if (!source.Outputs.empty()) Fault("create", tag, "a second output voice");
    for (int other = 0; other < OutputCount(); ++other) {
      if (IsSounding(other) && (FOutputs[other].UserData == userData || FOutputs[other].Params == &params)) {
        Fault("create", tag, "records of a sounding output voice given again");
      }
    }
    const int output = OutputCount();
    FOutputs.push_back({.Tag = tag, .UserData = userData, .Params = &params, .ModX = params.Current.ModX});
    source.Outputs.push_back(output);
    FOutputs[output].Refused = Refuses();
    Call(THostOp::Create, tag, output);
    return FOutputs[output].Refused ? kNoOutputVoice : kFirstHandle + output;
  }

  void DoReleaseOutputVoice(int64_t handle) override {
    const int output = OutputOfHandle(handle, "release");
    if (output < 0) return;
    if (FOutputs[output].Released) Fault("release", FOutputs[output].Tag, "output voice released twice");
    FOutputs[output].Released = true;
    Call(THostOp::Release, FOutputs[output].Tag, output);
  }

  void DoKillOutputVoice(int64_t handle) override {
    const int output = OutputOfHandle(handle, "kill");
    if (output < 0) return;
    FOutputs[output].Killed = true;
    FOutputs[output].BeingKilled = true;
    Call(THostOp::Kill, FOutputs[output].Tag, output);
    FOutputs[output].BeingKilled = false;
  }

  int64_t DoOutputVoiceEvent(int64_t handle, int64_t, int64_t, int64_t) override {
    const int output = OutputOfHandle(handle, "event");
    if (output >= 0) Call(THostOp::Event, FOutputs[output].Tag, output);
    return 0;
  }

 private:
  static constexpr int64_t kFirstHandle = 1000;
  static constexpr float kTagScale = 4096;

  struct TSource {
    TVoiceParams Params{};
    void* Handle = nullptr;
    bool Live = false;  ///< Started and not over: neither killed nor finished, nor with every output voice ended.
    bool Released = false;
    bool Releasing = false;
    bool Killed = false;
    bool Killing = false;
    bool MustFinish = false;
    int Finished = 0;
    int ExpectedEnds = 0;
    int64_t Serial = 0;
    std::vector<int> Outputs;
  };

  struct TOutput {
    int Tag;
    void* UserData;
    const TVoiceParams* Params;
    float ModX;
    bool Refused = false;
    bool Released = false;
    bool Killed = false;
    bool BeingKilled = false;
    bool Ended = false;
  };

  /// The output voice of a handle on which the plug-in may still call the host, or -1.
  int OutputOfHandle(int64_t handle, const char* what) {
    const int64_t output = handle - kFirstHandle;
    if (output < 0 || output >= OutputCount() || FOutputs[output].Refused) {
      Fault(what, -1, "a handle the host never gave");
      return -1;
    }
    if (FOutputs[output].Ended || FOutputs[output].Killed) {
      Fault(what, FOutputs[output].Tag,
            FOutputs[output].Ended ? "output voice used after its end" : "output voice used after its kill");
      return -1;
    }
    return static_cast<int>(output);
  }

  /// In cents, apart by far more than the display's rounding.
  static float FinePitchOf(int tag) { return static_cast<float>(tag % 9 * 12 - 48); }
  /// The source that the record shows, by its Mod Y before reshaping.
  static int TagOfRecord(const TVisParams& record) {
    return static_cast<int>(std::lround(record.Before[tgModY] * 2 * kTagScale)) - 1;
  }

  void EndAll() {
    for (int output = 0; output < OutputCount(); ++output) {
      if (IsSounding(output) && FSources[FOutputs[output].Tag].Released) End(output);
    }
    for (int tag = 0; tag < SourceCount(); ++tag) Kill(tag);
  }

  int LiveOutputs(int tag) const {
    int count = 0;
    for (const int output : FSources[tag].Outputs) count += IsSounding(output);
    return count;
  }

  void Call(THostOp op, int tag, int output) {
    TakeMessages();
    if (React) React({op, tag, output});
  }

  /// The serials go beside the messages, which the display keeps on their own.
  void TakeMessages() {
    while (const TLFFIFOMsg* message = Plug.Queue.ReadNext()) {
      FSerials.push_back(message->Param);
      Plug.Display.Take(message->Msg, message->Param, message->Obj);
    }
  }

  /// A new pan for each source at each tick, between -0.9 and 0.4, so that the shaped one stays below 1.
  float NextPan() {
    FPanStep = (FPanStep + 7919) % 13001;
    return -0.9f + 1.3f * static_cast<float>(FPanStep) / 13001;
  }

  void Fault(const char* where, int tag, const std::string& what) {
    std::ostringstream text;
    text << where << ", source " << tag << ": " << what;
    Faults.push_back(text.str());
  }

  /// Hands a release or a kill to the plug-in, which owes the note one more end, with `inProgress` set meanwhile.
  void Forward(TSource& source, bool TSource::*inProgress, void (TRoadPlug::*operation)(void*) noexcept) {
    ++source.ExpectedEnds;
    source.*inProgress = true;
    (Plug.*operation)(source.Handle);
    source.*inProgress = false;
  }

  std::deque<TSource> FSources;  ///< A deque, so that the parameters that the plug-in reads never move.
  std::vector<TOutput> FOutputs;
  std::vector<int> FStarting;
  std::vector<int64_t> FSerials;
  int FPanStep = 0;
};

}  // namespace evo
