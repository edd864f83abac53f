"""The four towns. One description each yields a town's pictures, templates and path graphs, so they cannot disagree."""
import templates

from . import canyon, checks, harbour, meadow, oasis, objects, pictures, postcards
from .planting import RANKS, Planting

TOWNS = (meadow.TOWN, oasis.TOWN, canyon.TOWN, harbour.TOWN)


def build_town(pack, town):
    checks.check(town)
    planting = Planting(town)
    pictures.build(pack, town, planting)
    templates.add(pack, f"mapitem_{town.id}", objects.town_template(town))
    for rank in range(RANKS):
        templates.add(pack, f"rank_{town.id}_{rank}", objects.rank_template(town, planting, rank))


def build(pack):
    pictures.build_supply_car(pack)
    for town in TOWNS:
        build_town(pack, town)
        postcards.build(pack, town)
