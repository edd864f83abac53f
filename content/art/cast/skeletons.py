"""Cuts a figure into limbs on bones, and lets it breathe, blink and wag."""
from pipeline import Picture

from ..shapes import put
from .figure import ARM_LENGTH, FAR_SHOULDER, HIPS, NEAR_SHOULDER, NECK, PRESENT, STAND, TAIL_ROOT, ground_shadow

# What each limb covers round its joint: left, top, right, bottom.
EXTENTS = {
    "feet": (-80, -70, 80, 16),
    "body": (-80, -166, 80, -10),
    "tail": (-100, -92, 16, 52),
    "arm": (-20, -16, 20, 70),
    "head": (-132, -230, 132, 50),
    "blink": (-132, -230, 132, 50),
    "held": (-36, -68, 60, 30),
}
BREATHS = 2


def _limb(drawing, extent, scale):
    left, top, right, bottom = extent
    width, height = right - left, bottom - top
    return Picture(
        width * scale,
        height * scale,
        put(-left * scale, -top * scale, drawing, scale),
        density=1.5 if scale >= 1 else 2,
        pivot=(-left / width, bottom / height),
    )


def _swing(rest, far, seconds, times):
    """Keys that go from one value to the other and back."""
    return ", ".join(f"{seconds * i / (2 * times):.2f}: {far if i % 2 else rest}" for i in range(2 * times + 1))


def _breath(seconds, scale):
    blink = seconds * 0.7
    return f"""<animation name="breath" length="{seconds:.2f}">
    <track bone="body" scale="{_swing(1, '0.99 1.025', seconds, BREATHS)}"/>
    <track bone="head" angle="{_swing(-1.5, 2.5, seconds, 1)}" move="{_swing('0 0', f'0 {-2 * scale}', seconds, BREATHS)}"
           sprite="0: ~head, {blink:.2f}: ~blink, {blink + .14:.2f}: ~head"/>
    <track bone="tail" angle="{_swing(-7, 8, seconds, 3)}"/>
    <track bone="near_arm" angle="{_swing(0, -6, seconds, BREATHS)}"/>
    <track bone="far_arm" angle="{_swing(0, 9, seconds, BREATHS)}"/>
  </animation>"""


def add(pack, bundle, name, figure, scale, seconds):
    """Packs the skeleton `name` and its pictures. Its animation "breath" lasts `seconds`."""
    pose = PRESENT if figure.prop else STAND
    limbs = {
        "feet": ground_shadow() + "".join(put(*hip, figure.leg()) for hip in HIPS),
        "body": figure.body(),
        "tail": figure.species.tail,
        "arm": figure.arm(),
        "head": figure.head(),
        "blink": figure.head("shut"),
    }
    if figure.prop:
        limbs["held"] = figure.held()
    for limb, drawing in limbs.items():
        pack.picture(bundle, f"{name}_{limb}", _limb(drawing, EXTENTS[limb], scale))

    def joint(x, y):
        return f'pos="{x * scale:g} {-y * scale:g}"'

    held = (
        f'<bone name="held" {joint(0, ARM_LENGTH)} angle="{-pose.far_arm}" sprite="~held" order="1"/>'
        if figure.prop
        else ""
    )
    skeleton = f"""<skeleton bundle="{bundle}">
  <bone name="feet" sprite="~feet" order="-2"/>
  <bone name="body" sprite="~body">
    <bone name="tail" {joint(*TAIL_ROOT)} sprite="~tail" order="-3"/>
    <bone name="far_arm" {joint(*FAR_SHOULDER)} angle="{pose.far_arm}" sprite="~arm" order="-1">{held}</bone>
    <bone name="near_arm" {joint(*NEAR_SHOULDER)} angle="{-pose.near_arm}" sprite="~arm"/>
    <bone name="head" {joint(*NECK)} sprite="~head"/>
  </bone>
  {_breath(seconds, scale)}
</skeleton>"""
    pack.file(bundle, f"{name}_SkeletonData.asset", skeleton.replace("~", f"{name}_"))
