"""The factory's three upgrade lines."""

from . import curves
from .plan import prices_by_town
from .schema import numbered

LEVELS_PER_LOOK = 5
SECONDS_TO_LOAD = 8  # a car, by its own share of the rate


def _production(n, prices):
    rate = 5 + 2 * n
    # The first play walks the player through the first upgrade, whatever is in the purse.
    return dict(shopNum=curves.production(n), shopGold=prices if n else [0] * len(prices), view=n // LEVELS_PER_LOOK,
                supplyIn=rate, supplyOut=rate)


def _car_load(n, prices):
    rate = curves.car_load(n) // SECONDS_TO_LOAD
    return dict(carCapacity=curves.car_load(n), carCapacityGold=prices, supplyIn=rate, supplyOut=2 * rate)


def tables():
    return {
        "PlantShopNum": numbered(_production(*row) for row in enumerate(prices_by_town("production"))),
        "PlantCarNum": numbered(dict(carNum=n + 1, carNumGold=prices)
                                for n, prices in enumerate(prices_by_town("cars"))),
        "PlantCarCapacity": numbered(_car_load(*row) for row in enumerate(prices_by_town("car_load"))),
    }
