"""The ornament stalls that stand along the walks."""
from art.draw import BLUE, GOLD, GREEN, ORANGE, RED, icon, oval, rect, shade

from . import props
from .builder import Builder
from .sketch import DARK_WOOD, IRON, WHITE, Frame, path, stroke

FRAME = Frame(48, 112, 28)
KINDS = ("Balloon", "Icecream", "Hotdog")


def _cart(style, colour, ware):
    s = Builder(style)
    s.shadow(-18, -11, 32, 22)
    s.post(16, 9, 0, 8, IRON, 2.5)
    body = s.box(-19, -12, 7, 38, 24, 18, colour, WHITE)
    s.on_front(body, rect(0, -18, 38, 4, WHITE) + icon(ware, 27, -7.5, 13) + props.wheel(9, -1, 7, DARK_WOOD))
    return s


def balloon(style):
    s = _cart(style, BLUE, "balloon")
    bunch = (
        (-4, -66, GOLD),
        (15, -60, GREEN),
        (-20, -53, "#b77ce8"),
        (24, -43, ORANGE),
        (3, -47, RED),
        (-13, -35, BLUE),
        (12, -30, "#ff8fb5"),
    )
    s.upright(
        0,
        0,
        25,
        "".join(stroke(f"M0 0L{x} {y + 10}", WHITE, 0.9) for x, y, _ in bunch)
        + "".join(
            oval(x, y, 10, 12, shade(c, -0.12))
            + oval(x - 1, y - 1, 8.5, 10.5, c)
            + oval(x - 4, y - 5, 2, 3, "#fff", 0.7)
            for x, y, c in bunch
        ),
    )
    return s


def icecream(style):
    s = _cart(style, "#ffb3cd", "ice-cream")
    for x, colour in ((-11, "#9fe6c9"), (0, "#ff8fb5"), (11, "#9a5f43")):
        s.ball(x, 5, 28, 4.5, colour)
    s.line([(0, -4, 25), (0, -4, 56)], IRON, 2)
    top = s.lathe(0, -4, 52, [(25, 0), (25, 3), (15, 10), (0, 15)], ("#6fd0c0", WHITE), 12)
    s.icon("soft-ice-cream", 0, -4, top - 4, 32)
    return s


def hotdog(style):
    s = _cart(style, GOLD, "hot-dog")
    for x, colour in ((8, RED), (14, ORANGE)):
        s.cylinder(x, 4, 25, 2.2, 8, colour, facets=8)
    for x, y in ((-17, -10), (17, -10), (-17, 10), (17, 10)):
        s.post(x, y, 25, 27, WHITE, 2)
    s.awning(-21, -14, 58, 42, RED, depth=30)
    s.upright(
        0,
        0,
        66,
        path("M-21-4q21 8 42 0q3 13-21 14t-21-14z", "#eeb060")
        + stroke("M-24-6q24 9 48 0", "#c9502f", 9)
        + stroke("M-17-5l6 3l6-2l6 3l6-3l6 1l5-3", GOLD, 2.2),
    )
    return s


def draw(kind, style):
    return {"Balloon": balloon, "Icecream": icecream, "Hotdog": hotdog}[kind](style)
