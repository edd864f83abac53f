"""The economy model: a timetable of every purchase in a town, from which its numbers are worked out.

1. Each purchase is due at some stage, so we know what the shops should take from a customer at any stage.
2. Purses are set just around that, so that most customers leave satisfied and the richest reward an upgrade.
3. Purses times visitors give the takings, which the purchases due at the time share out as their prices.
4. Visitors times the minutes that a level should last give its experience, and that gives the plots' smiles.
"""

import math
from dataclasses import dataclass

from catalogue import RANKS, RESEARCH, SLOTS, TOWNS

from . import curves, pace
from .curves import rising, tidy

SPENT_SHARE = 0.5  # of what the shops could take: the mean purse that the mix of kinds works out to


@dataclass
class Purchase:
    kind: str  # a key of PRICE_WEIGHTS
    due: float
    shop: int = -1  # the shop's index in its town
    good: int = -1
    price: int = 0


def _goods_ladder():
    """A shop's goods in the order of buying: (id, what it adds to the unit price, what a visit then costs)."""
    order = sorted(range(SLOTS * RANKS), key=lambda good: (good % RANKS + pace.SLOT_STAGGER * (good // RANKS), good))
    ladder, unit_price, units, bonus = [], 0, 0, 0
    for n, good in enumerate(order):
        step = pace.FIRST_PRICE_STEP * pace.PRICE_STEP_GROWTH ** (n - 1) if n else 1
        unit_price += step
        units += good % RANKS == 0
        bonus += pace.TOP_RANK_BONUS * (good % RANKS == RANKS - 1)
        ladder.append((good, step, unit_price * units * (1 + bonus / 100)))
    return ladder


GOODS_LADDER = _goods_ladder()
_VISIT_COST = {good: visit for good, _, visit in GOODS_LADDER}


def research_level(item):
    """The player level at which a research item is due."""
    return pace.UNLOCKS["research"] + item.id * pace.RESEARCH_LEVELS_APART


def research_bonus(bonus, level):
    return sum(item.amount for item in RESEARCH if item.bonus == bonus and research_level(item) <= level)


def richest_kind(stage):
    return sum(arrives <= stage for arrives in pace.KIND_ARRIVES) - 1


class TownPlan:
    def __init__(self, town, first_price):
        self.town = town
        self.first_level = town.id * pace.LEVELS_PER_TOWN + 1
        self.last_level = self.first_level + pace.LAST_STAGE
        self.shop_prices = [tidy(first_price * pace.SHOP_PRICE_RATIO ** shop.index) for shop in town.shops]
        self.purchases = list(self._timetable())
        self._set_prices()
        self.purses = self._purses()
        self.exp = rising((self.visitors(stage + 0.5) * self.minutes(stage) * pace.EXP_PER_CUSTOMER[town.id]
                           for stage in range(pace.LEVELS_PER_TOWN)), 1)

    # What is expected at a stage.

    def bought(self, kind, stage):
        return [purchase for purchase in self.purchases if purchase.kind == kind and purchase.due <= stage]

    def minutes(self, stage):
        whole = sum((n + 1) ** pace.LEVEL_STRETCH for n in range(pace.LAST_STAGE))
        return pace.TOWN_MINUTES[self.town.id] * (stage + 1) ** pace.LEVEL_STRETCH / whole

    def visitors(self, stage):
        """Customers a minute."""
        size = curves.wave_size(len(self.bought("train", stage))) + research_bonus("wave", self.first_level + stage)
        return curves.customers_per_minute(size, curves.wave_gap(len(self.bought("station", stage))))

    def take(self, stage):
        """What a customer with a bottomless purse would spend on a walk through the town."""
        visits = {}
        for purchase in self.purchases:
            if purchase.good >= 0 and purchase.due <= max(stage, 0):
                visits[purchase.shop] = _VISIT_COST[purchase.good]
        research = 1 + research_bonus("price", self.first_level + stage) / 100
        return research * sum(self.shop_prices[shop] * visit for shop, visit in visits.items())

    def income(self, stage):
        """Gold a minute, smoothed over the steps that single purchases make."""
        take = math.prod(self.take(stage + offset) for offset in (-0.6, -0.3, 0, 0.3)) ** 0.25
        return self.visitors(stage) * take * SPENT_SHARE

    # The numbers that go into the tables.

    def prices(self, kind, shop=-1):
        return [purchase.price for purchase in self.purchases if (purchase.kind, purchase.shop) == (kind, shop)]

    def goods(self, shop):
        """By goods id: (what it adds to the unit price, what it costs)."""
        costs = {purchase.good: purchase.price for purchase in self.purchases if purchase.shop == shop}
        return {good: (tidy(self.shop_prices[shop] * step), costs[good] if good else 0)
                for good, step, _ in GOODS_LADDER}

    def smiles(self, shop):
        if shop == 0:
            return 1
        start, end = pace.SHOP_OPENS[shop - 1], pace.SHOP_OPENS[shop]
        exp = sum(exp * max(0, min(end, stage + 1) - max(start, stage)) for stage, exp in enumerate(self.exp))
        return tidy(exp * pace.SMILES_PER_EXP)

    def _timetable(self):
        for shop, opens in enumerate(pace.SHOP_OPENS):
            span = min(pace.SHOP_SPAN, pace.TOWN_DONE - opens)
            yield Purchase("plot", opens, shop, good=0)
            for n, (good, _, visit) in enumerate(GOODS_LADDER[1:], 1):
                # Halfway between evenly spaced purchases and evenly growing takings.
                progress = (n / (len(GOODS_LADDER) - 1) + math.log(visit, GOODS_LADDER[-1][2])) / 2
                yield Purchase("goods" if good % RANKS else "slot", opens + span * progress, shop, good)
            for kind in ("capacity", "storage"):
                for n in range(1, curves.SHOP_UPGRADES + 1):
                    yield Purchase(kind, opens + span * (n / curves.SHOP_UPGRADES) ** 1.4, shop)
        for kind, dues in (("train", pace.TRAIN_DUE), ("station", pace.STATION_DUE),
                           ("production", pace.PRODUCTION_DUE),
                           ("cars", pace.CARS_DUE), ("car_load", pace.CAR_LOAD_DUE), ("balloon", pace.BALLOON_DUE),
                           ("ice_cream", pace.ICE_CREAM_DUE)):
            yield from (Purchase(kind, due) for due in dues)

    def _crowding(self, stage):
        """The price weight that falls due per stage around this one."""
        reach = 1.5
        stage = min(max(stage, reach / 2), pace.TOWN_DONE - reach)
        return sum(pace.PRICE_WEIGHTS[purchase.kind] * max(0, 1 - abs(purchase.due - stage) / reach)
                   for purchase in self.purchases) / reach

    def _set_prices(self):
        ladders = {}
        for purchase in self.purchases:
            ladders.setdefault((purchase.kind, purchase.shop), []).append(purchase)
        for (kind, _), ladder in ladders.items():
            budgets = (self.income(step.due) * self.minutes(step.due) / self._crowding(step.due) for step in ladder)
            scale = pace.PRICE_WEIGHTS[kind] * pace.COST_OF_LIVING[self.town.id]
            for step, price in zip(ladder, rising(budget * scale for budget in budgets)):
                step.price = price

    def _purses(self):
        later = [self.take(stage + 0.5) * pace.PURSE_REACH / pace.KIND_PURSES[richest_kind(stage) - 1]
                 for stage in range(1, pace.LEVELS_PER_TOWN)]
        return rising([self.shop_prices[0] * pace.FIRST_PURSE] + later)


def _plan_towns():
    plans, first_price = [], pace.FIRST_PRICE
    for town in TOWNS:
        plans.append(TownPlan(town, first_price))
        first_price = plans[-1].purses[-1] * pace.TOWN_PURSE_JUMP / pace.FIRST_PURSE
    return plans


PLANS = _plan_towns()

# Every player level, as (level, the plan of its town, its stage there).
LEVELS = [(plan.first_level + stage, plan, stage) for plan in PLANS for stage in range(pace.LEVELS_PER_TOWN)]


def income_at(level):
    _, plan, stage = LEVELS[level - 1]
    return plan.income(stage)


def prices_by_town(kind):
    """For each level of a town-wide upgrade, its price in each town. The game reads the last level's too."""
    prices = [list(row) for row in zip(*(plan.prices(kind) for plan in PLANS))]
    return prices + [prices[-1]]
