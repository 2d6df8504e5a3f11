// Composition. A host paints itself and every toolkit control inside it, with or without a window, into one bitmap and
// blits that once. This header tells who paints whom, keeps the host's paint list current, and routes invalidation to
// the host's window. All of it belongs to the user-interface thread.

#pragma once

#include "classlib/WinControl.h"

namespace evo {

class TQuickPaintList;

/// As an area to invalidate: all of the control.
inline constexpr TRect kWholePlane{-kNoValue, -kNoValue, kNoValue, kNoValue};

// Hosts

bool IsCompositionHost(const TControl* control);
/// A toolkit control that is no host, and so leaves its painting to one.
bool IsComposedChild(const TControl* control);
void SetCompositionHost(TWinControl* control, bool on);

/// The nearest host among the control and its parents; the control's origin in that host is added to `offset`.
/// A control that has none, or that has a window which is not the toolkit's in between, stands for itself: such a
/// window paints itself, so no host above it ever reaches the toolkit controls inside it.
TWinControl* FindCompositionHost(TWinControl* control, TPoint& offset);
TWinControl* FindCompositionHost(TWinControl* control);

// Paint lists

/// To be called when the place, order, visibility, outside rectangle or opaque rectangle of the control or of one of
/// its children has changed.
void InvalidatePaintList(TControl* control);
void InvalidatePaintListOfParent(TControl* control);
/// Rebuilds the host's list if it has one and that is stale.
void EnsurePaintList(TWinControl* host);
/// The same unless the list is blocked. Answers whether there is a current list afterwards.
bool PaintListUsable(TWinControl* host);

/// Between the two the control does not align its children, and invalidating does not rebuild its host's list.
/// The control must keep its host meanwhile.
void BeginHostAlignUpdate(TWinControl* control);
void EndHostAlignUpdate(TWinControl* control);

/// Keeps invalidating from rebuilding the list of a control's host, for the length of a scope.
class [[nodiscard]] TBlockPaintListScope {
 public:
  explicit TBlockPaintListScope(TWinControl* control);
  TBlockPaintListScope(const TBlockPaintListScope&) = delete;
  TBlockPaintListScope& operator=(const TBlockPaintListScope&) = delete;
  ~TBlockPaintListScope();

 private:
  TWatch<TQuickPaintList> FList;
};

// Invalidation

/// What is visible of `control`, which is `parent` or one of its children, within a rectangle of `parent`.
void InvalidateInHost(TWinControl* parent, const TControl* control, const TRect& rect);
/// A rectangle of `control`, whatever is to be seen there.
void InvalidateAreaInHost(TWinControl* control, const TRect& rect);
/// The place that the control takes in its parent, whatever is to be seen there.
void InvalidateOutsideRect(TControl* control);
/// What is visible of a rectangle of the control, its children included.
void InvalidateWinControlRect(TWinControl* control, const TRect& rect);
/// The same without what its children cover.
void InvalidateContent(TWinControl* control, const TRect& rect = kWholePlane);

/// 256 is opaque, 0 or less is not painted. Repaints.
void SetPaintAlpha(TControl* control, int alpha);

}  // namespace evo
