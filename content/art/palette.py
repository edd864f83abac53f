"""The interface's colours, by the names that templates use."""
from .draw import BLUE, CREAM, EDGE, GOLD, GREEN, GREY, INK, ORANGE, PAPER, RED, SOFT_INK, shade

# Buttons, ribbons, bars and badges come in each of these.
LOOKS = {"green": GREEN, "blue": BLUE, "orange": ORANGE, "red": RED, "gold": GOLD, "purple": "#a970d6",
         "teal": "#2fb3a0", "grey": GREY, "cream": CREAM}

# Soft grounds for sections and showcases.
PASTELS = {"sky": "#cdeaf7", "mint": "#d9f0d0", "rose": "#fddfe0", "lilac": "#e9defa", "butter": "#ffedb3",
           "stone": "#e3dcd0"}

COLOURS = {
    **LOOKS, **PASTELS,
    **{f"{name}-dark": shade(colour, -.48) for name, colour in LOOKS.items()},
    **{f"{name}-light": shade(colour, .55) for name, colour in LOOKS.items()},
    "orange-dark": "#9a5410", "gold-dark": "#96600f", "green-dark": "#2f6a1c", "blue-dark": "#1f5a8c",
    "cream-dark": INK,
    "ink": INK, "soft-ink": SOFT_INK, "paper": PAPER, "edge": EDGE, "sand": "#ead2a6", "wood": "#b98a52",
    "bark": "#6b4a30", "cocoa": "#4a2f1c", "leaf": "#449a1e", "night": "#1e1020",
    "white": "#ffffff", "black": "#000000", "clear": "#ffffff00",
}
