"""The game in windows and screens of every shape: the view keeps a shape
between 4:3 and 16:9, as large as fits and centred, and on the title, the
street, a room and a dialog the centre of everything a player touches
takes the touch."""

import unittest

import journey
from witchbot import start

# Window or screen, and the view the game gets in it: (x, y, width, height).
SHAPES = {
    (1024, 768): (0, 0, 1024, 768),
    (1366, 700): (61, 0, 1244, 700),
    (1280, 800): (0, 0, 1280, 800),
    (1920, 1080): (0, 0, 1920, 1080),
    (844, 390): (75, 0, 693, 390),
    (2532, 1170): (226, 0, 2080, 1170),
    (390, 844): (0, 275, 390, 293),
    (800, 600): (0, 0, 800, 600),
    (2732, 2048): (0, 0, 2732, 2048),
}


class ViewShapes(unittest.TestCase):
    def test_every_touchable_thing_takes_a_tap_on_its_centre_in_every_shape(self):
        for (width, height), view in SHAPES.items():
            with self.subTest(window=f"{width}x{height}"):
                self.play(width, height, view)

    def play(self, width, height, view):
        name = f"shape-{width}x{height}"
        with start(name, args=["--window", f"{width}x{height}"]) as game:
            # The title: the witch's touch part, at the centre of its box.
            witch = game.until("the title's witch", journey.title_witch, timeout=5)
            scene = game.scene()
            size = (scene.root.box.width, scene.root.box.height)
            self.assertEqual(size, view[2:], "the view's size")
            self.assertTrue(4 / 3 - 0.005 <= size[0] / size[1] <= 16 / 9 + 0.005, "the view's shape")
            self.assertTrue(witch.box.on_screen())
            game.shot("title")
            game.tap(witch)
            game.until("the street after the witch's tap", journey.on_street, timeout=3)
            game.shot("street")
            # The street: every house opens its room, whose back button
            # takes the player back.
            for house in ("kitchen", "yard", "shop"):
                journey.enter(game, house, shots=False)
                journey.leave(game, shots=False)
            # The party's house answers with a dialog; its button opens a room.
            game.tap(game.scene().one(journey.HOUSES["party"]))
            game.until("the get-ready dialog", lambda s: s.shown("readytogo2_duihuakuang"), timeout=2)
            game.wait(1)  # the dialog grows in
            button = game.scene().one("readytogo2_duihuakuang")
            self.assertTrue(button.box.on_screen())
            game.shot("dialog")
            game.tap(button)
            game.until("a room after the dialog's button", journey.in_room, timeout=2)
            game.wait(0.5)
            game.shot("room")
            # The room's menu: the toggle unfolds it, home leads to the title.
            journey.to_title_and_back(game)


if __name__ == "__main__":
    unittest.main()
