"""The shops of Copper Canyon: clapboard, false fronts, porches and tin."""
from art.draw import BLUE, GOLD, GREEN, ORANGE, RED, at, icon, oval, rect, shade

from .. import facades, props
from ..builder import BARREL
from ..sketch import BRASS, DARK_WOOD, IRON, WHITE, WOOD, Block, disc, path, stroke, turned
from .premises import FRONT, YARD

TIN, COPPER, VERDIGRIS = "#9fb0ba", "#d9814a", "#55b3a0"


def _burger(s, x, y, z, r):
    z = s.lathe(x, y, z, [(r * 0.85, 0), (r, r * 0.2), (r, r * 0.35)], "#eeb060")
    for colour, reach, h in (("#7a452f", 1.05, 0.3), (GOLD, 1.12, 0.08), (RED, 1, 0.16), (GREEN, 1.12, 0.1)):
        z = s.cylinder(x, y, z, r * reach, r * h, colour, facets=6 if colour == GOLD else 24)
    s.dome(x, y, z, r, "#f0a94f", r * 0.85)
    s.upright(
        x,
        y,
        z + r * 0.4,
        "".join(oval(dx, dy, 2, 1.1, WHITE) for dx, dy in ((-13, 0), (-4, -8), (3, 3), (12, -4), (-5, 8), (15, 6))),
        r / 24,
    )


def diner(s):
    mint = "#8fdccb"
    top = s.shop(
        mint,
        RED,
        ("hamburger", "pancakes", "french-fries"),
        facades.plain,
        WHITE,
        awning=False,
        storeys=2 if s.grand else 1,
    )
    ground = s.footprint()
    for paint, width in ((s.on_front, ground.w - 34), (s.on_side, ground.d)):
        paint(
            ground,
            rect(0, -8, width, 8, WHITE)
            + "".join(rect(x, -8 + x % 8, 4, 4, IRON) for x in range(0, int(width) - 3, 4)),
        )
    if s.stage:
        s.awning(ground.x, FRONT, 54, ground.w, RED)
    ridge = s.roof(top, 22, "#dde6ec", RED, BARREL, eave=3, trim=RED)
    _burger(s, top.cx, top.cy, ridge - 3, s.by_stage(17, 0, 27, 31))
    s.festoon(top, (RED, WHITE))
    if s.stage:
        s.post(YARD + 8, -8, 0, 84, TIN)
        s.sign("hot-beverage", YARD + 8, -8, 92, RED, 17)
    props.parasol(s, YARD + 2, 30, RED, r=16)
    s.stock(
        lambda sketch, x, y, seat: sketch.lathe(x, y, 0, [(4, 0), (1.5, 2), (1.5, 9), (6, 10), (6, 13)], TIN, 12, seat),
        RED,
        RED,
        RED,
    )


def general_store(s):
    wall, green = "#e8c47f", "#4a8a5c"
    top = s.shop(wall, green, ("canned-food", "honey-pot", "candle"))
    s.roof(top._replace(d=top.d - 12), 20, TIN, wall, gable_front=True, eave=3)
    if s.stage:
        props.water_tower(s, YARD + 2, -36, 0, s.by_stage(0, 0, 76, 118), RED)
    rise = s.by_stage(36, 0, 44, 56)
    s.false_front(
        top,
        rise,
        green,
        GOLD if s.grand else WHITE,
        facades.medallion("shopping-bags", top.w / 2, -rise * 0.48, rise * 0.36, GOLD),
    )
    s.festoon(top)
    props.barrel(s, YARD, 8)
    props.crate(s, YARD - 2, 30)
    if s.stage:
        props.crate(s, YARD - 2, 30, "red-apple", 15)
    s.stock(props.sack, WHITE, GOLD, "#8a5a3c")


def outfitter(s):
    top = s.shop("#7fa9d4", "#a8623a", ("hiking-boot", "womans-hat", "womans-boot"))
    z, r, felt = s.terrace(top, DARK_WOOD, WOOD), s.by_stage(0.72, 0, 0.95, 1.12), WHITE if s.grand else "#c98a4b"
    hat = (
        path("M-66-30q6 16 34 18h64q28-2 34-18q8 34-36 44q-30 7-60 0q-44-10-36-44z", shade(felt, -0.14))
        + path("M-66-30q10 28 66 30t66-30q-16 6-36 4h-60q-20 2-36-4z", shade(felt, 0.08))
        + path("M-34-14q0-38 12-50q8-5 22 3q14-8 22-3q12 12 12 50q-34 16-68 0z", felt)
        + path("M12-65q6-2 10 1q12 12 12 50l-16 6q4-34-6-57z", shade(felt, -0.14))
        + path("M-34-14l1-12q33 14 66 0l1 12q-34 16-68 0z", RED if s.grand else "#5f3a2a")
        + icon("star", 0, -14, 17)
    )
    s.upright(top.cx, top.cy, z + 8, hat, r)
    s.festoon(top)
    boot = (
        path("M-13-52l11 4l11-4l-1 32q4 8 18 11q5 3 3 9h-28l-2-4l-1 4h-11z", "#b8473b")
        + stroke("M-13-1h10M3-1h25", IRON, 3)
        + stroke("M-7-40q5 6 0 14M3-40q-5 6 0 14", GOLD, 1.5)
        + icon("star", -15, -10, 10)
    )
    s.upright(YARD, 22, 0, boot, s.by_stage(0.7, 0, 1, 1.25))
    s.stock(props.crate, "hiking-boot", "womans-hat", "womans-boot")


def smithy(s):
    stone = "#a59ca3"
    top = s.shop(
        stone, "#b8552f", ("hammer", "pick", "old-key"), facades.masonry, "#9a6a48", storeys=2 if s.grand else 1
    )
    rise = s.by_stage(26, 0, 44, 42)
    ridge = s.roof(top, rise, "#66607a", "#9a6a48", gable_front=True)
    s.on_front(
        top.above(0),
        stroke(
            f"M{top.w / 2 - 6} {-rise * .58}a{rise * .2} {rise * .25} 0 1 0 12 0", GOLD if s.grand else "#e6edf2", 4
        ),
    )
    if s.stage:
        anvil = path(
            "M-26-26h46v7q-11 1-12 9q1 5 9 6v4h-32v-4q8-1 9-6q-1-6-8-7q-9-2-12-9z", BRASS if s.grand else "#7f8aa0"
        ) + rect(-24, -27, 44, 3, WHITE, 1)
        s.upright(top.cx, top.cy, ridge - 2, anvil + icon("hammer", 8, -40, 30), 1.05)
    s.festoon(top, (ORANGE, GOLD))
    s.chimney(YARD - 4, -2, 0, s.by_stage(76, 0, 112, 150), "#b5654a", 22)
    hearth = s.walls(Block(38, 8, 0, 32, 24, 36), "#b5654a", facades.masonry)
    s.on_front(
        hearth, facades.arch(16, -8, 22, 23, "#4a2020") + f'<g transform="translate(16,-8)">{props.fire(.85)}</g>'
    )
    s.hip(hearth, 12, "#66607a", 0.5, eave=2)
    for place in ((64, 44, 34), (52, 50, 40)):
        s.sparkle(*place, 4)
    s.stock(lambda sketch, x, y, water: props.barrel(sketch, x, y, top=water), "#62c8e8", IRON, None)


def cantina(s):
    wall, rose = "#ffd9a0", "#e2548a"
    top = s.shop(
        "#f59a7a", "#2fa59a", ("taco", "burrito", "hot-pepper"), facades.adobe, wall, storeys=2 if s.grand else 1
    )
    s.hip(top, 18, "#cf6240", roofing="tiles", eave=4)
    w, h = top.w * 0.72, s.by_stage(34, 0, 52, 60)
    gable = (
        f"M0 0v{-h * .25}q{w * .22} 0 {w * .24} {-h * .4}"
        f"a{w * .26} {h * .35} 0 0 1 {w * .52} 0q{w * .02} {h * .4} {w * .24} {h * .4}V0z"
    )
    for back in (6, 4, 2):
        s.on_front(Block(top.cx - w / 2, top.front + 3 - back, top.top, 0, 0, 0), path(gable, shade(wall, -0.25)))
    s.on_front(
        Block(top.cx - w / 2, top.front + 3, top.top, 0, 0, 0),
        path(gable, wall, facades.rimmed(WHITE))
        + facades.arch(w / 2, -h * 0.3, h * 0.42, h * 0.55, "#7a4a3c")
        + icon("bell", w / 2, -h * 0.52, h * 0.38),
    )
    if s.stage:
        s.sign("taco", top.right - 22, top.cy - 12, top.top + 32, "#2fa59a", 21)
    s.post(YARD + 14, 46, 0, 58, width=3)
    s.garland((top.right, top.y + 10, min(top.top, 70)), (YARD + 14, 46, 58), (rose, GOLD, GREEN, BLUE))
    s.festoon(top, (rose, GOLD, GREEN, BLUE))
    props.parasol(s, YARD, 16, GOLD, r=16)
    s.stock(props.planter, "cactus", "hibiscus", "cactus")


def music_hall(s):
    wine = "#a83252"
    top = s.shop("#c9506b", GOLD, ("banjo", "trumpet", "violin"), upstairs="#f7dcc0", awning=False)
    ground = s.footprint()
    marquee = s.box(ground.x + 2, FRONT, 45, ground.w - 4, 13, 12, WHITE, wine)
    s.on_front(
        marquee,
        "".join(
            rect(x, -12, 3.4, 7, IRON) for i, x in enumerate(range(5, int(marquee.w) - 4, 6)) if i % 7 not in (2, 6)
        ),
    )
    s.line(
        [(marquee.x, marquee.front, 57), (marquee.right, marquee.front, 57), (marquee.right, FRONT, 57)],
        GOLD,
        4,
        'stroke-dasharray=".1 6"',
    )
    z = s.terrace(top, GOLD if s.grand else wine, "#7a2f48")
    size = s.by_stage(0.62, 0, 0.85, 1.08)
    case = s.box(top.cx - 22 * size, top.cy - 22 * size, z, 44 * size, 44 * size, 13 * size, DARK_WOOD)
    s.level(case.top, disc(top.cx, top.cy, 18 * size, "#3b3548") + disc(top.cx, top.cy, 6 * size, RED))
    horn = (
        stroke("M20-4q14-14 0-28", shade(BRASS, -0.2), 7)
        + path("M24-30q-14-10-26-42l-26 44q28-6 46 4z", BRASS)
        + at(
            -16,
            -50,
            turned(
                30,
                oval(0, 0, 18, 27, shade(BRASS, 0.35))
                + oval(2, 0, 13, 21, shade(BRASS, -0.15))
                + oval(5, 0, 5, 9, "#7a4a20"),
            ),
        )
    )
    s.upright(top.cx, top.cy, case.top, horn, size)
    notes = stroke("M0 0v-18l13-4v18", GOLD, 2.6) + oval(-3, 0, 4.5, 3.4, GOLD) + oval(10, -4, 4.5, 3.4, GOLD)
    s.upright(top.x + 6, top.front - 4, z + 56 * size, notes, size)
    s.festoon(top, (wine, GOLD, WHITE))
    props.barrel(s, YARD, 24)
    s.icon("banjo", YARD, 24, 16, 30)
    if s.stage:
        props.lamp(s, YARD + 8, -12)
    s.stock(props.planter, None, "rose", None)


def crystal_shop(s):
    rock, violet, ice = "#8f7a9c", "#b07cf0", "#6fdcf0"
    r, h = s.by_stage((44, 62), 0, (54, 88), (57, 108))
    x, y = -10, FRONT - r - 2
    s.shadow(x - r, y - r, 2 * r, 2 * r, r)
    strata = ((1, 0), (0.96, 0.3), (0.84, 0.34), (0.8, 0.62), (0.64, 0.68), (0.56, 1))
    for i, ((r0, h0), (r1, h1)) in enumerate(zip(strata, strata[1:])):
        s.lathe(x, y, 0, [(r * r0, h * h0), (r * r1, h * h1)], shade(rock, 0.07 * i), 9)
    size = s.by_stage(44, 0, 64, 88)
    for dx, share, colour, tilt in ((-13, 0.66, ice, -26), (13, 0.72, "#f58fd0", 24), (0, 1, violet, 0)):
        props.crystal(s, x + dx + 4, y - dx + 4, h - 2, size * share, colour, tilt)
    front = s.walls(Block(-44, FRONT - 16, 0, 78, 16, 48), "#8f6a4f")
    s.shopfront(front, violet, ("gem-stone", "crystal-ball"))
    s.roof(front, 12, VERDIGRIS, "#8f6a4f", ((0, 1), (1, 0)), eave=5)
    for cx, cy, z, colour in ((x + r * 0.72, y - 8, h * 0.34, ice), (x + r * 0.5, y + 12, h * 0.66, GOLD))[: s.stage]:
        props.crystal(s, cx, cy, z, 28, colour, 22)
    for rail in (YARD - 3, YARD + 9):
        s.floor(stroke(f"M{rail} -20V56", IRON, 2))
    cart = s.box(YARD - 7, 16, 5, 20, 26, 14, "#7f8aa0", "#4a4458")
    s.on_side(cart, props.wheel(6, 1, 4, IRON) + props.wheel(20, 1, 4, IRON))
    for dy, colour in ((-6, ice), (6, violet)):
        props.crystal(s, cart.cx, cart.cy + dy, 18, 19, colour, -dy * 2)
    s.sparkle(x - 18, y + 18, h + size * 0.7, 8)
    s.stock(lambda sketch, cx, cy, colour: props.crystal(sketch, cx, cy, 0, 22, colour), violet, ice, "#f58fd0")


def observatory(s):
    night, r = "#46508f", s.by_stage(36, 0, 44, 48)
    x, y, z = s.round_shop(r, s.by_stage(60, 0, 84, 104), "#efe4d2", night, ("ringed-planet", "glowing-star"))
    if s.stage:
        s.band(x, y, z - 13, r, night, 15)
        s.band(x, y, z - 13, r, GOLD, 4, 'stroke-dasharray=".1 12"')
    z = s.cylinder(x, y, z, r + 4, 4, GOLD if s.grand else DARK_WOOD)
    metal = COPPER if s.grand else VERDIGRIS
    s.dome(x, y, z, r - 1, (metal, metal, shade(metal, 0.18)))
    tube = (
        rect(0, -7, 30, 14, WHITE, 2)
        + rect(26, -9.5, 30, 19, BRASS, 2)
        + rect(26, -7, 30, 4, shade(BRASS, 0.5))
        + rect(52, -12, 8, 24, night, 3)
        + oval(60, 0, 3.5, 10, "#bfe9f5")
    )
    s.upright(
        x,
        y,
        z,
        path("M4-50q22 8 26 58l-16 6q0-40-10-64z", "#2f3560")
        + f'<g transform="translate(17,-24)">{turned(-38, tube)}</g>',
        r / 44,
    )
    if s.stage:
        s.icon("ringed-planet", YARD + 4, 24, s.lathe(YARD + 4, 24, 0, [(9, 0), (3, 6), (2, 22)], BRASS, 12) - 4, 36)
    for dx, dz in ((-34, 60), (-12, 76), (-46, 38))[: s.stage]:
        s.sparkle(x + dx * 0.6, y - dx * 0.6, z + dz, 7)
    s.stock(props.crate, "scroll", "star", "crescent-moon")


SHOPS = (diner, general_store, outfitter, smithy, cantina, music_hall, crystal_shop, observatory)
