"""Scenery seen from the side, for the comics and the title. Backdrops span the picture; props stand on the origin."""
import math
import random

import catalogue

from ..buildings import nature, shops
from ..buildings.scenery import PIECES
from ..cast.figure import STAND, ground_shadow
from ..draw import BLUE, GOLD, GREEN, ORANGE, RED, shade
from ..shapes import WHITE, clipped, dusk, egg, flat, glow, line, pair, put, slab, solid, tube, twinkle, wash

# A backdrop reaches at least this far, whatever the picture's size.
RIGHT, BOTTOM = 740, 1300
BARK, LEAF, IRON, TIMBER, SNOW = "#8a5a3c", "#58b046", "#4a4458", "#b9834f", "#f8fcff"
ENGINE, CREAM = "#3f9a6b", "#fff4dc"


# ---- backdrops ---------------------------------------------------------------------------------


def sky(horizon, *colours):
    return flat(colours[-1], slab(0, 0, RIGHT, BOTTOM)) + wash(slab(0, 0, RIGHT, horizon), *colours)


def sun(x, y, r, colour="#fff3b0", rays=0):
    beams = "".join(put(x, y, flat(WHITE, "M0 0L-90 -1100H90z", opacity=rays), turn=turn) for turn in range(8, 360, 24))
    return beams + glow(x, y, r * 3, colour, 0.85) + flat(colour, egg(x, y, r))


def clouds(*places, opacity=1):
    puffs = (egg(-52, 6, 28, 20), egg(-16, -12, 34), egg(26, -4, 28), egg(58, 10, 24, 16), slab(-56, 0, 116, 26, 10))
    cloud = flat(WHITE, *puffs) + clipped(flat("#dcebf7", slab(-90, 16, 180, 20)), *puffs)
    return f'<g opacity="{opacity}">{"".join(put(x, y, cloud, scale) for x, y, scale in places)}</g>'


def land(y, colour, swell=30, phase=0, length=560):
    """Rolling ground from y down, lit along its top."""
    ridge = "M" + "L".join(
        f"{x} {y + swell * math.sin(phase + 2 * math.pi * x / length):.1f}" for x in range(-20, RIGHT + 1, 10)
    )
    return flat(shade(colour, 0.22), f"{ridge}V{BOTTOM}H-20z") + put(0, 7, flat(colour, f"{ridge}V{BOTTOM}H-20z"))


def sea(y, far, near):
    waves = scatter(5, 26, (0, y + 16, RIGHT, y + 300), line(WHITE, 3, "M-20 0q10 -7 20 0t20 0", 0.45))
    return flat(near, slab(0, y, RIGHT, BOTTOM)) + wash(slab(0, y, RIGHT, 200), far, near) + waves


def scatter(seed, count, area, *things, sizes=(0.6, 1.2)):
    """Copies of the things at seeded places in an area (left, top, right, bottom), the nearest in front."""
    chance = random.Random(seed)
    places = sorted((chance.randint(area[1], area[3]), chance.randint(area[0], area[2])) for _ in range(count))
    return "".join(put(x, y, chance.choice(things), round(chance.uniform(*sizes), 2)) for y, x in places)


def stars(bottom, count=90):
    dot = flat("#fff6d0", egg(0, 0, 2))
    return scatter(3, count, (0, 0, RIGHT, bottom), dot, dot, dot, flat("#fff6d0", twinkle(0, 0, 10)), sizes=(0.5, 1.3))


def snowfall():
    return scatter(8, 110, (0, 0, RIGHT, 820), flat(WHITE, egg(0, 0, 4), opacity=0.85), sizes=(0.4, 1.4))


def aurora(y, colour, phase):
    return "".join(
        wash(
            slab(x, round(y + 46 * math.sin(phase + x / 110) + 12 * math.sin(x / 37)), 6, 170),
            colour + "00",
            colour + "38",
            colour + "b0",
            colour + "00",
        )
        for x in range(0, RIGHT, 6)
    )


def meadow_flowers(top, bottom, count=26):
    blooms = (nature.flowers(colour) for colour in (WHITE, "#ff9fbd", "#ffe36b"))
    return scatter(
        2,
        count,
        (10, top, RIGHT - 30, bottom),
        nature.tuft("#5aa843"),
        nature.tuft("#5aa843"),
        *blooms,
        sizes=(1.6, 2.4),
    )


def rails(y):
    sleepers = flat(BARK, *(slab(x, y + 3, 22, 11, 2) for x in range(-6, RIGHT, 38)))
    return flat("#cbbba4", slab(0, y + 5, RIGHT, 20)) + sleepers + line("#77728a", 6, f"M0 {y + 1}H{RIGHT}")


def platform(top, edge):
    """Paving from `top` down to `edge`, and a brick face below."""
    joints = "".join(line("#dcc49a", 2, f"M{x} {top}L{x + (x - 340) * .3} {edge}") for x in range(-20, RIGHT, 72))
    bricks = "".join(
        line(
            "#9c5540",
            2,
            f"M0 {edge + 14 + row * 22}H{RIGHT}"
            + "".join(f"M{x + row % 2 * 28} {edge + 14 + row * 22}v22" for x in range(0, RIGHT, 56)),
        )
        for row in range(2)
    )
    return (
        flat("#f1deb6", slab(0, top, RIGHT, edge - top))
        + joints
        + line("#dcc49a", 2, f"M0 {top + (edge - top) * .42}H{RIGHT}")
        + flat("#c2765a", slab(0, edge, RIGHT, 58))
        + bricks
        + flat(CREAM, slab(0, edge - 4, RIGHT, 18))
    )


def trestle(y):
    bents = "".join(
        line("#7a4a30", 5, f"M{x} {top}l100 90m0 -90l-100 90") + line(BARK, 7, f"M{x} {top}h100")
        for x in range(-10, RIGHT, 100)
        for top in range(y + 22, 820, 90)
    )
    return (
        bents
        + "".join(tube(TIMBER, 8, f"M{x} {y + 20}V830") for x in range(-10, RIGHT, 100))
        + rails(y)
        + tube(TIMBER, 12, f"M0 {y + 22}H{RIGHT}")
    )


def bunting(y, sag):
    flags = "".join(
        put(
            x,
            y + 4 * sag * x / 680 * (1 - x / 680),
            solid((RED, GOLD, BLUE, WHITE, GREEN)[i % 5], "M-19 0H19L0 42z", rim=2),
            turn=math.degrees(math.atan(4 * sag / 680 * (1 - x / 340))),
        )
        for i, x in enumerate(range(28, 680, 52))
    )
    return line(BARK, 3, f"M0 {y}Q340 {y + 2 * sag} 680 {y}") + flags


# ---- borrowed from the towns -------------------------------------------------------------------


def piece(name, style, x, y, scale=1):
    return put(x, y, PIECES[name].svg(style, False), scale)


def shop(number, look, style, x, y, scale=1):
    return put(x, y, shops.draw(catalogue.SHOPS[number], look, style, x < 340), scale)


# ---- props -------------------------------------------------------------------------------------


def actor(figure, x, y, scale, pose=STAND, flip=False):
    return put(x, y, ground_shadow() + figure.draw(pose), scale, flip=flip)


def acorn():
    """About 100 high, round its middle."""
    nut = solid(
        "#eba54a",
        "M-34 -10H34Q38 36 0 52Q-38 36 -34 -10z",
        rim=5,
        inside=dusk(egg(40, 20, 24, 50)) + line(WHITE, 6, "M-21 10Q-20 24 -12 32", 0.55),
    )
    scales = line("#6f4428", 2.5, "M-50 -18" + "q7 11 14 0" * 7 + "M-43 -30" + "q7 11 14 0" * 6)
    return (
        tube(BARK, 6, "M0 -40Q0 -54 10 -58")
        + nut
        + solid("#9a6238", "M-42 -6Q-44 -44 0 -44Q44 -44 42 -6Q0 6 -42 -6z", rim=5, inside=scales)
    )


def oak_leaf(colour=LEAF):
    lobes = [egg(0, -66, 10, 15), egg(0, -36, 10, 32)] + [
        egg(side * x, y, 14, 8, -40 * side) for x, y in ((10, -52), (13, -36), (9, -21)) for side in (-1, 1)
    ]
    return solid(colour, *lobes, rim=4) + line(shade(colour, -0.35), 3, "M0 0V-62")


def oak():
    """About 520 wide and 560 high."""
    trunk = solid(
        BARK,
        "M-84 4Q-38 -20 -40 -130Q-42 -210 -130 -280L-100 -300Q-40 -262 -10 -226L-6 -330H30L32 -230Q70 -270 120 -296L140 -272"
        "Q44 -200 44 -130Q42 -20 90 4Q50 12 26 0Q0 18 -26 0Q-50 12 -84 4z",
        rim=5,
        inside=dusk("M20 -330Q10 -100 40 20H150V-330z")
        + line(shade(BARK, -0.22), 4, "M-20 -30Q-12 -70 -20 -100M14 -50V-80M-16 -180Q-20 -205 -36 -222"),
    )
    out = dusk(egg(10, 4, 190, 26)) + trunk + solid("#4a2f22", egg(2, -140, 13, 20))
    for x, y, r, tone in (
        (-180, -310, 62, -0.2),
        (184, -310, 62, -0.2),
        (-70, -320, 60, -0.26),
        (80, -322, 60, -0.26),
        (-10, -470, 78, 0.06),
        (-128, -420, 72, 0),
        (122, -424, 72, -0.06),
        (-186, -352, 52, -0.04),
        (190, -356, 52, -0.1),
        (0, -376, 72, 0.02),
    ):
        colour = shade(LEAF, tone)
        lobes = [
            egg(x + r * 0.85 * math.cos(i * 0.7), y + r * 0.6 * math.sin(i * 0.7), round(r * 0.4)) for i in range(9)
        ]
        light = flat(shade(colour, 0.16), egg(x - r * 0.25, y - r * 0.4, r * 0.9, r * 0.6)) + line(
            shade(colour, -0.2), 3, f"M{x - 20} {y + 22}q8 10 16 0q8 10 16 0"
        )
        out += solid(colour, egg(x, y, r, r * 0.7), *lobes, rim=4, inside=light)
    return out + "".join(
        put(x, y, acorn(), 0.3, x / 12)
        for x, y in ((-190, -290), (-110, -372), (-30, -440), (56, -330), (130, -400), (196, -296))
    )


def seedling():
    return (
        solid("#8a6446", "M-62 4Q-40 -26 0 -26Q40 -26 62 4Q0 18 -62 4z", rim=4)
        + glow(0, -100, 130, "#fffbd0", 0.8)
        + tube(LEAF, 6, "M0 -18Q-6 -60 0 -104")
        + put(-2, -66, oak_leaf(), 0.8, -62)
        + put(0, -78, oak_leaf(), 0.85, 58)
        + put(0, -100, oak_leaf("#7fcf5a"), 0.75, -6)
    )


def sparkles(*places):
    return flat("#fffbe0", *(twinkle(*place) for place in places))


def lamp_post():
    return (
        glow(0, -232, 130, "#ffe08a", 0.75)
        + solid(IRON, slab(-5, -210, 10, 210), slab(-13, -34, 26, 36, 6), rim=3)
        + solid("#fff0b0", "M-15 -208L-23 -254H23L15 -208z", rim=5)
        + solid(IRON, "M-30 -252L0 -276L30 -252z", rim=3)
    )


def bench():
    return (
        pair(tube(IRON, 7, "M84 0V-124"))
        + "".join(solid(TIMBER, slab(-104, y, 208, 18, 5), rim=4) for y in (-122, -96))
        + solid(shade(TIMBER, 0.15), slab(-112, -54, 224, 18, 6), rim=4)
    )


def fence():
    return line("#e8dcc4", 7, f"M0 -44H{RIGHT}M0 -18H{RIGHT}") + solid(
        CREAM, *(f"M{x} 0V-58l9 -11l9 11V0z" for x in range(2, RIGHT, 32)), rim=2.5
    )


def _wheel(x, r):
    spokes = "".join(
        put(x, -r, line(shade(RED, -0.35), 3, f"M{-r + 6} 0H{r - 6}"), turn=turn) for turn in (0, 45, 90, 135)
    )
    return solid(IRON, egg(x, -r, r), rim=2) + flat(RED, egg(x, -r, r - 5)) + spokes + flat(GOLD, egg(x, -r, r * 0.24))


def _window(x, y, w, h, passenger, pose):
    pane = slab(x, y, w, h, 12)
    rider = put(x + w / 2 - 2, y + h + 40, passenger.draw(pose), 0.32) if passenger else ""
    return solid("#ffeab0", pane, inside=rider, rim=0) + line(CREAM, 5, pane)


def locomotive(driver, pose=STAND):
    """About 300 long, heading right, with its steam."""
    puffs = (
        (92, -222, 18),
        (66, -254, 26),
        (22, -282, 33),
        (-36, -298, 38),
        (-100, -304, 30),
        (-152, -302, 20),
        (-190, -298, 11),
    )
    steam = flat("#e2ecf5", *(egg(x, y + 5, r) for x, y, r in puffs)) + flat(
        WHITE, *(egg(x, y, r) for x, y, r in puffs)
    )
    bands = (
        line(GOLD, 5, "M20 -140V-50M76 -140V-50")
        + line(WHITE, 8, "M-30 -120H104", 0.25)
        + dusk(slab(-50, -76, 200, 30))
    )
    return (
        steam
        + solid(IRON, "M80 -130L78 -164L68 -192H120L110 -164L108 -130z", rim=4)
        + solid(GOLD, slab(64, -202, 60, 13, 5), egg(22, -138, 20, 22), rim=4)
        + solid(IRON, egg(122, -95, 20, 39), rim=4)
        + solid(ENGINE, slab(-44, -136, 168, 82, 10), rim=5, inside=bands)
        + glow(146, -112, 46, "#fff3b0")
        + solid(GOLD, egg(141, -112, 9, 13), rim=3)
        + solid(ENGINE, slab(-140, -186, 108, 134, 8), rim=5)
        + _window(-126, -172, 80, 70, driver, pose)
        + solid(
            RED,
            "M-154 -184Q-86 -218 -18 -184V-178H-154z",
            slab(-150, -58, 292, 16, 5),
            "M126 -44H144L172 -6H126z",
            rim=5,
        )
        + flat(CREAM, egg(-86, -80, 15))
        + put(-86, -79, acorn(), 0.2)
        + _wheel(-96, 34)
        + _wheel(-22, 34)
        + _wheel(50, 22)
        + _wheel(100, 22)
        + tube("#dcd8e6", 5, "M-86 -24H-12L48 -36")
    )


def carriage(colour, passengers, pose=STAND):
    """About 280 long, with three windows."""
    windows = "".join(_window(-122 + i * 84, -158, 76, 68, rider, pose) for i, rider in enumerate(passengers))
    return (
        line(IRON, 8, "M-156 -46H156")
        + solid(colour, slab(-134, -172, 268, 132, 10), rim=5, inside=dusk(slab(-140, -58, 280, 20)))
        + line(GOLD, 4, "M-130 -74H130")
        + windows
        + solid(CREAM, "M-144 -170Q-130 -194 0 -194Q130 -194 144 -170z", rim=5)
        + "".join(_wheel(x, 22) for x in (-96, -48, 48, 96))
    )


def train(driver, *coaches, pose=STAND):
    """The locomotive on the origin, and behind it a carriage for each three passengers."""
    return "".join(
        put(-300 - 290 * i, 0, carriage((ORANGE, BLUE)[i % 2], riders, pose)) for i, riders in enumerate(coaches)
    ) + locomotive(driver, pose)


def mine_cart():
    rivets = flat("#f2c29a", *(egg(x, y, 3.5) for x in range(-72, 73, 24) for y in (-100, -48)))
    return (
        solid(
            "#c9784a",
            "M-102 -118H102L84 -32H-84z",
            inside=rivets + flat("#6fb5a0", egg(-60, -70, 26, 12), egg(70, -84, 16, 9), opacity=0.6),
        )
        + solid("#8f8a9c", slab(-110, -128, 220, 17, 7))
        + pair(solid(IRON, egg(52, -24, 24)) + flat("#b9b4c6", egg(52, -24, 9)))
    )


def telescope():
    barrel = (
        solid("#e8b04a", slab(-96, -10, 60, 20, 3), rim=4)
        + solid(CREAM, slab(-46, -19, 130, 38, 4), rim=4)
        + solid("#e8b04a", slab(70, -26, 50, 52, 6), slab(-10, -21, 14, 42), rim=4)
        + flat("#bfe9f5", egg(120, 0, 7, 21))
    )
    return (
        tube(TIMBER, 8, "M0 -200L-60 0M0 -200L64 0M0 -200L6 12")
        + put(0, -226, barrel, turn=-32)
        + solid(IRON, egg(0, -204, 13), rim=3)
    )


def harbour_bell():
    bell = solid(GOLD, egg(0, 88, 11)) + solid(
        GOLD,
        "M-48 80Q-32 62 -32 38Q-30 6 0 6Q30 6 32 38Q32 62 48 80z",
        inside=line(WHITE, 6, "M-18 56V36Q-16 24 -8 20", 0.6),
    )
    ringing = pair(line(WHITE, 5, "M104 -226q14 26 0 52M124 -238q20 38 0 76"))
    return (
        pair(tube(BARK, 14, "M78 0V-270"))
        + put(0, -262, bell, turn=16)
        + solid(BARK, "M-104 -258L0 -318L104 -258z")
        + tube(SNOW, 15, "M-104 -266L0 -324L104 -266")
        + ringing
    )
