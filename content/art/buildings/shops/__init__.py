"""The 32 shops. Each is one function that draws it at any stage, from a booth (0) to a landmark (3)."""
from ..sketch import Frame
from . import canyon, harbour, meadow, oasis
from .premises import Premises

FRAME = Frame(126, 235, 72)
_DRAWINGS = meadow.SHOPS + oasis.SHOPS + canyon.SHOPS + harbour.SHOPS
# The stages that a shop with so many looks goes through.
_STAGES = {2: (1, 3), 3: (0, 2, 3), 4: (0, 1, 2, 3)}


def draw(shop, look, style, mirrored):
    """`shop` is an entry of the catalogue."""
    premises = Premises(style, _STAGES[len(shop.look_levels)][look])
    _DRAWINGS[shop.id](premises)
    return premises.svg(mirrored)
