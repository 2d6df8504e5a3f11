// The toolkit's cursors, and its look for the standard ones: a white glyph of the cursor font with a black outline.
// They live in the screen's cursor table, and belong to the user-interface thread.

#pragma once

#include "classlib/Input.h"
#include "classlib/Win32.h"

namespace evo {

class TDIB;
class TQuickFont;

inline constexpr TCursor kFirstToolkitCursor = 200;
inline constexpr TCursor kLastToolkitCursor = 213;

/// Where a press steps a value, or scrolls, in that direction.
inline constexpr TCursor crStepLeft = 200;
inline constexpr TCursor crStepRight = 201;
inline constexpr TCursor crStepUp = 202;
inline constexpr TCursor crStepDown = 203;
/// Where a press collapses a panel or expands it.
inline constexpr TCursor crCollapse = 207;

inline constexpr TCursor crPencil = 205;
inline constexpr TCursor crZoom = 206;
inline constexpr TCursor crAdd = 208;
inline constexpr TCursor crWhatsThis = 209;
inline constexpr TCursor crRaise = 210;
inline constexpr TCursor crRotate = 211;
inline constexpr TCursor crTouch = 212;
inline constexpr TCursor crMenu = 213;

/// Draws every cursor that has a glyph, and registers it in place of the one before.
void BuildCursors();
/// Drops them from the screen's table, all but the default one.
void FreeCursors();

/// Draws a cursor and registers it under `id`; with `kNoValue` for an id it is the caller's to destroy. The hot pixel
/// is the second one down from the glyph's origin. `font` has its height, weight and filter changed; null is the
/// cursor font. Answers null when there is nothing to draw, which leaves the id to the system's cursor.
HCURSOR MakeGlyphCursor(wchar_t glyph, TCursor id, TColor color, TQuickFont* font = nullptr);
/// From the top-left part of a bitmap whose colours are not premultiplied. Null when the system refuses.
HCURSOR CreateCursorFromDIB(const TDIB& dib, int width, int height, TPoint hotspot);

/// The size of the cursors is settled here, from the shared settings, until shut-down.
void InitQuickCursors();
void FinalizeQuickCursors();

}  // namespace evo
