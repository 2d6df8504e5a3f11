"""The mouse cursors, by the characters that src/toolkit/QuickCursors.cpp asks for.

They are drawn in pixels around (0, 0), the centre of the hot pixel, so an edge at a half is a sharp one. A drawing is
the white part: the toolkit adds a black outline of about a pixel, which also fills holes and narrow slits.
"""

from shapes import arc, arrowhead, box, disc, fill, moved, over, ring, stroke, symmetric, turned, union

POINTER = fill("M-.5 -.7 L9.7 9.5 H5.2 L7.5 14.6 L5.4 15.5 L3 10.2 L-.5 13.6 Z")


def badged(badge):
    """The pointer, with a badge that is drawn around (0, 0) beside its tail."""
    return POINTER | moved(badge, 15, 16)


def around(shape, *angles):
    return union(turned(shape, angle) for angle in angles)


def arrow(start, tip):
    """Points right."""
    return box(start, -0.5, tip - 3, 0.5) | arrowhead(tip, 0, 0, 4, 4)


def sheet(x=0, y=0):
    writing = union(box(-2.5, top, 1.5, top + 1) for top in (-0.5, 1.5))
    return moved(fill("M-3.5 -4.5 H.5 L3.5 -1.5 V4.5 H-3.5 Z") - writing, x, y)


def forbidden(radius, width):
    return ring(0, 0, radius, width) | turned(box(1 - radius, -width / 2, radius - 1, width / 2), 45)


def hand():
    fingers = [box(-1, -0.5, 1.5, 11, 1), box(2.5, 4.5, 4.5, 11, 0.9), box(5.5, 5.5, 7.5, 11, 0.9)]
    palm = fill("M-1 8.5 H8.5 V7.3 Q9.5 5.9 10.5 7.3 V12 Q10.5 14 9 16.5 H1.2 Q0 15 -1 13.6 Z")
    return union(fingers) | palm | stroke("M-3.7 8.7 L1 14.3", 2.4)


def pencil():
    upright = fill("M0 .5 L-2 -3.5 H2 Z") | box(-2, -13.5, 2, -4.5) | box(-2, -17, 2, -14.5, 0.7)
    return turned(upright, 45)


SIZE = around(arrow(0, 8.5), 0, 180)
SLANTED_SIZE = around(box(0, -0.65, 7, 0.65), 45, 225) | around(fill("M6.5 6.5 H1 L6.5 1 Z"), 0, 180)
SPLIT = symmetric(box(0.5, -6.5, 1.5, 6.5) | arrow(1, 9.5))
STEP = box(-5.5, -1.5, 1, 1.5) | arrowhead(6, 0, 0, 5.5, 5.5)
PLUS = around(box(-3.5, -0.5, 3.5, 0.5), 0, 90)
QUESTION_MARK = stroke("M-2.5 -3 C-2.5 -6.6 3 -6.6 3 -3.2 C3 -1 0 -1 0 1.2", 1.8) | disc(0, 4.5, 1.15)

CURSORS = {
    # Pointers
    "Z": POINTER,
    "u": fill("M-.5 -.7 L6.2 6 L2.2 6.1 L-.5 8.8 Z"),
    "U": hand(),
    "A": around(box(2.5, -0.5, 8.5, 0.5), 0, 90, 180, 270) | box(-0.5, -0.5, 0.5, 0.5),
    "P": arrowhead(0, -1, -90, 6.5, 5.5) | box(-1.5, 5, 1.5, 15.5),
    "l": forbidden(7.5, 2),
    # Sizing
    "G": SIZE,
    "H": turned(SIZE, 90),
    "O": SLANTED_SIZE,
    "N": turned(SLANTED_SIZE, 90),
    "M": around(box(0, -0.5, 8, 0.5) | arrowhead(10, 0, 0, 3.5, 3.5), 0, 90, 180, 270),
    "I": SPLIT,
    "J": turned(SPLIT, 90),
    "W": box(-5.5, -6.5, 5.5, -4.5) | arrowhead(0, -3, -90, 5.5, 5.5) | box(-1.5, 2, 1.5, 6.5),
    # Stepping
    "C": turned(STEP, 180),
    "D": STEP,
    "E": turned(STEP, -90),
    "F": turned(STEP, 90),
    # The pointer with a badge
    "n": badged(sheet()),
    "s": badged(over(sheet(-1, 0), sheet(2, 3))),
    "q": badged(forbidden(4.8, 1.4)),
    "R": POINTER | moved(QUESTION_MARK, 15, 7),
    "Q": badged(moved(PLUS, -1, -1)),
    "v": badged(box(-3.5, -4.5, 4.5, 2.5) - union(box(-2.5, y, 3.5, y + 1) for y in (-3.5, -1.5, 0.5))),
    # Tools
    "V": pencil(),
    "m": disc(0, 0, 5.5) - around(box(-2.5, -0.5, 2.5, 0.5), 0, 90) | stroke("M5.6 5.6 L9 9", 2.4),
    "t": arc(0, 0, 6, 15, 275, 1.8) | arrowhead(5.5, -6, 0, 5, 4),
}
