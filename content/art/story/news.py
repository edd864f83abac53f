"""The news flash: a newspaper that spins in, and the seal that is stamped on it. Both stand round the same origin."""
from pipeline import Picture

from ..cast import wardrobe
from ..cast.figure import CHEER, PRESENT
from ..draw import BLUE, GOLD, GREEN, INK, RED, icon
from ..shapes import WHITE, around, dusk, egg, flat, line, pair, put, slab, solid, star, sticker
from . import stage

PAPER_SIZE = (620, 440)
SEAL_PLACE = "215 -135"
PRINT = "#c9b79c"
CONFETTI = 14


def _column(x, width):
    return "".join(line(PRINT, 6, f"M{x} {y}h{width - (i % 3 == 2) * 40}") for i, y in enumerate(range(258, 400, 19)))


def newspaper():
    """The headline is typed by the panel, into the blank between y = 115 and 225."""
    sheet = slab(16, 14, 588, 408, 8)
    photo = (
        stage.sky(200, "#9ad6f5", "#eef9e8")
        + stage.land(112, "#a6d97e", 6)
        + stage.actor(wardrobe.LEO, 78, 166, 0.42, PRESENT)
        + stage.actor(wardrobe.BISCUIT, 176, 170, 0.4, CHEER, True)
    )
    masthead = pair(
        put(26, 14, stage.oak_leaf(), 0.9, 80) + line(INK, 5, "M116 -8H270") + line(PRINT, 5, "M116 8H270")
    ) + put(0, 2, stage.acorn(), 0.58)
    return (
        put(310, 220, solid("#eadcc0", slab(-292, -200, 584, 404, 8), rim=3), turn=-2)
        + solid("#fffaf0", sheet, rim=3, inside=dusk(slab(0, 414, 620, 10)))
        + put(310, 60, masthead)
        + line(INK, 3, "M40 104H580M40 234H580")
        + put(40, 250, solid(WHITE, slab(0, 0, 250, 150, 6), inside=photo, rim=4))
        + _column(312, 122)
        + _column(456, 122)
    )


def seal():
    return put(
        90,
        90,
        sticker(
            solid(RED, star(0, 0, 78, 66, 16), rim=4)
            + line(GOLD, 4, egg(0, 0, 56))
            + flat("#fff4dc", egg(0, 0, 50))
            + icon("party-popper", 0, 0, 70)
        ),
    )


SPINNING_IN = """<skeleton bundle="hf">
  <bone name="paper" sprite="paper"/>
  <animation name="pd" length="1.1">
    <track bone="paper" scale="0: 0, 0.75: 1.08 OutQuad, 0.9: 1" angle="0: 720, 0.75: 0 OutCubic"/>
    <event time="0.9" name="headline"/>
  </animation>
</skeleton>"""


def _stamping():
    bones, tracks = "", ""
    for i, (x, y) in enumerate(around(CONFETTI, 130, 170)):
        reach = 1 - i % 3 * 0.18
        bones += f'<bone name="bit{i}" pos="{SEAL_PLACE}" sprite="bit" color="{(RED, GOLD, BLUE, GREEN)[i % 4]}"/>'
        tracks += (
            f'<track bone="bit{i}" move="0.25: 0 0, 0.7: {x * reach:.0f} {y * reach:.0f} OutCubic, 1.4: {x * reach:.0f} {y * reach - 60:.0f} InQuad" '
            f'angle="0.25: 0, 1.4: {x * 4:.0f} Linear" alpha="0: 0, 0.25: 1 Step, 1: 1, 1.4: 0"/>'
        )
    return f"""<skeleton bundle="pd_1">
  {bones}<bone name="seal" pos="{SEAL_PLACE}" angle="10" sprite="seal"/>
  <animation name="pd">
    <track bone="seal" scale="0: 2.6, 0.25: 0.9 InQuad, 0.45: 1 OutBack" alpha="0: 0, 0.15: 1"/>{tracks}
  </animation>
</skeleton>"""


def build(pack):
    pack.picture("hf", "paper", Picture(*PAPER_SIZE, newspaper()))
    pack.file("hf", "hf_SkeletonData.asset", SPINNING_IN)
    pack.picture("pd_1", "seal", Picture(180, 180, seal()))
    pack.picture("pd_1", "bit", Picture(22, 14, flat(WHITE, slab(1, 1, 20, 12, 3))))
    pack.file("pd_1", "pd_1_SkeletonData.asset", _stamping())
