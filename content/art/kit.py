"""The pictures of the interface kit, in the bundle "kit". White ones are tinted where they are used."""
import math

from pipeline import Picture

from .draw import BLUE, CREAM, EDGE, GOLD, GREEN, RED, icon, oval, rect, shade
from .palette import COLOURS, LOOKS, PASTELS

WHITE = "#ffffff"
DENSITY = 2
RADII = range(2, 50, 2)


def picture(width, height, body, border=None):
    return Picture(width, height, body, density=DENSITY, border=border)


def stroke(path, colour, width, more=""):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round" {more}/>')


def shape(path, colour, rounding=0):
    return f'<path d="{path}" fill="{colour}" stroke="{colour}" stroke-width="{rounding}" stroke-linejoin="round"/>'


def fade(top, bottom):
    """Defines the fill url(#fade)."""
    return (f'<linearGradient id="fade" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def lip(colour):
    """The darker underside of something raised; pale colours would turn muddy if merely shaded."""
    return {CREAM: EDGE, GOLD: "#d99a1c", COLOURS["orange"]: "#c4701a"}.get(colour, shade(colour, -.3))


def polar(radius, degrees, centre):
    return f"{centre + radius * math.sin(math.radians(degrees)):.2f} {centre - radius * math.cos(math.radians(degrees)):.2f}"


# ---- surfaces ----------------------------------------------------------------------------------

def rounded(radius):
    side = 2 * radius + 4
    return picture(side, side, rect(0, 0, side, side, WHITE, radius), radius + 1)


def frame(radius):
    corner = max(radius, 6)
    side = 2 * corner + 4
    outline = rect(3, 3, side - 6, side - 6, "none", max(radius - 3, 0), f'stroke="{WHITE}" stroke-width="6"')
    return picture(side, side, outline, corner + 1)


def window():
    rivets = "".join(oval(x, 121, 4, 4, EDGE) for x in (27, 129))
    body = (rect(0, 9, 156, 147, "#a87943", 38) + rect(0, 0, 156, 147, EDGE, 38)
            + rect(2.5, 2.5, 151, 142, "none", 35.5, 'stroke="#f3dcae" stroke-width="2"')
            + rect(9, 9, 138, 129, "#efdcb6", 30) + rect(9, 14, 138, 124, CREAM, 29) + rivets)
    return picture(156, 156, body, (48, 48, 48, 52))


def card():
    return picture(48, 52, rect(0, 4, 48, 48, "#8a6446", 18, 'opacity=".17"') + rect(0, 0, 48, 48, WHITE, 18),
                   (20, 20, 20, 24))


def showcase(colour):
    body = fade(shade(colour, -.02), shade(colour, .45)) + rect(0, 0, 56, 160, "url(#fade)", 22)
    return picture(56, 160, body, 24)


def bubble():
    return picture(56, 56, rect(0, 0, 56, 56, EDGE, 24) + rect(4, 4, 48, 48, WHITE, 20), 26)


def bubble_tail():
    return picture(44, 28, shape("M5 6H39L22 24z", EDGE, 4) + shape("M4 1H40L22 19.5z", WHITE, 1))


def ribbon(colour):
    tail = (shape("M5 32H70V88H5L22 60z", shade(lip(colour), .12), 6) + shape("M46 76L72 90V70z", shade(lip(colour), -.3), 2))
    body = (tail + f'<g transform="translate(200) scale(-1 1)">{tail}</g>'
            + rect(40, 8, 120, 72, lip(colour), 22) + fade(shade(colour, .14), colour)
            + rect(40, 0, 120, 73, "url(#fade)", 22) + rect(49, 6, 102, 26, WHITE, 13, 'opacity=".2"'))
    return picture(200, 96, body, (80, 0, 80, 0))


# ---- buttons -----------------------------------------------------------------------------------

def plate(colour):
    body = (rect(0, 7, 64, 77, lip(colour), 20) + fade(shade(colour, .12), colour)
            + rect(0, 0, 64, 77, "url(#fade)", 20) + rect(7, 5, 50, 27, WHITE, 13, 'opacity=".2"'))
    if colour == CREAM:
        body += rect(1.5, 1.5, 61, 75, "none", 18.5, f'stroke="{EDGE}" stroke-width="3"')
    return picture(64, 84, body, (24, 20, 24, 28))


def round_button(size, colour, mark, rim=0):
    """A raised disc. Its mark is drawn in a square of 100."""
    r, drop = size / 2, 4
    body = oval(r, r + drop, r, r, lip(CREAM if rim else colour)) + (oval(r, r, r, r, CREAM) if rim else "")
    body += fade(shade(colour, .16), colour) + oval(r, r, r - rim, r - rim, "url(#fade)")
    body += oval(r, r * .58 + rim / 2, (r - rim) * .68, (r - rim) * .4, WHITE, .18)
    return picture(size, size + drop, body + f'<g transform="scale({size / 100})">{mark}</g>')


def hud_button():
    body = (oval(46, 53, 45, 45, "#3c1e3c", .18) + oval(46, 50, 44, 44, "#b98a52") + oval(46, 45, 44, 44, EDGE)
            + fade(WHITE, "#fdeecd") + oval(46, 45, 39.5, 39.5, "url(#fade)"))
    return picture(92, 98, body)


def video():
    body = (rect(2, 9, 50, 39, "#1f3f66", 11, 'opacity=".35"') + rect(2, 6, 50, 39, WHITE, 11)
            + shape("M22 17L36 25.5L22 34z", RED, 5))
    return picture(54, 54, body)


# ---- meters and marks --------------------------------------------------------------------------

def bar_track():
    return picture(68, 64, rect(0, 0, 68, 64, "#563822", 32) + rect(2, 7, 64, 55, COLOURS["bark"], 27.5), 32)


def bar_fill(colour):
    body = rect(0, 0, 68, 64, colour, 32) + rect(16, 9, 36, 17, WHITE, 8.5, 'opacity=".3"')
    return picture(68, 64, body, 32)


def badge(colour):
    return picture(52, 48, rect(0, 0, 52, 48, WHITE, 24) + rect(3.5, 3.5, 45, 41, colour, 20.5), 24)


def ring(width):
    return picture(128, 128, f'<circle cx="64" cy="64" r="53" fill="none" stroke="{WHITE}" stroke-width="{width}"/>')


def star(colour, edge, shine):
    path = "M" + "L".join(polar(13.5 if corner % 2 else 25, corner * 36, 32) for corner in range(10)) + "z"
    body = shape(path, edge, 11) + shape(path, colour, 5) + oval(26, 25, 5, 3.5, WHITE, shine)
    return picture(64, 64, f'<g transform="translate(0 2)">{body}</g>')


def halo(strongest):
    return (f'<radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="128">'
            f'<stop offset=".15" stop-color="{WHITE}" stop-opacity="{strongest}"/>'
            f'<stop offset="1" stop-color="{WHITE}" stop-opacity="0"/></radialGradient>')


def rays():
    beams = "".join(f"M128 128L{polar(128, angle - 8, 128)}L{polar(128, angle + 8, 128)}z" for angle in range(0, 360, 30))
    return picture(256, 256, halo(.9) + f'<path d="{beams}" fill="url(#halo)"/>' + oval(128, 128, 128, 128, "url(#halo)", .3))


def acorn_coin():
    nut = (shape("M35 46H61V52Q61 68 48 73Q35 68 35 52z", "#e08f14", 2) + shape("M31 44Q31 29 48 29Q65 29 65 44z", "#c4740c", 4)
           + stroke("M48 29Q48 23 52 21", "#c4740c", 4.5))
    return (oval(48, 51, 43, 43, "#d98a12") + oval(48, 46, 43, 43, GOLD) + oval(48, 46, 33, 33, "#f0a91f")
            + oval(48, 47.5, 31.5, 31.5, "#ffdb5e") + nut + stroke("M14 34Q20 17 36 11", WHITE, 4, 'opacity=".7"'))


def research_flask():
    glass = "M39 14H57V38L80 76Q84 86 73 86H23Q12 86 16 76L39 38z"
    purple = LOOKS["purple"]
    return (shape(glass, shade(purple, -.35), 9) + shape(glass, "#eef6ff", 1)
            + shape("M30 55H66L79 77Q82 85 73 85H23Q14 85 17 77z", purple, 2) + rect(31, 6, 34, 12, shade(purple, -.35), 6)
            + oval(40, 72, 5, 5, WHITE, .7) + oval(57, 66, 3.5, 3.5, WHITE, .7) + oval(49, 45, 3.5, 3.5, purple))


# The four currencies, which texts show inline and templates ask for as icons.
CURRENCIES = {
    "research": research_flask,
    "experience": lambda: icon("smiling-face-with-smiling-eyes", 48, 48, 96),
    "gold": acorn_coin,
    "diamond": lambda: icon("gem-stone", 48, 47, 98),
}


def pictures():
    yield "white", Picture(8, 8, rect(0, 0, 8, 8, WHITE), density=1, border=2)
    yield "disc", picture(128, 128, oval(64, 64, 63.5, 63.5, WHITE))
    for radius in RADII:
        yield f"round_{radius}", rounded(radius)
        yield f"frame_{radius}", frame(radius)
    for name, colour in LOOKS.items():
        yield f"plate_{name}", plate(colour)
        yield f"ribbon_{name}", ribbon(colour)
        yield f"bar_{name}", bar_fill(colour)
        yield f"badge_{name}", badge(colour)
    for name, colour in PASTELS.items():
        yield f"showcase_{name}", showcase(colour)
    for draw in (window, card, bubble, bubble_tail, hud_button, video, bar_track, rays):
        yield draw.__name__, draw()
    for name, draw in CURRENCIES.items():
        yield name, Picture(96, 96, draw(), density=1)
    yield "close", round_button(72, RED, stroke("M35 35L65 65M65 35L35 65", WHITE, 11), rim=5)
    yield "help", round_button(52, BLUE, stroke("M36 38Q37 25 50 25Q64 25 64 37Q64 44 56 49Q50 52 50 58", WHITE, 11)
                               + oval(50, 75, 6.5, 6.5, WHITE))
    yield "plus", round_button(44, GREEN, stroke("M50 28V72M28 50H72", WHITE, 14))
    yield "knob", picture(52, 56, oval(26, 30, 25, 25, "#b98a52") + oval(26, 26, 25, 25, EDGE) + oval(26, 26, 21.5, 21.5, WHITE))
    yield "check", picture(64, 64, stroke("M13 34L27 48L52 17", WHITE, 19) + stroke("M13 34L27 48L52 17", GREEN, 11))
    yield "arrow", picture(64, 64, shape("M9 25H33V12L56 32L33 52V39H9z", WHITE, 8))
    yield "red_dot", picture(30, 30, oval(15, 15, 14.5, 14.5, WHITE) + oval(15, 15, 11, 11, RED) + oval(12, 11, 4, 3, WHITE, .4))
    yield "ring", ring(21)
    yield "ring_fill", ring(14)
    yield "star", star(GOLD, "#e09a18", .6)
    yield "star_off", star("#ead7b4", "#dcc398", 0)
    yield "glow", Picture(256, 256, halo(.9) + oval(128, 128, 128, 128, "url(#halo)"), density=1)


def build(pack):
    for name, drawn in pictures():
        pack.picture("kit", name, drawn)
