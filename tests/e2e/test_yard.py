"""The yard's tasks: the lamp, the leaves, the trash and the mud, each
counted on the progress bar."""

import unittest

import journey
import yard
from witchbot import start


class Yard(unittest.TestCase):
    def test_the_lamp_the_leaves_the_trash_and_the_mud(self):
        with start("yard") as game:
            journey.to_street(game, shots=False)
            journey.enter(game, "yard")
            journey.progress_is(game, "entering the yard", isAllClean=False)
            yard.play(game, (yard.lamp, yard.leaves, yard.trash, yard.mud))
            journey.leave(game)
            journey.progress_is(game, "leaving the yard with two tasks to go", isAllClean=False)


if __name__ == "__main__":
    unittest.main()
