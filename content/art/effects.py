"""The pictures of the effects, in the bundle "effects". White ones are tinted by the particles that carry them."""
import math

from pipeline import Picture

from .draw import GOLD, GREEN, ORANGE, at, oval, rect, shade
from .kit import WHITE, halo, polar, shape, stroke

UPGRADE_FRAMES = 10


def spiked(points, outer, inner, centre):
    corners = (polar(inner if corner % 2 else outer, corner * 180 / points, centre) for corner in range(2 * points))
    return "M" + "L".join(corners) + "z"


def sparkle(colour=WHITE):
    """A four-pointed glint around the origin, 48 across."""
    return f'<path d="M0-24Q3-3 24 0Q3 3 0 24Q-3 3-24 0Q-3-3 0-24z" fill="{colour}"/>'


def chevron(colour, width):
    return stroke("M-13 7L0-7L13 7", colour, width)


def puff():
    lobes = ((26, 44, 18), (44, 30, 22), (62, 45, 17), (44, 51, 18))
    return "".join(oval(x, y + 3, r, r, "#e9e0d8") for x, y, r in lobes) + "".join(oval(x, y, r, r - 1, WHITE) for x, y, r in lobes)


def beam():
    """A column of light that stands on its pivot."""
    gradient = (f'<linearGradient id="beam" x2="0" y2="1"><stop stop-color="{WHITE}" stop-opacity="0"/>'
                f'<stop offset="1" stop-color="{WHITE}" stop-opacity=".45"/></linearGradient>')
    columns = "".join(f'<path d="M{100 - half} 0h{2 * half}v210a{half} {half / 2} 0 0 1 {-2 * half} 0z" fill="url(#beam)"/>'
                      for half in (98, 76, 48))
    return Picture(200, 260, gradient + columns, density=1, pivot=(.5, 50 / 260))


def crit_badge():
    burst = spiked(9, 23, 16, 26)
    return (shape(burst, shade(ORANGE, -.55), 6) + shape(burst, ORANGE, 1)
            + shape("M29 12L17 29H25L23 41L36 23H27z", "#fff3b0", 2))


def upgrade_frame(t):
    """A ring that widens and thins, glints that fly out, and three arrows that rise; t runs from 0 to 1."""
    out, left = 1 - (1 - t) ** 2.4, min(1, 2.5 * (1 - t))
    body = (f'<circle cx="100" cy="100" r="{14 + 66 * out:.1f}" fill="#fff3b0" fill-opacity="{.7 * (1 - t) ** 3:.2f}" '
            f'stroke="{GOLD}" stroke-width="{13 * (1 - t) ** 1.5:.1f}"/>')
    for n in range(8):
        reach, turn = (20 + 68 * out) * (.82 if n % 2 else 1), math.radians(45 * n + 20)
        glint = at(0, 0, sparkle(ORANGE), 1.2) + sparkle("#fff3b0")
        body += at(100 + reach * math.cos(turn), 100 + reach * math.sin(turn), glint, .42 * math.sin(math.pi * t ** .6))
    for x, y, size in ((-34, 34, .8), (34, 40, .7), (0, 16, 1.15)):
        body += at(100 + x, 100 + y - 84 * out, chevron(WHITE, 16) + chevron(GREEN, 9), size * min(1, .3 + 4 * t))
    return Picture(200, 200, f'<g opacity="{left:.2f}">{body}</g>', density=1.25)


def pictures():
    yield "dot", Picture(32, 32, oval(16, 16, 15, 15, WHITE))
    yield "glow", Picture(256, 256, halo(1) + oval(128, 128, 128, 128, "url(#halo)"), density=.5)
    yield "sparkle", Picture(50, 50, at(25, 25, sparkle()))
    yield "star", Picture(48, 48, shape(spiked(5, 20, 10.5, 24), WHITE, 6))
    yield "ring", Picture(160, 160, f'<circle cx="80" cy="80" r="73" fill="none" stroke="{WHITE}" stroke-width="10"/>')
    yield "ground_ring", Picture(240, 140, f'<ellipse cx="120" cy="70" rx="113" ry="63" fill="{WHITE}" fill-opacity=".22" '
                                           f'stroke="{WHITE}" stroke-width="8"/>')
    yield "streak", Picture(64, 12, f'<path d="M1 6L56 1a5 5 0 0 1 0 10z" fill="{WHITE}"/>')
    yield "confetti", Picture(20, 30, rect(1, 1, 18, 28, WHITE, 4))
    yield "streamer", Picture(24, 76, stroke("M12 5Q26 16 12 27T12 49T12 71", WHITE, 7))
    yield "puff", Picture(84, 76, puff())
    yield "heart", Picture(48, 46, shape("M24 41C-6 22 7-2 24 13C41-2 54 22 24 41z", WHITE, 4))
    yield "chevron", Picture(44, 34, at(22, 17, chevron(WHITE, 11)))
    yield "beam", beam()
    yield "crit", Picture(52, 52, crit_badge(), density=2)
    for frame in range(UPGRADE_FRAMES):
        yield f"upgrade_{frame}", upgrade_frame((frame + .5) / UPGRADE_FRAMES)


def build(pack):
    for name, drawn in pictures():
        pack.picture("effects", name, drawn)
