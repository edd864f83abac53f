"""The loading screen's picture, the two logos, the welcome's clouds and the application's icon."""
from pipeline import Picture

from ..buildings import nature
from ..buildings.builder import MEADOW
from ..cast import wardrobe
from ..cast.figure import CHEER, PRESENT, STAND, WAVE
from ..shapes import WHITE, clipped, egg, flat, line, pair, put, slab, solid, sticker, wash
from . import stage

LOGO_SIZE = (660, 400)
ICON_SIZE = 256
LATIN, CHINESE = ("Quicksand", "bold"), ("WenQuanYi Micro Hei", "normal")
LETTER_EDGE = "#5a3018"


def background():
    visitors = wardrobe.CUSTOMERS[0]
    return (
        stage.sky(700, "#58b4ee", "#a8e0f8", "#fdf8dc")
        + stage.sun(360, 250, 0, rays=0.13)
        + stage.clouds((70, 90, 1), (660, 130, 0.8), (60, 470, 0.8), (380, 500, 0.6))
        + stage.land(620, "#b4dfa8", 28, 1)
        + stage.piece("windmill", MEADOW, 66, 640, 0.85)
        + stage.land(680, "#a6d97e", 20, 4, 760)
        + put(590, 716, stage.oak(), 0.56)
        + stage.shop(1, 2, MEADOW, 176, 724, 0.85)
        + stage.shop(0, 2, MEADOW, 335, 690, 0.85)
        + stage.land(790, "#94d060", 10, 2)
        + stage.rails(900)
        + put(
            540,
            900,
            stage.train(visitors[7], (visitors[2], visitors[0], visitors[6]), (visitors[4], visitors[8], visitors[3])),
            0.8,
        )
        + stage.land(960, "#86c856", 12, 5)
        + stage.meadow_flowers(980, 1150, 36)
        + stage.actor(wardrobe.LEO, 96, 1092, 0.54, PRESENT)
        + stage.actor(wardrobe.HOOT, 630, 1092, 0.52, PRESENT, True)
        + stage.actor(wardrobe.MISO, 222, 1122, 0.56, WAVE._replace(eyes="happy"))
        + stage.actor(wardrobe.PIP, 510, 1126, 0.47, CHEER, True)
        + stage.actor(wardrobe.BISCUIT, 366, 1140, 0.66, WAVE)
        + stage.land(1180, "#68b048", 10, 1)
        + put(10, 1290, nature.bush("#4f9f3f", WHITE), 4)
        + put(716, 1296, nature.bush("#4f9f3f", "#ff9fbd"), 4)
    )


def _lettering(words, y, size, font, weight, face):
    """Fat letters with a dark edge and some depth. `weight` thickens the font's strokes."""

    def layer(colour, width, drop):
        return (
            f'<text x="0" y="{y + drop}" font-family="{font[0]}" font-weight="{font[1]}" font-size="{size}" text-anchor="middle" letter-spacing="3" '
            f'fill="{colour}" stroke="{colour}" stroke-width="{width}" stroke-linejoin="round">{words}</text>'
        )

    return (
        layer(LETTER_EDGE, weight + 15, 9)
        + layer(LETTER_EDGE, weight + 15, 0)
        + layer(face[1], weight, 3)
        + layer(face[0], weight, -1)
    )


def logo(lettering):
    """A station's name board, crowned with an acorn."""
    board = "M-280 -84Q-140 -104 0 -104Q140 -104 280 -84Q312 34 280 152Q0 176 -280 152Q-312 34 -280 -84z"
    grain = line("#a86a38", 3, "M-310 -22Q0 -40 310 -22M-310 38H310M-310 98Q0 112 310 98")
    leaves = pair(put(24, -112, stage.oak_leaf(), 1.5, 80) + put(16, -118, stage.oak_leaf("#7fcf5a"), 1.15, 46))
    nails = pair(solid("#ffd86b", egg(264, -58, 7), egg(264, 128, 7), rim=4))
    sign = (
        solid("#8a5430", board, rim=22)
        + wash(board, "#dca05e", "#bf7f44")
        + clipped(grain, board)
        + line("#f5cf94", 4, board)
        + nails
    )
    return Picture(
        *LOGO_SIZE, put(330, 212, sticker(sign + leaves + put(0, -140, stage.acorn(), 0.95, 10) + lettering, 3.5))
    )


def cloud():
    """A towering one, for the welcome."""
    puffs = (
        (200, 130, 78),
        (120, 180, 62),
        (284, 176, 62),
        (58, 232, 48),
        (344, 230, 46),
        (140, 252, 60),
        (254, 250, 64),
    )
    billows = (wash(egg(x, y, r), WHITE, WHITE, "#dcebfa") for x, y, r in puffs)
    return Picture(
        400,
        400,
        put(0, 10, flat("#c2dcf5", *(egg(x, y + 2, r + 3) for x, y, r in puffs)) + "".join(billows)),
    )


def app_icon():
    tile = slab(8, 8, 240, 240, 54)
    view = (
        wash(tile, "#58b4ee", "#d4f2fc")
        + flat("#94d060", egg(128, 290, 220, 100))
        + put(120, 332, wardrobe.BISCUIT.draw(STAND._replace(mouth="open")), 0.9)
        + put(204, 204, sticker(stage.acorn(), 3), 0.66, 14)
    )
    return Picture(ICON_SIZE, ICON_SIZE, clipped(view, tile) + line(WHITE, 6, tile), density=1)


def build(pack):
    gold, cream = ("#ffd84f", "#f5a623"), ("#fffaf0", "#f0d8ac")
    pack.picture("title", "background", Picture(720, 1280, background()))
    pack.picture(
        "title",
        "logo_en",
        logo(_lettering("Acorn", 26, 140, LATIN, 8, gold) + _lettering("Junction", 132, 106, LATIN, 6, cream)),
    )
    pack.picture("title", "logo_cn", logo(_lettering("橡果小站", 78, 126, CHINESE, 3, gold)))
    pack.picture("title", "cloud", cloud())
    pack.picture("title", "train", Picture(420, 360, put(216, 350, stage.locomotive(wardrobe.BISCUIT))))
    pack.picture("title", "icon", app_icon())
    pack.resource("icon", app_icon().recipe())
