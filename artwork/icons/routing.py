"""Where a signal goes: routes, channels and speaker layouts."""

from shapes import arrowhead, box, disc, ring, stroke, symmetric, union

# Speaker layouts, seen from above with the listener at (0, 0). Each pair is given by its right speaker.
FRONT, SIDE, REAR, CENTRE = (7.5, -7.5), (9, 0), (7.5, 7.5), (0, -9)
QUAD = (FRONT, REAR)
FIVE_ONE = (CENTRE, FRONT, REAR)
SEVEN_ONE = (CENTRE, FRONT, SIDE, REAR)


def layout(speakers, sounding):
    """The sounding speakers are squares and the others dots. The subwoofer goes with the centre."""

    def speaker(x, y):
        return box(x - 3, y - 3, x + 3, y + 3, 1) if (x, y) == sounding else disc(x, y, 1.3)

    room = symmetric(union(speaker(*place) for place in speakers)) | ring(0, 0, 3, 1.3)
    return room | box(-3.75, 6, 3.75, 10.5, 1) - disc(0, 8.25, 1.2) if sounding == CENTRE else room


def stereo(left, right):
    def channel(x, sounds):
        return disc(x, 0, 6.75) if sounds else ring(x, 0, 6.75, 1.7)

    return channel(-4.25, left) | channel(4.25, right)


def route(path, *heads):
    return stroke(path) | union(arrowhead(*head, 5.5, 4.5) for head in heads)


ICONS = {
    33: route("M2.5 12 H12", (16.5, 12, 0)) | stroke("M10 4.5 V3.5 H20.5 V20.5 H10 V19.5"),
    34: route("M9 12 H18", (23, 12, 0)) | stroke("M13.5 6 V3.5 H3 V20.5 H13.5 V18"),
    39: route("M5 5 V12 Q5 16 9 16 H17", (22, 16, 0)) | disc(5, 5, 3),
    40: route("M19 5 V12 Q19 16 15 16 H7", (2, 16, 180)) | disc(19, 5, 3),
    68: route("M2.5 12 H6 C11 12 9 6 14 6 H17 M6 12 C11 12 9 18 14 18 H17", (22, 6, 0), (22, 18, 0)),
    69: route("M2.5 5 H4 C10 5 8 12 14 12 H17 M2.5 19 H4 C10 19 8 12 14 12", (22, 12, 0)),
    118: route("M5 2.5 V17 M5 8 H17", (5, 22.5, 90), (22, 8, 0)) | disc(5, 8, 2.8),
    55: ring(0, 0, 8, 1.7) | disc(0, 0, 3.5),
    56: stereo(False, False),
    57: stereo(True, False),
    58: stereo(False, True),
    53: layout(QUAD, FRONT),
    54: layout(QUAD, REAR),
    46: layout(FIVE_ONE, FRONT),
    47: layout(FIVE_ONE, REAR),
    48: layout(FIVE_ONE, CENTRE),
    49: layout(SEVEN_ONE, FRONT),
    50: layout(SEVEN_ONE, SIDE),
    51: layout(SEVEN_ONE, REAR),
    52: layout(SEVEN_ONE, CENTRE),
}
