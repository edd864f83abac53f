"""What a town gains as it prospers: homes, gardens, boats and fairground rides."""
from typing import Callable, NamedTuple

from art.draw import BLUE, GOLD, GREEN, RED, at, icon, oval, rect, shade

from . import facades, nature, props
from .builder import BARREL, CANYON, OASIS, Builder
from .shops import harbour
from .sketch import (
    BRASS,
    DARK_WOOD,
    IRON,
    LEAF,
    SNOW,
    STONE,
    WHITE,
    WOOD,
    Block,
    Frame,
    disc,
    mirror,
    path,
    spread,
    stroke,
    turned,
)


class Piece(NamedTuple):
    draw: Callable  # into a Builder
    radius: float  # of the ground it takes
    height: float

    @property
    def frame(self):
        return Frame(round(self.radius * 1.5 + 14), self.height + 8, round(self.radius * 0.85 + 8))

    def svg(self, style, mirrored=False):
        s = Builder(style)
        self.draw(s)
        return s.svg(mirrored)


def _home(wall, painted, roof, gable_front):
    """`painted` is the stronger colour that its walls have in the snow."""

    def draw(s):
        tone = painted if s.style.snowy else wall
        body = s.walls(Block(-32, -28, 0, 62, 54, 44), tone)
        s.windows(body, roof, front=False, sill=13)
        s.door(body, 13, roof, 17, 31)
        s.on_front(body, s.style.window(18, -13, roof))
        if s.style is OASIS:
            s.dome(-1, -1, s.terrace(body, shade(wall, -0.06)), 19, roof if gable_front else WHITE)
        else:
            s.roof(body, 18 if s.style is CANYON else 30, roof, tone, gable_front=gable_front, eave=5)
            s.chimney(12, 4, 60 - 8 * (s.style is CANYON), 18, w=9)
        props.planter(s, -20, 35)

    return Piece(draw, 44, 118)


def _flat(body, radius, height):
    return Piece(lambda s: s.air(0, 0, 0, body), radius, height)


def _animals(name, size, places=((0, 0),)):
    def draw(s):
        for x, y in places:
            s.floor(disc(x, y, size * 0.28, "#3c1e3c", 'opacity=".14"'))
            s.icon(name, x, y, -2, size)

    return Piece(draw, size * 0.4 + 14 * (len(places) > 1), size + 16)


def _windmill(s):
    s.shadow(-24, -24, 48, 48, 24)
    top = s.lathe(0, 0, 0, [(29, 0), (19, 84)], "#fff1d8", 8)
    s.on_front(Block(0, 27, 0, 0, 0, 0), facades.door(0, facades.arch, WOOD, "#bfe9f5", 14, 26))
    s.dome(0, 0, top, 22, RED)
    props.sails(s, 0, 26, 92, 54)


def _wind_pump(s):
    props.basin(s, 16, 14, 15, colour=WOOD)
    props.trestle(s, -4, -4, 0, 12, 84)
    s.on_front(
        Block(-4, 4, 92, 0, 0, 0),
        path("M0 0l36-8v16z", RED)
        + "".join(turned(a, path("M0-5l-4-19h8z", "#e6edf2")) for a in range(0, 360, 30))
        + disc(0, 0, 4, IRON),
    )


def _haystacks(s):
    for x, y, r in ((-10, -10, 17), (16, 10, 12)):
        s.dome(x, y, 0, r, ("#ecc35f", "#e0b04a"), r * 1.9)


def _garden(crop, soil="#a87850"):
    def draw(s):
        s.floor(
            rect(-42, -36, 84, 72, soil, 6)
            + "".join(rect(-37, y - 6, 74, 12, shade(soil, -0.16), 6) for y in (-22, 0, 22))
        )
        s.railing((-44, -38, 0), (44, -38, 0))
        s.railing((-44, -38, 0), (-44, 38, 0))
        for y in (-22, 0, 22):
            for x in spread(5, -38, 38):
                s.upright(x, y, 8, icon(crop, 0, 0, 21))

    return Piece(draw, 48, 56)


def _well(s):
    top = props.basin(s, 0, 0, 15)
    for x in (-13, 13):
        s.post(x, 0, top, 28, width=3)
    s.roof(Block(-15, -10, top, 30, 20, 26), 12, s.style.roof, WOOD, eave=3)


def _bandstand(s):
    s.shadow(-30, -30, 58, 58, 30)
    z = s.cylinder(0, 0, 0, 35, 7, "#ece2d2", facets=8)
    s.icon("violin", 0, 0, z, 26)
    for x, y in ((-28, 12), (12, -28), (-12, 28), (28, -12), (12, 28), (28, 12)):
        s.post(x, y, z, 44, WHITE, 3)
    s.flag(0, 0, s.cone(0, 0, z + 44, 39, 36, (s.style.accent, shade(s.style.accent, 0.25)), 8) - 2, GOLD, 14)


def _carousel(s):
    s.shadow(-38, -38, 74, 74, 38)
    z = s.cylinder(0, 0, 0, 43, 7, (GOLD, RED), "#fbe9c6")
    s.cylinder(0, 0, z, 9, 56, (WHITE, BLUE))
    for x, y in ((-26, 22), (22, -26), (6, 34), (34, 6)):
        s.line([(x, y, z), (x, y, z + 56)], BRASS, 2)
        s.upright(x, y, z + 15, icon("horse", 0, 0, 27))
    z = s.cylinder(0, 0, z + 56, 45, 7, GOLD)
    s.band(0, 0, z - 4, 45, WHITE, 3.5, 'stroke-dasharray=".1 8"')
    s.flag(0, 0, s.cone(0, 0, z, 45, 40, (RED, RED, WHITE, WHITE)) - 2, BLUE, 14)


def _big_wheel(s):
    s.shadow(-36, -14, 68, 28)
    s.box(-38, -14, 0, 76, 28, 5, "#ece2d2")
    cabins = "".join(
        turned(45 * i, at(0, -58, turned(-45 * i, rect(-9, 0, 18, 15, colour, 5) + rect(-6, 3, 12, 5, WHITE, 2))))
        for i, colour in enumerate((RED, GOLD, BLUE, GREEN) * 2)
    )
    s.on_front(
        Block(0, 0, 86, 0, 0, 0),
        "".join(turned(45 * i, stroke("M0-58V58", WHITE, 2.2)) for i in range(4))
        + disc(0, 0, 58, "none", facades.rimmed(WHITE, 4))
        + disc(0, 0, 34, "none", facades.rimmed(GOLD, 2))
        + cabins
        + stroke("M-28 82L0 0L28 82", s.style.accent, 6)
        + disc(0, 0, 7, GOLD),
    )


def _tent(colour):
    def draw(s):
        s.shadow(-28, -28, 54, 54, 28)
        z = s.cylinder(0, 0, 0, 30, 26, (WHITE, colour), facets=12)
        s.upright(14, 26, 0, path("M-10 0l10-25l10 27z", "#5a3a3a"))
        s.flag(0, 0, s.cone(0, 0, z, 34, 38, (WHITE, colour), 12) - 2, GOLD, 12)

    return Piece(draw, 34, 86)


def _pyramid(s):
    s.shadow(-66, -66, 132, 132)
    top = s.hip(Block(-68, -68, 0, 136, 136, 0), 104, "#f0c578", 0.86, "boards", 0)
    s.hip(Block(-10, -10, top, 20, 20, 0), 17, GOLD, 1, "plain", 0)


def _obelisk(s):
    s.box(-13, -13, 0, 26, 26, 8, "#e6c48a")
    s.lathe(0, 0, 8, [(10, 0), (7, 66), (0, 80)], "#f0d29a", 4)
    s.upright(0, 0, 34, stroke("M0 6v-6M-3-8h6M0-14v-5M-2-26h4", "#b5834a", 1.6))


def _wagon(s):
    s.shadow(-26, -13, 50, 26)
    bed = s.box(-27, -14, 10, 54, 28, 12, WOOD)
    s.roof(bed, 26, "#fbf1dc", "#7a5648", BARREL, roofing="ribs", eave=1, trim="#e6d5b5")
    s.on_front(bed, props.wheel(10, 0, 10) + props.wheel(44, 0, 10))


def _campfire(s):
    s.floor(disc(0, 0, 12, "#6b4a3c", f'stroke="{STONE}" stroke-width="6" stroke-dasharray="5 2"'))
    s.upright(0, 0, -2, stroke("M-9 2l18-5M-9-3l18 5", DARK_WOOD, 3.5) + props.fire())


def _igloo(s):
    s.shadow(-26, -26, 50, 50, 26)
    s.dome(0, 0, 0, 29, "#f3f9ff")
    for z, r in ((10, 27.5), (20, 23), (28, 15)):
        s.band(0, 0, z, r, "#b9d0e8", 1)
    s.on_front(Block(0, 32, 0, 0, 0, 0), facades.arch(0, 0, 22, 22, "#ffd979", facades.rimmed("#e6f1fc", 5)))


def _rink(s):
    s.floor(
        disc(0, 0, 56, WHITE)
        + disc(0, 0, 51, "#b5e2f7")
        + stroke("M-30 10q10-40 30-14t30-12M-20 28q24 8 40-8", WHITE, 1.5)
    )
    for x, y in ((-18, -6), (20, 12)):
        s.icon("penguin", x, y, 0, 27, 12)


def _festive_tree(s):
    baubles = "".join(
        disc(x, y, 2.6, props.FESTIVE[i % 4])
        for i, (x, y) in enumerate(
            ((-18, -14), (-4, -10), (14, -14), (-12, -36), (3, -32), (13, -38), (-5, -56), (7, -57))
        )
    )
    s.upright(
        0,
        0,
        0,
        nature.pine("#2f8f62")
        + stroke("M-20-22q20 10 38-4M-14-44q14 8 27-3", GOLD, 1.5)
        + baubles
        + icon("star", 0, -87, 17),
        1.45,
    )
    for x, y, colour in ((-6, 26, RED), (24, 6, BLUE)):
        harbour.present(s, x, y, colour, 12)


def _lighthouse(s):
    harbour.lighthouse(s, 0, 0, s.lathe(0, 0, -6, [(44, 0), (36, 16)], "#8f9bb3", 7, SNOW), 22, 120)


def _boat(colour, sail):
    hull = (
        oval(0, 2, 46, 9, "#ffffff", 0.35)
        + path("M-40-16h84q-8 20-26 20h-44q-12-4-14-20z", colour, facades.rimmed(shade(colour, -0.35), 1.2))
        + stroke("M-39-15h81", WHITE, 3)
    )
    if sail:
        rig = (
            stroke("M0-16v-70", DARK_WOOD, 3)
            + path("M3-84q30 26 34 62h-34z", WHITE)
            + path("M-3-76q-22 22-28 54h28z", sail)
            + path("M0-86l14-4l-14-5z", RED)
        )
    else:
        rig = (
            rect(-2, -58, 11, 24, RED)
            + rect(-2, -58, 11, 5, IRON)
            + rect(-24, -38, 42, 23, WHITE, 3)
            + rect(-27, -42, 48, 6, "#35588a", 3)
            + "".join(disc(x, -27, 3.6, "#ffd979") for x in (-15, -3, 9))
            + icon("ring-buoy", 26, -8, 13)
        )
    return _flat(rig + hull, 32, 96)


def _arch(s):
    """Bunting across a street that runs along x."""
    for y in (-62, 62):
        s.line([(0, y, 0), (0, y, 98)], DARK_WOOD, 2.6)
        s.ball(0, y, 100, 3.5, GOLD)
    s.garland((0, -62, 96), (0, 62, 96), props.FESTIVE, s.style.snowy, 9)


def _pier(s):
    """Reaches out along x from a quay."""
    for x in (-30, 14, 58):
        s.post(x, 15, -26, 26, width=6)
    s.box(-66, -19, -5, 132, 38, 5, WOOD)
    s.level(0, stroke("".join(f"M{x:.0f} -19v38" for x in spread(13, -66, 66)), shade(WOOD, -0.15), 1))
    props.barrel(s, -10, -8, top=SNOW)
    props.crate(s, 12, -6, "fish")
    props.lamp(s, 58, -12, h=38)


def _flower_tub(s):
    tub = s.box(-15, -6, 0, 30, 12, 8, "#ece2d2", "#7a5638")
    for x, colour in zip(spread(3, -14, 14), (RED, GOLD, "#ff8fb5")):
        s.upright(
            x,
            0,
            tub.top,
            nature.pine("#3f8f6b", True) if s.style.snowy else nature.bush(LEAF, colour),
            0.3 if s.style.snowy else 0.5,
        )


PIECES = {
    "cream_home": _home("#fdf0d5", "#5fae8f", "#d9705a", False),
    "blue_home": _home("#cfe4f2", "#5f9fd9", "#5f86b8", True),
    "rose_home": _home("#fbd0c0", "#e0705f", "#3fa39a", True),
    "yellow_home": _home("#ffe29a", "#f5c04f", "#9a6a8f", False),
    "windmill": Piece(_windmill, 38, 150),
    "wind_pump": Piece(_wind_pump, 24, 122),
    "well": Piece(_well, 20, 60),
    "water_tower": Piece(lambda s: props.water_tower(s, 0, 0, 0, 54, RED, 20), 24, 112),
    "haystacks": Piece(_haystacks, 26, 50),
    "wagon": Piece(_wagon, 30, 66),
    "campfire": Piece(_campfire, 16, 26),
    "tulips": _garden("tulip"),
    "sunflowers": _garden("sunflower"),
    "melons": _garden("melon"),
    "corn": _garden("ear-of-corn"),
    "fountain": Piece(lambda s: props.fountain(s, 0, 0), 32, 52),
    "bandstand": Piece(_bandstand, 40, 104),
    "carousel": Piece(_carousel, 46, 128),
    "big_wheel": Piece(_big_wheel, 46, 160),
    "red_tent": _tent(RED),
    "blue_tent": _tent("#3aa7dc"),
    "pyramid": Piece(_pyramid, 82, 128),
    "obelisk": Piece(_obelisk, 17, 90),
    "igloo": Piece(_igloo, 32, 44),
    "rink": Piece(_rink, 54, 44),
    "festive_tree": Piece(_festive_tree, 32, 140),
    "lighthouse": Piece(_lighthouse, 42, 184),
    "red_boat": _boat(RED, GOLD),
    "blue_boat": _boat("#35588a", RED),
    "tug": _boat("#2f7f6f", None),
    "picnic": Piece(lambda s: props.parasol(s, 0, 0, s.style.accent), 20, 54),
    "blossom": _flat(nature.broadleaf("#ffb3cd", WHITE), 20, 82),
    "apple_tree": _flat(nature.broadleaf("#62b548", RED), 20, 82),
    "palm": _flat(nature.palm(1), 30, 108),
    "old_oak": _flat(nature.old_oak(), 50, 156),
    **{f"sapling_{rank}": _flat(nature.oak_sapling(rank), 26, 104) for rank in range(5)},
    "sheep": _flat(at(-13, -7, nature.sheep()) + mirror(at(-14, 7, nature.sheep())), 26, 34),
    "cow": _animals("cow", 42),
    "hens": _animals("chicken", 17, ((-10, 4), (10, -4))),
    "camel": _animals("two-hump-camel", 50),
    "horse": _animals("horse", 44),
    "bison": _animals("bison", 46),
    "deer": _animals("deer", 44),
    "penguins": _animals("penguin", 25, ((-12, 6), (10, -6))),
    "snowman": _animals("snowman-without-snow", 42),
    "flamingo": _flat(icon("flamingo", 0, -18, 42), 16, 42),
    "duck": _flat(oval(0, 0, 15, 5, "#fff", 0.4) + icon("duck", 0, -9, 25), 10, 24),
    "swan": _flat(oval(0, 0, 20, 6, "#fff", 0.4) + icon("swan", 0, -13, 34), 14, 32),
    "whale": _flat(icon("spouting-whale", 0, -26, 70) + oval(0, 4, 42, 7, "#fff", 0.5), 28, 64),
    "seal": _flat(nature.ice_floe() + icon("seal", 0, -12, 36), 22, 34),
    "ice_floe": _flat(nature.ice_floe(), 18, 12),
    "pier": Piece(_pier, 74, 60),
    "lamp": Piece(lambda s: props.lamp(s, 0, 0), 4, 68),
    "bench": Piece(lambda s: props.bench(s, 0, 0), 14, 30),
    "flower_tub": Piece(_flower_tub, 12, 40),
    "bunting": Piece(_arch, 36, 134),
}
