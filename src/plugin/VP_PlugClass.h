// A plug-in instance, as the host sees it.

#pragma once

#include "plugin/VP_Def.h"

namespace evo {

struct TPlugHost;

/// Thread: UI; each member says its own.
///
/// The host calls these twenty operations by their position and reads the fields at their offsets, so nothing here may
/// be added, removed or moved. That is also why the destructor is not virtual. No operation lets an exception out.
///
/// The comment of each type, function and constant of the host interface begins with the thread that it belongs to:
/// - "Thread: UI." The host's user-interface thread, on which every window of the library lives.
/// - "Thread: audio." The host's audio thread, or any other, for the seven audio-side operations (StartVoice,
///   ReleaseVoice, KillVoice, VoiceEvent, HostTick, OutputVoiceQuery and OutputVoiceEnded) and the host operations that
///   they call. They share the instance's notes without a lock: the host never runs two of them at once for one
///   instance, though it may call one from inside a host operation that another makes.
/// - "Thread: any." Whatever thread the host calls it on.
/// A call on another thread than the UI thread reaches the editor in three ways only: through the instance's
/// editor-message queue, under the display's lock, and, for a value that ParamAccess is to show, through the display's
/// idle step, which shows it at the editor's next frame.
///
/// A note handle that StartVoice answers lives until the host kills the note, or until VoiceFinished reports its source
/// voice, which comes when its last output voice has ended or a release finds none. From then on the host passes it to
/// nothing: until its record is reused a late call is ignored, but after that it reaches another note.
class TVantixPlug {
 public:
  TVantixPlug(const TVantixPlug&) = delete;
  TVantixPlug& operator=(const TVantixPlug&) = delete;

  /// Thread: UI.
  /// The instance frees itself, its editor included; the pointer is invalid once this returns.
  virtual void DestroyPlug() noexcept = 0;
  /// Thread: UI.
  /// id is a THostRequest; index and value carry what VP_Def.h gives for it, pointers as 64-bit numbers, which stay the
  /// host's. An unknown id answers 0 and changes nothing.
  virtual int64_t HostRequest(int32_t id, int64_t index, int64_t value) noexcept = 0;
  /// Thread: any.
  /// Does nothing: the editor's idle work runs on the animation clock.
  virtual void HostIdle() noexcept = 0;
  /// Thread: UI.
  /// Saves the settings into the stream when save is not 0, or loads them from it. The stream is the host's and is used
  /// only during the call; a null one is ignored.
  virtual void ExchangeState(IStream* stream, int32_t save) noexcept = 0;
  /// Thread: UI.
  /// Writes the name of parameter index of kParamNameSection into the host's buffer as zero-terminated UTF-8 of at
  /// most 31 bytes, the zero included; value is ignored. The host owns the buffer and gives its size nowhere: other
  /// sections and a null buffer write nothing.
  virtual void QueryName(int32_t section, int32_t index, int32_t value, char* buffer) noexcept = 0;
  /// Thread: any.
  /// Answers 0 and changes nothing.
  virtual int64_t ReceiveEvent(int32_t event, int32_t value) noexcept = 0;
  /// Thread: any.
  /// flags holds TParamFlag bits; value is the parameter's number, or a fraction with pfFraction. Answers the value
  /// that was stored, fetched or shown, or value itself for an index that is no parameter. A value to show reaches the
  /// editor at once on the UI thread; from any other it waits for the display's idle step at the editor's next frame.
  virtual int32_t ParamAccess(int32_t index, int32_t value, uint32_t flags) noexcept = 0;
  /// Thread: any.
  /// Not implemented: answers 0.
  virtual int64_t ReservedOp7() noexcept { return 0; }
  /// Thread: any.
  /// Not implemented: answers 0.
  virtual int64_t ReservedOp8() noexcept { return 0; }
  /// Thread: audio.
  /// voiceTag names the host's source voice in later calls back. The parameters stay the host's, and are read again at
  /// every tick until the note is over. Answers the note's handle, owned by the instance, for ReleaseVoice, KillVoice
  /// and VoiceEvent. Null when no note could be started, and TPlugHost::VoiceFinished has then reported the source
  /// voice; null too when the note is over already because the host ended its output voice from inside
  /// TPlugHost::CreateOutputVoice.
  virtual void* StartVoice(const TVoiceParams* params, int64_t voiceTag) noexcept = 0;
  /// Thread: audio.
  /// Releases the note's output voices; a null handle is ignored, and so is the note's own release asked again from
  /// inside the host.
  virtual void ReleaseVoice(void* voice) noexcept = 0;
  /// Thread: audio.
  /// Ends the note's output voices at once, and the note with them; a null handle is ignored. An end of one of them
  /// that the host reports from inside is old news, and a release or kill of the note asked meanwhile adds nothing.
  virtual void KillVoice(void* voice) noexcept = 0;
  /// Thread: audio.
  /// Hands the event on to each of the note's output voices, from the last to the first, and answers what the host
  /// answered for the first of them: 0 for a note without one, or a null handle.
  virtual int64_t VoiceEvent(void* voice, int64_t id, int64_t value, int64_t flags) noexcept = 0;
  /// Thread: any.
  /// Not implemented: answers 0.
  virtual int64_t ReservedOp13() noexcept { return 0; }
  /// Thread: audio.
  /// Reshapes every sounding output voice from its source's current parameters.
  virtual void HostTick() noexcept = 0;
  /// Thread: any.
  /// Not implemented: answers 0.
  virtual int64_t ReservedOp15() noexcept { return 0; }
  /// Thread: any.
  /// Not implemented: answers 0.
  virtual int64_t ReservedOp16() noexcept { return 0; }
  /// Thread: any.
  /// Not implemented: answers 0.
  virtual int64_t ReservedOp17() noexcept { return 0; }
  /// Thread: audio.
  /// userData is what TPlugHost::CreateOutputVoice was given; the query record is the host's, and may be null. The host
  /// is asked the same about the source voice. For vqReleaseVelocity the answer is its answer through the Release
  /// curve; for vqLevels the record then holds the output voice's loudness and fine pitch as they were when the host
  /// was asked; any other answer is the host's. A float is answered as its 32 bits.
  virtual int32_t OutputVoiceQuery(void* userData, int64_t type, TVoiceQuery* query, int64_t extra) noexcept = 0;
  /// Thread: audio.
  /// The host is done with that output voice; its userData is not passed again.
  virtual void OutputVoiceEnded(void* userData) noexcept = 0;

  /// Thread: any.
  int64_t Tag() const { return FTag; }
  /// Thread: any.
  const TPlugInfo& Info() const { return *FInfo; }
  /// Thread: UI.
  /// Null until the host has first shown or hidden the editor.
  TWindowHandle EditorWindow() const { return FEditorWindow; }
  /// Thread: any; each of the host's operations says its own.
  TPlugHost& Host() const { return *FHost; }

 protected:
  /// Thread: UI.
  TVantixPlug(int64_t tag, TPlugHost& host, const TPlugInfo& info) : FTag(tag), FInfo(&info), FHost(&host) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(TVantixPlug, FTag) == 8 && offsetof(TVantixPlug, FInfo) == 16 &&
                  offsetof(TVantixPlug, FEditorWindow) == 24 && offsetof(TVantixPlug, FHostArea) == 32 &&
                  offsetof(TVantixPlug, FHost) == 168 && sizeof(TVantixPlug) == 176);
#pragma GCC diagnostic pop
  }
  /// Thread: UI.
  ~TVantixPlug() = default;

  /// Thread: UI.
  void SetEditorWindow(TWindowHandle window) { FEditorWindow = window; }

 private:
  int64_t FTag;
  const TPlugInfo* FInfo;
  TWindowHandle FEditorWindow = nullptr;
  [[maybe_unused]] uint8_t FHostArea[136] = {};
  TPlugHost* FHost;
};

/// Thread: UI.
/// The library's one export. The host object stays the host's and must outlive the instance; the host owns the
/// instance, and ends it with DestroyPlug. Null when it cannot be made.
using TCreatePlugInstance = TVantixPlug* (*)(TPlugHost* host, int64_t tag);

}  // namespace evo
