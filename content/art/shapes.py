"""Outlined, softly shaded shapes for characters and illustrations. An outline is SVG path data."""
import math
import zlib

from .draw import SHADOW, shade

WHITE, DARK = "#ffffff", "#3d2a2e"
RIM = 7


# ---- outlines ----------------------------------------------------------------------------------


def egg(x, y, rx, ry=None, tilt=0):
    dx, dy = rx * math.cos(math.radians(tilt)), rx * math.sin(math.radians(tilt))
    arc = f"A{rx:g} {ry or rx:g} {tilt} 1 1"
    return f"M{x - dx:.2f} {y - dy:.2f}{arc} {x + dx:.2f} {y + dy:.2f}{arc} {x - dx:.2f} {y - dy:.2f}z"


def slab(x, y, w, h, r=0):
    return (
        f"M{x + r} {y}H{x + w - r}q{r} 0 {r} {r}V{y + h - r}q0 {r} {-r} {r}H{x + r}"
        f"q{-r} 0 {-r} {-r}V{y + r}q0 {-r} {r} {-r}z"
    )


def around(count, rx, ry=None):
    """Points spaced evenly round an ellipse, from its top."""
    turns = (2 * math.pi * i / count for i in range(count))
    return [(round(rx * math.sin(turn), 1), round(-(ry or rx) * math.cos(turn), 1)) for turn in turns]


def star(x, y, outer, inner, points=5):
    corners = zip(around(points * 2, outer)[::2], around(points * 2, inner)[1::2])
    return "M" + "L".join(f"{x + a:.1f} {y + b:.1f}" for pair in corners for a, b in pair) + "z"


def twinkle(x, y, r):
    return f"M{x} {y - r}Q{x} {y} {x + r} {y}Q{x} {y} {x} {y + r}Q{x} {y} {x - r} {y}Q{x} {y} {x} {y - r}z"


# ---- paint -------------------------------------------------------------------------------------


def flat(colour, *outlines, opacity=1):
    paths = "".join(f'<path d="{outline}"/>' for outline in outlines)
    return f'<g fill="{colour}" opacity="{opacity}">{paths}</g>'


def line(colour, width, outline, opacity=1):
    return (
        f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
        f'stroke-linejoin="round" opacity="{opacity}"/>'
    )


def rim_of(colour):
    return shade(colour, -0.42)


def solid(colour, *outlines, inside="", rim=RIM):
    """The outlines joined into one shape with a darker rim. `inside` is drawn on it, and cut off at its edge."""
    edge = "".join(line(rim_of(colour), rim, outline) for outline in outlines)
    return edge + flat(colour, *outlines) + (clipped(inside, *outlines) if inside else "")


def tube(colour, width, outline):
    return line(rim_of(colour), width + RIM, outline) + line(colour, width, outline)


def dusk(*outlines):
    """A shadow on whatever is below."""
    return flat(SHADOW, *outlines, opacity=0.13)


def _define(tag, attributes, content):
    """A definition named after what it holds, so that drawings can be combined freely. Returns it and its address."""
    name = f"d{zlib.crc32((attributes + content).encode()):x}"
    return f'<{tag} id="{name}" {attributes}>{content}</{tag}>', f"url(#{name})"


def clipped(body, *outlines):
    definition, address = _define("clipPath", "", "".join(f'<path d="{outline}"/>' for outline in outlines))
    return f'{definition}<g clip-path="{address}">{body}</g>'


def wash(outline, *colours):
    """A gradient from top to bottom."""
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
    definition, address = _define("linearGradient", 'x2="0" y2="1"', stops)
    return definition + flat(address, outline)


def glow(x, y, r, colour, opacity=1):
    stops = f'<stop stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
    definition, address = _define("radialGradient", "", stops)
    return definition + flat(address, egg(x, y, r), opacity=opacity)


def _filtered(body, steps):
    region = 'x="-30%" y="-30%" width="160%" height="160%" color-interpolation-filters="sRGB"'
    definition, address = _define("filter", region, steps)
    return f'{definition}<g filter="{address}">{body}</g>'


def sticker(body, width=2):
    """With a white edge and a small shadow, so that it stands out on any ground."""
    return _filtered(
        body,
        (
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width}"/>'
            '<feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 14 -1" result="edge"/>'
            f'<feGaussianBlur stdDeviation="{width * .5}"/><feOffset dy="{width * .6}"/>'
            '<feColorMatrix values="0 0 0 0 .3 0 0 0 0 .16 0 0 0 0 .16 0 0 0 .45 0"/>'
            '<feMerge><feMergeNode/><feMergeNode in="edge"/><feMergeNode in="SourceGraphic"/></feMerge>'
        ),
    )


def edged(body, width):
    """With a dark line round the whole."""
    return _filtered(
        body,
        (
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width}"/>'
            '<feColorMatrix values="0 0 0 0 .33 0 0 0 0 .21 0 0 0 0 .2 0 0 0 5 -.2"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
        ),
    )


def tinted(body, red, green, blue):
    """In coloured light: each channel is multiplied."""
    return _filtered(body, f'<feColorMatrix values="{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"/>')


# ---- placing -----------------------------------------------------------------------------------


def put(x, y, body, scale=1, turn=0, flip=False):
    """Moved, scaled, turned clockwise and, with `flip`, mirrored."""
    return f'<g transform="translate({x:g},{y:g}) rotate({turn:g}) scale({-scale if flip else scale:g},{scale:g})">{body}</g>'


def pair(body, x=0):
    """Something drawn on the right, and its mirror image, about the upright line at x."""
    return put(x, 0, body, flip=True) + put(x, 0, body)
