"""What the drawings are made of.

A shape is a Shapely area: `|` joins two, `-` cuts one out of another and `&` keeps what they share. As on the screen,
y runs down and angles, which are in degrees, run clockwise from three o'clock.
"""

import math

from fontTools.pens.basePen import BasePen
from fontTools.svgLib.path import parse_path
from shapely import affinity
from shapely.geometry import CAP_STYLE, JOIN_STYLE, LinearRing, LineString, Point, Polygon
from shapely.ops import unary_union

CURVE_STEPS = 12
QUARTER_CIRCLE_STEPS = 12


class _Flattener(BasePen):
    """Collects each contour as a list of points. A closed one ends where it began."""

    def __init__(self, glyph_set=None):
        super().__init__(glyph_set)
        self.contours = []

    def _moveTo(self, point):
        self.contours.append([point])

    def _lineTo(self, point):
        self.contours[-1].append(point)

    def _curveToOne(self, *points):
        controls = (self._getCurrentPoint(), *points)
        for step in range(1, CURVE_STEPS + 1):
            t = step / CURVE_STEPS
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t**2 * (1 - t), t**3)
            self._lineTo(tuple(sum(w * p[axis] for w, p in zip(weights, controls)) for axis in (0, 1)))

    def _closePath(self):
        self._lineTo(self.contours[-1][0])


def _contours(path):
    pen = _Flattener()
    parse_path(path, pen)
    return pen.contours


def _trace(points, width, sharp=False):
    line = LinearRing(points) if points[0] == points[-1] else LineString(points)
    cap, join = (CAP_STYLE.flat, JOIN_STYLE.mitre) if sharp else (CAP_STYLE.round, JOIN_STYLE.round)
    return line.buffer(width / 2, QUARTER_CIRCLE_STEPS, cap_style=cap, join_style=join)


# Making shapes


def union(shapes):
    return unary_union(list(shapes))


def fill(path):
    """The inside of an SVG path."""
    return union(Polygon(points).buffer(0) for points in _contours(path))


def stroke(path, width=2, sharp=False):
    """A line along an SVG path. Its ends and corners are round unless it is `sharp`."""
    return union(_trace(points, width, sharp) for points in _contours(path))


def plot(function, left, right, width=2):
    """The graph of `function`, which is given 0 at the left end and 1 at the right, and answers y."""
    steps = 120
    return _trace([(left + (right - left) * i / steps, function(i / steps)) for i in range(steps + 1)], width)


def disc(x, y, radius):
    return Point(x, y).buffer(radius, QUARTER_CIRCLE_STEPS)


def oval(x, y, x_radius, y_radius):
    return affinity.scale(disc(x, y, 1), x_radius, y_radius)


def box(left, top, right, bottom, radius=0):
    return rounded(Polygon([(left, top), (right, top), (right, bottom), (left, bottom)]), radius)


def ring(x, y, radius, width=2):
    """`radius` is that of the outer edge."""
    return disc(x, y, radius) - disc(x, y, radius - width)


def polar(x, y, radius, angle):
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def arc(x, y, radius, start, end, width=2):
    steps = 32
    return _trace([polar(x, y, radius, start + (end - start) * i / steps) for i in range(steps + 1)], width)


def arrowhead(x, y, angle, length=5, spread=4):
    """A triangle whose tip is at (x, y) and points towards `angle`."""
    return moved(turned(Polygon([(0, 0), (-length, spread), (-length, -spread)]), angle), x, y)


def pixels(picture, size):
    """A square for each "#" in the lines of `picture`."""
    cells = union(
        box(x, y, x + 1, y + 1) for y, row in enumerate(picture.split()) for x, cell in enumerate(row) if cell == "#"
    )
    return scaled(cells, size)


def glyph_shape(glyph_set, name):
    """A glyph of a TrueType font, in that font's units."""
    pen = _Flattener(glyph_set)
    glyph_set[name].draw(pen)
    contours = sorted((Polygon(points) for points in pen.contours if len(points) > 3), key=lambda c: -c.area)
    shape = Polygon()
    for contour in contours:
        is_ink = contour.exterior.is_ccw == contours[0].exterior.is_ccw
        shape = shape | contour.buffer(0) if is_ink else shape - contour.buffer(0)
    return affinity.scale(shape, 1, -1, origin=(0, 0))


# Changing them


def grown(shape, distance):
    return shape.buffer(distance, QUARTER_CIRCLE_STEPS)


def rounded(shape, radius):
    """With its outer corners rounded off."""
    return grown(grown(shape, -radius), radius) if radius else shape


def hollow(shape, width=2):
    """Only the rim."""
    return shape - grown(shape, -width)


def over(front, back, gap=1):
    """`front` before `back`, with a gap that keeps the two apart."""
    return front | (back - grown(front, gap))


def moved(shape, x, y):
    return affinity.translate(shape, x, y)


def scaled(shape, factor):
    return affinity.scale(shape, factor, factor, origin=(0, 0))


def turned(shape, angle, about=(0, 0)):
    return affinity.rotate(shape, angle, origin=about)


def mirrored(shape, x=0):
    """Left and right exchanged about the vertical through `x`."""
    return affinity.scale(shape, -1, 1, origin=(x, 0))


def symmetric(half, x=0):
    return half | mirrored(half, x)


def centred(shape, x=0, y=0):
    left, top, right, bottom = shape.bounds
    return moved(shape, x - (left + right) / 2, y - (top + bottom) / 2)
