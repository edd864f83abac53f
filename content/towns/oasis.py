"""Palm Oasis: a bazaar that bends around the lake, with the palace square beyond it."""
from art.buildings import nature
from art.buildings.builder import OASIS

from .plan import Landscape, Lot, Town, Water, facing_left, facing_right

BAZAAR, SHORE, CARAVAN, PALACE = 580, -40, -560, -560

TOWN = Town(
    id=1,
    style=OASIS,
    landscape=Landscape(
        ground="#f3d590",
        earth="#dfb672",
        walk="#fdf3dc",
        road="#d6a877",
        sky="#9fdcf2",
        patch="#efcd84",
        litter=(nature.ripple("#e3bd74"), nature.ripple("#fbe7b4"), nature.pebbles("#d9b273"), nature.tuft("#b5b35c")),
        growth=(
            (nature.palm(1), 30, 104, 34),
            (nature.palm(-1), 30, 104, 34),
            (nature.bush("#7fb85a", "#ff7fa8"), 15, 24, 34),
            (nature.rock("#d9a871"), 16, 22, 22),
            (nature.prickly_pear(), 12, 32, 18),
        ),
    ),
    boundary=(-700, -1000, 700, 1250),
    route=((700, 850), (700, BAZAAR), (SHORE, BAZAAR), (SHORE, CARAVAN), (-1010, CARAVAN), (-1010, -1700)),
    lanes=(((700, BAZAAR), (1050, BAZAAR)), ((PALACE, CARAVAN), (PALACE, 60))),
    lots=(
        Lot("station", 510, 840, False),
        facing_left("factory", 940, BAZAAR),
        facing_left("shop", 690, BAZAAR),
        facing_left("shop", 515, BAZAAR),
        facing_left("stall", 390, BAZAAR),
        facing_left("shop", 265, BAZAAR),
        facing_left("stall", 140, BAZAAR),
        facing_left("stall", 50, BAZAAR),
        facing_right("shop", SHORE, 525),
        facing_right("shop", SHORE, 370),
        facing_right("stall", SHORE, 265),
        facing_right("stall", SHORE, 15),
        facing_right("stall", SHORE, -240),
        facing_right("stall", SHORE, -320),
        facing_left("shop", -20, CARAVAN),
        facing_left("shop", -190, CARAVAN),
        facing_left("stall", -320, CARAVAN),
        facing_left("shop", -450, CARAVAN),
        facing_left("stall", -580, CARAVAN),
        facing_left("sign", -860, CARAVAN),
        facing_right("office", PALACE, 40),
        facing_right("hall", PALACE, -130),
        facing_right("statue", PALACE, -310),
    ),
    airships=((520, 190), (300, 960), (-520, 950)),
    clouds=((-480, 1160), (330, 1180), (-560, -900)),
    waters=(
        Water(
            ((90, -110), (250, 20), (450, 90), (640, 40), (660, -150), (560, -300), (380, -300), (270, -200)),
            8,
            "#d9b26f",
            "#4fcfe0",
            verge="#9cc962",
        ),
    ),
    landmarks=(
        (0, "pyramid", 480, 790),
        (2, "pyramid", 570, 1030),
        (0, "flamingo", 300, -100),
        (3, "flamingo", 340, -130),
        (1, "red_boat", 500, -210),
        (4, "blue_boat", 520, 0),
    ),
    sapling=(10, -860),
    additions=(
        ("cream_home", "red_tent", "camel", "well", "rose_home"),
        ("yellow_home", "blue_tent", "melons", "camel", "palm", "campfire"),
        ("rose_home", "obelisk", "obelisk", "picnic", "cream_home", "palm"),
        ("fountain", "blue_home", "tulips", "red_tent", "palm", "camel"),
        ("carousel", "bandstand", "fountain", "yellow_home", "picnic", "palm"),
    ),
)
