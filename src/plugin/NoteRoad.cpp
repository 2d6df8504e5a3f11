#include "plugin/NoteRoad.h"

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

/// Its address is the host's handle of the source voice.
struct TNote {
  ~TNote() {
    for (TOutputVoice* voice : Outputs) delete voice;
  }

  const TVoiceParams* Source = nullptr;
  int64_t SourceTag = 0;
  TQuickGrowList<TOutputVoice> Outputs{/*keepOrder=*/false};
  int64_t Serial = 0;
  bool InUse = false;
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

/// From the last to the first. The host may end any of them inside `action`.
template <class TAction>
void ForEachOutput(TNote& note, TAction action) {
  for (int index = note.Outputs.Used() - 1; index >= 0; --index) {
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

}  // namespace

TNoteRoad::TNoteRoad(TPlugHost& host, const TShaperSettings& settings, TLFMsgHandler_MW& queue)
    : FHost(host), FQueue(queue), FShaper(settings) {}

TNoteRoad::~TNoteRoad() {
  for (TNote* note : FNotes) delete note;
}

TNote& TNoteRoad::StartVoice(const TVoiceParams& source, int64_t sourceTag) {
  TNote& note = AcquireVoiceGroup();
  note.Source = &source;
  note.SourceTag = sourceTag;
  note.Serial = NextSerial.fetch_add(1, std::memory_order_relaxed);

  TOutputVoice& voice = ReuseOrAdd(note.Outputs);
  voice.Note = &note;
  voice.Serial = note.Serial;
  voice.UnshownRelease.reset();
  DrawRandoms(voice.Randoms);

  std::unique_ptr<TVisParams> record(FDisplay ? new (std::nothrow) TVisParams{static_cast<int32_t>(note.Serial)}
                                              : nullptr);
  // The host is asked once for the new note, and once more by the reshaping that it shares with every tick.
  QueryFinePitch(note);
  ApplyTargets(voice, record.get());
  // Posted first, so that the start precedes the end even when the host ends the voice while creating it.
  if (record && Post(PM_NOTESTARTED, note.Serial, record.get())) static_cast<void>(record.release());

  voice.Handle = FHost.CreateOutputVoice(&voice.Params, &voice);
  if (voice.Handle == kNoOutputVoice) note.Outputs.RemoveKeep(&voice);
  return note;
}

void TNoteRoad::ReleaseVoice(TNote& note) {
  if (!note.InUse) return;
  Post(PM_NOTEENDED, note.Serial);
  if (note.Outputs.Used() == 0) return Finish(note);
  ForEachOutput(note, [&](TOutputVoice& voice) { FHost.ReleaseOutputVoice(voice.Handle); });
}

void TNoteRoad::KillVoice(TNote& note) {
  if (!note.InUse) return;
  if (note.Outputs.Used() == 0) Post(PM_NOTEENDED, note.Serial);
  ForEachOutput(note, [&](TOutputVoice& voice) {
    FHost.KillOutputVoice(voice.Handle);
    note.Outputs.RemoveKeep(&voice);
    Post(PM_NOTEENDED, voice.Serial);
  });
  Park(note);
}

int64_t TNoteRoad::VoiceEvent(TNote& note, int64_t id, int64_t value, int64_t flags) {
  int64_t answer = 0;
  ForEachOutput(note, [&](TOutputVoice& voice) { answer = FHost.OutputVoiceEvent(voice.Handle, id, value, flags); });
  return answer;
}

void TNoteRoad::HostTick() {
  if (FNotes.Used() == 0) return;
  const TDisplayAccess display(FDisplay);
  for (int index = 0; index < FNotes.Used(); ++index) {
    ForEachOutput(*FNotes[index], [&](TOutputVoice& voice) {
      TVisParams* const record = display.RecordOf(voice);
      ApplyTargets(voice, record);
      ShowRelease(voice, record);
    });
  }
}

int32_t TNoteRoad::OutputVoiceQuery(TOutputVoice& voice, int64_t type, TVoiceQuery* query, int64_t extra) {
  const int32_t answer = FHost.QueryVoice(voice.Note->SourceTag, type, query, extra);
  if (type == vqReleaseVelocity) return std::bit_cast<int32_t>(ShapeRelease(voice, std::bit_cast<float>(answer)));
  if (type == vqLevels && query) {
    query->Loudness = LoudnessOfVelocity(voice.Params.Current.Velocity);
    query->FinePitch = voice.Params.Current.Pitch;
  }
  return answer;
}

void TNoteRoad::OutputVoiceEnded(TOutputVoice& voice) {
  TNote& note = *voice.Note;
  if (note.Outputs.Used() == 0) return;
  note.Outputs.RemoveKeep(&voice);
  if (note.Outputs.Used() > 0) return;
  Post(PM_NOTEENDED, voice.Serial);
  Finish(note);
}

TNote& TNoteRoad::AcquireVoiceGroup() {
  TNote& note = ReuseOrAdd(FNotes);
  note.InUse = true;
  return note;
}

void TNoteRoad::Park(TNote& note) {
  note.InUse = false;
  FNotes.RemoveKeep(&note);
}

/// The host is told last, because it may answer by killing this note or starting another.
void TNoteRoad::Finish(TNote& note) {
  Park(note);
  FHost.VoiceFinished(note.SourceTag);
}

float TNoteRoad::QueryFinePitch(const TNote& note) {
  TVoiceQuery query{};
  FHost.QueryVoice(note.SourceTag, vqLevels, &query);
  return query.FinePitch;
}

void TNoteRoad::ApplyTargets(TOutputVoice& voice, TVisParams* record) {
  const TNote& note = *voice.Note;
  voice.Params = FShaper.ApplyTargets(*note.Source, QueryFinePitch(note), voice.Randoms, record);
}

float TNoteRoad::ShapeRelease(TOutputVoice& voice, float velocity) {
  const float shaped = FShaper.ShapeRelease(velocity);
  voice.UnshownRelease = {velocity, shaped};
  const TDisplayAccess display(FDisplay);
  ShowRelease(voice, display.RecordOf(voice));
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
