"""The points that customers and cars make for, and the two graphs that lead them there. All on the ground's axes."""
import math

from art.buildings import civic
from art.buildings.shops.premises import DOOR_X, FRONT

from .plan import STREET_HALF, around, nearest

WALK_HALF = STREET_HALF - 6
PAVEMENT = 30  # from the street's middle to where a customer waits
ROAD_MOUTH = 44  # and to where a car waits before its bay
CROWD_POINTS = 13


def shop_points(lot):
    """Where a customer waits, the door, and where a car unloads."""
    return lot.street_point(DOOR_X, PAVEMENT), lot.point(DOOR_X, FRONT + 8), lot.street_point(-30)


def stall_points(lot):
    """Where a customer waits, and where it is served."""
    return lot.street_point(0, PAVEMENT - 12), lot.street_point(0, WALK_HALF - 6)


def sign_point(lot):
    return lot.street_point(0, PAVEMENT)


def bay_points(factory):
    """For each bay, where a returning car waits and where it loads."""
    return [(factory.street_point(x, ROAD_MOUTH), factory.point(x, civic.BAY_Y)) for x in civic.BAYS]


def crowd_points(town):
    """One before each shop, then the rest on the way from the station to the first shop."""
    shops = town.all("shop")
    first = town.along_route(shops[0].street_point())
    rest = CROWD_POINTS - len(shops)
    return [lot.street_point() for lot in shops] + [
        town.route_point(first * (i + 0.5) / (rest + 1)) for i in range(rest)
    ]


def stall_place(town, stall):
    """The index of the shop after which customers pass a stall."""
    walked = town.along_route(stall.street_point())
    return sum(town.along_route(shop.street_point()) < walked for shop in town.all("shop")) - 1


def walkable(town):
    """Overlapping rectangles: the streets, and a path up to each door."""
    doors = [around(*shop_points(lot)[:2], 13) for lot in town.all("shop")]
    return [around(a, b, WALK_HALF) for a, b in town.stretches] + doors


def car_lines(town):
    """The streets' middles, with a point at every junction and stop, and a spur into each bay."""
    factory = town.one("factory")
    spurs = [[factory.street_point(x), *points] for x, points in zip(civic.BAYS, bay_points(factory))]
    stops = (
        {point for street in town.streets for point in street}
        | {spur[0] for spur in spurs}
        | {shop_points(lot)[2] for lot in town.all("shop")}
    )
    return [
        sorted((point for point in stops if nearest(point, a, b) == point), key=lambda point, a=a: math.dist(a, point))
        for a, b in town.stretches
    ] + spurs
