"""Things to buy: goods, research items, the currencies and the store's packs."""
import catalogue
from pipeline import ContentError, Picture

from .draw import GOLD, RED, icon, shade
from .goods import DRAWN
from .kit import CURRENCIES
from .shapes import WHITE, around, dusk, egg, flat, glow, line, pair, put, slab, solid, star, sticker, twinkle

MONEY = ("gold", "diamond", "research", "experience")
COLUMN_COLOURS = {1: "#f7a94a", 2: "#5cb8ee", 3: "#7cc95a"}
WOOD = "#b9773f"


# ---- goods: the setting shows the rank, from a plain mat to a gold medal -----------------------


def _mat():
    return solid("#d9b583", egg(0, 0, 51), rim=2) + flat("#fffaf0", egg(0, 0, 47))


def _plate():
    return solid("#8fd06a", egg(0, 0, 54), rim=3) + flat("#e2f5cf", egg(0, 0, 47))


def _doily():
    scallops = (egg(x, y, 11) for x, y in around(16, 48))
    return (
        solid("#6cbcf0", egg(0, 0, 50), *scallops, rim=3)
        + flat("#dcf1fd", egg(0, 0, 46))
        + flat(WHITE, *(egg(x, y, 2.2) for x, y in around(16, 52.5)))
    )


def _rosette():
    tails = pair(solid("#9356c9", "M16 36L40 26L56 54L42 52L36 62z", rim=3))
    return (
        tails
        + solid("#b583e6", star(0, 0, 60, 51, 14), rim=3)
        + flat("#f1e4fd", egg(0, 0, 46))
        + line(WHITE, 2.5, egg(0, 0, 46))
    )


def _medal():
    rays = "".join(put(0, 0, flat(WHITE, "M0 0L-6 -46H6z", opacity=0.6), turn=turn) for turn in range(0, 360, 30))
    return (
        put(0, 0, solid("#f5a623", star(0, 0, 62, 46, 12), rim=3), turn=15)
        + solid(GOLD, star(0, 0, 62, 47, 12), rim=2)
        + flat("#fff8dc", egg(0, 0, 46))
        + rays
        + line("#f5a623", 2.5, egg(0, 0, 46))
    )


def _sparkles(*places):
    return "".join(line("#f5a623", 2.5, twinkle(*place)) + flat(WHITE, twinkle(*place)) for place in places)


def _sash():
    return (
        pair(solid(shade(RED, -0.2), "M28 44H52L46 52L52 60H28z", rim=2))
        + solid(RED, "M-36 40Q0 46 36 40V56Q0 62 -36 56z", rim=2)
        + flat(GOLD, star(0, 51, 7.5, 3.4), star(-18, 50, 6, 2.7), star(18, 50, 6, 2.7))
    )


def goods_picture(good):
    setting = (_mat, _plate, _doily, _rosette, _medal)[good.rank]()
    trimming = {3: _sparkles((42, -40, 12)), 4: _sash() + _sparkles((43, -42, 15), (-46, -26, 10), (-34, -46, 6))}
    size = 76 + 2 * good.rank
    subject = put(0, -1, DRAWN[good.name.en], size / 96) if good.name.en in DRAWN else icon(good.icon, 0, -1, size)
    return Picture(128, 128, put(64, 64, setting + sticker(subject, 1.6) + trimming.get(good.rank, "")))


# ---- research ----------------------------------------------------------------------------------


def research_picture(item, size):
    colour = COLUMN_COLOURS[item.column]
    grid = "".join(line(WHITE, 1, f"M{n} 0V96M0 {n}H96", 0.45) for n in range(12, 96, 12))
    tile = solid(shade(colour, 0.45), slab(4, 4, 88, 88, 24), inside=grid + glow(48, 46, 46, WHITE, 0.8), rim=0) + line(
        colour, 4, slab(4, 4, 88, 88, 24)
    )
    return Picture(size, size, put(0, 0, tile + sticker(icon(item.icon, 48, 47, 60), 1.3), size / 96))


# ---- the store's packs, standing on the origin -------------------------------------------------


def _heap(piece, rows, y, size=40):
    """Rows of coins or gems, the highest and farthest first; the lowest lies at y."""
    out = ""
    for height, count in reversed(list(enumerate(rows))):
        for i in range(count):
            x = (i - (count - 1) / 2) * size * 0.66
            out += put(x, y - height * size * 0.42, put(-48, -48, piece), size / 96, (i * 37 + height * 23) % 44 - 22)
    return out


def _handful(piece, _):
    return _heap(piece, (2, 1), -28, 66)


def _pouch(piece, colour):
    bag = solid(
        colour,
        "M-28 -66Q-62 -34 -48 -10Q-40 0 0 0Q40 0 48 -10Q62 -34 28 -66L40 -84Q0 -72 -40 -84z",
        rim=5,
        inside=dusk("M-70 -90H-18Q-50 -30 -14 4H-70z"),
    )
    return _heap(piece, (3, 2), -86, 34) + bag + line(GOLD, 6, "M-29 -65Q0 -57 29 -65") + _heap(piece, (1,), -30, 38)


def _chest(piece, colour):
    lid = solid(shade(colour, -0.25), "M-54 -52L-60 -98Q0 -124 60 -98L54 -52z", rim=5) + line(
        GOLD, 6, "M-54 -54L-59 -97Q0 -122 59 -97L54 -54"
    )
    straps = (
        pair(flat(GOLD, slab(36, -56, 12, 58)))
        + flat(GOLD, slab(-62, -54, 124, 10))
        + line(shade(colour, -0.25), 2, "M-34 -24H34")
    )
    return (
        lid
        + _heap(piece, (4, 3, 2), -58, 38)
        + solid(colour, "M-60 -52H60L54 0H-54z", inside=straps, rim=5)
        + solid(GOLD, slab(-10, -50, 20, 24, 6), rim=3)
        + flat("#7a4a1c", egg(0, -38, 3.5, 5))
    )


def _wagon(piece, colour):
    rivets = flat(GOLD, *(egg(x, -34, 3) for x in range(-50, 51, 20)))
    wheels = pair(solid("#4a4458", egg(38, -12, 15), rim=3) + flat(GOLD, egg(38, -12, 6)))
    return (
        _heap(piece, (5, 4, 3, 2), -68, 38)
        + solid(colour, "M-70 -62H70L58 -16H-58z", inside=rivets, rim=5)
        + solid(GOLD, slab(-75, -66, 150, 12, 5), rim=4)
        + wheels
    )


def pack_picture(currency, size):
    colour = {"gold": (WOOD, "#cf9556", WOOD, RED), "diamond": (WOOD, "#a970d6", "#4f76c9", "#7a55b8")}[currency][size]
    holder = (_handful, _pouch, _chest, _wagon)[size](CURRENCIES[currency](), colour)
    shine = _sparkles(*[(56, -92, 11), (-62, -76, 8), (-48, -120, 10), (74, -116, 7)][: size + 1])
    return Picture(180, 150, put(90, 140, dusk(egg(0, 0, 56 + size * 7, 9)) + holder + shine))


def build(pack):
    if unknown := DRAWN.keys() - {good.name.en for shop in catalogue.SHOPS for good in shop.goods}:
        raise ContentError(f"art/goods.py draws goods that the catalogue does not list: {sorted(unknown)}")
    for shop in catalogue.SHOPS:
        for good in shop.goods:
            name = f"goods_{shop.id}_{good.id}"
            pack.picture(name, name, goods_picture(good))
    for item in catalogue.RESEARCH:
        pack.picture("techicons", item.icon, research_picture(item, 96))
        pack.picture("techiconmax", item.icon, research_picture(item, 192))
    for number, currency in enumerate(MONEY):
        pack.picture("money", f"money_{number}", Picture(96, 96, CURRENCIES[currency]()))
    for currency in ("gold", "diamond"):
        for size in range(4):
            pack.picture("iapstoreicon", f"{currency}_{size}", pack_picture(currency, size))
