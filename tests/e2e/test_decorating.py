"""The party room decorated: reached by the shop's ten goods, every
category placed, the guided cup, a variant on every kind of decoration;
leaving it keeps the decoration in the run's progress."""

import unittest

import decorating
import journey
import shop
from witchbot import start


class Decorating(unittest.TestCase):
    def test_the_room_decorated_and_left_is_remembered(self):
        with start("decorating") as game:
            journey.to_street(game, shots=False)
            journey.enter(game, "shop", shots=False)
            shop.play(game, shots=False)
            journey.progress_is(game, "entering the decorating room", isInArray=True)
            shown = decorating.play(game)
            journey.leave(game)
            remembered = game.progress()["decoration"]
            for group, tags in shown.items():
                self.assertEqual(sorted(remembered[group + "NodeVector"]), tags, group)


if __name__ == "__main__":
    unittest.main()
