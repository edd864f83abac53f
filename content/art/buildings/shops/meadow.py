"""The shops of Acorn Meadow: timber frames, tiles and thatch."""
from art.draw import BLUE, GOLD, GREEN, ORANGE, RED, icon, rect, shade

from .. import facades, props
from ..builder import BARREL, GABLE, GAMBREL
from ..sketch import BRICK, DARK_WOOD, LEAF, WHITE, WOOD, Block, disc, path, spread, stroke, turned
from .premises import FRONT, YARD


def bakery(s):
    wall, thatch = "#ffeac2", "#e6b455"
    top = s.shop(wall, RED, ("croissant", "bread", "pretzel"))
    ridge = s.roof(
        top,
        s.by_stage(28, 38, 42, 40),
        thatch if s.stage < 2 else "#dd6547",
        wall,
        roofing="thatch" if s.stage < 2 else None,
    )
    s.on_side(top.above(0), facades.porthole(top.d / 2, -13, 6))
    if s.grand:
        x, y = top.x + 24, top.cy + 6
        s.dome(x, y, s.lathe(x, y, ridge - 14, [(18, 0), (14, 40)], "#fff4dd", 8), 16, RED)
        props.sails(s, x, y + 20, ridge + 28, 40)
    s.sign("croissant", top.cx + 8 + 22 * s.grand, top.cy + 14, ridge + 2, RED, s.by_stage(20, 25, 27, 23))
    s.festoon(top)
    r = s.by_stage(14, 18, 20, 20)
    s.chimney(YARD - 6, -2, 0, s.by_stage(40, 66, 92, 104))
    s.dome(YARD, 20, s.cylinder(YARD, 20, 0, r, 12, "#d9cfc2"), r, (BRICK, shade(BRICK, 0.1)))
    s.upright(
        YARD + r * 0.35,
        20 + r * 0.9,
        10,
        facades.arch(0, 0, 15, 16, "#4a2a2a", facades.rimmed("#f0d9b5", 2)) + props.fire(0.55),
    )
    s.stock(props.crate, "baguette-bread", "bread", "pretzel")


def _teapot(s, x, y, z, r, colour):
    k = r / 30
    s.upright(
        x,
        y,
        z,
        stroke("M30-38q28-6 24 12q-3 12-24 14", shade(colour, -0.15), 7)
        + path("M-28-10q-18-2-21-22q-2-9-9-12q14-3 18 6q3 7 12 7z", colour),
        k,
    )
    top = s.lathe(
        x, y, z, [(r * a, r * b) for a, b in ((0.7, 0), (0.95, 0.3), (1.02, 0.65), (0.92, 1.05), (0.6, 1.38))], colour
    )
    s.band(x, y, z + r * 0.35, r * 0.95, GOLD if s.grand else WHITE, 2.5)
    s.upright(
        x, y, z + r * 0.18, "".join(icon("cherry-blossom", dx, dy, 14) for dx, dy in ((-22, -9), (0, -2), (22, -9))), k
    )
    s.ball(x, y, s.dome(x, y, top, r * 0.56, WHITE, r * 0.3) + 3, r * 0.18, GOLD)
    s.steam(x - r * 1.1, y + r * 1.1, z + r * 1.55, 0.8)


def tea_house(s):
    teal, wall = "#35a596", "#e9f6e6"
    r = s.by_stage(36, 42, 46, 48)
    x, y, z = s.round_shop(r, 58, wall, teal, ("teacup-without-handle", "cookie"), 8)
    z = s.lathe(x, y, z, [(r + 10, 0), (r + 9, 3), (r - 6, 11), (r - 14, 22)], (teal, shade(teal, 0.12)), 16)
    if s.stage >= 2:
        s.cylinder(x, y, z - 2, r - 15, 32, wall, facets=8)
        s.round_windows(x, y, z + 4, r - 16, teal)
        z = s.lathe(
            x,
            y,
            z + 30,
            [(r - 3, 0), (r - 4, 3), (r - 16, 9), (r - 24, 15)],
            (GOLD, WHITE) if s.grand else (teal, shade(teal, 0.12)),
            16,
        )
    _teapot(s, x, y, z - 2, s.by_stage(17, 25, 25, 33), "#f58fa6" if s.grand else "#7fc8ea")
    for place in ((YARD + 2, -24), (YARD, 30))[s.stage < 2 :]:
        props.parasol(s, *place, teal if s.stage < 3 else "#f58fa6")
    s.stock(props.planter, None, "cherry-blossom", None)


def greengrocer(s):
    barn = "#d9574a" if s.stage else "#d3a56c"
    top = s.shop(barn, GREEN, ("broccoli", "tomato", "carrot"), facades.battens, storeys=2 if s.grand else 1)
    rise = s.by_stage(30, 44, 58, 50)
    ridge = s.roof(top, rise, "#5da34b", barn, GAMBREL, True, trim=WHITE)
    s.on_front(
        top.above(0), facades.medallion("red-apple", top.w / 2, -rise * 0.42, rise * 0.29, GOLD if s.grand else WHITE)
    )
    if s.stage:
        s.icon("carrot", top.cx, top.cy - 6, ridge - 4, s.by_stage(0, 42, 56, 60))
    s.festoon(top)
    if s.stage >= 2:
        h = s.by_stage(0, 0, 74, 112)
        s.dome(YARD, -26, s.cylinder(YARD, -26, 0, 17, h, "#efe6d4"), 18, (GREEN, shade(GREEN, 0.2)))
        for z in spread(4, 0, h - 8):
            s.band(YARD, -26, z, 17, "#bfb39e", 1.4)
    for y, ware in ((8, "watermelon"), (30, "broccoli"))[s.stage < 1 :]:
        props.crate(s, YARD - 4, y, ware)
    s.stock(props.crate, "tomato", "carrot", "red-apple")


def florist(s):
    glass, pink = "#b9ecdf", "#f078a8"
    top = s.shop(glass, pink, ("tulip", "rose", "bouquet"), facades.glazing, storeys=1)
    if s.stage < 2:
        s.roof(top, s.by_stage(26, 38), "#a5e3e6", glass, BARREL if s.stage else GABLE, True, "glass", 2, WHITE)
        s.on_front(top.above(0), icon("hibiscus", top.w / 2, -s.by_stage(11, 17), s.by_stage(19, 28)))
    else:
        z, r = s.hip(top, 18, "#a5e3e6", 0.42, "glass", 2), s.by_stage(0, 0, 28, 33)
        z = s.cylinder(top.cx, top.cy, z, r, s.by_stage(0, 0, 12, 34), (glass, glass, WHITE))
        s.band(top.cx, top.cy, z - 2, r + 1, LEAF, 7)
        s.band(top.cx, top.cy, z - 2, r + 1, pink, 5, 'stroke-dasharray=".1 9"')
        s.icon(
            "hibiscus",
            top.cx,
            top.cy,
            s.dome(top.cx, top.cy, z, r, ("#a5e3e6", "#a5e3e6", WHITE)) - 2,
            s.by_stage(0, 0, 36, 50),
        )
    for y, h in ((-30, 84), (-2, 62), (26, 36))[s.by_stage(2, 1, 0, 0) :]:
        h += 22 * s.grand
        s.upright(
            YARD,
            y,
            0,
            stroke(f"M0 0q4 {-h / 2} 0 {-h}", LEAF, 3.5)
            + path(f"M2 {-h * .4}q14-14 20-4q-8 10-20 4q-16-14-20-4q8 8 20 4z", LEAF),
        )
        petals = "".join(
            turned(a, f'<ellipse cy="-12" rx="4.5" ry="8" fill="{GOLD if y != -2 else "#ff9ec4"}"/>')
            for a in range(0, 360, 36)
        )
        s.upright(YARD, y, h, petals + disc(0, 0, 8, DARK_WOOD if y != -2 else GOLD))
    s.stock(props.planter, "tulip", "rose", "sunflower")


def _icing(s, x, y, z, r, colour):
    s.band(x, y, z - 4, r, colour, 9, 'stroke-dasharray=".1 10"')
    s.cylinder(x, y, z - 3, r + 1.5, 5, colour)


def _lollipop(s, x, y, h, colour):
    s.line([(x, y, 0), (x, y, h)], WHITE, 3)
    s.upright(
        x,
        y,
        h,
        disc(0, 0, 13, colour)
        + stroke("M0 0a2 2 0 0 1 4 0a4.5 4.5 0 0 1-9 0a7 7 0 0 1 14 0a9.5 9.5 0 0 1-19 0", WHITE, 2.2),
    )


def sweet_shop(s):
    pink, chocolate = "#ffb3cd", "#9a5f43"
    r = s.by_stage(36, 43, 47, 50)
    x, y, z = s.round_shop(r, 64, (pink, shade(pink, 0.45)), "#ef5f8f", ("candy", "cupcake"))
    _icing(s, x, y, z, r, WHITE)
    for sponge, cream in (("#ffe29a", "#ff8fb5"), (chocolate, WHITE), ("#a9e6d2", "#fff3b0"))[: s.stage]:
        for dx, dy in ((-0.6, 0.6), (0.6, -0.6), (0, 0.85), (0.85, 0), (0.6, 0.6)):
            s.ball(x + dx * r, y + dy * r, z + 5, 4, RED)
        r -= 11
        z = s.cylinder(x, y, z + 2, r, 28, sponge)
        s.band(x, y, z - 17, r, cream, 3)
        _icing(s, x, y, z, r, cream)
    z = s.lathe(x, y, z + 2, [(15, 0), (16, 4), (10, 9), (11, 12), (5, 17)], WHITE)
    s.icon("strawberry", x, y, z - 4, 32)
    for y, h, colour in ((-24, 78, BLUE), (8, 58, ORANGE), (40, 38, RED))[s.by_stage(2, 1, 0, 0) :]:
        _lollipop(s, YARD + 4, y, h, colour)
    s.stock(props.crate, "candy", "doughnut", "cupcake")


def _dress_form(s, x, y, colour):
    s.line([(x, y, 0), (x, y, 34)], DARK_WOOD, 2)
    s.lathe(x, y, 6, [(9, 0), (6, 9), (3, 15), (5.5, 21), (4, 25)], colour, 12)
    s.band(x, y, 21, 3, WHITE, 2)
    s.ball(x, y, 35, 2.6, WOOD)


def tailor(s):
    wall, plum = "#f1e4fa", "#9a62c9"
    top = s.shop(wall, plum, ("dress", "t-shirt", "top-hat"))
    z = s.hip(top, s.by_stage(16, 26, 26, 30), "#6f68ad", 0.42, eave=5)
    for x in spread(s.by_stage(0, 1, 2, 2), top.x, top.right):
        dormer = s.box(x - 8, top.front - 10, top.top + 3, 16, 11, 15, WHITE)
        s.on_front(dormer, facades.arch(8, -2, 9, 12, s.style.glass))
    r, thread = s.by_stage(11, 15, 16, 20), RED if s.grand else "#ef6fa8"
    z = s.cylinder(top.cx, top.cy, z, r * 1.3, 5, "#e6bd85")
    s.cylinder(top.cx, top.cy, z, r, r * 2.2, thread)
    for height in spread(7, 0, r * 2):
        s.band(top.cx, top.cy, z + height, r, shade(thread, 0.35), 1)
    z = s.cylinder(top.cx, top.cy, z + r * 2.2, r * 1.3, 5, "#e6bd85")
    s.level(z, disc(top.cx, top.cy, r * 0.3, DARK_WOOD))
    s.upright(
        top.cx, top.cy, z, stroke("M1 0L12-26", "#dfe6ee", 3.4) + stroke("M11-23q22-4 18 16t6 30", thread, 1.8), r / 17
    )
    s.festoon(top, (plum, WHITE, "#ef6fa8"))
    for y, colour in ((-18, GOLD), (6, BLUE), (30, "#ef6fa8"))[s.by_stage(2, 1, 0, 0) :]:
        _dress_form(s, YARD, y, colour)
    s.stock(props.crate, "thread", "yarn", "ribbon")


def _toy_block(s, x, y, z, colour, size=20):
    block = s.box(x - size / 2, y - size / 2, z, size, size, size, colour)
    s.on_front(block, disc(size / 2, -size / 2, size * 0.28, WHITE))
    s.on_side(block, path(f"M{size * .2} {-size * .25}h{size * .6}l{-size * .3} {-size * .52}z", WHITE))


def _turret(s, x, y, z, h, colour, cap):
    s.flag(x, y, s.cone(x, y, s.cylinder(x, y, z, 13, h, (colour, colour, WHITE, WHITE)), 17, 32, cap) - 2, GOLD, 14)


def toy_shop(s):
    top = s.shop("#ffe07a", BLUE, ("teddy-bear", "locomotive", "kite"), facades.masonry, "#8fd3f4")
    z = s.terrace(top, RED, "#ffeab0", merlons=True)
    if s.stage:
        _turret(s, top.x + 12, top.front - 12, z, 14 + 16 * s.grand, RED, BLUE)
        _turret(s, top.right - 12, top.y + 12, z, 14 + 16 * s.grand, GREEN, RED)
    s.icon("teddy-bear", top.cx + 6, top.cy + 6, z, s.by_stage(46, 0, 58, 80))
    s.festoon(top)
    for y, z, colour in ((8, 0, GREEN), (30, 0, RED), (19, 20, BLUE), (19, 40, ORANGE))[: s.by_stage(2, 0, 3, 4)]:
        _toy_block(s, YARD, y, z, colour)
    s.stock(lambda sketch, x, y, toy: sketch.icon(toy, x, y, 0, 24), "locomotive", "balloon", "kite")


def _book(s, x, y, z, w, d, h, colour):
    block = s.box(x - w / 2, y - d / 2, z, w, d, h, colour)
    s.on_side(block, rect(2, 2 - h, d - 2, h - 4, "#f3e7cf") + stroke(f"M3 {-h / 2}H{d}", "#cbbb9c", 0.8))
    s.on_front(block, stroke(f"M{w * .15} -1V{1 - h}M{w * .85} -1V{1 - h}M{w * .35} {-h / 2}h{w * .3}", GOLD, 1.5))
    return block.top


def bookshop(s):
    navy = "#3f6fb0"
    top = s.shop("#c9795c", "#2f7a5f", ("books", "open-book", "scroll"), facades.masonry, "#e2b48a")
    rise = s.by_stage(26, 36, 38, 44)
    s.roof(top, rise, "#f6ecd6", "#f6ecd6", gable_front=True, roofing="plain", eave=5, trim="#e6d8b8")
    s.on_front(
        top.above(0),
        stroke("".join(f"M{k} -1L{top.w / 2} {k * .75 - rise}L{top.w - k} -1" for k in (8, 14, 20)), "#d3c19c", 1),
    )
    for x, tone in ((top.x - 8, 0.15), (top.right + 8, -0.08)):
        corners = [
            (x, top.y - 5, top.top + 3),
            (x, top.front + 8, top.top + 3),
            (top.cx, top.front + 8, top.top + rise + 6),
            (top.cx, top.y - 5, top.top + rise + 6),
        ]
        s.face(corners, shade(navy, tone))
        s.line(corners[:3], shade(navy, -0.3), 4)
    middle = [sum(axis) / 4 for axis in zip(*corners)]
    for size, width in ((0.76, 2), (0.3, 4)):
        s.line([[m + (c - m) * size for m, c in zip(middle, corner)] for corner in corners + corners[:1]], GOLD, width)
    s.line(corners[2:], shade(navy, 0.2), 9)
    s.on_front(Block(top.cx - 5, top.front + 8, top.top + rise, 0, 0, 0), path("M0 0h9v30l-4.5-5l-4.5 5z", RED))
    z = 0
    for i in range(s.by_stage(2, 4, 6, 9)):
        z = _book(
            s,
            YARD + (0, 3, -2)[i % 3],
            12 + (2, -2)[i % 2],
            z,
            28,
            34 - i,
            10,
            (RED, GREEN, ORANGE, navy, "#9a62c9")[i % 5],
        )
    if s.grand:
        s.icon("owl", YARD, 12, z, 34)
        props.lamp(s, -52, FRONT + 28)
    s.stock(props.crate, "books", "open-book")


SHOPS = (bakery, tea_house, greengrocer, florist, sweet_shop, tailor, toy_shop, bookshop)
