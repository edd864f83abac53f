"""The scene that tools/gallery shows, with a little world and a figure of its own. The game never opens these bundles."""
import pathlib

import templates
from art.draw import BLUE, CREAM, RED, SHADOW, at, awning, box, gable, icon, on_ground, oval, rect
from pipeline import Picture

FOLDER = pathlib.Path(__file__).resolve().parent
FUR = "#f3ad61"

FIGURE = """<skeleton bundle="galleryart">
  <bone name="body" sprite="body">
    <bone name="head" pos="0 78" sprite="head"/>
  </bone>
  <animation name="breath" length="2.4">
    <track bone="body" scale="0: 1, 1.2: 1.03 0.97, 2.4: 1"/>
    <track bone="head" angle="0: -4, 1.2: 4, 2.4: -4"/>
  </animation>
</skeleton>"""


def ground():
    lanes = "".join(rect(-1500, offset, 3000, 70, "#f1dcae") + rect(offset, -1500, 70, 3000, "#f1dcae")
                    for offset in range(-1200, 1300, 400))
    return Picture(1300, 1700, rect(0, 0, 1300, 1700, "#9fd46a") + at(650, 850, on_ground(lanes)), density=1)


def house():
    walls = box(0, 0, 0, 130, 110, 90, CREAM) + gable(0, 0, 90, 130, 110, 50, RED, CREAM) + awning(10, 110, 66, 110, RED)
    return Picture(280, 290, at(130, 155, walls), pivot=(.5, .25))


def body():
    limbs = rect(30, 66, 17, 30, FUR, 8) + rect(53, 66, 17, 30, FUR, 8) + oval(17, 52, 9, 9, FUR) + oval(83, 52, 9, 9, FUR)
    return Picture(100, 106, oval(50, 95, 36, 9, SHADOW, .2) + limbs + rect(20, 14, 60, 60, BLUE, 20), pivot=(.5, .1))


def build(pack):
    pack.picture("galleryart", "ground", ground())
    pack.picture("galleryart", "house", house())
    pack.picture("galleryart", "body", body())
    pack.picture("galleryart", "head", Picture(100, 100, icon("dog-face", 50, 50, 96), pivot=(.5, .2)))
    pack.file("galleryart", "figure_SkeletonData.asset", FIGURE)
    templates.add(pack, "gallery", (FOLDER / "gallery.xml").read_text(encoding="utf-8"))
