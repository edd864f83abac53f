"""What goes with the town's figures and shop signs, in the bundle "walkermarks"."""

from pipeline import Picture

from .draw import BLUE, GOLD, GREEN, INK, RED, SHADOW, icon, oval, rect

WHITE = "#ffffff"


def shadow():
    return Picture(48, 20, oval(24, 10, 23, 9, SHADOW, 0.2))


def balloon():
    """Pale, to be tinted. It turns about the end of its string."""
    string = f'<path d="M2 68Q16 52 16 31" fill="none" stroke="{INK}" stroke-width="1.2"/>'
    knot = '<path d="M16 28l3 5h-6z" fill="#b8b8b8"/>'
    skin = oval(16, 15.5, 12.5, 14.5, "#c8c8c8") + oval(15.5, 14.5, 11.5, 13, "#e6e6e6") + oval(11.5, 10, 3, 4.5, WHITE)
    return Picture(30, 70, string + knot + skin, density=2, pivot=(0.07, 0.03))


def ring(colour):
    return Picture(40, 40, f'<circle cx="20" cy="20" r="16.5" fill="none" stroke="{colour}" stroke-width="6"/>', density=2)


def pill(colour):
    return Picture(56, 14, rect(0, 0, 56, 14, colour, 7))


def sold_out():
    """A speech bubble that asks for the lorry."""
    bubble = f'<path d="M22 52l10 13l10-13z" fill="{RED}"/>' + rect(1, 1, 62, 54, RED, 18) + rect(5, 5, 54, 46, WHITE, 14)
    return Picture(64, 66, bubble + icon("delivery-truck", 32, 24, 42), density=2)


def build(pack):
    pictures = {
        "shadow": shadow(),
        "balloon": balloon(),
        "ring_serving": ring(GREEN),
        "ring_hurried": ring(BLUE),
        "purse_track": pill(INK),
        "purse_fill": pill(GOLD),
        "sold_out": sold_out(),
    }
    for name, picture in pictures.items():
        pack.picture("walkermarks", name, picture)
