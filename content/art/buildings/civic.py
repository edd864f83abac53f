"""The public buildings, drawn once and dressed in each town's architecture."""
from art.draw import BLUE, GOLD, RED, at, icon, rect, shade

from . import facades, props
from .builder import CANYON, HARBOUR, MEADOW, OASIS, Builder
from .sketch import BRASS, DARK_WOOD, IRON, SNOW, STONE, WHITE, WOOD, Block, Frame, disc, path, spread, stroke

STATION_FRAME, STATION_LOOKS = Frame(185, 215, 115), 8
FACTORY_FRAME, FACTORY_LOOKS = Frame(195, 240, 70), 3
HALL_FRAME, OFFICE_FRAME, COMPANY_FRAME = Frame(135, 225, 85), Frame(90, 135, 55), Frame(110, 215, 65)
STATUE_FRAME, SIGN_FRAME, BARRIER_FRAME = Frame(75, 150, 45), Frame(62, 118, 18), Frame(28, 42, 16)
BAYS, BAY_Y = tuple(spread(5, -120, 120)), 46


def cover(s, block, rise, colour=None, gable_front=False):
    """The roof that this town would put on a block."""
    colour = colour or s.style.roof
    if s.style is OASIS:
        top = s.terrace(block, colour, s.style.wall, merlons=rise > 30)
        if rise < 25:
            s.dome(block.cx, block.cy, top, min(block.w, block.d) * 0.32, WHITE)
        return top
    return s.roof(block, rise * (0.7 if s.style is CANYON else 1), colour, s.style.wall, gable_front=gable_front)


def spire(s, block, colour):
    """What this town would put on a tower."""
    if s.style is OASIS:
        return s.onion(block.cx, block.cy, s.cornice(block, WHITE).top, block.w * 0.46, (colour, shade(colour, 0.2)))
    if s.style is CANYON:
        return s.dome(block.cx, block.cy, s.cornice(block, WHITE).top, block.w * 0.5, (colour, shade(colour, 0.2)))
    return s.hip(block, block.w * (0.95 if s.style is HARBOUR else 0.85), colour, eave=4)


def _clock_tower(s, x, y, z, w, h, colour):
    tower = s.walls(Block(x - w / 2, y - w / 2, z, w, w, h), s.style.wall)
    s.on_front(tower, facades.clock(w / 2, w * 0.55 - h, w * 0.34))
    s.on_side(tower, facades.clock(w / 2, w * 0.55 - h, w * 0.34))
    peak = spire(s, tower, colour)
    if not s.style.snowy:
        s.flag(x, y, peak - 3, RED, 16)


def _wing(s, x, w, h=46):
    wing = s.walls(Block(x, -50, 8, w, 58, h), s.style.wall)
    s.windows(wing, s.style.accent, sill=13)
    cover(s, wing, 24)


def station(style, look):
    """From a halt with a hut (0) to a terminus with wings, a canopy and a clock tower (7)."""
    s, half = Builder(style), min(125, 88 + 13 * look)
    s.shadow(-half, -60, 2 * half, 130)
    deck = s.box(-half, -60, 0, 2 * half, 132, 8, *((WOOD, "#dcb27a") if look < 2 else ("#cbbfae", "#efe5d2")))
    s.level(
        8,
        stroke(
            "".join(f"M{x:.0f} -60V72" for x in spread(half // (5 if look < 2 else 11), -half, half)),
            "#3c1e3c",
            0.8,
            'opacity=".13"',
        )
        + rect(-half, 64, 2 * half, 4, GOLD),
    )
    if look >= 2:
        _wing(s, -112, 68)
    w = (70, 88)[look > 0]
    hall = s.walls(Block(-w / 2, -54, 8, w, 72, (48, 56)[look > 0]), style.wall)
    s.windows(hall, style.accent, front=False, sill=16)
    s.door(hall, 0, style.accent, 24)
    if look:
        s.on_front(hall, style.window(14, -16, style.accent) + style.window(w - 14, -16, style.accent))
    if look >= 4:
        hall = s.storey(s.cornice(hall, GOLD if look == 7 else WHITE, 3, 2).above(36, 2), style.wall, style.accent)
    top = cover(s, hall, 36 if look < 6 else 28, gable_front=True)
    emblem = (
        facades.clock(w / 2, -11, 10)
        if 0 < look < 6
        else disc(w / 2, -11, 11, WHITE, facades.rimmed(GOLD)) + facades.acorn(w / 2, -11, 17)
    )
    s.on_front(hall.above(0)._replace(d=hall.d + 3 * (style is OASIS)), emblem)
    if look >= 6:
        _clock_tower(s, 0, -26, top - (0 if style is OASIS else 14), 32, 35, GOLD if look == 7 else style.roof)
    if look >= 3:
        _wing(s, 46, 66)
    else:
        props.crate(s, 62, -30, z=8)
        props.barrel(s, 64, -6, 8)
    for x in (-80, 80)[: 1 + (look > 0)]:
        props.bench(s, x * (0.8 if look < 2 else 1), 26, 8)
    if look >= 5:
        for x in (-114, 48):
            for along in (x + 2, x + 64):
                s.post(along, 34, 8, 40, IRON, 2.5)
            s.awning(x, 9, 55, 66, style.accent, depth=27)
    for x in (-half + 8, half - 8)[not look :]:
        props.lamp(s, x, 56, 8, 44)
    if look >= 3:
        for x in (-30, 30):
            props.planter(s, x, 30, z=8)
    if look == 7:
        for x in (-half + 8, half - 8):
            s.garland((x, 56, 54), (x * 0.36, 20, 96), props.FESTIVE, style.snowy)
    s.icon("luggage", deck.right - 34, 48, 8, 20)
    return s


def factory(style, look):
    """The works, behind the five bays that the ground picture marks out."""
    s, wall = Builder(style), "#d98a66" if style is MEADOW else "#7f9cb8" if style is HARBOUR else shade(
        style.wall, -0.05
    )
    material = facades.masonry if style is MEADOW else None
    shed = s.walls(Block(-122, -88, 0, 244, 88, 54), wall, material)
    s.windows(shed, style.accent, front=False, sill=17)
    for x in BAYS:
        s.on_front(
            shed,
            facades.square(x + 122, 0, 38, 39, WHITE)
            + facades.square(x + 122, 0, 33, 36, "#5a4658")
            + icon("package", x + 122, -8, 18)
            + rect(x + 105.5, -36, 33, 17, style.accent)
            + stroke("".join(f"M{x + 106} {-y}h32" for y in (23, 27, 31)), shade(style.accent, 0.35), 1),
        )
    deck = s.terrace(shed, style.roof, "#d9d0c4")
    for x in (-108, -84, -60)[: look + 1]:
        top = s.lathe(x, -72, deck, [(10, 0), (8, 38 + 6 * look)], "#c9694e", top="#4a3540")
        s.band(x, -72, top - 11, 8.4, WHITE, 5)
        s.steam(x, -72, top + 3)
    for x in (-40, 2, 44) if look < 2 else ():
        tooth = s.walls(Block(x - 21, -72, deck, 42, 62, 4 + 20 * look), wall, material)
        if look:
            s.on_front(
                tooth,
                "".join(facades.square(cx, -5, 9, 13, style.glass, facades.rimmed(WHITE, 1.5)) for cx in (12, 30)),
            )
        s.roof(tooth, 18, style.roof, "#bfe9f5", ((0, 0), (0.2, 1), (1, 0)), True, "ribs", 1)
    if look == 2:
        cover(s, s.storey(Block(-46, -80, deck, 108, 70, 42), style.wall, style.accent), 32)
        s.on_front(Block(-92, -8, deck, 0, 0, 0), props.cog(0, -17, 15, BRASS) + props.cog(27, -11, 10, "#aab6c4"))
    if look:
        props.water_tower(s, 96, -58, deck, 14 * look, GOLD if look == 2 else style.roof, 16)
    else:
        props.crate(s, 92, -52, z=deck)
        props.crate(s, 96, -30, z=deck)
    s.upright(8, 4, deck + 8, facades.medallion("package", 0, 0, 16, GOLD if look == 2 else style.accent))
    return s


def barrier(style):
    """Closes a bay that has no car yet."""
    s = Builder(style)
    for x in (-13, 13):
        s.post(x, 0, 0, 20, IRON, 3)
    s.on_front(
        Block(-17, 2, 0, 0, 0, 0),
        rect(0, -21, 34, 9, WHITE, 1) + "".join(path(f"M{x} -12l5-9h6l-5 9z", RED) for x in (0, 11, 22)),
    )
    s.icon("locked", 0, 4, 12, 17)
    return s


def town_hall(style):
    s = Builder(style)
    body = s.walls(Block(-72, -56, 0, 144, 84, 54), style.wall)
    s.windows(body, style.accent, sill=16)
    upper = s.storey(s.cornice(body, WHITE, 3, 2).above(34, 2), style.wall, style.accent)
    roof = "#5585c4" if style is MEADOW else style.roof
    z = s.terrace(upper, roof, style.wall, True) if style is OASIS else s.hip(upper, 20, roof, 0.6)
    _clock_tower(s, 0, -14, z, 38, 42, GOLD if style is OASIS else roof)
    for step in range(3):
        s.box(-38 + 2 * step, 28, 3 * step, 76 - 4 * step, 40 - 6 * step, 3, "#e9e0d0")
    s.on_front(Block(0, 28, 9, 0, 0, 0), facades.door(0, style.opening, style.accent, style.glass, 28, 42))
    for x in (-29, -15, 15, 29):
        s.cylinder(x, 50, 9, 3.2, 46, WHITE, facets=10)
    porch = s.box(-35, 28, 55, 70, 27, 6, WHITE)
    s.roof(porch, 22, roof, WHITE, gable_front=True, eave=3)
    s.upright(0, 58, 72, facades.medallion("test-tube", 0, 0, 12, GOLD))
    for x in (-58, 58):
        props.planter(s, x, 44)
    return s


def office(style):
    """Where the townsfolk's letters arrive."""
    s = Builder(style)
    body = s.walls(Block(-38, -36, 0, 70, 60, 52), shade(style.wall, 0.15))
    s.windows(body, BLUE, front=False, sill=16)
    s.door(body, 14, BLUE)
    s.on_front(body, facades.display(6, 26, ("scroll",), style.glass))
    top = s.terrace(body, BLUE, style.wall) if style is OASIS else s.hip(body, 24, "#4f8fd0", 0.8)
    s.upright(
        -3,
        -6,
        top + 15,
        rect(-21, -15, 42, 29, WHITE, 3, facades.rimmed("#d9c9a8", 1.5))
        + stroke("M-20-14L0 3L20-14", "#d9b98a", 2)
        + disc(0, 3, 5, RED),
    )
    s.dome(44, 26, s.cylinder(44, 26, 0, 6.5, 22, RED), 7.5, RED, 6)
    s.upright(44, 26, 12, rect(-4, 0, 8, 2, IRON))
    props.crate(s, -24, 36, "envelope", size=15)
    return s


def company(style):
    s = Builder(style)
    block = s.walls(Block(-50, -44, 0, 100, 78, 52), "#c9b8a6", facades.masonry)
    s.windows(block, style.accent, front=False, sill=15)
    s.door(block, 0, style.accent, 28)
    s.on_front(block, style.window(16, -15, style.accent) + style.window(84, -15, style.accent))
    for inset in (2, 8):
        block = s.storey(s.cornice(block, WHITE, 3, 2).above(34, inset), style.wall, style.accent)
    s.awning(-20, 34, 54, 40, style.accent)
    s.upright(0, -5, s.hip(block, 16, style.roof, 0.5) + 18, facades.medallion("briefcase", 0, 0, 20, GOLD))
    for x in (-42, 42):
        props.planter(s, x, 46)
    return s


def _gem(size):
    facets = (
        ("M-30-10l12-15h36l12 15L0 26z", "#3fb4f0"),
        ("M-30-10h17L0 26z", "#7fdcff"),
        ("M-13-10h26L0 26z", "#55c8fa"),
        ("M-30-10l12-15l5 15z", "#b5f0ff"),
        ("M-13-10L0-25l13 15z", "#d9f8ff"),
        ("M-18-25H0l-13 15z", "#8fe4ff"),
        ("M0-25h18l-5 15z", "#7fdcff"),
    )
    return at(0, 0, "".join(path(*facet) for facet in facets), size)


def statue(style, finished):
    """The town's own animal under a diamond, or the block it is being carved from."""
    s, marble = Builder(style), "#f0e8da"
    s.shadow(-32, -32, 60, 60, 30)
    z = props.basin(s, 0, 0, 40, colour=marble) if finished else s.cylinder(0, 0, 0, 40, 5, STONE, facets=8)
    plinth = s.cornice(s.box(-15, -15, z, 30, 30, 20, marble), style.accent if finished else marble)
    if finished:
        animal = {MEADOW: "chipmunk", OASIS: "camel", CANYON: "eagle", HARBOUR: "penguin"}[style]
        gilt = (
            '<filter id="gilt" color-interpolation-filters="sRGB">'
            '<feColorMatrix values=".12 .24 .04 0 .72  .17 .34 .06 0 .45  .15 .3 .05 0 0  0 0 0 1 0"/></filter>'
        )
        s.upright(0, 0, plinth.top + 22, f'{gilt}<g filter="url(#gilt)">{icon(animal, 0, 0, 56)}</g>')
        s.upright(0, 0, plinth.top + 74, _gem(0.95))
        for dx, dz in ((-22, 96), (24, 112), (20, 76)):
            s.sparkle(dx, -dx, dz, 7)
    else:
        s.lathe(0, 0, plinth.top, [(17, 0), (19, 22), (14, 44), (6, 54)], "#b9dff0", 5)
        props.trestle(s, 0, 0, z, 29, 70, WOOD)
        s.box(-25, 16, 52, 50, 11, 3, WOOD)
        s.icon("hammer-and-pick", -8, 22, 54, 22)
        props.crate(s, 34, 12)
    return s


def road_sign(style):
    """The game writes the next town's name on the board, whose middle is 72 above the ground."""
    s = Builder(style)
    s.floor(disc(2, 2, 15, "#3c1e3c", 'opacity=".16"'))
    s.cylinder(0, 0, 0, 10, 6, STONE, facets=8)
    s.post(0, 0, 6, 88, DARK_WOOD, 6)
    board = "M-56-18h96l18 18l-18 18h-96z"
    s.upright(
        0,
        0,
        72,
        at(0, 3, path(board, DARK_WOOD))
        + path(board, "#fff1d2", facades.rimmed(style.accent, 3))
        + (stroke("M-54-20h92", SNOW, 5) if style.snowy else "")
        + facades.acorn(0, -31, 22),
    )
    s.upright(0, 0, 38, path("M22-7h-40l-8 7l8 7h40z", WOOD) + icon("locomotive", 0, 0, 14))
    return s
