// The flags that steer a toolkit control's painting, hit-testing and scrolling.

#pragma once

#include "classlib/Set.h"

namespace evo {

class TControl;

enum TQuickFlag : uint8_t {
  qfNoFlicker,        ///< Paints off-screen also when no host does that for it.
  qfPaintEachRect,    ///< `Paint` runs once for each rectangle of the area to paint.
  qfNoDC,             ///< Draws only into the bitmap, so its canvas needs no device context.
  qfTransparent,      ///< Does not cover its bounds.
  qfCompositionHost,  ///< Paints its composed descendants into its own window.
  qfNoOwnContent,     ///< `Paint` is not called.
  qfOverlay,          ///< `Paint` runs a second time, over the children.
  qfEraseBackground,  ///< Lets WM_ERASEBKGND through.
  qfDesignHitTest,    ///< In a designer, takes the mouse in its lower three quarters.
  qfSolid,            ///< Takes the mouse; otherwise the mouse passes through.
  qfTouchHitTest,     ///< With `qfSolid`, attracts a touch that lands nearby.
  qfPreciseHitTest,   ///< Is hit by its shape, not its rectangle, if it knows how.
  qfNoScroll,         ///< Stays put when its parent scrolls, and does not count toward the scroll range.
  qfHotMargins,       ///< The mouse finds it in its margins too.
  qfNoActivate,       ///< A click does not activate the form.
};
using TQuickFlags = TSet<TQuickFlag>;

/// What every toolkit control and form is, whichever class of the base layer it derives from. No setter repaints.
class TQuickFlagged {
 public:
  TQuickFlags QuickFlags() const { return FQuickFlags; }
  virtual void SetQuickFlags(TQuickFlags flags) = 0;
  void SetQuickFlag(TQuickFlag flag, bool on) { SetQuickFlags(on ? FQuickFlags + flag : FQuickFlags - flag); }

  bool NoFlicker() const { return FQuickFlags.Has(qfNoFlicker); }
  void SetNoFlicker(bool on) { SetQuickFlag(qfNoFlicker, on); }
  bool Transparent() const { return FQuickFlags.Has(qfTransparent); }
  void SetTransparent(bool on) { SetQuickFlag(qfTransparent, on); }
  bool NoScroll() const { return FQuickFlags.Has(qfNoScroll); }
  void SetNoScroll(bool on) { SetQuickFlag(qfNoScroll, on); }
  bool Solid() const { return FQuickFlags.Has(qfSolid); }

 protected:
  ~TQuickFlagged() = default;

  TQuickFlags FQuickFlags;
};

/// Empty for a control without a toolkit canvas.
TQuickFlags GetQuickFlags(const TControl* control);
/// Does nothing to a control that is not the toolkit's.
void SetQuickFlags(TControl* control, TQuickFlags flags);

}  // namespace evo
