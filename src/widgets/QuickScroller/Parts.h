// The scroller's knob and arrows. They are buttons in their looks only: all input goes to the scroller.

#pragma once

#include "widgets/MyTransBtn/QuickBtn.h"
#include "widgets/QuickScroller.h"

namespace evo {

class TQuickScrollerPart : public TQuickBtn {
 public:
  /// The colour of an arrow, and of a knob that has no frame. Hovering takes it to the font's.
  TColor ArrowColor() const;

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 protected:
  explicit TQuickScrollerPart(TQuickScroller* scroller);

  /// What a press at that point of the part takes hold of.
  virtual TQuickScroller::TZone ZoneAt(TPoint point, TShiftState shift) const = 0;
  /// Answers whether the scroller's owner has painted the part.
  bool PaintByOwner(TNumBarOption option);

  void MouseEnter() override;
  void MouseLeave() override;

  TQuickScroller& FScroller;

 private:
  TPoint ToScroller(int x, int y) const { return {Left() + x, Top() + y}; }
};

class TQuickScrollerHandle final : public TQuickScrollerPart {
 public:
  explicit TQuickScrollerHandle(TQuickScroller* scroller);

  /// Sets the bounds, and how far beyond its ends a selection's edge can be caught.
  void Place(const TRect& bounds);

  void Paint() override;
  void MouseMove(TShiftState shift, int x, int y) override;

 protected:
  TQuickScroller::TZone ZoneAt(TPoint point, TShiftState shift) const override;

 private:
  int Length() const { return FScroller.Along({Width(), Height()}); }
  int Thickness() const { return FScroller.Across({Width(), Height()}); }
  /// The knob less a distance at both ends and another at both sides.
  TRectF Inset(float along, float across) const;
  /// A strip across the knob that keeps `margin` from its sides.
  TRect Rung(int start, int length, int margin) const;

  void PaintBareShape(TDIB& dib) const;
  void PaintClassicGrip(TDIB& dib) const;
  void PaintGripBars(TDIB& dib) const;
};

class TQuickScrollerBtn final : public TQuickScrollerPart {
 public:
  explicit TQuickScrollerBtn(TQuickScroller* scroller) : TQuickScrollerPart(scroller) {}

  void Paint() override;

 protected:
  TQuickScroller::TZone ZoneAt(TPoint point, TShiftState shift) const override;

 private:
  bool PointsForward() const { return Tag() == spRightArrow || Tag() == spDownArrow; }
  void PaintArrow(TDIB& dib) const;
};

}  // namespace evo
