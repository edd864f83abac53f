"""The comics' pictures, 680 x 820. Each function is named after its page, and draws from back to front."""
from ..buildings import civic, nature
from ..buildings.builder import CANYON, HARBOUR, MEADOW, OASIS
from ..cast import clothes, wardrobe
from ..cast.figure import CHEER, PRESENT, SIT, STAND, WAVE, Pose
from ..cast.wardrobe import BISCUIT, HOOT, LEO, MISO, PIP
from ..draw import GOLD, RED, icon
from ..shapes import WHITE, egg, flat, glow, line, put, slab, solid, star, sticker, tinted, tube, wash
from .stage import (
    CREAM,
    SNOW,
    acorn,
    actor,
    aurora,
    bench,
    bunting,
    clouds,
    fence,
    harbour_bell,
    lamp_post,
    land,
    meadow_flowers,
    mine_cart,
    oak,
    oak_leaf,
    piece,
    platform,
    rails,
    scatter,
    sea,
    seedling,
    shop,
    sky,
    snowfall,
    sparkles,
    stars,
    sun,
    telescope,
    train,
    trestle,
)

VISITORS = wardrobe.CUSTOMERS[0]
GRASS, SAND, RED_ROCK = "#94d060", "#f5d48e", "#dd8557"
CONTENT = STAND._replace(eyes="happy")
HOLDING = PRESENT._replace(mouth="smile")


def _day(horizon):
    return sky(horizon, "#6cc0f0", "#b4e4f8", "#f2fbe8")


def _far_hills(y):
    trees = scatter(
        4, 9, (0, y + 70, 680, y + 90), nature.broadleaf("#7cc262"), nature.poplar("#6ab85e"), sizes=(0.7, 1)
    )
    return land(y, "#b4dfa8", 30, 1) + land(y + 50, "#a6d97e", 18, 4) + trees


def _wrapped_up(friend):
    return friend.but(neckwear=clothes.scarf, hats=friend.hats or (clothes.earmuffs,))


def _confetti(bottom):
    return scatter(
        6,
        44,
        (0, 60, 680, bottom),
        *(
            put(0, 0, flat(colour, slab(-6, -3, 12, 7, 2)), turn=turn)
            for colour, turn in ((RED, 30), (GOLD, -40), (WHITE, 70), ("#a970d6", -10))
        ),
    )


# ---- the opening -------------------------------------------------------------------------------


def opening1():
    weeds = scatter(
        1,
        34,
        (0, 730, 680, 815),
        nature.tuft("#5aa843"),
        nature.tuft("#7cc262"),
        nature.flowers(WHITE),
        sizes=(2.5, 4.5),
    )
    halt = (
        _far_hills(440)
        + put(190, 580, oak(), 0.98)
        + put(0, 596, fence())
        + platform(590, 690)
        + flat("#8fb868", slab(0, 748, 680, 80))
        + rails(772)
        + put(30, 700, nature.bush("#5aa843"), 3)
        + put(660, 730, nature.bush("#5aa843"), 3.4)
        + weeds
        + put(380, 660, bench())
    )
    waiting = put(380, 606, BISCUIT.draw(SIT._replace(nod=7, eyes="sad", mouth="sad")), 0.68)
    return (
        sky(480, "#4c4690", "#b072a8", "#ffb884")
        + stars(230, 36)
        + sun(560, 440, 46, "#ffd9a0")
        + tinted(halt, 0.74, 0.6, 0.78)
        + put(580, 660, lamp_post(), 1.1)
        + tinted(waiting, 1, 0.9, 0.9)
    )


def opening2():
    letter = (
        solid(WHITE, slab(-76, -48, 152, 96, 6), rim=4)
        + line("#d9c9b4", 3, "M-74 -46L0 12L74 -46")
        + solid(RED, egg(0, 10, 16), rim=3)
        + put(0, 11, acorn(), 0.2)
    )
    bump = solid(GOLD, star(0, 0, 62, 34, 9), rim=4) + flat("#fff6c8", star(0, 0, 40, 22, 9))
    startled = Pose(78, 84, nod=-6, mouth="round")
    leaves = "".join(
        put(x, y, oak_leaf(), 0.6, turn) for x, y, turn in ((560, 330, 50), (610, 470, -30), (200, 400, 130))
    )
    return (
        _day(560)
        + sun(620, 300, 0, rays=0.14)
        + _far_hills(500)
        + land(640, GRASS, 10)
        + put(60, 690, oak(), 1.75)
        + meadow_flowers(690, 810)
        + leaves
        + actor(BISCUIT.but(hats=()), 350, 750, 1.25, startled)
        + put(500, 400, clothes.station_cap(BISCUIT.colour), 0.95, 38)
        + put(346, 384, bump)
        + line(WHITE, 6, "M322 236V290M348 216V278M374 240V290", 0.9)
        + put(348, 346, acorn(), 0.72, 14)
        + put(560, 730, letter, 1, 10)
        + sticker(icon("old-key", 604, 770, 84))
        + sparkles((640, 660, 18), (500, 660, 12))
    )


def opening3():
    return (
        _day(420)
        + sun(600, 110, 48, rays=0.14)
        + clouds((130, 90, 1), (560, 230, 0.7))
        + _far_hills(350)
        + put(590, 480, oak(), 0.55)
        + land(480, GRASS, 4)
        + rails(552)
        + put(370, 552, train(VISITORS[7], VISITORS[:3]), 1.12)
        + platform(590, 790)
        + actor(MISO, 120, 770, 0.7, WAVE)
        + actor(PIP, 575, 772, 0.56, CHEER, True)
        + actor(BISCUIT, 350, 784, 0.76, WAVE._replace(eyes="happy"))
    )


# ---- Acorn Meadow ------------------------------------------------------------------------------


def meadow1():
    smell = line(WHITE, 7, "M380 300C300 250 330 370 250 350S150 440 220 470S190 520 230 545", 0.85)
    return (
        _day(400)
        + sun(110, 110, 46)
        + clouds((330, 120, 1), (600, 70, 0.7))
        + land(330, "#b4dfa8", 34, 2)
        + piece("windmill", MEADOW, 80, 370, 0.9)
        + land(410, "#a6d97e", 36, 0, 760)
        + put(600, 390, oak(), 0.46)
        + shop(0, 2, MEADOW, 440, 404, 0.9)
        + smell
        + sticker(icon("croissant", 296, 326, 56) + icon("bread", 190, 420, 48))
        + piece("sheep", MEADOW, 620, 510, 1.2)
        + land(570, GRASS, 16, 3)
        + rails(700)
        + put(470, 700, train(BISCUIT, (MISO, PIP, VISITORS[0]), VISITORS[1:4], pose=CONTENT), 0.76)
        + land(750, "#7fc251", 10, 1)
        + meadow_flowers(770, 815, 18)
    )


def meadow2():
    speech = "M452 560C520 560 500 690 470 720S380 770 330 776"
    scroll = (
        line("#c9ad80", 62, speech)
        + line(CREAM, 57, speech)
        + f'<path d="{speech}" fill="none" stroke="#b39a78" stroke-width="36" stroke-dasharray="3 11"/>'
    )
    crowd = "".join(
        actor(VISITORS[kind], x, y, 0.46, pose, x > 340)
        for kind, x, y, pose in (
            (0, 60, 590, WAVE),
            (3, 160, 580, STAND),
            (7, 530, 580, STAND._replace(eyes="shut", mouth="round")),
            (6, 626, 594, CONTENT),
        )
    )
    pillow = solid("#cfe6fb", "M-76 -34Q0 -20 76 -34Q64 0 76 34Q0 22 -76 34Q-64 0 -76 -34z")
    return (
        _day(400)
        + clouds((90, 230, 0.8), (600, 210, 0.9))
        + _far_hills(330)
        + land(440, GRASS, 4)
        + put(340, 390, civic.station(MEADOW, 4).svg(False), 1.45)
        + put(0, 536, fence())
        + platform(530, 810)
        + bunting(20, 60)
        + bunting(100, 44)
        + crowd
        + scroll
        + actor(LEO, 350, 700, 0.92, Pose(100, 80, nod=-6, eyes="shut", mouth="open"))
        + put(96, 716, pillow, 1, 24)
        + put(226, 746, PIP.draw(Pose(6, 6, eyes="shut", mouth="round")), 0.56, -74)
        + icon("zzz", 196, 622, 56)
    )


def meadow3():
    checks = "".join(line(RED, 26, f"M{x} 640L{x + (x - 340) * .35} 810", 0.4) for x in range(110, 600, 56)) + line(
        RED, 18, "M0 668H680M0 710H680M0 756H680", 0.4
    )
    blanket = solid(WHITE, "M100 646H580L660 790H20z", inside=checks, rim=4)
    food = "".join(
        sticker(icon(*dish)) for dish in (("basket", 236, 730, 84), ("pie", 330, 750, 70), ("teapot", 420, 736, 76))
    )
    happy = SIT._replace(eyes="happy", mouth="open")
    return (
        _day(520)
        + sun(620, 90, 44, rays=0.12)
        + _far_hills(440)
        + land(560, GRASS, 12, 2)
        + put(340, 610, oak(), 1.12)
        + meadow_flowers(600, 815, 34)
        + blanket
        + put(150, 690, MISO.but(prop="fish").draw(SIT._replace(far_arm=64)), 0.64)
        + put(340, 668, BISCUIT.draw(happy), 0.68)
        + put(540, 712, PIP.but(prop="cheese-wedge").draw(happy._replace(far_arm=64)), 0.54, flip=True)
        + food
        + icon("butterfly", 590, 450, 44)
    )


# ---- Palm Oasis --------------------------------------------------------------------------------


def _desert_sky(horizon):
    return sky(horizon, "#62c4e8", "#c4ecec", "#fff0c4")


def oasis1():
    hot = STAND._replace(eyes="sad", mouth="open", nod=8)
    return (
        sky(460, "#ffb45e", "#ffd98a", "#fff3cc")
        + sun(400, 250, 135, "#fffbe0", 0.14)
        + piece("pyramid", OASIS, 100, 410, 0.95)
        + land(430, "#f0c078", 28, 1)
        + piece("camel", OASIS, 630, 420, 1.1)
        + land(510, "#edb468", 34, 4, 700)
        + land(610, SAND, 22, 2)
        + rails(716)
        + put(420, 716, train(BISCUIT, (VISITORS[3], PIP, MISO), pose=hot), 1.25)
        + icon("sweat-droplets", 372, 490, 46)
        + land(770, "#edb468", 14, 5)
        + put(640, 815, nature.saguaro(), 1.3)
        + put(70, 806, nature.prickly_pear(), 2)
    )


def _pool(x, y, rx, ry):
    ripples = line(WHITE, 3, f"M{x - rx * .5} {y}q12 -8 24 0t24 0M{x + rx * .2} {y + ry * .35}q12 -8 24 0t24 0", 0.7)
    return (
        flat("#a8d070", egg(x, y, rx + 26, ry + 15))
        + flat(CREAM, egg(x, y, rx + 8, ry + 5))
        + wash(egg(x, y, rx, ry), "#38b4d8", "#86e0ea")
        + ripples
    )


def oasis2():
    bazaar = shop(10, 0, OASIS, 110, 420, 1.05) + shop(9, 1, OASIS, 345, 390, 1.05) + shop(8, 0, OASIS, 570, 420, 1.05)
    snores = icon("zzz", 170, 250, 44) + icon("zzz", 430, 220, 54) + icon("zzz", 620, 270, 40)
    cool = MISO.but(prop="tropical-drink", hats=(clothes.sunglasses,))
    return (
        _desert_sky(340)
        + sun(120, 100, 48)
        + clouds((480, 90, 0.8))
        + land(290, "#f0c078", 22, 1)
        + land(350, SAND, 12, 3)
        + bazaar
        + snores
        + _pool(420, 580, 220, 66)
        + piece("flamingo", OASIS, 420, 562, 1.5)
        + put(30, 660, nature.palm(1), 2.1)
        + put(660, 720, nature.palm(-1), 2.4)
        + actor(cool, 230, 786, 0.95, HOLDING)
        + actor(BISCUIT, 490, 792, 0.72, Pose(10, 10, nod=8, eyes="sad", mouth="open"), True)
    )


def oasis3():
    water = "".join(
        line("#7fd6f2", 4, f"M408 {600 + i * 5}Q{372 - i * 8} 596 {362 - i * 16} 660", 0.9) for i in range(3)
    )
    can = tube("#7fb8c9", 6, "M24 -18Q58 -10 26 20") + solid(
        "#7fb8c9", slab(-26, -26, 54, 54, 8), "M-24 18L-62 -18L-54 -24L-24 0z", egg(-60, -23, 12, 6, -40), rim=5
    )
    return (
        sky(420, "#7cb8e8", "#ffd9b0", "#ffe9b0")
        + sun(340, 360, 70, rays=0.16)
        + land(400, "#f0c078", 20, 1)
        + land(450, SAND, 10, 3)
        + _pool(340, 520, 280, 52)
        + put(50, 540, nature.palm(1), 3.6)
        + put(640, 530, nature.palm(-1), 3.2)
        + put(560, 470, nature.palm(-0.5), 1.7)
        + scatter(3, 12, (0, 640, 680, 810), nature.pebbles("#dcb474"), nature.ripple("#e6bf78"), sizes=(1.4, 2))
        + put(335, 750, seedling(), 1.05)
        + actor(BISCUIT, 140, 770, 0.86, PRESENT._replace(eyes="happy", nod=6))
        + actor(PIP, 560, 760, 0.72, Pose(24, 100, nod=4), True)
        + water
        + put(466, 638, can, 1, -4)
        + sparkles((270, 560, 16), (396, 548, 11))
    )


# ---- Copper Canyon -----------------------------------------------------------------------------


def _mesas(y):
    return "".join(
        put(x, y, nature.mesa("#e9a27c", seed), scale)
        for x, seed, scale in ((70, 1, 1.5), (500, 2, 0.8), (630, 3, 1.3))
    )


def _cliff(outline):
    strata = "".join(
        line(colour, 20, f"M0 {y}Q340 {y + 24} 680 {y}")
        for y, colour in ((540, "#eda070"), (610, "#c46c48"), (690, "#eda070"), (760, "#b85f42"))
    )
    return solid(RED_ROCK, outline, inside=strata, rim=4)


def canyon1():
    holding_breath = STAND._replace(eyes="shut", mouth="round")
    river = flat("#6cc8e0", "M330 560Q400 620 320 680T250 830H470Q400 750 420 690T350 560z")
    return (
        sky(560, "#5cb4e8", "#bfe4f0", "#ffe4bc")
        + clouds((120, 110, 1), (560, 150, 0.8))
        + land(550, "#eab48c", 6)
        + _mesas(570)
        + river
        + trestle(450)
        + _cliff("M-10 476H110L134 540L116 590L170 660L158 730L220 830H-10z")
        + _cliff("M690 476H590L560 530L578 600L520 680L534 740L480 830H690z")
        + put(500, 450, train(BISCUIT, (PIP, MISO, HOOT), wardrobe.CUSTOMERS[2][:3], pose=holding_breath), 0.8)
        + line("#7a4a30", 4, "M250 500l-12 14M290 506v18M330 500l12 14")
        + line("#5a4a62", 4, "M290 110q16 -16 28 2q12 -18 28 -2M370 70q11 -11 19 1q8 -12 19 -1")
    )


def canyon2():
    outline = ((0, -50), (34, -30), (38, -2), (24, 34), (0, 52), (-24, 34), (-38, -2), (-34, -30))
    constellation = line(
        "#cdd6ff", 1.5, "M" + "L".join(f"{x} {y}" for x, y in outline) + "zM-38 -2H38M0 -50L10 -70", 0.8
    ) + "".join(glow(x, y, 12, WHITE, 0.6) + sparkles((x, y, 7)) for x, y in (*outline, (10, -70)))
    ground = (
        land(600, "#eab48c", 6)
        + _mesas(610)
        + shop(23, 1, CANYON, 540, 620, 0.95)
        + land(690, RED_ROCK, 20, 3.6, 900)
        + put(640, 800, nature.saguaro(), 1.3)
    )
    watchers = (
        put(400, 770, telescope(), 1)
        + actor(HOOT, 200, 776, 0.92, WAVE._replace(nod=-9))
        + actor(PIP, 540, 796, 0.48, Pose(nod=-12, mouth="round"), True)
    )
    return (
        sky(620, "#171a48", "#343a86", "#8a62a8")
        + put(300, 260, glow(0, 0, 330, "#9a8cf0", 0.4))
        + stars(540, 170)
        + put(510, 190, constellation, 1.7, 14)
        + icon("crescent-moon", 110, 110, 96)
        + line(WHITE, 2.5, "M230 130L330 70", 0.6)
        + sparkles((230, 130, 12))
        + tinted(ground, 0.56, 0.56, 0.9)
        + tinted(watchers, 0.92, 0.9, 1)
    )


def canyon3():
    return (
        sky(520, "#8a94dc", "#ffb0a0", "#ffe6a0")
        + sun(340, 450, 92, rays=0.2)
        + clouds((110, 150, 0.9), (580, 100, 0.7), opacity=0.7)
        + land(520, "#eab48c", 6)
        + _mesas(540)
        + land(600, "#e6a070", 10, 2)
        + rails(690)
        + put(340, 580, seedling(), 1.2)
        + put(340, 690, mine_cart())
        + actor(BISCUIT, 116, 730, 0.72, CHEER)
        + actor(HOOT, 574, 730, 0.7, CHEER, True)
        + actor(MISO, 236, 794, 0.54, WAVE)
        + actor(PIP, 456, 794, 0.46, CHEER, True)
        + _confetti(420)
    )


# ---- Frostbell Harbour -------------------------------------------------------------------------


def _firs(seed, count, top, bottom, sizes):
    return scatter(
        seed, count, (0, top, 680, bottom), nature.pine("#3f8a78", True), nature.pine("#357a70", True), sizes=sizes
    )


def _northern_night(horizon):
    return (
        sky(horizon, "#141c48", "#25467e", "#4f86a8")
        + stars(horizon - 80)
        + aurora(40, "#b080f0", 2)
        + aurora(130, "#6cf0b8", 0)
    )


def harbour1():
    country = (
        put(140, 500, nature.mountain(), 1.6)
        + put(520, 500, nature.mountain(), 1.25)
        + land(500, "#dceafa", 14, 1)
        + _firs(2, 14, 520, 570, (0.9, 1.4))
        + land(610, SNOW, 14, 3)
    )
    spray = flat(
        WHITE,
        *(
            egg(x, y, r)
            for x, y, r in (
                (600, 690, 30),
                (630, 660, 22),
                (574, 704, 20),
                (652, 626, 12),
                (640, 700, 24),
                (618, 622, 8),
            )
        ),
    )
    friends = [_wrapped_up(friend) for friend in (BISCUIT, HOOT, PIP, MISO)]
    return (
        _northern_night(500)
        + tinted(country, 0.68, 0.78, 0.95)
        + rails(706)
        + put(440, 706, train(friends[0], friends[1:]), 0.92)
        + spray
        + tinted(land(740, SNOW, 14, 5) + put(20, 850, nature.pine("#3f8a78", True), 1.7), 0.82, 0.89, 1)
        + snowfall()
    )


def harbour2():
    tear = solid("#9fe0fa", "M0 -12Q12 6 0 10Q-12 6 0 -12z", rim=3)
    return (
        sky(380, "#8aa8e4", "#f4c8d8", "#ffe8c4")
        + sun(330, 360, 50)
        + clouds((420, 110, 0.9), opacity=0.8)
        + sea(370, "#8cc4e4", "#3f8cc4")
        + flat(SNOW, egg(610, 450, 150, 40))
        + piece("lighthouse", HARBOUR, 590, 440, 1.75)
        + piece("red_boat", HARBOUR, 400, 450, 1)
        + piece("seal", HARBOUR, 600, 570, 1.4)
        + land(640, SNOW, 26, 4.2, 1100)
        + put(140, 670, harbour_bell(), 1.05)
        + actor(_wrapped_up(BISCUIT), 390, 786, 1, Pose(16, 30, nod=-4, eyes="happy"))
        + put(352, 600, tear)
        + put(452, 596, tear, 0.8)
        + actor(_wrapped_up(PIP), 200, 796, 0.56, WAVE)
        + snowfall()
    )


def harbour3():
    knit = tube(RED, 17, "M-18 -46Q0 -36 18 -46") + solid(
        RED, "M8 -42L30 -46L48 -8L24 -2z", rim=4, inside=line(CREAM, 5, "M10 -12L50 -22")
    )
    biscuit, miso, hoot, pip, leo = (
        _wrapped_up(friend).but(prop="hot-beverage") for friend in (BISCUIT, MISO, HOOT, PIP, LEO)
    )
    toast = PRESENT._replace(eyes="happy")
    return (
        _northern_night(400)
        + sea(390, "#4f86a8", "#2a5c94")
        + piece("blue_boat", HARBOUR, 350, 430, 0.7)
        + tinted(land(480, SNOW, 16, 1.2, 680), 0.84, 0.9, 1)
        + glow(600, 250, 110, "#ffe9a0", 0.8)
        + piece("lighthouse", HARBOUR, 600, 480, 1.45)
        + shop(25, 1, HARBOUR, 110, 490, 1.05)
        + glow(340, 690, 330, "#ffe2a0", 0.7)
        + actor(leo, 220, 660, 0.6, toast)
        + actor(hoot, 466, 660, 0.58, HOLDING, True)
        + put(340, 760, seedling() + knit, 1.05)
        + actor(biscuit, 116, 790, 0.68, toast)
        + actor(miso, 586, 780, 0.64, toast, True)
        + actor(pip, 464, 796, 0.44, PRESENT, True)
        + snowfall()
    )
