/*
 * Lets a plug-in that calls through a table of plain functions reach the virtual methods of a C++
 * object. An entry casts the host pointer back to THostObject and calls the handler, which
 * dispatches to the derived class's override.
 */
#include "host/hosting/HostObject.h"

namespace evo {
namespace {

// The cast is unchecked, so a TPlugHost that carries this table must be a THostObject.
THostObject& Self(TPlugHost* host) { return static_cast<THostObject&>(*host); }

template <auto Handler, class... TArgs>
auto Forward(TPlugHost* host, TArgs... args) {
  return (Self(host).*Handler)(args...);
}

}  // namespace

// The two lambdas drop an argument that their handlers do not take. CreateOutputVoice also
// dereferences `params`, so it must not be null.
constinit const TPlugHostTable THostObject::kTable{
    .Dispatch = Forward<&THostObject::DoDispatch, int64_t, int32_t, int64_t, int64_t>,
    .ParamEdited = Forward<&THostObject::DoParamEdited, int64_t, int32_t, int32_t>,
    .ShowHint = Forward<&THostObject::DoShowHint, int64_t, const char*>,
    .VoiceFinished = [](TPlugHost* host, int64_t voiceTag, int64_t) { Self(host).DoVoiceFinished(voiceTag); },
    .QueryVoice = Forward<&THostObject::DoQueryVoice, int64_t, int64_t, TVoiceQuery*, int64_t>,
    .LockHost = Forward<&THostObject::DoLockHost>,
    .UnlockHost = Forward<&THostObject::DoUnlockHost>,
    .CreateOutputVoice = [](TPlugHost* host, TVoiceParams* params, int64_t,
                            void* userData) { return Self(host).DoCreateOutputVoice(*params, userData); },
    .ReleaseOutputVoice = Forward<&THostObject::DoReleaseOutputVoice, int64_t>,
    .KillOutputVoice = Forward<&THostObject::DoKillOutputVoice, int64_t>,
    .OutputVoiceEvent = Forward<&THostObject::DoOutputVoiceEvent, int64_t, int64_t, int64_t, int64_t>,
};

THostObject::THostObject() : TPlugHost{.Table = &kTable} {}

}  // namespace evo
