// The binary interface of the animation clock, which SharedFontCache_x64.dll hands out through
// `SharedAnimClock* AcquireSharedAnimTimer()`. The order of the virtual operations is part of it.

#pragma once

#include <cstdint>

namespace evo {

/// A method without parameters and the object it runs on. The pair identifies a callback.
struct TAnimMethod {
  void (*Code)(void* object) = nullptr;
  void* Object = nullptr;

  friend bool operator==(const TAnimMethod&, const TAnimMethod&) = default;
};

using TAnimCaller = void (*)(const TAnimMethod* method) noexcept;

enum TAnimRegistration : int32_t { arRefused, arRegistered, arAlreadyRegistered };

/// Calls its callbacks once a frame, in the order of their registration, from whichever loop dispatches the messages of
/// the user-interface thread. Every operation belongs to that thread, and a callback may use any of them.
class SharedAnimClock {
 public:
  /// Has every callback called through `caller`, which keeps the client's exceptions on its own side.
  virtual void SetCaller(TAnimCaller caller) = 0;
  /// The frames, and the milliseconds, from the previous tick to this one. Both are always positive.
  virtual int32_t GetElapsedFrames() = 0;
  virtual int32_t GetFrameTime() = 0;
  /// In milliseconds. It starts as the display's frame period; a period that is not positive is ignored.
  virtual int32_t GetPeriod() = 0;
  virtual void SetPeriod(int32_t period) = 0;
  /// Drops the callbacks and ends the client's use of the clock.
  virtual void Release() = 0;
  virtual int32_t GetCallbackCount() = 0;
  /// A window has just appeared: the time that took is not charged to the animations, which would skip their start.
  virtual void NotifyShown() = 0;
  /// A callback registered during a tick is first called at the next.
  virtual TAnimRegistration RegisterCallback(const TAnimMethod* method) = 0;
  /// Both answer whether anything was registered. It is not called again, not even in the present tick.
  virtual bool UnregisterCallback(const TAnimMethod* method) = 0;
  virtual bool UnregisterCallbacksOf(const void* object) = 0;

 protected:
  ~SharedAnimClock() = default;
};

}  // namespace evo
