// Draws the rows and columns of a menu window.

#pragma once

#include "widgets/QuickPopup/MenuLayout.h"

namespace evo {

class TDIB;

/// How far the highlight pushes a caption, at a scale of 1.
inline constexpr float kMenuHighlightShift = 1.75f;

/// What moves in a menu window, apart from its rows' own animations.
struct TMenuPaintState {
  int HighlightedRow = kNoRow;
  int ScrollPosition = 0;
  /// Falls from 1 to 0 as the captions slide in.
  float OpeningSlide = 0;
  /// With its scroll bar: the lower a row lies in it, the later its caption arrives.
  int WindowHeight = 0;
};

class TMenuPainter {
 public:
  /// The canvas is for items that draw themselves.
  TMenuPainter(TDIB& dib, TCanvas& canvas, const TQuickMenuProp& look, const TMenuLayout& layout,
               const TMenuPaintState& state)
      : FDIB(dib), FCanvas(canvas), FLook(look), FLayout(layout), FState(state) {}

  /// Fills the clip: the background, the dividers, and the rows that reach into it.
  void PaintColumns();
  /// Over the background.
  void PaintRow(int index, const TRect& rect);

 private:
  /// The row being painted.
  struct TRow {
    const TMenuInfo& Info;
    TMenuItem& Item;
    TRect Rect;
    /// Between the gutter and the arrow column.
    TRect Content;
    TPixel TextColor;
    bool Highlighted;
  };

  TColor TextColorOf(const TMenuInfo& row, bool highlighted) const;
  TColor BackColorOf(const TMenuInfo& row, bool highlighted) const;
  void PaintContent(const TRow& row);
  void PaintTitle(const TRow& row);
  void PaintSeparator(const TRow& row);
  void PaintCaption(const TRow& row);
  void PaintGutter(const TRow& row);
  void PaintArrow(const TRow& row);

  TDIB& FDIB;
  TCanvas& FCanvas;
  const TQuickMenuProp& FLook;
  const TMenuLayout& FLayout;
  TMenuPaintState FState;
};

}  // namespace evo
