// Turns the binary host object that a plug-in calls into a class with virtual methods.

#pragma once

#include "plugin/VP_PlugHost.h"

namespace evo {

/// Pass it to the plug-in as a TPlugHost. No handler may throw.
class THostObject : public TPlugHost {
 public:
  THostObject();
  THostObject(const THostObject&) = delete;
  THostObject& operator=(const THostObject&) = delete;
  virtual ~THostObject() = default;

 protected:
  virtual int64_t DoDispatch(int64_t /*tag*/, int32_t /*opcode*/, int64_t /*index*/, int64_t /*value*/) { return 0; }
  virtual void DoParamEdited(int64_t /*tag*/, int32_t /*index*/, int32_t /*value*/) {}
  virtual void DoShowHint(int64_t /*tag*/, const char* /*utf8*/) {}

  virtual void DoLockHost() = 0;
  virtual void DoUnlockHost() = 0;
  virtual void DoVoiceFinished(int64_t voiceTag) = 0;
  virtual int32_t DoQueryVoice(int64_t voiceTag, int64_t type, TVoiceQuery* query, int64_t extra) = 0;
  virtual int64_t DoCreateOutputVoice(const TVoiceParams& params, void* userData) = 0;
  virtual void DoReleaseOutputVoice(int64_t handle) = 0;
  virtual void DoKillOutputVoice(int64_t handle) = 0;
  virtual int64_t DoOutputVoiceEvent(int64_t handle, int64_t id, int64_t value, int64_t flags) = 0;

 private:
  static const TPlugHostTable kTable;
};

}  // namespace evo
