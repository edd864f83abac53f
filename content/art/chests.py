"""The daily tasks' chests, shut and open, in the bundle "chests"."""
from .draw import GOLD, oval, rect, shade
from .kit import WHITE, picture, shape
from .palette import COLOURS

# From the first chest to the last.
WOODS = ("#c98545", COLOURS["teal"], COLOURS["blue"], COLOURS["purple"], COLOURS["red"])
BRASS_EDGE = "#d99a1c"


def bands(top, height):
    return "".join(rect(x, top, 11, height, GOLD, 2) + rect(x + 8, top, 3, height, BRASS_EDGE, 1) for x in (19, 66))


def trunk(wood):
    return (oval(48, 86, 42, 6, "#3c1e3c", .18) + rect(9, 48, 78, 39, shade(wood, -.4), 9)
            + rect(12, 48, 72, 35, shade(wood, -.1), 7) + rect(12, 67, 72, 2, shade(wood, -.3)) + bands(48, 38)
            + rect(7, 46, 82, 9, BRASS_EDGE, 4) + rect(7, 45, 82, 7, GOLD, 3.5))


def shut(wood):
    lid = (shape("M11 46V37Q11 19 29 19H67Q85 19 85 37V46z", shade(wood, -.4), 5)
           + shape("M12 46V37Q12 20 29 20H67Q84 20 84 37V46z", shade(wood, .1)) + rect(33, 24, 30, 6, WHITE, 3, 'opacity=".35"'))
    lock = rect(38, 40, 20, 24, BRASS_EDGE, 7) + rect(40, 41, 16, 20, "#ffe27a", 6) + oval(48, 49, 3.2, 3.2, COLOURS["bark"])
    return picture(96, 96, lid + bands(18, 28) + trunk(wood) + lock + rect(46.5, 50, 3, 7, COLOURS["bark"], 1.5))


def opened(wood):
    lid = (shape("M17 40L11 14Q11 8 19 8H77Q85 8 85 14L79 40z", GOLD, 5)
           + shape("M21 38L17 16Q17 13 21 13H75Q79 13 79 16L75 38z", shade(wood, -.3)))
    hollow = shape("M17 38H79L86 48H10z", shade(wood, -.65), 2)
    return picture(96, 96, lid + hollow + trunk(wood) + rect(40, 48, 16, 13, "#ffe27a", 5))


def build(pack):
    for index, wood in enumerate(WOODS):
        pack.picture("chests", f"shut_{index}", shut(wood))
        pack.picture("chests", f"open_{index}", opened(wood))
