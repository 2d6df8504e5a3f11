"""Instruments and notation. Long instruments are drawn upright about x = 0, then leant."""

from shapes import arrowhead, box, disc, fill, grown, hollow, moved, oval, over, polar, ring, rounded, stroke
from shapes import symmetric, turned, union


def leant(shape):
    return turned(shape, 45)


def blended(shape, radius):
    """With its inner corners filled in."""
    return grown(grown(shape, radius), -radius)


def note_head(x, y, size=1):
    return turned(oval(x, y, 2.9 * size, 2.1 * size), -22, (x, y))


# Strings


def acoustic_guitar():
    body = blended(oval(0, 8, 6, 5) | oval(0, 1.2, 4.4, 3.6), 1.5) - disc(0, 3, 1.8) - box(-2.2, 8, 2.2, 9.2)
    return leant(body | box(-0.9, -11, 0.9, 0) | box(-1.7, -14.5, 1.7, -10, 0.6))


def electric_guitar():
    body = fill(
        "M0 13 C-5 13 -6.6 10.5 -5.6 7.8 C-5 6 -3.6 5.5 -3.9 3.6 C-4.2 2 -5.2 -.5 -3.7 -2.6 C-3.2 0 -2.4 1.3 -.9 1.3"
        "H.9 C2.2 2 3 1.2 3.7 -.4 C5.2 1.6 3.9 3.4 3.9 4.8 C3.9 6.2 5.3 6.8 5.7 8.6 C6.2 11 4.5 13 0 13 Z"
    )
    pickups = union(box(-1.8, y, 1.8, y + 1.2) for y in (4.2, 6.6, 9))
    head = fill("M-.9 -10 L-1.9 -11 L0 -15 Q2.4 -15.4 1.7 -13 L1.8 -11 L.9 -10 Z")
    return leant((body - pickups) | box(-0.9, -11, 0.9, 2) | head)


def violin():
    body = blended(oval(0, 7.4, 5.4, 4.6) | oval(0, -0.4, 4.4, 3.8) | box(-4.4, 0, 4.4, 7), 0.5)
    body -= symmetric(disc(4.9, 3, 1.9) | stroke("M1.3 3 C.6 4.5 2.6 6 1.9 8", 0.9))
    neck = box(-0.8, -10, 0.8, 0) | disc(0, -11, 1.6) | stroke("M-2 -8.4 H2", 1)
    bow = stroke("M9 -8.5 V9", 1.2) | box(7.3, 5.5, 9, 8)
    return leant(body | neck | bow)


def banjo():
    drum = ring(0, 7, 6, 1.3) | (disc(0, 7, 3.7) - box(-2, 7.8, 2, 9))
    return leant(drum | box(-0.9, -11, 0.9, 2) | box(-1.5, -14.5, 1.5, -10, 0.6) | stroke("M-2.3 -12.3 H2.3", 1.1))


def harp():
    frame = stroke("M5 3 V21 H9 L20 7.5 C17 5.5 15.5 8.5 13 7 C10.5 5.5 9.5 2.5 5 4", 2.2) | stroke("M3.5 21.2 H12")
    return frame | stroke("M8.6 4.5 V20 M11.8 6.5 V17 M15 7.5 V13", 1)


# Wind


def trumpet():
    bell = fill("M13 9 Q19 9 22.5 4.5 V15.5 Q19 11 13 11 Z")
    valves = union(stroke(f"M{x} 6.5 V16.5 M{x - 0.5} 6.2 H{x + 0.5}", 1.3) for x in (8, 10.8, 13.6))
    return bell | valves | stroke("M2 10 H14 M1.8 8.8 V11.2", 1.7) | hollow(box(4.3, 9.2, 17.3, 15.6, 3), 1.5)


def saxophone():
    body = fill(
        "M8 5 H10.6 L11.4 16 Q11.6 17.6 12.8 17.6 Q14 17.6 14 16 Q14 12.5 12.8 10 L21 13.6 Q18.4 14.5 18.2 17"
        "C18 24 7 24.5 7.3 16.5 Z"
    )
    keys = union(stroke(f"M10 {y} H12.4", 1.2) for y in (6, 8.2))
    holes = union(disc(9.4, y, 0.7) for y in (10.5, 13, 15.5))
    return (body - holes) | keys | stroke("M3 2.6 H6 Q9.3 2.6 9.3 6", 1.9)


def flute():
    tube = box(-1.7, -13.5, 1.7, 13.5, 0.6) | oval(0, -9, 2.5, 2.2)
    holes = union(disc(0, y, 0.85) for y in (-1.5, 1.5, 4.5, 7.5)) | oval(0, -9, 0.9, 1.2)
    return leant(tube - holes - box(-2, -5, 2, -4.2) - box(-2, 10.2, 2, 11))


def pan_flute():
    pipes = union(box(2 + 3.5 * i, 2, 4.6 + 3.5 * i, 22 - 2.1 * i, 0.9) for i in range(6))
    return over(box(1.4, 5.5, 22.7, 7.7, 0.5), pipes, 0.8)


def whistle():
    body = disc(9, 14, 6.2) | fill("M9 7.8 H22.5 V11.2 L14 13 Z")
    return (body - disc(9, 14, 2.2) - box(11.5, 7, 14, 9.8)) | ring(3, 8.8, 2.3, 1.1)


def organ():
    def pipe(x, top):
        foot = fill(f"M{x - 1.6} 16 H{x + 1.6} L{x + 0.5} 20 H{x - 0.5} Z")
        return (box(x - 1.6, top, x + 1.6, 16) | foot) - fill(f"M{x - 0.95} 15 L{x} 12.4 L{x + 0.95} 15 Z")

    return symmetric(pipe(0, 2) | pipe(4.2, 5) | pipe(8.4, 8)) | box(-10.5, 19.8, 10.5, 22, 0.5)


def piano():
    black_keys = union(box(x - 1.6, 4, x + 1.6, 13.5) | box(x - 0.5, 4, x + 0.5, 20) for x in (7.4, 12, 16.6))
    return hollow(box(1.5, 3, 22.5, 21, 2), 1.6) | black_keys


# Percussion


def snare_drum():
    head = oval(12, 11, 9.5, 3.2)
    shell = (box(2.5, 11, 21.5, 18.5) | oval(12, 18.5, 9.5, 3.2)) - grown(head, 1)
    lugs = stroke("M6 16 V18.5 M12 17 V19.5 M18 16 V18.5", 1.2)
    sticks = symmetric(stroke("M3.5 2.5 L10 9.8", 1.5), 12)
    return over(sticks, hollow(head, 1.3), 0.7) | (shell - lugs)


def kick_drum():
    pedal = disc(12, 11, 2.3) | stroke("M12 11 V20", 1.4) | box(9.7, 18.5, 14.3, 22.5, 0.7)
    drum = ring(12, 11, 9.5, 1.6) | ring(12, 11, 6.9, 0.9) | symmetric(stroke("M6 18 L3.5 21.7", 1.6), 12)
    return over(pedal, drum, 0.8)


def bongos():
    def drum(x, radius, top):
        shell = fill(f"M{x - radius} {top + 3.4} h{2 * radius} L{x + radius - 1.6} 17 H{x - radius + 1.6} Z")
        foot = box(x - radius + 1, 17.9, x + radius - 1, 19.5, 0.5)
        return box(x - radius - 0.3, top, x + radius + 0.3, top + 2.5, 1) | shell | foot

    return drum(6.5, 5, 4.5) | drum(18.3, 4.2, 6) | box(9, 11.5, 16, 14)


def tambourine():
    jingles = [polar(12, 12, 8.3, angle) for angle in range(-90, 270, 60)]
    return over(union(ring(x, y, 2.4, 1.7) for x, y in jingles), ring(12, 12, 9.3, 2), 0.7)


def shaker():
    maraca = (oval(0, -6, 4.2, 5.2) - stroke("M-5 -5 L-2.5 -6.8 L0 -5 L2.5 -6.8 L5 -5", 1)) | stroke("M0 -2 V9")
    return over(turned(maraca, 32, (0, 4.5)), turned(maraca, -32, (0, 4.5)), 0.8)


CYMBAL = fill("M-10.5 0 Q-6 -2.2 -2.8 -2.4 Q0 -5.4 2.8 -2.4 Q6 -2.2 10.5 0 Q0 1.8 -10.5 0 Z")
STAND = stroke("M0 1.5 V22 M-5.5 22 L0 17 L5.5 22", 1.5)


def cymbal():
    plate = moved(turned(CYMBAL | stroke("M0 0 V-5", 1.4), -18), 0, 8)
    return plate | (STAND & box(-8, 8, 8, 24))


def high_hat():
    return moved(CYMBAL, 0, 7) | moved(turned(CYMBAL, 180), 0, 9.8) | STAND


def gong():
    frame = stroke("M1.8 3 H22.2 M3.2 3 V21.5 M20.8 3 V21.5", 1.7) | stroke("M9.5 3 V8 M14.5 3 V8", 1)
    return frame | (disc(12, 13, 6.6) - ring(12, 13, 3.2, 1))


def triangle():
    steel = stroke("M6.5 20.5 H21 L12 5 L3.8 19", 1.8) | stroke("M12 1.7 V5", 1.1)
    return over(stroke("M12 15.5 L22 7.5", 1.4), steel, 0.9)


def cowbell():
    body = rounded(fill("M-4 -6 H4 L6.8 8 H-6.8 Z"), 0.6) | oval(0, 8, 6.8, 2.8)
    return turned((body - oval(0, 8, 5.3, 1.5)) | hollow(box(-2.8, -10.5, 2.8, -4, 1.5), 1.4), -20)


def chimes():
    tubes = union(box(x - 1.2, 7, x + 1.2, bottom, 0.7) for x, bottom in ((5, 22), (9.7, 19.5), (14.3, 17), (19, 14.5)))
    return tubes | stroke("M2.5 3 H21.5") | stroke("M5 3 V8 M9.7 3 V8 M14.3 3 V8 M19 3 V8", 0.8)


def glockenspiel():
    def bar(x, reach):
        return box(x - 1.7, 11 - reach, x + 1.7, 11 + reach, 0.8) - disc(x, 12.9 - reach, 0.65)

    mallet = disc(12.5, 13.5, 2.1) | stroke("M12.5 13.5 L22 21", 1.3)
    return over(mallet, union(bar(3.2 + 4.4 * i, 9.5 - 1.3 * i) for i in range(5)), 0.9)


def drum_machine():
    buttons = union(box(x, 13.5, x + 3, 17.5, 0.4) for x in (3.9, 8.3, 12.7, 17.1))
    return box(1.5, 4.5, 22.5, 19.5, 2) - buttons - box(3.9, 7, 11.3, 11) - disc(14.2, 9, 1.6) - disc(18.6, 9, 1.6)


def drum_pads():
    return union(box(x, y, x + 5.25, y + 5.25, 1) for x in (0, 6.75, 13.5) for y in (0, 6.75, 13.5))


# Notation


def treble_clef():
    line = stroke(
        "M9.3 20.6 C9.6 23.2 14 23.2 13.6 19.5 L11.3 6.5 C10.9 3.5 12.3 1.6 13.3 1.6 C15 2.5 15.2 6 12.3 8.3"
        "C9.5 10.5 7 12 7 14.5 C7 17.3 9.8 18.7 12.3 18.6 C15 18.5 16.8 17 16.6 15 C16.4 13 14.3 12.1 12.8 12.3"
        "C10.5 12.7 9.6 14.8 10.9 16",
        1.4,
    )
    return line | disc(9.9, 20.6, 1.35)


def bass_clef():
    hook = fill(
        "M4 8.5 C4 2 16.5 1.2 16.5 9.5 C16.5 15.5 10 19.5 4.2 21.5 L3.8 20.6 C9 18 13 14.5 13 9.3"
        "C13 3.4 6 3.8 5.4 8 Z"
    )
    return hook | disc(6.3, 8.8, 2.4) | disc(19.5, 6.5, 1.4) | disc(19.5, 12, 1.4)


def tuning_fork():
    return leant(stroke("M-3 -12 V0 C-3 4 3 4 3 0 V-12 M0 3.2 V11") | disc(0, 11.5, 1.7))


def arpeggio():
    wave = stroke("M5 6 q2.6 2 0 4 t0 4 t0 4 t0 4", 1.6) | arrowhead(5, 1.5, -90, 4.5, 3)
    return wave | union(note_head(15, y, 1.1) for y in (9.5, 14.6, 19.7)) | box(16.7, 2, 18.1, 19.3)


def melody():
    beam = fill("M8 5 L20.5 2.5 V6 L8 8.5 Z")
    stems = box(8, 6, 9.7, 18) | box(18.8, 4, 20.5, 15.5)
    return beam | stems | note_head(6.3, 18.4, 1.22) | note_head(17.1, 15.9, 1.22)


ICONS = {
    1: acoustic_guitar(),
    2: electric_guitar(),
    3: violin(),
    4: snare_drum(),
    5: kick_drum(),
    6: cymbal(),
    7: bongos(),
    8: trumpet(),
    9: organ(),
    10: pan_flute(),
    11: harp(),
    12: piano(),
    13: treble_clef(),
    14: bass_clef(),
    15: tuning_fork(),
    71: melody(),
    79: triangle(),
    80: gong(),
    81: glockenspiel(),
    89: chimes(),
    90: banjo(),
    91: flute(),
    109: arpeggio(),
    111: drum_machine(),
    112: whistle(),
    120: saxophone(),
    121: cowbell(),
    123: drum_pads(),
    128: tambourine(),
    129: shaker(),
    239: high_hat(),
}
