"""The main quests. Every town follows one script, whose targets are read off the town's timetable."""

from catalogue import RANKS, RESEARCH, Text

from . import pace
from .codes import Quest, Reward
from .ornaments import MOST_OF_A_KIND
from .plan import PLANS, research_level
from .schema import numbered

# Goals count over all towns, and a player may move on without buying everything.
CARRIED_OVER = 0.9

# By town.
GOLD_MINUTES = (0.5, 1, 1.5, 2)
DIAMONDS = (5, 8, 10, 12)
RESEARCH_LEVELS = 0.5  # of a level's research points
MANAGERS_HIRED = (2, 5, 9, 13)
MANAGERS_TRAINED = ((1, 1), (2, 2), (3, 3), (3, 5))  # how many, to how many stars

# The stage at which it should be done, the goal, the reward, and for goods the rank.
SCRIPT = [
    (0, Quest.SHOPS, Reward.GOLD), (0, Quest.TRAIN, Reward.GOLD), (1, Quest.CAPACITY, Reward.DIAMONDS),
    (2, Quest.SHOPS, Reward.DIAMONDS), (2, Quest.NEW_GOODS, Reward.GOLD), (3, Quest.SHOPS, Reward.GOLD),
    (3, Quest.PRODUCTION, Reward.GOLD), (4, Quest.STATION, Reward.DIAMONDS), (4, Quest.CARS, Reward.GOLD),
    (5, Quest.SHOPS, Reward.RESEARCH), (5, Quest.MANAGERS, Reward.DIAMONDS), (6, Quest.RESEARCH, Reward.RESEARCH),
    (6, Quest.STORAGE, Reward.GOLD), (7, Quest.SHOPS, Reward.DIAMONDS), (7, Quest.GOODS_RANK, Reward.GOLD, 3),
    (8, Quest.SHOPS, Reward.GOLD), (8, Quest.CAR_LOAD, Reward.RESEARCH), (9, Quest.STARS, Reward.DIAMONDS),
    (9, Quest.SHOPS, Reward.DIAMONDS), (10, Quest.ORNAMENTS, Reward.GOLD), (10, Quest.STATUES, Reward.DIAMONDS),
    (11, Quest.CAPACITY, Reward.RESEARCH), (11, Quest.NEW_GOODS, Reward.GOLD), (12, Quest.TRAIN, Reward.DIAMONDS),
    (12, Quest.GOODS_RANK, Reward.GOLD, RANKS), (13, Quest.LEVEL, Reward.DIAMONDS), (14, Quest.TOWNS, Reward.DIAMONDS),
]

# The title and the line under it, in which {0} is the target and {1} the rank or the stars.
WORDING = {
    Quest.SHOPS: (Text("Grand Opening", "开张大吉"), Text("Build the %s ", "建造%s")),
    Quest.CAPACITY: (Text("Room for One More", "再挤一位"), Text("Upgrade shop capacity ", "升级店铺容量")),
    Quest.NEW_GOODS: (Text("Something New", "新品上架"), Text("Put new goods on sale ", "上架新商品")),
    Quest.TRAIN: (Text("All Aboard!", "请上车！"), Text("Upgrade the train ", "升级火车")),
    Quest.STATION: (Text("Right on Time", "准点到站"), Text("Upgrade the station ", "升级车站")),
    Quest.GOODS_RANK: (Text("Only the Best", "精益求精"), Text("Raise goods to level {1} ", "将商品升到{1}级")),
    Quest.STATUES: (Text("Set in Stone", "小镇地标"), Text("See the statue finished ", "等待雕像落成")),
    Quest.MANAGERS: (Text("Helping Paws", "招兵买马"), Text("Have managers on the team ", "拥有店长")),
    Quest.STARS: (Text("Rising Stars", "明日之星"), Text("Train {1}-star managers ", "培养{1}星店长")),
    Quest.LEVEL: (Text("Talk of the Line", "名扬全线"), Text("Reach level {0} ", "达到{0}级")),
    Quest.ORNAMENTS: (Text("Fun of the Fair", "张灯结彩"), Text("Put up ornaments ", "建造装饰物")),
    Quest.RESEARCH: (Text("Bright Ideas", "灵光一现"), Text("Finish research at the town hall ", "在镇政厅完成研究")),
    Quest.TOWNS: (Text("Next Stop", "下一站"), Text("Open the line to %s ", "开通前往%s的铁路")),
    Quest.CARS: (Text("A Bigger Fleet", "车队扩编"), Text("Add vans at the factory ", "在工厂增加货车")),
    Quest.CAR_LOAD: (Text("Pile It High", "满载而行"), Text("Upgrade the vans' load ", "升级货车载量")),
    Quest.PRODUCTION: (Text("Full Steam", "开足马力"), Text("Upgrade factory output ", "升级工厂产量")),
    Quest.STORAGE: (Text("Well Stocked", "有备无患"), Text("Upgrade shop storage ", "升级店铺仓库")),
}

# A quest above the player's level is hidden but makes progress, and lights the HUD's arrow once it is done. So only
# those are held back that cannot be done yet.
_NEEDS_FEATURE = {Quest.MANAGERS: "managers", Quest.STARS: "managers", Quest.RESEARCH: "research",
                  Quest.ORNAMENTS: "ornaments"}
_IN_EVERY_TOWN = {Quest.CAPACITY: "capacity", Quest.STORAGE: "storage", Quest.TRAIN: "train", Quest.STATION: "station"}
_IN_THIS_TOWN = {Quest.CARS: "cars", Quest.CAR_LOAD: "car_load", Quest.PRODUCTION: "production"}


def _progress(goal, plan, stage, rank):
    """What one town adds to a goal by a stage."""
    if goal in _IN_EVERY_TOWN:
        return len(plan.bought(_IN_EVERY_TOWN[goal], stage))
    if goal == Quest.ORNAMENTS:
        return sum(min(len(plan.bought(kind, stage)), MOST_OF_A_KIND[plan.town.id])
                   for kind in ("balloon", "ice_cream"))
    upgrades = [purchase.good for purchase in plan.bought("goods", stage)]
    if goal == Quest.NEW_GOODS:
        # A shop's first slot counts as new once it has been raised.
        return len(plan.bought("slot", stage)) + upgrades.count(1)
    return sum(good % RANKS + 1 == rank for good in upgrades)


def _need(goal, plan, stage, rank):
    """The target and its parameter, for a quest that should be done within the level of its stage."""
    town, by = plan.town.id, stage + 0.9
    if goal in _IN_THIS_TOWN:
        return len(plan.bought(_IN_THIS_TOWN[goal], by)), 0
    match goal:
        case Quest.MANAGERS:
            return MANAGERS_HIRED[town], 0
        case Quest.STARS:
            return MANAGERS_TRAINED[town]
        case Quest.LEVEL:
            return plan.last_level, 0
        case Quest.STATUES | Quest.TOWNS:
            return town + 1, 0
        case Quest.RESEARCH:
            return sum(research_level(item) <= plan.first_level + stage for item in RESEARCH), 0
    before = sum(_progress(goal, earlier, pace.LAST_STAGE, rank) for earlier in PLANS[:town])
    return int(before * CARRIED_OVER) + _progress(goal, plan, by, rank), rank


def _town_quests(plan):
    """Pairs of the level in which a quest is due and its row."""
    town = plan.town
    amounts = {Reward.GOLD: GOLD_MINUTES[town.id], Reward.DIAMONDS: DIAMONDS[town.id], Reward.RESEARCH: RESEARCH_LEVELS}
    next_shops = iter(town.shops[1:])
    for stage, goal, reward, *rank in SCRIPT:
        title, detail = WORDING[goal]
        if goal == Quest.SHOPS:
            # The game leaves the very first shop out of this count.
            shop = next(next_shops)
            need, detail = (shop.id, 0), detail.format(shop.name)
        else:
            need = _need(goal, plan, stage, rank[0] if rank else 0)
        if goal == Quest.TOWNS:
            if plan is PLANS[-1]:
                continue
            detail = detail.format(PLANS[town.id + 1].town.name)
        shown_from = pace.UNLOCKS[_NEEDS_FEATURE[goal]] if goal in _NEEDS_FEATURE else 0
        yield plan.first_level + stage, dict(name=title, describe=detail, taskType=goal, isOpen=1, need=need, repeat=0,
                                             typeAward=reward, awardNum=amounts[reward], lvShow=shown_from)


def due_in(level):
    return [quest for plan in PLANS for due, quest in _town_quests(plan) if due == level]


def tables():
    quests = numbered(quest for plan in PLANS for _, quest in _town_quests(plan))
    # Each waits only for the last of its own kind in its town, so one slow quest never holds up the rest. The first of
    # a kind waits for the line to its town.
    latest, arrival = {}, -1
    for quest in quests:
        quest["taskId"] = latest.get(quest["taskType"], arrival)
        latest[quest["taskType"]] = quest["id"]
        if quest["taskType"] == Quest.TOWNS:
            latest, arrival = {}, quest["id"]
    return {"TaskText": quests}
