"""The yard's tasks, each counted on the progress bar: the lamp, the
leaves, the trash and the mud; and the whole yard, the jigsaws and the dirt
too, until it is clean."""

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

    def test_the_whole_yard_is_cleaned(self):
        with start("yard-whole") as game:
            journey.to_street(game, shots=False)
            journey.enter(game, "yard")
            yard.play(game)
            journey.leave(game)
            journey.progress_is(game, "leaving the clean yard", isAllClean=True)


if __name__ == "__main__":
    unittest.main()
