"""The research items, in three columns that are each studied from top to bottom."""

from typing import NamedTuple

from .text import Text


class Research(NamedTuple):
    id: int
    column: int  # 1 shops, 2 visitors, 3 town
    step: int  # its place in the column
    icon: str
    name: Text
    bonus: str
    amount: int
    manager: int  # who joins when it is finished; -1 for nobody


# icon, English, Chinese, bonus, amount and, for some, the manager it brings.
_COLUMNS = [
    [
        ("label", "Price Tags", "明码标价", "price", 5),
        ("shopping-bags", "Paper Bags", "纸袋打包", "service", 5),
        ("window", "Window Displays", "橱窗陈列", "price", 5, 13),
        ("chair", "Extra Stools", "加几张凳子", "capacity", 1),
        ("ribbon", "Gift Wrapping", "礼品包装", "price", 5),
        ("abacus", "Quick Sums", "心算口诀", "service", 10),
        ("credit-card", "Loyalty Cards", "会员卡", "price", 10),
        ("door", "Wider Doors", "拓宽店门", "capacity", 1, 17),
        ("receipt", "Cash Registers", "收银机", "service", 10),
        ("sports-medal", "Seal of Quality", "品质认证", "price", 10),
        ("elevator", "Upper Floors", "加盖二楼", "capacity", 1),
        ("crown", "Royal Warrant", "皇家御用", "price", 15),
    ],
    [
        ("placard", "Signposts", "指路牌", "walk", 5),
        ("ticket", "Day Returns", "当日往返票", "wave", 1),
        ("brick", "Paved Lanes", "石板小路", "walk", 5),
        ("bellhop-bell", "Counter Bells", "柜台铃", "service", 5),
        ("world-map", "Pocket Maps", "口袋地图", "walk", 5, 22),
        ("framed-picture", "Travel Posters", "旅行海报", "wave", 1),
        ("luggage", "Porters", "行李搬运", "walk", 5),
        ("camera", "Souvenir Photos", "纪念照", "price", 5),
        ("light-bulb", "Street Lamps", "路灯", "walk", 5),
        ("bed", "Sleeper Cars", "卧铺车厢", "wave", 1, 18),
        ("kick-scooter", "Scooter Hire", "滑板车租赁", "walk", 5),
        ("admission-tickets", "Grand Tour", "全线环游票", "wave", 1),
    ],
    [
        ("package", "Sturdy Crates", "结实货箱", "supply", 10),
        ("balloon", "Bunting", "节日彩旗", "ornament", 10),
        ("clipboard", "Packing Lists", "装箱单", "supply", 10),
        ("sparkles", "Statue Polish", "雕像抛光", "statue", 1),
        ("potted-plant", "Window Boxes", "窗台花箱", "ornament", 15),
        ("gear", "Conveyor Belts", "传送带", "supply", 10, 16),
        ("fountain", "Town Fountain", "小镇喷泉", "ornament", 15),
        ("bank", "Traders' Guild", "商会", "price", 5),
        ("building-construction", "Loading Cranes", "装卸吊车", "supply", 10),
        ("gem-stone", "Gem Cutting", "宝石切割", "statue", 1),
        ("ferris-wheel", "Winter Fair", "冬日游园会", "ornament", 20),
        ("deciduous-tree", "Avenue of Oaks", "橡树大道", "price", 10),
    ],
]


def _item(step, column, icon, en, zh, bonus, amount, manager=-1):
    return Research(step * len(_COLUMNS) + column, column + 1, step, icon, Text(en, zh), bonus, amount, manager)


# Ids run across the columns, because a new player finds items 0, 1 and 2 open.
RESEARCH = [_item(step, column, *entry) for step, row in enumerate(zip(*_COLUMNS)) for column, entry in enumerate(row)]
