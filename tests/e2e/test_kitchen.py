"""The kitchen's recipes, each cooked from its place on the table until the
food is back on the table and counted; leaving the kitchen remembers how
the food looks."""

import unittest

import journey
import kitchen
from witchbot import start


class Kitchen(unittest.TestCase):
    def test_every_recipe_is_cooked_and_counted(self):
        with start("kitchen") as game:
            journey.to_street(game, shots=False)
            journey.enter(game, "kitchen")
            for recipe in kitchen.RECIPES:
                kitchen.cook(game, recipe)
            looks = {recipe: kitchen.table_looks(game.scene(), recipe) for recipe, spec in kitchen.RECIPES.items()
                     if spec["looks"]}
            journey.leave(game)
            remembered = game.progress()["foodLooks"]
            for recipe, tags in looks.items():
                self.assertEqual(remembered[kitchen.RECIPES[recipe]["looks"]], tags, recipe)


if __name__ == "__main__":
    unittest.main()
