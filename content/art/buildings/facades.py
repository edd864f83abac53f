"""What is drawn flat on a wall: its material, windows and doors. The origin is at the wall's foot; up is negative."""
import math
import random

from art.draw import GOLD, INK, RED, icon, oval, rect, shade

from .sketch import DARK_WOOD, LEAF, SNOW, WHITE, disc, faded, path, spread, stroke

# ---- materials ---------------------------------------------------------------------------------


def plain(w, h, colour):
    return ""


def timber(w, h, colour):
    beams = f"M1.5 0V{-h}M{w - 1.5} 0V{-h}M1 {2 - h}H{w - 1}M2 {16 - h}l13-13M{w - 2} {16 - h}l-13-13"
    return stroke(beams, shade(DARK_WOOD, 0.12), 3)


def adobe(w, h, colour):
    chance = random.Random(w + h)
    bricks = "".join(
        rect(round(chance.uniform(2, w - 11)), round(chance.uniform(10 - h, -6)), 9, 4, shade(colour, -0.1), 1.5)
        for _ in range(int(w * h / 520))
    )
    return bricks + "".join(disc(x, 6 - h, 2.2, DARK_WOOD) for x in spread(int(w / 15), 0, w))


def planks(w, h, colour):
    boards = "".join(f"M1 {-y}H{w - 1}" for y in range(7, int(h), 7))
    return stroke(boards, shade(colour, -0.17), 0.9) + stroke(
        f"M1.5 -1V{1 - h}M{w - 1.5} -1V{1 - h}", shade(colour, 0.5), 3
    )


def battens(w, h, colour):
    boards = "".join(f"M{x:.1f} -1V{1 - h}" for x in spread(int(w / 8), 0, w))
    return stroke(boards, shade(colour, -0.15), 1.1) + stroke(f"M1.5 -1V{1 - h}M{w - 1.5} -1V{1 - h}", WHITE, 3)


def masonry(w, h, colour):
    chance, out = random.Random(w), ""
    for row in range(int(h / 8)):
        for x in range(1 + 7 * (row % 2), int(w) - 12, 14):
            out += rect(x, -8 * row - 7.5, 12.5, 6.5, shade(colour, chance.choice((-0.12, -0.06, 0.1, 0.16))), 2)
    return out


def glazing(w, h, colour):
    bars = "".join(f"M{w * i / int(w / 15):.1f} 0V{-h}" for i in range(int(w / 15) + 1))
    plants = "".join(
        disc(x, -12 - 5 * (i % 2), 9, LEAF) + disc(x + 2, -19 - 5 * (i % 2), 3, ("#ff7fa8", GOLD, WHITE)[i % 3])
        for i, x in enumerate(spread(int(w / 15), 4, w - 4))
    )
    return faded(0.65, plants) + stroke(f"{bars}M0 {-h}H{w}M0 {-h * .66:.1f}H{w}M0 0H{w}", WHITE, 2)


# ---- openings, centred on x, with their sill at y ----------------------------------------------


def arch(x, y, w, h, fill, more=""):
    return path(f"M{x - w / 2} {y}v{w / 2 - h}a{w / 2} {w / 2} 0 0 1 {w} 0V{y}z", fill, more)


def pointed_arch(x, y, w, h, fill, more=""):
    spring = y - h + w * 0.72
    return path(
        f"M{x - w / 2} {y}V{spring}q0 {-w * .42} {w / 2} {-w * .72}q{w / 2} {w * .3} {w / 2} {w * .72}V{y}z", fill, more
    )


def square(x, y, w, h, fill, more=""):
    return rect(x - w / 2, y - h, w, h, fill, 1.5, more)


def rimmed(colour, width=2.5):
    return f'stroke="{colour}" stroke-width="{width}" stroke-linejoin="round"'


def _panes(x, y, w, h, colour):
    return stroke(f"M{x} {y}v{-h}M{x - w / 2} {y - h * .5}h{w}", colour, 1.3)


def cottage_window(x, y, accent):
    blooms = "".join(
        disc(x + dx, y - 1, 3.2, LEAF) + disc(x + dx, y - 2.5, 1.8, c)
        for dx, c in ((-6, RED), (0, WHITE), (6, "#ff8fb5"))
    )
    return (
        square(x, y, 25, 19, accent)
        + square(x, y, 14, 20, "#a8e0f2", rimmed(WHITE, 2))
        + _panes(x, y, 14, 20, WHITE)
        + blooms
        + rect(x - 10, y + 1, 20, 4, DARK_WOOD, 1)
    )


def desert_window(x, y, accent):
    return (
        pointed_arch(x, y, 14, 25, "#3f5f86", rimmed(accent, 3))
        + stroke(f"M{x - 6} {y - 3}l12-11M{x + 6} {y - 3}l-12-11M{x} {y - 1}v-20", "#9fd3e6", 0.9)
        + rect(x - 10, y, 20, 3, WHITE, 1)
    )


def frontier_window(x, y, accent):
    return (
        square(x, y, 15, 22, "#a8e0f2", rimmed(WHITE, 2.2))
        + path(f"M{x - 7} {y - 21}h14v12q-6-3-7-12q-1 9-7 12z", accent)
        + stroke(f"M{x - 7} {y - 10}h14", WHITE, 1.2)
        + rect(x - 11, y - 26, 22, 3.5, shade(accent, -0.2), 1)
    )


def harbour_window(x, y, accent):
    return (
        square(x, y, 16, 20, "#ffd979", rimmed(WHITE, 2.6))
        + rect(x - 7, y - 8, 14, 7, "#ffc04d")
        + _panes(x, y, 16, 20, WHITE)
        + rect(x - 11, y - 1, 22, 4.5, SNOW, 2.2)
    )


def porthole(x, y, r, glass="#a8e0f2", rim=WHITE):
    return disc(x, y, r, glass, rimmed(rim)) + stroke(f"M{x - r} {y}h{2 * r}M{x} {y - r}v{2 * r}", rim, 1.2)


def door(x, shape, colour, glass, w=22, h=40):
    return (
        shape(x, 0, w + 5, h + 3, WHITE)
        + shape(x, 0, w, h, shade(colour, -0.22))
        + shape(x, -h * 0.48, w - 9, h * 0.4, glass)
        + rect(x - w / 2 + 4, -h * 0.36, w - 8, h * 0.26, shade(colour, -0.36), 1)
        + disc(x + w / 2 - 3, -h * 0.43, 1.5, GOLD)
    )


def display(x, w, wares, glass, frame=WHITE):
    """A shop window from x, with icons on show."""
    shown = wares[: max(1, int(w / 16))]
    return (
        rect(x, -37, w, 26, glass, 2, rimmed(frame))
        + path(f"M{x + 3} -13l12-22h7l-12 22z", "#fff", 'opacity=".45"')
        + "".join(icon(name, cx, -21, 17) for name, cx in zip(shown, spread(len(shown), x + 1, x + w - 1)))
        + rect(x - 3, -12, w + 6, 3.5, shade(frame, -0.12), 1)
    )


def clock(x, y, r, rim=GOLD):
    marks = "".join(
        disc(x + r * 0.72 * math.cos(i * math.pi / 6), y + r * 0.72 * math.sin(i * math.pi / 6), r * 0.055, INK)
        for i in range(12)
    )
    return (
        disc(x, y, r, WHITE, rimmed(rim, r * 0.22))
        + marks
        + stroke(f"M{x} {y - r * .58}V{y}l{r * .38} {r * .2}", INK, r * 0.13)
    )


def medallion(name, x, y, r, rim):
    return disc(x, y, r, WHITE, rimmed(rim, r * 0.2)) + icon(name, x, y, r * 1.45)


def acorn(x, y, size, nut="#d9933f", cap="#84553a"):
    """The railway's emblem."""
    body = (
        path("M-8-2h16q1 11-8 15q-9-4-8-15z", nut)
        + oval(-3.5, 3, 1.5, 3.5, "#fff", 0.4)
        + path("M-10.5 0q-1-9 10.5-9t10.5 9q-10.5 2-21 0z", cap)
        + stroke("M0-8q0-4 3-5", cap, 2.4)
    )
    return f'<g transform="translate({x},{y}) scale({size / 26:.3f})">{body}</g>'
