#!/usr/bin/env python3
"""Draws a whole town from its built templates and pictures, as the game would show it at a prosperity rank."""
import argparse
import base64
import sys
from xml.etree import ElementTree

import catalogue
import towns
from art.buildings import civic
from art.draw import at
from pipeline import ContentError, Pack, Picture
from pipeline.files import run_tool
from pipeline.renders import render_all

LAYERS = ("Ground", "Town", "Sky")


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("town", type=int, choices=range(len(towns.TOWNS)))
    parser.add_argument("rank", type=int, choices=range(towns.RANKS))
    parser.add_argument("file", metavar="FILE.png")
    parser.add_argument("--shops", type=int, default=8, help="how many shops are open")
    parser.add_argument("--paths", action="store_true", help="show the path graphs, the tap areas and the named points")
    return parser.parse_args()


def pixels(points, x=0, y=0):
    return [(x + float(a) * 100, y - float(b) * 100) for a, b in (point.split() for point in points.split(","))]


def walk(element, x=0, y=0, owners=()):
    ((x, y),) = pixels(element.get("pos", "0 0"), x, y)
    yield element, x, y, owners
    for child in element:
        yield from walk(child, x, y, (*owners, element))


def chosen_sprite(element, owners, town, options):
    """The picture that the game would give a renderer, as (bundle, name)."""

    def look(count):
        return round(options.rank / (towns.RANKS - 1) * (count - 1))

    name, bundle = element.get("name"), None
    if name in ("Sprite_Building", "Sprite_Land", "Sprite_LandLocked"):
        shop = next(
            catalogue.SHOPS[int(o.get("name").split("_")[0])] for o in owners if o.get("name", "x")[0].isdigit()
        )
        plots, shape = town.id if town.id < towns.pictures.TOWNS_WITH_PLOTS else 0, int(
            town.all("shop")[shop.index].mirrored
        )
        if name == "Sprite_LandLocked" and shop.index == options.shops:
            return f"map_{plots}", f"map_{plots}land_-1_{shape}"
        if name == "Sprite_Land" and shop.index < options.shops and plots == town.id:
            return f"map_{plots}", f"map_{plots}land_{options.rank}_{shape}"
        if name == "Sprite_Building" and shop.index < options.shops:
            bundle = f"shop_{shop.id}_{look(len(shop.look_levels))}"
    elif name == "m_Sprite" and owners[-1].get("name") == "m_Diamond":
        bundle = f"miracle_{town.id}_{int(options.rank > 0)}"
    else:
        bundle = {
            "m_RoadImg": f"road_{town.id}_{options.rank if town.fixed_ground is None else 0}",
            "Sprite_Station": f"station_{town.id}_{look(civic.STATION_LOOKS)}",
            "Sprite_Factory": f"factory_{town.id}_{look(civic.FACTORY_LOOKS)}",
        }.get(name)
    return (bundle, bundle) if bundle else tuple(element.get("sprite", "/").split("/"))


def depth(element, y):
    """A shop sorts its own pictures: the building by its foot, and the land under everything that stands."""
    if "layer" in element.attrib:
        return LAYERS.index(element.get("layer")), int(element.get("order", 0))
    return (LAYERS.index("Town"), y * 10) if element.get("name") == "Sprite_Building" else (LAYERS.index("Ground"), 1)


def image(entry, x, y):
    picture = entry.source
    return (
        f'<image x="{x - picture.width * picture.pivot[0]}" y="{y - picture.height * (1 - picture.pivot[1])}" '
        f'width="{picture.width}" height="{picture.height}" '
        f'href="data:image/png;base64,{base64.b64encode(entry.data()).decode()}"/>'
    )


def marking(element, x, y):
    for attribute, tag, shape, colour in (
        ("points", "polygon", "polygon", "blue"),
        ("points", "line", "polyline", "red"),
        ("collider", element.tag, "polygon", "purple"),
    ):
        if element.tag == tag and element.get(attribute):
            points = " ".join(f"{a},{b}" for a, b in pixels(element.get(attribute), x, y))
            return f'<{shape} points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>'
    return f'<circle cx="{x}" cy="{y}" r="5"/>' if "Pos" in element.get("name", "") else ""


def main():
    options = parse_arguments()
    town, pack = towns.TOWNS[options.town], Pack("towns")
    towns.build_town(pack, town)
    towns.pictures.build_plots(pack, towns.TOWNS[0])
    files = {(entry.bundle, entry.file): entry for entry in pack.entries}
    objects = [
        found
        for name in (f"mapitem_{town.id}", f"rank_{town.id}_{options.rank}")
        for found in walk(ElementTree.fromstring(files[name, f"{name}.xml"].data()))
    ]
    drawn = []
    for element, x, y, owners in objects:
        if element.tag != "SpriteRenderer":
            continue
        bundle, name = chosen_sprite(element, owners, town, options)
        if (bundle, f"{name}.png") in files:
            drawn.append((depth(element, y), files[bundle, f"{name}.png"], x, y))
    render_all([entry for _, entry, _, _ in drawn])
    body = "".join(image(*item[1:]) for item in sorted(drawn, key=lambda item: item[0]))
    if options.paths:
        body += "".join(marking(element, x, y) for element, x, y, _ in objects)
    left, bottom, right, top = town.boundary
    svg = Picture(right - left, top - bottom, at(-left, top, body), density=1).recipe()
    run_tool("rsvg-convert", "--unlimited", "--output", options.file, stdin=svg.encode())


if __name__ == "__main__":
    try:
        main()
    except ContentError as error:
        sys.exit(f"content: {error}")
