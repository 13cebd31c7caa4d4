"""The desktop window as a player handles it, on a 1366 x 768 display with a
window manager: it opens wholly on the screen, and is resized to 1366 x 700
and 800 x 600, maximised, put in full screen with F11 and back. After each
step the running screen shows whole and undistorted between the bars, and a
click on the thing it shows takes (the next screen comes). A screenshot of
each step is kept in build/window/."""

import os
import re
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import journey  # noqa: E402
import witchbot  # noqa: E402
from xscreen import Display  # noqa: E402

DISPLAY_SIZE = (1366, 768)
NIGHT = (0x2E, 0x2A, 0x5C)  # the bars' sky
OUT = os.environ.get("WINDOW_OUT", os.path.join(witchbot.default_out(), os.pardir, "window"))


def view_in(size):
    """The game's view in a surface: the largest shape between 4:3 and 16:9, centred (x, y from the bottom left)."""
    w, h = size
    vw, vh = w, h
    if w > h * 16 / 9 + 0.5:
        vw = round(h * 16 / 9)
    if w < h * 4 / 3 - 0.5:
        vh = round(w * 3 / 4)
    return ((w - vw) // 2, (h - vh) // 2, vw, vh)


# ---- where things are: the headless game laid out for the same view --------

_found = {}


def centre_of(what, size):
    """The centre of the title's witch, the street's kitchen, or the kitchen's
    back button, on a screen laid out for a view of `size`."""
    key = (what, size)
    if key not in _found:
        with witchbot.start(f"window-find-{what}-{size[0]}x{size[1]}", args=["--window", f"{size[0]}x{size[1]}"]) as g:
            if what == "witch":
                point = g.until("the title's witch", journey.title_witch, timeout=5).centre
            else:
                journey.to_street(g, shots=False)
                if what == "kitchen":
                    point = g.scene().one(journey.HOUSES["kitchen"]).centre
                else:
                    journey.enter(g, "kitchen", shots=False)
                    point = g.until("the back button", lambda s: s.first(picture=journey.BACK_BUTTON)).centre
        _found[key] = point
    return _found[key]


class Window:
    """The game's window on the display."""

    def __init__(self, display, program):
        self.display = display
        self.process = display.run([program, "--mute"])
        self.id = display.xdotool("search", "--sync", "--name", "Witch Party").split()[0]
        time.sleep(1)

    def geometry(self, frame=False):
        """(x, y, width, height) of the client area, or of the whole frame."""
        run = lambda *args: subprocess.run(args, env=self.display.env, capture_output=True, text=True,  # noqa: E731
                                           check=True).stdout
        text = run("xwininfo", "-id", self.id)
        number = lambda label: int(re.search(label + r":\s+(-?\d+)", text).group(1))  # noqa: E731
        x, y, w, h = (number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"))
        if not frame:
            return (x, y, w, h)
        extents = re.findall(r"\d+", run("xprop", "-id", self.id, "_NET_FRAME_EXTENTS").split("=")[-1])
        left, right, top, bottom = (int(e) for e in extents) if len(extents) == 4 else (0, 0, 0, 0)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def key(self, keys):
        self.display.xdotool("windowactivate", "--sync", self.id)
        self.display.xdotool("key", keys)
        time.sleep(1.5)

    def resize(self, w, h):
        self.display.xdotool("windowsize", "--sync", self.id, w, h)
        time.sleep(1.5)

    def click(self, x, y):
        self.display.xdotool("mousemove", "--window", self.id, int(x), int(y), "click", "1")

    def surface(self):
        x, y, w, h = self.geometry()
        return self.display.screen().crop(x, y, w, h)


class DesktopWindow(unittest.TestCase):
    def setUp(self):
        os.makedirs(OUT, exist_ok=True)
        self.display = Display(DISPLAY_SIZE)
        self.window = Window(self.display, witchbot.default_program())
        self.shots = 0

    def tearDown(self):
        self.window.process.terminate()
        self.window.process.wait(timeout=20)
        self.display.close()

    def shot(self, step):
        self.shots += 1
        picture = self.window.surface()
        picture.save_png(os.path.join(OUT, f"window-{self.shots:02d}-{step}.png"))
        return picture

    def check_shown(self, step, scene_size):
        """The running screen (laid out for `scene_size`) fills its place in the
        view, bars around; never black."""
        picture = self.shot(step)
        surface = (picture.width, picture.height)
        vx, vy, vw, vh = view_in(surface)
        s = min(vw / scene_size[0], vh / scene_size[1])
        left = vx + (vw - s * scene_size[0]) / 2
        for x, y in ((1, picture.height // 2), (picture.width // 2, 1), (picture.width - 2, picture.height - 2)):
            self.assertNotEqual(picture.pixel(x, y), (0, 0, 0), f"{step}: black at {x}, {y}")
        if left >= 4:  # bars at the sides: mostly the bar tile's night sky (a few stars)
            column = [picture.pixel(int(left) // 2, y) for y in range(0, picture.height, 7)]
            night = [p for p in column if all(abs(a - b) <= 12 for a, b in zip(p, NIGHT))]
            self.assertGreater(len(night), len(column) * 0.8, f"{step}: the bar is not night sky: {column[:5]}")
        return picture

    def tap(self, step, what, scene_size, next_size):
        """Clicks `what` where the running screen draws it; the next screen must come."""
        before = self.window.surface()
        px, py = centre_of(what, scene_size)
        w, h = before.width, before.height
        vx, vy, vw, vh = view_in((w, h))
        s = min(vw / scene_size[0], vh / scene_size[1])
        x = vx + (vw - s * scene_size[0]) / 2 + s * px
        y = h - (vy + (vh - s * scene_size[1]) / 2 + s * py)
        self.window.click(x, y)
        time.sleep(2.5)
        after = self.check_shown(step, next_size)
        self.assertGreater(before.difference(after), 15, f"{step}: the click on the {what} did not take")

    def current_view(self):
        _, _, w, h = self.window.geometry()
        return tuple(view_in((w, h))[2:])

    def test_resize_maximise_and_full_screen_keep_the_picture_whole_and_touches_where_drawn(self):
        fx, fy, fw, fh = self.window.geometry(frame=True)
        self.assertTrue(fx >= 0 and fy >= 0 and fx + fw <= DISPLAY_SIZE[0] and fy + fh <= DISPLAY_SIZE[1],
                        f"the window with its frame ({fx}, {fy}, {fw} x {fh}) lies off the display")
        time.sleep(3)  # the splash, then the title's witch
        title = self.current_view()
        self.check_shown("first", title)

        self.window.resize(1366, 700)
        self.check_shown("resized-1366x700", title)
        self.tap("street-after-1366x700", "witch", title, self.current_view())
        street = self.current_view()

        self.window.resize(800, 600)
        self.check_shown("resized-800x600", street)
        self.tap("kitchen-after-800x600", "kitchen", street, self.current_view())
        kitchen = self.current_view()

        self.window.key("alt+F10")
        self.check_shown("maximised", kitchen)
        self.tap("street-after-maximise", "back", kitchen, self.current_view())
        street = self.current_view()

        self.window.key("F11")
        self.assertEqual(self.window.geometry()[2:], DISPLAY_SIZE, "F11: the window fills the display")
        self.check_shown("full-screen", street)
        self.tap("kitchen-in-full-screen", "kitchen", street, self.current_view())
        kitchen = self.current_view()

        self.window.key("F11")
        self.assertNotEqual(self.window.geometry()[2:], DISPLAY_SIZE, "F11 again: back to a window")
        self.check_shown("back-from-full-screen", kitchen)
        self.tap("street-after-full-screen", "back", kitchen, self.current_view())


if __name__ == "__main__":
    unittest.main()
