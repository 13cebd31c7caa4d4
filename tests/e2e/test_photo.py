"""A photo of a room from its menu bar: saved in the photo folder at once,
and sent by e-mail only past the grown-up gate, which the script answers as
a grown-up would, or as a child tapping at random would not."""

import os
import shutil
import unittest

import journey
from witchbot import start

PHOTO_BUTTON = "button4.png"
EMAIL_BUTTON = "print_email.png"


class Photo(unittest.TestCase):
    def test_the_mail_waits_for_the_grown_up_gate_and_the_photo_is_saved_either_way(self):
        with start("photo") as game:
            pictures = os.path.join(game.out_dir, f"{game.name}-photos")  # where the bot keeps them

            def photos():
                return [f for f in os.listdir(pictures) if f.endswith(".png")]

            def press_email():
                game.report("calls")  # forget what came before
                game.tap(game.until("the photo frame", lambda s: s.first(picture=EMAIL_BUTTON)))
                game.wait(0.5)  # the host is asked 0.2 s after the press
                return game.report("calls")

            journey.to_street(game, shots=False)
            journey.enter(game, "kitchen", shots=False)
            game.tap(game.until("the menu button", lambda s: s.first(picture=journey.MENU_TOGGLE)))
            game.wait(1)  # the menu unfolds
            game.tap(game.until("the photo button", lambda s: s.first(picture=PHOTO_BUTTON)))

            calls = press_email()
            self.assertEqual(calls[-2:], ["sendEmailPrintScreen", "askGrownUp"])
            self.assertEqual(len(photos()), 1, "the photo is saved before the gate")
            game.shot("the gate waits")
            game.wait(2)
            self.assertNotIn("openMail", game.report("calls"), "nothing opens while the gate waits")

            game.command("gate refuse")
            self.assertNotIn("openMail", game.report("calls"))
            self.assertEqual(len(photos()), 1, "refused: the photo stays")

            calls = press_email()
            self.assertEqual(calls[-1], "askGrownUp")
            game.command("gate pass")
            self.assertEqual(game.report("calls"), ["openMail"])
            self.assertEqual(len(photos()), 1, "one photo, written once")

    def test_a_photo_that_cannot_be_saved_is_told_and_asks_no_gate(self):
        with start("photo-not-saved") as game:
            pictures = os.path.join(game.out_dir, f"{game.name}-photos")
            journey.to_street(game, shots=False)
            journey.enter(game, "kitchen", shots=False)
            # The photo folder is a file now: no photo can be written in it.
            shutil.rmtree(pictures)
            with open(pictures, "w") as f:
                f.write("in the way")
            game.tap(game.until("the menu button", lambda s: s.first(picture=journey.MENU_TOGGLE)))
            game.wait(1)
            game.tap(game.until("the photo button", lambda s: s.first(picture=PHOTO_BUTTON)))
            game.report("calls")
            game.tap(game.until("the photo frame", lambda s: s.first(picture=EMAIL_BUTTON)))
            game.wait(0.5)
            calls = game.report("calls")
            self.assertEqual(calls[-2:], ["sendEmailPrintScreen", "photoNotSaved"])
            self.assertNotIn("askGrownUp", calls)
            with open(pictures) as f:
                self.assertEqual(f.read(), "in the way", "what stood there is untouched")


if __name__ == "__main__":
    unittest.main()
