"""Acorn Meadow: three village streets that wind up from the halt under the old oak."""
from art.buildings import nature
from art.buildings.builder import MEADOW

from .plan import Landscape, Lot, Town, Water, facing_right

LOW, MIDDLE, HIGH = 300, -90, -480

TOWN = Town(
    id=0,
    style=MEADOW,
    landscape=Landscape(
        ground="#9fd468",
        earth="#d3b07f",
        walk="#f6e6c2",
        road="#c4ad94",
        sky="#bfe6fa",
        patch="#96cd61",
        litter=(
            nature.tuft("#7fbb52"),
            nature.tuft("#7fbb52"),
            nature.tuft("#bfe688"),
            nature.flowers("#ffffff"),
            nature.flowers("#ff9ec4"),
        ),
        growth=(
            (nature.broadleaf("#58ad45"), 24, 80, 46),
            (nature.broadleaf("#86c445"), 24, 80, 26),
            (nature.pine("#3f9a5c"), 22, 86, 22),
            (nature.poplar("#6cba4a"), 14, 80, 18),
            (nature.bush("#62b548", "#ffffff"), 15, 24, 40),
            (nature.bush("#74c04f", "#ff8fb5"), 12, 22, 26),
            (nature.rock("#bfc2c0"), 16, 22, 7),
        ),
    ),
    boundary=(-650, -700, 650, 1000),
    route=((580, 425), (LOW, 425), (LOW, -300), (MIDDLE, -300), (MIDDLE, 150), (HIGH, 150), (HIGH, -1340)),
    lanes=(((LOW, 425), (LOW, 770)), ((LOW, -300), (LOW, -440)), ((MIDDLE, -300), (MIDDLE, -730))),
    lots=(
        Lot("station", 560, 235, True),
        facing_right("factory", LOW, 660),
        facing_right("shop", LOW, 410),
        facing_right("shop", LOW, 240),
        facing_right("stall", LOW, 118),
        facing_right("shop", LOW, -5),
        facing_right("stall", LOW, -125),
        facing_right("stall", LOW, -198),
        facing_right("office", LOW, -430),
        facing_right("statue", MIDDLE, -705),
        facing_right("hall", MIDDLE, -535),
        facing_right("shop", MIDDLE, -345),
        facing_right("shop", MIDDLE, -190),
        facing_right("shop", MIDDLE, -35),
        facing_right("stall", HIGH, 70),
        facing_right("shop", HIGH, -55),
        facing_right("stall", HIGH, -178),
        facing_right("shop", HIGH, -660),
        facing_right("stall", HIGH, -425),
        facing_right("sign", HIGH, -790),
    ),
    airships=((-440, 720), (330, 860)),
    clouds=((-520, 900), (120, 940), (560, -600)),
    waters=(
        Water(((-700, 20), (-560, 30), (-410, -30), (-420, -130), (-560, -150), (-720, -120)), 7, "#b79a68", "#6ec9ec"),
    ),
    landmarks=(
        (0, "old_oak", 540, -235),
        (0, "duck", -500, -60),
        (2, "swan", -580, -90),
        (1, "windmill", -290, 720),
        (4, "big_wheel", -40, 760),
    ),
    additions=(
        ("cream_home", "haystacks", "sheep", "sheep", "well", "apple_tree", "apple_tree", "hens"),
        ("blue_home", "sunflowers", "apple_tree", "apple_tree", "cow"),
        ("tulips", "rose_home", "blossom", "picnic", "sheep"),
        ("fountain", "yellow_home", "blossom", "blossom", "apple_tree"),
        ("carousel", "bandstand", "blossom", "blossom", "picnic"),
    ),
)
