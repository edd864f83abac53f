"""What the game's rules need of a town's geometry. A slip here would stall customers or cars without a word."""
import itertools
import math

from art.buildings import stalls
from catalogue import COMPANY_TOWNS
from pipeline import ContentError
from tables.ornaments import MOST_OF_A_KIND

from . import paths
from .plan import STREET_HALF, around, inside, on_land, seen, shoreline

SHOP_COUNT = 8
HUD_TOP, HUD_BOTTOM, EDGE = 130, 150, 50
# The camera rests at the bottom of the boundary, in the middle unless the boundary stops it, showing so much.
SCREEN_WIDTH, SCREEN_HEIGHT = 720, 1280
# How far the statue's diamonds rise above its lot.
STATUE_TAGS = 220
OUT_OF_SIGHT = 40
# The HUD where the camera rests, in pixels from the screen's top left (left, right, top, bottom), with every button of
# its two columns showing.
HUD_BOXES = {
    "counters": (0, 720, 0, 90),
    "Quests": (18, 110, 118, 222),
    "Sign in": (18, 110, 243, 345),
    "Store": (18, 110, 368, 465),
    "Gift": (18, 110, 480, 590),
    "Boost": (610, 700, 118, 222),
    "Express": (610, 700, 243, 345),
    "menu": (0, 720, 1160, 1280),
}
# The labels that a lot carries, about its place on the screen (left, right, top, bottom), as the templates put them.
# The town hall has none: its research bar floats high above it.
LABELS = {
    "shop": {"price": (-75, 75, -40, 40), "sign": (-94, 98, -157, -115)},
    "statue": {"diamonds": (-45, 60, -220, -100), "tag": (-73, 73, -158, -122)},
    **{kind: {"tag": (-75, 75, 32, 64)} for kind in ("office", "company")},
}
# A label still reads with so many square pixels of it under a button.
HIDDEN_AREA = 300


def _overlap(a, b):
    return all(
        max(min(p[axis] for p in a), min(p[axis] for p in b)) < min(max(p[axis] for p in a), max(p[axis] for p in b))
        for axis in (0, 1)
    )


def _connected(items, touch):
    reached = [items[0]]
    for item in reached:
        reached += [other for other in items if other not in reached and touch(item, other)]
    return len(reached) == len(items)


def _lot_problems(town):
    left, bottom, right, top = town.boundary
    for kind, count in {
        "shop": SHOP_COUNT,
        "station": 1,
        "factory": 1,
        "hall": 1,
        "office": 1,
        "statue": 1,
        "sign": 1,
        "company": int(town.id in COMPANY_TOWNS),
    }.items():
        if len(town.all(kind)) != count:
            yield f"needs {count} of '{kind}'"
    for a, b in itertools.combinations(town.lots, 2):
        if _overlap(a.corners(), b.corners()):
            yield f"{a} overlaps {b}"
    for lot in town.lots:
        x, y = seen(lot.u, lot.v)
        if not (left + EDGE <= x <= right - EDGE and bottom + HUD_BOTTOM <= y <= top - HUD_TOP - 100):
            yield f"{lot} is too near the edge, where the HUD would hide it"
        if any(_overlap(lot.corners(), around(a, b, STREET_HALF)) for a, b in town.stretches):
            yield f"{lot} stands on a street"
        if any(inside(seen(*corner), shoreline(water)) for water in town.waters for corner in lot.corners()):
            yield f"{lot} stands in the water"
    x, y = seen(*town.one("statue")[1:3])
    middle, rest_top = min(max(0, left + SCREEN_WIDTH / 2), right - SCREEN_WIDTH / 2), bottom + SCREEN_HEIGHT
    if abs(x - middle) < SCREEN_WIDTH / 2 and rest_top - HUD_TOP < y + STATUE_TAGS and y < rest_top:
        yield "the statue's diamonds are under the HUD where the camera rests"


def _label_problems(town):
    left, bottom, right, _ = town.boundary
    middle, rest_top = min(max(0, left + SCREEN_WIDTH / 2), right - SCREEN_WIDTH / 2), bottom + SCREEN_HEIGHT
    for lot in town.lots:
        x, y = seen(lot.u, lot.v)
        at_x, at_y = x - middle + SCREEN_WIDTH / 2, rest_top - y
        for label, (l, r, t, b) in LABELS.get(lot.kind, {}).items():
            for name, (hl, hr, ht, hb) in HUD_BOXES.items():
                width = min(at_x + r, hr) - max(at_x + l, hl)
                height = min(at_y + b, hb) - max(at_y + t, ht)
                if width > 0 and height > 0 and width * height > HIDDEN_AREA:
                    yield f"{lot}'s {label} is under the HUD's {name} where the camera rests"


def _walker_problems(town):
    area, shops = paths.walkable(town), town.all("shop")
    if not _connected(area, _overlap):
        yield "the walks are not one connected area"
    points = [point for lot in shops for point in paths.shop_points(lot)[:2]] + paths.crowd_points(town)
    points += [point for lot in town.all("stall") for point in paths.stall_points(lot)] + [
        paths.sign_point(town.one("sign"))
    ]
    for point in points:
        if not any(inside(point, polygon) for polygon in area):
            yield f"customers cannot reach {point}"
    walked = [town.along_route(lot.street_point()) for lot in (*shops, town.one("sign"))]
    if walked != sorted(set(walked)):
        yield "the shops, and then the sign, must follow the route from the station to the exit"
    if any(paths.stall_place(town, stall) < 0 for stall in town.all("stall")):
        yield "a stall stands before the first shop"
    left, bottom, right, top = town.boundary
    x, y = seen(*town.route[-1])
    if left - OUT_OF_SIGHT < x < right + OUT_OF_SIGHT and bottom - 3 * OUT_OF_SIGHT < y < top + OUT_OF_SIGHT:
        yield "the exit is in sight"
    if math.dist(town.route[0], town.one("station")[1:3]) > 220:
        yield "the route must start beside the station"


def _car_problems(town):
    for a, b in town.stretches:
        if (a[0] == b[0]) == (a[1] == b[1]):
            yield f"the street from {a} to {b} must run along u or v, the only ways a car can face"
    lines = paths.car_lines(town)
    if not _connected(lines, lambda a, b: set(a) & set(b)):
        yield "a street or a bay is not joined to the others"
    for lot in town.all("shop"):
        if not any(paths.shop_points(lot)[2] in line for line in lines):
            yield f"cars cannot reach {lot}"


def _scenery_problems(town):
    most = MOST_OF_A_KIND[town.id]
    if len(town.all("stall")) < most * len(stalls.KINDS) or len(town.airships) < most:
        yield f"needs room for {most} ornaments of each kind"
    for _, piece, x, y in town.landmarks + (((0, "sapling", *town.sapling),) if town.sapling else ()):
        if any(inside(on_land(x, y), area) for area in town.built_on()):
            yield f"the {piece} at ({x}, {y}) stands on a street, a lot or the track"


def check(town):
    for rule in (_lot_problems, _label_problems, _car_problems, _walker_problems, _scenery_problems):
        if problems := list(rule(town)):
            raise ContentError(f"town {town.id}: " + "; ".join(problems))
