"""Garments, neckwear and hats, each drawn from the outfit's colour.

Garments and neckwear are drawn round a figure's feet, hats round the middle of its head.
"""
from ..draw import GOLD, RED, shade
from ..shapes import DARK, WHITE, around, dusk, egg, flat, line, pair, put, slab, solid, star, tube
from .species import GAZE, IVORY

TORSO = "M-40 -156Q-58 -110 -57 -62Q-55 -30 0 -30Q55 -30 57 -62Q58 -110 40 -156z"
GOWN = "M-40 -156Q-52 -100 -70 -34Q0 -12 70 -34Q52 -100 40 -156z"
FRONT = 8  # where the buttons are on a body that is turned to the right
LEATHER, STRAW, DENIM, NIGHT = "#9a6238", "#f5d382", "#4f76b0", "#3f3a52"


def _cloth(colour, pattern="", outline=TORSO):
    shading = dusk(egg(4, -152, 70, 24), "M-80 -160H-38Q-52 -80 -26 -14H-80z")
    return solid(colour, outline, inside=put(FRONT, 0, pattern) + shading)


def _buttons(colour, x=0, rows=(-108, -86, -64)):
    return flat(colour, *(egg(x, y, 4.5) for y in rows))


def _zigzag(colour, y, width=5):
    return line(colour, width, f"M-90 {y}" + "l10 -9l10 9" * 9)


def _band(colour, y, height):
    return line(colour, height, f"M-90 {y - 6}Q0 {y + 10} 80 {y - 6}")


def _lapels(colour):
    return flat(IVORY, "M-26 -156H26L0 -88z") + pair(solid(shade(colour, 0.15), "M26 -156L38 -126L0 -86z", rim=3))


# ---- garments ----------------------------------------------------------------------------------


def stripes(colour):
    return _cloth(colour, "".join(_band(IVORY, y, 9) for y in (-116, -94, -72)) + _band(DENIM, -38, 30))


def dungarees(colour):
    bib = flat(colour, slab(-29, -116, 58, 60, 8), slab(-80, -76, 160, 60)) + pair(
        line(colour, 10, "M22 -110L28 -156") + flat(GOLD, egg(20, -106, 5))
    )
    return _cloth(IVORY, bib + flat(shade(colour, -0.18), slab(-14, -92, 28, 20, 6)))


def dress(colour):
    dots = flat(IVORY, *(egg(x + row % 2 * 14, -84 + row * 18, 4.5) for row in range(3) for x in range(-70, 70, 28)))
    return _cloth(colour, dots + _band(IVORY, -104, 9) + _band(IVORY, -26, 13), GOWN)


def apron(colour):
    bib = solid(IVORY, "M-22 -126H22L26 -96Q42 -90 40 -40Q0 -30 -40 -40Q-42 -90 -26 -96z", rim=3)
    return _cloth(
        colour,
        _band(IVORY, -90, 6)
        + pair(line(IVORY, 6, "M19 -124L26 -156"))
        + bib
        + flat(colour, "M-17 -78H17Q17 -54 0 -54Q-17 -54 -17 -78z"),
    )


def waistcoat(colour):
    panels = pair(solid(colour, "M24 -160H80V-60L16 -50L0 -62V-104z", rim=3))
    return _cloth(
        IVORY,
        _band(shade(colour, -0.5), -42, 36)
        + panels
        + _buttons(GOLD, 0, (-96, -78))
        + line(GOLD, 3, "M0 -78Q16 -62 30 -82"),
    )


def suit(colour):
    return _cloth(
        colour,
        _band(shade(colour, -0.45), -34, 24)
        + line(shade(colour, -0.3), 3, "M0 -90V-44")
        + _lapels(colour)
        + _buttons(GOLD, 7, (-78, -60))
        + flat(IVORY, "M-44 -96l8 -11l8 11z"),
    )


def uniform(colour):
    return _cloth(
        colour, _band(shade(colour, -0.45), -34, 24) + _band(GOLD, -48, 4) + _buttons(GOLD, -15) + _buttons(GOLD, 15)
    )


def robe(colour):
    trim = line(GOLD, 7, "M-24 -156L14 -92V-16M26 -156L2 -114") + _zigzag(IVORY, -34, 4)
    return _cloth(colour, trim + _band(IVORY, -84, 15), GOWN)


def kaftan(colour):
    return _cloth(
        IVORY,
        pair(flat(colour, slab(20, -160, 80, 150)) + line(GOLD, 5, "M20 -160V-16"))
        + _band(shade(colour, -0.3), -82, 12),
        GOWN,
    )


def poncho(colour):
    weave = _band(IVORY, -104, 20) + _zigzag(shade(colour, -0.35), -98, 4) + _band(GOLD, -80, 6)
    fringe = "".join(line(IVORY, 4, f"M{x} {-44 - abs(x - FRONT) * .5}v11") for x in range(-56, 66, 11))
    return _cloth(DENIM) + fringe + _cloth(colour, weave, "M-40 -156L-68 -80L8 -42L68 -76L40 -156z")


def ranch(colour):
    checks = "".join(line(WHITE, 7, f"M{x} -160V-60M-80 {x - 110}H80", 0.3) for x in range(-60, 61, 24))
    vest = pair(flat(LEATHER, "M28 -160H80V-66H32Q18 -100 28 -160z"))
    return _cloth(
        colour,
        checks
        + _band(DENIM, -40, 36)
        + vest
        + _band("#5b3a26", -62, 10)
        + flat(GOLD, slab(-9, -68, 18, 15, 4), star(-40, -100, 11, 5)),
    )


def jumper(colour):
    flakes = flat(IVORY, *(star(x, -92, 9, 4, 6) for x in range(-52, 60, 26)))
    return _cloth(colour, _zigzag(IVORY, -110) + flakes + _zigzag(IVORY, -66) + _band(shade(colour, -0.22), -36, 20))


def parka(colour):
    toggles = "".join(line(IVORY, 5, f"M-9 {y}H9") for y in (-104, -84, -64))
    return _cloth(colour, line(shade(colour, -0.3), 3, "M0 -150V-30") + toggles, GOWN) + tube(
        WHITE, 15, "M-63 -38Q0 -18 63 -38"
    )


def regalia(colour):
    ermine = pair(
        line(WHITE, 17, "M26 -156Q18 -90 30 -20")
        + flat(DARK, egg(23, -112, 2, 4), egg(23, -82, 2, 4), egg(27, -50, 2, 4))
    )
    return _cloth(
        colour, flat(GOLD, slab(-22, -160, 44, 150)) + ermine + solid("#3fb6e8", star(0, -104, 12, 8, 4), rim=3), GOWN
    )


# These are worn over a pale shirt, whose sleeves show.
OVER_SHIRT = (dungarees, waistcoat)


# ---- neckwear ----------------------------------------------------------------------------------


def _accent(colour):
    """Red goes with everything but red."""
    red, green, _ = bytes.fromhex(colour[1:])
    return GOLD if red > green * 1.35 else RED


def _bow(colour):
    return pair(solid(colour, "M0 0L22 -13Q28 0 22 13z", rim=4)) + solid(colour, egg(0, 0, 6), rim=4)


def bow_tie(colour):
    return put(FRONT, -132, _bow(_accent(colour)))


def necktie(colour):
    return solid(_accent(colour), "M1 -144H15L12 -130L19 -102L8 -90L-3 -102L4 -130z", rim=4)


def bandana(colour):
    return solid(
        _accent(colour),
        "M-42 -150H46Q40 -122 10 -104Q-30 -120 -42 -150z",
        rim=5,
        inside=flat(WHITE, egg(-10, -130, 3), egg(10, -120, 3), egg(26, -132, 3)),
    )


def scarf(colour):
    wool = _accent(colour)
    end = solid(wool, "M-34 -136H-10L-14 -78L-42 -82z", rim=5, inside=line(IVORY, 6, "M-50 -94L0 -88M-50 -108L0 -102"))
    return end + tube(wool, 19, "M-40 -146Q4 -122 42 -146")


def beads(_):
    return "".join(
        solid(GOLD if i % 2 else WHITE, egg(FRONT + i * 10, -120 - i * i * 1.9, 5.5), rim=3) for i in range(-3, 4)
    )


def bell(_):
    return (
        tube(RED, 7, "M-38 -146Q6 -124 42 -146")
        + solid(GOLD, egg(FRONT, -124, 11), rim=4)
        + line("#96600f", 3, f"M{FRONT} -123v9")
    )


def sash(_):
    return (
        tube(RED, 13, "M-36 -140L48 -60")
        + line(IVORY, 4, "M-36 -140L48 -60")
        + solid(GOLD, star(24, -82, 17, 12, 9), rim=3)
    )


def satchel(_):
    return (
        line(LEATHER, 6, "M34 -146L-30 -70")
        + solid(LEATHER, slab(-50, -78, 42, 34, 9), rim=4)
        + flat(GOLD, egg(-29, -62, 4))
    )


# ---- hats and spectacles -----------------------------------------------------------------------


def _worn(body, tilt=-5):
    return put(3, -58, body, turn=tilt)


def _crown_of(colour, outline, band):
    return solid(
        colour, outline, inside=line(band, 12, "M-60 -14Q0 -2 60 -14") + dusk("M-70 -90H-26Q-36 -40 -26 4H-70z")
    )


def straw_hat(colour):
    return _worn(
        solid(STRAW, egg(0, 0, 80, 16)) + _crown_of(STRAW, "M-42 -4Q-44 -46 0 -46Q44 -46 42 -4Q0 8 -42 -4z", colour)
    )


def cap(colour):
    return _worn(
        solid(colour, "M-52 8Q-52 -42 0 -42Q50 -42 52 4z", inside=flat(IVORY, egg(26, -8, 22, 26)))
        + solid(shade(colour, -0.2), "M-4 6Q56 -14 92 10Q50 20 -4 6z")
    )


def beret(colour):
    return _worn(
        tube(colour, 5, "M-6 -34l4 -11")
        + solid(colour, egg(-8, -12, 60, 23))
        + tube(shade(colour, -0.25), 6, "M-44 6Q0 14 40 4"),
        -12,
    )


def blossom(_):
    return put(-46, -54, solid(WHITE, *(egg(x, y, 11) for x, y in around(6, 15)), rim=4) + flat(GOLD, egg(0, 0, 9)))


def ribbon(colour):
    return put(-34, -62, _bow(colour), 1.35, -20)


def top_hat(colour):
    return _worn(
        solid(NIGHT, egg(0, -2, 62, 13))
        + _crown_of(NIGHT, "M-36 -4L-43 -72Q0 -84 43 -72L36 -4Q0 6 -36 -4z", _accent(colour)),
        -9,
    )


def bowler(colour):
    felt = shade(colour, -0.3)
    return _worn(
        solid(felt, egg(0, 0, 60, 12)) + _crown_of(felt, "M-42 -2Q-46 -54 0 -54Q46 -54 42 -2Q0 8 -42 -2z", GOLD)
    )


def crown(_):
    points = "M-36 0L-46 -46L-20 -26L0 -56L20 -26L46 -46L36 0Q0 8 -36 0z"
    return _worn(
        solid(GOLD, points, egg(-46, -48, 6), egg(0, -58, 7), egg(46, -48, 6), rim=5)
        + flat(RED, egg(0, -14, 7, 9))
        + pair(flat("#3fb6e8", egg(23, -12, 5))),
        0,
    )


def fez(_):
    return _worn(
        solid("#d1433c", "M-33 0L-25 -46Q0 -53 25 -46L33 0Q0 9 -33 0z")
        + line(GOLD, 4, "M0 -48Q-34 -52 -38 -24")
        + flat(GOLD, egg(-39, -17, 6, 11)),
        -8,
    )


def head_wrap(colour):
    folds = line(shade(colour, 0.3), 6, "M-62 -4Q-20 -4 30 -46M-56 -26Q-24 -24 4 -50M64 -6Q34 -6 8 -24")
    return _worn(
        solid(IVORY, "M-60 14Q-74 -48 0 -50Q74 -48 60 14Q10 -8 -60 14z", inside=folds)
        + solid(GOLD, egg(10, -12, 11, 13), rim=4)
        + flat(colour, egg(10, -12, 6, 8))
    )


def sun_helmet(_):
    khaki = "#efdcae"
    return _worn(
        solid(khaki, "M-76 12Q-52 -16 0 -16Q52 -16 80 12Q0 4 -76 12z")
        + _crown_of(khaki, "M-48 -4Q-48 -52 0 -52Q48 -52 48 -4Q0 4 -48 -4z", LEATHER)
    )


def circlet(_):
    coins = "".join(solid(GOLD, egg(GAZE + i * 19, -32 - i * i * 1.3, 6), rim=3) for i in range(-3, 3))
    return line(GOLD, 5, "M-58 -54Q12 -28 64 -50") + coins


def stetson(colour):
    felt = shade(LEATHER, 0.25)
    return _worn(
        _crown_of(felt, "M-42 0Q-44 -62 -18 -56Q0 -46 18 -56Q44 -62 42 0z", colour)
        + solid(felt, "M-90 -24Q-64 -2 0 -4Q64 -2 92 -24Q86 16 0 14Q-84 16 -90 -24z")
    )


def sombrero(colour):
    return _worn(
        _crown_of(STRAW, "M-34 0Q-24 -72 0 -72Q24 -72 34 0z", colour)
        + solid(STRAW, "M-104 -16Q0 0 104 -16Q90 18 0 18Q-90 18 -104 -16z", inside=_zigzag(RED, 8, 4))
    )


def hard_hat(_):
    return _worn(
        solid(GOLD, "M-52 6Q-54 -48 0 -48Q54 -48 52 6z", slab(-62, 0, 130, 11, 5))
        + solid("#a9b2b5", egg(18, -20, 15), rim=4)
        + flat("#fffbe0", egg(19, -20, 10))
    )


def bobble_hat(colour):
    return _worn(
        solid(WHITE, *(egg(x - 4, y - 56, 10) for x, y in around(7, 9)), rim=5)
        + solid(colour, "M-54 6Q-52 -48 0 -48Q52 -48 54 6z", inside=_zigzag(IVORY, -18))
        + tube(IVORY, 15, "M-54 8Q0 -6 54 8")
    )


def earmuffs(colour):
    return tube(colour, 6, "M-84 -10C-80 -92 80 -92 86 -10") + solid(
        shade(colour, 0.6), egg(-84, 0, 21, 26), egg(90, 0, 14, 25)
    )


def sailor_hat(_):
    return _worn(
        solid(WHITE, egg(0, -20, 38, 22))
        + solid(WHITE, "M-46 6L-56 -22Q0 -8 56 -22L46 6Q0 14 -46 6z", inside=line(DENIM, 6, "M-56 -4Q0 8 56 -4")),
        -10,
    )


def station_cap(colour):
    top = solid(colour, "M-46 2L-62 -32Q0 -60 66 -34L48 2z", inside=line(RED, 13, "M-56 -6Q0 -12 56 -6"))
    return _worn(
        top + solid(NIGHT, "M-42 2Q10 -8 50 0Q68 8 70 16Q14 22 -42 2z", rim=5) + solid(GOLD, egg(12, -26, 9, 10), rim=3)
    )


def mortarboard(_):
    return _worn(
        solid(NIGHT, "M-40 4V-26H40V4Q0 12 -40 4z")
        + solid(shade(NIGHT, 0.12), "M-78 -30L0 -52L78 -30L0 -10z")
        + line(GOLD, 4, "M0 -31L-60 -24V2")
        + flat(GOLD, egg(-60, 8, 6, 11))
    )


def chef_hat(_):
    return _worn(
        solid(WHITE, egg(-32, -44, 24), egg(0, -56, 28), egg(32, -44, 24), slab(-36, -40, 72, 44, 6))
        + line("#ddd3dc", 3, "M-34 -12H34")
    )


def spectacles(_):
    return pair(
        flat(WHITE, egg(35, 2, 25), opacity=0.2) + line("#b07a22", 4.5, egg(35, 2, 25) + "M0 -3Q6 -4 10 0"), GAZE
    )


def monocle(_):
    return put(
        GAZE,
        0,
        flat(WHITE, egg(36, 0, 21), opacity=0.3)
        + line(GOLD, 4.5, egg(36, 0, 21))
        + line(GOLD, 2.5, "M55 10Q74 46 56 76"),
    )


def sunglasses(_):
    return pair(
        flat(NIGHT, "M9 -14H62Q62 22 36 22Q11 22 9 -14z")
        + line(NIGHT, 6, "M0 -10H68")
        + line(WHITE, 4, "M26 4L38 -6", 0.5),
        GAZE,
    )


# These follow the eyes when the face turns.
EYEWEAR = (spectacles, monocle, sunglasses)
