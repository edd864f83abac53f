"""Video rewards, the ad-free pass, gift packs and the store. Nothing here costs money, so the packs are small."""

from catalogue import Text

from . import pace
from .codes import TIMED_PERK, Reward
from .schema import numbered

MINUTE = 60
HOUR = 3600
FIRST_PRODUCT_NUMBER = 9001

PASS_DIAMONDS = 30
PASS_GIFT = Text("{0} diamonds straight away", "立即获得{0}颗钻石")

# The videos that the pass skips, in the game's order, and the minutes until it does so again.
PERKS = [
    (Text("Restock every shop", "全部店铺补货"), 10),
    (Text("Express service", "高效服务"), 10),
    (Text("Restock one shop", "单店补货"), 5),
    (Text("Income boost", "收益加成"), 10),
    (Text("Investor's visit", "投资人来访"), 15),
    (Text("Lucky wheel", "幸运转盘"), 15),
    (Text("Double level-up gold", "升级金币翻倍"), 15),
    (Text("Finish research", "立即完成研究"), 30),
    (Text("Bonus offline gold", "离线收益加成"), 60),
]

# The product ids: the diamond packs, the first gift, the pass (which the game knows as 5), the other gifts.
PRODUCTS = ["diamonds 0", "diamonds 1", "diamonds 2", "diamonds 3", "gift 0", "pass", "gift 1", "gift 2"]

POPULAR, BEST_VALUE = 1, 2
DIAMOND_PACKS = [(2, 2, 0), (4, 4, POPULAR), (6, 6, 0), (10, 10, BEST_VALUE)]  # diamonds, first-time bonus, badge
GOLD_PACKS = [(2, 20, 0), (5, 45, POPULAR), (10, 80, 0), (20, 150, BEST_VALUE)]  # minutes of takings, diamonds, badge

# Level, manager, minutes of takings, diamonds, research points, announcement.
GIFTS = [
    (19, 21, 3, 20, 20,
     Text("{0} has followed us all the way from the meadow, and brought a hamper!", "{0}从草甸一路跟了过来，还带着一篮礼物！")),
    (34, 19, 4, 30, 40,
     Text("{0} just stepped off the train with a parcel and a job application!", "{0}刚下火车，带着一个包裹和一封求职信！")),
    (49, 20, 5, 40, 60, Text("{0} spotted our lights from miles away and has come to help!", "{0}老远就望见了我们的灯火，特地赶来帮忙！")),
]

WHEEL = [(Reward.GOLD, 2, 40), (Reward.DIAMONDS, 8, 20), (Reward.RESEARCH, 1, 25),
         (Reward.GOLD, 5, 15)]  # kind, amount, weight


def tables():
    return {
        "Service": [dict(id=0, buffTime=3 * MINUTE, buff=1.5, time=MINUTE, cooldown=8 * MINUTE)],
        "Produce": [dict(id=0, time=MINUTE, cooldown=5 * MINUTE, count=2)],
        "GoldX2": [
            dict(id=0, number=HOUR, rate=15 * MINUTE, cooldown=0, cooldownBtn=0, resultBf=1.15, opLv=0),
            dict(id=1, number=0, rate=3 * MINUTE, cooldown=12 * MINUTE, cooldownBtn=MINUTE, resultBf=2,
                 opLv=pace.UNLOCKS["double_income"]),
        ],
        "RandomEventCooldown": [dict(id=0, time=90, cooldown=9 * MINUTE)],
        "Turntable": numbered(dict(tyep=kind, num=amount, rate=weight) for kind, amount, weight in WHEEL),
        "Invest": [dict(id=0, number=3)],
        "IAPVip": numbered([dict(enable=1, type=0, value=PASS_DIAMONDS, content=PASS_GIFT)]
                           + [dict(enable=1, type=TIMED_PERK, value=minutes * MINUTE, content=name)
                              for name, minutes in PERKS]),
        "IAPGift": [dict(id=n, gold=minutes, diamond=diamonds, tech=points, managers=manager, levelCon=level,
                         timeCon=10 * MINUTE, displayTime=23 * HOUR, displayPrice=0, dialog=dialog,
                         iapId=PRODUCTS.index(f"gift {n}"))
                    for n, (level, manager, minutes, diamonds, points, dialog) in enumerate(GIFTS)],
        "IAPStoreDiamod": [dict(id=n, diamond=diamonds, gift=bonus, tip=badge, iapId=PRODUCTS.index(f"diamonds {n}"))
                           for n, (diamonds, bonus, badge) in enumerate(DIAMOND_PACKS)],
        "IAPStoreGold": numbered(dict(gold=minutes, gift=minutes / 2, tip=badge, price=diamonds)
                                 for minutes, diamonds, badge in GOLD_PACKS),
        "IAPProductId": [dict(id=n, productName=name, productId=str(FIRST_PRODUCT_NUMBER + n), price=0)
                         for n, name in enumerate(PRODUCTS)],
    }
