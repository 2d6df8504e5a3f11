"""Waves, curves and sequences."""

import math

from shapes import arc, box, disc, hollow, moved, plot, stroke, union


def sine(cycles):
    return math.sin(2 * math.pi * cycles)


def bars(reaches, left=3, step=3, width=1.7):
    """A waveform as upright bars about y = 12."""
    return union(stroke(f"M{left + step * i} {12 - reach} v{2 * reach}", width) for i, reach in enumerate(reaches))


def partials(heights):
    return union(box(2 + 4.25 * i, 21 - height, 5 + 4.25 * i, 21, 0.5) for i, height in enumerate(heights))


def piano_roll():
    notes = ((2, 13, 6), (6, 8, 8), (13, 3, 9), (12, 18, 8))
    return union(box(x, y, x + length, y + 3.2, 0.8) for x, y, length in notes)


def step_sequence():
    def step(column, row, is_on):
        cell = box(5.5 * column, 7 * row, 5.5 * column + 4.4, 7 * row + 5.4, 0.7)
        return cell if is_on else hollow(cell, 0.9)

    rows = ("x.x.", ".x..", "x.xx")
    return union(step(column, row, mark == "x") for row, marks in enumerate(rows) for column, mark in enumerate(marks))


def automation(path, *points):
    return (stroke(path, 1.7) | union(disc(x, y, 2.6) for x, y in points)) - union(disc(x, y, 1.1) for x, y in points)


def sample():
    return box(1.5, 3.5, 22.5, 20.5, 2) - bars((1, 5.5, 4, 2.5, 1.5, 0.5), left=5, step=2.8, width=1.5)


def sliced_loop():
    hit = union(stroke(f"M{x} {12 - reach} v{2 * reach}", 1.5) for x, reach in ((0, 5), (2.2, 2.5)))
    slices = union(moved(hit, x, 0) for x in (2.4, 10.9, 19.4))
    markers = union(box(x - 0.5, 3, x + 0.5, 21.5) | box(x - 1.6, 2.5, x + 1.6, 4.7) for x in (7.75, 16.25))
    return slices | markers


def compression():
    return hollow(box(2, 2, 22, 22, 2), 1.5) | stroke("M5.5 18.5 L10.5 11 Q11.8 9 14 8.5 L18.5 7.5")


def reverb():
    return disc(4, 12, 2.6) | union(arc(4, 12, r, -38, 38, width) for r, width in ((6.5, 2.4), (11.3, 1.8), (16, 1.2)))


FLOOR = stroke("M2 20.5 H22", 1.2)

ICONS = {
    16: stroke("M2 18 L12 6 V18 L22 6 V18"),
    17: stroke("M2 18 H5 V6 H12 V18 H19 V6 H22"),
    18: sample(),
    19: sliced_loop(),
    70: piano_roll(),
    72: step_sequence(),
    73: automation("M3.5 18.5 L9 6 L15 15.5 L20.5 7", (3.5, 18.5), (9, 6), (15, 15.5), (20.5, 7)),
    74: automation("M4 19 C15 19 9 5 20 5", (4, 19), (20, 5)),
    75: bars((1, 4.5, 9, 3.5, 7, 4, 1)),
    82: compression(),
    83: partials((18, 13, 9, 6, 4)) | stroke("M18.5 3.5 V9.5 M15.5 6.5 H21.5"),
    84: partials((18, 13, 9, 6, 4)) | stroke("M15.5 6.5 H21.5"),
    85: plot(lambda t: 12 - 7 * sine(0.7 * t + 2.3 * t**2), 2, 22, 1.6),
    86: stroke("M2.5 17.5 L5.5 5 H18 L21.5 17.5") | FLOOR,
    87: stroke("M2.5 17.5 L5 3.5 C7 14 11 17.5 21.5 17.5") | FLOOR,
    114: stroke("M2.5 8 H10 C13 8 13 5 15 5 C17.5 5 18.5 12 20.5 17.5") | FLOOR,
    115: stroke("M21.5 8 H14 C11 8 11 5 9 5 C6.5 5 5.5 12 3.5 17.5") | FLOOR,
    119: reverb(),
    122: plot(lambda t: 12 + 9 * math.sin(math.pi * t) * sine(3.5 * t), 2, 22, 1.7),
}
