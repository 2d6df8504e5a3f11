// The notes that the live display shows: the one thing that the editor shares with the audio thread.

#pragma once

#include <memory>
#include <vector>

#include "classlib/CriticalSection.h"
#include "plugin/NoteDisplay.h"

namespace evo {

class TLFMsgHandler_MW;

/// The range of the "Event persistence" knob.
inline constexpr int kMinPersistence = 1;
inline constexpr int kMaxPersistence = 16384;

/// The part of its opacity that an ended note loses in a frame.
float FadePerFrame(int persistence, TTarget shownTarget);

/// One note, for one target. The values are on the display's scale, and finite.
struct TNoteStroke {
  float Before;
  float After;
  float Alpha;
};

/// Oldest first. Every operation takes the lock; all but `Lock` and `Find` belong to the user-interface thread.
class TDisplayRecords {
 public:
  TCriticalSection& Lock() { return FLock; }
  /// The caller holds the lock for as long as it uses the record.
  TVisParams* Find(int32_t serial);

  void Add(std::unique_ptr<TVisParams> record);
  /// These two ignore a serial that is not in the list.
  void End(int32_t serial);
  void Drop(int32_t serial);
  void Clear();

  /// One frame: sounding notes fade in and ended ones out. For each that has faded, one PM_DROPRECORD goes into the
  /// queue. Answers whether a note is still sounding or fading.
  bool Fade(float fadePerFrame, TLFMsgHandler_MW& queue);

  /// A copy, so that the audio thread does not have to wait for the drawing. It lasts until the next call.
  const std::vector<TNoteStroke>& Strokes(TTarget target);

 private:
  struct TEntry {
    /// Repeated here for the audio thread, which searches the list for every voice at every tick.
    int32_t Serial;
    bool Faded;
    std::unique_ptr<TVisParams> Record;
  };

  std::vector<TEntry>::iterator EntryOf(int32_t serial);

  TCriticalSection FLock;
  std::vector<TEntry> FEntries;
  std::vector<TNoteStroke> FStrokes;
};

}  // namespace evo
