"""For the offer panels: the golden ticket, a delivery of parcels, and the stars around a pack from the store."""
import math

from pipeline import Picture

from .draw import icon

# Icon, place and size of each parcel, in the order they land.
PARCELS = [("package", -130, 60, 150), ("package", 130, 60, 150), ("package", 0, 66, 170), ("basket", -74, 178, 120),
           ("shopping-bags", 76, 180, 120), ("wrapped-gift", 0, 270, 110)]
STAR_COUNT = 8


def _ticket():
    notched = ("M26 52H194a12 12 0 0 1 12 12V96a14 14 0 0 0 0 28V156a12 12 0 0 1-12 12H26a12 12 0 0 1-12-12V124"
               "a14 14 0 0 0 0-28V64a12 12 0 0 1 12-12Z")
    body = (f'<path d="{notched}" transform="translate(0 6)" fill="#b9770e" stroke="#b9770e" stroke-width="5"/>'
            f'<path d="{notched}" fill="#ffcf3f" stroke="#d99516" stroke-width="5"/>'
            '<rect x="38" y="66" width="106" height="88" rx="10" fill="#ffeaa0"/>'
            '<path d="M156 62V160" stroke="#d99516" stroke-width="4" stroke-dasharray="5 9" stroke-linecap="round"/>'
            + icon("locomotive", 91, 108, 78) + icon("sparkles", 182, 78, 26) + icon("star", 180, 144, 26))
    return Picture(220, 220, f'<g transform="rotate(-10 110 110)">{body}</g>')


def _delivery(pack, bundle):
    for name in dict.fromkeys(parcel[0] for parcel in PARCELS):
        pack.picture(bundle, name, Picture(160, 160, icon(name, 80, 80, 160)))
    bones = tracks = ""
    for index, (name, x, y, size) in enumerate(PARCELS):
        start = index * .07
        bones += f'<bone name="parcel{index}" pos="{x} {y}" sprite="{name}" size="{size} {size}"/>'
        tracks += (f'<track bone="parcel{index}" move="{start:.2f}: 0 420, {start + .45:.2f}: 0 0 OutBounce" '
                   f'alpha="{start:.2f}: 0, {start + .08:.2f}: 1"/>')
    return f'{bones}<animation name="animation">{tracks}</animation>'


def _stars(pack, bundle):
    pack.picture(bundle, "star", Picture(48, 48, icon("star", 24, 24, 48)))
    bones = burst = twinkle = ""
    for index in range(STAR_COUNT):
        turn = 2 * math.pi * (index + .5) / STAR_COUNT
        x, y = round(215 * math.cos(turn)), round(125 * math.sin(turn))
        swell = 1.3 if index % 2 else .6
        bones += f'<bone name="star{index}" pos="{x} {y}" sprite="star" angle="{index * 25}"/>'
        burst += f'<track bone="star{index}" move="0: {-x} {-y}, 0.5: 0 0 OutBack" scale="0: 0, 0.5: 1"/>'
        twinkle += f'<track bone="star{index}" scale="0: 1, 0.7: {swell}, 1.4: 1" angle="0: 0, 0.7: 20, 1.4: 0"/>'
    return f'{bones}<animation name="animation">{burst}</animation><animation name="again">{twinkle}</animation>'


def build(pack):
    pack.picture("goldenticket", "ticket", _ticket())
    for bundle, draw in (("delivery", _delivery), ("storestars", _stars)):
        pack.file(bundle, f"{bundle}_SkeletonData.asset", f'<skeleton bundle="{bundle}">{draw(pack, bundle)}</skeleton>')
