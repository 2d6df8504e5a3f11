"""The icons that can be given to a name, by their ids.

Ours are drawn on the grid of the borrowed ones and in their manner: solid shapes and lines 2 wide, mostly within 2..22
each way. Where on the grid a drawing lies does not matter, as each is centred afterwards.
"""

from . import borrowed, instruments, routing, signals, things

GRID = 24


def draw_icons(icon_font):
    icons = borrowed.load(icon_font, GRID)
    for theme in (instruments, routing, signals, things):
        assert icons.keys().isdisjoint(theme.ICONS), f"{theme.__name__} takes an id that is in use"
        icons |= theme.ICONS
    return icons
