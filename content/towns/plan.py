"""The terms in which a town is described.

Streets and lots lie on the ground's own axes, in pixels: u runs down-right on the screen and v down-left.
Scenery and the camera's boundary are given as seen, in pixels from the world's origin with y up.
"""
import math
from dataclasses import dataclass
from typing import NamedTuple

from art.buildings.builder import Architecture
from art.draw import iso

STREET_HALF, ROAD_HALF = 58, 27
# Half the width and half the depth of each kind of lot.
HALF_SIZES = {
    "shop": (75, 75),
    "factory": (126, 92),
    "hall": (82, 70),
    "office": (52, 48),
    "company": (62, 56),
    "statue": (48, 48),
    "stall": (26, 20),
    "sign": (18, 14),
    "station": (128, 72),
}
TRACK_Y = 98  # in front of the station's middle
TRACK_HALF, TRACK_REACH = 34, 1400


def seen(u, v):
    x, y = iso(u, v)
    return x, -y


def on_land(x, y):
    """The ground point that is seen at (x, y)."""
    return x / 1.732 - y, -x / 1.732 - y


class Lot(NamedTuple):
    """A building's place. Its front faces down-left, or down-right if it is mirrored."""

    kind: str
    u: float
    v: float
    mirrored: bool

    def point(self, x, y):
        """The ground point at (x, y) of the building's own drawing."""
        return (self.u + y, self.v + x) if self.mirrored else (self.u + x, self.v + y)

    def street_point(self, x=0, short=0):
        """On the middle of the street in front, or `short` of it."""
        return self.point(x, HALF_SIZES[self.kind][1] + STREET_HALF - short)

    def corners(self, margin=0):
        w, d = (half + margin for half in HALF_SIZES[self.kind])
        return [self.point(x, y) for x, y in ((-w, -d), (w, -d), (w, d), (-w, d))]


def facing_left(kind, u, street_v):
    """A lot behind the street that runs along u at `street_v`."""
    return Lot(kind, u, street_v - STREET_HALF - HALF_SIZES[kind][1], False)


def facing_right(kind, street_u, v):
    """A lot behind the street that runs along v at `street_u`."""
    return Lot(kind, street_u - STREET_HALF - HALF_SIZES[kind][1], v, True)


class Water(NamedTuple):
    """A pond, a river or the sea, sunk into the land."""

    shore: tuple  # as seen
    depth: float  # of the bank
    bank: str
    colour: str
    rounded: bool = True
    verge: str = None  # the green that grows around it


class Landscape(NamedTuple):
    """The colours of a town's ground, and what grows on it."""

    ground: str
    earth: str  # of an empty plot
    walk: str
    road: str
    sky: str
    patch: str  # the ground's darker patches
    litter: tuple  # small drawings strewn flat on the ground
    growth: tuple  # (drawing, radius, height, count), planted wherever there is room


@dataclass(frozen=True)
class Town:
    id: int
    style: Architecture
    landscape: Landscape
    boundary: tuple  # left, bottom, right, top: what the camera may show
    route: tuple  # the customers' street, from the station to the exit
    lanes: tuple  # the other streets
    lots: tuple  # shops and stalls in the order of the route
    airships: tuple  # in the order of buying
    clouds: tuple
    waters: tuple
    landmarks: tuple  # (first rank, piece, x, y)
    additions: tuple  # for each rank, the pieces that are put wherever there is room
    sapling: tuple = None  # where the acorn from the old oak is planted
    fixed_ground: int = None  # the rank of the one ground picture of a town whose streets never change

    def all(self, kind):
        return [lot for lot in self.lots if lot.kind == kind]

    def one(self, kind):
        return self.all(kind)[0]

    @property
    def streets(self):
        return (self.route, *self.lanes)

    @property
    def stretches(self):
        """Every straight piece of street."""
        return [pair for street in self.streets for pair in zip(street, street[1:])]

    def built_on(self, margin=0):
        """The outlines of the track, the streets and the lots."""
        ends = (self.one("station").point(x, TRACK_Y) for x in (-TRACK_REACH, TRACK_REACH))
        return (
            [around(*ends, TRACK_HALF + margin)]
            + [around(a, b, STREET_HALF + margin) for a, b in self.stretches]
            + [lot.corners(margin) for lot in self.lots]
        )

    def shop_id(self, index):
        return self.id * 8 + index

    def along_route(self, point):
        """How far a customer has walked when it is nearest to a point."""
        walked, places = 0, []
        for a, b in zip(self.route, self.route[1:]):
            near = nearest(point, a, b)
            places.append((math.dist(point, near), walked + math.dist(a, near)))
            walked += math.dist(a, b)
        return min(places)[1]

    def route_point(self, walked):
        for a, b in zip(self.route, self.route[1:]):
            length = math.dist(a, b)
            if walked <= length:
                return tuple(p + (q - p) * walked / length for p, q in zip(a, b))
            walked -= length
        return self.route[-1]


def nearest(point, a, b):
    """The nearest point of a stretch that runs along an axis."""
    return tuple(min(max(p, min(s, t)), max(s, t)) for p, s, t in zip(point, a, b))


def around(a, b, margin):
    """The corners of the rectangle around a stretch."""
    (u0, u1), (v0, v1) = sorted((a[0], b[0])), sorted((a[1], b[1]))
    return [
        (u0 - margin, v0 - margin),
        (u1 + margin, v0 - margin),
        (u1 + margin, v1 + margin),
        (u0 - margin, v1 + margin),
    ]


def inside(point, polygon):
    x, y = point
    return (
        sum(
            (y0 > y) != (y1 > y) and x < x0 + (x1 - x0) * (y - y0) / (y1 - y0)
            for (x0, y0), (x1, y1) in zip(polygon, [*polygon[1:], polygon[0]])
        )
        % 2
        == 1
    )


def shoreline(water):
    points = list(water.shore)
    for _ in range(3 * water.rounded):
        points = [
            (a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)
            for a, b in zip(points, points[1:] + points[:1])
            for share in (0.25, 0.75)
        ]
    return points
