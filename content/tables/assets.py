"""Every asset whose name the game forms from a table's row (see SpriteMgr), so that a missing one fails the build."""

import catalogue

RANKS_OF_TOWN_WITH_ONE_GROUND = {3: (0,)}
TOWNS_WITH_PAVING = 3
STATUE_LOOKS = 2
LAND_SHAPES = 2
CAR_DIRECTIONS = 4
CURRENCIES = 4
SOUNDS = """dianji shangpinshengji huoqujinbi wanjiashengji shengji dianzhangjob ditiezhan chezhanshengji xuanshangdian
    AddDiamond sajinbi shengjifangzi shengjishangdianditie jiesuan chuxian shizhenf bossgirl bossboy
    moren shamocheng juqingbgm""".split()


def _alone(name):
    return name, name


def _figure(bundle, number=""):
    return bundle, f"{bundle}{number}_SkeletonData"


def _town(row, tables):
    town, ranks = row["id"], [rank["id"] for rank in tables["Prosperity"]]
    yield "mappanelicon", f"map_{town}"
    yield from (_alone(f"{kind}_{town}") for kind in ("mapitem", "mappanebanner", "shoppanelland", "stationpanelland"))
    yield from (_alone(f"vista_{town}_{stage + 1}") for stage in range(len(row["mapView"])))
    yield from (_alone(f"rank_{town}_{rank}") for rank in ranks)
    yield from (_alone(f"road_{town}_{rank}") for rank in RANKS_OF_TOWN_WITH_ONE_GROUND.get(town, ranks))
    yield from (_alone(f"miracle_{town}_{look}") for look in range(STATUE_LOOKS))
    yield from (_alone(f"station_{town}_{level['view']}") for level in tables["Station"])
    yield from (_alone(f"factory_{town}_{level['view']}") for level in tables["PlantShopNum"])
    if town < TOWNS_WITH_PAVING:
        for shape in range(LAND_SHAPES):
            yield from ((f"map_{town}", f"map_{town}land_{rank}_{shape}") for rank in (-1, *ranks))


def _shop(row, tables):
    shop = row["id"]
    yield from (_alone(f"shop_{shop}_{look}") for look in range(len(row["image"])))
    yield from (_alone(f"shopstamp_{shop}_{level}") for level in row["image"])
    yield from (_alone(f"goods_{shop}_{goods}") for goods in range(len(tables[f"Shop{shop}_Goods"])))


def _customer(row, tables):
    view = row["view"]
    yield "npcanimal", str(view)
    for town in (town["id"] for town in tables["Map"]):
        yield f"customer_{town}", f"{view}_0"
        yield _portrait(10 * town + view)


def _portrait(number):
    """The first town's ten customers are figures, and the rest still pictures."""
    return _figure("npc_breath", number) if number < 10 else ("customers", str(number - 10))


def _boss(row, _):
    yield "boss_0", f"{row['customer']}_0"
    yield from ((bundle, f"{bundle}{row['customer']}") for bundle in ("bossday", "bossmeun", "bossdialogue"))


def _manager(row, _):
    number = row["ImgId"]
    return ("headmin", f"body{number}"), ("headmax", f"manager{number}"), _figure(f"manager{number}")


_NAMED_BY_ROW = {
    "Map": _town,
    "ShopLevelUp": _shop,
    "CustomerRank": _customer,
    "Boss": _boss,
    "Direct": _manager,
    "TaskRandom": lambda row, _: [_portrait(row["viewId"])],
    "Science": lambda row, _: [("techicons", row["iocn"]), ("techiconmax", row["iocn"])],
    "Comic": lambda row, _: [_alone(f"comic_{page}") for page in row["comic"].split("_")],
    "IAPStoreDiamod": lambda row, _: [("iapstoreicon", f"diamond_{row['id']}")],
    "IAPStoreGold": lambda row, _: [("iapstoreicon", f"gold_{row['id']}")],
}


def _named_by_code():
    yield from (("sounds", name) for name in SOUNDS)
    yield from (("supplycar_0", f"0_{direction}") for direction in range(CAR_DIRECTIONS))
    yield from (("money", f"money_{number}") for number in range(CURRENCIES))
    yield from (("normaldialog", f"normaldialog_{number}") for number in range(len(catalogue.SPEAKERS)))
    yield from (_figure("hf"), _figure("pd_1"))


def expect(pack, tables):
    for table, assets_of in _NAMED_BY_ROW.items():
        for position, row in enumerate(tables[table]):
            for asset in assets_of(row, tables):
                pack.expect_asset(*asset, f"row {position} of the table {table}")
    for asset in _named_by_code():
        pack.expect_asset(*asset, "tables/assets.py")
