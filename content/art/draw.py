"""The palette and the small SVG helpers that every picture is drawn with. Each returns a piece of SVG."""
from pipeline import ContentError
from pipeline.icons import icon_bodies

INK, SOFT_INK, CREAM, PAPER, EDGE = "#5a3a22", "#9a7550", "#fff7e6", "#fbe9c6", "#e3c08a"
GREEN, BLUE, ORANGE, RED, GREY, GOLD = "#5cb531", "#3a9fe0", "#f59a23", "#e8534a", "#a9b2b5", "#ffcf3f"
GLASS = "#a8e0f2"
SHADOW = "#3c1e3c"


# ---- flat shapes -------------------------------------------------------------------------------

def shade(colour, amount):
    """Mixes towards white (amount > 0) or towards a warm dark violet (amount < 0)."""
    goal = (255, 255, 255) if amount > 0 else (60, 30, 60)
    parts = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{round(p + (g - p) * abs(amount)):02x}" for p, g in zip(parts, goal))


def rect(x, y, w, h, fill, r=0, more=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {more}/>'


def oval(x, y, rx, ry, fill, opacity=1):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}" opacity="{opacity}"/>'


def icon_body(name):
    """An icon's own SVG, in a square of 32."""
    if name not in icon_bodies():
        raise ContentError(f"there is no icon '{name}'")
    return icon_bodies()[name]


def icon(name, x, y, size):
    """An icon of the set, centred on (x, y)."""
    return f'<g transform="translate({x - size / 2},{y - size / 2}) scale({size / 32})">{icon_body(name)}</g>'


def text(words, x, y, size, fill=INK, anchor="middle", outline=None):
    stroke = f'stroke="{outline}" stroke-width="{size * .2}"' if outline else f'stroke="{fill}" stroke-width=".6"'
    return (f'<text x="{x}" y="{y + size * .35}" font-size="{size}" font-family="Quicksand" font-weight="bold" '
            f'text-anchor="{anchor}" fill="{fill}" {stroke} paint-order="stroke" stroke-linejoin="round">{words}</text>')


def at(x, y, body, scale=1):
    return f'<g transform="translate({x},{y}) scale({scale})">{body}</g>'


# ---- isometric solids: +x runs down-right, +y down-left, z up; lengths in pixels ---------------

def iso(x, y, z=0):
    return (x - y) * .866, (x + y) * .5 - z


def face(points, fill, opacity=1):
    path = " ".join("%.1f,%.1f" % iso(*p) for p in points)
    return (f'<polygon points="{path}" fill="{fill}" stroke="{fill}" stroke-width="1" '
            f'stroke-linejoin="round" opacity="{opacity}"/>')


def box(x, y, z, w, d, h, colour, top=None):
    X, Y, Z = x + w, y + d, z + h
    return (face([(x, Y, z), (X, Y, z), (X, Y, Z), (x, Y, Z)], colour)
            + face([(X, y, z), (X, Y, z), (X, Y, Z), (X, y, Z)], shade(colour, -.18))
            + face([(x, y, Z), (X, y, Z), (X, Y, Z), (x, Y, Z)], top or shade(colour, .25)))


def on_ground(body):
    return f'<g transform="matrix(.866 .5 -.866 .5 0 0)">{body}</g>'


def on_left_wall(x, y, z, body):
    return '<g transform="matrix(.866 .5 0 1 %.1f %.1f)">%s</g>' % (*iso(x, y, z), body)


def on_right_wall(x, y, z, body):
    return '<g transform="matrix(.866 -.5 0 1 %.1f %.1f)">%s</g>' % (*iso(x, y, z), body)


def gable(x, y, z, w, d, rise, roof, wall):
    X, Y, M, e = x + w, y + d, y + d / 2, 9
    out = face([(x - e, y - e, z), (X + e, y - e, z), (X + e, M, z + rise), (x - e, M, z + rise)], shade(roof, -.3))
    out += face([(X, y, z), (X, Y, z), (X, M, z + rise - 6)], shade(wall, -.18))
    for i in range(4):
        ya, yb = (M + (Y + e - M) * k / 4 for k in (i, i + 1))
        za, zb = (z + rise - rise * k / 4 for k in (i, i + 1))
        out += face([(x - e, ya, za), (X + e, ya, za), (X + e, yb, zb), (x - e, yb, zb)], shade(roof, .12 * (i % 2)))
    for eave in (y - e, Y + e):
        out += face([(X + e, M, z + rise), (X + e, eave, z), (X + e, eave, z - 7), (X + e, M, z + rise - 7)], shade(roof, -.25))
    return out + face([(x - e, Y + e, z), (X + e, Y + e, z), (X + e, Y + e, z - 7), (x - e, Y + e, z - 7)], shade(roof, -.12))


def awning(x, y, z, w, colour):
    out, stripes = "", max(4, round(w / 17))
    for i in range(stripes):
        a, b, fill = x + w * i / stripes, x + w * (i + 1) / stripes, colour if i % 2 == 0 else "#ffffff"
        out += face([(a, y, z), (b, y, z), (b, y + 24, z - 13), (a, y + 24, z - 13)], fill)
        out += on_left_wall(a, y + 24, z - 13, f'<path d="M0 0h{b - a}v3a{(b - a) / 2} 6 0 0 1 {a - b} 0z" fill="{shade(fill, -.08)}"/>')
    return out


def window(x, y, w, h):
    return (rect(x - 3, y - 3, w + 6, h + 6, "#ffffff", 5) + rect(x, y, w, h, GLASS, 3)
            + f'<path d="M{x + 4} {y + h - 4}L{x + w * .45} {y + 3}h7L{x + 11} {y + h - 4}z" fill="#fff" opacity=".55"/>')


# ---- interface ---------------------------------------------------------------------------------

def plate(x, y, w, h, colour, r=18):
    return rect(x, y + 6, w, h, shade(colour, -.3), r) + rect(x, y, w, h, colour, r) + rect(x + 8, y + 5, w - 16, h * .36, "#ffffff", r * .6, 'opacity=".2"')
