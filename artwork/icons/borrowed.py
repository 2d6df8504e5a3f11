"""The icons that come from the Material Design Icons font, by their names there."""

import logging

from fontTools.ttLib import TTFont

from shapes import glyph_shape, scaled

NAMES = {
    20: "voice",
    24: "leaf",
    25: "movie",
    26: "auto-fix",
    28: "headphones",
    29: "speaker",
    30: "microphone-variant",
    37: "comment-text",
    38: "eye",
    41: "help-circle",
    42: "alert-circle",
    43: "thumb-up",
    44: "thumb-down",
    **{58 + number: f"numeric-{number}-box" for number in range(1, 10)},
    78: "bell",
    92: "lock",
    93: "link-variant",
    94: "puzzle",
    95: "wrench",
    97: "emoticon-happy",
    98: "emoticon-sad",
    99: "clock",
    100: "pencil",
    102: "magnify",
    103: "content-cut",
    104: "settings",
    105: "battery-60",
    106: "package-variant-closed",
    107: "magnet",
    108: "emoticon-devil",
    110: "folder",
    113: "file-music",
    116: "crown",
    117: "tune-vertical",
    126: "fire",
    127: "sword",
}


def load(path, grid):
    # The font has two stray bytes after its glyph names, which fontTools would report at every build.
    logging.getLogger("fontTools.ttLib.tables._p_o_s_t").setLevel(logging.ERROR)
    font = TTFont(path)
    glyph_set = font.getGlyphSet()
    factor = grid / font["head"].unitsPerEm
    return {icon_id: scaled(glyph_shape(glyph_set, name), factor) for icon_id, name in NAMES.items()}
