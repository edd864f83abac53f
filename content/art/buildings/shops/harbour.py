"""The shops of Frostbell Harbour: painted boards, warm windows and snow on every roof."""
from art.draw import BLUE, GOLD, GREEN, ORANGE, RED, icon, oval, rect, shade

from .. import facades, props
from ..builder import HULL
from ..sketch import BRASS, DARK_WOOD, IRON, WHITE, WOOD, Block, disc, faded, path, spread, stroke, turned
from .premises import FRONT, YARD

NAVY, ICE = "#35588a", "#c9ecfa"


def fishmonger(s):
    wall = "#5fa3cf"
    top = s.shop(wall, NAVY, ("fish", "crab", "lobster"), storeys=2 if s.grand else 1)
    rise = s.by_stage(28, 0, 44, 42)
    ridge = s.roof(top, rise, "#c9553f", WOOD, HULL, True, "boards")
    s.on_front(top.above(0), facades.porthole(top.w / 2, -rise * 0.42, rise * 0.22, s.style.glass, BRASS))
    s.icon("fish", top.cx, top.cy, ridge - 10, s.by_stage(48, 0, 68, 82))
    s.festoon(top)
    rack = Block(YARD + 8, 16, 0, 0, 0, 0)
    if s.stage:
        s.on_side(
            rack,
            stroke("M0 0v-46M56 0v-46M-3-44h62", DARK_WOOD, 3)
            + "".join(
                f'<g transform="translate({x},-32) rotate(90)">{icon("fish", 0, 0, 21)}</g>' for x in (12, 28, 44)
            ),
        )
    props.barrel(s, YARD, 34, top=ICE)
    s.stock(lambda sketch, x, y, catch: props.crate(sketch, x, y, catch, colour=ICE), "fish", "crab", "lobster")


def cocoa_house(s):
    gingerbread = "#a8683f"
    top = s.shop(gingerbread, "#e8637a", ("hot-beverage", "cookie", "chocolate-bar"), facades.planks, "#f7e3c4")
    z = s.hip(top, 22, "#6b3f2f", 0.5, eave=9)
    x, y, r = top.cx, top.cy, s.by_stage(16, 0, 22, 28)
    s.cylinder(x, y, z, r * 1.3, 3, WHITE)
    s.upright(
        x,
        y,
        z + r * 0.85,
        stroke(f"M{r * 1.1} {-r * .45}c{r} {-r * .2} {r} {r * 1.1} 0 {r * .95}", shade(RED, -0.15), r * 0.28),
    )
    rim = s.lathe(x, y, z + 3, [(r * 0.8, 0), (r, r * 0.35), (r, r * 1.5)], RED, top=WHITE)
    s.level(rim, disc(x, y, r * 0.86, "#6b3f2f"))
    s.upright(x, y, z + r * 0.15, icon("snowflake", 0, 0, r * 0.8))
    for dx, dy, colour in ((-0.35, -0.2, WHITE), (0.25, -0.35, "#ffd0de"), (0, 0.25, WHITE)):
        s.cylinder(x + dx * r, y + dy * r, rim, r * 0.22, r * 0.28, colour, facets=10)
    s.steam(x, y, rim + r * 0.5, 1.1)
    s.festoon(top)
    for y in (-14, 30)[not s.stage :]:
        cane = "M0 0v-38a8 8 0 0 1 16 0v3"
        s.upright(
            YARD,
            y,
            0,
            stroke(cane, WHITE, 6) + path(cane, "none", f'stroke="{RED}" stroke-width="6" stroke-dasharray="5 5"'),
        )
    s.stock(props.crate, "cookie", "chocolate-bar", "doughnut")


def _yarn(s, x, y, colour, r=9, z=0):
    s.ball(x, y, z + r, r, colour)
    s.upright(
        x,
        y,
        z + r,
        stroke("M-8-3q8-1 13 9M-6-7q9 0 14 9M-1-8q6 1 9 6M-8 3q3-3 6-3M-5 7q2-4 6-4", shade(colour, -0.25), 0.9),
        r / 9,
    )


def knitwear(s):
    wool, r = "#d9486b" if s.grand else "#3fa8a0", s.by_stage(36, 0, 44, 48)
    x, y, z = s.round_shop(r, s.by_stage(58, 0, 68, 94), ("#f7e8cf", "#eddbbb"), wool, ("scarf", "gloves"))
    if s.grand:
        s.round_windows(x, y, 64, r, wool)
    z = s.cylinder(x, y, z, r + 5, 15, (WHITE, "#e2e6f0"), facets=40)
    rows = ((1, 0), (0.98, 0.25), (0.92, 0.45), (0.8, 0.7), (0.62, 0.92), (0.36, 1.12), (0, 1.22))
    for i, ((r0, h0), (r1, h1)) in enumerate(zip(rows, rows[1:])):
        s.lathe(
            x,
            y,
            z,
            [((r + 1) * r0, r * h0), ((r + 1) * r1, r * h1)],
            ((wool,), (WHITE, wool), (wool,), (GOLD, GOLD, wool), (wool,), (wool,))[i],
            36,
        )
    s.upright(
        x,
        y,
        z + r * 1.4,
        "".join(turned(a, disc(0, -9, 6, "#e9eef7")) for a in range(0, 360, 40)) + disc(-1, -1, 11, WHITE),
        r / 42,
    )
    big = s.by_stage(13, 0, 18, 22)
    s.upright(
        YARD + 3,
        18,
        big,
        stroke("M-8 8L12-30M6 8L-8-32", WOOD, 2) + disc(12, -30, 2.5, RED) + disc(-8, -32, 2.5, RED),
        big / 15,
    )
    _yarn(s, YARD + 3, 18, "#9a72d9", big)
    s.stock(_yarn, RED, GOLD, BLUE)


def noodle_house(s):
    lacquer, slate = "#c9382f", "#3f5f66"
    top = s.shop(
        "#f7e6c8",
        lacquer,
        ("steaming-bowl", "dumpling", "fish-cake-with-swirl"),
        facades.timber,
        awning=False,
        storeys=1,
    )
    z = top.top
    for tier in range(s.by_stage(1, 0, 2, 3)):
        if tier:
            top = s.walls(top.above(24, 11)._replace(z=z - 2), lacquer, facades.plain)
            for paint, width in ((s.on_front, top.w), (s.on_side, top.d)):
                paint(
                    top,
                    "".join(
                        facades.porthole(x, -10, 5.5, s.style.glass, GOLD) for x in spread(int(width / 22), 0, width)
                    ),
                )
        z = s.hip(top, 14, slate, 0.42, "ribs", 12)
        for x, y, out in ((top.x - 12, top.front + 12, -1), (top.right + 12, top.y - 12, 1)):
            s.upright(
                x,
                y,
                top.top,
                stroke(f"M{-6 * out} 2q{8 * out} 0 {9 * out}-9", GOLD if s.grand else slate, 3.5)
                + props.lantern(RED, 0.85),
            )
    x, y, r = top.cx, top.cy, s.by_stage(20, 0, 25, 26)
    rim = s.lathe(x, y, z, [(r * 0.45, 0), (r * 0.5, r * 0.15), (r * 0.85, r * 0.5), (r, r * 0.95)], WHITE)
    s.band(x, y, z + r * 0.75, r * 0.93, lacquer, 3)
    s.level(
        rim,
        disc(x, y, r * 0.88, "#e8a94f")
        + "".join(disc(x - 2, y, r * k, "none", facades.rimmed("#ffeeb0", 2)) for k in (0.2, 0.42, 0.62)),
    )
    s.upright(
        x,
        y,
        rim,
        stroke("M-2-20v18M2-21v20M6-23v20", "#ffeeb0", 2.4)
        + stroke("M-10-17L34-34M-10-21L32-41", lacquer, 2.4)
        + icon("fish-cake-with-swirl", -14, 0, 13),
        r / 24,
    )
    s.post(YARD + 6, 30, 0, 62, width=3)
    s.on_side(
        Block(YARD + 6, 29, 0, 0, 0, 0),
        rect(0, -60, 17, 38, lacquer, 1) + facades.medallion("chopsticks", 8.5, -46, 6.5, GOLD),
    )
    s.stock(props.crate, "dumpling", "leafy-green", "dumpling")


def ski_shop(s):
    wall, roof = "#d9a066", "#2f86c9"
    top = s.shop(wall, ORANGE, ("ice-skate", "skis", "goggles"), facades.planks, storeys=1)
    rise = s.by_stage(52, 0, 84, 106)
    ridge = s.roof(top, rise, roof, wall, gable_front=True, eave=9)
    half, high = top.w * 0.33, rise * 0.68
    s.on_front(
        top.above(0),
        path(f"M{top.w / 2 - half} -5h{2 * half}l{-half} {-high}z", s.style.glass, facades.rimmed(DARK_WOOD, 3))
        + stroke(f"M{top.w / 2} -5v{-high}M{top.w / 2 - half / 2} {-5 - high / 2}h{half}", DARK_WOOD, 2),
    )
    if s.stage:
        s.railing((top.x + 8, FRONT + 5, top.top), (top.right - 8, FRONT + 5, top.top))
    skis = "".join(
        turned(tilt, path("M-3.5 24V-22q0-8 3.5-11q3.5 3 3.5 11V24z", colour) + rect(-3.5, 4, 7, 5, WHITE))
        for tilt, colour in ((-28, RED), (28, GOLD))
    )
    s.upright(top.cx, top.front + 9, ridge + 4, skis, s.by_stage(0.75, 0, 1, 1.15))
    if s.grand:
        for x in (top.x - 8, top.right + 8):
            s.garland((x, FRONT + 10, top.top), (top.cx, FRONT + 10, ridge), props.FESTIVE, True, 2)
    if s.stage:
        s.on_side(
            Block(YARD + 8, 6, 0, 0, 0, 0),
            stroke("M-3-20h48", DARK_WOOD, 3)
            + "".join(rect(i * 11, -40, 6, 40, colour, 3) for i, colour in enumerate((RED, GREEN, GOLD, BLUE))),
        )
    s.icon("snowman-without-snow", YARD + 2, 34, 0, 36)
    s.stock(lambda sketch, x, y, gear: sketch.icon(gear, x, y, 0, 24), "sled", "ice-skate", "curling-stone")


def lighthouse(s, x, y, z, r, h):
    for i in range(5):
        s.lathe(x, y, z, [(r * (1 - 0.07 * k), h * k / 5) for k in (i, i + 1)], (RED, WHITE)[i % 2])
    z = s.cylinder(x, y, z + h, r * 0.92, 4, IRON)
    s.air(x, y, z + r * 0.45, faded(0.3, disc(0, 0, r * 1.3, props.LAMPLIGHT)))
    z = s.cylinder(x, y, z, r * 0.55, r * 0.85, ("#ffe066", "#ffe066", "#fff6c9", IRON))
    s.ball(x, y, s.dome(x, y, z, r * 0.68, RED) + 1, 2.6, GOLD)


def chandlery(s):
    top = s.shop(NAVY, RED, ("compass", "ring-buoy", "candle"), upstairs="#f3f0e6")
    deck = s.box(*top.above(7, -3), DARK_WOOD, "#dcb27a")
    x, y, h = top.cx - 6, top.cy, s.by_stage(52, 0, 72, 90)
    s.line([(x, y, deck.top), (x, y, deck.top + h)], DARK_WOOD, 4)
    sail = "M-26-74h52q-8 26 4 54q-30-8-60 0q12-28 4-54z"
    s.on_front(
        Block(x, y + 3, deck.top, 0, 0, 0),
        f'<g transform="scale({h / 84})">{path(sail, WHITE, facades.rimmed("#c9d3e0", 1.5))}'
        f'{stroke("M-30-74h60", DARK_WOOD, 3)}{icon("anchor", 0, -49, 34)}</g>',
    )
    s.flag(x, y, deck.top + h - 6, RED, 14)
    s.railing((deck.x, deck.front, deck.top), (deck.right, deck.front, deck.top), h=8)
    s.railing((deck.right, deck.y, deck.top), (deck.right, deck.front, deck.top), h=8)
    s.festoon(top)
    if s.stage:
        lighthouse(s, YARD + 1, -22, 0, 18, 122 if s.grand else 76)
    s.upright(YARD, 32, 17, props.wheel(0, 0, 13, WOOD, 1.35))
    s.stock(lambda sketch, cx, cy, ware: sketch.icon(ware, cx, cy, 0, 22), "ring-buoy", "anchor", "knot")


def clockmaker(s):
    wall, slate = "#4f9a78", "#5a4a7a"
    top = s.shop(
        wall,
        BRASS,
        ("alarm-clock", "mantelpiece-clock", "hourglass-done"),
        upstairs="#f3e6c8",
        storeys=2 if s.grand else 1,
    )
    z, w = s.hip(top, 16, slate, 0.5), s.by_stage(36, 0, 46, 48)
    tower = s.walls(
        Block(top.cx - w / 2, top.cy - w / 2, z - 2, w, w, s.by_stage(36, 0, 66, 52)), "#f3e6c8", facades.timber
    )
    s.on_front(tower, facades.clock(w / 2, w * 0.52 - tower.h, w * 0.37))
    s.on_side(tower, facades.clock(w / 2, w * 0.52 - tower.h, w * 0.37))
    peak = s.hip(tower, w * 0.75, GOLD if s.grand else slate, eave=4)
    if s.stage:
        s.icon("bird", tower.cx, tower.cy, peak - 4, 20)
    s.festoon(top)
    s.on_side(
        Block(YARD - 12, 26, 0, 0, 0, 0),
        props.cog(8, -17, 15, BRASS)
        + (props.cog(32, -35, 13, "#d9814a") + props.cog(52, -18, 11, "#aab6c4") if s.stage else ""),
    )
    s.stock(
        lambda sketch, x, y, ware: sketch.icon(ware, x, y, 0, 22), "mantelpiece-clock", "hourglass-done", "alarm-clock"
    )


def _ribbon(s, block, colour, width):
    s.on_front(block, rect((block.w - width) / 2, -block.h, width, block.h, colour))
    s.on_side(block, rect((block.d - width) / 2, -block.h, width, block.h, shade(colour, -0.15)))
    s.level(
        block.top,
        rect(block.cx - width / 2, block.y, width, block.d, shade(colour, 0.2))
        + rect(block.x, block.cy - width / 2, block.w, width, shade(colour, 0.2)),
    )


def _bow(s, x, y, z, colour, size):
    loop = path("M0 0q-10-26-27-21q-8 16 27 21z", colour) + path("M-4-3q-8-13-17-13q0 8 17 13z", shade(colour, -0.3))
    s.upright(x, y, z, loop + f'<g transform="scale(-1,1)">{loop}</g>' + oval(0, -3, 6, 6, shade(colour, 0.25)), size)


def present(s, x, y, colour, size=15):
    block = s.box(x - size / 2, y - size / 2, 0, size, size, size * 0.9, colour)
    _ribbon(s, block, WHITE if colour == GOLD else GOLD, size * 0.2)
    _bow(s, x, y, block.top, WHITE if colour == GOLD else GOLD, size / 52)


def gift_emporium(s):
    top = s.shop("#d9404f", GREEN, ("wrapped-gift", "teddy-bear", "crown"), facades.plain, storeys=1)
    lid = s.box(*top.above(9, -4), "#ee5a66")
    _ribbon(s, lid, GOLD, 14)
    for colour, ribbon in (("#3fa86b", WHITE), ("#8f62d0", GOLD))[: s.by_stage(0, 0, 1, 2)]:
        parcel = s.box(*lid.above(32, 16), colour)
        dots = "".join(
            disc(x, -8 - 14 * (i % 2), 3, shade(colour, 0.5))
            for i, x in enumerate(spread(6, 0, min(parcel.w, parcel.d)))
        )
        s.on_front(parcel, dots)
        s.on_side(parcel, dots)
        _ribbon(s, parcel, ribbon, 11)
        lid = s.box(*parcel.above(7, -3), shade(colour, 0.12))
        _ribbon(s, lid, ribbon, 11)
    _bow(s, lid.cx, lid.cy, lid.top, GOLD, 1.3)
    s.festoon(top)
    s.icon("christmas-tree", YARD + 4, 14, 0, s.by_stage(44, 0, 64, 80))
    s.stock(present, BLUE, GOLD, GREEN)


SHOPS = (fishmonger, cocoa_house, knitwear, noodle_house, ski_shop, chandlery, clockmaker, gift_emporium)
