"""An animal in its clothes, as separate limbs and as one posed drawing. It stands on the origin and faces right."""
import dataclasses
from typing import NamedTuple

from ..draw import SHADOW, icon, shade
from ..shapes import DARK, WHITE, dusk, egg, flat, line, pair, put, solid, sticker, tube
from . import clothes
from .species import GAZE, IVORY, SPECIES

# The joints, from the feet.
NECK, TAIL_ROOT = (2, -150), (-46, -56)
NEAR_SHOULDER, FAR_SHOULDER = (-42, -128), (44, -128)
HIPS = ((-22, -44), (24, -44))
HEAD_ABOVE_NECK, ARM_LENGTH = 62, 54
LOWEST_LIP = 64


class Pose(NamedTuple):
    """Angles are in degrees: arms away from the body, legs forwards, the head to the right."""

    near_arm: float = 22
    far_arm: float = 24
    legs: tuple = (0, 0)
    nod: float = 0
    eyes: str = "open"
    mouth: str = "smile"
    drop: float = 0  # how far the whole figure is lowered
    glance: float = 0  # how much further the face is turned to the right


STAND = Pose()
WALK = Pose(42, 46, (-22, 26), 3, glance=12)
PRESENT = Pose(24, 62, nod=-3, mouth="open")
WAVE = Pose(24, 122, nod=-5, mouth="open")
CHEER = Pose(122, 122, (-10, 10), 0, "happy", "open")
SIT = Pose(14, 36, (70, 82), drop=30)


@dataclasses.dataclass(frozen=True)
class Figure:
    face: str
    fur: str
    colour: str
    garment: object
    neckwear: object = None
    hats: tuple = ()
    prop: str | None = None

    @property
    def species(self):
        return SPECIES[self.face](self.fur)

    @property
    def paws(self):
        return self.species.paws or self.fur

    def but(self, **changes):
        return dataclasses.replace(self, **changes)

    # ---- limbs, each round its own joint -------------------------------------------------------

    def leg(self):
        return tube(self.fur, 25, "M0 -4V26") + solid(
            self.paws, "M-14 28Q-4 18 10 24Q24 30 21 38Q19 42 8 42H-8Q-18 42 -14 28z", rim=6
        )

    def arm(self):
        sleeve = IVORY if self.garment in clothes.OVER_SHIRT else self.colour
        return solid(self.paws, egg(0, ARM_LENGTH - 4, 14), rim=6) + solid(
            sleeve, "M-12 0Q0 -18 12 0L15 38Q0 44 -15 38z", rim=6
        )

    def body(self):
        return self.garment(self.colour) + (self.neckwear(self.colour) if self.neckwear else "")

    def held(self):
        """What is in the paw, upright."""
        return sticker(icon(self.prop, 12, -22, 70)) + solid(self.paws, egg(-4, 5, 13), rim=6) if self.prop else ""

    def head(self, eyes="open", mouth="smile", glance=0):
        kind = self.species
        blush = pair(flat("#ff7d8e", egg(57, 28, 13, 8.5), opacity=0.42))
        shading = dusk("M-130 -90H-56Q-104 20 -20 62Q40 78 120 40V100H-130z") + flat(
            WHITE, egg(26, -54, 30, 9, 14), opacity=0.16
        )
        skull = solid(kind.skin or self.fur, *kind.head, inside=put(GAZE + glance, 0, kind.marks + blush) + shading)
        features = put(GAZE + glance, 0, kind.muzzle + _mouth(kind, mouth) + _eyes(kind, eyes))
        hats = "".join(put(glance * (hat in clothes.EYEWEAR), 0, hat(self.colour)) for hat in self.hats)
        return put(0, -HEAD_ABOVE_NECK, kind.ears + skull + features + hats + put(glance, 0, kind.crest))

    # ---- the whole -----------------------------------------------------------------------------

    def draw(self, pose=STAND):
        legs = "".join(put(*hip, self.leg(), turn=-angle) for hip, angle in zip(HIPS, pose.legs))
        trunk = self.body() + legs if pose.drop else legs + self.body()
        far_arm = put(*FAR_SHOULDER, self.arm(), turn=-pose.far_arm)
        held = put(*FAR_SHOULDER, put(0, ARM_LENGTH, self.held(), turn=pose.far_arm), turn=-pose.far_arm)
        near_arm = put(*NEAR_SHOULDER, self.arm(), turn=pose.near_arm)
        head = put(*NECK, self.head(pose.eyes, pose.mouth, pose.glance), turn=pose.nod)
        return put(0, pose.drop, put(*TAIL_ROOT, self.species.tail) + far_arm + trunk + near_arm + head + held)


def ground_shadow():
    return flat(SHADOW, egg(0, -2, 74, 15), opacity=0.17)


def _eyes(kind, look):
    x, y = kind.eyes
    lash = IVORY if kind.eye_whites and y > 0 else DARK
    if look in ("shut", "happy"):
        return pair(line(lash, 5.5, f"M{x - 11} {y + 2}q11 {-17 if look == 'happy' else 11} 22 0"))
    ball = (flat(WHITE, egg(-1, 0, 14.5, 16.5)) if kind.eye_whites else "") + flat(DARK, egg(0, 0, 10, 13))
    ball += flat(WHITE, egg(3, -5, 4.2)) + flat(WHITE, egg(-3.5, 5.5, 2), opacity=0.7)
    brows = pair(line(lash, 4, f"M{x - 10} {y - 27}q10 8 22 8")) if look == "sad" else ""
    return put(-x, y, ball) + put(x, y, ball) + brows


def _mouth(kind, look):
    if not kind.mouth:
        return ""
    y, half = kind.mouth
    ink = shade(DARK, 0.08)
    if look == "open":
        lip = min(y + 18, LOWEST_LIP)
        return solid(
            "#8c2f43",
            f"M{-half} {y}Q0 {y + 3} {half} {y}Q{half} {lip} 0 {lip}Q{-half} {lip} {-half} {y}z",
            inside=flat("#ff8fa0", egg(0, lip, half * 0.8, (lip - y) / 2)),
            rim=3,
        )
    if look == "round":
        return flat("#8c2f43", egg(0, y + 9, 7, 9))
    if look == "sad":
        return line(ink, 3.5, f"M-9 {y + 9}q9 -8 18 0")
    if y < 38 and half < 15:
        return line(
            ink, 3.5, f"M{-half - 2} {y}Q{-half / 2} {y + 9} 0 {y - 1}Q{half / 2} {y + 9} {half + 2} {y}M0 {y - 1}v-5"
        )
    return line(ink, 3.5, f"M{-half} {y}Q0 {y + half * .8} {half} {y}")
