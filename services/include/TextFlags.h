// The flag word that goes with every text that is drawn, measured or laid out. Its values are part of the binary
// interface of the font cache.

#pragma once

#include <cstdint>

namespace evo {

/// Combined with `|`: one value of each field, and any of the single bits. `tfNone` draws at the top left.
enum TTextFlags : uint32_t {
  tfNone = 0,

  // Where each line goes. Text that is too wide keeps its placement and sticks out.
  tfLeft = 0x0,
  tfRight = 0x1,
  tfCenter = 0x2,
  tfHorizontalField = 0x3,

  // Where the block of lines goes.
  tfTop = 0x00,
  tfBaseline = 0x08,  ///< the first baseline lies on the top edge
  tfBottom = 0x10,
  tfVCenter = 0x18,
  tfVCenterUpper = 0x20,  ///< centred on the upper-case letters
  tfVCenterInk = 0x28,    ///< centred on what the glyphs cover
  tfVerticalField = 0x38,

  // Which part of a line that is too wide gives way to an ellipsis.
  tfEndEllipsis = 0x040,
  tfStartEllipsis = 0x0C0,
  tfPathEllipsis = 0x100,  ///< the middle; what follows the last slash or backslash stays if it fits
  tfEllipsisField = 0x1C0,

  // Lines always end at CR, LF and CR LF.
  tfCharBreak = 0x400,  ///< and between characters
  tfWordBreak = 0x800,  ///< and between words; a word wider than the rectangle is broken between characters

  tfFillWidth = 0x2000,  ///< spreads the characters of each line, by at most MaxXSpacing each
  tfJustify = 0x6000,    ///< widens the spaces instead, and only in lines that were wrapped

  /// "&" is a character like any other. Without this it underlines the next one, and "&&" stands for one "&".
  tfNoPrefix = 0x8000,
  /// The holes of the glyphs are filled: the backing of a cursor.
  tfSilhouette = 0x20000,
  /// Nothing is drawn outside the rectangle. The bitmap sees to this, not the face.
  tfClip = 0x40000,
  /// The only flag that keeps text from being drawn.
  tfNoDraw = 0x80000,

  // The layout mode: which rectangle comes back. Text is drawn all the same.
  tfLineBox = 0x100000,  ///< the advances and the lines' height
  tfInkBox = 0x200000,   ///< the pixels that the glyphs touch
  tfLineAndInkBox = 0x300000,
  tfLayoutField = 0x300000,

  /// Moves a line in from the edge it is placed on when its ink would stick out there.
  tfKeepInside = 0x2000000,
  /// Spaces at the end of a wrapped line and empty lines at the end of the text take room, for the caret.
  tfEditable = 0x4000000,
  tfCharBoxes = 0x8000000,
};

constexpr TTextFlags operator|(TTextFlags a, TTextFlags b) { return TTextFlags(uint32_t{a} | uint32_t{b}); }
constexpr TTextFlags operator&(TTextFlags a, TTextFlags b) { return TTextFlags(uint32_t{a} & uint32_t{b}); }
constexpr TTextFlags operator~(TTextFlags a) { return TTextFlags(~uint32_t{a}); }
constexpr TTextFlags& operator|=(TTextFlags& a, TTextFlags b) { return a = a | b; }
constexpr TTextFlags& operator&=(TTextFlags& a, TTextFlags b) { return a = a & b; }

}  // namespace evo
