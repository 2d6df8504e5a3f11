#include "toolkit/AnimClock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "classlib/Exceptions.h"
#include "services/include/SharedAnimClock.h"
#include "support/DSP_Smoothing.h"
#include "support/FontCacheLibrary.h"
#include "support/QuickAnimTimers.h"

namespace evo {
namespace {

constexpr double kGlideMsPerSmoothingStep = 137.5 / 128;

SharedAnimClock* Clock = nullptr;
int PeriodMs = 0;
int Smoothing = 128;
float Glide = 0;

TAnimMethod ToMethod(TAnimCallback callback) { return {callback.Thunk(), callback.Object()}; }

void CallGuarded(const TAnimMethod* method) noexcept {
  Guarded([method] { method->Code(method->Object); });
}

}  // namespace

void ConnectAnimClock() {
  if (Clock || !FontCacheLibrary.AcquireSharedAnimTimer) return;
  Clock = FontCacheLibrary.AcquireSharedAnimTimer();
  if (Clock) Clock->SetCaller(CallGuarded);
}

bool RegisterAnimCallback(TAnimCallback callback, bool callNow) {
  ConnectAnimClock();
  const TAnimMethod method = ToMethod(callback);
  const TAnimRegistration outcome = Clock ? Clock->RegisterCallback(&method) : arRefused;
  if (callNow && outcome != arAlreadyRegistered) callback();
  return outcome != arRefused;
}

bool UnregisterAnimCallback(TAnimCallback callback) {
  const TAnimMethod method = ToMethod(callback);
  return Clock && Clock->UnregisterCallback(&method);
}

bool UnregisterAnimCallbacksOf(const void* object) { return Clock && Clock->UnregisterCallbacksOf(object); }

int GetElapsedAnimFrames() { return Clock ? Clock->GetElapsedFrames() : 1; }

int GetAnimFrameTime() { return Clock ? Clock->GetFrameTime() : std::max(PeriodMs, 1); }

double AnimDecayFactor(int timeConstantMs) {
  return timeConstantMs < 1 ? 0 : std::exp(LnOnePercent * GetAnimFrameTime() / timeConstantMs);
}

void NotifyAnimClockShown() {
  if (Clock) Clock->NotifyShown();
}

int AnimationPeriod() { return PeriodMs; }

void SetAnimationPeriod(int periodMs) {
  PeriodMs = periodMs;
  if (Clock) Clock->SetPeriod(periodMs);
  const double glideMs = Smoothing * kGlideMsPerSmoothingStep;
  Glide = Smoothing > 0 ? static_cast<float>(1 - std::exp(LnOnePercent * periodMs / glideMs)) : 1.0f;
}

int SmoothingFactor() { return Smoothing; }

void SetSmoothingFactor(int factor) {
  Smoothing = factor;
  SetAnimationPeriod(PeriodMs);
}

float GlideCoefficient() { return Glide; }

SharedAnimClock* ExchangeAnimClock(SharedAnimClock* clock) { return std::exchange(Clock, clock); }

void InitAnimClock() { SetAnimationPeriod(std::abs(GetFramePeriod(0))); }

void FinalizeAnimClock() {
  if (SharedAnimClock* const clock = ExchangeAnimClock(nullptr)) clock->Release();
}

}  // namespace evo
