#include "plugin/NoteRoad.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>
#include <new>
#include <optional>

#include "classlib/CriticalSection.h"
#include "classlib/Exceptions.h"
#include "plugin/Random.h"
#include "plugin/VP_PlugHost.h"
#include "support/QuickLFLists.h"

namespace evo {

struct TReleaseVelocity {
  float Before;
  float After;
};

/// Its address is the user data of the host's output voice.
struct TOutputVoice {
  TVoiceParams Params;  ///< The host reads these for as long as the voice sounds.
  int64_t Handle;
  TNote* Note;
  int64_t Serial;
  TNoteRandoms Randoms;
  std::optional<TReleaseVelocity> UnshownRelease;  ///< Answered, but the display record was out of reach.
};

enum TNoteState : uint8_t {
  nsParked,
  nsSounding,
  nsReleasing,  ///< A release of the note asked again from inside the host is the same release.
  nsKilling,    ///< Held to the end of the kill, which ends the note; nothing asked meanwhile ends it again.
};

/// Its address is the host's handle of the source voice.
struct TNote {
  ~TNote() {
    for (TOutputVoice* voice : Outputs) delete voice;
  }

  const TVoiceParams* Source = nullptr;
  int64_t SourceTag = 0;
  TQuickGrowList<TOutputVoice> Outputs{/*keepOrder=*/false};
  int64_t Serial = 0;
  TNoteState State = nsParked;
  int64_t ShapedAt = 0;  ///< The last tick that reshaped the note. Its start counts as the latest tick.
};

namespace {

/// Shared by all instances, which may start notes on different threads.
constinit std::atomic<int64_t> NextSerial = 1;

template <class T>
T& ReuseOrAdd(TQuickGrowList<T>& pool) {
  if (T* parked = pool.Reuse()) return *parked;
  auto item = std::make_unique<T>();
  pool.Add(item.get());
  return *item.release();
}

/// Whether the note is in use and still the note of `serial`. Inside any host operation the host may end the note,
/// and a start may take its record at once; serials are never reused.
bool IsCurrent(const TNote& note, int64_t serial) { return note.State != nsParked && note.Serial == serial; }

/// Whether the voice is among its note's output voices that the host has neither ended nor been told to kill.
bool IsSounding(const TOutputVoice& voice) {
  const TQuickGrowList<TOutputVoice>& outputs = voice.Note->Outputs;
  return std::find(outputs.begin(), outputs.begin() + outputs.Used(), &voice) != outputs.begin() + outputs.Used();
}

/// From the last to the first, for as long as the note is the one it was: the host may end any of them inside
/// `action`, or the note itself, and hand the records to a note that it starts. A note has one output voice at most,
/// so no voice is met twice.
template <class TAction>
void ForEachOutput(TNote& note, TAction action) {
  const int64_t serial = note.Serial;
  for (int index = note.Outputs.Used() - 1; index >= 0 && IsCurrent(note, serial); --index) {
    if (index < note.Outputs.Used()) action(*note.Outputs[index]);
  }
}

/// Holds the display lock unless the editor does. While that paints, the display is a tick late rather than the audio.
class TDisplayAccess {
 public:
  explicit TDisplayAccess(TNoteDisplay* display)
      : FDisplay(display && display->DisplayLock().TryEnter() ? display : nullptr) {}
  TDisplayAccess(const TDisplayAccess&) = delete;
  TDisplayAccess& operator=(const TDisplayAccess&) = delete;
  ~TDisplayAccess() {
    if (FDisplay) FDisplay->DisplayLock().Leave();
  }

  /// Null without the lock, or when the editor has no record of the voice.
  TVisParams* RecordOf(const TOutputVoice& voice) const {
    return FDisplay ? FDisplay->FindDisplayRecord(static_cast<int32_t>(voice.Serial)) : nullptr;
  }

 private:
  TNoteDisplay* FDisplay;
};

void ShowRelease(TOutputVoice& voice, TVisParams* record) {
  if (!record || !voice.UnshownRelease) return;
  record->Before[tgRelease] = voice.UnshownRelease->Before;
  record->After[tgRelease] = voice.UnshownRelease->After;
  voice.UnshownRelease.reset();
}

/// Parked voices keep what they could not show until their records are reused. Answers whether any still do.
bool ShowEndedReleases(const TQuickGrowList<TNote>& notes, const TDisplayAccess& display) {
  bool unshown = false;
  for (const TNote* note : notes) {
    for (int index = note->Outputs.Used(); index < note->Outputs.Count(); ++index) {
      TOutputVoice& voice = *note->Outputs[index];
      // Only a voice with something to show is looked up, since the parked ones may be many.
      if (!voice.UnshownRelease) continue;
      ShowRelease(voice, display.RecordOf(voice));
      unshown |= voice.UnshownRelease.has_value();
    }
  }
  return unshown;
}

}  // namespace

TNoteRoad::TNoteRoad(TPlugHost& host, const TShaperSettings& settings, TLFMsgHandler_MW& queue)
    : FHost(host), FQueue(queue), FShaper(settings) {}

TNoteRoad::~TNoteRoad() {
  for (TNote* note : FNotes) delete note;
}

TNote* TNoteRoad::StartVoice(const TVoiceParams& source, int64_t sourceTag) {
  TNote* taken = nullptr;
  TOutputVoice* voice = nullptr;
  try {
    taken = &AcquireVoiceGroup();
    voice = &ReuseOrAdd(taken->Outputs);
  } catch (...) {
    // The host gets no note to release, so a note that was taken goes back at once, and the source voice is finished.
    if (taken) Park(*taken);
    FHost.VoiceFinished(sourceTag);
    throw;
  }
  TNote& note = *taken;
  note.Source = &source;
  note.SourceTag = sourceTag;
  note.Serial = NextSerial.fetch_add(1, std::memory_order_relaxed);
  note.ShapedAt = FTicks;
  const int64_t serial = note.Serial;
  voice->Note = &note;
  voice->Serial = serial;
  voice->UnshownRelease.reset();
  DrawRandoms(voice->Randoms);

  std::unique_ptr<TVisParams> record(FDisplay ? new (std::nothrow) TVisParams{static_cast<int32_t>(serial)} : nullptr);
  // The host is asked once for the new note, and once more by the reshaping that it shares with every tick. Until the
  // host has the output voice, nothing that it does meanwhile can end this note.
  QueryFinePitch(note);
  ApplyTargets(*voice, QueryFinePitch(note), record.get());
  // Posted first, so that the start precedes the end even when the host ends the voice while creating it.
  if (record && Post(PM_NOTESTARTED, serial, record.get())) static_cast<void>(record.release());

  const int64_t handle = FHost.CreateOutputVoice(&voice->Params, voice);
  // Ending the voice inside finishes the note, and a start may then have taken both records: the host is done with it.
  if (!IsCurrent(note, serial)) return nullptr;
  voice->Handle = handle;
  if (handle == kNoOutputVoice) ParkOutput(*voice);
  return &note;
}

void TNoteRoad::ReleaseVoice(TNote& note) {
  if (note.State != nsSounding) return;
  const int64_t serial = note.Serial;
  // Posted first, so that the release precedes any end that the host reports from inside it.
  Post(PM_NOTEENDED, serial);
  if (note.Outputs.Used() == 0) return Finish(note);
  note.State = nsReleasing;
  ForEachOutput(note, [&](TOutputVoice& voice) { FHost.ReleaseOutputVoice(voice.Handle); });
  // Unless the host ended or killed it meanwhile, the note may be released again.
  if (IsCurrent(note, serial) && note.State == nsReleasing) note.State = nsSounding;
}

void TNoteRoad::KillVoice(TNote& note) {
  if (note.State == nsParked || note.State == nsKilling) return;
  // Still in use, so that no start can take its records before the kill is over.
  note.State = nsKilling;
  // The display shows a note whose output voice was refused all the same, and would keep it lit for ever.
  if (note.Outputs.Used() == 0) Post(PM_NOTEENDED, note.Serial);
  while (note.Outputs.Used() > 0) {
    TOutputVoice& voice = *note.Outputs[note.Outputs.Used() - 1];
    // Parked before the host hears of it: the handle is not used again, and an end reported inside is old news.
    ParkOutput(voice);
    FHost.KillOutputVoice(voice.Handle);
    Post(PM_NOTEENDED, note.Serial);
  }
  Park(note);
}

int64_t TNoteRoad::VoiceEvent(TNote& note, int64_t id, int64_t value, int64_t flags) {
  int64_t answer = 0;
  ForEachOutput(note, [&](TOutputVoice& voice) { answer = FHost.OutputVoiceEvent(voice.Handle, id, value, flags); });
  return answer;
}

void TNoteRoad::HostTick() {
  if (FNotes.Used() == 0 && !FEndedUnshown) return;
  const TDisplayAccess display(FDisplay);
  const int64_t tick = ++FTicks;
  for (int index = 0; index < FNotes.Used(); ++index) {
    TNote& note = *FNotes[index];
    // Shaped already by this tick, by a tick from inside it, or by its start.
    if (note.ShapedAt >= tick) continue;
    note.ShapedAt = tick;
    ForEachOutput(note, [&](TOutputVoice& voice) {
      // The host is asked first: it may end the voice meanwhile, or hand the record to a note that it starts.
      const int64_t serial = voice.Serial;
      const float finePitch = QueryFinePitch(*voice.Note);
      if (voice.Serial != serial || !IsSounding(voice)) return;
      TVisParams* const record = display.RecordOf(voice);
      ApplyTargets(voice, finePitch, record);
      ShowRelease(voice, record);
    });
    // A note parked at or below this one has moved the rest down. The walk starts again, past the notes shaped.
    if (index >= FNotes.Used() || FNotes[index] != &note) index = -1;
  }
  if (FEndedUnshown) FEndedUnshown = ShowEndedReleases(FNotes, display);
}

int32_t TNoteRoad::OutputVoiceQuery(TOutputVoice& voice, int64_t type, TVoiceQuery* query, int64_t extra) {
  // Read first, since the host may hand the record to a note that it starts while it answers.
  const int64_t serial = voice.Serial;
  const TVoiceLevels levels = voice.Params.Current;
  const int32_t answer = FHost.QueryVoice(voice.Note->SourceTag, type, query, extra);
  if (type == vqReleaseVelocity) {
    return std::bit_cast<int32_t>(ShapeRelease(voice, serial, std::bit_cast<float>(answer)));
  }
  if (type == vqLevels && query) {
    query->Loudness = LoudnessOfVelocity(levels.Velocity);
    query->FinePitch = levels.Pitch;
  }
  return answer;
}

void TNoteRoad::OutputVoiceEnded(TOutputVoice& voice) {
  // Old news of a voice that was refused, killed or has ended already.
  if (!IsSounding(voice)) return;
  TNote& note = *voice.Note;
  ParkOutput(voice);
  // A kill in progress ends the note itself.
  if (note.Outputs.Used() > 0 || note.State == nsKilling) return;
  Post(PM_NOTEENDED, voice.Serial);
  Finish(note);
}

TNote& TNoteRoad::AcquireVoiceGroup() {
  TNote& note = ReuseOrAdd(FNotes);
  note.State = nsSounding;
  return note;
}

void TNoteRoad::Park(TNote& note) {
  note.State = nsParked;
  FNotes.RemoveKeep(&note);
}

/// The host is told last, because it may answer by killing this note or starting another.
void TNoteRoad::Finish(TNote& note) {
  Park(note);
  FHost.VoiceFinished(note.SourceTag);
}

/// A release velocity that the voice has not shown yet waits for a tick that finds the display free.
void TNoteRoad::ParkOutput(TOutputVoice& voice) {
  voice.Note->Outputs.RemoveKeep(&voice);
  if (voice.UnshownRelease) FEndedUnshown = true;
}

float TNoteRoad::QueryFinePitch(const TNote& note) {
  TVoiceQuery query{};
  FHost.QueryVoice(note.SourceTag, vqLevels, &query);
  return query.FinePitch;
}

void TNoteRoad::ApplyTargets(TOutputVoice& voice, float finePitch, TVisParams* record) {
  voice.Params = FShaper.ApplyTargets(*voice.Note->Source, finePitch, voice.Randoms, record);
}

float TNoteRoad::ShapeRelease(TOutputVoice& voice, int64_t serial, float velocity) {
  const float shaped = FShaper.ShapeRelease(velocity);
  // A record that another note has taken meanwhile is that note's.
  if (voice.Serial != serial) return shaped;
  voice.UnshownRelease = {velocity, shaped};
  const TDisplayAccess display(FDisplay);
  ShowRelease(voice, display.RecordOf(voice));
  if (voice.UnshownRelease && !IsSounding(voice)) FEndedUnshown = true;
  return shaped;
}

/// A message that cannot be queued is lost to the display; the note plays all the same.
bool TNoteRoad::Post(TPlugMessage msg, int64_t serial, TVisParams* record) {
  return FDisplay && Guarded(false, [&] { return FQueue.PostMsg(msg, serial, record) != nullptr; });
}

void DiscardPlugMessages(TLFMsgHandler_MW& queue) {
  while (const TLFFIFOMsg* message = queue.ReadNext()) {
    if (message->Msg == PM_NOTESTARTED) delete static_cast<TVisParams*>(message->Obj);
  }
}

}  // namespace evo
