// The host object, as a plug-in instance sees it.

#pragma once

#include "plugin/VP_Def.h"

namespace evo {

struct TPlugHost;

/// Thread: any; TPlugHost gives the thread of each operation.
/// The host's table of operations, as far as the plug-in calls it.
struct TPlugHostTable {
  int64_t (*Dispatch)(TPlugHost*, int64_t tag, int32_t opcode, int64_t index, int64_t value);
  void (*ParamEdited)(TPlugHost*, int64_t tag, int32_t index, int32_t value);
  void (*ShowHint)(TPlugHost*, int64_t tag, const char* text);
  void* Unused3To4[2];
  void (*VoiceFinished)(TPlugHost*, int64_t voiceTag, int64_t zero);
  int32_t (*QueryVoice)(TPlugHost*, int64_t voiceTag, int64_t type, TVoiceQuery* query, int64_t extra);
  void (*LockHost)(TPlugHost*);
  void (*UnlockHost)(TPlugHost*);
  void* Unused9To37[29];
  int64_t (*CreateOutputVoice)(TPlugHost*, TVoiceParams* params, int64_t zero, void* userData);
  void (*ReleaseOutputVoice)(TPlugHost*, int64_t handle);
  void (*KillOutputVoice)(TPlugHost*, int64_t handle);
  int64_t (*OutputVoiceEvent)(TPlugHost*, int64_t handle, int64_t id, int64_t value, int64_t flags);
};
static_assert(offsetof(TPlugHostTable, VoiceFinished) == 5 * sizeof(void*) &&
              offsetof(TPlugHostTable, UnlockHost) == 8 * sizeof(void*) &&
              offsetof(TPlugHostTable, CreateOutputVoice) == 38 * sizeof(void*) &&
              offsetof(TPlugHostTable, OutputVoiceEvent) == 41 * sizeof(void*));

/// Thread: any; each operation says its own.
/// Belongs to the host and outlives every instance. A tag is the value that the instance was created with.
struct TPlugHost {
  const TPlugHostTable* Table;
  int64_t Reserved;
  TWindowHandle ApplicationWindow;

  /// Thread: UI.
  /// Asks the host for what opcode names (THostOpcode); the first argument is always the instance's tag. What a pointer
  /// in the answer points to stays the host's.
  int64_t Dispatch(int64_t tag, THostOpcode opcode, int64_t index = 0, int64_t value = 0) {
    return Table->Dispatch(this, tag, opcode, index, value);
  }
  /// Thread: UI, where the editor calls it.
  /// Tells the host that the user set parameter index to value in the editor.
  void ParamEdited(int64_t tag, int32_t index, int32_t value) { Table->ParamEdited(this, tag, index, value); }
  /// Thread: UI.
  /// Shows a zero-terminated UTF-8 hint; the text is ours and need last only for the call.
  void ShowHint(int64_t tag, const char* utf8) { Table->ShowHint(this, tag, utf8); }
  /// Thread: UI.
  /// Between this and UnlockHost, the host runs no voice operation.
  void LockHost() { Table->LockHost(this); }
  /// Thread: UI.
  /// Ends what LockHost began.
  void UnlockHost() { Table->UnlockHost(this); }

  // Each of the following is called inside one of the instance's audio-side operations (TVantixPlug). The host may call
  // the instance back before any of them returns, and a note that it starts then may take at once the records that the
  // instance has just given up.

  /// Thread: audio.
  /// The source voice of voiceTag has no output voice left; the tag is not used again. Comes once, when the note's last
  /// output voice has ended, a release finds none or the start fails, and never after the host has killed the note.
  void VoiceFinished(int64_t voiceTag) { Table->VoiceFinished(this, voiceTag, 0); }
  /// Thread: audio.
  /// Asks about the source voice of voiceTag; the host fills the query record, which is ours, or the host's own when
  /// its TVantixPlug::OutputVoiceQuery is passed on. A float is answered as its 32 bits.
  int32_t QueryVoice(int64_t voiceTag, int64_t type, TVoiceQuery* query, int64_t extra = 0) {
    return Table->QueryVoice(this, voiceTag, type, query, extra);
  }
  /// Thread: audio.
  /// The parameters and userData are ours. They live until the host reports the voice's end with
  /// TVantixPlug::OutputVoiceEnded, or until KillOutputVoice for it returns, from inside which the host may still
  /// report it: until then the host goes on reading the parameters, and hands userData back to OutputVoiceQuery and
  /// OutputVoiceEnded; afterwards it passes userData to nothing. It may report the end from inside this call too.
  /// Answers the voice's handle, or kNoOutputVoice.
  int64_t CreateOutputVoice(TVoiceParams* params, void* userData) {
    return Table->CreateOutputVoice(this, params, 0, userData);
  }
  /// Thread: audio.
  /// Lets the output voice of handle go into its release.
  void ReleaseOutputVoice(int64_t handle) { Table->ReleaseOutputVoice(this, handle); }
  /// Thread: audio.
  /// Ends the output voice of handle at once. Once for each voice; after it, as after the voice's reported end, the
  /// instance passes the handle to nothing.
  void KillOutputVoice(int64_t handle) { Table->KillOutputVoice(this, handle); }
  /// Thread: audio.
  /// Hands a voice event on to the output voice of handle; the answer goes back to the host unchanged.
  int64_t OutputVoiceEvent(int64_t handle, int64_t id, int64_t value, int64_t flags) {
    return Table->OutputVoiceEvent(this, handle, id, value, flags);
  }
};
static_assert(offsetof(TPlugHost, Table) == 0 && offsetof(TPlugHost, ApplicationWindow) == 16);

}  // namespace evo
