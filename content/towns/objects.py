"""Writes a town's templates as lists of the kit parts in templates/town/, which hold all that the towns share."""
import collections
import itertools

import catalogue
from art.buildings import stalls, vehicles

from . import paths
from .pictures import piece_name
from .plan import TRACK_Y, seen

PIXELS_PER_UNIT = 100
TRAIN_STOP, LONGEST_TRAIN = -150, 6 * vehicles.CARRIAGE_PITCH


def _units(x, y):
    return f"{x / PIXELS_PER_UNIT:.3f} {y / PIXELS_PER_UNIT:.3f}"


def _world(point):
    return _units(*seen(*point))


def _local(lot, point):
    return _world((point[0] - lot.u, point[1] - lot.v))


def _order(y):
    return round(-y * 1000 / PIXELS_PER_UNIT)


def _tag(tag, children=(), **attributes):
    opening = " ".join([tag] + [f'{name}="{value}"' for name, value in attributes.items()])
    return f"<{opening}>\n" + "\n".join(children) + f"\n</{tag}>" if children else f"<{opening}/>"


def _building(tag, town, lot, children=(), foot=(0, 0), **attributes):
    """`side` is 1 for a building that faces down-left and -1 for its mirror image."""
    return _tag(
        tag,
        children,
        town=town.id,
        pos=_world(lot.point(0, 0)),
        order=_order(seen(*lot.point(*foot))[1]),
        side=-1 if lot.mirrored else 1,
        **attributes,
    )


def _shop(town, index, lot):
    shop = catalogue.SHOPS[town.shop_id(index)]
    standby, door, supply = (_local(lot, point) for point in paths.shop_points(lot))
    return _building(
        "ShopPlot",
        town,
        lot,
        name=f"{shop.id}_{shop.key}",
        shop=shop.id,
        index=index,
        landType=int(lot.mirrored),
        standby=standby,
        door=door,
        supply=supply,
    )


def _factory(town):
    lot = town.one("factory")
    bays = paths.bay_points(lot)
    parking = [
        _tag("FactoryBay", name=f"Bay{i}", standby=_local(lot, standby), enter=_local(lot, enter))
        for i, (standby, enter) in enumerate(bays)
    ]
    locks = [
        _tag("FactoryLock", name=f"Lock{i}", town=town.id, pos=_local(lot, enter), order=_order(seen(*enter)[1]))
        for i, (_, enter) in enumerate(bays)
    ]
    # Sorted by its far front corner, so that the cars of all five bays are in front of it.
    return _building(
        "FactoryBuilding",
        town,
        lot,
        [_tag("Object", parking, name="m_Parking"), _tag("Object", locks, name="m_Locks")],
        foot=(-120, 0),
    )


def _railway(town):
    """The train comes from below the boundary and leaves by its side."""
    lot, (left, bottom, right, _) = town.one("station"), town.boundary

    def first(xs, out_of_sight):
        return _world(lot.point(next(x for x in xs if out_of_sight(x)), TRACK_Y))

    start = first(range(0, 4000, 20), lambda x: seen(*lot.point(x, TRACK_Y))[1] < bottom - 130)
    end = first(
        range(0, -4000, -20), lambda x: not left - 70 < seen(*lot.point(x + LONGEST_TRAIN, TRACK_Y))[0] < right + 70
    )
    return _tag(
        "TownRailway",
        town=town.id,
        side=-1 if lot.mirrored else 1,
        start=start,
        stay=_world(lot.point(TRAIN_STOP, TRACK_Y)),
        end=end,
    )


def _ornaments(town):
    """The kinds of stall take turns along the route, so that the first of each stands near the first shops."""
    lists, at_place = collections.defaultdict(list), collections.Counter()
    for kind, lot in zip(itertools.cycle(stalls.KINDS), town.all("stall")):
        place = paths.stall_place(town, lot)
        standby, enter = (_local(lot, point) for point in paths.stall_points(lot))
        lists[kind].append(
            _building(
                "StallStand",
                town,
                lot,
                name=f"{kind}{len(lists[kind])}",
                kind=kind,
                picture=kind.lower() + "_mirrored" * lot.mirrored,
                shopIndex=place,
                stallIndex=at_place[place],
                standby=standby,
                enter=enter,
            )
        )
        at_place[place] += 1
    lists["Airship"] = [
        _tag("AirshipStand", name=f"Airship{i}", town=town.id, picture=f"airship_{i}", pos=_units(*spot))
        for i, spot in enumerate(town.airships)
    ]
    return _tag("TownOrnaments", [_tag("Object", members, name=f"List_{kind}") for kind, members in lists.items()])


def _graphs(town):
    def outlines(tag, shapes):
        return [_tag(tag, points=", ".join(map(_world, shape))) for shape in shapes]

    return [
        _tag("AreaGraph", outlines("polygon", paths.walkable(town)), name="Walks", graph="Normal"),
        _tag("WaypointGraph", outlines("line", paths.car_lines(town)), name="Roads", graph="Point"),
    ]


def town_template(town):
    sign = town.one("sign")
    crowd = [_tag("Object", name=f"Crowd{i}", pos=_world(point)) for i, point in enumerate(paths.crowd_points(town))]
    parts = [
        _tag("TownGround", town=town.id),
        *_graphs(town),
        _tag("Object", [_shop(town, index, lot) for index, lot in enumerate(town.all("shop"))], name="m_ShopList"),
        _building("StationBuilding", town, town.one("station")),
        _railway(town),
        _factory(town),
        _building("TownHallBuilding", town, town.one("hall")),
        _building("StatueBuilding", town, town.one("statue")),
        _building("OfficeBuilding", town, town.one("office")),
        *(_building("CompanyBuilding", town, lot) for lot in town.all("company")),
        _building("RoadSignPost", town, sign, enter=_local(sign, paths.sign_point(sign))),
        _ornaments(town),
        _tag(
            "CustomerSpawner",
            [_tag("Object", crowd, name="startPosAi")],
            start=_world(town.route[0]),
            exit=_world(town.route[-1]),
        ),
        *(
            _tag("DriftingCloud", name=f"Cloud{i}", town=town.id, pos=_units(*spot))
            for i, spot in enumerate(town.clouds)
        ),
    ]
    boundary = f"{_units(*town.boundary[:2])} {_units(*town.boundary[2:])}"
    return _tag("TownRoot", parts, name=f"mapitem_{town.id}", town=town.id, boundary=boundary)


def rank_template(town, planting, rank):
    pieces = [
        _tag(
            "SpriteRenderer",
            name=placed.piece,
            sprite=f"town_{town.id}/{piece_name(placed)}",
            layer="Town",
            order=_order(placed.y),
            pos=_units(placed.x, placed.y),
        )
        for placed in planting.at_rank(rank)
    ]
    return _tag("Object", pieces, name=f"rank_{town.id}_{rank}")
