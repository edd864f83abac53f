"""The small marks of a shop, in the town and on its panel."""
from art.draw import EDGE, GREEN, ORANGE, at, oval, rect, shade, text
from pipeline import Picture

BUNDLE = "shopmarks"


def _token(colour, body):
    """A round token on a canvas of 64."""
    return Picture(64, 64, oval(32, 34, 29, 29, shade(colour, -.35)) + oval(32, 31, 29, 29, "#ffffff")
                   + oval(32, 31, 25, 25, colour) + oval(32, 20, 16, 9, "#ffffff", .22) + at(32, 31, body), density=2)


def _white(path):
    return f'<path d="{path}" fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>'


def build(pack):
    pack.picture(BUNDLE, "locked_card", Picture(60, 60, rect(0, 0, 60, 60, EDGE, 18), density=2, border=(22, 22, 22, 22)))
    pack.picture(BUNDLE, "upgrade", _token(GREEN, _white("M0 -15 L13 0 H5 V14 H-5 V0 H-13 Z")))
    pack.picture(BUNDLE, "unlock", _token(GREEN, _white("M-2.5 -13 h5 v10.5 h10.5 v5 h-10.5 v10.5 h-5 v-10.5 h-10.5 v-5 h10.5 Z")))
    pack.picture(BUNDLE, "double_gold", _token(ORANGE, text("x2", 0, 10, 29, "#ffffff", outline=shade(ORANGE, -.4))))
