"""What makes each animal itself. A head is drawn round the origin, about 172 x 144, turned a little to the right.

Markings and muzzles are drawn round the middle of the face, which the figure shifts by GAZE. A tail starts at the
origin and goes left.
"""
from typing import NamedTuple

from ..draw import GOLD, shade
from ..shapes import DARK, WHITE, around, egg, flat, line, pair, put, slab, solid, star, tube

GAZE = 13
PINK, IVORY, CHARCOAL, HORN = "#ffa9b8", "#fff6e8", "#4a4458", "#f5dfae"
ROUND = "M0 -72C52 -72 86 -38 88 10C90 54 52 72 0 72C-52 72 -90 54 -88 10C-86 -38 -52 -72 0 -72z"
TUFTS = ("M78 -8L106 22L90 26L98 42L60 60z", "M-78 -8L-106 22L-90 26L-98 42L-60 60z")
CHEEKS = pair(flat(IVORY, "M-2 22Q22 30 40 20Q70 4 125 14V80H-2z"))


class Species(NamedTuple):
    ears: str = ""  # behind the head
    muzzle: str = ""  # over the head, uncut
    tail: str = ""
    marks: str = ""  # on the head, cut off at its edge
    head: tuple = (ROUND,)
    skin: str | None = None  # the head's colour, if it is not the fur's
    paws: str | None = None
    crest: str = ""  # in front of everything, even the hat
    eyes: tuple = (35, 2)
    eye_whites: bool = False  # for eyes set in dark fur
    mouth: tuple | None = (34, 11)  # its height and half its width; a beak has none


# ---- shared features ---------------------------------------------------------------------------


def _round_ears(fur, inner, x=60, y=-56, r=26):
    return pair(solid(fur, egg(x, y, r)) + flat(inner, egg(x, y, r * 0.6)))


def _pointed_ears(fur, inner, tip=-108, dipped=None):
    dip = flat(dipped, slab(0, tip - 10, 110, 34)) if dipped else ""
    hollow = flat(inner, f"M38 -56Q52 {tip + 32} 67 {tip + 22}Q74 -64 68 -40z")
    return pair(solid(fur, f"M18 -62Q42 {tip + 12} 72 {tip}Q90 -64 78 -24z", inside=dip + hollow))


def _side_ears(fur, inner=PINK, tilt=-18):
    return pair(solid(fur, egg(92, -34, 29, 16, tilt)) + flat(inner, egg(94, -34, 18, 8, tilt)))


def _nose(colour=DARK, y=21, size=1):
    return put(
        0,
        y,
        flat(colour, "M-10 -3Q0 -10 10 -3Q8 7 0 8Q-8 7 -10 -3z") + flat(WHITE, egg(-2, -3, 3.5, 1.6), opacity=0.5),
        size,
    )


def _snout(colour, nostril=None):
    return solid(colour, egg(3, 42, 50, 32), rim=5) + pair(flat(nostril or shade(colour, -0.5), egg(17, 32, 4.5, 6)), 4)


def _whiskers(colour):
    return pair(line(colour, 2.5, "M58 24L88 18M58 33L86 37", 0.7))


def _teeth(y=36):
    return solid(WHITE, slab(-6, y, 12, 11, 3), rim=3)


def _brush(fur, marks):
    return solid(fur, "M6 10C-50 26 -92 -8 -78 -84C-36 -76 -34 -30 6 -16z", inside=marks)


def _tipped(colour):
    return flat(colour, "M-100 -100H-30V-62L-50 -58L-54 -44L-68 -50L-78 -36L-100 -44z")


def _stub(colour, r=15):
    return solid(colour, egg(-12, 0, r))


def _switch(fur, tuft):
    return tube(fur, 8, "M4 0Q-44 8 -48 -34") + solid(tuft, "M-48 -28Q-72 -44 -52 -70Q-30 -48 -48 -28z")


CURL = "M4 0C-40 14 -62 -14 -50 -44Q-44 -62 -58 -72"


# ---- the animals, each from the colour of its fur ----------------------------------------------


def rabbit(fur):
    ear = solid(fur, egg(0, -46, 21, 56)) + flat(PINK, egg(1, -46, 10, 40))
    return Species(
        put(-32, -54, ear, turn=-11) + put(32, -52, ear, turn=15),
        _teeth() + _nose("#f2798f", 22, 0.75),
        _stub(WHITE, 20),
        flat(WHITE, egg(0, 38, 34, 24)),
    )


def hamster(fur):
    return Species(
        _round_ears(shade(fur, -0.12), PINK, 54, -60, 21),
        _teeth() + _nose("#f2798f", 22, 0.7) + _whiskers("#b98a62"),
        _stub(fur, 11),
        flat(IVORY, egg(-46, 46, 58, 34), egg(46, 46, 50, 34), "M-14 30Q-8 -40 0 -52Q8 -40 14 30z"),
        (ROUND, egg(-56, 32, 40, 35), egg(58, 32, 39, 35)),
        paws="#ffd2c2",
    )


def frog(fur):
    return Species(
        muzzle=pair(flat(shade(fur, -0.5), egg(7, 6, 2.5))),
        marks=flat("#e6f7c0", egg(0, 72, 84, 40)),
        head=(egg(0, 12, 94, 60), egg(-28, -42, 33), egg(58, -42, 33)),
        eyes=(42, -42),
        eye_whites=True,
        mouth=(24, 30),
    )


def pig(fur):
    ears = pair(
        solid(shade(fur, -0.06), "M26 -66Q56 -98 92 -82Q96 -52 74 -30z")
        + flat("#f58ba3", "M48 -66Q64 -82 82 -74Q82 -56 72 -46z")
    )
    snout = solid("#ff93ad", egg(3, 25, 25, 17), rim=5) + pair(flat("#b24d6c", egg(9, 25, 4, 6.5)), 4)
    return Species(
        ears, snout, tube(fur, 7, "M4 0C-30 8 -44 -22 -26 -24C-10 -22 -24 8 -48 -8"), eyes=(38, -2), mouth=(51, 9)
    )


def raccoon(fur):
    mask = pair(flat(IVORY, egg(38, -8, 36, 28, 12)) + flat(CHARCOAL, "M6 -2Q30 -28 60 -12Q84 4 96 30Q50 40 6 16z"))
    rings = line(CHARCOAL, 14, "M-26 -30L-40 24M-34 -48L-90 -4M-50 -80L-96 -56")
    return Species(
        _pointed_ears(fur, CHARCOAL, -96),
        _nose(),
        _brush(fur, rings),
        mask + flat(IVORY, egg(0, 40, 32, 28)),
        (ROUND, *TUFTS),
        paws=CHARCOAL,
        eye_whites=True,
    )


def koala(fur):
    fluff = [egg(82 + x, -36 + y, 17) for x, y in around(8, 26)]
    ears = pair(solid(fur, egg(82, -36, 30), *fluff) + flat("#fbe6ea", egg(84, -34, 24)))
    return Species(
        ears,
        flat(CHARCOAL, egg(1, 17, 17, 23)) + flat(WHITE, egg(-4, 6, 4, 7), opacity=0.3),
        _stub(fur, 11),
        flat(shade(fur, 0.6), egg(0, 64, 40, 22)),
        eyes=(39, 2),
        mouth=(49, 9),
    )


def fox(fur):
    return Species(
        _pointed_ears(fur, IVORY, -122, "#5b3a36"),
        _nose(y=23),
        _brush(fur, _tipped(IVORY)),
        CHEEKS,
        (ROUND, *TUFTS),
        paws="#6b4238",
    )


def wolf(fur):
    brows = pair(flat(IVORY, egg(32, -24, 11, 6, 10))) + flat(shade(fur, -0.22), "M-24 -76H24L0 -14z")
    return Species(
        _pointed_ears(fur, "#e9dfe6", -118),
        _nose(y=22, size=1.3),
        _brush(fur, _tipped(IVORY)),
        CHEEKS + brows,
        (ROUND, *TUFTS),
        mouth=(37, 12),
    )


def bear(fur):
    light = shade(fur, 0.6)
    return Species(
        _round_ears(fur, light if sum(bytes.fromhex(fur[1:])) < 650 else "#bcd6ea"),
        _nose(size=1.25),
        _stub(fur),
        flat(light, egg(1, 36, 34, 27)),
        mouth=(36, 11),
    )


def panda(fur):
    return Species(
        _round_ears(fur, shade(fur, 0.12)),
        _nose(y=24),
        _stub(WHITE),
        pair(flat(fur, egg(37, 5, 27, 21, 48))),
        skin="#fffdf8",
        eye_whites=True,
        mouth=(37, 10),
    )


def tiger(fur):
    stripe = "#5b3a36"
    marks = pair(
        flat(IVORY, egg(24, 44, 46, 27)) + flat(stripe, "M106 -22L60 -12L106 -4z", "M106 4L64 14L106 22z")
    ) + line(stripe, 7, "M-22 -56H22M-15 -42H15M-7 -28H7")
    rings = f'<path d="{CURL}" fill="none" stroke="{stripe}" stroke-width="17" stroke-dasharray="8 15"/>'
    return Species(_round_ears(fur, IVORY, 60, -56, 23), _nose("#e8707e"), tube(fur, 17, CURL) + rings, marks)


def cat(fur):
    ginger = "#f7a23b"
    patches = flat(ginger, egg(-62, -44, 56, 46)) + flat("#6b5560", egg(58, -62, 38, 32))
    return Species(
        _pointed_ears(ginger, PINK, -104),
        _nose("#f2798f", 22, 0.75) + _whiskers("#9a7550"),
        tube(ginger, 16, CURL),
        patches,
    )


def dog(fur):
    ears = pair(
        solid(shade(fur, -0.36), "M52 -62C92 -72 116 -20 106 22C100 44 74 40 72 14C70 -14 66 -36 52 -62z"), -GAZE + 2
    )
    marks = flat(IVORY, egg(0, 42, 42, 32), "M-16 24Q-4 -20 -8 -74H8Q4 -20 16 24z")
    return Species(
        "",
        ears + _nose(size=1.4),
        solid(fur, "M6 8Q-56 10 -54 -54Q-30 -22 6 -14z", inside=flat(IVORY, egg(-56, -50, 24))),
        marks,
        paws=IVORY,
        mouth=(37, 13),
    )


def mouse(fur):
    return Species(
        _round_ears(fur, PINK, 72, -58, 44),
        _teeth() + _nose("#f2798f", 22, 0.8) + _whiskers("#6f6675"),
        tube(PINK, 6, CURL),
        flat(shade(fur, 0.6), egg(0, 44, 40, 28)),
        paws="#ffd0d4",
    )


def lion(fur):
    mane = "#c4662c"
    locks = solid(mane, egg(0, -4, 96, 84), *(egg(x, y - 4, 27) for x, y in around(13, 91, 76)))
    return Species(
        locks + _round_ears(fur, IVORY, 58, -56, 19),
        _nose("#7a4030", size=1.25),
        _switch(fur, mane),
        pair(flat(IVORY, egg(15, 37, 23, 20))),
        (egg(0, 2, 80, 68),),
        mouth=(36, 12),
    )


def monkey(fur):
    skin = "#ffdcb8"
    return Species(
        _round_ears(fur, skin, 90, 4, 24) + solid(fur, "M-16 -66Q-16 -96 6 -94Q0 -84 18 -88Q22 -74 14 -64z"),
        pair(flat("#8a5a44", egg(5, 23, 2.6, 3.4))),
        tube(fur, 11, "M4 0C-60 16 -84 -50 -52 -62C-30 -66 -30 -38 -48 -40"),
        flat(skin, egg(-29, -4, 33, 35), egg(29, -4, 33, 35), egg(0, 36, 56, 31)),
        paws=skin,
        eyes=(31, 0),
        mouth=(38, 17),
    )


def boar(fur):
    bristles = solid(shade(fur, -0.35), "M-34 -62L-30 -92L-14 -78L0 -102L12 -78L30 -92L34 -62z")
    tusks = pair(solid(IVORY, "M24 52Q50 52 48 20Q40 38 24 38z", rim=4), 3)
    return pig(fur)._replace(
        ears=bristles + _pointed_ears(fur, "#e8a596", -92),
        head=(ROUND, *TUFTS),
        paws=shade(fur, -0.35),
        muzzle=tusks + solid("#e8a596", egg(3, 26, 26, 18), rim=5) + pair(flat("#7a4030", egg(9, 26, 4, 7)), 4),
    )


def cow(fur):
    horns = pair(solid(HORN, "M34 -62Q52 -76 50 -100Q80 -80 60 -48z"))
    return Species(
        horns + _side_ears("#6b5560"),
        _snout("#ffc2c8"),
        _switch(fur, "#6b5560"),
        flat("#b98a62", egg(-58, -34, 44, 48), egg(62, -56, 26)),
        paws="#6b5560",
        eyes=(36, -8),
        mouth=(52, 13),
    )


def horse(fur, mane=None, nose=None):
    mane = mane or shade(fur, -0.5)
    hair = solid(mane, egg(-62, -44, 30), egg(-80, -8, 25), egg(-82, 28, 22), egg(-72, 58, 19), egg(-20, -66, 34, 22))
    ears = pair(solid(fur, egg(52, -76, 31, 16, -66)) + flat(PINK, egg(53, -78, 18, 7, -66)))
    forelock = solid(mane, "M-44 -64Q-8 -98 26 -66Q26 -44 6 -32Q6 -46 -4 -50Q-18 -36 -38 -40Q-30 -52 -44 -64z", rim=5)
    return Species(
        hair + ears,
        _snout(nose or shade(fur, 0.55)) + forelock,
        solid(mane, "M6 -8C-44 -46 -80 0 -64 44C-40 36 -36 6 6 8z"),
        flat(IVORY, "M-12 20L0 -50L12 20z"),
        (egg(0, -2, 78, 72),),
        paws=CHARCOAL,
        eyes=(35, -8),
        mouth=(53, 13),
    )


def zebra(fur):
    stripes = pair(flat(CHARCOAL, "M96 -52L26 -36L96 -32z", "M100 -18L54 -8L100 0z", "M100 12L54 18L96 32z"))
    return horse(fur, CHARCOAL, "#a39cad")._replace(marks=stripes)


def unicorn(fur):
    horn = solid(GOLD, "M-8 -66L14 -140L22 -64z", inside=line("#fff3b8", 5, "M-10 -76L30 -88M-4 -98L30 -110"), rim=5)
    streaks = line("#8fdcf2", 8, "M-66 -58Q-88 -44 -84 -30M-92 -12Q-98 6 -92 14") + line(
        "#ffa9d0", 8, "M-94 32Q-94 52 -80 62"
    )
    plain = horse(fur, "#b98af0", "#ffd3e2")
    return plain._replace(ears=plain.ears + streaks, crest=horn, marks="", paws="#e8b6f0")


def giraffe(fur):
    spot = "#c9762f"
    knobs = pair(tube(fur, 11, "M24 -60L30 -102") + solid(spot, egg(31, -106, 12)))
    spots = flat(
        spot,
        egg(-66, -24, 15, 18),
        egg(-30, -52, 16, 12),
        egg(10, -42, 11, 9),
        egg(50, -46, 14, 13),
        egg(-76, 20, 12, 14),
    )
    return Species(
        knobs + _side_ears(fur, IVORY),
        _snout("#ffe9c2"),
        _switch(fur, spot),
        spots,
        (egg(0, -2, 78, 72),),
        paws=spot,
        eyes=(35, -8),
        mouth=(53, 13),
    )


def moose(fur):
    antler = "M36 -58Q50 -74 52 -84Q40 -116 56 -118Q66 -116 70 -98Q74 -130 90 -128Q98 -122 94 -98Q108 -122 120 -112Q126 -70 68 -68L54 -48z"
    return Species(
        pair(solid(HORN, antler)) + _side_ears(fur, shade(fur, 0.5), 8),
        _snout(shade(fur, 0.42)),
        _stub(IVORY, 12),
        head=(egg(0, -2, 80, 72),),
        paws=CHARCOAL,
        eyes=(35, -8),
        mouth=(53, 13),
    )


def dragon(fur):
    horns = pair(solid(HORN, "M32 -62Q54 -84 52 -120Q88 -88 62 -46z"))
    frills = pair(solid("#ffb347", "M76 -30L116 -42L104 -14L120 4L100 14L106 36L76 32z"))
    whiskers = pair(tube(GOLD, 3, "M46 40Q76 30 78 52Q78 70 96 66"), 3)
    tail = solid("#ffb347", star(-58, -32, 30, 15, 6), star(-36, -14, 26, 14, 6)) + solid(
        fur, "M6 16Q-84 24 -74 -62Q-50 -14 6 -20z"
    )
    return Species(
        horns + frills,
        _snout(shade(fur, 0.55)) + whiskers,
        tail,
        pair(flat(IVORY, egg(38, -30, 17, 6, -12))),
        eyes=(36, -8),
        mouth=(52, 16),
    )


def _beak(y):
    return solid("#ffb02e", f"M-14 {y}Q2 {y - 14} 18 {y}Q12 {y + 16} 3 {y + 22}Q-8 {y + 14} -14 {y}z", rim=4)


def _feathers(fur):
    return solid(fur, egg(-26, -22, 36, 13, 48), egg(-32, -4, 34, 12, 16), egg(-24, 10, 26, 11, -10))


def chicken(fur):
    comb = solid("#f0564a", egg(-22, -78, 16, 20), egg(4, -88, 17, 25), egg(29, -78, 15, 19))
    return Species(
        comb,
        solid("#f0564a", egg(-3, 46, 7, 11), egg(9, 46, 7, 11), rim=4) + _beak(18),
        _feathers(fur),
        paws="#ffc65c",
        mouth=None,
    )


def owl(fur):
    return Species(
        pair(solid(shade(fur, -0.15), "M24 -66Q60 -72 90 -94Q94 -56 76 -24z")),
        _beak(20),
        _feathers(fur),
        pair(flat("#f7e3c0", egg(33, 6, 42, 44)) + line(shade(fur, 0.35), 3, "M8 -56l7 7l7 -7")),
        paws="#e8b56a",
        mouth=None,
    )


# By the catalogue's `face`.
SPECIES = {
    "rabbit-face": rabbit,
    "hamster": hamster,
    "frog": frog,
    "pig-face": pig,
    "raccoon": raccoon,
    "koala": koala,
    "fox": fox,
    "wolf": wolf,
    "bear": bear,
    "polar-bear": bear,
    "panda": panda,
    "tiger-face": tiger,
    "cat-face": cat,
    "dog-face": dog,
    "mouse-face": mouse,
    "lion": lion,
    "monkey-face": monkey,
    "boar": boar,
    "cow-face": cow,
    "horse-face": horse,
    "zebra": zebra,
    "unicorn": unicorn,
    "giraffe": giraffe,
    "moose": moose,
    "dragon-face": dragon,
    "chicken": chicken,
    "owl": owl,
}
