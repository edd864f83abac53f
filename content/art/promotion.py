"""The ring of stars that bursts from a manager who is appointed or promoted."""
import math

STARS = 10
SECONDS = .7


def _star(number):
    turn = 2 * math.pi * number / STARS
    reach = 120 if number % 2 else 85
    return (f'<bone name="star{number}" sprite="kit/star" size="40 40" active="false"/>',
            f'<track bone="star{number}" active="0: true, {SECONDS}: false" angle="0: 0, {SECONDS}: 160 Linear" '
            f'move="0: 0 0, {SECONDS}: {reach * math.sin(turn):.0f} {reach * math.cos(turn):.0f} OutCubic" '
            f'scale="0: 0.3, 0.15: 1, {SECONDS}: 0 InQuad"/>')


def build(pack):
    bones, tracks = zip(*map(_star, range(STARS)))
    pack.file("promotion", "promotion_SkeletonData.asset",
              f'<skeleton>{"".join(bones)}<animation name="new">{"".join(tracks)}</animation></skeleton>')
