// What the note road tells the editor's live display, and how it reaches the notes shown there.

#pragma once

#include <array>
#include <cstdint>

#include "plugin/Parameters.h"

namespace evo {

class TCriticalSection;

/// The messages of an instance's editor queue. Their parameter is a note's serial.
enum TPlugMessage : int32_t {
  PM_NOTESTARTED = 1357,   ///< The object is the note's TVisParams, made with new; its reader owns it.
  PM_NOTEENDED = 1358,     ///< May come more than once for a note.
  PM_DROPRECORD = 1359,    ///< From the editor to itself: the record has faded.
  PM_RESETDISPLAY = 1360,  ///< The editor has been shown or hidden. No parameter.
};

enum TVisState : int32_t { vsEnded = -1, vsSounding = 1 };

/// Stands for the release velocity until the host has asked for it.
inline constexpr double kUnknownRelease = -1;

/// The display record of one note.
struct TVisParams {
  int32_t Serial = 0;  ///< The low 32 bits of the note's serial.
  TVisState State = vsSounding;
  float Alpha = 0;
  /// Per target, on the display's scale of 0..1. The host's values are not checked: they may be anything, even NaN.
  std::array<double, kTargetCount> Before{0, kUnknownRelease};
  std::array<double, kTargetCount> After{0, kUnknownRelease};
};

/// The side of the editor that the audio thread may touch.
class TNoteDisplay {
 public:
  /// Guards the list of display records and their contents. The audio thread only tries it, and never waits.
  virtual TCriticalSection& DisplayLock() = 0;
  /// Null until the editor has handled the note's PM_NOTESTARTED, and after it has dropped the record. The caller holds
  /// the display lock for as long as it uses the record. Must not allocate.
  virtual TVisParams* FindDisplayRecord(int32_t serial) = 0;

 protected:
  ~TNoteDisplay() = default;
};

}  // namespace evo
