"""Studio gear, people and signs."""

from shapes import arc, box, disc, fill, hollow, over, pixels, polar, ring, stroke, symmetric, turned, union

# People

SPEECH = arc(13, 9, 5, -35, 35, 1.5) | arc(13, 9, 8.7, -35, 35, 1.5)


def man_speaking():
    shoulders = fill("M1 21 C1 16 4 14.5 8.5 14.5 C13 14.5 16 16 16 21 Z")
    tie = fill("M7.3 14 H9.7 L9.1 16 L9.9 19 L8.5 20.3 L7.1 19 L7.9 16 Z")
    return disc(8.5, 8.5, 4.3) | (shoulders - tie) | SPEECH


def woman_speaking():
    hair = fill("M8.5 3 C2.5 3 4 10 1.8 13.6 Q8.5 15.6 15.2 13.6 C13 10 14.5 3 8.5 3 Z")
    face = disc(8.5, 9.5, 3.1) & fill("M4 9.6 Q8.5 9 9.7 6.4 Q10.6 8.6 13 9.4 V14 H4 Z")
    shoulders = fill("M2 21 C2 17 4.5 15.8 6 15.6 L8.5 18 L11 15.6 C12.5 15.8 15 17 15 21 Z")
    return (hair - face) | shoulders | SPEECH


def robot():
    mouth = union(box(x - 0.7, 15.5, x + 0.7, 18.7) for x in (0, 2.6))
    head = box(-8, 7, 8, 21, 2.5) - symmetric(disc(3.5, 11.7, 1.8) | mouth)
    return head | symmetric(box(9, 11, 11, 17, 0.8)) | stroke("M0 4 V8", 1.4) | disc(0, 3.4, 1.8)


MAN_IN_TOP_HAT = """
    ...####...
    ...####...
    ...####...
    .########.
    ...##.#...
    ...#####..
    ....##....
    ..######..
    .#.####.#.
    .#.####.#.
    ...####...
    ...#..#...
    ..##..##..
    ..#....##.
"""


# Gear


def mains_plug():
    body = fill("M-6 -4 H6 V1 Q6 5.5 1.8 6.5 V8.5 H-1.8 V6.5 Q-6 5.5 -6 1 Z") | box(-7, -5, 7, -3, 0.6)
    return turned(body | symmetric(stroke("M3 -10 V-4")) | stroke("M0 8 V12.5", 1.8), 45)


def jack_plug():
    tip = fill("M0 -14 L1.4 -12.4 L.9 -10.5 H-.9 L-1.4 -12.4 Z")
    shaft = box(-1.3, -9.7, 1.3, -7.3) | box(-1.3, -6.5, 1.3, -2)
    grip = box(-3.4, -2.5, 3.4, -0.7, 0.4) | box(-3, 0.1, 3, 8.5, 1) | box(-1.8, 8, 1.8, 10.5)
    return turned(tip | shaft | grip | stroke("M0 10 V13.5", 1.6), 45)


def midi_socket():
    pins = union(disc(*polar(0, 0, 5.2, angle), 1.35) for angle in range(0, 181, 45))
    return ring(0, 0, 10, 1.8) | box(-2, -9, 2, -5.3, 0.6) | pins


def compact_disc():
    glints = ring(0, 0, 8.6, 3.4) & fill("M0 0 L4 -10 L10 -5 Z M0 0 L-4 10 L-10 5 Z")
    return ring(0, 0, 10, 6) - glints | ring(0, 0, 3, 1.2)


def record():
    grooves = union(arc(0, 0, radius, start, start + 70, 0.8) for radius in (6, 8) for start in (10, 190))
    arm = stroke("M10 -9 V1 L5.5 6", 1.4) | disc(10, -8.5, 2) | stroke("M6 5.5 L4.5 7.2", 2.4)
    return over(arm, ring(0, 0, 10, 6.4) - grooves, 0.9) | disc(0, 0, 1.1)


def touchscreen():
    finger = stroke("M11.5 10 V17", 2.8)
    hand = finger | fill("M10.1 14 H13 L19 15.5 Q20 16 19.8 17 L19 22 H11.5 L7 17.6 Q7.8 16 10.1 17.3 Z")
    return over(hand, hollow(box(2, 2.5, 22, 17, 2), 1.7) | ring(11.5, 10, 4, 1), 1)


def knob():
    ticks = union(disc(*polar(0, 0, 9.8, angle), 1) for angle in range(135, 406, 45))
    return (disc(0, 0, 7) - stroke("M1.3 -1.3 L3.8 -3.8", 1.9)) | ticks


def joystick():
    base = box(3, 17, 21, 21.5, 1.5) | box(9, 15, 15, 18, 1) | box(4.5, 14.8, 7.5, 16.2, 0.5)
    return base | stroke("M12 16 L13.5 7") | disc(13.8, 5.8, 3.8)


def brick():
    return box(2, 9, 22, 19.5, 1) | union(box(x, 5.5, x + 4.2, 8.1, 0.6) for x in (3.7, 9.9, 16.1))


# Signs

FRONT_LAYER = box(8, 8, 21, 21, 1.5)
BACK_LAYER = box(3, 3, 16, 16, 1.5)

ICONS = {
    0: stroke("M-6 -6 L6 6") | stroke("M-6 6 L6 -6"),
    21: man_speaking(),
    22: woman_speaking(),
    23: robot(),
    27: mains_plug(),
    31: jack_plug(),
    32: compact_disc(),
    35: joystick(),
    36: knob(),
    45: pixels(MAN_IN_TOP_HAT, 1.5),
    76: over(FRONT_LAYER, hollow(BACK_LAYER, 1.6), 1.2),
    77: over(FRONT_LAYER, BACK_LAYER, 1.2) - box(9.6, 9.6, 19.4, 19.4),
    88: record(),
    96: midi_socket(),
    101: ring(0, 0, 10) | stroke("M-6 -6 L6 6"),
    124: touchscreen(),
    125: brick(),
}
