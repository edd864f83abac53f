"""Walls, roofs and awnings in the architecture of one town."""
import math
from typing import Callable, NamedTuple

from art.draw import GOLD, on_left_wall, rect, shade

from . import facades
from .sketch import DARK_WOOD, SIDE_SHADE, SNOW, STONE, WHITE, Block, Sketch, between, disc, faded, lit, path, spread


class Architecture(NamedTuple):
    material: Callable
    window: Callable
    opening: Callable
    glass: str
    roofing: str
    wall: str  # the colours of the public buildings
    roof: str
    accent: str
    snowy: bool = False


MEADOW = Architecture(
    facades.timber, facades.cottage_window, facades.arch, "#bfe9f5", "tiles", "#fdf0d5", "#d9604a", "#3f9a6b"
)
OASIS = Architecture(
    facades.adobe, facades.desert_window, facades.pointed_arch, "#7a5648", "tiles", "#fbe6c2", "#2fb0b0", "#e07a3c"
)
CANYON = Architecture(
    facades.planks, facades.frontier_window, facades.square, "#bfe9f5", "ribs", "#ecc98f", "#4fa596", "#b8473b"
)
HARBOUR = Architecture(
    facades.battens, facades.harbour_window, facades.arch, "#ffe29a", "tiles", "#cf5348", "#40608f", "#2f7f8f", True
)

# Cross-sections of roofs: (share of the span, share of the rise), from the far eave to the near one.
GABLE = ((0, 0), (0.5, 1), (1, 0))
GAMBREL = ((0, 0), (0.17, 0.66), (0.5, 1), (0.83, 0.66), (1, 0))
BARREL = tuple((0.5 - 0.5 * math.cos(math.pi * i / 8), math.sin(math.pi * i / 8)) for i in range(9))
SWEPT = ((0, 0), (0.28, 0.34), (0.5, 1), (0.72, 0.34), (1, 0))
HULL = ((0, 0), (0.08, 0.42), (0.25, 0.78), (0.5, 1), (0.75, 0.78), (0.92, 0.42), (1, 0))
LEAN_TO = ((0, 1), (1, 0))


class Builder(Sketch):
    """A sketch of a building."""

    def __init__(self, style):
        super().__init__()
        self.style = style

    # Walls.

    def walls(self, block, colour, material=None):
        material = material or self.style.material
        if block.z == 0:
            self.shadow(block.x, block.y, block.w, block.d)
        self.box(*block, colour)
        for paint, width, tone in (
            (self.on_front, block.w, colour),
            (self.on_side, block.d, shade(colour, SIDE_SHADE)),
        ):
            plinth = rect(0, -6, width, 6, shade(STONE, -0.12)) if block.z == 0 else ""
            paint(
                block,
                material(width, block.h, tone) + plinth + rect(0, -block.h, width, 7, "#3c1e3c", 0, 'opacity=".1"'),
            )
        return block

    def windows(self, block, accent, front=True, sill=10):
        for paint, width in ((self.on_side, block.d), (self.on_front, block.w))[: 2 if front else 1]:
            paint(
                block,
                "".join(self.style.window(x, -sill, accent) for x in spread(max(1, int(width / 31)), 3, width - 3)),
            )

    def storey(self, block, colour, accent, material=None):
        self.walls(block, colour, material)
        self.windows(block, accent, sill=(block.h - 24) / 2)
        return block

    def door(self, block, x, colour, w=22, h=40):
        self.on_front(block, facades.door(x - block.x, self.style.opening, colour, self.style.glass, w, h))

    def cornice(self, block, colour, h=4, out=3):
        return self.box(*block.above(h, -out), colour)

    def round_windows(self, x, y, z, r, accent):
        """Two windows on a round tower."""
        self.on_front(Block(x, y, z, 0, r - 1, 0), self.style.window(0, 0, accent))
        self.on_side(Block(x, y, z, r - 1, 0, 0), self.style.window(0, 0, accent))

    # Roofs. Each returns the height of its top.

    def slope(self, eave_a, eave_b, top_b, top_a, colour, roofing, snow=0):
        """One plane of a roof. `snow` is the share of it, from the top, that lies under snow."""

        def point(along, up):
            return between(between(eave_a, eave_b, along), between(top_a, top_b, along), up)

        self.face([eave_a, eave_b, top_b, top_a], colour)
        rows = max(1, round(math.dist(point(0.5, 0), point(0.5, 1)) / 10))
        columns = max(2, round(math.dist(eave_a, eave_b) / 12))
        if roofing == "tiles":
            for row in range(rows):
                low, high = row / rows, (row + 1) / rows
                for i in range(columns + 1):
                    a, b = (min(1, max(0, (i + k - row % 2 / 2) / columns)) for k in (0, 1))
                    if a < b:
                        self.face(
                            [point(a, low), point(b, low), point(b, high), point(a, high)],
                            shade(colour, self.random.choice((-0.06, 0, 0, 0.05, 0.11))),
                        )
                self.line([point(0, high), point(1, high)], shade(colour, -0.2), 1)
        elif roofing in ("ribs", "glass"):
            for i in range(columns + 1):
                self.line(
                    [point(i / columns, 0), point(i / columns, 1)],
                    WHITE if roofing == "glass" else shade(colour, -0.18),
                    1.5,
                )
        elif roofing == "boards":
            for row in range(rows + 1):
                self.line([point(0, row / rows), point(1, row / rows)], shade(colour, -0.22), 1.2)
        elif roofing == "thatch":
            for _ in range(rows * columns * 2):
                along, up = self.random.random(), self.random.uniform(0, 0.8)
                self.line(
                    [point(along, up), point(along, up + 0.2)], shade(colour, self.random.choice((-0.14, 0.22))), 1.2
                )
        if snow:
            drifts = [(0.3 * abs(math.sin(i / 40 * columns * 1.1)) + 0.1 * math.sin(i * 0.3)) / rows for i in range(41)]
            hem = [point(i / 40, max(0, 1 - snow - drift) if snow < 1 else 0) for i, drift in enumerate(drifts)]
            white = SNOW if eave_a[1] == eave_b[1] else "#e2edf9"
            self.line(hem, "#c5d8ee", 4)
            self.face(hem + [top_b, top_a], white)
            self.line([top_a] + hem + [top_b, top_a], white, 2.2)

    def roof(
        self, block, rise, colour, wall, profile=GABLE, gable_front=False, roofing=None, eave=7, trim=None, snow=True
    ):
        """A ridged roof. Its gable is in the side wall, or in the front one."""
        span, length = (block.w, block.d) if gable_front else (block.d, block.w)

        def point(across, along, height):
            dx, dy = (across, along) if gable_front else (along, across)
            return block.x + dx, block.y + dy, block.top + height

        section = [((span + 2 * eave) * share - eave, rise * up) for share, up in profile]
        slopes = list(zip(section, section[1:]))
        seen = [(a, b) for a, b in slopes if (a[1] - b[1]) + (b[0] - a[0]) > 0]
        for a, b in slopes:
            if (a, b) not in seen:
                self.face(
                    [
                        point(a[0], -eave, a[1]),
                        point(a[0], length + eave, a[1]),
                        point(b[0], length + eave, b[1]),
                        point(b[0], -eave, b[1]),
                    ],
                    shade(colour, -0.4),
                )
        end = [(0, 0)] + [(min(span, max(0, across)), height) for across, height in section] + [(span, 0)]
        self.face(
            [point(across, length, height) for across, height in end], wall if gable_front else shade(wall, SIDE_SHADE)
        )
        for a, b in seen:
            low, high = sorted((b, a), key=lambda p: p[1])
            fall, run = a[1] - b[1], b[0] - a[0]
            tone = lit(colour, fall, 0, run) if gable_front else lit(colour, 0, fall, run)
            cover = (
                0
                if not (snow and self.style.snowy)
                else 0.6
                if low[1] < 1 and len(slopes) < 3
                else float(low[1] > rise * 0.3)
            )
            self.slope(
                point(low[0], -eave, low[1]),
                point(low[0], length + eave, low[1]),
                point(high[0], length + eave, high[1]),
                point(high[0], -eave, high[1]),
                tone,
                roofing or self.style.roofing,
                cover,
            )
        trim = trim or (WHITE if self.style.snowy else shade(colour, -0.28))
        verge = [point(across, length + eave, height - 1.5) for across, height in section]
        self.line(verge + [point(section[-1][0], -eave, section[-1][1] - 1.5)], trim, 3.6)
        return block.top + rise

    def hip(self, block, rise, colour, taper=1, roofing=None, eave=7):
        """A roof that slopes on all sides: to a point or ridge, or with less `taper` to a flat top."""
        low = block.above(rise, -eave)
        high = low.above(0, min(low.w, low.d) / 2 * taper)
        lower, upper = (
            [(b.x, b.y, b.z), (b.right, b.y, b.z), (b.right, b.front, b.z), (b.x, b.front, b.z)] for b in (low, high)
        )
        for a, b in ((0, 1), (0, 3)):
            self.face([lower[a], lower[b], upper[b], upper[a]], SNOW if self.style.snowy else shade(colour, 0.1))
        for a, b, tone in ((1, 2, -0.16), (3, 2, 0.04)):
            self.slope(
                lower[a],
                lower[b],
                upper[b],
                upper[a],
                shade(colour, tone),
                roofing or self.style.roofing,
                0.55 * self.style.snowy,
            )
        self.face(upper, SNOW if self.style.snowy else shade(colour, 0.22))
        self.line([lower[2], upper[2]], shade(colour, 0.3), 1.6)
        self.line(lower[1:], shade(colour, -0.28), 3.4)
        return high.z

    def terrace(self, block, colour, floor=None, merlons=False):
        """A flat roof behind a low parapet."""
        rim = self.box(*block.above(6, -2), colour)
        deck = SNOW if self.style.snowy else floor or shade(colour, -0.05)
        self.level(
            rim.top,
            rect(block.x + 3, block.y + 3, block.w - 6, block.d - 6, shade(deck, -0.2))
            + rect(block.x + 7, block.y + 7, block.w - 10, block.d - 10, deck),
        )
        if merlons:
            xs, ys = (
                [start + (size - 7) * i / int(size / 17) for i in range(int(size / 17) + 1)]
                for start, size in ((rim.x, rim.w), (rim.y, rim.d))
            )
            for x, y in sorted(
                {(x, y) for x in xs for y in ys if x in (xs[0], xs[-1]) or y in (ys[0], ys[-1])},
                key=lambda p: (sum(p), p),
            ):
                self.box(x, y, rim.top, 7, 7, 5, colour)
        return rim.top

    def false_front(self, block, rise, colour, trim, body=""):
        """The tall flat board that makes a frontier shed look like a house."""
        w = block.w
        outline = (
            f"M0 0V{-rise * .55}h{w * .2}v{-rise * .2}h{w * .08}"
            f"Q{w / 2} {-rise * 1.3} {w * .72} {-rise * .75}h{w * .08}v{rise * .2}H{w}V0z"
        )
        for back in (5, 3.5, 2):
            self.add(
                on_left_wall(
                    block.x,
                    block.front - back,
                    block.top,
                    path(outline, shade(trim, -0.25), facades.rimmed(shade(trim, -0.25), 3)),
                )
            )
        self.add(on_left_wall(block.x, block.front, block.top, path(outline, colour, facades.rimmed(trim, 3)) + body))

    # Fittings.

    def awning(self, x, y, z, w, colour, other=WHITE, depth=12):
        stripes = 2 * round(w / 24) + 1
        for i in range(stripes):
            a, b, fill = x + w * i / stripes, x + w * (i + 1) / stripes, other if i % 2 else colour
            self.face([(a, y, z), (b, y, z), (b, y + depth, z - 7), (a, y + depth, z - 7)], shade(fill, 0.08))
            self.add(
                on_left_wall(
                    a,
                    y + depth,
                    z - 7,
                    path(f"M0 0h{b - a:.1f}v2a{(b - a) / 2:.1f} 4 0 0 1 {a - b:.1f} 0z", shade(fill, -0.1)),
                )
            )
        if self.style.snowy:
            self.line([(x + 2, y + 2, z), (x + w - 2, y + 2, z)], SNOW, 5)

    def porch(self, x, y, z, w, colour, depth=16):
        for along in (x + 2, x + w - 2):
            self.post(along, y + depth - 2, 0, z - 7, WHITE, 3)
        self.slope(
            (x, y + depth, z - 7),
            (x + w, y + depth, z - 7),
            (x + w, y, z),
            (x, y, z),
            colour,
            self.style.roofing,
            0.6 * self.style.snowy,
        )
        self.line([(x, y + depth, z - 8), (x + w, y + depth, z - 8), (x + w, y, z - 1)], shade(colour, -0.3), 2.6)

    def railing(self, a, b, colour=WHITE, h=11):
        for share in [0, *spread(int(math.dist(a, b) / 7), 0, 1), 1]:
            x, y, z = between(a, b, share)
            self.line([(x, y, z), (x, y, z + h)], colour, 1.5)
        self.line([(*a[:2], a[2] + h), (*b[:2], b[2] + h)], colour, 2.4)

    def chimney(self, x, y, z, h, colour="#c9694e", w=13):
        stack = self.walls(Block(x - w / 2, y - w / 2, z or 0.01, w, w, h), colour, facades.masonry)
        cap = self.cornice(stack, SNOW if self.style.snowy else shade(colour, -0.15), 4, 2)
        self.level(cap.top, rect(x - w / 2 + 2, y - w / 2 + 2, w - 4, w - 4, "#4a3540"))
        self.steam(x, y, cap.top + 4)

    def steam(self, x, y, z, size=1):
        puffs = ((0, -3, 4), (3, -10, 5.5), (9, -17, 7), (15, -19, 5))
        self.air(x, y, z, faded(0.78, "".join(disc(dx * size, dy * size, r * size, "#ffffff") for dx, dy, r in puffs)))

    def sparkle(self, x, y, z, size=6):
        self.air(x, y, z, path(f"M0 {-size}Q0 0 {size} 0Q0 0 0 {size}Q0 0 {-size} 0Q0 0 0 {-size}z", "#fffbe0"))

    def flag(self, x, y, z, colour, h=24):
        self.line([(x, y, z), (x, y, z + h)], DARK_WOOD, 1.8)
        self.upright(x, y, z + h, path("M1 1q6-2 10 1t10 2q-5 5-10 4t-10 3z", colour) + disc(0, -1, 2.2, GOLD))

    def garland(self, a, b, colours, lights=False, sag=7):
        """Bunting, or a string of lights."""

        def point(share):
            x, y, z = between(a, b, share)
            return x, y, z - 4 * sag * share * (1 - share)

        self.line([point(i / 10) for i in range(11)], DARK_WOOD, 0.9)
        for i, share in enumerate(spread(max(3, int(math.dist(a, b) / 10)), 0, 1)):
            colour = colours[i % len(colours)]
            self.upright(
                *point(share),
                disc(0, 2.5, 3, colour) + disc(-0.8, 1.7, 1, "#fff")
                if lights
                else path("M-3.6-1l7.2 2l-3.6 8z", colour),
            )
