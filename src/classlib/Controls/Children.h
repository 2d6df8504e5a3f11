// Visiting a control's children while the visit may change them.

#pragma once

#include "classlib/WinControl.h"

namespace evo {

template <class TAction>
bool TWinControl::AnyChild(TAction action) {
  const TWatch alive(this);
  const std::vector<TControl*> present = Controls();
  const std::vector<TWatch<TControl>> children(present.begin(), present.end());
  for (const TWatch<TControl>& child : children) {
    if (alive && child && child->Parent() == this && action(*child)) return true;
  }
  return false;
}

template <class TAction>
void TWinControl::ForEachChild(TAction action) {
  AnyChild([&](TControl& child) {
    action(child);
    return false;
  });
}

}  // namespace evo
