"""A damaged file never leaves the player on a screen without a way on,
and is named in exactly one line: the street's or the title's layout stops the program
before it starts; the play button's and the back button's pictures, with
their atlas page or the atlas index, cost only how they look."""

import os
import subprocess
import unittest

import journey
from damage import DAMAGES, damaged_assets, lines_naming
from witchbot import default_program, start

BUILT_ASSETS = os.path.join(os.path.dirname(default_program()), "assets")


class Damage(unittest.TestCase):
    def test_a_damaged_street_or_title_layout_stops_the_start_with_one_line(self):
        for name, how in [(name, how) for name in ("xuanze.csb", "start_houceng.csb") for how in DAMAGES]:
            with self.subTest(f"{how} {name}"), damaged_assets(BUILT_ASSETS, {name: how}) as assets:
                run = subprocess.run([default_program(), "--headless", "--assets", assets], input="quit\n",
                                     capture_output=True, text=True, timeout=60)
                self.assertEqual(run.returncode, 2)
                self.assertEqual(run.stdout, "", "nothing started")
                lines = run.stderr.splitlines()
                self.assertEqual(len(lines), 1, run.stderr)
                self.assertIn(name, lines[0])

    def test_a_damaged_button_picture_keeps_its_touch(self):
        # (damaged files, the one named, what the player does)
        cases = [
            ({"anniu_start.png": "garbled", "atlas-title-1.png": "cut"}, "atlas-title-1.png", "title"),
            ({"anniu_start.png": "cut", "pictures.atlas": "garbled"}, "pictures.atlas", "title"),
            ({"button8.png": "cut", "atlas-toolkit-1.png": "garbled"}, "atlas-toolkit-1.png", "shop"),
        ]
        for damages, named, stage in cases:
            with self.subTest(damages), damaged_assets(BUILT_ASSETS, damages) as assets:
                with start("damage", assets=assets) as game:
                    if stage == "title":
                        game.until("the title", lambda s: s.screen == "StartScene", timeout=5)
                        game.wait(3)  # the witch has landed
                        game.tap((512, 200))
                        game.until("the street after a touch on the title", journey.on_street, timeout=3)
                    else:
                        journey.to_street(game, shots=False)
                        journey.enter(game, stage, shots=False)
                        journey.leave(game, shots=False)  # its back button, drawn blank
                    log = game.stderr_path
                self.assertEqual(len(lines_naming(log, named)), 1, lines_naming(log, named))


if __name__ == "__main__":
    unittest.main()
