"""The HUD's own pictures, and the two animations that celebrate a new level."""
import math
import random

from .draw import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, RED, oval, shade
from .kit import WHITE, fade, picture, polar, round_button, shape, stroke
from .palette import LOOKS

PARTY_COLOURS = (RED, GOLD, GREEN, BLUE, ORANGE, LOOKS["purple"], WHITE)


def level_star(size):
    """Plump enough to carry a number."""
    corners = "M" + "L".join(polar(27 if n % 2 else 39, n * 36, 48) for n in range(10)) + "z"
    body = (f'<g transform="translate(0 5)">{shape(corners, "#b9770f", 15)}</g>'
            f'<g transform="translate(0 2)">{shape(corners, ORANGE, 15)}{fade(shade(GOLD, .45), GOLD)}'
            f'{shape(corners, "url(#fade)", 8)}{oval(48, 26, 7, 9, WHITE, .45)}</g>')
    return picture(size, size, f'<g transform="scale({size / 96})">{body}</g>')


def timer_ring():
    return picture(90, 90, f'<circle cx="45" cy="45" r="41.5" fill="none" stroke="{WHITE}" stroke-width="6"/>')


def nudge():
    pin = "M22 48L13 36A18 18 0 1 1 31 36z"
    return picture(44, 52, shape(pin, WHITE, 6) + shape(pin, GREEN, 0) + stroke("M22 11V22M22 30v.1", WHITE, 5.5))


def pointer():
    arrow = "M8 28L29 8V19H52V37H29V48z"
    return picture(60, 56, shape(arrow, "#9a5410", 12) + shape(arrow, GOLD, 5))


def pictures():
    yield "level_star", level_star(96)
    yield "level_medal", level_star(220)
    yield "fold", round_button(56, CREAM, stroke("M30 42L50 62L70 42", INK, 11))
    yield "unfold", round_button(56, CREAM, stroke("M30 60L50 40L70 60", INK, 11))
    for draw in (timer_ring, nudge, pointer):
        yield draw.__name__, draw()


def _skeleton(animation, pieces):
    """Each piece is a bone's attributes and those of its track."""
    bones = "".join(f'<bone name="b{n}" {bone}/>' for n, (bone, _) in enumerate(pieces))
    tracks = "".join(f'<track bone="b{n}" {track}/>' for n, (_, track) in enumerate(pieces))
    return f'<skeleton>{bones}<animation name="{animation}">{tracks}</animation></skeleton>'


def burst():
    """Two rings, and two rounds of stars that fly out behind them."""
    pieces = [(f'sprite="effects/ring" size="700 700" color="{colour}"',
               f'scale="{start}: 0, {start + .7}: 1 OutCubic" alpha="{start + .2}: 1, {start + .7}: 0"')
              for start, colour in ((.1, WHITE), (.3, GOLD))]
    for n in range(20):
        reach, size, start = (330, 54, .15) if n % 2 else (230, 38, .3)
        x, y = reach * math.sin(n * math.tau / 20), reach * math.cos(n * math.tau / 20)
        pieces.append((f'sprite="kit/star" size="{size} {size}"',
                       f'move="{start}: 0 0, {start + 1}: {x:.0f} {y:.0f} OutCubic" angle="{start}: 0, {start + 1.2}: 200" '
                       f'scale="{start}: 0, {start + .2}: 1, {start + .8}: 1, {start + 1.2}: 0"'))
    return _skeleton("animation", pieces)


def streamers():
    """Shot up from both lower corners of the screen, to flutter down again."""
    chance = random.Random(1)
    pieces = []
    for n in range(72):
        side = 1 if n % 2 else -1
        sprite, size = ("streamer", "20 56") if n % 3 == 0 else ("confetti", "16 22")
        x, y = -side * chance.uniform(60, 520), chance.uniform(450, 1080)
        start, end = chance.uniform(.05, .35), chance.uniform(2.2, 3.2)
        pieces.append((f'sprite="effects/{sprite}" size="{size}" pos="{side * 390} -460" color="{chance.choice(PARTY_COLOURS)}"',
                       f'move="{start:.2f}: 0 0, {start + .7:.2f}: {x:.0f} {y:.0f} OutCubic, '
                       f'{end:.2f}: {x * 1.15:.0f} {y - chance.uniform(300, 520):.0f} InSine" '
                       f'angle="0: 0, {end:.2f}: {chance.uniform(-900, 900):.0f} Linear" alpha="{end - .5:.2f}: 1, {end:.2f}: 0"'))
    return _skeleton("pd", pieces)


def build(pack):
    for name, drawn in pictures():
        pack.picture("hud", name, drawn)
    pack.file("level_up", "level_up_SkeletonData.asset", burst())
    pack.file("pd", "pd_SkeletonData.asset", streamers())
