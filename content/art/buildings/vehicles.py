"""The train, the supply car and the airships."""
from art.draw import BLUE, GOLD, ORANGE, RED, icon, oval, rect, shade

from . import facades, props
from .builder import BARREL, CANYON, HARBOUR, MEADOW, OASIS, Builder
from .sketch import BRASS, DARK_WOOD, IRON, WHITE, WOOD, Block, Frame, disc, mirror, outlined, path, spread, stroke

TRAIN_FRAME, CAR_FRAME, AIRSHIP_FRAME = Frame(68, 122, 38), Frame(46, 62, 28), Frame(82, 48, 62)
CARRIAGE_PITCH = 88.7
# The locomotive's colour and the carriages'.
LIVERIES = {
    MEADOW: ("#3f9a6b", "#d9544a"),
    OASIS: ("#2f8fc0", "#f0a63c"),
    CANYON: ("#c9433b", "#e8b84f"),
    HARBOUR: ("#35588a", "#d9404f"),
}


def _chassis(style, wheels):
    s = Builder(style)
    s.shadow(-42, -17, 76, 32)
    s.box(-48, -3, 9, 10, 6, 4, IRON)
    frame = s.box(-41, -18, 8, 82, 36, 7, IRON)
    s.on_front(
        frame._replace(z=0),
        "".join(disc(x, -r, r, "#3b3548") + props.wheel(x, -r, r * 0.75, colour) for x, r, colour in wheels),
    )
    return s


def _coach(s, x, w, colour, passengers):
    body = s.box(x, -19, 15, w, 38, 34, colour)
    panes = "".join(
        facades.square(cx, -13, 16, 16, "#cdeefa" if not s.style.snowy else s.style.glass, facades.rimmed(WHITE, 2))
        + icon(face, cx, -20, 14)
        for cx, face in zip(spread(len(passengers), 3, w - 3), passengers)
    )
    s.on_front(body, rect(0, -8, w, 2.5, GOLD) + panes)
    s.on_side(body, facades.square(19, -1, 15, 28, shade(colour, -0.4)) + facades.square(19, -16, 9, 10, "#cdeefa"))
    s.roof(body, 9, "#f3ead8", colour, BARREL, roofing="plain", eave=2.5, trim=shade(colour, -0.3))
    return body


def locomotive(style):
    """Heads along -x, like the rest of the train."""
    colour = LIVERIES[style][0]
    s = _chassis(style, ((12, 7, RED), (33, 11, RED), (60, 11, RED)))
    s.face([(-42, -17, 14), (-42, 18, 14), (-42, 18, 2), (-56, 4, 2)], RED)
    for x in range(-40, 12, 2):
        tone = IRON if x < -31 else BRASS if x in (-30, -14, 2) else colour
        s.on_side(
            Block(x, 0, 31, 0, 0, 0),
            disc(0, 0, 15, tone)
            + path("M-14.5 4a15 15 0 0 0 14 11z", shade(tone, -0.25))
            + disc(-6, -9, 3.5, shade(tone, 0.35)),
        )
    top = s.lathe(-30, 0, 44, [(5, 0), (5, 10), (10 if style is CANYON else 7.5, 20), (7, 23)], IRON, 16, "#2a2433")
    s.dome(-11, 0, 45, 6.5, BRASS, 11)
    s.steam(-30, 0, top + 3, 1.1)
    s.on_front(Block(-41, 19, 0, 0, 0, 0), stroke("M14-9H60", "#dfe6ee", 2.4))
    cab = s.box(7, -19, 15, 34, 38, 42, colour)
    s.on_front(
        cab,
        facades.square(17, -20, 20, 16, "#cdeefa", facades.rimmed(BRASS, 2))
        + icon("bear", 17, -27, 15)
        + facades.acorn(17, -9, 13, GOLD),
    )
    s.roof(cab, 8, RED, colour, BARREL, roofing="plain", eave=3)
    return s


def carriage(style):
    s = _chassis(style, ((17, 7, "#c9c4d4"), (65, 7, "#c9c4d4")))
    _coach(s, -40, 80, LIVERIES[style][1], ("rabbit-face", "fox", "panda"))
    return s


def guards_van(style):
    s = _chassis(style, ((17, 7, "#c9c4d4"), (65, 7, "#c9c4d4")))
    _coach(s, -40, 56, LIVERIES[style][0], ("pig-face", "koala"))
    s.icon("luggage", 28, 0, 15, 21)
    s.railing((17, 18, 15), (41, 18, 15), BRASS)
    s.railing((41, -18, 15), (41, 18, 15), BRASS)
    s.ball(42, 0, 24, 3.5, RED)
    return s


def supply_car(direction):
    """Directions: 0 down-right, 1 down-left, 2 up-left, 3 up-right."""
    s, approaching = Builder(MEADOW), direction < 2
    s.shadow(-28, -13, 50, 24)

    def cab(x):
        block = s.box(x, -13, 6, 20, 26, 25, ORANGE)
        s.on_front(block, rect(4, -22, 12, 10, "#bfe9f5", 2))
        s.on_side(
            block,
            rect(3, -22, 20, 10, "#bfe9f5", 2)
            + icon("hamster", 13, -17, 11)
            + disc(5, -5, 2.6, "#fff6c9")
            + disc(21, -5, 2.6, "#fff6c9"),
        )

    def van(x):
        block = s.box(x, -15, 6, 38, 30, 31, WHITE, "#ffffff")
        s.on_front(block, rect(0, -6, 38, 4, ORANGE) + facades.acorn(19, -19, 19))
        s.on_side(block, stroke("M15-3V-28", "#b9b0b8", 1.2) + rect(2, -6, 4, 3, RED) + rect(24, -6, 4, 3, RED))

    for draw, x in ((van, -29), (cab, 9)) if approaching else ((cab, -29), (van, -9)):
        draw(x)
    s.on_front(
        Block(0, 15, 0, 0, 0, 0), "".join(disc(x, -5, 6, "#3b3548") + disc(x, -5, 2.6, "#d9d4e0") for x in (-18, 18))
    )
    return s.svg(direction % 2 == 1)


def airship(index):
    colour = (RED, BLUE, "#9a62c9")[index]
    fins = path("M-46-8l-20-24h-12l10 32l-10 32h12l20-24z", shade(colour, -0.15))
    hull = (
        oval(0, 0, 68, 33, colour)
        + oval(0, 0, 68, 22, WHITE)
        + oval(0, 0, 68, 9, colour)
        + path("M-67 6a68 33 0 0 0 134 0a80 30 0 0 1-134 0z", "#3c1e3c", 'opacity=".16"')
        + oval(16, -23, 24, 4, "#fff", 0.45)
        + disc(66, 0, 5, GOLD)
        + disc(4, 0, 15, WHITE, facades.rimmed(GOLD, 3))
        + facades.acorn(4, 0, 21)
    )
    gondola = (
        stroke("M-24 30l6 12M26 30l-6 12M1 33v9", DARK_WOOD, 1.5)
        + path("M-24 41h52q-3 16-16 16h-26q-9 0-10-16z", WOOD)
        + "".join(disc(x, 48, 3, "#cdeefa") for x in (-11, 1, 13))
        + oval(-29, 48, 2, 9, "#dfe6ee")
    )
    return mirror(outlined(fins + gondola + hull), index == 1)
