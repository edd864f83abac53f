"""The land that a shop stands on: bare, fenced off for building, and paved ever more finely."""
import random

from art.draw import GOLD, RED, on_ground, rect, shade

from . import facades, props
from .builder import Builder
from .sketch import WHITE, WOOD, Block, Frame, disc, spread

HALF = 75
FRAME, COVER_FRAME = Frame(132, 78, 78), Frame(132, 104, 78)


def bare(earth, seed):
    """In ground coordinates, for the ground picture."""
    chance = random.Random(seed)
    clods = "".join(
        disc(
            chance.uniform(-60, 60),
            chance.uniform(-60, 60),
            chance.uniform(2, 6),
            shade(earth, chance.choice((-0.1, 0.2))),
        )
        for _ in range(26)
    )
    return (
        rect(-HALF + 2, -HALF + 2, 2 * HALF - 4, 2 * HALF - 4, earth, 12)
        + clods
        + rect(
            -64, -64, 128, 128, "none", 8, f'stroke="{WHITE}" stroke-width="3" stroke-dasharray="12 9" opacity=".75"'
        )
    )


def paving(colour, trim, rank):
    """In ground coordinates."""
    out = rect(-HALF, -HALF, 2 * HALF, 2 * HALF, shade(colour, -0.14) if rank < 3 else trim, 10) + rect(
        -71, -71, 142, 142, colour, 8
    )
    count, chance = (0, 4, 6, 8, 8)[rank], random.Random(rank)
    for i, x in enumerate(spread(count, -70, 70)):
        for j, y in enumerate(spread(count, -70, 70)):
            size = 140 / count - 2
            tone = shade(trim, 0.62) if rank == 4 and (i + j) % 2 else shade(colour, chance.choice((-0.04, 0.2, 0.35)))
            out += rect(round(x - size / 2, 1), round(y - size / 2, 1), round(size, 1), round(size, 1), tone, 3)
    return out


def paved(colour, trim, rank):
    return on_ground(paving(colour, trim, rank))


def building_site(style):
    s = Builder(style)
    corners = ((-64, 64), (-64, -64), (64, -64), (64, 64))
    for x, y in corners:
        s.post(x, y, 0, 22, WOOD)
    for a, b in zip(corners, corners[1:]):
        s.garland((*a, 20), (*b, 20), (GOLD, WHITE, RED), sag=5)
    for layer in range(3):
        for y in (-46, -36, -26)[: 3 - layer]:
            s.box(-44, y + 5 * layer, 5 * layer, 54, 9, 5, "#e0b070")
    s.walls(Block(26, -44, 0.01, 26, 22, 17), "#c9694e", facades.masonry)
    s.lathe(-40, 22, 0, [(17, 0), (9, 10), (0, 15)], "#ecd096", 12)
    props.barrel(s, 44, 4)
    s.icon("construction", 30, 48, 0, 36)
    return s
