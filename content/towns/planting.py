"""Finds room for a town's scenery, so that nothing stands in the way or hides a street or a shop."""
import functools
import math
import random
from typing import NamedTuple

from art.buildings.scenery import PIECES
from pipeline import ContentError

from .plan import HALF_SIZES, STREET_HALF, inside, nearest, on_land, seen, shoreline

CELL = 12
RANKS = 5
BUILDING_HEIGHTS = {
    "shop": 150,
    "factory": 120,
    "hall": 130,
    "office": 80,
    "company": 140,
    "statue": 90,
    "stall": 60,
    "sign": 90,
    "station": 110,
}
KERB = STREET_HALF + 7
FURNITURE = ((1, "lamp"), (2, "flower_tub"), (3, "bench"), (2, "lamp"), (3, "flower_tub"), (4, "flower_tub"))


class Placed(NamedTuple):
    """A piece of scenery, as seen, from its first rank on."""

    rank: int
    piece: str
    x: float
    y: float
    mirrored: bool = False


def _cells(polygon):
    xs, ys = zip(*polygon)
    return {
        (i, j)
        for i in range(int(min(xs) // CELL), int(max(xs) // CELL) + 1)
        for j in range(int(min(ys) // CELL), int(max(ys) // CELL) + 1)
        if inside(((i + 0.5) * CELL, (j + 0.5) * CELL), polygon)
    }


@functools.cache
def _shape(radius, height):
    """The cells of a thing's foot, stretched up to a height, around the origin."""
    reach = int(radius * 1.2 // CELL) + 1
    foot = {
        (i, j)
        for i in range(-reach, reach + 1)
        for j in range(-reach, reach + 1)
        if math.hypot(i / 1.2, j / 0.7) * CELL <= radius + 2
    }
    return {(i, j + up) for i, j in foot for up in range(max(0, int((height - radius * 0.7) // CELL)) + 1)}


def _at(x, y, radius, height=0):
    column, row = int(x // CELL), int(y // CELL)
    return ((column + i, row + j) for i, j in _shape(radius, height))


class Planting:
    """A town's scenery: `pieces` are objects of their own; `growth` is drawn into the ground picture."""

    def __init__(self, town):
        self._town = town
        self._random = random.Random(town.id)
        self._in_view = set()  # what nothing may cover
        self._taken = set()  # where nothing may stand
        self._hidden = set()  # what buildings cover
        self._reserve_town()
        self.pieces = [Placed(*landmark) for landmark in town.landmarks]
        for placed in self.pieces + ([Placed(0, "sapling_4", *town.sapling)] if town.sapling else []):
            self._reserve(placed)
        self._furnish_streets()
        self._hang_bunting()
        self._add_pieces()
        self.growth = self._grow()

    def at_rank(self, rank):
        sapling = [Placed(rank, f"sapling_{rank}", *self._town.sapling)] if self._town.sapling else []
        return [placed for placed in self.pieces if placed.rank <= rank] + sapling

    def _reserve_town(self):
        town = self._town
        for area in town.built_on(4):
            self._in_view |= _cells([seen(*corner) for corner in area])
        for lot in town.lots:
            foot = _cells([seen(*corner) for corner in lot.corners(-HALF_SIZES[lot.kind][1] * 0.2)])
            self._hidden |= {(i, j + up) for i, j in foot for up in range(BUILDING_HEIGHTS[lot.kind] // CELL)}
        sign = town.one("sign")
        self._hidden.update(_at(*seen(sign.u, sign.v), 56, 130))
        for x, y in town.airships:
            self._hidden.update(_at(x, y - 50, 66, 110))
        self._taken |= self._in_view
        for water in town.waters:
            self._taken |= _cells(shoreline(water))

    def _reserve(self, placed):
        piece = PIECES[placed.piece]
        self._taken.update(_at(placed.x, placed.y, piece.radius + 4))
        self._in_view.update(_at(placed.x, placed.y, piece.radius, piece.height * 0.5))
        self._hidden.update(_at(placed.x, placed.y, piece.radius * 0.8, piece.height * 0.8))

    def _has_room(self, x, y, radius, height):
        return self._taken.isdisjoint(_at(x, y, radius)) and self._in_view.isdisjoint(_at(x, y, radius, height))

    def _furnish_streets(self):
        """Lamps, tubs and benches along the near kerbs."""
        town, count = self._town, 0
        shores = [shoreline(water) for water in town.waters]
        for a, b in town.stretches:
            along_v, length = a[0] == b[0], math.dist(a, b)
            for step in range(40, int(length), 72):
                u, v = (p + (q - p) * step / length for p, q in zip(a, b))
                spot = (u + KERB, v) if along_v else (u, v + KERB)
                x, y = seen(*spot)
                blocked = (
                    any(
                        math.dist(spot, nearest(spot, *other)) < KERB + 18
                        for other in town.stretches
                        if other != (a, b)
                    )
                    or any(inside(spot, lot.corners(14)) for lot in town.lots)
                    or any(inside((x, y), shore) for shore in shores)
                )
                if not blocked and self._in_sight(x, y) and (x // CELL, y // CELL) not in self._hidden:
                    self.pieces.append(Placed(*FURNITURE[count % len(FURNITURE)], x, y, along_v))
                    self._taken.update(_at(x, y, 14))
                    self._in_view.update(_at(x, y, 12))
                    count += 1

    def _hang_bunting(self):
        """Across the route, wherever it is clear of buildings and corners."""
        town, last = self._town, -math.inf
        for walked in range(60, int(town.along_route(town.route[-1])), 20):
            point = town.route_point(walked)
            near = [(a, b) for a, b in town.stretches if math.dist(point, nearest(point, a, b)) < 90]
            x, y = seen(*point)
            clear = not any(inside(point, lot.corners(STREET_HALF + 20)) for lot in town.lots)
            dry = not any(inside((x, y), shoreline(water)) for water in town.waters)
            if clear and dry and len(near) == 1 and walked > last + 260 and self._in_sight(x, y):
                self.pieces.append(
                    Placed(3 + len(self.pieces) % 2, "bunting", x, y, point[0] == near[0][0][0] == near[0][1][0])
                )
                last = walked

    def _in_sight(self, x, y, margin=0):
        left, bottom, right, top = self._town.boundary
        return left + margin < x < right - margin and bottom + margin < y < top - 2 * margin

    def _spot(self):
        left, bottom, right, top = self._town.boundary
        return round(self._random.uniform(left - 10, right + 10)), round(self._random.uniform(bottom - 40, top))

    def _spot_by(self, point):
        return tuple(round(along + self._random.uniform(-50, 50)) for along in point)

    def _from_street(self, x, y):
        point = on_land(x, y)
        return min(math.dist(point, nearest(point, a, b)) for a, b in self._town.stretches)

    def _add_pieces(self):
        """The largest choose first, each as near to a street as it can."""
        spots = [spot for spot in (self._spot() for _ in range(5000)) if self._in_sight(*spot, 45)]
        spots.sort(key=lambda spot: self._from_street(*spot) + self._random.uniform(0, 150))
        wanted = [(rank, name) for rank, names in enumerate(self._town.additions) for name in names]
        for rank, name in sorted(wanted, key=lambda entry: -PIECES[entry[1]].radius):
            piece = PIECES[name]
            for x, y in spots:
                if (
                    self._in_sight(x, y + piece.height, 45)
                    and self._has_room(x, y, piece.radius, piece.height * 0.9)
                    and self._hidden.isdisjoint(_at(x, y, piece.radius * 0.8, piece.height * 0.6))
                ):
                    self.pieces.append(Placed(rank, name, x, y, self._random.random() < 0.5))
                    self._reserve(self.pieces[-1])
                    break
            else:
                raise ContentError(f"town {self._town.id}: there is no room left for a {name}")

    def _grow(self):
        """(kind, x, y, scale), from the back to the front. Growth is thickest far from the streets."""
        grown, verges = [], [point for water in self._town.waters if water.verge for point in shoreline(water)]
        for kind, (_, radius, height, count) in enumerate(self._town.landscape.growth):
            goal = len(grown) + count
            for _ in range(count * 60):
                scale = self._random.choice((0.85, 1, 1.15))
                x, y = (
                    self._spot_by(self._random.choice(verges))
                    if verges and self._random.random() < 0.2
                    else self._spot()
                )
                if (
                    len(grown) < goal
                    and self._has_room(x, y, radius * scale, height * scale)
                    and self._from_street(x, y) > self._random.uniform(radius * radius / 30, radius * 6)
                ):
                    grown.append((kind, x, y, scale))
                    self._taken.update(_at(x, y, radius * scale * 0.75))
        return sorted(grown, key=lambda plant: -plant[2])
