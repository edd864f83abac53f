"""What the game's rules take for granted about the tables. A wrong value here would stall the game in silence.

Each check yields (whether it holds, what must hold).
"""

from itertools import accumulate, pairwise

import catalogue
from catalogue import RANKS, SLOTS
from pipeline.icons import icon_bodies

from . import pace, simulation
from .codes import (LEVEL_GAINED, LIVE_DAILY_COUNTERS, TIMED_PERK, Bonus, Feat, GoodsPayment, Pool, Quest,
                    ResearchPayment, Reward, Skill)
from .schema import KINDS_IN_MIX

DRAWN_KINDS = 18
CAR_BAYS = 5
NEW_TOWN_OFFICE_ROW = 51
AUTOSAVE_SECONDS = 180
UNSAVED_TUTORIAL_STEPS = (2, 4, 13)

# Bosses, documents and activities give experience without smiles; we count on this many smiles a point.
CERTAIN_SMILES_PER_EXP = 0.45
SATISFIED_AT_LEAST = 0.7

FIRST_ID = {"Level": 1, "CustomerPower": 1, "TaskShopPre": 1, "Station": 1, "Train": 1, "NpcStudy": 1}
ROW_COUNTS = {"Map": 4, "Prosperity": 5, "NpcStudy": 5, "DailyTaskReward": 5, "DailyLoginReward": 7, "LoginReward": 5,
              "Turntable": 4, "Comic": 5, "GoldX2": 2, "IAPVip": 10, "IAPProductId": 8, "Boss": 4, "ShopLevelUp": 32,
              "Shop_AdsBonus": 32, "GoodsMenu": 32, "IAPStoreDiamod": 4, "IAPStoreGold": 4}


def _column(rows, name):
    return [row[name] for row in rows]


def _rises(values):
    return all(a < b for a, b in pairwise(values))


def _ids(t):
    for name, rows in t.items():
        if isinstance(rows, list) and rows and "id" in rows[0]:
            first = FIRST_ID.get(name, 0)
            yield _column(rows, "id") == list(range(first, first + len(rows))), f"{name}: ids run from {first} in order"
    for name, count in ROW_COUNTS.items():
        yield len(t[name]) == count, f"{name} has {count} rows"
    for name in ("Level", "CustomerPower", "TaskShopPre"):
        yield len(t[name]) >= t["Map"][-1]["maxLevel"], f"{name} covers every level"
    yield (len(t["TaskShopPre"]) >= NEW_TOWN_OFFICE_ROW,
           f"TaskShopPre has row {NEW_TOWN_OFFICE_ROW}, which new towns read")


def _icons(_):
    characters = [*catalogue.MANAGERS, *catalogue.BOSSES, *catalogue.SPEAKERS.values()]
    things = [*catalogue.SHOPS, *catalogue.RESEARCH, *(good for shop in catalogue.SHOPS for good in shop.goods)]
    names = [thing.icon for thing in things] + [one.face for one in characters + catalogue.CUSTOMERS]
    for name in names + [one.prop for one in characters]:
        yield name in icon_bodies(), f"the catalogue's icon {name!r} is in the icon set"


def _towns(t):
    maps = t["Map"]
    yield -1 not in _column(maps, "isLocked"), "Map: every town is available"
    yield (_column(maps, "levelLimit") == [0] + _column(maps, "maxLevel")[:-1],
           "Map: a town opens at the last one's maxLevel")
    yield all(row["mapIndex"] == _column(maps, "id") for row in t["GameMapList"]), "GameMapList: towns come in id order"
    for name, column in simulation.LINES.items():
        yield all(len(row[column]) == len(maps) for row in t[name]), f"{name}: every row has a price for every town"
    yield (all(0 <= b - a <= 1 for a, b in pairwise(_column(t["Train"], "view"))),
           "Train: view rises by at most 1 a level")
    yield t["PlantCarNum"][-1]["carNum"] <= CAR_BAYS, f"PlantCarNum: the factory has {CAR_BAYS} bays"
    yield _rises(_column(t["Level"], "personBlood")), "Level: personBlood rises"
    slowest = max(_column(t["Station"], "timesSpace"))
    yield t["AppConst"]["lowFavorableRateDelayMax"] >= slowest, "lowFavorableRateDelayMax is at least every timesSpace"
    for town in maps:
        for row in t[f"Ornamental{town['id']}"]:
            yield len(row["costValue"]) >= row["max"], f"{row['name'].en} has a price for each one in town {town['id']}"
        yield t[f"Ornamental{town['id']}"][-1]["value"] < 0, "an airship's value is negative, or it slows visitors down"


def _customers(t):
    kinds = t["CustomerRank"]
    yield (_column(kinds, "view") == list(range(len(catalogue.CUSTOMERS))),
           "CustomerRank: a row for each kind, view = kind")
    for row in t["CustomerPower"]:
        drawn = [kind for kind in range(KINDS_IN_MIX) if row[f"customer{kind}"] > 0]
        yield drawn and drawn == list(range(len(drawn))), f"level {row['id']}: the drawn kinds are a leading run"
        yield (max(drawn + row["defaultCustomerId"]) < min(DRAWN_KINDS, len(kinds)),
               f"level {row['id']}: its kinds exist")
    for town in t["Map"]:
        introduced = set(_column(t["Level"][town["levelLimit"]:town["maxLevel"]], "unlockPerson"))
        yield introduced == set(range(len(kinds))), f"town {town['id']} introduces every kind of customer"
        least = min(_column(t["Boss"], "exp")) * t["Level"][town["bossActiveLevel"] - 1]["exp"]
        yield least >= 1, f"town {town['id']}: a boss is worth a whole point of experience (or the game pays 50)"
    bosses = t["Boss"]
    yield _column(bosses, "likeMax") == _column(bosses, "likeMin")[1:] + [101], "Boss: the ranges join up and reach 101"


def _shops(t):
    for row in t["ShopLevelUp"]:
        name, goods = row["shopName"].en, t[f"Shop{row['id']}_Goods"]
        yield (row["land"] == row["index"] and row["smile"] >= 1,
               f"{name}: land = index, and it asks for a smile or more")
        looks = row["image"]
        yield (looks[0] == 0 and _rises(looks) and looks[-1] <= row["capacityMax"],
               f"{name}: its looks rise from 0 within reach")
        yield row["capacityBase"] % 1 == row["capacityCoe"] % 1 == 0, f"{name}: capacities are whole numbers"
        for table, most in (("Shop_Capacity", "capacityMax"), ("Shop_Storage", "storageMax"),
                            ("Shop_StorageCost", "storageMax")):
            yield len(t[table]) > row[most], f"{table} covers every level of {name} (a missing row is a free upgrade)"
        layout = [(slot, rank, rank + 1) for slot in range(SLOTS) for rank in range(RANKS)]
        yield ([(g["type"], g["breakRank"], g["breakRankReq"]) for g in goods] == layout,
               f"{name}: goods run slot by slot")
        payable = all(g["pointCostType"] in list(GoodsPayment) and g["pointCost"] >= 0 for g in goods)
        yield payable, f"{name}: goods cost gold or diamonds, and not below 0"
        yield (t["Service"][0]["buff"] < min(row["timeBase"], t["AppConst"]["serviceTimeLimit"]),
               "express service is faster")
        if row["map"] and not row["index"]:
            yield row["price"] == 0, f"{name} is free, since gold starts afresh in each town"
            town = simulation.Town(t, row["map"])
            town.build()
            flow = town.flow(t["Map"][row["map"]]["levelLimit"] + 1, dict.fromkeys(Bonus, 0))
            yield (flow.satisfied > 0.5,
                   f"{name}: its first goods empty most purses on arrival, not {flow.satisfied:.0%}")


def _first_play(t):
    c, goods = t["AppConst"], t["Shop0_Goods"]
    guided = t["ShopLevelUp"][0]["price"] + goods[1]["pointCost"] + t["Train"][0]["cost"][0]
    yield c["defaultGold"] >= guided, f"defaultGold pays for the first shop, goods upgrade and train upgrade ({guided})"
    yield (goods[0]["pointCost"] == t["PlantShopNum"][0]["shopGold"][0] == 0,
           "the first goods and factory upgrade are free")
    first, second = (t["CustomerRank"][c[f"tutorialStep{n}CustomerId"]]["coefficient"] * t["Level"][0]["personBlood"]
                     for n in (1, 2))
    yield (first <= goods[0]["priceBase"] * goods[0]["consumer"] < second,
           "one sale empties the first customer's purse only")
    stock = goods[0]["gift"] - 2 * goods[0]["consumer"]
    yield (0 < c["factoryGoodCondition"] <= stock,
           f"factoryGoodCondition is from 1 to the {stock} left after two customers")
    yield t["Level"][0]["exp"] >= 2, "level 1 outlasts the first customer"
    moves_on = t["Map"][1]["levelLimit"]
    in_order = c["factoryUnlockLevel"] < c["managerUnlockLevel"] <= c["roadSignTutorialLevel"] <= moves_on
    yield in_order, "the factory opens before managers, then the road sign, all in the first town"
    yield c["stationUnlockTips"] not in UNSAVED_TUTORIAL_STEPS, "stationUnlockTips is a step that gets marked as done"
    yield c["buildProcessEnabled"] == 1, "buildProcessEnabled is 1, or a tap skips a plot's smiles"
    activity = t["Activity"][0]
    yield (activity["managersCount"], activity["needGold"]) == (1, 0), "activity 0 is free and needs one manager"
    for row in t["Prosperity"]:
        listed = row["activityList"]
        yield (listed[0] == 0 and max(listed) < len(t["Activity"]),
               f"prosperity {row['id']} lists real activities, 0 first")


def _staff(t):
    price_skills = {Skill.GOLD, Skill.ONLINE}
    given = _column(t["ScienceAward"], "awardNum") + _column(t["IAPGift"], "managers")
    yield all(0 <= manager < len(t["Direct"]) for manager in given), "every research award and gift names a manager"
    yield all(row["refreshType"] != Pool.NOT_FOR_HIRE for row in t["Direct"][:3]), "managers 0 to 2 are for hire"
    for row in t["Direct"]:
        name, first, second = row["directName"].en, row["SkillType"], row["unbSkills"]
        yield row["ImgId"] == row["id"], f"{name}: ImgId = id"
        yield (given.count(row["id"]) == (row["refreshType"] == Pool.NOT_FOR_HIRE),
               f"{name} can be had in exactly one way")
        steps = [row[column] for column in ("goldAdd", "offlineAdd", "onlineAdd", "critAdd", "serveCDMinus")]
        stars = [row[column] for column in ("AddShopCapacity", "AddShopNum", "subBossCd", "AddShopStorageCap", "CarCd")]
        yield {*map(len, steps)} == {5} and {*map(len, stars)} == {6}, f"{name}: 5 training steps and 6 star values"
        yield (second in price_skills | {Skill.CAPACITY, Skill.UNITS, Skill.STORAGE},
               f"{name}: the second skill has an effect")
        replaced = {first, second} <= price_skills or first == second != Skill.UNITS
        yield not replaced, f"{name}: the second skill does not replace the trained one"
    yield sorted(_column(t["Science"][:3], "scieType")) == [1, 2, 3], "research items 0 to 2 start the three columns"
    for row in t["Science"]:
        name = row["scienceName"].en
        yield (row["resType"] in list(ResearchPayment) and row["timeCD"] < 24 * 3600,
               f"{name} can be paid and takes under a day")
        yield ((float(row["property"]) < 0) == (row["addType"] == Bonus.WALK),
               f"{name}: only walking bonuses are negative")
    yield t["AppConst"]["jobsisTimeCD"] >= 1, "jobsisTimeCD is 1 or more"


def _tasks(t):
    shown = {row["id"] for row in t["DailyTask"] if row["isShow"] != -1}
    yield (shown == LIVE_DAILY_COUNTERS,
           f"the daily tasks shown are those whose counters move: {sorted(LIVE_DAILY_COUNTERS)}")
    for town in t["Map"]:
        # At the town's top level no level can be gained, and the task for one is not offered.
        points = sum(row["points"] for row in t["DailyTask"]
                     if town["id"] in row["mapList"] and row["id"] != LEVEL_GAINED)
        yield (points >= t["DailyTaskReward"][-1]["count"],
               f"a day's points in town {town['id']} reach the last chest, at its top level too")
    yield min(_column(t["LoginReward"], "count")) >= 1, "LoginReward: every milestone takes a day or more"
    for row in t["TaskText"]:
        reachable = row["taskType"] in list(Quest) and len(row["need"]) == 2 and row["need"][0] > 0
        yield (reachable and row["taskId"] < row["id"],
               f"quest {row['id']} has a goal that can be reached, after an earlier quest")
    for row in t["Achievement"]:
        whole = all(len(stage.split("_")) == 3 for stage in row["stage"].split("#"))
        yield (row["iDtype"] in list(Feat) and whole,
               f"{row['name'].en} counts something that moves, in stages of three fields")
    yield sum(_column(t["TaskRandom"], "rate")) >= 1, "TaskRandom: the rates total 1 or more"
    for row in t["TaskRandom"]:
        name = f"document {row['id']}"
        yield (min(sum(row[column]) for column in ("awardTyep", "expendTyep", "awardRand")) >= 1,
               f"{name}: weights total 1 or more")
        yield row["expendTyep"][Reward.EXP] == 0, f"{name} never costs experience"
        yield (all(row["awardNum"][Reward.DIAMONDS] * factor % 1 == 0 for factor in row["awardTyepIn"]),
               f"{name}: whole diamonds")


def _offers(t):
    c = t["AppConst"]
    yield _column(t["GoldX2"], "resultBf") == [1.15, 2], "GoldX2: the factors are 1.15 and 2, as their labels say"
    yield (all((row["enable"], row["type"]) == (1, TIMED_PERK) for row in t["IAPVip"][1:]),
           "IAPVip: perks are on and timed")
    yield _column(t["IAPProductId"], "productId") == [str(n) for n in range(9001, 9009)], "product ids are 9001 to 9008"
    yield 5 not in _column(t["IAPGift"] + t["IAPStoreDiamod"], "iapId"), "product 5 is the ad-free pass alone"
    yield c["offlineTimeLimit"] > AUTOSAVE_SECONDS, "offlineTimeLimit outlasts the autosave, or play is paid as absence"
    yield c["iapStoreUnlockLevel"] > t["Map"][1]["levelLimit"], "the store opens no earlier than the second town"
    yield c["iapGoldLockLevel"] > t["Map"][-1]["levelLimit"], "the gold page opens only in the last town"
    yield c["evaluateEnabled"] == 0, "the rating prompt is off while there is no store page"


def _deadlock(t):
    """However far levels run ahead of plots, upgrading what is open must bring the smiles back."""
    for row in t["Map"]:
        exp = 0
        for level in t["Level"][row["levelLimit"]:row["maxLevel"]]:
            town = simulation.Town(t, row["id"])
            for smiles in accumulate(_column(town.plots[1:], "smile"), initial=0):
                if smiles <= exp * CERTAIN_SMILES_PER_EXP:
                    town.build()
            town.finish()
            flow = town.flow(level["id"], dict.fromkeys(Bonus, 0))
            where = f"level {level['id']}, with {len(town.shops)} shops fully upgraded"
            yield (flow.satisfied >= SATISFIED_AT_LEAST,
                   f"{where}: {SATISFIED_AT_LEAST:.0%} leave happy, not {flow.satisfied:.0%}")
            yield flow.stocked >= 1, f"{where}: the factory covers what is sold, not {flow.stocked:.0%} of it"
            exp += level["exp"]


def _pace(t):
    game = simulation.Player(t).play()
    yield not game.stuck, f"the simulated player gets past level {game.levels[-1].level}"
    if game.stuck:
        return
    for what, minutes, (low, high) in (("the second shop", game.shops_opened[1], (0, pace.SECOND_SHOP_WITHIN)),
                                       ("the second town", game.towns_left[0], pace.FIRST_TOWN_TAKES),
                                       ("the last level", game.towns_left[-1], pace.WHOLE_GAME_TAKES)):
        yield low <= minutes <= high, f"{what} comes after {low} to {high} minutes, not {minutes:.0f}"
    yield len(game.shops_opened) == len(t["ShopLevelUp"]), "the simulated player opens every shop before moving on"
    for record in game.levels:
        most = pace.LONGEST_LULL[record.town]
        yield (record.longest_lull <= most,
               f"level {record.level}: no lull is over {most} minutes, not {record.longest_lull:.1f}")


def problems(tables):
    """The broken rules of the first group that has any: the later groups rely on the earlier ones."""
    for group in ((_ids, _icons), (_towns, _customers), (_shops, _first_play, _staff, _tasks, _offers),
                  (_deadlock, _pace)):
        if broken := [f"expected: {rule}" for check in group for holds, rule in check(tables) if not holds]:
            return list(dict.fromkeys(broken))
    return []
