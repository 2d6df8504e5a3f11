"""Generates the glyph font and the cursor font."""

import argparse

from cursors import CURSORS
from icons import GRID, draw_icons
from indicators import INDICATORS
from shapes import centred, moved, scaled
from truetype import EM, Glyph, write_font

ICON_BASE = 0xF400

# Title-bar buttons, menu rows and gutters are an odd number of pixels each way. So are these cells, which therefore
# come to lie exactly in their middle. An indicator's is narrow enough for a title-bar button at a height of 20 too.
ASCENT, DESCENT = 13, 2
INDICATOR_WIDTH = 13
ICON_WIDTH = 15

# The centre of the hot pixel, which is the second one down from the glyph's origin.
HOT_SPOT = (0.5, 1.5)


def in_cell(shape, width):
    return Glyph(moved(shape, width / 2, (DESCENT - ASCENT) / 2), width)


def write_glyph_font(path, icon_font):
    glyphs = {character: in_cell(shape, INDICATOR_WIDTH) for character, shape in INDICATORS.items()}
    for icon_id, shape in draw_icons(icon_font).items():
        glyphs[chr(ICON_BASE + icon_id)] = in_cell(scaled(centred(shape), EM / GRID), ICON_WIDTH)
    write_font(
        path,
        "QZ Glyphs",
        glyphs,
        ASCENT,
        DESCENT,
        copyright="Contains icons from Material Design Icons, (c) 2014 Austin Andrews and Google, resized.",
        licenseDescription="SIL Open Font License 1.1; see QZGlyphsEx-License.txt.",
    )


def write_cursor_font(path):
    # That they have no advance is how the toolkit tells these glyphs from the letters of a substitute font.
    glyphs = {character: Glyph(moved(shape, *HOT_SPOT), advance=0) for character, shape in CURSORS.items()}
    write_font(path, "QZ Cursors", glyphs, ascent=EM, descent=2 * EM)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--icon-font", required=True, help="the Material Design Icons font to borrow from")
    parser.add_argument("--glyphs", required=True, help="the glyph font to write")
    parser.add_argument("--cursors", required=True, help="the cursor font to write")
    arguments = parser.parse_args()
    write_glyph_font(arguments.glyphs, arguments.icon_font)
    write_cursor_font(arguments.cursors)


if __name__ == "__main__":
    main()
