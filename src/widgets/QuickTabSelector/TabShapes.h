// The corners that make a button read as a tab, and the room that they take.

#pragma once

#include "widgets/QuickTabSelector.h"

namespace evo {

/// Where a tab stands in its row.
struct TTabPlace {
  /// Among the visible tabs.
  bool First = false;
  bool Last = false;
  /// The first of all, visible or not.
  bool Leading = false;
  /// Without its border.
  int InnerHeight = 0;
};

struct TTabShape {
  TBtnCorners Corners{};
  /// What the corners take from the caption's room.
  int ExtraWidth = 0;
  /// How far the next tab moves in under or over this one.
  int Overlap = 0;
  /// Whether the outline differs enough from the rectangle to decide a click.
  bool Shaped = false;
};

/// The corners that the selector's style says nothing of stay as they are given.
TTabShape ShapeTab(const TQuickCustomTabSelector& selector, const TTabPlace& place, const TBtnCorners& corners);

}  // namespace evo
