"""The shell as a player meets it: the splash, the title, the street, and
each house's room entered and left again; the party's house asks for the
kitchen first."""

import unittest

import journey
from witchbot import start

# The room each house builds, as the run's progress names it.
HOUSE_ROOMS = {"kitchen": 0, "shop": 3, "yard": 4}


class Street(unittest.TestCase):
    def test_every_house_opens_its_room_and_the_back_button_returns(self):
        with start("street", draw=True) as game:  # this run draws every frame too
            journey.to_street(game)
            for house, room in HOUSE_ROOMS.items():
                journey.enter(game, house)
                self.assertEqual(game.progress()["houseIndex"], room, house)
                journey.leave(game, shots=False)
            game.shot("back on the street")
            journey.progress_is(game, "visiting the houses", isAllClean=False, isInArray=False,
                                isFoodEnough=False, isNoFoodAlert=False)

    def test_the_party_house_first_sends_the_player_to_the_kitchen(self):
        with start("party-house") as game:
            journey.to_street(game, shots=False)
            game.tap(game.scene().one(journey.HOUSES["party"]))
            game.until("the get-ready dialog", lambda s: s.shown("readytogo2_duihuakuang"), timeout=2)
            game.wait(1)  # the dialog grows in
            game.shot("get ready dialog")
            game.tap(game.scene().one("readytogo2_duihuakuang"))
            game.until("a room after the dialog", journey.in_room, timeout=2)
            self.assertEqual(game.progress()["houseIndex"], HOUSE_ROOMS["kitchen"])


if __name__ == "__main__":
    unittest.main()
