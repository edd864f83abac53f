"""Packs the pictures of everything that stands in a town, under the names that the game asks for."""
import catalogue
from art.buildings import civic, nature, plots, shops, stalls, vehicles
from art.buildings.scenery import PIECES
from art.buildings.sketch import Frame

from . import ground
from .planting import RANKS

CLOUD_FRAME = Frame(76, 42, 40)
# The plots of later towns are part of their ground pictures, and their building sites come from the first town.
TOWNS_WITH_PLOTS = 3


def alone(pack, name, picture):
    """A picture in a bundle of its own name."""
    pack.picture(name, name, picture)


def piece_name(placed):
    return placed.piece + "_mirrored" * placed.mirrored


def _grounds(pack, town, planting):
    if town.fixed_ground is not None:
        alone(pack, f"road_{town.id}_0", ground.picture(town, planting, town.fixed_ground))
        return
    for rank in range(RANKS):
        alone(pack, f"road_{town.id}_{rank}", ground.picture(town, planting, rank))


def build_plots(pack, town):
    if town.id < TOWNS_WITH_PLOTS:
        bundle = f"map_{town.id}"
        for shape in (0, 1):
            pack.picture(
                bundle,
                f"{bundle}land_-1_{shape}",
                plots.COVER_FRAME.picture(plots.building_site(town.style).svg(shape == 1)),
            )
            for rank in range(RANKS):
                pack.picture(
                    bundle,
                    f"{bundle}land_{rank}_{shape}",
                    plots.FRAME.picture(plots.paved(town.landscape.walk, town.style.accent, rank), 1),
                )


def _buildings(pack, town):
    style = town.style
    for index, lot in enumerate(town.all("shop")):
        shop = catalogue.SHOPS[town.shop_id(index)]
        for look in range(len(shop.look_levels)):
            alone(pack, f"shop_{shop.id}_{look}", shops.FRAME.picture(shops.draw(shop, look, style, lot.mirrored)))
    for look in range(civic.STATION_LOOKS):
        alone(
            pack,
            f"station_{town.id}_{look}",
            civic.STATION_FRAME.picture(civic.station(style, look).svg(town.one("station").mirrored)),
        )
    for look in range(civic.FACTORY_LOOKS):
        alone(
            pack,
            f"factory_{town.id}_{look}",
            civic.FACTORY_FRAME.picture(civic.factory(style, look).svg(town.one("factory").mirrored)),
        )
    for finished in (0, 1):
        alone(pack, f"miracle_{town.id}_{finished}", civic.STATUE_FRAME.picture(civic.statue(style, finished).svg()))


def _fixtures(pack, town, planting):
    """What the town's own templates show, in one bundle."""

    def add(name, frame, body):
        pack.picture(f"town_{town.id}", name, frame.picture(body))

    style = town.style
    for kind, frame, draw in (
        ("hall", civic.HALL_FRAME, civic.town_hall),
        ("office", civic.OFFICE_FRAME, civic.office),
        ("company", civic.COMPANY_FRAME, civic.company),
    ):
        for lot in town.all(kind):
            add(kind, frame, draw(style).svg(lot.mirrored))
    add("sign", civic.SIGN_FRAME, civic.road_sign(style).svg())
    add("barrier", civic.BARRIER_FRAME, civic.barrier(style).svg(town.one("factory").mirrored))
    for draw in (vehicles.locomotive, vehicles.carriage, vehicles.guards_van):
        add(draw.__name__, vehicles.TRAIN_FRAME, draw(style).svg(town.one("station").mirrored))
    for kind in stalls.KINDS:
        for mirrored in (False, True):
            add(kind.lower() + "_mirrored" * mirrored, stalls.FRAME, stalls.draw(kind, style).svg(mirrored))
    for index in range(len(town.airships)):
        add(f"airship_{index}", vehicles.AIRSHIP_FRAME, vehicles.airship(index))
    add("cloud", CLOUD_FRAME, nature.cloud())
    for name, placed in {
        piece_name(placed): placed for rank in range(RANKS) for placed in planting.at_rank(rank)
    }.items():
        add(name, PIECES[placed.piece].frame, PIECES[placed.piece].svg(style, placed.mirrored))


def build(pack, town, planting):
    _grounds(pack, town, planting)
    build_plots(pack, town)
    _buildings(pack, town)
    _fixtures(pack, town, planting)


def build_supply_car(pack):
    for direction in range(4):
        pack.picture("supplycar_0", f"0_{direction}", vehicles.CAR_FRAME.picture(vehicles.supply_car(direction)))
