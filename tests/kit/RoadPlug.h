// An instance that is nothing but the note road, so that notes can be played without Windows.

#pragma once

#include "host/hosting/StandInHost.h"
#include "plugin/NoteRoad.h"
#include "tests/kit/FakeNoteDisplay.h"

namespace evo {

// Voice calls go straight to FRoad, with each void handle cast back to the type that call expects:
// TNote for a voice, TOutputVoice for an output voice. The remaining overrides do nothing or
// answer 0.
class TRoadPlug final : public TVantixPlug {
 public:
  // The cast picks the other constructor; without it this one would delegate to itself. Attach
  // waits for the body, when every member is already built.
  explicit TRoadPlug(TStandInHost& host) : TRoadPlug(static_cast<TPlugHost&>(host)) { host.Attach(*this); }
  explicit TRoadPlug(TPlugHost& host) : TVantixPlug(0, host, kInfo), FRoad(host, Settings, Queue) {
    FRoad.SetDisplay(&Display);
  }
  // Runs before any member is destroyed, so Queue can still be emptied here.
  ~TRoadPlug() { DiscardPlugMessages(Queue); }

  void* StartVoice(const TVoiceParams* params, int64_t tag) noexcept override { return FRoad.StartVoice(*params, tag); }
  void ReleaseVoice(void* voice) noexcept override { FRoad.ReleaseVoice(*static_cast<TNote*>(voice)); }
  void KillVoice(void* voice) noexcept override { FRoad.KillVoice(*static_cast<TNote*>(voice)); }
  int64_t VoiceEvent(void* voice, int64_t id, int64_t value, int64_t flags) noexcept override {
    return FRoad.VoiceEvent(*static_cast<TNote*>(voice), id, value, flags);
  }
  void HostTick() noexcept override { FRoad.HostTick(); }
  int32_t OutputVoiceQuery(void* voice, int64_t type, TVoiceQuery* query, int64_t extra) noexcept override {
    return FRoad.OutputVoiceQuery(*static_cast<TOutputVoice*>(voice), type, query, extra);
  }
  void OutputVoiceEnded(void* voice) noexcept override { FRoad.OutputVoiceEnded(*static_cast<TOutputVoice*>(voice)); }

  TShaperSettings Settings;
  TLFMsgHandler_MW Queue{/*initialCount=*/4};
  TFakeNoteDisplay<> Display;

 private:
  void DestroyPlug() noexcept override {}
  int64_t HostRequest(int32_t, int64_t, int64_t) noexcept override { return 0; }
  void HostIdle() noexcept override {}
  void ExchangeState(IStream*, int32_t) noexcept override {}
  void QueryName(int32_t, int32_t, int32_t, char*) noexcept override {}
  int64_t ReceiveEvent(int32_t, int32_t) noexcept override { return 0; }
  int32_t ParamAccess(int32_t, int32_t, uint32_t) noexcept override { return 0; }

  // Static, so it is ready when the base class is constructed, ahead of the members.
  static constexpr TPlugInfo kInfo{};
  // Declared after Settings, Queue and Display, so it is built after them and destroyed before
  // them.
  TNoteRoad FRoad;
};

}  // namespace evo
