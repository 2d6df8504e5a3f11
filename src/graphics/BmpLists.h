// A component that owns one strip of glyphs, for several buttons to share.

#pragma once

#include "classlib/Component.h"
#include "graphics/ImageStrip.h"

namespace evo {

class TDIBmpList : public TComponent {
 public:
  explicit TDIBmpList(TComponent* owner);

  TDIBmp& Glyph() { return FGlyph; }
  const TDIBmp& Glyph() const { return FGlyph; }
  /// Copies; null clears.
  void SetGlyph(const TDIBmp* glyph) { FGlyph.Assign(glyph); }

  /// These follow the cell size whenever the strip changes and is not left empty.
  int DefaultWidth() const { return FDefaultSize.Width; }
  void SetDefaultWidth(int width) { FDefaultSize.Width = width; }
  int DefaultHeight() const { return FDefaultSize.Height; }
  void SetDefaultHeight(int height) { FDefaultSize.Height = height; }

  void SetDPI(int dpi, TRescaleFlags flags = {}) { FGlyph.SetDPI(dpi, flags); }

 private:
  void GlyphChanged(TObject* sender);

  TDIBmp FGlyph;
  TSize FDefaultSize;
};

}  // namespace evo
