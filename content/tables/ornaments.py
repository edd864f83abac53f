"""The stalls and airships of each town."""

from catalogue import Text

from . import pace
from .codes import Payment
from .curves import tidy
from .plan import PLANS
from .schema import numbered

MOST_OF_A_KIND = (2, 3, 3, 3)  # by town; its picture has this many places for each
VISITS_TO_COLLECT = 20
MINUTES_PER_VISIT = 0.002  # of the town's takings
MINUTES_HELD = 0.25  # of the town's final takings

STALL_BONUS = Text("Each one adds {0}% to what stalls pay out.", "每座使摊位收益增加{0}%。")


def _ornaments(plan):
    most = MOST_OF_A_KIND[plan.town.id]
    kinds = [
        (Text("Balloon Stand", "气球摊"), STALL_BONUS, 0.125, Payment.GOLD, plan.prices("balloon")),
        (Text("Ice Cream Cart", "冰淇淋车"),
         Text("Each one takes {0}% off capacity and storage prices.", "每座使容量和仓库升级便宜{0}%。"),
         0.05, Payment.GOLD, plan.prices("ice_cream")),
        (Text("Hot Dog Stall", "热狗摊"), STALL_BONUS, 0.25, Payment.DIAMONDS, [15, 30, 45]),
        # The game subtracts this one from the walking speed.
        (Text("Airship", "飞艇"), Text("Each one hurries visitors along: walking time {0}%.", "每艘都催着游客快走：步行时间{0}%。"),
         -0.05, Payment.DIAMONDS, [20, 35, 50]),
    ]
    return numbered(dict(name=name, describe=describe, value=value, costType=payment, costValue=prices[:most], max=most,
                         visitCount=VISITS_TO_COLLECT, goldStorage=MINUTES_PER_VISIT,
                         maxGoldStorage=tidy(plan.income(pace.LAST_STAGE) * MINUTES_HELD))
                    for name, describe, value, payment, prices in kinds)


def tables():
    return {"Ornamental": _ornaments(PLANS[0]), **{f"Ornamental{plan.town.id}": _ornaments(plan) for plan in PLANS}}
