"""The shop played through: ten goods from the shopping list into the
basket, then the party room opens by itself."""

import unittest

import journey
import shop
from witchbot import start


class Shop(unittest.TestCase):
    def test_ten_goods_bought_open_the_party_room(self):
        with start("shop") as game:
            journey.to_street(game, shots=False)
            journey.enter(game, "shop")
            goods = shop.play(game)
            self.assertEqual(len(set(goods)), 10)
            self.assertEqual(game.progress()["houseIndex"], 1)  # the party room, decorating
            game.shot("party room after shopping")


if __name__ == "__main__":
    unittest.main()
