"""A town's one opaque ground picture: land, water, railway, streets, empty plots, and all that grows wild."""
import random

from art.buildings import civic, nature, plots
from art.buildings.builder import Builder
from art.buildings.sketch import DARK_WOOD, IRON, WHITE, WOOD, disc, path, spread, stroke, trace
from art.draw import GOLD, at, on_ground, oval, rect, shade
from pipeline import Picture

from .plan import HALF_SIZES, ROAD_HALF, STREET_HALF, TRACK_HALF, TRACK_REACH, TRACK_Y, inside, seen, shoreline

BLEED = 4  # beyond the camera's boundary, against rounding


def _use(name, x, y, scale=1):
    return f'<use href="#{name}" transform="translate({x:.0f},{-y:.0f}) scale({scale})"/>'


def _define(prefix, drawings):
    return "<defs>" + "".join(f'<g id="{prefix}{i}">{drawing}</g>' for i, drawing in enumerate(drawings)) + "</defs>"


def _on_lot(lot, body):
    """From a building's own axes to the ground's."""
    return f'<g transform="matrix({"0 1 1 0" if lot.mirrored else "1 0 0 1"} {lot.u} {lot.v})">{body}</g>'


def _land(town, chance):
    land, (left, bottom, right, top) = town.landscape, town.boundary
    spots = [
        (chance.uniform(left, right), chance.uniform(bottom, top))
        for _ in range((right - left) * (top - bottom) // 3600)
    ]
    out = rect(left - BLEED, -top - BLEED, right - left + 2 * BLEED, top - bottom + 2 * BLEED, land.ground)
    for x, y in spots[::7]:
        r, tone = chance.uniform(40, 110), chance.choice(
            (shade(land.ground, 0.14), shade(land.ground, 0.08), land.patch)
        )
        out += "".join(
            oval(round(x + dx * r), round(dy * r - y), round(r * k), round(r * k * 0.55), tone)
            for dx, dy, k in ((0, 0, 1), (0.7, 0.25, 0.7), (-0.5, 0.3, 0.55))
        )
    return (
        out
        + _define("litter", land.litter)
        + "".join(_use(f"litter{chance.randrange(len(land.litter))}", x, y) for x, y in spots)
    )


def _water(town, index, chance):
    """The far bank is what shows of the shore's outline when the water is drawn lower than the land."""
    water = town.waters[index]
    shore = shoreline(water)
    outline = trace((x, -y) for x, y in shore) + "z"
    verge = stroke(outline, shade(water.verge, 0.3), 80) + stroke(outline, water.verge, 48) if water.verge else ""
    layers = max(1, round(water.depth / 14))
    bank = "".join(
        at(0, water.depth * i / layers, path(outline, shade(water.bank, (0, -0.12, 0.08)[i % 3] - 0.03 * i)))
        for i in range(layers)
    )
    xs, ys = zip(*shore)
    spots = (
        (chance.uniform(min(xs), max(xs)), chance.uniform(min(ys), max(ys)))
        for _ in range(int((max(xs) - min(xs)) * (max(ys) - min(ys)) / 7000))
    )
    ripples = "".join(
        at(round(x), round(-y), nature.ripple(shade(water.colour, 0.4)), 0.7)
        for x, y in spots
        if inside((x, y), shore) and inside((x, y + 16), shore)
    )
    surface = (
        path(outline, water.colour)
        + stroke(outline, shade(water.colour, 0.22), 26, f'clip-path="url(#water{index})"')
        + ripples
    )
    return (
        f'<clipPath id="water{index}">{path(outline, "#000")}</clipPath>'
        + verge
        + stroke(outline, shade(water.bank, 0.45), 12)
        + f'<g clip-path="url(#water{index})">{bank}{at(0, water.depth, surface)}</g>'
    )


def _railway(town):
    def strip(offset, width, colour):
        return stroke(f"M{-TRACK_REACH} {TRACK_Y + offset}H{TRACK_REACH}", colour, width)

    sleepers = "".join(rect(x, TRACK_Y - 23, 9, 46, "#9a7250", 2) for x in range(-TRACK_REACH, TRACK_REACH, 21))
    rails = "".join(strip(dy, 5, IRON) + strip(dy - 2, 2.4, "#d5d9e2") for dy in (-13, 14))
    ballast = shade(town.landscape.road, 0.3)
    return _on_lot(
        town.one("station"),
        strip(0, 2 * TRACK_HALF, shade(ballast, -0.1)) + strip(0, 2 * TRACK_HALF - 6, ballast) + sleepers + rails,
    )


def _pattern(name, base, size, body):
    tile = rect(0, 0, size, size, base) + body
    return f'<pattern id="{name}" width="{size}" height="{size}" patternUnits="userSpaceOnUse">{tile}</pattern>'


def _surfaces(town, rank, chance):
    """The patterns "walk" and "road": from trodden earth, through gravel and cobbles, to fine paving."""

    def grit(colour, count):
        return "".join(
            disc(
                chance.uniform(3, 93),
                chance.uniform(3, 93),
                chance.uniform(1, 2.6),
                shade(colour, chance.choice((-0.1, 0.25))),
            )
            for _ in range(count)
        )

    def slabs(colour, size, corner, accent=None):
        return "".join(
            rect(
                x + 1,
                y + 1,
                size - 2,
                size - 2,
                accent if accent and (x + y) // size % 2 else shade(colour, chance.choice((0, 0.1, 0.2))),
                corner,
            )
            for x in range(0, 96, size)
            for y in range(0, 96, size)
        )

    walk, road = town.landscape.walk, town.landscape.road
    road = shade(town.landscape.earth, 0.15) if rank == 0 else road
    walks = (
        grit(walk, 14),
        grit(walk, 30),
        slabs(walk, 32, 4),
        slabs(walk, 16, 3),
        slabs(walk, 16, 2, shade(town.style.accent, 0.72)),
    )
    roads = (grit(road, 26), grit(road, 90), grit(road, 90), slabs(road, 12, 4), slabs(road, 12, 3))
    return _pattern("walk", shade(walk, -0.06 * (rank > 1)), 96, walks[rank]) + _pattern(
        "road", shade(road, -0.08 * (rank > 2)), 96, roads[rank]
    )


def _streets(town, rank):
    land, lines = town.landscape, "".join(trace(street) for street in town.streets)
    kerb = GOLD if rank == 4 else shade(land.walk, 0.6 if rank else -0.07)
    out = stroke(lines, shade(land.walk, -0.2 if rank else -0.08), 2 * STREET_HALF + 6) + stroke(
        lines, "url(#walk)", 2 * STREET_HALF
    )
    out += stroke(lines, kerb, 2 * ROAD_HALF + 7) + stroke(lines, "url(#road)", 2 * ROAD_HALF)
    return out + (stroke(lines, WHITE, 3, 'stroke-dasharray="16 20" opacity=".7"') if rank in (1, 2) else "")


def _lots(town, rank):
    land, out = town.landscape, ""
    for index, lot in enumerate(town.lots):
        w, d = HALF_SIZES[lot.kind]
        if lot.kind == "shop":
            body = (
                plots.bare(land.earth, index) if town.fixed_ground is None else plots.paving(land.walk, land.road, rank)
            )
        else:
            body = rect(-w - 3, -d - 3, 2 * w + 6, 2 * d + 6, shade(land.walk, -0.14), 10) + rect(
                -w, -d, 2 * w, 2 * d + 4, "url(#walk)", 8
            )
        if lot.kind == "factory":
            body += rect(-w + 4, 0, 2 * w - 8, d, shade(land.road, 0.1), 4) + stroke(
                "".join(f"M{x - 24} 6v76M{x + 24} 6v76" for x in civic.BAYS), WHITE, 2.5
            )
        out += _on_lot(lot, body)
    return out


def _weeds(town, chance):
    """On the empty plots, until a shop's paving covers them."""
    spots = [lot.point(chance.uniform(-46, 52), chance.uniform(-46, 52)) for lot in town.all("shop") for _ in range(9)]
    return "".join(_use(f"litter{chance.randrange(len(town.landscape.litter))}", *seen(*spot), 1.2) for spot in spots)


def _bridges(town):
    """A timber deck with railings wherever a street crosses water."""
    s, shores = Builder(town.style), [shoreline(water) for water in town.waters]
    for a, b in town.stretches:
        axis, other = (0, 1) if a[1] == b[1] else (1, 0)

        def point(along, across, z=0, axis=axis, middle=a[other]):
            return (*(along, middle + across)[:: -1 if axis else 1], z)

        wet = [
            along
            for along in range(*sorted((a[axis], b[axis])), 10)
            if any(
                inside(seen(*point(along, side)[:2]), shore) for shore in shores for side in (-STREET_HALF, STREET_HALF)
            )
        ]
        if not wet:
            continue
        start, end, half = wet[0] - 16, wet[-1] + 16, STREET_HALF + 4
        for along in spread(4, start + 20, end - 20):
            s.line(
                [point(along, half), point((start + end) / 2 + (along - (start + end) / 2) * 1.5, half, -58)],
                DARK_WOOD,
                5,
            )
        s.face([point(start, half), point(end, half), point(end, half, -10), point(start, half, -10)], DARK_WOOD)
        for i, along in enumerate(range(start, end, 12)):
            s.face(
                [point(along, -half), point(along + 12, -half), point(along + 12, half), point(along, half)],
                shade(WOOD, 0.2 + 0.1 * (i % 2)),
                WOOD,
            )
        for side in (-half, half):
            s.railing(point(start, side), point(end, side), DARK_WOOD, 14)
    return s.svg()


def body(town, planting, rank):
    """Around the world's origin."""
    chance = random.Random(town.id)
    out = _land(town, chance) + "".join(_water(town, index, chance) for index in range(len(town.waters)))
    out += (
        _surfaces(town, rank, chance)
        + on_ground(_railway(town) + _streets(town, rank) + _lots(town, rank))
        + _bridges(town)
    )
    out += _weeds(town, random.Random(town.id)) if town.fixed_ground is None else ""
    out += _define("plant", [drawing for drawing, *_ in town.landscape.growth])
    return out + "".join(_use(f"plant{kind}", x, y, scale) for kind, x, y, scale in planting.growth)


def picture(town, planting, rank):
    left, bottom, right, top = town.boundary
    width, height = right - left + 2 * BLEED, top - bottom + 2 * BLEED
    return Picture(
        width,
        height,
        at(BLEED - left, BLEED + top, body(town, planting, rank)),
        1,
        ((BLEED - left) / width, (BLEED - bottom) / height),
    )
