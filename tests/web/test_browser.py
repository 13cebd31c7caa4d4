"""The game in a web browser, against the desktop.

The player bot (tests/e2e) plays the desktop program headless, every line
it sends kept: the splash, the title, the street, the yard, a photo saved
and mailed past the grown-up gate, back to the street and the back key;
and, in a tablet's window, the street and the kitchen. The page, opened in
headless Chromium with its clock stepped as the desktop's (?stepped), is
played the same way: each wait runs as many frames, each touch is a touch
or mouse event on the canvas, the back key is Escape or the browser's back
button. At each of the bot's screenshots the canvas, taken as a PNG, must
match the desktop's screenshot of that moment within TOLERANCE.

Pictures go to WEB_OUT (default build/web), a folder for each journey: the
desktop's, the browser's and, for a moment that does not match, their
difference.
"""

import base64
import math
import os
import re
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

import journey  # noqa: E402
import witchbot  # noqa: E402
from cdp import BrowserError, Chromium, find_chromium  # noqa: E402
import kept_page  # noqa: E402
from page_server import PageServer, serve  # noqa: E402

WIDTH, HEIGHT = witchbot.WINDOW  # the desktop's window, and the page's unless a test says
PAGE = os.environ.get("WEB_PAGE", os.path.join(ROOT, "build-web", "www"))
OUT = os.environ.get("WEB_OUT", os.path.join(ROOT, "build", "web"))

# The two renderers (Mesa's llvmpipe on the desktop, SwiftShader in the
# browser) round filtered and blended colours a little differently. A
# moment matches when its colour channels differ by at most `mean` on
# average (of 255), and by more than `large` in at most `share` of the
# pixels (79 of a 1024 x 768 window). The same moments have differed by a
# mean of 0.1 at most and in 2 pixels; a frame too late or too early
# differs in 120 pixels or more.
TOLERANCE = {"mean": 0.5, "large": 32, "share": 0.0001}

# What the bot asks of the browser beyond what the desktop's script says,
# as comment lines in the script (the program answers them with "ok").
MOUSE, TOUCH, HISTORY_BACK, LOSE_CONTEXT = "# mouse", "# touch", "# history back", "# lose context"
WINDOW = "# window"  # "# window WIDTH HEIGHT": the browser's window gets that size (in points)


class DesktopRun(witchbot.Game):
    """The bot's run of the desktop program, every line kept in its script,
    and every point it touches a whole pixel, as touch events carry them."""

    @staticmethod
    def _xy(target):
        x, y = witchbot.Game._xy(target)
        return round(x), round(y)

    def say(self, hint):
        self.command(hint)


def calls_among(game, names):
    """The host calls of those names since the last ask, in order."""
    return [c for c in game.report("calls") if c in names]


def photo_journey(game):
    """Into the yard with the mouse, a photo saved and mailed, out by touch,
    and the back key: Escape, then the browser's back button."""
    game.say(MOUSE)
    journey.to_street(game)
    journey.enter(game, "yard")
    journey.menu_button(game, "button4.png")  # the photo
    frame = game.until("the photo frame", lambda s: s.first(picture="print_photos.png"), timeout=2)
    game.wait(0.5)
    game.shot("photo frame")
    game.tap(frame)  # saved
    game.wait(0.5)
    game.tap(game.scene().one(picture="print_email.png"))
    game.wait(0.5)
    game.command("gate pass")  # a grown-up answers the mail's question
    steps = ["savePrintScreen", "sendEmailPrintScreen", "askGrownUp", "openMail"]
    if calls_among(game, steps) != steps:
        game.fail("the photo frame's buttons did not save and mail the photo")
    game.say(TOUCH)
    game.tap(game.scene().one(picture="print_close.png"))
    game.wait(0.5)
    journey.leave(game)
    # The back key asks the host for its quit question, which a browser does not ask.
    game.back()
    game.say(HISTORY_BACK)
    game.back()
    game.wait(0.5)
    if calls_among(game, ["showMessage"]) != ["showMessage"] * 2:
        game.fail("the back key did not ask for the quit question")
    game.shot("street after the back key")
    game.say(LOSE_CONTEXT)
    game.wait(0.5)
    game.shot("street after the lost context came back")


def offline_journey(game):
    """Through the title to the street, by touch."""
    game.say(TOUCH)
    journey.to_street(game)


def tablet_journey(game):
    """To the street on a tablet's screen; then the browser's window grows
    taller than the canvas, and a touch through the fitted canvas opens the
    kitchen."""
    game.say(TOUCH)
    journey.to_street(game)
    game.say(f"{WINDOW} {TABLET_PAGE[0]} {TABLET_PAGE[1] + 100}")
    journey.enter(game, "kitchen")


# The tablet: 1280 x 800 pixels, a page of 640 x 400 at two pixels a point.
TABLET = (1280, 800)
TABLET_PAGE = (640, 400, 2)


# Decodes both pictures in the page and compares them; the desktop's alpha
# is laid over black, as the opaque canvas shows it.
COMPARE = """
(async (reference) => {
  const pixels = async (source) => {
    const picture = new Image();
    picture.src = source;
    await picture.decode();
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    return context.getImageData(0, 0, picture.width, picture.height);
  };
  const shown = document.getElementById('canvas').toDataURL('image/png');
  const a = await pixels(shown);
  const b = await pixels('data:image/png;base64,' + reference);
  if (a.width !== b.width || a.height !== b.height) {
    return {shown, size: [a.width, a.height], expected: [b.width, b.height]};
  }
  const count = a.width * a.height;
  const difference = new ImageData(a.width, a.height);
  let total = 0, large = 0, worst = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const alpha = b.data[i + 3] / 255;
    let most = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(a.data[i + c] - Math.round(b.data[i + c] * alpha));
      total += d;
      most = Math.max(most, d);
    }
    if (most > %(large)d) ++large;
    worst = Math.max(worst, most);
    difference.data[i] = difference.data[i + 1] = difference.data[i + 2] = Math.min(255, most * 8);
    difference.data[i + 3] = 255;
  }
  const canvas = new OffscreenCanvas(a.width, a.height);
  canvas.getContext('2d').putImageData(difference, 0, 0);
  const blob = await canvas.convertToBlob({type: 'image/png'});
  const diff = await new Promise((done) => {
    const reader = new FileReader();
    reader.onload = () => done(reader.result);
    reader.readAsDataURL(blob);
  });
  return {shown, mean: total / (3 * count), share: large / count, worst, diff};
})
""" % {"large": TOLERANCE["large"]}

# Counts the input events the page has seen, so that a frame runs only once
# the browser has delivered the event before it.
COUNT_INPUT = """
window.inputSeen = 0;
for (const type of ['touchstart', 'touchmove', 'touchend', 'mousedown', 'mousemove', 'mouseup', 'keydown', 'keyup'])
  window.addEventListener(type, () => { ++window.inputSeen; }, true);
"""

# Loses the canvas's WebGL context and has it back, as a browser may.
LOSE_AND_RESTORE = """
new Promise((done) => {
  const canvas = document.getElementById('canvas');
  const lose = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
  canvas.addEventListener('webglcontextlost', () => setTimeout(() => lose.restoreContext(), 0), {once: true});
  canvas.addEventListener('webglcontextrestored', () => setTimeout(done, 0), {once: true});
  lose.loseContext();
})
"""

# The grown-up gate's question and where its answers are, when it shows.
GATE = """
(() => {
  const gate = document.getElementById('gate');
  if (gate.hidden) return null;
  return {question: gate.querySelector('p').textContent,
          answers: [...gate.querySelectorAll('button')].map((b) => {
            const r = b.getBoundingClientRect();
            return {text: b.textContent, x: r.x + r.width / 2, y: r.y + r.height / 2};
          })};
})()
"""

# Goes back in the browser's history and waits until the page heard it.
HISTORY_BACK_JS = """
new Promise((done) => {
  window.addEventListener('popstate', () => setTimeout(done, 0), {once: true});
  history.back();
})
"""


def frames(seconds):
    """The frames a headless wait of that long runs (rounded as it rounds)."""
    return int(math.floor(seconds * 60 + 0.5))


# Where the canvas lies on the page, and its drawing buffer's size.
CANVAS_PLACE = """
(() => {
  const canvas = document.getElementById('canvas');
  const r = canvas.getBoundingClientRect();
  return {x: r.x, y: r.y, width: r.width, height: r.height, pixels: [canvas.width, canvas.height]};
})()
"""


class BrowserPlayer:
    """Plays a recorded script on the page: touches and keys as the
    browser's own input events, frames by the page's stepped clock."""

    def __init__(self, page, out):
        self.page = page
        self.out = out
        self.pointer = "mouse"
        self.history_back = False
        self.seen = 0
        page.evaluate(COUNT_INPUT)
        self.canvas = page.evaluate(CANVAS_PLACE)

    def step(self, count=1):
        if count > 0:
            ran = self.page.evaluate(f"witchparty.step({count})")
            if ran != count:
                raise AssertionError(f"the page ran {ran} of {count} frames")

    def _delivered(self, events=1):
        self.seen += events
        self.page.wait_for(f"window.inputSeen >= {self.seen}", timeout=10, what="the input event to arrive")

    def resize(self, width, height):
        """The browser's window gets that size; the canvas is fitted anew."""
        scale = self.page.scale
        self.page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                       mobile=False)
        self.page.wait_for(f"innerWidth === {width} && innerHeight === {height}", what="the window's new size")
        self.page.evaluate("new Promise((done) => requestAnimationFrame(() => done()))")
        self.canvas = self.page.evaluate(CANVAS_PLACE)

    def finger(self, phase, x, y):
        """A touch or the mouse: phase "down", "move" or "up" at window
        pixels (origin bottom left), placed on the canvas where it lies."""
        c = self.canvas
        width, height = c["pixels"]
        css_x = c["x"] + x * c["width"] / width
        css_y = c["y"] + (height - y) * c["height"] / height
        if self.pointer == "touch":
            kind = {"down": "touchStart", "move": "touchMove", "up": "touchEnd"}[phase]
            points = [] if phase == "up" else [{"x": css_x, "y": css_y, "id": 1}]
            self.page.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
        else:
            kind = {"down": "mousePressed", "move": "mouseMoved", "up": "mouseReleased"}[phase]
            self.page.call("Input.dispatchMouseEvent", type=kind, x=css_x, y=css_y, button="left",
                           buttons=0 if phase == "up" else 1, clickCount=1)
        self._delivered()

    def back_key(self):
        for kind in ("keyDown", "keyUp"):
            self.page.call("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape",
                           windowsVirtualKeyCode=27, nativeVirtualKeyCode=27)
        self._delivered(2)

    def answer_gate(self, passing):
        """Answers the mail's question as a grown-up would, or turns it down."""
        gate = self.page.wait_for(GATE, timeout=10, what="the grown-up gate")
        with open(os.path.join(self.out, "browser-grown-up-gate.png"), "wb") as shot:
            shot.write(self.page.screenshot_png())  # the page with it, to look at
        left, right = map(int, re.search(r"(\d+) \u00d7 (\d+)", gate["question"]).groups())
        wanted = str(left * right) if passing else "Not now"
        button = next(b for b in gate["answers"] if b["text"] == wanted)
        for kind in ("mousePressed", "mouseReleased"):
            self.page.call("Input.dispatchMouseEvent", type=kind, x=button["x"], y=button["y"], button="left",
                           buttons=1 if kind == "mousePressed" else 0, clickCount=1)
        self._delivered(2)
        self.page.wait_for("document.getElementById('gate').hidden", timeout=10, what="the gate to close")

    def play(self, line, on_shot):
        """Plays one line of the desktop's script; a shot goes to on_shot(file)."""
        words = line.split()
        if not words:
            return
        command, numbers = words[0], words[1:]
        if line in (MOUSE, TOUCH):
            self.pointer = line[2:]
        elif line == HISTORY_BACK:
            self.history_back = True
        elif line == LOSE_CONTEXT:
            self.page.evaluate(LOSE_AND_RESTORE, timeout=20)
        elif line.startswith(WINDOW):
            self.resize(int(numbers[1]), int(numbers[2]))
        elif command == "wait":
            self.step(frames(float(numbers[0])))
        elif command in ("down", "move", "up"):
            self.finger(command, float(numbers[0]), float(numbers[1]))
            self.step()
        elif command == "tap":
            x, y = float(numbers[0]), float(numbers[1])
            self.finger("down", x, y)
            self.step()
            self.finger("up", x, y)
            self.step()
        elif command == "drag":
            x1, y1, x2, y2, seconds = map(float, numbers)
            count = max(frames(seconds), 1)
            self.finger("down", x1, y1)
            self.step()
            for i in range(1, count + 1):
                self.finger("move", x1 + (x2 - x1) * i / count, y1 + (y2 - y1) * i / count)
                self.step()
            self.finger("up", x2, y2)
            self.step()
        elif command == "key":
            if self.history_back:
                self.history_back = False
                self.page.evaluate(HISTORY_BACK_JS, timeout=10)
            else:
                self.back_key()
            self.step()
        elif command == "seed":
            self.page.evaluate(f"witchparty.seed({int(numbers[0])})")
        elif command == "gate":
            self.answer_gate(numbers[0] == "pass")
        elif command == "shot":
            on_shot(numbers[0])
        # Reports, "draw" and comments run no frames: nothing to play.


def matches(result):
    """Whether a comparison lies within the tolerance."""
    return "size" not in result and result["mean"] <= TOLERANCE["mean"] and result["share"] <= TOLERANCE["share"]


def save_data_url(url, path):
    with open(path, "wb") as out:
        out.write(base64.b64decode(url.split(",", 1)[1]))


def png_size(path):
    """Width and height from a PNG file's header."""
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


@unittest.skipUnless(find_chromium(), "no chromium (tools/setup installs Debian's chromium)")
@unittest.skipUnless(os.path.isfile(os.path.join(PAGE, "witchparty.wasm")), f"no web page built in {PAGE}")
class BrowserAgainstDesktop(unittest.TestCase):
    def setUp(self):
        os.makedirs(OUT, exist_ok=True)

    def open_page(self, browser, url, size=(WIDTH, HEIGHT, 1), prepare=None):
        """A new tab at the address, once its game runs; `prepare(page)` first, before it is opened."""
        page = browser.new_page(*size)
        if prepare:
            prepare(page)
        page.navigate(url)
        page.wait_for("witchparty.running || witchparty.problem", timeout=60, what="the game to start")
        self.assertIsNone(page.evaluate("witchparty.problem"))
        return page

    def play_both(self, name, journey_of, browser, url, window=(WIDTH, HEIGHT), page_size=(WIDTH, HEIGHT, 1),
                  prepare=None):
        """Plays the journey on the desktop in a window of that size, then
        the same on a stepped page of `page_size` (points wide and high,
        pixels a point, `prepare` as for open_page); gives the page and
        each moment's comparison."""
        out = os.path.join(OUT, name)
        os.makedirs(out, exist_ok=True)
        args = [] if window == (WIDTH, HEIGHT) else ["--window", f"{window[0]}x{window[1]}"]
        with DesktopRun(witchbot.default_program(), os.path.join(out, "desktop"), name="desktop", record=True,
                        seed=7, args=args) as game:
            journey_of(game)
            script = game.script_path
        page = self.open_page(browser, url + "?stepped&mute&verbose", page_size, prepare)
        player = BrowserPlayer(page, out)
        moments = []

        def compare(reference):
            with open(reference, "rb") as f:
                result = page.evaluate(f"{COMPARE}({base64.b64encode(f.read()).decode()!r})", timeout=60)
            shot = os.path.basename(reference).replace("desktop-", "browser-")
            save_data_url(result.pop("shown"), os.path.join(out, shot))
            difference = result.pop("diff", None)
            if difference and not matches(result):
                save_data_url(difference, os.path.join(out, shot.replace(".png", "-difference.png")))
            moments.append((shot, result))

        with open(script) as lines:
            for line in lines:
                player.play(line.strip(), compare)
        report = "\n".join(f"  {shot}: {result}" for shot, result in moments)
        print(f"\n{name}, the browser against the desktop (tolerance {TOLERANCE}):\n{report}")
        for shot, result in moments:
            with self.subTest(moment=shot):
                self.assertTrue(matches(result), f"{shot} differs from the desktop's: {result}")
        return page, [shot for shot, _ in moments]

    def test_a_photo_journey_looks_as_on_the_desktop_and_the_photo_downloads(self):
        downloads = tempfile.mkdtemp(prefix="witchparty-downloads-")
        with serve(PAGE) as url, Chromium(os.path.join(OUT, "chromium-photo.log")) as browser:
            browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
            page, moments = self.play_both("photo", photo_journey, browser, url)
            console = page.console()
        self.assertEqual(len(moments), 8, moments)
        # Saved, then mailed past the gate: the photo downloads once, as a
        # PNG of the window's size, and the mail names it.
        photos = os.listdir(downloads)
        self.assertEqual(len(photos), 1, photos)
        self.assertRegex(photos[0], r"^witchparty-\d{8}-\d{6}\.png$")
        self.assertEqual(png_size(os.path.join(downloads, photos[0])), (WIDTH, HEIGHT))
        mail = [line for line in console if "mailto:" in line]
        self.assertEqual(len(mail), 1, console)
        self.assertIn("My%20Witch%20Party%20photo", mail[0])
        self.assertIn(photos[0], mail[0])
        problems = [line for line in console if line.startswith(("warning/", "error/", "uncaught"))]
        self.assertEqual(problems, [])
        # Escape and the browser's back button each were the back key, whose
        # quit question the page does not ask.
        self.assertEqual(sum("showMessage: no quit question" in line for line in console), 2, console)
        # The photo frame hides the banner and, closed, shows it and an
        # interstitial: each only a line in the log.
        for call in ("hideAdmobJNI", "showAdmobJNI", "showChartBoostJNI"):
            self.assertIn(f"debug/host: {call}: no advertising on this host", console)

    def test_on_a_tablet_the_layouts_fit_as_on_the_desktop_and_a_resized_window_still_plays(self):
        with serve(PAGE) as url, Chromium(os.path.join(OUT, "chromium-tablet.log")) as browser:
            page, moments = self.play_both("tablet", tablet_journey, browser, url, TABLET, TABLET_PAGE)
            # The canvas keeps its pixels and shows as large as fits, its
            # sides in proportion, in the middle of the taller window.
            place = page.evaluate(CANVAS_PLACE)
        self.assertEqual(len(moments), 4, moments)
        self.assertEqual(place["pixels"], list(TABLET))
        self.assertEqual((place["x"], place["y"], place["width"], place["height"]), (0, 50, 640, 400))

    def test_once_visited_the_page_starts_and_plays_without_a_network(self):
        with PageServer(PAGE) as server, Chromium(os.path.join(OUT, "chromium-offline.log")) as browser:
            first = self.open_page(browser, server.url)
            cache, kept = kept_page.keep(first, len(os.listdir(PAGE)) - 1)
            print(f"\nkept after the first visit: {kept}")
            answers = [kept_page.switch_off_network(first)]
            server.stop()  # and the port refuses, as on a machine without a network
            first.navigate(server.url)  # the same tab reloaded
            first.wait_for("witchparty.running || witchparty.problem", timeout=60, what="the game to start")
            self.assertIsNone(first.evaluate("witchparty.problem"))
            page, moments = self.play_both("offline", offline_journey, browser, server.url,
                                           prepare=lambda tab: answers.append(kept_page.switch_off_network(tab)))
            print(f"Network.emulateNetworkConditions offline: {answers}")
            self.assertEqual(page.evaluate(kept_page.CACHES), kept)
        self.assertEqual(moments, ["browser-01-splash.png", "browser-02-title.png", "browser-03-street.png"])

    def test_the_page_runs_on_animation_frames_with_sound(self):
        with serve(PAGE) as url, Chromium(os.path.join(OUT, "chromium-running.log")) as browser:
            page = self.open_page(browser, url)
            page.wait_for("witchparty.firstFrame", timeout=30, what="the first frame")
            time.sleep(1)
            self.assertGreater(page.evaluate("witchparty.frameTimes().frames"), 0)
            # The title's music plays through Web Audio (web_audio.js keeps the plays).
            page.wait_for("Object.values(wpAudio.plays).some((p) => p.music && p.source)", timeout=20,
                          what="the title's music to play")
            self.assertEqual(page.evaluate("wpAudio.context.state"), "running")
            problems = [line for line in page.console() if line.startswith(("warning/", "error/", "uncaught"))]
            self.assertEqual(problems, [])


    def test_a_browser_without_webgl_is_told_on_the_page(self):
        with serve(PAGE) as url, Chromium(os.path.join(OUT, "chromium-no-webgl.log"), flags=["--disable-webgl"]) as b:
            page = b.new_page(WIDTH, HEIGHT)
            page.navigate(url)
            problem = page.wait_for("witchparty.problem", timeout=60, what="the page to say why it cannot start")
            self.assertIn("WebGL", problem)
            self.assertIn(problem, page.evaluate("document.getElementById('message').textContent"))


if __name__ == "__main__":
    unittest.main()
