"""The bundle "sounds": the effects and the tunes, under the names that the game plays them by."""
from .effects import EFFECTS
from .tunes import TUNES


def build(pack):
    for name, effect in EFFECTS.items():
        pack.sound("sounds", name, effect)
    for name, compose in TUNES.items():
        pack.sound("sounds", name, compose())
