// The options of buttons and combo boxes.

#pragma once

#include "classlib/Set.h"

namespace evo {

enum TTransBtnOption : uint8_t {
  tbDirectClick,   ///< The click comes with the press, not with the release.
  tbNoRelease,     ///< The mouse cannot raise a button that is down.
  tbNoLostFocus,   ///< A pressed button stays down when the pointer leaves it.
  tbShowPressed,   ///< Caption and glyph sink while the button is down.
  tbShowDisabled,  ///< Caption and arrow look disabled even when the button is not.
  tbOnOver,        ///< Hovering repaints the button, and a release does not raise it.

  // The cells that follow the normal one in the strip, in this order.
  tbHasDownGlyph,
  tbHasDisabledGlyph,
  tbHasOnOverGlyph,

  tbAutoSize,     ///< An `FS_Bitmap` button is as large as a cell.
  tbBorder,       ///< The border takes room, and a pixel style draws it.
  tbFocusParent,  ///< A left press gives the parent the focus.
  /// A button that shows nothing but a glyph trades this for bounds that fit the glyph.
  tbTransparent,
  tbOwnPopupProp,        ///< The menu takes the button's colours.
  tbFlatCornersOnPopup,  ///< The corners that face the open menu turn square.
  tbHiddenAnim,          ///< The effect animates even while nobody can see it.
  tbDownArrow,           ///< Shows the arrow that promises a menu.
  tbHighlight,           ///< The caption stands out while the button is down or, with `tbOnOver`, hovered.

  // The layout of the caption.
  tbTextFillWidth,
  tbTextCenterUpper,
  tbTextCenterGlyph,
  tbTextMidEllipsis,
  tbNoAutoMargins,  ///< The caption does not keep clear of the frame's corners.

  tbLightenCaption,  ///< The effect brightens the caption rather than blend it into the button's colour.

  // For combo boxes.
  tbCanEdit,         ///< The right button renames the current item.
  tbSplitList,       ///< Reserved.
  tbGlyphFromValue,  ///< The value is the glyph's index.
  tbNoText,          ///< The value leaves the caption alone.
  tbLeftPopupAlign,  ///< The menu lines up with the right edge and extends to the left.

  // Reserved.
  tbAutoOnOverGlyph,
  tbAutoDisabledGlyph,
  tbTrashGlyph,
};
using TTransBtnOptions = TSet<TTransBtnOption>;

enum TTransBtnOption2 : uint8_t {
  tbStayDown,          ///< A press toggles `Down`.
  tbSorted,            ///< A combo box offers its items in alphabetical order.
  tbNoTree,            ///< The first step of an item's path is a section of the menu, not a submenu.
  tbKeepStateOnPopup,  ///< The button does not go down while its menu is open.
};
using TTransBtnOptions2 = TSet<TTransBtnOption2, uint8_t>;

}  // namespace evo
