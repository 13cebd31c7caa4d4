"""The whole game as a player plays it, from the splash to the party: the
yard cleaned, the ten goods bought, the party room decorated, the five
recipes cooked, and a party in which every guest gets its wish. The run's
progress is checked after every stage."""

import unittest

import decorating
import journey
import kitchen
import party
import shop
import yard
from witchbot import start


class WholeGame(unittest.TestCase):
    def test_from_the_splash_to_the_party(self):
        with start("game", seed=5) as game:
            journey.to_street(game)
            journey.enter(game, "yard")
            yard.play(game)
            journey.leave(game)
            journey.progress_is(game, "the yard", isAllClean=True, isInArray=False, isFoodEnough=False)

            journey.enter(game, "shop")
            shop.play(game)
            journey.progress_is(game, "shopping", isInArray=True)
            decorating.play(game)
            journey.leave(game)

            journey.enter(game, "kitchen")
            for recipe in kitchen.RECIPES:
                kitchen.cook(game, recipe)
            journey.leave(game)
            journey.progress_is(game, "the kitchen", isFoodEnough=True, isNoFoodAlert=False,
                                **{counter: 1 for counter in journey.FOOD_COUNTERS})

            # House 4 asks for the kitchen once more, whose opening lets the party start.
            game.tap(game.scene().one(journey.HOUSES["party"]))
            game.until("the food-not-enough dialog", lambda s: s.shown("foodnoenough2_duihuakuang"))
            game.wait(1)  # the dialog grows in
            game.shot("food not enough dialog")
            game.tap(game.scene().one("foodnoenough2_duihuakuang"))
            game.until("the kitchen", journey.in_room, timeout=3)
            journey.progress_is(game, "the kitchen after the dialog", isNoFoodAlert=True)
            journey.leave(game)

            journey.enter(game, "party")
            # The party room shows the decoration as it was left.
            remembered = game.progress()["decoration"]
            shown = decorating.shown_tags(game.scene())
            for group in decorating.GROUPS:
                self.assertEqual(shown[group], sorted(remembered[group + "NodeVector"]), group)
            party.play(game)
            journey.leave(game)


if __name__ == "__main__":
    unittest.main()
