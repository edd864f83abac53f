"""The built-in templates that floating numbers are put together from, in the bundle "prefabs"."""
from art.draw import GOLD, GREEN, shade, text
from pipeline import Picture

BUNDLE = "prefabs"
STYLES = {"Normal": (30, shade(GREEN, .35)), "Burst": (38, GOLD)}
CHARACTERS = {"operator_plus": "+", "operator_minus": "-"} | {f"NumberImage_{digit}": str(digit) for digit in range(10)}

CONTAINER = """\
<ShootTextComponent name="ShootText" with="Row CanvasGroup Animator" spacing="2" size="400 80" takesTouches="false">
  <clip name="Normal" when="state=1"><track scale="0: 0.3, 0.25: 1 OutBack"/></clip>
  <clip name="Burst" when="state=2">
    <track scale="0: 0.3, 0.12: 1.9 OutQuad, 0.4: 1.3 OutBack" angle="0: -10, 0.14: 6, 0.4: 0"/>
  </clip>
</ShootTextComponent>"""


def build(pack):
    pack.template(BUNDLE, "ShootText_Pure", CONTAINER)
    pack.template(BUNDLE, "Normal_NumberText", '<Text name="Number" outline="#000000" size="120 45"/>')
    for style, (size, colour) in STYLES.items():
        width, height = round(size * .8), round(size * 1.2)
        for key, character in CHARACTERS.items():
            name = f"{style}_{key}"
            drawn = text(character, width / 2, height / 2, size, colour, outline=shade(colour, -.7))
            pack.picture(BUNDLE, name, Picture(width, height, drawn))
            pack.template(BUNDLE, name, f'<Image name="{name}" sprite="{BUNDLE}/{name}" size="{width} {height}"/>')
