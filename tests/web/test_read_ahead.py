"""Pages read ahead in a web browser: the street's house touched, the
browser's own decoder decodes the room's pages during the zoom and the
frames send them to the GPU a band at a time.

The same recorded journey (to the street, into the kitchen) plays on two
stepped pages, each giving the browser a moment between frames. On one the
kitchen's pages are decoded by the browser before the room is built; on
the other the browser's decoder never finishes, so the room reads them the
usual way when it is built. The kitchen must look exactly the same on
both, pixel for pixel. A page whose
file is broken falls back to the usual way, which names the file, and the
game goes on.
"""

import os
import re
import shutil
import tempfile
import time
import unittest

from test_browser import OUT, PAGE, WIDTH, HEIGHT, BrowserPlayer, DesktopRun  # first: it finds tests/e2e
from cdp import Chromium, find_chromium  # noqa: E402
import journey  # noqa: E402
from page_server import serve  # noqa: E402
import witchbot  # noqa: E402

KITCHEN_PAGES = ("atlas-cooking-1.png", "atlas-cooking-2.png", "bg_cooking.png")
DECODED = 'debug/picture: "%s": decoded by the browser'
TOO_EARLY = 'debug/picture: "%s": wanted before the browser had decoded it; read the usual way'


class PatientPlayer(BrowserPlayer):
    """Gives the browser a moment after each step, as the animation frames would."""

    def step(self, count=1):
        super().step(count)
        time.sleep(0.03)


# A browser whose decoder never finishes: each page is asked for while it
# still decodes, and read the usual way.
NEVER_DECODES = "window.createImageBitmap = () => new Promise(() => {});"


def kitchen_journey(game):
    game.say("# touch")
    journey.to_street(game, shots=False)
    journey.enter(game, "kitchen", shots=False)
    game.wait(1)
    game.shot("kitchen")


def broken_copy(site, file):
    """A copy of the site whose asset package holds `file` with its picture data zeroed (same size)."""
    copy = tempfile.mkdtemp(prefix="witchparty-broken-site-")
    shutil.copytree(site, copy, dirs_exist_ok=True)
    with open(os.path.join(copy, "witchparty-data.js")) as f:
        listing = f.read()
    found = re.search(r'"filename":\s*"/assets/%s",\s*"start":\s*(\d+),\s*"end":\s*(\d+)' % re.escape(file), listing)
    start, end = map(int, found.groups())
    with open(os.path.join(copy, "witchparty.data"), "r+b") as data:
        data.seek(start + 41)  # past the signature and the header chunk: the picture data
        data.write(bytes(end - start - 41))
    return copy


@unittest.skipUnless(find_chromium(), "no chromium (tools/setup installs Debian's chromium)")
@unittest.skipUnless(os.path.isfile(os.path.join(PAGE, "witchparty.wasm")), f"no web page built in {PAGE}")
class PagesReadAhead(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = os.path.join(OUT, "read-ahead")
        os.makedirs(cls.out, exist_ok=True)
        with DesktopRun(witchbot.default_program(), os.path.join(cls.out, "desktop"), name="desktop", record=True,
                        seed=7) as game:
            kitchen_journey(game)
            script = game.script_path
        with open(script) as f:
            cls.script = [line.strip() for line in f]

    def play(self, browser, url, name, before=None):
        """The journey on a new stepped page (`before`: a script run first in
        it); the kitchen's canvas as a data URL, and the console."""
        page = browser.new_page(WIDTH, HEIGHT)
        if before:
            page.call("Page.addScriptToEvaluateOnNewDocument", source=before)
        page.navigate(url + "?stepped&mute&verbose")
        page.wait_for("witchparty.running || witchparty.problem", timeout=60, what="the game to start")
        self.assertIsNone(page.evaluate("witchparty.problem"))
        player = PatientPlayer(page, self.out)
        shots = []
        for line in self.script:
            player.play(line, lambda _: shots.append(page.evaluate(
                "document.getElementById('canvas').toDataURL('image/png')")))
        self.assertEqual(len(shots), 1)
        with open(os.path.join(self.out, f"browser-{name}.png"), "wb") as f:
            f.write(page.screenshot_png())
        return shots[0], page.console()

    def test_a_room_read_ahead_by_the_browser_looks_exactly_as_one_read_the_usual_way(self):
        with serve(PAGE) as url, Chromium(os.path.join(self.out, "chromium.log")) as browser:
            ahead, ahead_console = self.play(browser, url, "kitchen-read-ahead")
            usual, usual_console = self.play(browser, url, "kitchen-read-the-usual-way", NEVER_DECODES)
        for file in KITCHEN_PAGES:
            with self.subTest(file=file):
                self.assertIn(DECODED % file, ahead_console)
                self.assertIn(TOO_EARLY % file, usual_console)
        self.assertTrue(ahead == usual, "the kitchen read ahead differs from the kitchen read the usual way "
                        f"(see {self.out})")
        problems = [line for line in ahead_console + usual_console if line.startswith(("warning/", "error/",
                                                                                       "uncaught"))]
        self.assertEqual(problems, [])

    def test_a_broken_page_falls_back_to_the_usual_way_which_names_it(self):
        site = broken_copy(PAGE, KITCHEN_PAGES[0])
        try:
            with serve(site) as url, Chromium(os.path.join(self.out, "chromium-broken.log")) as browser:
                _, console = self.play(browser, url, "kitchen-with-a-broken-page")
        finally:
            shutil.rmtree(site, ignore_errors=True)
        self.assertNotIn(DECODED % KITCHEN_PAGES[0], console)
        named = [line for line in console if line.startswith("warning/") and KITCHEN_PAGES[0] in line]
        self.assertTrue(named, console)
        # The room's other pages came the browser's way, and the game went on to the shot.
        for file in KITCHEN_PAGES[1:]:
            self.assertIn(DECODED % file, console)


if __name__ == "__main__":
    unittest.main()
