// A plug-in instance, as the host sees it.

#pragma once

#include "plugin/VP_Def.h"

namespace evo {

struct TPlugHost;

/// The host calls these twenty operations by their position and reads the fields at their offsets, so nothing here may
/// be added, removed or moved. That is also why the destructor is not virtual. No operation lets an exception out.
///
/// The voice operations, HostTick and the two output-voice operations may come from the audio thread, one at a time;
/// ParamAccess from any thread; everything else comes from the user-interface thread.
class TVantixPlug {
 public:
  TVantixPlug(const TVantixPlug&) = delete;
  TVantixPlug& operator=(const TVantixPlug&) = delete;

  /// The instance frees itself.
  virtual void DestroyPlug() noexcept = 0;
  /// id is a THostRequest; an unknown one answers 0.
  virtual int64_t HostRequest(int32_t id, int64_t index, int64_t value) noexcept = 0;
  virtual void HostIdle() noexcept = 0;
  /// Saves the settings into the stream, or loads them from it when save is 0.
  virtual void ExchangeState(IStream* stream, int32_t save) noexcept = 0;
  /// Writes a zero-terminated UTF-8 name of at most 30 bytes.
  virtual void QueryName(int32_t section, int32_t index, int32_t value, char* buffer) noexcept = 0;
  virtual int64_t ReceiveEvent(int32_t event, int32_t value) noexcept = 0;
  /// flags holds TParamFlag bits. Answers the value that was stored, fetched or shown.
  virtual int32_t ParamAccess(int32_t index, int32_t value, uint32_t flags) noexcept = 0;
  virtual int64_t ReservedOp7() noexcept { return 0; }
  virtual int64_t ReservedOp8() noexcept { return 0; }
  /// The parameters stay the host's, and are read again at every tick. Answers the handle for the next three.
  virtual void* StartVoice(const TVoiceParams* params, int64_t voiceTag) noexcept = 0;
  virtual void ReleaseVoice(void* voice) noexcept = 0;
  virtual void KillVoice(void* voice) noexcept = 0;
  virtual int64_t VoiceEvent(void* voice, int64_t id, int64_t value, int64_t flags) noexcept = 0;
  virtual int64_t ReservedOp13() noexcept { return 0; }
  virtual void HostTick() noexcept = 0;
  virtual int64_t ReservedOp15() noexcept { return 0; }
  virtual int64_t ReservedOp16() noexcept { return 0; }
  virtual int64_t ReservedOp17() noexcept { return 0; }
  /// userData is what TPlugHost::CreateOutputVoice was given. A float is answered as its 32 bits.
  virtual int32_t OutputVoiceQuery(void* userData, int64_t type, TVoiceQuery* query, int64_t extra) noexcept = 0;
  virtual void OutputVoiceEnded(void* userData) noexcept = 0;

  int64_t Tag() const { return FTag; }
  const TPlugInfo& Info() const { return *FInfo; }
  /// Null until the host has first shown or hidden the editor.
  TWindowHandle EditorWindow() const { return FEditorWindow; }
  TPlugHost& Host() const { return *FHost; }

 protected:
  TVantixPlug(int64_t tag, TPlugHost& host, const TPlugInfo& info) : FTag(tag), FInfo(&info), FHost(&host) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(TVantixPlug, FTag) == 8 && offsetof(TVantixPlug, FInfo) == 16 &&
                  offsetof(TVantixPlug, FEditorWindow) == 24 && offsetof(TVantixPlug, FHostArea) == 32 &&
                  offsetof(TVantixPlug, FHost) == 168 && sizeof(TVantixPlug) == 176);
#pragma GCC diagnostic pop
  }
  ~TVantixPlug() = default;

  void SetEditorWindow(TWindowHandle window) { FEditorWindow = window; }

 private:
  int64_t FTag;
  const TPlugInfo* FInfo;
  TWindowHandle FEditorWindow = nullptr;
  [[maybe_unused]] uint8_t FHostArea[136] = {};
  TPlugHost* FHost;
};

/// The library's one export. The host owns the instance, and ends it with DestroyPlug. Null when it cannot be made.
using TCreatePlugInstance = TVantixPlug* (*)(TPlugHost* host, int64_t tag);

}  // namespace evo
