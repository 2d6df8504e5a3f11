/*
 * Reads and changes the flags of any control: reading goes through its canvas, changing through a
 * cast to `TQuickFlagged`.
 */
#include "toolkit/QuickFlags.h"

#include "toolkit/QuickCanvas.h"

namespace evo {

TQuickFlags GetQuickFlags(const TControl* control) {
  const TQuickControlCanvasEx* canvas = GetQuickCanvas(control);
  return canvas ? canvas->QuickFlags() : TQuickFlags();
}

void SetQuickFlags(TControl* control, TQuickFlags flags) {
  if (auto* flagged = dynamic_cast<TQuickFlagged*>(control)) flagged->SetQuickFlags(flags);
}

}  // namespace evo
