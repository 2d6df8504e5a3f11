/*
 * One lazily created timer serves whoever started it last; its OnTimer handler records the holder
 * and stays set after a stop.
 */
#include "support/AutoRepeat.h"

#include <utility>

namespace evo {
namespace {

TQuickTimer* Timer = nullptr;

// Both callers test Timer first, so isHolder is true only when there is a timer to disable.
bool StopIf(bool isHolder) {
  if (isHolder) Timer->SetEnabled(false);
  return isHolder;
}

}  // namespace

TQuickTimer* AutoRepeatTimer() { return Timer; }

void StartAutoRepeat(int intervalMs, TNotifyEvent handler) {
  if (!Timer) {
    Timer = Create<TQuickTimer>(nullptr);
    Timer->SetNoOverflow(true);
  }
  Timer->SetInterval(intervalMs);
  Timer->OnTimer = handler;
  Timer->SetEnabled(true);
}

bool StopAutoRepeat(TNotifyEvent handler) { return StopIf(Timer && Timer->OnTimer == handler); }

bool StopAutoRepeatFor(const void* object) { return StopIf(Timer && Timer->OnTimer.Object() == object); }

void FinalizeAutoRepeat() {
  if (Timer) std::exchange(Timer, nullptr)->Free();
}

}  // namespace evo
