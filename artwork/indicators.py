"""The marks of menus and title bars, which src/graphics/Glyphs.h names.

They are drawn in pixels around (0, 0), the centre of a pixel, so an edge at a half is a sharp one.
"""

from shapes import box, disc, fill, hollow, moved, ring, rounded, stroke, turned, union

ARROW = fill("M-1.5 -4 L2.5 0 L-1.5 4 Z")
TICK = "M-4 0 L-1.5 2.75 L4 -3.25"
DASH = box(-3.5, -0.5, 3.5, 0.5)


def cross(reach, width):
    return stroke(f"M{-reach} {-reach} L{reach} {reach} M{reach} {-reach} L{-reach} {reach}", width)


INDICATORS = {
    # Menus
    "a": ARROW,
    "b": stroke(TICK, 1.9),
    "c": stroke(TICK, 1.2),
    "d": union(moved(DASH, 0, y) for y in (-3, 0, 3)),
    "e": turned(ARROW, 180),
    "f": turned(ARROW, -90),
    "g": turned(ARROW, 90),
    "h": DASH | turned(DASH, 90),
    "i": cross(2.5, 1.3),
    "j": ring(0, 0, 4.6, 1.2),
    "k": hollow(box(-3.5, -3.5, 3.5, 3.5), 1),
    "l": disc(0, 0, 2.4),
    "-": DASH,
    # Title bars
    "m": cross(3.5, 1.8),
    "n": box(-4.5, 2.5, 4.5, 4.5),
    "o": box(-4.5, -4.5, 4.5, 4.5) - box(-3.5, -2.5, 3.5, 3.5),
    "q": box(-4.5, -4.5, 4.5, -2.5) | stroke("M-3.5 3.5 L0 0 L3.5 3.5", 1.7),
    # Any icon: a picture in its frame
    "£": hollow(box(-6.5, -5.5, 6.5, 5.5, 1.5), 1)
    | rounded(fill("M-4.9 3.5 L-1.8 -1.2 L0.7 2 L2.2 0.4 L4.9 3.5 Z"), 0.2)
    | disc(2.5, -2, 1.3),
}
