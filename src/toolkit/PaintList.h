// What a composition host paints, in which order, and how much of each control is to be seen.

#pragma once

#include "classlib/WinControl.h"
#include "support/QuickLists.h"

namespace evo {

enum TPaintEntryKind : uint8_t {
  ekWindowless,  ///< A windowless child.
  ekWindowed,    ///< A composed windowed child, which has a list of its own.
  ekOwnContent,  ///< The list's owner, beneath its children.
  ekOverlay,     ///< The list's owner once more, over its children.
};

/// In the coordinates of the list's owner.
struct TPaintEntry {
  TWatch<TControl> Control;
  /// The control's origin.
  TPoint Offset;
  /// The box around the visible part.
  TRect Bounds;
  /// The visible part; null when that is all of `Bounds`.
  TRegion Region;
  TPaintEntryKind Kind = ekWindowless;
};

/// A part of a control: a box and, unless it fills the box, a region.
struct TVisiblePart {
  TRect Bounds;
  TRegion Region;

  static TVisiblePart Of(TRegion region);
  explicit operator bool() const { return !Bounds.IsEmpty(); }
};

/// The topmost entry comes first. A stale list is never patched, only built anew.
class TQuickPaintList : public TBufList<TPaintEntry>, public TObject {
 public:
  /// Keeps the entries' memory.
  void Clear();
  /// What the control's entry shows of `rect`; nothing without an entry.
  TVisiblePart ClipToEntry(const TControl* control, const TRect& rect) const;

  bool Built = false;
  /// While above 0, invalidating does not rebuild the list.
  int BlockCount = 0;
  /// Of a host: its area less the windows that paint themselves. Null when that is all of it.
  TRegion BaseClip;
};

/// Builds the lists of a control with a toolkit canvas and of the composed windows inside it, whether or not its
/// window exists yet, so that a tree renders into a bitmap before it is shown.
void RebuildPaintList(TWinControl* root);

}  // namespace evo
