"""The shop buildings, their upgrades and their goods."""

from catalogue import SHOPS

from . import curves, pace
from .codes import GoodsPayment
from .plan import PLANS

VIDEO_BONUS = 0.01  # each open shop's addition to the income boosts


def _building(shop):
    plan = PLANS[shop.town]
    arrives_penniless = shop.town > 0 and shop.index == 0
    return dict(id=shop.id, map=shop.town, index=shop.index, land=shop.index, shopName=shop.name,
                smile=plan.smiles(shop.index), price=0 if arrives_penniless else plan.prices("plot", shop.index)[0],
                timeBase=5 + 0.25 * shop.index, storageMax=curves.SHOP_UPGRADES, capacityBase=2 + shop.index // 4,
                capacityCoe=1, capacityMax=curves.SHOP_UPGRADES, image=shop.look_levels)


def _goods(shop):
    terms = PLANS[shop.town].goods(shop.index)
    return [dict(id=good.id, name=good.name, type=good.slot, breakRank=good.rank, breakRankReq=good.rank + 1,
                 priceBase=terms[good.id][0], gift=0 if good.id else curves.storage(shop.index, 0),
                 pointCostType=GoodsPayment.GOLD, pointCost=terms[good.id][1], consumer=1, goldTxt=pace.TOP_RANK_BONUS)
            for good in shop.goods]


def _by_level(value):
    return [dict(level=level, **{f"shop{shop.id}": value(shop, level) for shop in SHOPS})
            for level in range(curves.SHOP_UPGRADES + 1)]


def _upgrade_prices(kind):
    prices = [PLANS[shop.town].prices(kind, shop.index) for shop in SHOPS]
    return _by_level(lambda shop, level: prices[shop.id][min(level, curves.SHOP_UPGRADES - 1)])


def tables():
    return {
        "ShopLevelUp": [_building(shop) for shop in SHOPS],
        "Shop_Capacity": _upgrade_prices("capacity"),
        "Shop_StorageCost": _upgrade_prices("storage"),
        "Shop_Storage": _by_level(lambda shop, level: curves.storage(shop.index, level)),
        "Shop_Time": _by_level(lambda shop, level: 0),
        "Shop_AdsBonus": [dict(id=shop.id, bonus=VIDEO_BONUS) for shop in SHOPS],
        "GoodsMenu": [dict(id=shop.id, dataName=f"Shop{shop.id}_Goods") for shop in SHOPS],
        **{f"Shop{shop.id}_Goods": _goods(shop) for shop in SHOPS},
    }
