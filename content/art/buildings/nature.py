"""Trees, rocks and clouds. Each stands on the origin; they are flat drawings, cheap enough to plant by the hundred."""
import math
import random

from art.draw import RED, SHADOW, at, oval, rect, shade

from . import facades
from .sketch import DARK_WOOD, SNOW, WHITE, disc, faded, mirror, path, stroke, turned


def _shadow(r):
    return oval(r * 0.2, 0, r, r * 0.42, SHADOW, 0.15)


def _crown(blobs, colour):
    return (
        "".join(disc(x, y, r + 1.2, shade(colour, -0.36)) for x, y, r in blobs)
        + "".join(disc(x, y, r, shade(colour, -0.14)) for x, y, r in blobs)
        + "".join(disc(x - r * 0.13, y - r * 0.17, r * 0.8, colour) for x, y, r in blobs)
        + "".join(disc(x - r * 0.3, y - r * 0.38, r * 0.36, shade(colour, 0.2)) for x, y, r in blobs if x < 8)
    )


def broadleaf(colour, fruit=None):
    dots = (
        "".join(disc(x, y, 3, fruit) for x, y in ((-18, -42), (-3, -64), (15, -50), (2, -40), (-12, -55), (21, -38)))
        if fruit
        else ""
    )
    return (
        _shadow(26)
        + path("M-6 1q3-8 2-32h8q-1 24 2 32q-6 3-12 0z", DARK_WOOD)
        + _crown(((0, -58, 20), (-17, -43, 16), (17, -43, 16), (0, -38, 16)), colour)
        + dots
    )


def poplar(colour):
    return (
        _shadow(15)
        + rect(-3, -20, 6, 21, DARK_WOOD, 2)
        + _crown(((0, -70, 9), (0, -56, 13), (0, -40, 15), (0, -28, 14)), colour)
    )


def old_oak():
    blobs = (
        (0, -122, 34),
        (-40, -104, 29),
        (40, -104, 29),
        (-58, -76, 24),
        (58, -76, 24),
        (-22, -76, 29),
        (24, -74, 28),
    )
    swing = stroke("M-46-56v40M-30-54v42", "#e6cfa1", 1.5) + stroke("M-49-16l22 4", RED, 4)
    return (
        _shadow(66)
        + swing
        + path(
            "M-24 3q14-8 12-62h26q-2 54 12 62q-14 3-18-1q-8 8-16 0q-6 4-16 1z",
            DARK_WOOD,
            facades.rimmed(shade(DARK_WOOD, -0.3), 1.2),
        )
        + oval(2, -26, 5, 8, "#4a2f22")
        + _crown(blobs, "#4fa83f")
        + "".join(
            facades.acorn(x, y, 13) for x, y in ((-50, -72), (-14, -100), (30, -112), (50, -74), (8, -66), (-38, -108))
        )
    )


def oak_sapling(rank):
    """Planted from the old oak's acorn, it grows with the town."""
    bed = oval(0, 2, 27, 14, "#cfc4b4") + oval(0, 0, 23, 11, "#8a6446")
    if rank == 0:
        return (
            bed
            + stroke("M0 0v-20", "#4fa83f", 3)
            + path("M0-14q-16 2-16-12q14-2 16 12M0-18q2-14 16-12q0 14-16 12", "#62bf4a")
        )
    return bed + at(
        0,
        0,
        broadleaf("#4fa83f")
        + "".join(facades.acorn(x, y, 10) for x, y in ((-16, -42), (14, -48), (-2, -62))[: rank - 1]),
        0.45 + 0.2 * rank,
    )


def bush(colour, bloom=None):
    dots = "".join(disc(x, y, 2.2, bloom) for x, y in ((-11, -8), (-2, -17), (9, -11), (0, -6))) if bloom else ""
    return _shadow(18) + _crown(((0, -12, 11), (-10, -6, 8), (10, -6, 8)), colour) + dots


def pine(colour, snowy=False):
    out = _shadow(24) + rect(-4, -14, 8, 15, DARK_WOOD, 2)
    for y, w, h in ((-11, 28, 38), (-33, 22, 34), (-54, 15, 32)):
        out += path(f"M{-w} {y}Q0 {y + 10} {w} {y}L0 {y - h}z", colour, facades.rimmed(shade(colour, -0.35), 1.2))
        out += path(f"M{w * .2} {y + 5}Q{w * .6} {y + 4} {w} {y}L0 {y - h}z", shade(colour, -0.16))
        if snowy:
            k = w * 0.72
            out += path(
                f"M{-k} {y - h * .28}q{k * .3} 7 {k * .6} 1q{k * .4} 8 {k * .8} 0"
                f"q{k * .3} 5 {k * .6} -1L0 {y - h - 1}z",
                SNOW,
            )
    return out


def palm(lean):
    x, green = 14 * lean, "#4fae52"
    trunk = f"M0 0q{-2 * lean} -40 {x} -72"
    frond = "M0 0q18-20 42 4q-8-5-10-2l-3-5l-5 3l-3-5l-5 4l-3-4z"
    fronds = "".join(
        mirror(turned(angle, path(frond, shade(green, tone), facades.rimmed(shade(green, -0.35), 1))), left)
        for angle, tone in ((-48, -0.12), (38, -0.1), (-8, 0.1))
        for left in (False, True)
    )
    return (
        _shadow(24)
        + stroke(trunk, "#8a5f3c", 9)
        + path(trunk, "none", 'stroke="#c0925c" stroke-width="7" stroke-dasharray="6 2"')
        + at(x, -72, fronds + disc(-4, 4, 4, DARK_WOOD) + disc(4, 5, 4, DARK_WOOD))
    )


def saguaro():
    limbs, green = "M0-3V-56M0-22h-10q-6 0-6-6v-12M0-30h10q6 0 6-6v-13", "#5aa860"
    return (
        _shadow(16)
        + stroke(limbs, shade(green, -0.35), 12.5)
        + stroke(limbs, green, 10.5)
        + at(-2, 0, stroke(limbs, shade(green, 0.25), 2.5))
        + disc(2, -62, 3.5, "#ff8fb5")
    )


def prickly_pear():
    pads = "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="6.5" ry="9" fill="#6cb86a" stroke="#3f7f52"/>'
        for x, y in ((-8, -18), (8, -20), (0, -7))
    )
    return _shadow(12) + pads + disc(9, -30, 2.6, "#ffcf3f") + disc(-10, -27, 2.6, "#ff6f8f")


def rock(colour, cap=None):
    return (
        _shadow(20)
        + path("M-19 0l3-14l12-8l14 4l9 16l-16 7z", colour, facades.rimmed(shade(colour, -0.3), 1.2))
        + path("M4-9l6-9l9 16l-16 7z", shade(colour, -0.16))
        + path("M-16-14l12-8l14 4l-6 9z", cap or shade(colour, 0.25))
    )


def mesa(colour, seed, r=70, h=96):
    chance, out = random.Random(seed), _shadow(r * 1.15)
    reach = [chance.uniform(0.82, 1.05) for _ in range(10)]
    tiers = (
        (1.12, 0, -0.02),
        (0.9, 0.22, -0.1),
        (0.86, 0.45, 0.1),
        (0.84, 0.58, -0.06),
        (0.8, 0.85, 0.16),
        (0.76, 1, 0),
    )

    def corner(i, size, up):
        distance, angle = r * size * reach[i % 10], i * math.pi / 5
        return f"{distance * math.cos(angle):.1f} {distance * math.sin(angle) * .5 - h * up:.1f}"

    for (s0, u0, tone), (s1, u1, _) in zip(tiers, tiers[1:]):
        for i in range(5):
            fill = shade(shade(colour, tone), -0.26 + 0.065 * i)
            out += path(
                f"M{corner(i, s0, u0)}L{corner(i + 1, s0, u0)}L{corner(i + 1, s1, u1)}L{corner(i, s1, u1)}z",
                fill,
                facades.rimmed(fill, 0.8),
            )
    return out + path(
        "M" + "L".join(corner(i, 0.76, 1) for i in range(10)) + "z",
        shade(colour, 0.32),
        facades.rimmed(shade(colour, -0.1), 1),
    )


def mountain():
    return (
        path("M-120 0L-14-150l40 52l20-18L126 0Q0 44-120 0z", "#9fb4d0")
        + path("M-14-150l40 52l20-18L126 0Q70 20 12 22l-18-70l8-36z", "#8398bc")
        + path("M-62-82L-14-150l40 52l20-18l30 44l-22-8l-12 16l-18-14l-18 20l-18-24l-20 14l-8-16z", SNOW)
        + path("M-14-150l40 52l20-18l30 44l-22-8l-12 16l-18-14l-18 20l-4-26z", "#dbe7f6")
    )


def sheep():
    fleece = ((-7, -13, 7), (0, -16, 8), (8, -13, 7), (0, -11, 7))
    return (
        _shadow(13)
        + stroke("M-6-6v6M7-6v6", "#5a4a52", 3)
        + _crown(fleece, "#fffdf7")
        + oval(-14, -16, 5.5, 6.5, "#5a4a52")
        + oval(-8, -19, 3.5, 2, "#5a4a52")
        + disc(-14, -22, 4, WHITE)
        + disc(-16, -16, 1.1, WHITE)
    )


def ice_floe():
    outline = "M-30 0l12-10l30-2l18 10l-10 11l-36 2z"
    return at(0, 5, path(outline, "#b9dcf2")) + path(outline, SNOW)


def tuft(colour):
    return stroke("M0 0v-7M-3 0l-3-5M3 0l3-5", colour, 1.6)


def flowers(colour):
    return "".join(
        stroke(f"M{x} {y}v5", "#4f9a3f", 1.2) + disc(x, y, 3, colour) + disc(x, y, 1.1, "#ffd54a")
        for x, y in ((0, -6), (-9, -2), (8, 0))
    )


def pebbles(colour):
    return oval(0, 0, 5, 3, colour) + oval(8, 3, 3, 2, colour) + oval(-1, -1, 3, 1.4, shade(colour, 0.3))


def ripple(colour):
    return stroke("M-22 0q11-7 22 0t22 0M-8 8q9-5 18 0", colour, 1.8)


def cloud():
    blobs = ((-52, 8, 20), (-22, -8, 30), (16, -12, 26), (46, 6, 22), (0, 10, 22))
    return faded(
        0.94,
        "".join(disc(x, y + 4, r, "#dcebf7") for x, y, r in blobs)
        + "".join(disc(x, y, r, "#ffffff") for x, y, r in blobs),
    )
