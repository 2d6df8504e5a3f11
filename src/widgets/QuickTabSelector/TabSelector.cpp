#include <algorithm>

#include "support/MathTools.h"
#include "widgets/MyTransBtn.h"
#include "widgets/QuickTabSelector.h"

namespace evo {

TQuickTabSelector::TQuickTabSelector(TComponent* owner) : TQuickCustomTabSelector(owner) {
  FTabs.OnChange = Bind<&TQuickTabSelector::TabsChanged>(this);
}

TQuickBtn* TQuickTabSelector::GetTab(int index) const {
  return index >= 0 && index < FButtons.Count() ? FButtons[index] : nullptr;
}

void TQuickTabSelector::SetTabIndex(int index) {
  if (index == FTabIndex) return;
  if (TQuickBtn* previous = GetTab(FTabIndex)) SetTabState(previous, false);
  FTabIndex = index;
  if (TQuickBtn* active = GetTab(index)) SetTabState(active, true);
  if (!IsLoading()) OnChange(this);
}

void TQuickTabSelector::StepTabIndex(int delta) {
  const int count = FTabs.Count();
  if (count > 0) SetTabIndex(WrapIndex(int64_t{FTabIndex} + delta, count));
}

void TQuickTabSelector::TabClick(TObject* sender) {
  TQuickCustomTabSelector::TabClick(sender);
  SetTabIndex(FButtons.IndexOf(static_cast<TQuickBtn*>(sender)));
}

void TQuickTabSelector::SetBtnStyle(TBtnFrameStyle style) {
  if (style == BtnStyle()) return;
  const TWatch alive(this);
  TQuickCustomTabSelector::SetBtnStyle(style);
  if (alive) RebuildTabs();
}

/// A description may give the settings after the tabs.
void TQuickTabSelector::Loaded() {
  TQuickCustomTabSelector::Loaded();
  RebuildTabs();
}

void TQuickTabSelector::FontChanged() {
  TQuickCustomTabSelector::FontChanged();
  RebuildTabs();
}

/// The buttons that the scaled font brings are scaled once more with the other children.
void TQuickTabSelector::ChangeScale(int multiplier, int divisor) {
  const TWatch alive(this);
  TQuickCustomTabSelector::ChangeScale(multiplier, divisor);
  if (alive) RebuildTabs();
}

void TQuickTabSelector::TabsChanged(TObject* /*sender*/) { RebuildTabs(); }

void TQuickTabSelector::RebuildTabs() {
  while (!FButtons.IsEmpty()) {
    TQuickBtn* button = FButtons.Last();
    FButtons.Delete(FButtons.Count() - 1);
    button->Free();
  }
  if (IsDestroying()) return;

  for (int index = 0; index < FTabs.Count(); ++index) {
    FButtons.Add(AddTabButton(this, FTabs[index]));
    SetTabState(FButtons.Last(), false);
  }
  // The index is settled first, so that the arrangement and `OnArrange` see the tab that stays active.
  FTabIndex = std::clamp(FTabIndex, -1, FTabs.Count() - 1);
  Arrange();
}

}  // namespace evo
