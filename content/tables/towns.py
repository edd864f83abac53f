"""Player levels, towns, the station and the customers that it brings."""

from catalogue import BOSSES, COMICS, Text

from . import curves, pace
from .curves import tidy
from .plan import LEVELS, PLANS, prices_by_town, richest_kind
from .schema import KINDS_IN_MIX, numbered

ENGLISH = 10
OFFLINE_DIVISOR = 7  # the game divides offline earnings by this before it applies the ratio

# By town.
OFFLINE_SHARE = (0.25, 0.3, 0.3, 0.3)  # of the takings
OFFLINE_HOURS = (1, 2, 3, 4)
LEVEL_UP_MINUTES = (0.5, 1, 1.5, 2)  # of takings, as the reward
STATUE_SECONDS = (90, 120, 120, 120)

# The favourable rates are those at which the day's report shows each boss.
# (from rate, to rate, share of a level's experience, purse in richest customers' purses, visits paid at once)
BOSS_TERMS = [(75, 85, 0.05, 2, 5), (85, 95, 0.06, 3, 6), (95, 100, 0.08, 4, 7), (100, 101, 0.1, 5, 8)]

# On arriving, on leaving satisfied, on leaving with gold to spare.
BOSS_LINES = [
    (Text("I smell bargains! Relieve me of [3]{1} and there's [2]{0} in it for you.",
          "我闻到好东西了！让我花光[3]{1}，就送你[2]{0}。"),
     Text("Not a coin left. Splendid! Here is your [2]{0}.", "一个子儿都不剩，痛快！这[2]{0}归你了。"),
     Text("Harrumph. My purse is still heavy. Finer goods next time, eh?", "哼，钱袋还沉着呢。下回备点更好的货吧。")),
    (Text("My train leaves shortly. [3]{1} to spend, [2]{0} if you manage it. Go.",
          "我的车很快就开。[3]{1}要花完，办到了给你[2]{0}。开始吧。"),
     Text("Cleaned out, and on schedule. You have earned this [2]{0}.", "花得干净，还很准点。这[2]{0}是你应得的。"),
     Text("I came hungry and I leave hungry. See to your shelves.", "我饿着来，又饿着走。好好整顿货架吧。")),
    (Text("Darling, I simply cannot carry [3]{1} home again. Help me, for [2]{0}?",
          "亲爱的，我可不想把[3]{1}再提回家。帮帮我，送你[2]{0}好吗？"),
     Text("Divine! I shall tell absolutely everyone. Do take this [2]{0}.", "太美妙了！我要告诉所有人。这[2]{0}请一定收下。"),
     Text("Charming, darling, but where do you keep the expensive things?", "挺可爱的，亲爱的，可是贵的东西都藏哪儿了？")),
    (Text("A thousand years I have saved. Today I shop! Take all [3]{1} and win [2]{0}.",
          "朕攒了一千年，今天就要花个痛快！赚走这[3]{1}，赏[2]{0}。"),
     Text("So this is how it feels to fly light! I grant you [2]{0}.", "原来一身轻是这种感觉！赏你[2]{0}。"),
     Text("Must I sit on this gold for another age? Do better, little town.", "难道朕还要在金子上再坐一千年？小镇，加把劲。")),
]
BOSS_HINT = Text("%s visits at {0} satisfaction and brings [2]{1}.", "满意度达到{0}，%s就会带着[2]{1}来访。")


def _levels():
    return [dict(id=level, exp=plan.exp[stage], unlockPerson=richest_kind(stage), personBlood=plan.purses[stage],
                 diamondCD=STATUE_SECONDS[plan.town.id], offlineRatio=OFFLINE_SHARE[plan.town.id] * OFFLINE_DIVISOR,
                 offlineTime=OFFLINE_HOURS[plan.town.id] * 3600, researchPoint=curves.research_points(level),
                 gold=LEVEL_UP_MINUTES[plan.town.id], lvCoe=level // 10 + 1)
            for level, plan, stage in LEVELS]


def _maps():
    return [dict(id=plan.town.id, isLocked=0, LockedGold=tidy(plan.income(pace.LAST_STAGE) * pace.MOVING_MINUTES),
                 mapName=plan.town.name, mapExplain=plan.town.blurb,
                 bossActiveLevel=max(pace.UNLOCKS["bosses"], plan.first_level + 3), npcManagerAdd=1,
                 levelLimit=plan.first_level - 1, maxLevel=plan.last_level,
                 mapView=[plan.first_level + stage for stage in pace.PROSPERITY_STAGES])
            for plan in PLANS]


def _customer_mix(level, stage):
    richest = richest_kind(stage)
    weights = {f"customer{kind}": pace.KIND_MIX[min(richest - kind, len(pace.KIND_MIX) - 1)] if kind <= richest else 0
               for kind in range(KINDS_IN_MIX)}
    return dict(id=level, defaultCustomerId=[max(0, richest - 3)], defaultCustomerCount=[pace.WAVE_OPENERS], **weights)


def _bosses():
    return [dict(customer=kind, coefficient=purse, shopNum=visits, name=boss.name, exp=exp,
                 dialog=BOSS_HINT.format(boss.name), bossstart=hello, dialogOk=thanks, dialogNo=grumble,
                 likeMin=low, likeMax=high, bossAnger=3 + kind)
            for kind, (boss, (low, high, exp, purse, visits), (hello, thanks, grumble))
            in enumerate(zip(BOSSES, BOSS_TERMS, BOSS_LINES, strict=True))]


def tables():
    return {
        "Level": _levels(),
        "Map": _maps(),
        "GameMapList": [dict(id=0, systemLanguage=ENGLISH, mapIndex=[plan.town.id for plan in PLANS])],
        "Station": numbered((dict(timesSpace=curves.wave_gap(n), cost=prices, view=n)
                             for n, prices in enumerate(prices_by_town("station"))), 1),
        "Train": numbered((dict(number=curves.wave_size(n), cost=prices, view=n // 3)
                           for n, prices in enumerate(prices_by_town("train"))), 1),
        "CustomerPower": [_customer_mix(level, stage) for level, _, stage in LEVELS],
        "CustomerRank": [dict(customer=kind, coefficient=purse, view=kind)
                         for kind, purse in enumerate(pace.KIND_PURSES)],
        "Boss": _bosses(),
        "Comic": numbered(dict(hasSubtitle=1, subtitle=comic.subtitle,
                               comic="_".join(page.name for page in comic.pages),
                               comicText=[page.caption for page in comic.pages], resource="") for comic in COMICS),
    }
