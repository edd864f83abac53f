"""Copper Canyon: a main street, a civic lane, and a bridge over the gorge to the upper town."""
from art.buildings import nature
from art.buildings.builder import CANYON

from .plan import Landscape, Lot, Town, Water, facing_left, facing_right

MAIN, BRIDGE, UPPER, RIDGE, WORKS, CIVIC = 890, 130, -400, -700, 760, 440

TOWN = Town(
    id=2,
    style=CANYON,
    landscape=Landscape(
        ground="#e8ac7c", earth="#cf9165", walk="#f8dfbd", road="#b98a70", sky="#ffd9a8",
        litter=(nature.pebbles("#cf8f66"), nature.tuft("#b59a4f"), nature.ripple("#dc9d6e"), nature.tuft("#f3cf8f")),
        growth=((nature.mesa("#d4764c", 1), 74, 130, 9), (nature.mesa("#d98355", 2, 42, 104), 46, 124, 12), (nature.saguaro(), 18, 66, 48),
                (nature.rock("#c47a56"), 16, 22, 34), (nature.prickly_pear(), 12, 32, 30), (nature.bush("#a3ad62"), 15, 24, 30))),
    boundary=(-850, -1250, 693, 1200),
    route=((1040, MAIN), (BRIDGE, MAIN), (BRIDGE, UPPER), (RIDGE, UPPER), (RIDGE, -1620)),
    lanes=(((WORKS, MAIN), (WORKS, 1330)), ((BRIDGE, CIVIC), (830, CIVIC))),
    lots=(
        Lot("station", 1020, 700, True), facing_right("factory", WORKS, 1220),
        facing_left("shop", 770, MAIN), facing_left("shop", 595, MAIN), facing_left("stall", 472, MAIN),
        facing_left("shop", 350, MAIN), facing_left("stall", 230, MAIN), facing_right("stall", BRIDGE, 820),
        facing_right("shop", BRIDGE, 690), facing_right("stall", BRIDGE, 565), facing_right("shop", BRIDGE, 440),
        facing_right("stall", BRIDGE, 315), facing_right("stall", BRIDGE, 240), facing_left("stall", 70, UPPER),
        facing_left("shop", -60, UPPER), facing_left("stall", -190, UPPER), facing_left("shop", -320, UPPER),
        facing_left("stall", -450, UPPER), facing_right("shop", RIDGE, -560), facing_right("sign", RIDGE, -900),
        facing_left("hall", 400, CIVIC), facing_left("office", 600, CIVIC), facing_left("company", 790, CIVIC),
        facing_right("statue", BRIDGE, -190)),
    airships=((-560, 380), (500, -110), (-560, 900)),
    clouds=((-660, 1100), (200, 1130), (560, -1130), (-740, -1150)),
    waters=(Water(((-1000, 640), (-640, 420), (-380, 260), (-130, 130), (140, -40), (420, -150), (900, -380), (900, -580), (430, -340), (150, -210),
                   (-130, -50), (-400, 70), (-680, 220), (-1000, 400)), 84, "#b85f3f", "#4fb9cf"),),
    landmarks=((0, "water_tower", 560, -690),),
    sapling=(-70, -1060),
    additions=(
        ("cream_home", "wagon", "horse", "wind_pump", "campfire", "blue_home"),
        ("yellow_home", "corn", "bison", "bison", "haystacks", "well"),
        ("rose_home", "wagon", "horse", "red_tent", "wind_pump", "picnic"),
        ("fountain", "blue_home", "sunflowers", "cream_home", "apple_tree", "apple_tree"),
        ("big_wheel", "carousel", "bandstand", "rose_home", "blue_tent", "picnic")))
