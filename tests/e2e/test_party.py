"""The party, from house 4 once the run's progress opens it (set here as if
the yard, the shop, the decoration and the kitchen were done): every guest
is served what its bubble wishes for, food or music."""

import unittest

import journey
import party
from witchbot import start

class Party(unittest.TestCase):
    def test_every_guest_gets_its_wish(self):
        with start("party", seed=3) as game:
            journey.as_if_played(game, food=2)
            journey.to_street(game, shots=False)
            journey.enter(game, "party")
            self.assertEqual(game.progress()["houseIndex"], 2)
            self.assertEqual(party.play(game), set(party.GUESTS))


if __name__ == "__main__":
    unittest.main()
