"""Isometric solids, painted from back to front.

+x runs down-right, +y down-left and z up, in pixels. A thing's front is its +y face; its side is its +x face.
"""
import math
import random
from typing import NamedTuple

from art.draw import SHADOW, at, icon, iso, on_ground, on_left_wall, on_right_wall, shade
from pipeline import Picture

WHITE, SNOW, WOOD, DARK_WOOD, IRON, STONE, BRICK = (
    "#fffdf7",
    "#f8fcff",
    "#c08a52",
    "#84553a",
    "#544c63",
    "#c9c2bb",
    "#c9694e",
)
LEAF, WATER, BRASS, FLAME = "#58ad45", "#62c8e8", "#f2b632", "#ff8a2b"
SIDE_SHADE, TOP_SHADE = -0.19, 0.22

_OUTLINE = (
    '<filter id="outline" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">'
    '<feGaussianBlur in="SourceAlpha" stdDeviation=".8"/>'
    '<feColorMatrix values="0 0 0 0 .33  0 0 0 0 .2  0 0 0 0 .2  0 0 0 5 0"/>'
    '<feComponentTransfer><feFuncA type="linear" slope=".62"/></feComponentTransfer>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
)


def outlined(body):
    return f'{_OUTLINE}<g filter="url(#outline)">{body}</g>' if body else ""


def mirror(body, mirrored=True):
    return f'<g transform="scale(-1,1)">{body}</g>' if mirrored else body


def turned(degrees, body):
    return f'<g transform="rotate({degrees:g})">{body}</g>'


def faded(opacity, body):
    return f'<g opacity="{opacity}">{body}</g>'


def path(outline, fill, more=""):
    return f'<path d="{outline}" fill="{fill}" {more}/>'


def stroke(outline, colour, width=1, more=""):
    return (
        f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
        f'stroke-linejoin="round" {more}/>'
    )


def disc(x, y, r, fill, more=""):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{fill}" {more}/>'


def trace(points):
    """The path through flat points."""
    return "M" + "L".join("%.1f %.1f" % point for point in points)


def spread(count, start, end):
    """The middles of `count` equal shares of a range."""
    return [start + (end - start) * (i + 0.5) / count for i in range(count)]


def between(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def lit(colour, nx, ny, nz):
    """A colour on a surface with this normal."""
    length = math.hypot(nx, ny, nz) or 1
    return shade(colour, (SIDE_SHADE * nx + TOP_SHADE * nz * (0.55 if nx or ny else 1)) / length)


class Frame(NamedTuple):
    """How far a picture reaches from its origin: to either side, above and below."""

    side: float
    above: float
    below: float

    def picture(self, body, density=1.5):
        height = self.above + self.below
        return Picture(2 * self.side, height, at(self.side, self.above, body), density, (0.5, self.below / height))


class Block(NamedTuple):
    """A box: its rear bottom corner and its size."""

    x: float
    y: float
    z: float
    w: float
    d: float
    h: float

    right = property(lambda self: self.x + self.w)
    front = property(lambda self: self.y + self.d)
    top = property(lambda self: self.z + self.h)
    cx = property(lambda self: self.x + self.w / 2)
    cy = property(lambda self: self.y + self.d / 2)

    def above(self, h, inset=0):
        """The block that stands on this one."""
        return Block(self.x + inset, self.y + inset, self.top, self.w - 2 * inset, self.d - 2 * inset, h)


class Sketch:
    """A drawing in progress. What is added later covers what was added earlier."""

    def __init__(self):
        self.random = random.Random(7)
        self._floor = []
        self._parts = []
        self._air = []

    def svg(self, mirrored=False):
        return mirror("".join(self._floor) + outlined("".join(self._parts)) + "".join(self._air), mirrored)

    # Flat drawings, put in place.

    def add(self, body):
        self._parts.append(body)

    def floor(self, body):
        """On the ground under everything, without an outline."""
        self._floor.append(on_ground(body))

    def air(self, x, y, z, body):
        """Over everything, without an outline: smoke, glow and sparkle."""
        self._air.append(at(*iso(x, y, z), body))

    def upright(self, x, y, z, body, scale=1):
        self.add(at(*iso(x, y, z), body, scale))

    def level(self, z, body):
        self.add(at(0, -z, on_ground(body)))

    def on_front(self, block, body):
        """The origin is the wall's bottom left corner, so heights are negative."""
        self.add(on_left_wall(block.x, block.front, block.z, body))

    def on_side(self, block, body):
        self.add(on_right_wall(block.right, block.front, block.z, body))

    def icon(self, name, x, y, z, size, tilt=0):
        """An icon standing on a point."""
        self.upright(x, y, z + size * 0.42, outlined(turned(tilt, icon(name, 0, 0, size))))

    def shadow(self, x, y, w, d, r=8):
        self.floor(
            f'<rect x="{x - 3}" y="{y - 3}" width="{w + 15}" height="{d + 9}" rx="{r}" fill="{SHADOW}" opacity=".16"/>'
        )

    # Solids.

    def face(self, points, fill, edge=None):
        self.add(
            path(
                trace(iso(*point) for point in points) + "z",
                fill,
                f'stroke="{edge or fill}" stroke-width=".7" stroke-linejoin="round"',
            )
        )

    def line(self, points, colour, width=1, more=""):
        self.add(stroke(trace(iso(*point) for point in points), colour, width, more))

    def box(self, x, y, z, w, d, h, colour, top=None):
        b = Block(x, y, z, w, d, h)
        edge = shade(colour, -0.3)
        self.face(
            [(x, b.front, z), (b.right, b.front, z), (b.right, b.front, b.top), (x, b.front, b.top)], colour, edge
        )
        self.face(
            [(b.right, y, z), (b.right, b.front, z), (b.right, b.front, b.top), (b.right, y, b.top)],
            shade(colour, SIDE_SHADE),
            edge,
        )
        self.face(
            [(x, y, b.top), (b.right, y, b.top), (b.right, b.front, b.top), (x, b.front, b.top)],
            top or shade(colour, TOP_SHADE),
            edge,
        )
        return b

    def post(self, x, y, z, h, colour=DARK_WOOD, width=4):
        return self.box(x - width / 2, y - width / 2, z, width, width, h, colour)

    def lathe(self, x, y, z, profile, colours, facets=24, top=None):
        """A solid of revolution through (radius, height) pairs. Several colours make upright stripes."""
        colours = [colours] if isinstance(colours, str) else colours
        step = 2 * math.pi / facets
        for (r0, h0), (r1, h1) in zip(profile, profile[1:]):
            for i in range(facets):
                a, b = step * (i - 0.5), step * (i + 0.5)
                normal = ((h1 - h0) * math.cos(step * i), (h1 - h0) * math.sin(step * i), r0 - r1)
                if sum(normal) > -1e-6:
                    corners = ((r0, a, h0), (r0, b, h0), (r1, b, h1), (r1, a, h1))
                    self.face(
                        [(x + r * math.cos(t), y + r * math.sin(t), z + h) for r, t, h in corners],
                        lit(colours[i % len(colours)], *normal),
                    )
        r, h = profile[-1]
        if r > 0:
            rim = [
                (x + r * math.cos(step * (i + 0.5)), y + r * math.sin(step * (i + 0.5)), z + h) for i in range(facets)
            ]
            self.face(rim, top or shade(colours[0], TOP_SHADE))
        return z + h

    def cylinder(self, x, y, z, r, h, colours, top=None, facets=24):
        return self.lathe(x, y, z, [(r, 0), (r, h)], colours, facets, top)

    def cone(self, x, y, z, r, h, colours, facets=24):
        return self.lathe(x, y, z, [(r, 0), (r * 0.42, h * 0.5), (0, h)], colours, facets)

    def dome(self, x, y, z, r, colours, h=None):
        angles = [math.pi / 2 * i / 6 for i in range(6)]
        h = h or r * 1.15
        return self.lathe(x, y, z, [(r * math.cos(a), h * math.sin(a)) for a in angles] + [(0, h)], colours)

    def onion(self, x, y, z, r, colours):
        shape = ((0.78, 0), (0.97, 0.28), (1, 0.55), (0.88, 0.9), (0.6, 1.25), (0.25, 1.55), (0.07, 1.85), (0, 2.2))
        return self.lathe(x, y, z, [(r * a, r * b) for a, b in shape], colours)

    def ball(self, x, y, z, r, colour):
        """A sphere around a point."""
        self.upright(
            x,
            y,
            z,
            disc(0, 0, r, shade(colour, -0.16))
            + disc(-r * 0.12, -r * 0.12, r * 0.83, colour)
            + disc(-r * 0.36, -r * 0.4, r * 0.22, shade(colour, 0.55)),
        )

    def band(self, x, y, z, r, colour, width=2, more=""):
        """The near half of a ring around a round solid."""
        self.upright(
            x,
            y,
            z,
            stroke(f"M{-r * 1.22:.1f} 0A{r * 1.22:.1f} {r * .707:.1f} 0 0 0 {r * 1.22:.1f} 0", colour, width, more),
        )
