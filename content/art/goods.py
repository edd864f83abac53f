"""Goods that the icon set has no good picture of, each drawn round the origin in a square of about 90."""
from .cast import clothes
from .cast.species import HORN
from .draw import GOLD, RED, icon, shade
from .shapes import WHITE, around, egg, flat, glow, line, pair, put, slab, solid, star, tube, twinkle

SILVER, TEAL, PLUM = "#dfe3ee", "#2fb3a0", "#a970d6"


def _gem(colour, sides, rx, ry):
    girdle, table = around(sides, rx, ry), around(sides, rx * 0.55, ry * 0.55)
    facets = "".join(
        flat(
            shade(colour, -(girdle[i][0] + girdle[i][1]) / 150),
            "M%s %sL%s %sL%s %sL%s %sz" % (*girdle[i - 1], *girdle[i], *table[i], *table[i - 1]),
        )
        for i in range(sides)
    )
    return solid(shade(colour, 0.3), "M" + "L".join(f"{x} {y}" for x, y in girdle) + "z", inside=facets, rim=4) + flat(
        WHITE, twinkle(-10, -12, 13)
    )


def _tile(colour, pattern):
    return put(
        0,
        0,
        solid(colour, slab(-33, -33, 66, 66, 6), rim=4) + line(WHITE, 2.5, slab(-27, -27, 54, 54, 3), 0.8) + pattern,
        turn=-8,
    )


def _jar(filling, contents):
    return (
        solid("#e4f3fa", slab(-29, -28, 58, 70, 15), rim=4)
        + flat(filling, slab(-25, -16, 50, 54, 12))
        + contents
        + line(WHITE, 4, "M-19 -8V18", 0.6)
        + solid("#d9a05b", slab(-25, -42, 50, 16, 5), rim=4)
    )


def _hat(hat, colour, scale):
    return put(0, 76 * scale, hat(colour), scale)


def _star_anise():
    pod = solid("#a5623a", "M0 0Q-16 -24 0 -44Q16 -24 0 0z", rim=3) + flat("#f0c27a", egg(0, -23, 3.5, 8))
    return "".join(put(0, 0, pod, turn=turn) for turn in range(0, 360, 45))


def _genie_lamp():
    return (
        flat(PLUM, egg(-36, -24, 6), egg(-28, -35, 9), egg(-14, -40, 7))
        + tube(GOLD, 4, "M24 2C52 -12 52 24 22 20")
        + solid(
            GOLD,
            "M-46 -12Q-28 2 -16 -2H28Q34 26 8 28L18 38H-16L-6 28Q-34 22 -46 -12z",
            egg(5, -4, 16, 10),
            egg(5, -17, 4),
            rim=4,
        )
        + flat(RED, egg(4, 13, 6))
    )


def _snowboard():
    bindings = pair(solid("#4a4458", slab(11, -11, 12, 22, 4), rim=2))
    return put(
        0,
        0,
        solid(TEAL, slab(-52, -15, 104, 30, 15), inside=line(GOLD, 7, "M-44 20L-30 -20M30 20L44 -20"), rim=4)
        + bindings,
        turn=-42,
    )


def _downhill():
    gates = "".join(
        put(x, y, line("#4a4458", 2.5, "M0 0V-24") + flat(colour, "M0 -25L16 -19L0 -12z"))
        for x, y, colour in ((-4, -8, RED), (-20, 26, "#3a9fe0"), (22, 30, RED))
    )
    return solid("#eaf5ff", "M-46 36L-10 -40L46 36z", rim=4) + line("#9cc8ea", 4, "M-10 -26C24 4 -30 6 6 34") + gates


def _high_tea():
    tiers = solid(SILVER, egg(0, 36, 44, 6), egg(0, -6, 31, 5), rim=3)
    cakes = (
        icon("shortcake", -22, 18, 36)
        + icon("sandwich", 22, 19, 36)
        + icon("cupcake", -14, -22, 30)
        + icon("strawberry", 15, -20, 25)
    )
    return tube(GOLD, 1, "M0 36V-36" + egg(0, -41, 5)) + tiers + cakes


def _breakfast():
    beans = flat("#d9622f", *(egg(14 + x, 18 + y, 5, 3.5, x * 9) for x, y in (*around(6, 9), (0, 0))))
    return (
        solid(SILVER, egg(0, 0, 43), rim=3)
        + solid("#e8b46a", slab(4, -28, 27, 28, 6), rim=3)
        + beans
        + solid(WHITE, egg(-15, -8, 18, 21), egg(-18, 8, 15), rim=2)
        + flat("#ffb02e", egg(-16, -2, 9))
    )


def _earmuffs():
    return tube(RED, 4, "M-30 8C-36 -50 36 -50 30 8") + pair(
        solid("#ffd9e2", *(egg(28 + x, 16 + y, 9) for x, y in (*around(8, 9, 13), (0, 0))), rim=3)
    )


def _antler_helmet():
    antlers = pair(tube(HORN, 3, "M16 -6Q34 -16 34 -40M29 -18L44 -24M26 -15L20 -32"))
    return (
        antlers
        + solid("#3a9fe0", "M-32 30Q-34 -14 0 -14Q34 -14 32 30z", rim=4)
        + solid("#ffd86b", slab(-28, 14, 56, 20, 10), rim=5)
    )


def _fireworks():
    def burst(x, y, r, colour):
        return put(x, y, "".join(line(colour, 4.5, f"M{a * .35:.1f} {b * .35:.1f}L{a} {b}") for a, b in around(10, r)))

    return burst(-16, -14, 27, RED) + burst(25, -6, 18, "#3a9fe0") + burst(2, 26, 16, PLUM)


# By the English name in the catalogue.
DRAWN = {
    "Topaz Chip": _gem("#ffb02e", 5, 34, 34),
    "Turquoise": _gem("#35cfc4", 8, 40, 32),
    "Fire Opal": _gem("#ff6a3c", 10, 32, 43),
    "Sapphire": _gem("#3a72e8", 6, 40, 44),
    "Bug in Amber": solid("#ffb83c", "M0 -44Q40 0 32 22Q24 42 0 42Q-24 42 -32 22Q-40 0 0 -44z", rim=4)
    + icon("ant", 0, 12, 40),
    "Terracotta Tile": _tile("#dd7f4f", line(WHITE, 3, "M0 -18L18 0L0 18L-18 0z")),
    "Azure Tile": _tile("#3a9fe0", flat(WHITE, *(egg(x, y, 8) for x, y in around(4, 12))) + flat(GOLD, egg(0, 0, 6))),
    "Star Mosaic": _tile(
        "#34508f", flat(GOLD, star(0, 0, 25, 16, 8)) + flat(TEAL, star(0, 0, 16, 10, 8)) + flat(WHITE, egg(0, 0, 5))
    ),
    "Bramble Jam": _jar("#7a2f68", flat(WHITE, egg(0, 12, 17)) + icon("blueberries", 0, 12, 26)),
    "Pickled Lemon": _jar("#fff0a8", icon("lemon", -6, 2, 30) + icon("lemon", 7, 21, 30)),
    "Spice Jar": _jar("#e8863a", flat(WHITE, egg(0, 12, 17)) + icon("hot-pepper", 0, 12, 26)),
    "Firefly Jar": _jar(
        "#34407a",
        "".join(
            glow(x, y, 12, "#f4ff8a") + flat(WHITE, egg(x, y, 2.5)) for x, y in ((-8, 0), (12, 8), (-6, 24), (13, 28))
        ),
    ),
    "Caravan Blend": solid("#dcb476", "M-28 -12Q-46 40 -22 40H22Q46 40 28 -12z", rim=4)
    + solid("#e8622f", "M-28 -14L0 -42L28 -14z", rim=4)
    + tube("#f0d29a", 8, "M-30 -12H30")
    + icon("hot-pepper", 0, 17, 32),
    "Ten-Gallon Hat": _hat(clothes.stetson, RED, 0.52),
    "Miner's Helmet": _hat(clothes.hard_hat, GOLD, 0.68),
    "Star Anise": _star_anise(),
    "Genie's Lamp": _genie_lamp(),
    "Snowboard": _snowboard(),
    "Downhill Course": _downhill(),
    "High Tea": _high_tea(),
    "Miner's Breakfast": _breakfast(),
    "Earmuffs": _earmuffs(),
    "Antler Helmet": _antler_helmet(),
    "Sky Flowers": _fireworks(),
    "Grand Finale": _fireworks(),
}
