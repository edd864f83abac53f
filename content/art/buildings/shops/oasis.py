"""The shops of Palm Oasis: clay walls, terraces, tents and domes."""
from art.draw import BLUE, GOLD, GREEN, ORANGE, RED, icon, rect, shade

from .. import facades, props
from ..sketch import BRASS, DARK_WOOD, IRON, LEAF, WHITE, Block, disc, path, spread, stroke, turned
from .premises import FRONT, YARD

CLAY, SAND, TURQUOISE, INDIGO = "#d9825b", "#fbe3b8", "#2fb0b0", "#5561b8"


def _pineapple(s, x, y, z, r):
    shape = ((0.7, 0), (0.92, 0.3), (1, 0.65), (1, 1), (0.9, 1.35), (0.68, 1.65), (0.35, 1.85))
    for i, ((r0, h0), (r1, h1)) in enumerate(zip(shape, shape[1:])):
        s.lathe(x, y, z, [(r * r0, r * h0), (r * r1, r * h1)], (GOLD, "#f5a623")[:: 1 if i % 2 else -1], 16)
    leaves = "".join(
        turned(angle, path("M0 3q-10-16 0-36q10 20 0 36z", shade(LEAF, tone)))
        for angle, tone in ((-62, -0.15), (62, -0.15), (-32, 0), (32, 0), (0, 0.15))
    )
    s.upright(x, y, z + r * 1.85, leaves, r / 26)


def juice_bar(s):
    straw, r = "#e3b866", s.by_stage(36, 42, 46, 48)
    x, y, z = s.round_shop(r, 58, ("#7fc45f", "#5fae52"), ORANGE, ("tropical-drink", "watermelon"))
    for tier in range(s.by_stage(1, 1, 2, 2)):
        if tier:
            z = s.cylinder(x, y, z - 3, r - 18, 22, (TURQUOISE, TURQUOISE, WHITE))
        reach = r + 11 - 14 * tier
        s.band(x, y, z - 2, reach - 1, shade(straw, -0.15), 6, 'stroke-dasharray=".1 5"')
        z = s.lathe(
            x,
            y,
            z,
            [(reach, 0), (reach - 12, 11), (reach - 26, 22)],
            (straw, shade(straw, 0.15), shade(straw, -0.07)),
            36,
        )
    _pineapple(s, x, y, z - 3, s.by_stage(14, 21, 20, 27))
    if s.stage:
        h = s.by_stage(0, 30, 40, 56)
        top = s.lathe(YARD + 3, 0, 0, [(h * 0.22, 0), (h * 0.3, h)], "#ff8a7a", top="#ffc46b")
        s.band(YARD + 3, 0, h * 0.5, h * 0.26, WHITE, 4)
        s.upright(YARD + 3, 0, top, stroke("M0 0l5-22l11-3", WHITE, 3.5) + icon("tangerine", -h * 0.32, -3, h * 0.4))
    props.crate(s, YARD - 3, 36, "coconut")
    s.stock(props.crate, "tangerine", "watermelon", "pineapple")


def _tent(s, x, y, z, r, colours):
    s.cylinder(x, y, z - 6, r, 6, colours, facets=16)
    s.band(x, y, z - 7, r, GOLD, 3.5, 'stroke-dasharray=".1 7"')
    top = s.lathe(x, y, z, [(r, 0), (r * 0.55, r * 0.32), (r * 0.22, r * 0.72), (0, r * 1.25)], colours, 16)
    s.flag(x, y, top - 3, GOLD, 16)


def spice_stall(s):
    stripes = ("#d9433b", "#ffe9bf")
    if s.stage < 2:
        r = s.by_stage(37, 45)
        x, y, z = s.round_shop(r, 64, ("#ffe9bf", "#f0c987"), "#e8952b", ("hot-pepper", "garlic"))
        _tent(s, x, y, z + 4, r + 5, stripes)
        s.sign("hot-pepper", x + 22, y + 22, z + 22, ORANGE, 14)
    else:
        top = s.shop("#f5c36b", stripes[0], ("hot-pepper", "garlic", "sheaf-of-rice"), storeys=s.stage - 1)
        z = s.terrace(top, "#e8952b")
        _tent(s, top.cx, top.cy, s.cylinder(top.cx, top.cy, z, 36, 24, ("#8a3a35", "#8a3a35", "#ffe9bf")), 44, stripes)
        s.sign("hot-pepper", top.cx + 26, top.cy + 26, z + 46, ORANGE, 17)
        s.festoon(top, (RED, ORANGE, GOLD))
    for y, colour in ((-28, GREEN), (-2, "#b5452f"), (26, GOLD))[s.by_stage(2, 1, 0, 0) :]:
        props.sack(s, YARD + 2, y, colour, 12)
    s.stock(props.sack, RED, ORANGE, "#8a9a3a")


def pottery(s):
    top = s.shop("#f2c9a0", BLUE, ("amphora", "teapot", "amphora"))
    z = s.terrace(top, CLAY, SAND)
    props.jar(
        s, top.cx - 4, top.cy, z, s.by_stage(14, 21, 22, 29), "#3f8fd0" if s.grand else CLAY, GOLD if s.grand else WHITE
    )
    for x, y, colour in ((top.x + 14, top.front - 12, TURQUOISE), (top.right - 14, top.front - 12, GOLD))[: s.stage]:
        props.jar(s, x, y, z, 7, colour)
    s.festoon(top, (BLUE, WHITE, CLAY))
    h, r = s.by_stage(44, 72, 100, 124), s.by_stage(16, 19, 21, 21)
    kiln = [(r, 0), (r * 1.05, h * 0.2), (r * 0.9, h * 0.42), (r * 0.45, h * 0.68), (r * 0.34, h * 0.93), (r * 0.44, h)]
    s.steam(YARD, 4, s.lathe(YARD, 4, 0, kiln, ("#c4623f", "#cf7049"), top="#4a3540") + 3)
    s.band(YARD, 4, h * 0.42, r * 0.9, IRON, 2)
    s.upright(
        YARD + r * 0.5,
        4 + r * 0.85,
        1,
        facades.arch(0, 0, 15, 19, "#4a2a2a", facades.rimmed(SAND, 2)) + props.fire(0.6),
    )
    s.stock(lambda sketch, x, y, colour: props.jar(sketch, x, y, 0, 8, colour), CLAY, TURQUOISE, BLUE)


def _skewer(s, x, y, z, size):
    bites = "".join(
        rect(-9, -22 - 14 * i, 18, 13, colour, 5) + stroke(f"M-5 {-18 - 14 * i}l9 4", shade(colour, -0.35), 1.4)
        for i, colour in enumerate(("#a85a34", GREEN, "#a85a34", RED))
    )
    for tilt in (-22, 22):
        s.upright(x, y, z, turned(tilt, stroke("M0 6V-76", "#dfe6ee", 2.6) + bites), size)


def grill(s):
    ember = "#c9432f"
    top = s.shop("#e8a877", ember, ("meat-on-bone", "hot-pepper", "poultry-leg"), facades.masonry, SAND)
    z = s.terrace(top, "#8a4a3a", "#d9b58c")
    s.chimney(top.x + 12, top.front - 14, z, s.by_stage(14, 24, 26, 38), "#8a4a3a", 15)
    size = s.by_stage(0.55, 0.75, 0.8, 1)
    z = s.lathe(
        top.cx + 4,
        top.cy + 4,
        z,
        [(15 * size, 0), (8 * size, 7 * size), (27 * size, 22 * size)],
        BRASS if s.grand else IRON,
        top="#ff6a2b",
    )
    _skewer(s, top.cx + 4, top.cy + 4, z, size * 0.9)
    for dx, flame in ((-10, 1), (10, 1), (0, 1.4)):
        s.upright(top.cx + 8 + dx * size, top.cy + 8 - dx * size, z, props.fire(flame * size))
    s.festoon(top, (ember, GOLD))
    if s.stage >= 2:
        props.parasol(s, YARD + 2, -26, ember)
    pit = s.box(YARD - 9, 4, 0, 20, 36, 15, "#8d8088", "#e8592b")
    for y in spread(3, pit.y, pit.front):
        s.line([(pit.x - 2, y, 17), (pit.right + 4, y, 17)], WHITE, 1.2)
        s.line([(pit.x + 4, y, 17), (pit.right - 3, y, 17)], "#8a452a", 5)
    s.steam(YARD, 20, 24, 0.8)
    s.stock(props.crate, "hot-pepper", "ear-of-corn", "tomato")


def weaver(s):
    rose = "#c93f6b"
    top = s.shop("#f7dfd0", rose, ("yarn", "thread", "scarf"))
    z = s.terrace(top, INDIGO, SAND, merlons=s.stage > 0)
    w, h = top.w - 24, s.by_stage(34, 46, 50, 62)
    loom = Block(top.x + 12, top.cy - 6, z, w, 0, h)
    count = s.by_stage(2, 3, 3, 3)
    s.on_front(
        loom,
        stroke(f"M0 0V{-h}M{w} 0V{-h}M-4 {3 - h}H{w + 4}", DARK_WOOD, 4)
        + "".join(
            props.rug(x - 10, 2 - h, 20, h - 10, colour)
            for x, colour in zip(spread(count, 2, w - 2), (rose, TURQUOISE, ORANGE))
        ),
    )
    if s.grand:
        s.upright(
            top.cx,
            top.cy - 6,
            z + h + 18,
            path("M-38 4q14-14 32-14t34-12l14 14q-14 10-32 11t-32 15z", "#8f4fc0", facades.rimmed(GOLD, 3))
            + path("M-6 0l8-7l12 0l-8 7z", GOLD),
        )
        s.sparkle(top.cx - 30, top.cy + 14, z + h + 36)
    s.on_side(top, props.rug(top.d / 2 - 13, -top.h - 5, 26, 40, INDIGO if s.stage % 2 else rose))
    for y, dye in ((-22, GOLD), (4, INDIGO), (30, rose))[s.by_stage(2, 1, 0, 0) :]:
        s.level(s.lathe(YARD + 2, y, 0, [(9, 0), (12, 13)], CLAY), disc(YARD + 2, y, 9.5, dye))
    s.floor(props.rug(-56, FRONT + 6, 44, 22, rose))
    s.stock(props.crate, "yarn")


def lantern_shop(s):
    colours = (RED, GOLD, TURQUOISE, "#c96fd9", ORANGE)
    top = s.shop("#7f86cf", GOLD, ("red-paper-lantern", "diya-lamp", "candle"), storeys=2 if s.grand else 1)
    z, r = s.terrace(top, "#4a4f9c", "#a9aee6"), s.by_stage(15, 0, 25, 25)
    x, y = top.cx, top.cy
    z = s.lathe(x, y, z, [(r * 0.8, 0), (r * 0.5, r * 0.25), (r * 0.75, r * 0.45)], BRASS, 8)
    z = s.lathe(x, y, z, [(r * 0.75, 0), (r * 1.05, r * 1.4)], ("#ff7a5b", "#ffe066", "#4fd8c8", "#ff7a5b"), 8)
    s.upright(x, y, z - r * 1.65, props.fire(r / 26))
    s.upright(
        x,
        y,
        s.onion(x, y, s.cylinder(x, y, z, r * 1.15, 3, BRASS, facets=8), r * 0.72, BRASS),
        disc(0, -2, 4, "none", facades.rimmed(BRASS, 2)),
    )
    for i, along in enumerate(spread(s.by_stage(3, 0, 4, 5), top.y, top.front)):
        s.upright(top.right + 5, along, top.top, props.lantern(colours[i], 0.9))
    for y, h in ((-30, 70), (34, 52))[not s.stage :]:
        s.post(YARD + 8, y, 0, h, DARK_WOOD, 3)
        s.line([(YARD + 8, y - 15, h), (YARD + 8, y + 15, h)], DARK_WOOD, 2.5)
        for i in (-1, 1):
            s.upright(YARD + 8, y + 13 * i, h, props.lantern(colours[i + 1 + (y < 0)], 1.1))
    s.stock(lambda sketch, x, y, colour: sketch.upright(x, y, 19, props.lantern(colour)), *colours)


def bathhouse(s):
    tile = "#3aa7dc"
    top = s.shop("#f3f7f4", tile, ("soap", "sponge", "bubbles"), storeys=1)
    z = s.terrace(top, tile, "#d9eef2")
    s.chimney(top.right - 9, top.y + 9, z, s.by_stage(18, 0, 34, 50), "#e6eef0", 11)
    r = s.by_stage(22, 0, 30, 35)
    drum = s.cylinder(top.cx, top.cy, z, r, s.by_stage(4, 0, 14, 36), WHITE)
    if s.grand:
        s.round_windows(top.cx, top.cy, z + 5, r, tile)
    s.band(top.cx, top.cy, drum - 2, r, GOLD, 3)
    s.icon(
        "bubbles",
        top.cx,
        top.cy,
        s.dome(top.cx, top.cy, drum, r, (tile, shade(tile, 0.25))) - 3,
        s.by_stage(24, 0, 30, 40),
    )
    for x, y in ((top.x + 12, top.front - 12), (top.right - 12, top.front - 12))[: s.stage]:
        s.ball(x, y, s.dome(x, y, s.cylinder(x, y, z, 12, 7, WHITE), 12, TURQUOISE) + 1, 2.5, GOLD)
    length = s.by_stage(40, 0, 70, 92)
    pool = s.box(41, 44 - length, 0, 31, length, 8, "#e6f3f5")
    s.level(
        8,
        rect(pool.x + 4, pool.y + 4, pool.w - 8, pool.d - 8, "#5fd0ea", 3)
        + rect(pool.x + 10, pool.y + 10, 6, pool.d - 24, "#a9ebf7", 3),
    )
    s.icon("baby-chick", pool.cx, pool.front - 16, 6, 17)
    s.steam(pool.cx, pool.y + 14, 12)
    s.stock(props.planter, "palm-tree", None, "palm-tree")


def _minaret(s, x, y, z, h, cap):
    z = s.cylinder(x, y, z, 7, h, WHITE, facets=12)
    s.onion(x, y, s.lathe(x, y, z, [(7, 0), (11, 5), (11, 8)], GOLD, 12), 9, cap)


def jeweller(s):
    violet = "#8f4fc0"
    top = s.shop("#fffaf0", violet, ("ring", "gem-stone", "crown"), facades.plain)
    z = s.terrace(top, GOLD, "#f3e6f7")
    r = 30 if s.grand else 25
    s.icon(
        "gem-stone",
        top.cx,
        top.cy,
        s.onion(top.cx, top.cy, s.cylinder(top.cx, top.cy, z, r * 0.8, 10, violet), r, (GOLD, shade(GOLD, 0.3))) - 12,
        28,
    )
    for x, y in ((top.x + 5, top.front - 5), (top.right - 5, top.y + 5)):
        _minaret(s, x, y, z, 38 if s.grand else 14, violet)
    s.festoon(top, (violet, GOLD))
    s.icon("ring", YARD + 2, 18, s.lathe(YARD + 2, 18, 0, [(13, 0), (9, 5), (9, 16), (14, 20)], WHITE, top=violet), 38)
    for place in ((top.cx - 20, top.cy + 24, z + 58), (top.cx + 26, top.cy - 14, z + 44), (YARD + 14, 8, 56)):
        s.sparkle(*place, 7)
    s.stock(props.planter, "rose", None, "rose")


SHOPS = (juice_bar, spice_stall, pottery, grill, weaver, lantern_shop, bathhouse, jeweller)
