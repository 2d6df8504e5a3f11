// The number bar: a scroller in whole numbers.

#pragma once

#include "widgets/QuickScroller.h"

namespace evo {

/// Always has `nbInteger`, and never a selection. Its owner scrolls to `DisplayPosition`.
class TNumBar : public TQuickScroller {
 public:
  explicit TNumBar(TComponent* owner) : TQuickScroller(owner) {}

  // The getters down to `PageSize` hide those of the base and round on each read. What the base
  // stores stays as it is, and code that goes through `TQuickScroller` sees it unrounded.
  int Min() const { return Round(TQuickScroller::Min()); }
  int Max() const { return Round(TQuickScroller::Max()); }
  int MoveMin() const { return Round(TQuickScroller::MoveMin()); }
  int MoveMax() const { return Round(TQuickScroller::MoveMax()); }
  int Position() const { return Round(TQuickScroller::Position()); }
  int LineSize() const { return Round(TQuickScroller::LineSize()); }
  int PageSize() const { return Round(TQuickScroller::PageSize()); }

  // Taking `int` keeps fractions out for callers of this class; everything else about a change is
  // left to the base.
  void SetMin(int min) { TQuickScroller::SetMin(min); }
  void SetMax(int max) { TQuickScroller::SetMax(max); }
  void SetMoveMin(int min) { TQuickScroller::SetMoveMin(min); }
  void SetMoveMax(int max) { TQuickScroller::SetMoveMax(max); }
  void SetPosition(int position) { TQuickScroller::SetPosition(position); }
  void SetLineSize(int size) { TQuickScroller::SetLineSize(size); }
  void SetPageSize(int size) { TQuickScroller::SetPageSize(size); }

  TQuickScroller* LinkedNumBar() const { return LinkedScroller(); }
  void SetLinkedNumBar(TQuickScroller* bar) { SetLinkedScroller(bar); }

  // Applied after the caller's choice, so neither option can be overridden: a set of just
  // `nbCanSelect` arrives as just `nbInteger`.
  void SetOptions(TNumBarOptions options) override { TQuickScroller::SetOptions(options + nbInteger - nbCanSelect); }
};

}  // namespace evo
