"""The numbers by which the tables name kinds of things."""

from enum import IntEnum


class Reward(IntEnum):
    """In quests, activities, documents and the wheel."""
    GOLD, DIAMONDS, RESEARCH, EXP, GOODS = range(5)


class Payment(IntEnum):
    """In ornaments, achievements and sign-in rewards."""
    GOLD, DIAMONDS, RESEARCH = range(1, 4)


class GoodsPayment(IntEnum):
    GOLD, DIAMONDS = range(2)


class ResearchPayment(IntEnum):
    DIAMONDS, RESEARCH = range(1, 3)


class Skill(IntEnum):
    GOLD, CRIT, OFFLINE, ONLINE, SERVICE, CAPACITY, UNITS, BOSS, STORAGE, CARS = range(1, 11)


class Pool(IntEnum):
    NOT_FOR_HIRE, COMMON, ADVANCED = range(3)


class Bonus(IntEnum):
    CAPACITY, WAVE, SERVICE, PRICE, WALK, ORNAMENT, STATUE, SUPPLY = range(1, 9)


class Quest(IntEnum):
    """Only the goals that play can reach."""
    SHOPS, CAPACITY = 1, 2
    NEW_GOODS, TRAIN, STATION, GOODS_RANK, STATUES = range(4, 9)
    MANAGERS, STARS = 10, 11
    LEVEL, ORNAMENTS, RESEARCH, TOWNS, CARS, CAR_LOAD, PRODUCTION, STORAGE = range(13, 21)


class Feat(IntEnum):
    """What an achievement counts; only the counts that play can raise."""
    SHOPS, ROOMY_SHOPS, FULL_SIZE_SHOPS = range(3)
    SMILES, ORNAMENTS, MANAGERS, TRAINING = 4, 7, 9, 10


LIVE_DAILY_COUNTERS = {0, 1, 3, 4, 6, 7, 8}
LEVEL_GAINED = 8  # the daily counter that a town's top level cannot raise
TIMED_PERK = 3
