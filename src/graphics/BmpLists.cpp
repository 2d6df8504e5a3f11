#include "graphics/BmpLists.h"

namespace evo {

TDIBmpList::TDIBmpList(TComponent* owner) : TComponent(owner) {
  FGlyph.OnChange = Bind<&TDIBmpList::GlyphChanged>(this);
}

void TDIBmpList::GlyphChanged(TObject*) {
  if (!FGlyph.GetEmpty()) FDefaultSize = {FGlyph.GetCellWidth(), FGlyph.Height()};
}

}  // namespace evo
