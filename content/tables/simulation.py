"""A greedy player, played against the finished tables: it always saves up for the cheapest thing on offer.

Customers are a steady flow, so time jumps from one purchase or level to the next and a whole game takes
a fraction of a second. It has no managers, videos, documents or time away.
"""

import itertools
import math
from dataclasses import dataclass, field

from catalogue import RANKS, SLOTS

from . import curves
from .codes import Bonus, ResearchPayment, Reward
from .schema import KINDS_IN_MIX
from .quests import due_in

DOOR_SECONDS = 1.5  # in a shop, on top of its service time
BOSS_VISIT_SECONDS = 120
TRIP_SECONDS, TRIP_SECONDS_PER_SHOP = 20, 9  # of a supply car
EXACT_SHOPS = 4  # the dearest shops, for which being turned away is worked out case by case

# The town-wide upgrades: table, price column.
LINES = {"Train": "cost", "Station": "cost", "PlantShopNum": "shopGold", "PlantCarNum": "carNumGold",
         "PlantCarCapacity": "carCapacityGold"}


@dataclass
class Flow:
    """A minute in the town."""
    customers: float
    gold: float
    satisfied: float  # a share of the customers
    stocked: float  # the share of the units wanted that the factory delivers


class Shop:
    def __init__(self, tables, row):
        self.row, self.goods = row, tables[f"Shop{row['id']}_Goods"]
        self.column = f"shop{row['id']}"
        self.ranks = [1] + [0] * (SLOTS - 1)  # how many of each slot's goods are bought
        self.capacity = self.storage = 0
        self._reprice()

    def raise_slot(self, slot):
        self.ranks[slot] += 1
        self._reprice()

    def finish(self):
        self.ranks, self.capacity, self.storage = [RANKS] * SLOTS, self.row["capacityMax"], self.row["storageMax"]
        self._reprice()

    def _reprice(self):
        slots = [self.goods[slot * RANKS:slot * RANKS + rank] for slot, rank in enumerate(self.ranks) if rank]
        self.units = sum(rows[-1]["consumer"] for rows in slots)
        bonus = sum(rows[-1]["goldTxt"] for rows in slots if len(rows) == RANKS)
        self.visit = (1 + bonus / 100) * self.units * sum(row["priceBase"] for rows in slots for row in rows)


class Town:
    def __init__(self, tables, town_id):
        self.tables, self.id = tables, town_id
        self.plots = [row for row in tables["ShopLevelUp"] if row["map"] == town_id]
        self.shops = []
        self.lines = dict.fromkeys(LINES, 0)

    def build(self):
        self.shops.append(Shop(self.tables, self.plots[len(self.shops)]))

    def finish(self):
        self.lines = {line: len(self.tables[line]) - 1 for line in LINES}
        for shop in self.shops:
            shop.finish()

    def offers(self, plots_ready):
        """(price, what buying it does) for everything on sale."""
        if len(self.shops) < plots_ready:
            yield self.plots[len(self.shops)]["price"], self.build
        for line, column in LINES.items():
            if self.lines[line] + 1 < len(self.tables[line]):
                yield (self._line(line)[column][self.id],
                       lambda line=line: self.lines.update({line: self.lines[line] + 1}))
        for shop in self.shops:
            for slot, rank in enumerate(shop.ranks):
                if rank < RANKS:
                    yield (shop.goods[slot * RANKS + rank]["pointCost"], lambda shop=shop,
                           slot=slot: shop.raise_slot(slot))
            for part, table in (("capacity", "Shop_Capacity"), ("storage", "Shop_StorageCost")):
                if (level := getattr(shop, part)) < shop.row[part + "Max"]:
                    yield self.tables[table][level][shop.column], lambda s=shop, p=part, n=level: setattr(s, p, n + 1)

    def flow(self, level, research):
        constants = self.tables["AppConst"]
        size = self._line("Train")["number"] + int(research[Bonus.WAVE])
        customers = curves.customers_per_minute(size, self._line("Station")["timesSpace"], constants["trainAnimTime"])
        purses = self._purses(level, size)
        trip = (TRIP_SECONDS + TRIP_SECONDS_PER_SHOP * len(self.shops)) / 60

        visits, spent, units = [], 0, 0
        for shop in self.shops:
            arrivals = customers * sum(share for purse, share in purses if purse > spent)
            served = self._admitted(shop, arrivals, research)
            # Cars top a shop up only once it is half empty, and they tend to travel together.
            shelves = self.tables["Shop_Storage"][shop.storage][shop.column]
            served *= min(1, shelves / max(arrivals * served * shop.units * trip, 1))
            visits.append((shop.visit * (1 + research[Bonus.PRICE] / 100), served))
            spent += visits[-1][0] * served
            units += arrivals * served * shop.units

        made = self._line("PlantShopNum")["shopNum"] * 60 / constants["plantShopCD"]
        carried = self._line("PlantCarNum")["carNum"] * self._line("PlantCarCapacity")["carCapacity"] / trip
        stocked = min(1, made / units, carried / units)
        gold = satisfied = 0
        for take, chance in _takes([(visit, served * stocked) for visit, served in visits]):
            for purse, share in purses:
                gold += chance * share * min(purse, take)
                satisfied += chance * share * (purse <= take)
        return Flow(customers, gold * customers, satisfied, stocked)

    def _line(self, line):
        return self.tables[line][self.lines[line]]

    def _purses(self, level, wave_size):
        """(purse, share of the customers) for each kind that visits."""
        mix = self.tables["CustomerPower"][level - 1]
        weights = [mix[f"customer{kind}"] for kind in range(KINDS_IN_MIX)]
        drawn = 1 - min(1, sum(mix["defaultCustomerCount"]) / wave_size)
        shares = [drawn * weight / sum(weights) for weight in weights]
        for kind, count in zip(mix["defaultCustomerId"], mix["defaultCustomerCount"]):
            shares[kind] += (1 - drawn) * count / sum(mix["defaultCustomerCount"])
        base = self.tables["Level"][level - 1]["personBlood"]
        return [(base * kind["coefficient"], share) for kind, share in zip(self.tables["CustomerRank"], shares)
                if share]

    @staticmethod
    def _admitted(shop, arrivals, research):
        """Everyone inside leaves with the first who entered, so a shop serves in batches of its capacity."""
        row = shop.row
        seconds = row["timeBase"] * (1 - research[Bonus.SERVICE] / 100) + 0.5 * shop.capacity + DOOR_SECONDS
        room = int(row["capacityBase"] + row["capacityCoe"] * shop.capacity + research[Bonus.CAPACITY])
        batch = 1 + arrivals * seconds / 60
        return (1 + (batch / room) ** 6) ** (-1 / 6)


def _takes(visits):
    """(what the shops that let a customer in would take, its chance), from each shop's (visit, chance)."""
    visits = sorted(visits, reverse=True)
    rest = sum(visit * chance for visit, chance in visits[EXACT_SHOPS:])
    cases = [((visit, chance), (0, 1 - chance)) for visit, chance in visits[:EXACT_SHOPS]]
    return [(rest + sum(visit for visit, _ in case), math.prod(chance for _, chance in case))
            for case in itertools.product(*cases)]


@dataclass
class LevelRecord:
    level: int
    town: int
    began: float
    minutes: float = 0
    shops: int = 0
    purchases: int = 0
    longest_lull: float = 0
    satisfied: float = 0  # minutes, weighted by the share
    stocked: float = 0
    gold: float = 0


@dataclass
class Playthrough:
    levels: list = field(default_factory=list)
    shops_opened: list = field(default_factory=list)  # minutes
    towns_left: list = field(default_factory=list)
    stuck: bool = False


class Player:
    def __init__(self, tables):
        self.tables, self.result = tables, Playthrough()
        self.now = self.level = self.studied = 0
        self.research = dict.fromkeys(Bonus, 0)

    def play(self):
        for row in self.tables["Map"]:
            if not self._play_town(row):
                self.result.stuck = True
                break
            self.result.towns_left.append(self.now)
        return self.result

    def _play_town(self, row):
        self.town, self.gold = Town(self.tables, row["id"]), self.tables["AppConst"]["defaultGold"]
        self.exp = self.smiles = self.points = 0
        self.plots_ready, self.last_event = 1, self.now
        self.gold -= self.town.plots[0]["price"]
        self.town.build()
        self.result.shops_opened.append(self.now)
        self._level_up(0)
        while self.level < row["maxLevel"]:
            if not self._step(row):
                return False
        if row is not self.tables["Map"][-1]:
            self._pass(max(0, row["LockedGold"] - self.gold) / self._flow().gold, self._flow())
            self._note_event()
        return True

    def _flow(self):
        return self.town.flow(self.level, self.research)

    def _step(self, row):
        """Plays on to the next purchase, level or ready plot. False if there will never be one."""
        flow = self._flow()
        frowns = 1 - flow.satisfied if row["id"] else 0
        smile_rate = flow.customers * (flow.satisfied - frowns)
        needed = self.tables["Level"][self.level - 1]["exp"]
        exp_rate = smile_rate + self._boss_share(row, flow) * needed
        price, buy = min(self.town.offers(self.plots_ready), key=lambda offer: offer[0], default=(math.inf, None))
        plots = self.town.plots
        smiles = plots[self.plots_ready]["smile"] if self.plots_ready < len(plots) else math.inf

        waits = [max(0, missing) / rate if rate > 0 else math.inf for missing, rate in
                 ((price - self.gold, flow.gold), (needed - self.exp, exp_rate), (smiles - self.smiles, smile_rate))]
        minutes = min(waits)
        if minutes == math.inf:
            return False
        self._pass(minutes, flow)
        self.exp = max(0, self.exp + exp_rate * minutes)
        self.smiles = max(0, self.smiles + smile_rate * minutes)
        if minutes == waits[0]:
            self._buy(price, buy)
        elif minutes == waits[1]:
            self._note_event()
            self._level_up(flow.gold)
        else:
            self.plots_ready, self.smiles = self.plots_ready + 1, 0
        return True

    def _boss_share(self, row, flow):
        """Of a level's experience, a minute."""
        bosses = [boss for boss in self.tables["Boss"] if boss["likeMin"] <= 100 * flow.satisfied < boss["likeMax"]]
        if not bosses or self.level < row["bossActiveLevel"]:
            return 0
        return bosses[-1]["exp"] * 60 / (self.tables["AppConst"]["bossTimeCD"] + BOSS_VISIT_SECONDS)

    def _pass(self, minutes, flow):
        record = self.result.levels[-1]
        self.now += minutes
        self.gold += flow.gold * minutes
        record.minutes += minutes
        record.gold += flow.gold * minutes
        record.satisfied += flow.satisfied * minutes
        record.stocked += flow.stocked * minutes

    def _buy(self, price, buy):
        shops = len(self.town.shops)
        self.gold -= price
        buy()
        if len(self.town.shops) > shops:
            self.result.shops_opened.append(self.now)
        self.result.levels[-1].purchases += 1
        self._note_event()

    def _note_event(self):
        record = self.result.levels[-1]
        record.longest_lull = max(record.longest_lull, self.now - self.last_event)
        record.shops, self.last_event = len(self.town.shops), self.now

    def _level_up(self, takings):
        # Quests are taken as done when the level in which they are due ends.
        quests = due_in(self.level)
        rewards = {kind: sum(quest["awardNum"] for quest in quests if quest["typeAward"] == kind) for kind in Reward}
        self.level, self.exp = self.level + 1, 0
        row = self.tables["Level"][self.level - 1]
        self.gold += takings * (row["gold"] + rewards[Reward.GOLD])
        self.points += row["researchPoint"] * (1 + rewards[Reward.RESEARCH])
        self.result.levels.append(LevelRecord(self.level, self.town.id, self.now, shops=len(self.town.shops)))
        if self.level >= self.tables["AppConst"]["scienceUnlock_Level"]:
            self._study()

    def _study(self):
        for item in self.tables["Science"][self.studied:]:
            price = item["unlockLevel"] if item["resType"] == ResearchPayment.RESEARCH else 0
            if price > self.points:
                break
            self.points -= price
            self.research[item["addType"]] += float(item["property"])
            self.studied += 1


def report(playthrough):
    """The playthrough as a table, a level to a line."""
    lines = ["town level    at  lasts shops bought  lull happy stocked  gold/min"]
    for r in playthrough.levels:
        minutes = r.minutes or math.inf
        lines.append(f"{r.town:4} {r.level:5} {int(r.began) // 60:2}:{int(r.began) % 60:02} {r.minutes:6.1f} "
                     f"{r.shops:5} {r.purchases:6} {r.longest_lull:5.1f} {r.satisfied / minutes:5.0%} "
                     f"{r.stocked / minutes:7.0%} {r.gold / minutes:9.2g}")
    return "\n".join(lines)
