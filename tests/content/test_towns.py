"""The content build refuses towns in which customers or cars would get stuck."""

import dataclasses
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "content"))

from pipeline import ContentError
from towns import checks
from towns.harbour import TOWN as HARBOUR
from towns.meadow import TOWN


def with_lot(old, new):
    return {"lots": tuple(new if lot == old else lot for lot in TOWN.lots if new or lot != old)}


class TownChecks(unittest.TestCase):
    def test_a_bad_edit_is_named(self):
        shops, stall, factory = TOWN.all("shop"), TOWN.one("stall"), TOWN.one("factory")
        others = tuple(lot for lot in TOWN.lots if lot.kind != "shop")
        cases = [
            ("must follow the route", {"lots": others + tuple(reversed(shops))}),
            ("the exit is in sight", {"route": TOWN.route[:-1] + ((TOWN.route[-1][0], -800),)}),
            ("must run along u or v", {"lanes": TOWN.lanes + (((300, -440), (340, -480)),)}),
            ("not joined to the others", with_lot(factory, factory._replace(u=factory.u - 20))),
            ("cars cannot reach", with_lot(shops[4], shops[4]._replace(u=shops[4].u - 20))),
            ("customers cannot reach", with_lot(stall, stall._replace(u=stall.u - 40))),
            ("stands on a street", with_lot(stall, stall._replace(u=stall.u + 40))),
            ("overlaps", with_lot(shops[1], shops[1]._replace(v=shops[0].v - 100))),
            ("needs room for 2 ornaments", with_lot(stall, None)),
            ("HUD would hide it", {"boundary": (-650, -500, 650, 1000)}),
            ("price is under the HUD's Quests", with_lot(shops[-1], shops[-1]._replace(v=-300))),
        ]
        checks.check(TOWN)
        for problem, edit in cases:
            with self.subTest(problem), self.assertRaisesRegex(ContentError, problem):
                checks.check(dataclasses.replace(TOWN, **edit))
        # Resting at the bottom of that boundary, the camera would show the harbour's statue with its diamonds under the
        # counters.
        with self.assertRaisesRegex(ContentError, "diamonds are under the HUD"):
            checks.check(dataclasses.replace(HARBOUR, boundary=(-850, -1400, 750, 1500)))


if __name__ == "__main__":
    unittest.main()
