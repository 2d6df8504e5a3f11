// The road of a note: from the host's source voice, through the shaper, to an output voice and the live display.

#pragma once

#include "plugin/NoteDisplay.h"
#include "plugin/VoiceShaper.h"
#include "support/QuickLists.h"

namespace evo {

class TLFMsgHandler_MW;
struct TNote;
struct TOutputVoice;
struct TPlugHost;

/// The voice operations of one instance. They run one at a time, usually on the audio thread, and the host may call one
/// from inside another. Notes and output voices are recycled, so that once warmed up only a note's display record is
/// allocated. A note or output voice that is over stays safe to pass, and is ignored until it is reused.
/// None waits for the display lock: what cannot be shown at once is shown at a later tick.
///
/// Inside any host operation the host may end or kill any note, and start one that takes the records just given up.
/// So after each host operation a voice operation goes on with a record only while it is still the one it was (its
/// serial and its state tell), and a kill holds its note in use until it has done.
class TNoteRoad {
 public:
  TNoteRoad(TPlugHost& host, const TShaperSettings& settings, TLFMsgHandler_MW& queue);
  ~TNoteRoad();

  /// Until there is a display, no record is made and no message posted. No voice operation may run meanwhile.
  void SetDisplay(TNoteDisplay* display) { FDisplay = display; }

  /// Null when the note is over already: the host ended its output voice while it was being created. Throws when memory
  /// runs out, and has then finished the source voice.
  TNote* StartVoice(const TVoiceParams& source, int64_t sourceTag);
  void ReleaseVoice(TNote& note);
  void KillVoice(TNote& note);
  int64_t VoiceEvent(TNote& note, int64_t id, int64_t value, int64_t flags);
  /// Reshapes every output voice anew from its source.
  void HostTick();
  int32_t OutputVoiceQuery(TOutputVoice& voice, int64_t type, TVoiceQuery* query, int64_t extra);
  void OutputVoiceEnded(TOutputVoice& voice);

 private:
  TNote& AcquireVoiceGroup();
  void Park(TNote& note);
  void Finish(TNote& note);
  void ParkOutput(TOutputVoice& voice);

  float QueryFinePitch(const TNote& note);
  void ApplyTargets(TOutputVoice& voice, float finePitch, TVisParams* record);
  /// `serial` is the voice's when the host was asked.
  float ShapeRelease(TOutputVoice& voice, int64_t serial, float velocity);
  bool Post(TPlugMessage msg, int64_t serial, TVisParams* record = nullptr);

  TPlugHost& FHost;
  TLFMsgHandler_MW& FQueue;
  TNoteDisplay* FDisplay = nullptr;
  TVoiceShaper FShaper;
  TQuickGrowList<TNote> FNotes{/*keepOrder=*/true};
  int64_t FTicks = 0;
  /// Whether a parked output voice may hold a release velocity that it has not shown.
  bool FEndedUnshown = false;
};

/// Empties a queue that nobody will read, and frees the display records in it.
void DiscardPlugMessages(TLFMsgHandler_MW& queue);

}  // namespace evo
