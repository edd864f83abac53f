"""Achievements, daily tasks, sign-in and the company's activities.

Gold starts afresh in every town and at another scale, so the fixed rewards are diamonds.
"""

from catalogue import COMPANY_TOWNS, TOWNS, Text

from .codes import LIVE_DAILY_COUNTERS, Feat, Payment, Reward
from .schema import numbered

# What is counted, name, description, and its stages as (first number, second number, diamonds).
ACHIEVEMENTS = [
    (Feat.SHOPS, Text("High Street", "商业街"), Text("Open {0} shops", "开设{0}家店铺"),
     [(4, 0, 5), (8, 0, 10), (12, 0, 15), (16, 0, 20), (20, 0, 25), (24, 0, 30), (28, 0, 35), (32, 0, 50)]),
    (Feat.ROOMY_SHOPS, Text("Elbow Room", "宽敞明亮"), Text("Raise {1} shops to capacity level {0}", "将{1}家店铺的容量升到{0}级"),
     [(3, 3, 5), (5, 6, 10), (6, 12, 15), (7, 18, 20), (8, 24, 25), (9, 30, 30)]),
    (Feat.FULL_SIZE_SHOPS, Text("Fully Grown", "枝繁叶茂"), Text("Raise {0} shops to full capacity", "将{0}家店铺的容量升满"),
     [(2, 0, 10), (6, 0, 15), (12, 0, 20), (20, 0, 30), (32, 0, 60)]),
    (Feat.SMILES, Text("All Smiles", "笑口常开"), Text("Send {0} customers home happy", "让{0}位顾客满意而归"),
     [(100, 0, 5), (500, 0, 10), (1500, 0, 15), (3000, 0, 20), (6000, 0, 30), (10000, 0, 40), (20000, 0, 60)]),
    (Feat.ORNAMENTS, Text("Carnival", "嘉年华"), Text("Put up {0} ornaments", "建造{0}个装饰物"),
     [(2, 0, 5), (6, 0, 10), (12, 0, 20), (24, 0, 30), (44, 0, 60)]),
    (Feat.MANAGERS, Text("Dream Team", "梦之队"), Text("Have {0} managers on the team", "拥有{0}位店长"),
     [(2, 0, 10), (5, 0, 15), (9, 0, 25), (14, 0, 35), (20, 0, 60)]),
    (Feat.TRAINING, Text("Head Coach", "金牌教练"), Text("Train managers {0} times", "培训店长{0}次"),
     [(2, 0, 5), (6, 0, 10), (15, 0, 20), (30, 0, 30), (60, 0, 50)]),
]

# By the counter that each reads: wording, target, points. Without the company's task, and without a level at a
# town's top level, the others reach 100.
DAILY_TASKS = {
    0: (Text("Open up for {0} town days", "营业{0}个小镇日"), 3, 25),
    1: (Text("Upgrade goods {0} times", "升级商品{0}次"), 10, 30),
    3: (Text("Train a manager", "培训一位店长"), 1, 15),
    4: (Text("Swap a shop's manager", "更换一次店长"), 1, 15),
    6: (Text("Sign the station book", "完成今日签到"), 1, 15),
    7: (Text("Finish a company outing", "完成一次公司活动"), 1, 20),
    8: (Text("Gain a level", "提升一次等级"), 1, 15),
}
# A task is offered only in the towns where it can be done; the others are offered everywhere. The game offers no level
# to gain at a town's top level.
DAILY_TASK_TOWNS = {7: COMPANY_TOWNS}
CHESTS = [(20, 3), (40, 4), (60, 5), (80, 8), (100, 15)]  # points, diamonds

SIGN_IN_DIAMONDS = (10, 10, 15, 15, 20, 20, 40)
MAKE_UP_DIAMONDS = 5
SIGN_IN_MILESTONES = [(3, 15), (7, 30), (14, 50), (21, 70), (30, 100)]  # days, diamonds

# Reward, its amount (minutes of takings for gold), minutes, managers, cost in minutes of takings, name, description.
ACTIVITIES = [
    (Reward.GOLD, 2, 3, 1, 0, Text("Leaflet Drop", "派发传单"),
     Text("Hand out leaflets on the platform. Try not to let the goats eat them.", "去站台发传单，小心别被山羊吃掉。")),
    (Reward.DIAMONDS, 8, 15, 1, 1, Text("Lost Property", "失物招领"),
     Text("Sort forty years of umbrellas. Something is bound to sparkle.", "整理攒了四十年的雨伞，总能翻出点亮晶晶的东西。")),
    (Reward.RESEARCH, 5, 20, 2, 1, Text("Study Trip", "考察之旅"),
     Text("See how they do things up the line, and take notes.", "去沿线看看别人怎么做生意，记得做笔记。")),
    (Reward.GOLD, 8, 30, 2, 2, Text("Travelling Market", "流动集市"),
     Text("Load a carriage with goods and sell at every halt.", "装满一车厢货物，每到一站就摆摊。")),
    (Reward.EXP, 10, 25, 2, 2, Text("Platform Concert", "站台音乐会"),
     Text("Two managers, one banjo, no rehearsal.", "两位店长，一把班卓琴，零次排练。")),
    (Reward.DIAMONDS, 20, 60, 3, 3, Text("Treasure Hunt", "寻宝大会"),
     Text("The map is old and the X is a tea stain, but you never know.", "地图很旧，那个叉其实是茶渍，可万一呢？")),
    (Reward.GOLD, 20, 90, 3, 4, Text("Railway Gala", "铁路嘉年华"),
     Text("Bunting from one end of the line to the other.", "把彩旗从铁路这头一直挂到那头。")),
]
ACTIVITIES_BY_PROSPERITY = [(0, 1), (0, 1, 2), (0, 1, 2, 3), (0, 2, 3, 4, 5), (0, 2, 3, 4, 5, 6)]


def _daily_task(counter):
    # A row's id is its counter, so the counters that nothing raises need hidden rows.
    name, count, points = DAILY_TASKS.get(counter, (Text("", ""), 1, 0))
    towns = DAILY_TASK_TOWNS.get(counter, [town.id for town in TOWNS])
    return dict(id=counter, questName=name, count=count, points=points, isShow=1 if counter in DAILY_TASKS else -1,
                mapList=list(towns))


def _activity(reward, amount, minutes, managers, cost, name, describe):
    in_gold = reward == Reward.GOLD
    return dict(Type=reward, rewardNum=0 if in_gold else amount, rewardGold=amount if in_gold else 0, time=minutes * 60,
                managersCount=managers, needGold=cost, name=name, describe=describe)


def tables():
    return {
        "Achievement": numbered(dict(name=name, describe=describe, type=Payment.DIAMONDS, iDtype=feat, isShow=1,
                                     stage="#".join("_".join(map(str, stage)) for stage in stages))
                                for feat, name, describe, stages in ACHIEVEMENTS),
        "DailyTask": [_daily_task(counter) for counter in range(max(LIVE_DAILY_COUNTERS) + 1)],
        "DailyTaskReward": numbered(dict(count=points, rewardDiamond=diamonds, rewardGold=0)
                                    for points, diamonds in CHESTS),
        "DailyLoginReward": numbered(dict(type=Payment.DIAMONDS, number=diamonds, resignType=Payment.DIAMONDS,
                                          resignNumber=MAKE_UP_DIAMONDS) for diamonds in SIGN_IN_DIAMONDS),
        "LoginReward": numbered(dict(count=days, type=Payment.DIAMONDS, number=diamonds)
                                for days, diamonds in SIGN_IN_MILESTONES),
        "Activity": numbered(_activity(*activity) for activity in ACTIVITIES),
        "Prosperity": numbered(dict(activityList=activities) for activities in ACTIVITIES_BY_PROSPERITY),
    }
