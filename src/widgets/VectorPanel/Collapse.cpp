// Collapsing the panel to its caption.

#include <algorithm>
#include <cmath>

#include "classlib/Form.h"
#include "toolkit/AnimClock.h"
#include "toolkit/ControlTools.h"
#include "toolkit/LookSettings.h"
#include "toolkit/Scrolling.h"
#include "widgets/VectorPanel.h"

namespace evo {
namespace {

constexpr int kCollapseMs = 300;
constexpr int kExpandMs = 200;
constexpr float kCollapseTolerance = 1.0f / 4096;

}  // namespace

void TCustomVectorPanel::SetCollapsed(bool collapsed) {
  // While loading there is no focus to move yet, and `Loaded` applies the state.
  if (std::exchange(FCollapsed, collapsed) == collapsed || IsLoading()) return;
  const TWatch alive(this);
  MoveFocusForCollapse();
  if (!alive) return;

  const TAnimCallback tick = Bind<&TCustomVectorPanel::CollapseTick>(this);
  if (!IsNotShowing(this) && FancyAnimations() > 1 && RegisterAnimCallback(tick, true)) return;
  UnregisterAnimCallback(tick);
  ApplyCollapse(FCollapsed ? 1 : 0);
}

void TCustomVectorPanel::MoveFocusForCollapse() {
  TForm* const form = GetParentForm(this);
  if (!form) return;
  if (FCollapsed) {
    if (ContainsControl(form->ActiveControl())) form->SetActiveControl(nullptr);
  } else if (TWinControl* first = FindNextControl(nullptr, true, true)) {
    form->SetActiveControl(first);
  }
}

void TCustomVectorPanel::CollapseTick() {
  const float target = FCollapsed ? 1 : 0;
  const float remaining = float((FCollapseFade - target) * AnimDecayFactor(FCollapsed ? kCollapseMs : kExpandMs));
  const bool done = std::abs(remaining) <= kCollapseTolerance;
  if (done) UnregisterAnimCallback(Bind<&TCustomVectorPanel::CollapseTick>(this));
  ApplyCollapse(done ? target : target + remaining);
}

void TCustomVectorPanel::ApplyCollapse(float fade) {
  if (FCollapseFade == 0) FExpandedHeight = Height();
  // Measured before the children move down, which would change their extent.
  const TRect children = GetControlExtents();
  if (FCollapseFade == 0 && AutoSize() && Align() != alClient && children.Left <= children.Right)
    FExpandedHeight = children.Bottom;

  const TWatch alive(this);
  const TDisableAlignScope later(this);
  FCollapseFade = fade;
  UpdateCaptionRect();
  Invalidate();

  const int captionHeight = std::max(FCaptionRect.Bottom - Metrics().ThinLineWidth, 0);
  const int height = FExpandedHeight - Round(float(FExpandedHeight - captionHeight) * fade);
  const int shift = FScrollOptions.Has(sbCollapseNoMoveChildren) ? 0 : Round(float(captionHeight) * fade);
  ScrollChildren(this, 0, shift - std::exchange(FCollapseShift, shift));
  if (!alive) return;
  if (FScrollOptions.Has(sbAutoPadding)) {
    // Aligned children keep the room that they had.
    TRect padding = Padding();
    padding.Bottom = height - FExpandedHeight - shift;
    SetPadding(padding);
  }
  SetHeight(height);
  if (alive) PadForScrollers();
}

/// How far the tab has widened into a band. It is there before the panel has closed.
float TCustomVectorPanel::CaptionSpread() const { return std::min(1.4f * FCollapseFade, 1.0f); }

void TCustomVectorPanel::GetAutoSize(int& /*width*/, int& height) {
  const TRect children = GetControlExtents();
  if (FCollapseFade == 0 && children.Left <= children.Right) height = children.Bottom;
}

}  // namespace evo
