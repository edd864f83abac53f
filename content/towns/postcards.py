"""The pictures of places that panels show: map icons, banners, vistas, shop stamps and the land under them."""
import random

import catalogue
from art.buildings import civic, nature, plots, shops, vehicles
from art.buildings.scenery import PIECES
from art.buildings.sketch import WHITE, Frame, disc, path
from art.draw import at, on_ground, rect, shade
from pipeline import Picture

from .pictures import alone

# A stamp and the land under it share one frame, as do the station and its land, so that a panel gives both one box.
STAMP_FRAME = Frame(130, 172, 88)
ICON_FRAME = Frame(110, 140, 80)
BANNER_SIZE, VISTA_SIZE = (560, 280), (480, 280)
VISTA_STAGES = range(1, 6)


def _slab(land, w, d, thickness=12):
    """A piece of the town's ground, cut out."""

    def top(colour):
        return on_ground(rect(-w, -d, 2 * w, 2 * d, colour, 20))

    return (
        "".join(at(0, z, top(shade(land.earth, -0.25))) for z in range(thickness, 0, -2))
        + at(0, 3, top(shade(land.ground, -0.15)))
        + top(land.ground)
    )


def _shop(town, index, progress, mirrored=False):
    """A shop at a share of its looks."""
    shop = catalogue.SHOPS[town.shop_id(index)]
    return shops.draw(shop, round(progress * (len(shop.look_levels) - 1)), town.style, mirrored)


def _tree(town, index=0):
    trees = [drawing for drawing, radius, height, _ in town.landscape.growth if radius < 40 and height > 60]
    return trees[index % len(trees)]


def _map_icon(town):
    body = (
        _slab(town.landscape, 92, 92, 18)
        + at(-98, -6, _tree(town))
        + at(100, -4, _tree(town, 1), 0.9)
        + plots.paved(town.landscape.walk, town.style.accent, 1)
    )
    return ICON_FRAME.picture(
        at(0, 4, body + _shop(town, 1, 0.67) + at(112, 18, town.landscape.growth[-2][0], 0.9), 0.68)
    )


def _panorama(town, size, stage):
    """The town's skyline at a stage from 1 to 5."""
    (width, height), land, chance = size, town.landscape, random.Random(town.id)
    out = (
        rect(0, 0, width, height, land.sky)
        + disc(width - 70, 52, 42, shade(land.sky, 0.4))
        + disc(width - 70, 52, 27, "#fff3b0")
    )
    out += at(80, 46, nature.cloud(), 0.6) + at(width * 0.62, 30, nature.cloud(), 0.4)
    out += path(f"M0 140q{width * .2} -60 {width * .45} -12t{width * .55} -16V{height}H0z", shade(land.ground, -0.1))
    large = [drawing for drawing, radius, *_ in land.growth if radius >= 40]
    out += "".join(at(x * width, 146, large[0], 0.75) for x in (0.1, 0.5, 0.88) if large)
    out += path(f"M0 156q{width / 2} -30 {width} 0V{height}H0z", land.ground)
    out += "".join(
        at(x, 158 + chance.uniform(-6, 8), _tree(town, x), chance.uniform(0.55, 0.75)) for x in range(14, width, 47)
    )
    out += path(f"M0 {height - 44}q{width / 2} 26 {width} 0v34q{-width / 2} 26 {-width} 0z", land.walk)
    row = ((1, 0), (0, -1), (2, 1), (4, -2), (7, 2))[: (2, 3, 3, 5, 5)[stage - 1]]
    for index, place in sorted(row, key=lambda entry: -abs(entry[1])):
        x = width / 2 + (place + 0.5 * (stage == 1)) * width * (0.195 if len(row) > 3 else 0.3)
        out += at(
            round(x),
            216 - 12 * abs(place),
            _shop(town, index, (stage - 1) / 4, place < 0),
            (0.85 if len(row) < 5 else 0.72) - 0.09 * abs(place),
        )
    for x in (0.06, 0.94)[: stage - 1]:
        out += at(x * width, height - 12, PIECES["lamp"].svg(town.style))
    if stage >= 3:
        out += at(width * 0.26, 36, vehicles.airship(0), 0.45)
    frame = rect(2, 2, width - 4, height - 4, "none", 22, f'stroke="{WHITE}" stroke-width="4"')
    return Picture(
        width,
        height,
        f'<clipPath id="card">{rect(1, 1, width - 2, height - 2, "#000", 23)}</clipPath>'
        f'<g clip-path="url(#card)">{out}</g>{frame}',
    )


def build(pack, town):
    land = town.landscape
    pack.picture("mappanelicon", f"map_{town.id}", _map_icon(town))
    alone(pack, f"mappanebanner_{town.id}", _panorama(town, BANNER_SIZE, 4))
    for stage in VISTA_STAGES:
        alone(pack, f"vista_{town.id}_{stage}", _panorama(town, VISTA_SIZE, stage))
    alone(
        pack,
        f"shoppanelland_{town.id}",
        STAMP_FRAME.picture(_slab(land, 78, 78) + at(0, 0, plots.paved(land.walk, town.style.accent, 2), 0.88)),
    )
    station_land = _slab(land, *(138, 82)[:: -1 if town.one("station").mirrored else 1], 8)
    alone(pack, f"stationpanelland_{town.id}", civic.STATION_FRAME.picture(station_land))
    # A stamp is named after the level at which its look begins. Later looks are taller, so they are drawn smaller.
    for shop in catalogue.TOWNS[town.id].shops:
        for look, level in enumerate(shop.look_levels):
            body = shops.draw(shop, look, town.style, False)
            alone(pack, f"shopstamp_{shop.id}_{level}", STAMP_FRAME.picture(at(0, 26, body, 0.84) if look else body))
