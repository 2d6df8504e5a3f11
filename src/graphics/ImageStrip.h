// A bitmap that holds a row of equal cells: the glyphs of a button, or a wallpaper.

#pragma once

#include "graphics/DIBmp.h"

namespace evo {

/// Only `dmAlphaBlend` changes how a strip is drawn, and only at 32 bits per pixel.
enum TDIBmpDrawMode : uint8_t { dmNormal, dmTransparent, dmBlend, dmAlphaBlend };

class TDIBmp : public TDIB {
 public:
  using TDIB::TDIB;

  static TDIBmp CreateSized(int width, int height, int bitCount, TStoreKind kind) {
    return TDIBmp(width, height, bitCount, kind);
  }

  /// From another strip, the cells and the draw mode too.
  void Assign(const TGraphic* source) override;
  using TDIB::Assign;

  /// The number of cells or, when negative, minus their width. 0 counts as one cell.
  int ILCount() const { return FILCount; }
  void SetILCount(int count);
  TDIBmpDrawMode DrawMode() const { return FDrawMode; }
  void SetDrawMode(TDIBmpDrawMode mode) { FDrawMode = mode; }
  bool BlendsAlpha() const { return FDrawMode == dmAlphaBlend && BitCount() == 32; }

  int GetCellCount() const;
  int GetCellWidth() const;
  /// A negative index is minus an offset in pixels. The rectangle is cut to the strip.
  TRect GetCellRect(int index) const;

  /// These two follow the draw mode.
  void DrawTo(TDIB& dest, int x, int y, const TRect& source) const;
  void DrawToDC(HDC dc, int x, int y, const TRect& source);

  /// Cell by cell, so that none bleeds into its neighbours.
  void Rescale(double xFactor, double yFactor, TRescaleFlags flags = {}) override;
  /// Rescales the strip from its present resolution; less than `kDefaultDPI` counts as that.
  void SetDPI(int dpi, TRescaleFlags flags = {});

 private:
  int FILCount = 1;
  TDIBmpDrawMode FDrawMode = dmNormal;
};

/// Makes strips the picture class of ".dib" files and of the clipboard's device-independent bitmaps.
void InitImageStrips();
void FinalizeImageStrips();

}  // namespace evo
