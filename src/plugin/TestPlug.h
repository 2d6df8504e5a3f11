// The event shaper itself: the instance that the host gets.

#pragma once

#include <array>
#include <atomic>

#include "plugin/NoteRoad.h"
#include "plugin/VP_NativePlug.h"

namespace evo {

class TTestPlug final : public TNativeVantixPlug {
 public:
  /// The calling thread is from now on the instance's user-interface thread. `createEditor` may be null.
  TTestPlug(int64_t tag, TPlugHost& host, TEditorFactory createEditor);

  int64_t HostRequest(int32_t id, int64_t index, int64_t value) noexcept override;
  void ExchangeState(IStream* stream, int32_t save) noexcept override;
  void QueryName(int32_t section, int32_t index, int32_t value, char* buffer) noexcept override;
  /// Off the user-interface thread, which owns the editor's controls, pfShow takes effect at the next DisplayIdle.
  int32_t ParamAccess(int32_t index, int32_t value, uint32_t flags) noexcept override;

  void* StartVoice(const TVoiceParams* params, int64_t voiceTag) noexcept override;
  void ReleaseVoice(void* voice) noexcept override;
  void KillVoice(void* voice) noexcept override;
  int64_t VoiceEvent(void* voice, int64_t id, int64_t value, int64_t flags) noexcept override;
  void HostTick() noexcept override;
  int32_t OutputVoiceQuery(void* userData, int64_t type, TVoiceQuery* query, int64_t extra) noexcept override;
  void OutputVoiceEnded(void* userData) noexcept override;

  /// Brings the editor up to date with what other threads have done.
  void DisplayIdle() override;

  // For the editor.

  TTarget CurrentTarget() const { return FSettings.CurrentTarget(); }
  void SetCurrentTarget(TTarget target) { FSettings.SetCurrentTarget(target); }
  bool IsTargetActive(TTarget target) const { return FSettings.Target(target).IsActive(); }
  /// The target's curve as it is now: the way to evaluate many values.
  TTransferCurve Curve(TTarget target) const { return TTransferCurve(FSettings.Target(target)); }
  float TransformValue(TTarget target, float value, TValueRange range, bool humanize, float random) const;

 private:
  ~TTestPlug() override;

  void ShowEditorIn(TWindowHandle parent);
  void FillSizeLimits(TSizeLimits* limits, TSizeStep* step) const;
  void DeliverMessages();

  void ShowParam(int index);
  void ShowAllParams();
  void ShowLoadedState();
  void ShowDeferredParams();

  TShaperSettings FSettings;
  TNoteRoad FNoteRoad{Host(), FSettings, MessageQueue()};
  const uint32_t FUserInterfaceThread;
  bool FHasClock = false;

  /// Per parameter, the value last stored or shown, so that a deferred showing never brings back an older one.
  std::array<std::atomic<int32_t>, kParamCount> FLatestValues{};
  /// A bit for each parameter that another thread wants shown.
  std::atomic<uint64_t> FDeferredParams = 0;
  static_assert(kParamCount <= 64);
};

}  // namespace evo
