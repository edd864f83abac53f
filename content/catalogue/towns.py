"""The four towns and their shops. The goods are listed in goods/TOWN.txt."""

from pathlib import Path
from typing import NamedTuple

from pipeline import ContentError

from .text import Text

SLOTS = 4
RANKS = 5
# The towns that have a company building, and so company outings.
COMPANY_TOWNS = (2, 3)

# By a shop's number of looks: the capacity level at which it takes on each of them.
LOOK_LEVELS = {2: (0, 6), 3: (0, 4, 8), 4: (0, 3, 6, 9)}


class Good(NamedTuple):
    id: int  # within its shop: slot * RANKS + rank
    slot: int
    rank: int
    icon: str
    name: Text


class Shop(NamedTuple):
    id: int
    town: int
    index: int  # its place along the town's road
    key: str
    name: Text
    icon: str
    look_levels: tuple
    goods: tuple


class Town(NamedTuple):
    id: int
    key: str
    name: Text
    blurb: Text
    shops: tuple


# key, name, blurb, then the shops from the station to the exit: key, English, Chinese, emblem, looks.
_TOWNS = [
    ("meadow", Text("Acorn Meadow", "橡果草甸"),
     Text("A sleepy halt under an old oak, where the line begins.", "老橡树下的小站，铁路从这里启程。"), [
         ("bakery", "Bakery", "面包房", "bread", 4),
         ("tea_house", "Tea House", "茶馆", "teapot", 4),
         ("greengrocer", "Greengrocer", "果蔬店", "carrot", 4),
         ("florist", "Florist", "花店", "tulip", 4),
         ("sweet_shop", "Sweet Shop", "糖果屋", "lollipop", 4),
         ("tailor", "Tailor", "裁缝铺", "thread", 4),
         ("toy_shop", "Toy Shop", "玩具店", "teddy-bear", 3),
         ("bookshop", "Bookshop", "书店", "books", 4),
     ]),
    ("oasis", Text("Palm Oasis", "棕榈绿洲"),
     Text("Cool water, warm spices and a bazaar waiting to wake.", "泉水清，香料暖，集市正等你唤醒。"), [
         ("juice_bar", "Juice Bar", "果汁吧", "tropical-drink", 4),
         ("spice_stall", "Spice Stall", "香料摊", "hot-pepper", 4),
         ("pottery", "Pottery", "陶器坊", "amphora", 4),
         ("grill", "Grill", "烧烤铺", "oden", 4),
         ("weaver", "Weaver", "织布坊", "yarn", 4),
         ("lantern_shop", "Lantern Shop", "灯笼铺", "red-paper-lantern", 3),
         ("bathhouse", "Bathhouse", "浴场", "bathtub", 3),
         ("jeweller", "Jeweller", "珠宝行", "ring", 2),
     ]),
    ("canyon", Text("Copper Canyon", "赤铜峡谷"),
     Text("The mine ran dry, but the stars never did.", "矿脉早已挖空，满天星光却从未枯竭。"), [
         ("diner", "Diner", "公路餐馆", "hamburger", 3),
         ("general_store", "General Store", "杂货铺", "canned-food", 3),
         ("outfitter", "Hats & Boots", "靴帽行", "womans-boot", 3),
         ("smithy", "Smithy", "铁匠铺", "hammer-and-pick", 3),
         ("cantina", "Cantina", "风味小馆", "taco", 3),
         ("music_hall", "Music Hall", "音乐厅", "banjo", 3),
         ("crystal_shop", "Crystal Shop", "水晶店", "gem-stone", 3),
         ("observatory", "Observatory", "天文台", "telescope", 3),
     ]),
    ("harbour", Text("Frostbell Harbour", "霜铃港"),
     Text("Where the rails meet the sea and the snow rings like bells.", "铁轨在这里遇见大海，落雪声如铃。"), [
         ("fishmonger", "Fishmonger", "鲜鱼铺", "fish", 3),
         ("cocoa_house", "Cocoa House", "可可屋", "hot-beverage", 3),
         ("knitwear", "Knitwear", "毛衣店", "scarf", 3),
         ("noodle_house", "Noodle House", "面馆", "steaming-bowl", 3),
         ("ski_shop", "Skis & Skates", "冰雪用品店", "ice-skate", 3),
         ("chandlery", "Chandlery", "船具行", "anchor", 3),
         ("clockmaker", "Clockmaker", "钟表铺", "mantelpiece-clock", 3),
         ("gift_emporium", "Gift Emporium", "礼品百货", "wrapped-gift", 3),
     ]),
]


def _read_goods(town_key):
    """The goods of each shop in a town's file, by the shop's key."""
    path = Path(__file__).parent / "goods" / f"{town_key}.txt"
    shops, goods = {}, None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        if line.startswith("["):
            goods = shops.setdefault(line.strip("[]"), [])
        elif line and not line.startswith("#"):
            fields = [field.strip() for field in line.split("|")]
            if goods is None or len(fields) != 3:
                raise ContentError(f"{path}:{number}: expected 'icon | English | Chinese' under a [shop] heading")
            goods.append(Good(len(goods), *divmod(len(goods), RANKS), fields[0], Text(*fields[1:])))
    return shops


def _make_towns():
    towns, shop_id = [], 0
    for town_id, (town_key, name, blurb, entries) in enumerate(_TOWNS):
        goods, shops = _read_goods(town_key), []
        for index, (key, en, zh, icon, looks) in enumerate(entries):
            if len(goods.get(key, ())) != SLOTS * RANKS:
                raise ContentError(f"catalogue/goods/{town_key}.txt: [{key}] needs {SLOTS} slots of {RANKS} goods")
            shops.append(Shop(shop_id, town_id, index, key, Text(en, zh), icon, LOOK_LEVELS[looks], tuple(goods[key])))
            shop_id += 1
        towns.append(Town(town_id, town_key, name, blurb, tuple(shops)))
    return towns


TOWNS = _make_towns()
SHOPS = [shop for town in TOWNS for shop in town.shops]
