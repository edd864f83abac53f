"""What each level of an upgrade gives, the same in every town, and the helpers that keep numbers tidy."""

import math

TRAIN_SECONDS = 2  # to pull in
PRODUCTION_SECONDS = 10
SHOP_UPGRADES = 9  # of capacity, and of storage


def tidy(amount, digits=2):
    """A whole number with no more significant digits than a player cares to read."""
    if amount < 10 ** digits:
        return max(1, round(amount))
    unit = 10 ** (int(math.log10(amount)) + 1 - digits)
    return round(amount / unit) * unit


def rising(amounts, least_step=1.15):
    """The amounts tidied, each clearly above the one before."""
    result = []
    for amount in amounts:
        result.append(max(tidy(max(amount, result[-1] * least_step)), result[-1] + 1) if result else tidy(amount))
    return result


# Each takes the number of upgrades bought.

def wave_size(upgrades):
    return 4 + upgrades


def wave_gap(upgrades):
    return 14 - 0.5 * upgrades


def production(upgrades):
    return tidy(12 + 5 * upgrades + 1.2 * upgrades ** 2)


def car_load(upgrades):
    return tidy(70 + 25 * upgrades + 3 * upgrades ** 2)


def storage(shop_index, upgrades):
    return 40 + 10 * shop_index + 20 * upgrades + 5 * upgrades ** 2


def research_points(level):
    return 10 + level


def customers_per_minute(size, gap, train_seconds=TRAIN_SECONDS):
    """A train waits a second, lets its passengers off one by one, and is called again as the last one leaves."""
    return 60 * size / (train_seconds + 1 + (size - 1) * (2 * gap + train_seconds) / size)
