"""Who wears what. An outfit is a garment, neckwear or None, and then any hats and spectacles."""
import catalogue

from .clothes import (
    apron,
    bandana,
    beads,
    bell,
    beret,
    blossom,
    bobble_hat,
    bow_tie,
    bowler,
    cap,
    chef_hat,
    circlet,
    crown,
    dress,
    dungarees,
    earmuffs,
    fez,
    hard_hat,
    head_wrap,
    jumper,
    kaftan,
    monocle,
    mortarboard,
    necktie,
    parka,
    poncho,
    ranch,
    regalia,
    ribbon,
    robe,
    sailor_hat,
    sash,
    satchel,
    scarf,
    sombrero,
    spectacles,
    station_cap,
    stetson,
    straw_hat,
    stripes,
    suit,
    sun_helmet,
    sunglasses,
    top_hat,
    uniform,
    waistcoat,
)
from .figure import Figure

# A row for each kind of customer, and in it an outfit for each town.
_CUSTOMERS = [
    [(dress, None, blossom), (robe, None, circlet), (ranch, bandana), (parka, scarf, earmuffs)],
    [(dungarees, None), (kaftan, None, fez), (dungarees, bandana, hard_hat), (jumper, None, bobble_hat)],
    [(stripes, satchel), (robe, beads), (poncho, bandana), (parka, scarf)],
    [
        (dungarees, None, straw_hat),
        (stripes, None, straw_hat, sunglasses),
        (ranch, None, stetson),
        (stripes, scarf, sailor_hat),
    ],
    [(stripes, None, cap), (waistcoat, satchel, sun_helmet), (ranch, bandana, hard_hat), (parka, None, bobble_hat)],
    [(dress, beads, ribbon), (kaftan, beads, circlet), (poncho, None, sombrero), (jumper, scarf)],
    [(waistcoat, satchel, beret), (robe, None, sunglasses), (ranch, bandana, stetson), (parka, scarf, earmuffs)],
    [(waistcoat, bow_tie, straw_hat), (kaftan, None, head_wrap), (poncho, None, stetson), (jumper, scarf, bobble_hat)],
    [(suit, bow_tie, bowler), (robe, beads, fez), (waistcoat, bandana, sombrero), (parka, scarf, bobble_hat)],
    [(suit, necktie, top_hat), (regalia, None, head_wrap), (suit, bandana, stetson), (uniform, scarf, station_cap)],
]

_BOSSES = [(waistcoat, bow_tie, bowler, monocle), (suit, necktie, top_hat), (dress, beads), (regalia, None, crown)]

_MANAGERS = [
    (apron, None, blossom),
    (dungarees, None, cap),
    (waistcoat, bow_tie),
    (dress, beads, ribbon),
    (robe, None, bobble_hat),
    (apron, bell),
    (stripes, bandana, beret),
    (uniform, satchel, cap),
    (dress, beads, spectacles),
    (robe, beads, circlet),
    (apron, None, chef_hat),
    (waistcoat, None, fez),
    (robe, None, bowler),
    (suit, bow_tie, mortarboard, spectacles),
    (regalia, None, head_wrap),
    (uniform, scarf),
    (dungarees, bandana, hard_hat),
    (jumper, None),
    (parka, scarf, sailor_hat),
    (suit, necktie),
    (dungarees, scarf),
    (apron, bell),
    (uniform, None, station_cap),
]

_SPEAKERS = {100: (dungarees, bandana), 101: (suit, sash, top_hat)}


def _dressed(animal, outfit):
    garment, neckwear, *hats = outfit
    return Figure(animal.face, animal.fur, animal.outfit, garment, neckwear, tuple(hats), getattr(animal, "prop", None))


def _all_dressed(animals, outfits):
    return [_dressed(animal, outfit) for animal, outfit in zip(animals, outfits, strict=True)]


# CUSTOMERS[town][kind]
CUSTOMERS = [_all_dressed(catalogue.CUSTOMERS, outfits) for outfits in zip(*_CUSTOMERS, strict=True)]
BOSSES = _all_dressed(catalogue.BOSSES, _BOSSES)
MANAGERS = _all_dressed(catalogue.MANAGERS, _MANAGERS)
SPEAKERS = {number: _dressed(animal, _SPEAKERS[number]) for number, animal in catalogue.SPEAKERS.items()}

# The story's five friends, with empty paws.
HOOT, MISO, BISCUIT, PIP, LEO = (
    figure.but(prop=None) for figure in (MANAGERS[13], MANAGERS[21], MANAGERS[22], SPEAKERS[100], SPEAKERS[101])
)
