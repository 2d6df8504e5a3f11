/*
 * Keeps the displayed notes in a list behind one lock and works out their opacity frame by frame.
 * A record enters through Add, is marked by End and loses opacity in Fade until it is invisible;
 * it then stays in the list, passed over by Fade and Strokes, until Drop or Clear takes it out.
 * FadePerFrame works out a rate for Fade.
 */
#include "editor/DisplayRecords.h"

#include <algorithm>
#include <cmath>

#include "support/QuickLFLists.h"

namespace evo {
namespace {

constexpr float kFadeInPerFrame = 0.5f;
constexpr float kInvisibleAlpha = 0.005f;
constexpr float kSlowestFade = 0.015f;
constexpr float kFastestFade = 0.984f;
/// A release is known only when its note is over, so it is given longer.
constexpr float kReleaseSlowdown = 4;

}  // namespace

float FadePerFrame(int persistence, TTarget shownTarget) {
  // Persistence 12288 gives a speed of 4096 / 16384 = 0.25 and a fade of 2^0.25 - 1, about 0.19,
  // or 0.047 for releases. The lower clamp keeps the fade above zero at full persistence, where an
  // ended note would otherwise never go.
  const float speed = std::clamp(float(kMaxPersistence - persistence) / kMaxPersistence, kSlowestFade, kFastestFade);
  const auto fade = float(std::exp2(double{speed}) - 1);
  return shownTarget == tgRelease ? fade / kReleaseSlowdown : fade;
}

std::vector<TDisplayRecords::TEntry>::iterator TDisplayRecords::EntryOf(int32_t serial) {
  return std::ranges::find(FEntries, serial, &TEntry::Serial);
}

TVisParams* TDisplayRecords::Find(int32_t serial) {
  const TCriticalSectionLock lock(FLock);
  const auto entry = EntryOf(serial);
  return entry != FEntries.end() ? entry->Record.get() : nullptr;
}

void TDisplayRecords::Add(std::unique_ptr<TVisParams> record) {
  const int32_t serial = record->Serial;
  const TCriticalSectionLock lock(FLock);
  FEntries.push_back({.Serial = serial, .Faded = false, .Record = std::move(record)});
}

void TDisplayRecords::End(int32_t serial) {
  const TCriticalSectionLock lock(FLock);
  // Find takes the lock a second time, so FLock has to let its holder in again.
  if (TVisParams* record = Find(serial)) record->State = vsEnded;
}

void TDisplayRecords::Drop(int32_t serial) {
  const TCriticalSectionLock lock(FLock);
  if (const auto entry = EntryOf(serial); entry != FEntries.end()) FEntries.erase(entry);
}

void TDisplayRecords::Clear() {
  const TCriticalSectionLock lock(FLock);
  FEntries.clear();
}

bool TDisplayRecords::Fade(float fadePerFrame, TLFMsgHandler_MW& queue) {
  const TCriticalSectionLock lock(FLock);
  bool alive = false;
  for (auto& [serial, faded, record] : FEntries) {
    if (faded) continue;
    if (record->State == vsSounding) {
      record->Alpha += (1 - record->Alpha) * kFadeInPerFrame;
    } else {
      record->Alpha -= record->Alpha * fadePerFrame;
      // Its drop is asked for in the frame that makes it invisible, and only once, unless the queue could not take it.
      if (record->Alpha < kInvisibleAlpha) faded = queue.PostMsg(PM_DROPRECORD, serial, nullptr) != nullptr;
    }
    // A note whose message was refused still counts as alive, so that another frame comes to post
    // it again.
    alive |= !faded;
  }
  return alive;
}

const std::vector<TNoteStroke>& TDisplayRecords::Strokes(TTarget target) {
  FStrokes.clear();
  // Reserved before the lock is taken, so that no push_back allocates while the audio thread may
  // be waiting.
  FStrokes.reserve(FEntries.capacity());
  const TCriticalSectionLock lock(FLock);
  for (const auto& [serial, faded, record] : FEntries) {
    const TNoteStroke stroke{float(record->Before[target]), float(record->After[target]), record->Alpha};
    if (!faded && std::isfinite(stroke.Before) && std::isfinite(stroke.After)) FStrokes.push_back(stroke);
  }
  return FStrokes;
}

}  // namespace evo
