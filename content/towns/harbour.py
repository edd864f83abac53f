"""Frostbell Harbour: quays that step up the coast, between the mountains and the sea."""
from art.buildings import nature
from art.buildings.builder import HARBOUR

from .plan import Landscape, Lot, Town, Water, facing_left, facing_right, seen

QUAY, MARKET, WHARF, HILL, SUMMIT, WORKS = 1040, 470, 60, -400, -800, 420

SEA = ((1125, 1020), (1125, 385), (985, 385), (985, 130), (145, 130), (145, -485), (-60, -485), (-60, -1200), (1900, -1200), (1900, 1020))

TOWN = Town(
    id=3,
    style=HARBOUR,
    landscape=Landscape(
        ground="#e9f3fb", earth="#c3cfe0", walk="#d3dbe8", road="#93a1ba", sky="#a9cdf0",
        litter=(nature.ripple("#d3e3f3"), nature.ripple("#ffffff"), nature.pebbles("#c9d9ec"), nature.tuft("#b0c4d9")),
        growth=((nature.mountain(), 112, 150, 9), (nature.pine("#3f8f78", True), 22, 86, 130), (nature.pine("#2f7670", True), 22, 86, 100),
                (nature.rock("#9fadc4", "#ffffff"), 16, 22, 26), (nature.bush("#dcebf7", "#e8534a"), 15, 24, 30))),
    boundary=(-850, -1400, 750, 1500),
    route=((QUAY, 1260), (QUAY, MARKET), (WHARF, MARKET), (WHARF, HILL), (SUMMIT, HILL), (SUMMIT, -1780)),
    lanes=(((WORKS, MARKET), (WORKS, 1040)), ((WHARF, MARKET), (-330, MARKET))),
    lots=(
        Lot("station", 850, 1250, False), facing_right("factory", WORKS, 930),
        facing_right("shop", QUAY, 990), facing_right("shop", QUAY, 815), facing_right("stall", QUAY, 690), facing_right("stall", QUAY, 610),
        facing_left("shop", 850, MARKET), facing_left("stall", 725, MARKET), facing_left("shop", 600, MARKET),
        facing_left("stall", 475, MARKET), facing_left("statue", 340, MARKET), facing_left("stall", 200, MARKET),
        facing_right("shop", WHARF, 90), facing_right("stall", WHARF, -40), facing_right("stall", WHARF, -120),
        facing_left("shop", -200, HILL), facing_left("stall", -330, HILL), facing_left("shop", -460, HILL),
        facing_left("stall", -590, HILL), facing_right("shop", SUMMIT, -560), facing_right("sign", SUMMIT, -900),
        facing_left("hall", -330, MARKET), facing_right("office", WORKS, 700), facing_right("company", SUMMIT, -740)),
    airships=((520, 20), (-560, 560), (480, 760)),
    clouds=((-600, 1400), (250, 1420), (600, -1300), (-700, 1000)),
    waters=(Water(tuple(seen(*corner) for corner in SEA), 20, "#8794ad", "#4a9fd0", rounded=False),),
    landmarks=((0, "lighthouse", 640, -230), (0, "tug", 330, -150), (1, "red_boat", 560, -960), (2, "blue_boat", 520, 130), (1, "seal", 400, -1100),
               (3, "whale", 620, -1120), (4, "red_boat", 470, -300), (3, "tug", 670, -800), (2, "seal", 660, 300)),
    sapling=(-130, -1290),
    additions=(
        ("rose_home", "blue_home", "snowman", "igloo", "yellow_home", "penguins"),
        ("cream_home", "rose_home", "deer", "campfire", "snowman", "penguins"),
        ("rink", "blue_home", "yellow_home", "deer", "igloo"),
        ("festive_tree", "bandstand", "rose_home", "snowman", "cream_home"),
        ("big_wheel", "carousel", "festive_tree", "festive_tree", "blue_home", "penguins")),
    fixed_ground=3)
