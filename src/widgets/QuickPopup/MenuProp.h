// The look of quick menus: fonts, palette and metrics.

#pragma once

#include "classlib/Types.h"
#include "graphics/QuickFont.h"

namespace evo {

/// Where the colours of disabled text, separators and titles come from.
enum TMenuColorMode : uint8_t { cmFromBackground, cmFromHighlight, cmUnchanged };

/// All of a look but its fonts. Colours are class-library colours, sizes are pixels.
struct TQuickMenuStyle {
  TColor FrameColor = 0;
  TColor BackColor = 0;
  TColor TextColor = 0;
  TColor HighlightColor = 0;
  TColor HighlightTextColor = 0;
  TColor DisabledTextColor = 0;
  TColor SeparatorColor = 0;  ///< also the band behind a title
  TColor TitleTextColor = 0;
  TColor ShadeColor = 0;  ///< a shade of the background, for items that draw themselves

  int Alpha = 255;
  int AlphaStep = 0;  ///< the opacity lost by each window on the way from the one under the mouse to the root
  bool OpensLeft = false;
  float Scale = 1;

  TRect Margins;  ///< a width for each side, inside the frame
  int MinWidth = 0;
  int RowHeight = 0;
  int TextInset = 0;
  int FrameWidth = 0;
  int ColumnGap = 0;
  int GutterWidth = 0;
  int GutterlessInset = 0;
  int ArrowColumnWidth = 0;
  int ArrowlessInset = 0;
  int IconColumnWidth = 0;  ///< found by each window's layout
  int IconGap = 0;
  int TitleIndent = 0;  ///< from the row's edge; negative lines titles up with the captions
  int TitleRowHeight = 0;
  int SeparatorThickness = 0;
  int SeparatorInset = 0;
  int ShortCutGap = 0;
};

/// Each menu window has its own, copied from `DefaultMenuProp` or from its parent window as it opens.
struct TQuickMenuProp : TQuickMenuStyle {
  void Assign(const TQuickMenuProp& source);

  /// For the popups' display metrics and the present `MenuAnimationMode`.
  void ApplyDefaults();
  /// Sets the fonts' heights and the metrics.
  void SetScale(float scale);
  void ScaleToDisplay();

  /// Black text on `background`.
  void SetColors(TColor background, TColor highlight, TMenuColorMode mode);
  /// Text near `base` on a dark shade of it, without margins and slightly translucent.
  void SetColorsFromBase(TColor base, TColor highlight);
  /// Gives the palette the colour's hue.
  void TintColors(TColor color);
  /// Blends each text colour into what lies behind it: 256 changes nothing, 0 leaves no text.
  void FadeColors(int amount);

  TQuickFont TextFont;
  TQuickFont DefaultItemFont;
  TQuickFont SmallFont;  ///< of titles
  TQuickFont ShortCutFont;
  TQuickFont GlyphFont;
  TQuickFont SmallGlyphFont;
};

/// Exists between `InitMenuProp` and `FinalizeMenuProp`.
TQuickMenuProp& DefaultMenuProp();

enum TMenuAnimationMode : uint8_t {
  amNone,        ///< opaque windows
  amSimple,      ///< translucent windows
  amComposited,  ///< whose opacity glides
};

TMenuAnimationMode MenuAnimationMode();
/// From the look settings and the state of the compositor.
void UpdateMenuAnimationMode();

void InitMenuProp();
void FinalizeMenuProp();

}  // namespace evo
