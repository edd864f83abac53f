"""The content build refuses tables that would stall the game, and spells numbers as the game's reader needs."""

import copy
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "content"))

from catalogue import Text
from pipeline import ContentError
from pipeline.texts import Texts
from tables import checks, make_tables, schema


def scale(table, column, factor):
    def edit(tables):
        for row in tables[table]:
            row[column] *= factor
    return edit


def change(table, row, **columns):
    return lambda tables: tables[table][row].update(columns)


class TablesTest(unittest.TestCase):
    def test_a_harmful_edit_is_named(self):
        sound = make_tables()
        self.assertEqual(checks.problems(sound), [])
        for edit, complaint in [
            (change("Shop3_Goods", 7, id=8), "Shop3_Goods: ids"),
            (change("CustomerPower", 9, customer1=0), "level 10: the drawn kinds"),
            (change("Shop0_Goods", 1, pointCost=5000), "defaultGold"),
            (change("Shop8_Goods", 0, priceBase=1), "Juice Bar: its first goods"),
            (change("Direct", 0, unbSkills=4), "Clover: the second skill"),
            (scale("ShopLevelUp", "smile", 20), "leave happy"),
            (scale("PlantShopNum", "shopNum", 0.3), "the factory covers"),
            (scale("Level", "exp", 3), "the second town comes after"),
            (change("DailyTask", 1, mapList=[1, 2, 3]), "a day's points in town 0"),
            (change("DailyTask", 0, points=15), "in town 0 reach the last chest, at its top level"),
        ]:
            with self.subTest(complaint):
                tables = copy.deepcopy(sound)
                edit(tables)
                self.assertIn(complaint, "\n".join(checks.problems(tables)))

    def test_numbers_are_spelled_by_their_type(self):
        for value, kind, spelling in [
            (2, "float", "2.0"), (1 / 3, "float", "0.333333"), (2e-5, "float", "0.00002"),
            (1.5, "double", "1.5000000"), (10 ** 20, "double", "100000000000000000000.0000000"),
            ([1, 10 ** 21], "big[]", "[1,1000000000000000000000]"),
        ]:
            self.assertEqual(schema.spell(value, kind, None), spelling)

    def test_values_that_the_game_cannot_read_are_refused(self):
        for value, kind in [(2 ** 31, "int"), (1.5, "int"), (10 ** 19, "long"), (Text("{1}", "{1}"), "text1")]:
            with self.subTest(value), self.assertRaises(ContentError):
                schema.spell(value, kind, Texts("tables"))


if __name__ == "__main__":
    unittest.main()
