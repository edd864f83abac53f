"""The lucky wheel: its face of four sectors, the rim that it turns in, and the pointer."""
from pipeline import Picture

from .draw import CREAM, GOLD, RED, at, icon, oval, shade
from .kit import WHITE, acorn_coin, polar, research_flask, shape, stroke

FACE, RIM = 480, 560
# Clockwise from the top.
SECTORS = ("#c9a4ee", "#7fcdf5", "#ff9d8a", "#9bdc78")
BULBS = 20


def _face():
    r = FACE / 2
    body = ""
    for index, colour in enumerate(SECTORS):
        for reach, fill in ((r, colour), (r * .42, shade(colour, .3))):
            start, end = polar(reach, index * 90, r), polar(reach, index * 90 + 90, r)
            body += f'<path d="M{r} {r}L{start}A{reach} {reach} 0 0 1 {end}z" fill="{fill}"/>'
    return Picture(FACE, FACE, body + stroke(f"M{r} 0V{FACE}M0 {r}H{FACE}", CREAM, 7))


def _rim():
    r = RIM / 2

    def ring(radius, colour, width, drop=0):
        return f'<circle cx="{r}" cy="{r + drop}" r="{radius}" fill="none" stroke="{colour}" stroke-width="{width}"/>'

    body = ring(253, shade(RED, -.35), 40, 6) + ring(253, RED, 40) + ring(235, GOLD, 7)
    for bulb in range(BULBS):
        x, y = polar(255, bulb * 360 / BULBS, r).split()
        body += oval(x, y, 13, 13, GOLD, .35) + oval(x, y, 8, 8, WHITE if bulb % 2 else GOLD)
    hub = oval(r, r + 4, 54, 54, "#3c1e3c", .2) + oval(r, r, 53, 53, CREAM)
    return Picture(RIM, RIM, body + hub + f'<g transform="translate({r - 48} {r - 48})">{acorn_coin()}</g>')


def _pointer():
    drop = "M40 96L17 48A26 26 0 1 1 63 48z"
    return Picture(80, 104, shape(drop, "#c4740c", 12) + shape(drop, GOLD, 3) + oval(40, 36, 10, 10, RED))


def build(pack):
    pack.picture("wheel", "face", _face())
    pack.picture("wheel", "rim", _rim())
    pack.picture("wheel", "pointer", _pointer())
    # The wheel shows all prizes but gold enlarged, so the coins fill their picture where a gem leaves a margin.
    coins = "".join(at(x, y, acorn_coin(), .64) for x, y in ((0, 38), (42, 38), (21, 4)))
    pack.picture("wheel", "gold", Picture(104, 104, coins))
    pack.picture("wheel", "diamond", Picture(104, 104, icon("gem-stone", 52, 52, 58), density=2.5))
    pack.picture("wheel", "research", Picture(104, 104, at(24, 24, research_flask(), .58), density=2.5))
