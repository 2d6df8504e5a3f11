// An animation clock that a test steps by hand.

#pragma once

#include "services/fontcache/AnimCallbackList.h"
#include "toolkit/AnimClock.h"

namespace evo {

/// Stands in for the real clock, at 16 ms a frame, for as long as it lives. Make it before the controls that use it.
class TManualClock final : private SharedAnimClock {
 public:
  static constexpr int kPeriodMs = 16;

  TManualClock() : FRealPeriod(AnimationPeriod()), FRealClock(ExchangeAnimClock(this)) {
    SetAnimationPeriod(kPeriodMs);
  }

  ~TManualClock() {
    SetAnimationPeriod(FRealPeriod);
    ExchangeAnimClock(FRealClock);
  }

  /// Runs `frames` ticks, each one period long.
  void Step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) Leap(1);
  }

  /// Runs one late tick that stands for `frames` frames.
  void Leap(int frames) {
    FElapsedFrames = frames;
    FCallbacks.CallAll([](const TAnimMethod* method) { method->Code(method->Object); });
    FElapsedFrames = 1;
  }

  /// Steps until no callback is left, or `limit` frames have passed, and answers how many did.
  int StepUntilIdle(int limit = 10'000) {
    int frames = 0;
    for (; frames < limit && CallbackCount() > 0; ++frames) Step();
    return frames;
  }

  int CallbackCount() const { return FCallbacks.Count(); }
  int ShownCount() const { return FShownCount; }

 private:
  void SetCaller(TAnimCaller) override {}
  int32_t GetElapsedFrames() override { return FElapsedFrames; }
  int32_t GetFrameTime() override { return FElapsedFrames * FPeriod; }
  int32_t GetPeriod() override { return FPeriod; }
  void SetPeriod(int32_t period) override { FPeriod = period; }
  void Release() override {}
  int32_t GetCallbackCount() override { return CallbackCount(); }
  void NotifyShown() override { ++FShownCount; }
  TAnimRegistration RegisterCallback(const TAnimMethod* method) override { return FCallbacks.Add(*method); }
  bool UnregisterCallback(const TAnimMethod* method) override { return FCallbacks.Remove(*method); }
  bool UnregisterCallbacksOf(const void* object) override { return FCallbacks.RemoveAllOf(object); }

  TAnimCallbackList FCallbacks;
  int FPeriod = kPeriodMs;
  int FElapsedFrames = 1;
  int FShownCount = 0;
  int FRealPeriod;
  SharedAnimClock* FRealClock;
};

/// The first base of a fixture, so that the clock outlives the controls of the others.
struct TWithManualClock {
  TManualClock FClock;
};

}  // namespace evo
