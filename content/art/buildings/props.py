"""The small things that stand around buildings. Each takes the sketch that it is drawn into."""
import math

from art.draw import BLUE, GOLD, GREEN, ORANGE, RED, icon, oval, rect, shade

from . import facades
from .sketch import (
    BRASS,
    DARK_WOOD,
    FLAME,
    IRON,
    LEAF,
    SNOW,
    STONE,
    WATER,
    WHITE,
    WOOD,
    Block,
    disc,
    faded,
    path,
    spread,
    stroke,
    turned,
)

FESTIVE = (RED, GOLD, BLUE, WHITE, GREEN, ORANGE)
LAMPLIGHT = "#ffe28a"


def crate(s, x, y, ware=None, z=0, size=17, colour=WOOD):
    b = s.box(x - size / 2, y - size / 2, z, size, size, 10 if ware else size - 2, colour)
    slats = stroke(
        f"M1 -5H{size - 1}" if ware else f"M2 -2V{2 - b.h}H{size - 2}V-2H2L{size - 2} {2 - b.h}",
        shade(colour, -0.3),
        1.1,
    )
    s.on_front(b, slats)
    s.on_side(b, slats)
    if ware:
        s.upright(x, y, b.top + 3, "".join(icon(ware, dx, dy, 13) for dx, dy in ((0, -4), (-6, 0), (6, 0), (0, 3))))


def barrel(s, x, y, z=0, r=7.5, top=None):
    s.lathe(
        x, y, z, [(r * 0.82, 0), (r, r * 0.8), (r, r * 1.6), (r * 0.82, r * 2.4)], (WOOD, shade(WOOD, -0.08)), 16, top
    )
    for height in (0.7, 1.8):
        s.band(x, y, z + r * height, r * 0.97, IRON, 1.3)


def jar(s, x, y, z, r, colour, stripe=WHITE):
    shape = ((0.5, 0), (0.85, 0.45), (1, 1), (0.9, 1.5), (0.48, 1.95), (0.42, 2.3), (0.62, 2.55))
    s.lathe(x, y, z, [(r * a, r * b) for a, b in shape], colour, 16)
    s.level(z + r * 2.55, disc(x, y, r * 0.42, shade(colour, -0.55)))
    s.band(x, y, z + r * 1.1, r * 0.95, stripe, r * 0.22)


def sack(s, x, y, colour, r=8, z=0):
    top = s.lathe(x, y, z, [(r * 0.85, 0), (r, r * 0.6), (r * 0.9, r), (r * 1.05, r * 1.2)], "#e6cfa1", 12)
    s.lathe(x, y, top, [(r * 0.85, 0), (0, r * 1.6)], colour, 12)


def planter(s, x, y, bloom=None, z=0):
    top = s.lathe(x, y, z, [(4.5, 0), (6.5, 9)], "#d9825b", 12)
    if bloom:
        s.upright(x, y, top + 8, icon(bloom, 0, 0, 20))
    else:
        s.ball(x, y, top + 7, 9, LEAF)


def parasol(s, x, y, colour, z=0, r=19):
    s.cylinder(x + 12, y + 3, z, 4, 7, WOOD, facets=10)
    s.post(x, y, z, 13, IRON, 2)
    s.cylinder(x, y, z + 13, 10, 2, WHITE)
    s.line([(x, y, z + 15), (x, y, z + 40)], DARK_WOOD, 1.8)
    s.lathe(x, y, z + 36, [(r, 0), (r, 2), (r * 0.6, 9), (0, 14)], (colour, WHITE), 12)


def easel(s, x, y, ware):
    """A chalkboard on the pavement."""
    s.line([(x + 7, y - 7, 0), (x + 7, y, 20)], DARK_WOOD, 2)
    s.on_front(
        Block(x - 7, y, 0, 0, 0, 0),
        stroke("M1 0v-6M13 0v-6", DARK_WOOD, 2)
        + rect(0, -21, 14, 17, "#4b5a58", 1, facades.rimmed(WOOD, 2))
        + icon(ware, 7, -12.5, 11),
    )


def lantern(colour, size=1):
    """A paper lantern, hanging from the origin."""
    body = (
        stroke("M0 0v3M0 17v5", BRASS, 1.4)
        + oval(0, 10, 7.5, 7, colour)
        + oval(0, 10, 4, 6.6, shade(colour, 0.3))
        + oval(0, 10, 1.6, 4.5, LAMPLIGHT)
        + rect(-3.5, 2, 7, 2.2, BRASS, 1)
        + rect(-3.5, 16, 7, 2.2, BRASS, 1)
    )
    return f'<g transform="scale({size})">{body}</g>'


def fire(size=1):
    body = path("M0 0q-11-2-7-13q1 3 4 3q-2-8 4-13q0 7 5 11q5 10-6 12z", FLAME) + path(
        "M0 0q-6-2-3-8q3 0 3-5q8 9 0 13z", GOLD
    )
    return f'<g transform="scale({size})">{body}</g>'


def crystal(s, x, y, z, h, colour, tilt=0):
    w = h * 0.21
    s.upright(
        x,
        y,
        z,
        turned(
            tilt,
            path(f"M{-w * .7} 0L{-w} {-h * .72}L0 {-h}L{w} {-h * .72}L{w * .7} 0L0 {w * .3}z", shade(colour, -0.16))
            + path(f"M{-w * .7} 0L{-w} {-h * .72}L0 {-h}L{w * .3} {-h * .68}L{w * .2} {w * .2}z", colour)
            + path(f"M{-w} {-h * .72}L0 {-h}L{-w * .35} {-h * .68}L{-w * .3} 0h{-w * .4}z", shade(colour, 0.45)),
        ),
    )


def cog(x, y, r, colour):
    teeth = r * 2 * math.pi / 16
    return (
        disc(x, y, r, "none", f'stroke="{colour}" stroke-width="{r * .45:.1f}" stroke-dasharray="{teeth:.2f}"')
        + disc(x, y, r * 0.85, colour)
        + disc(x, y, r * 0.55, shade(colour, -0.2))
        + disc(x, y, r * 0.22, shade(colour, 0.4))
    )


def wheel(x, y, r, colour=DARK_WOOD, reach=1):
    spokes = "".join(
        f"M{x} {y}l{r * reach * math.cos(i * math.pi / 4):.1f} {r * reach * math.sin(i * math.pi / 4):.1f}"
        for i in range(8)
    )
    return (
        stroke(spokes, colour, r * 0.15)
        + disc(x, y, r, "none", facades.rimmed(colour, r * 0.24))
        + disc(x, y, r * 0.22, BRASS)
    )


def rug(x, y, w, h, colour, other=GOLD):
    """Hanging from (x, y) down."""
    lozenges = "".join(
        path(
            f"M{x + w / 2} {cy - w * .26}l{w * .24} {w * .26}l{-w * .24} {w * .26}l{-w * .24} {-w * .26}z",
            (WHITE, other)[i % 2],
        )
        for i, cy in enumerate(spread(max(1, int(h / w * 1.6)), y + 3, y + h - 3))
    )
    return (
        rect(x, y, w, h, colour)
        + rect(x + 2, y + 2, w - 4, h - 4, "none", 0, facades.rimmed(other, 1.2))
        + lozenges
        + stroke("".join(f"M{cx:.1f} {y + h}v3" for cx in spread(int(w / 3), x, x + w)), WHITE, 1)
    )


def sails(s, x, y, z, r, colour=WHITE, blades=4):
    """A windmill's cross, facing front."""
    blade = (
        stroke(f"M0 0V{-r}", DARK_WOOD, 2.4)
        + rect(1, -r, r * 0.27, r * 0.76, colour, 1, facades.rimmed(DARK_WOOD, 1))
        + stroke("".join(f"M1 {-r * k:.1f}h{r * .27:.1f}" for k in (0.43, 0.62, 0.81)), shade(WOOD, 0.2), 0.8)
    )
    s.on_front(
        Block(x, y, z, 0, 0, 0),
        "".join(turned(25 + 360 * i / blades, blade) for i in range(blades)) + disc(0, 0, 4, RED),
    )


def trestle(s, x, y, z, half, h, colour=DARK_WOOD):
    """Four braced legs."""
    for dx, dy in ((-1, -1), (-1, 1), (1, -1), (1, 1)):
        s.line([(x + dx * half, y + dy * half, z), (x + dx * half * 0.7, y + dy * half * 0.7, z + h)], colour, 3)
    for dx, dy in ((-1, 1), (1, -1)):
        s.line([(x + dx * half, y + dy * half, z + 3), (x + half * 0.7, y + half * 0.7, z + h * 0.9)], colour, 1.5)
        s.line([(x + half, y + half, z + 3), (x + dx * half * 0.7, y + dy * half * 0.7, z + h * 0.9)], colour, 1.5)


def water_tower(s, x, y, z, h, roof, r=17):
    trestle(s, x, y, z, r * 0.85, h)
    top = s.cylinder(x, y, z + h, r, r * 1.6, (WOOD, shade(WOOD, -0.1)))
    for height in (0.35, 1.15):
        s.band(x, y, z + h + r * height, r, IRON, 1.6)
    s.cone(x, y, top, r + 3, r * 1.1, SNOW if s.style.snowy else roof)


def lamp(s, x, y, z=0, h=50):
    s.lathe(x, y, z, [(4, 0), (3, 6), (1.4, 9), (1.2, h)], IRON, 8)
    if s.style.opening is facades.pointed_arch:
        s.upright(x, y, z + h + 16, lantern(ORANGE, 0.95))
    else:
        s.upright(
            x,
            y,
            z + h,
            path("M-3.5 0l-2-11h11l-2 11z", LAMPLIGHT, facades.rimmed(IRON, 1.3))
            + path("M-8-11l8-7l8 7z", SNOW if s.style.snowy else IRON),
        )
    s.air(x, y, z + h + 6, faded(0.22, disc(0, 0, 13, LAMPLIGHT)))


def bench(s, x, y, z=0, colour=WOOD):
    for dx in (-13, 13):
        s.box(x + dx - 1, y - 5, z, 2.5, 10, 8, IRON)
    s.box(x - 17, y - 6, z + 11, 34, 2, 9, colour)
    s.box(x - 17, y - 5, z + 8, 34, 11, 2, colour, SNOW if s.style.snowy else None)


def basin(s, x, y, r, z=0, colour=STONE):
    top = s.cylinder(x, y, z, r, 8, colour)
    water = "#c9ecfa" if s.style.snowy else WATER
    s.level(
        top,
        disc(x, y, r - 4, shade(water, -0.15))
        + disc(x + 1, y + 1, r - 5.5, water)
        + disc(x, y, r * 0.5, "none", facades.rimmed(shade(water, 0.5), 1.2)),
    )
    return top


def fountain(s, x, y, r=30):
    top = basin(s, x, y, r, colour="#ece2d2")
    top = s.lathe(x, y, top, [(6, 0), (3, 6), (3, 15), (r * 0.45, 22)], "#ece2d2", top=WATER)
    s.air(x, y, top, stroke("M0 0v-17M0-8q-9-18-17 6M0-8q9-18 17 6M-17 4q-5 6-5 17M17 4q5 6 5 17", "#d9f6ff", 2.2))
