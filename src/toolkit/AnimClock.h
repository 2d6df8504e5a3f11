// The animation clock. Every animation is a callback that runs once a frame and unregisters itself at its end state.
// Everything here belongs to the user-interface thread.

#pragma once

#include "classlib/Event.h"

namespace evo {

class SharedAnimClock;

/// May unregister or destroy anything, itself included. An exception ends that one call.
using TAnimCallback = TEvent<void()>;

/// Acquires the clock from the font-cache library, unless there is one already.
void ConnectAnimClock();

/// A callback is registered once however often it is given. With `callNow` it runs at once unless it was registered
/// before. False when there is no clock, so that no frame will come.
bool RegisterAnimCallback(TAnimCallback callback, bool callNow = false);
/// Both answer whether anything was registered.
bool UnregisterAnimCallback(TAnimCallback callback);
bool UnregisterAnimCallbacksOf(const void* object);

/// The frames since the previous tick, at least 1: an animation that counts frames steps that many times.
int GetElapsedAnimFrames();
/// The milliseconds since the previous tick, at least 1.
int GetAnimFrameTime();
/// The factor by which a distance shrinks in this frame so that 99 % of it is covered in `timeConstantMs`.
/// It is 0 for a time constant below 1.
double AnimDecayFactor(int timeConstantMs);

/// Tells the clock that a form has appeared.
void NotifyAnimClockShown();

/// In milliseconds.
int AnimationPeriod();
void SetAnimationPeriod(int periodMs);

/// The user's setting of how long smoothed values glide: 128 is 137.5 ms, and at 0 they jump.
int SmoothingFactor();
void SetSmoothingFactor(int factor);
/// The part of its remaining way that a smoothed value covers in one frame.
float GlideCoefficient();

/// Puts another clock, or none, in the place of the present one, which it answers. Neither is released.
SharedAnimClock* ExchangeAnimClock(SharedAnimClock* clock);

void InitAnimClock();
void FinalizeAnimClock();

}  // namespace evo
