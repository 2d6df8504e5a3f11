"""Writes shapes as a TrueType font. The same shapes always give the same bytes."""

from dataclasses import dataclass

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen
from shapely.geometry import Polygon
from shapely.geometry.base import BaseGeometry
from shapely.geometry.polygon import orient

from shapes import scaled

# Shapes are measured in pixels of a font of this height.
EM = 16
UNITS_PER_PIXEL = 128
FIXED_DATE = timestampFromString("Sat Jan  1 00:00:00 2000")


@dataclass
class Glyph:
    """The origin of `shape` is on the baseline."""

    shape: BaseGeometry
    advance: float


def _outline(shape):
    pen = TTGlyphPen(None)
    shape = scaled(shape, UNITS_PER_PIXEL).simplify(0.5)
    for area in getattr(shape, "geoms", [shape]):
        if area.area < 1:
            continue
        # TrueType's y runs up, which makes these outer contours clockwise, as it wants them.
        area = orient(area)
        for contour in (area.exterior, *area.interiors):
            first, *others = [(round(x), round(-y)) for x, y in contour.coords[:-1]]
            pen.moveTo(first)
            for point in others:
                pen.lineTo(point)
            pen.closePath()
    return pen.glyph()


def write_font(path, family, characters, ascent, descent, **notices):
    """`characters` gives each character its `Glyph`; all others are blank. `notices` go into the name table."""
    blank = Glyph(Polygon(), EM / 2)
    characters = {" ": blank, **characters}
    names = {ord(character): f"uni{ord(character):04X}" for character in sorted(characters)}
    glyphs = {".notdef": blank, **{name: characters[chr(code)] for code, name in names.items()}}
    outlines = {name: _outline(glyph.shape) for name, glyph in glyphs.items()}
    ascent, descent = ascent * UNITS_PER_PIXEL, descent * UNITS_PER_PIXEL

    builder = FontBuilder(EM * UNITS_PER_PIXEL)
    builder.updateHead(created=FIXED_DATE, modified=FIXED_DATE)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap(names)
    builder.setupGlyf(outlines)
    builder.setupHorizontalMetrics(
        {name: (round(glyph.advance * UNITS_PER_PIXEL), outlines[name].xMin) for name, glyph in glyphs.items()}
    )
    builder.setupHorizontalHeader(ascent=ascent, descent=-descent)
    builder.setupNameTable(
        dict(familyName=family, styleName="Regular", fullName=family, uniqueFontIdentifier=family)
        | dict(psName=family.replace(" ", ""), version="Version 1.0", **notices)
    )
    regular, latin_code_page, installable = 0x40, 1, 0
    builder.setupOS2(
        sTypoAscender=ascent,
        sTypoDescender=-descent,
        usWinAscent=ascent,
        usWinDescent=descent,
        fsSelection=regular,
        fsType=installable,
        ulCodePageRange1=latin_code_page,
    )
    builder.setupPost(keepGlyphNames=False)
    builder.save(path)
