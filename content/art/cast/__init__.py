"""The animals' pictures: walkers, portraits, badges and breathing figures."""
from pipeline import Picture

from ..draw import GOLD, shade
from ..shapes import WHITE, clipped, edged, egg, flat, line, put
from . import skeletons, wardrobe
from .figure import PRESENT, STAND, WALK, WAVE, ground_shadow

# The frame that holds any figure at full size, and how far its feet are above the bottom.
WIDTH, HEIGHT, FOOTING = 300, 400, 18
WALKER_SCALE, BOSS_SCALE, CARD_SCALE = 0.19, 0.42, 0.5
FIRST_SPEAKER = 100


def _framed(drawing, scale, **options):
    return Picture(
        WIDTH * scale, HEIGHT * scale, put(WIDTH / 2 * scale, (HEIGHT - FOOTING) * scale, drawing, scale), **options
    )


def walker(figure, scale):
    # At this size the rims are too thin to set a frog off from the grass, so the whole figure gets one more.
    return _framed(edged(figure.draw(WALK), 2.2), scale, density=2.5, pivot=(0.5, FOOTING / HEIGHT))


def portrait(figure, pose, scale=1):
    return _framed(ground_shadow() + figure.draw(pose), scale)


def badge(figure, size=128, ring=WHITE):
    """Head and shoulders in a round frame, which ears and hats may stick out of."""
    disc = egg(64, 68, 57)
    ground = flat(shade(figure.colour, 0.62), disc) + flat(WHITE, egg(64, 62, 42), opacity=0.35)
    edge = line(shade(ring, -0.25), 7, disc) + line(ring, 4, disc)
    bust = clipped(put(62, 164, figure.but(prop=None).draw(), 0.44), egg(64, 68, 55), "M0 0H128V84H0z")
    return Picture(size, size, put(0, 0, ground + edge + bust, size / 128))


def _customers(pack):
    for town, figures in enumerate(wardrobe.CUSTOMERS):
        for kind, figure in enumerate(figures):
            pack.picture(f"customer_{town}", f"{kind}_0", walker(figure, WALKER_SCALE))
    # The first town's customers breathe on their cards. The others' keep still, and are numbered on from town to town.
    for kind, figure in enumerate(wardrobe.CUSTOMERS[0]):
        skeletons.add(pack, "npc_breath", f"npc_breath{kind}", figure, CARD_SCALE, 4 + kind % 4 * 0.4)
        pack.picture("npcanimal", str(kind), badge(figure))
    for number, figure in enumerate(figure for figures in wardrobe.CUSTOMERS[1:] for figure in figures):
        pack.picture("customers", str(number), portrait(figure, WAVE if number % 3 == 0 else STAND, CARD_SCALE))


def _bosses(pack):
    for number, figure in enumerate(wardrobe.BOSSES):
        pack.picture("boss_0", f"{number}_0", walker(figure, BOSS_SCALE))
        pack.picture("bossday", f"bossday{number}", badge(figure, ring=GOLD))
        pack.picture("bossmeun", f"bossmeun{number}", badge(figure, 96, GOLD))
        pack.picture("bossdialogue", f"bossdialogue{number}", portrait(figure, PRESENT._replace(mouth="smile"), 1.2))


def _staff(pack):
    for number, figure in enumerate(wardrobe.MANAGERS):
        name = f"manager{number}"
        pack.picture("headmin", f"body{number}", badge(figure))
        pack.picture("headmax", name, portrait(figure, PRESENT))
        skeletons.add(pack, name, name, figure, 1, 4 + number % 4 * 0.4)
    for number, figure in wardrobe.SPEAKERS.items():
        pack.picture("headmin", f"body{number}", badge(figure))
        pack.picture("normaldialog", f"normaldialog_{number - FIRST_SPEAKER}", portrait(figure, PRESENT))


def build(pack):
    _customers(pack)
    _bosses(pack)
    _staff(pack)
