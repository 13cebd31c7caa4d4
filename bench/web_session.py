#!/usr/bin/env python3
"""A whole session of the web page in headless Chromium (SwiftShader, no
GPU), as a player goes and as the desktop's session benchmark goes
(BM_Session in bench/bench_screens.cpp): the title, the street, then twice
the kitchen, the yard and the shop entered by their houses and left by the
back button, the party house's dialog, whose button leads to the decorating
room through the loading picture, and the party by its house; then the yard
once more, from it by its menu's home button to the title, and the street
once more. The run starts as if the yard, the food and the invitation were
done, the decorating not yet (witchparty.set, as the desktop's benchmark
sets the flags), and the decorating is undone again while the shop shows,
so that the party house asks for it by its dialog in each round. Each stop
is asked for by the browser's own mouse events at the places the desktop's
headless run shows, on the real animation frames.

Measured in the page, for every animation frame: our CPU (performance.now()
around the frame's callback: the game's step and its WebGL calls) and the
wall time (from its callback to the next frame's). Printed: median and
worst of each, the frames over 16.7 ms and over 33 ms (for the wall time,
which comes in whole display intervals give or take the browser's jitter:
over 1.5 and 2.5 intervals, a frame or two frames missed),
and for each stop the worst frame from the touch that asked for it until
the next touch. Several pages (--page, once for each) are measured in turn,
alternating, --runs times each: a page built before a change and one built
after, measured in the same run.

Usage: bench/web_session.py [--page build-web/www] [--page OTHER] [--runs 3]
(build the page first: cmake --workflow --preset web; the places come from
the desktop program, build/witchparty or $WITCHPARTY).
"""

import argparse
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

import journey  # noqa: E402
import witchbot  # noqa: E402
from cdp import Chromium  # noqa: E402
from page_server import serve  # noqa: E402

WIDTH, HEIGHT = witchbot.WINDOW
INTERVAL_MS = 1000 / 60

# Kept in the page before its own scripts run: when each animation frame's
# callbacks began and the CPU they took, and the stops asked for.
MEASURE_FRAMES = """
(() => {
  const request = window.requestAnimationFrame.bind(window);
  window.wpSession = {frames: [], marks: []};
  window.requestAnimationFrame = (callback) => request((stamp) => {
    const start = performance.now();
    callback(stamp);
    window.wpSession.frames.push([stamp, performance.now() - start]);
  });
})();
"""

# Rooms entered by their houses, and how long the player stays in each.
HOUSES = ("kitchen", "yard", "shop")
STAY = 2.0  # seconds on each screen once it has come, as the desktop's session benchmark stays

# How the run starts: as if the player had done all but the decorating, with
# food for the party (the flags and counters of the headless "set").
PROGRESS = {"isAllClean": 1, "isFoodEnough": 1, "isNoFoodAlert": 1, "isInArray": 0,
            "_dangaoCount": 5, "_bingjilingCount": 5, "_quqiCount": 5, "_guozhCount": 5, "_chayeCount": 5}
UNDECORATED = {"isInArray": 0}  # the party house asks for the decorating again


def centre(thing):
    x, y = thing.centre
    return round(x), round(y)


def places():
    """Where the player touches, from the desktop's headless run in a window
    of the page's size, and how long (game seconds) each change takes there."""
    found = {"changes": {}}
    with witchbot.start("web-session") as game:
        for name, value in PROGRESS.items():
            game.command(f"set {name} {value}")
        game.until("the title's witch", journey.title_witch, timeout=10)
        game.wait(1)
        found["witch"] = centre(game.until("the title's witch", journey.title_witch))
        game.tap(found["witch"])
        street = game.until("the street", journey.on_street, timeout=3)
        for house in HOUSES + ("party",):
            found[house] = centre(street.one(journey.HOUSES[house]))

        def enter(house, touch):
            """Into a room; its back button's place and how long it took to come."""
            game.tap(touch)
            waited = 0.0
            while not game.scene().first(picture=journey.BACK_BUTTON):
                game.wait(0.1)
                waited += 0.1
            found[f"{house} back"] = centre(game.scene().first(picture=journey.BACK_BUTTON))
            found["changes"][house] = waited

        for house in HOUSES:
            enter(house, found[house])
            journey.leave(game, shots=False)
        game.tap(found["party"])

        def button(scene):
            return next((scene.one(n) for n in journey.DIALOG_BUTTONS if scene.shown(n)), None)

        game.until("the party house's dialog", button, timeout=2)
        game.wait(1)  # it grows in
        found["dialog button"] = centre(button(game.scene()))
        enter("dialog", found["dialog button"])
        game.until("a room after the dialog", journey.in_room, timeout=3)
        journey.require(game, "the dialog's button leads to the decorating room", game.progress()["flags"]["isInArray"])
        journey.leave(game, shots=False)
        enter("party", found["party"])
        journey.require(game, "the party house opens the party", game.scene().first(picture=journey.BACK_BUTTON))
        journey.leave(game, shots=False)
        game.tap(found["yard"])
        found["menu toggle"] = centre(game.until("the menu's toggle", lambda s: s.first(picture=journey.MENU_TOGGLE)))
        game.tap(found["menu toggle"])
        game.wait(1.2)
        found["home"] = centre(game.until("the home button", lambda s: s.first(picture=journey.HOME_BUTTON)))
    return found


class Session:
    """The session played on one page."""

    def __init__(self, page, at, shots=None):
        self.page = page
        self.at = at
        self.shots = shots  # a folder for a screenshot at each stop, to look at (costs frames)
        self.count = 0

    def shot(self, name):
        if self.shots:
            self.count += 1
            with open(os.path.join(self.shots, f"{self.count:02d}-{name}.png"), "wb") as f:
                f.write(self.page.screenshot_png())

    def touch(self, point, stop=None):
        """Mouse down and up at a point of the desktop's view (origin bottom
        left); `stop` marks the frames from here on as that stop's."""
        if stop:
            self.shot(f"before {stop}")
            self.page.evaluate(f"window.wpSession.marks.push([performance.now(), {stop!r}])")
        x, y = point[0], HEIGHT - point[1]
        for kind in ("mousePressed", "mouseReleased"):
            self.page.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                           buttons=1 if kind == "mousePressed" else 0, clickCount=1)

    def set(self, progress):
        """Sets flags and counters of the run's progress, as a headless script's "set"."""
        if self.page.evaluate("typeof witchparty.set") != "function":
            raise SystemExit("the page has no witchparty.set to start the run as if played (a build before it?)")
        for name, value in progress.items():
            problem = self.page.evaluate(f"witchparty.set({name!r}, {value})")
            if problem:
                raise SystemExit(f"the page's witchparty.set: {problem}")

    def room(self, house):
        """Into a room by its house, a while there, and back to the street."""
        at = self.at
        self.touch(at[house], house)
        time.sleep(1 + at["changes"][house] + STAY)
        if house == "shop":
            self.set(UNDECORATED)  # before the street is built again
        self.touch(at[f"{house} back"], "street")
        time.sleep(1 + STAY)

    def play(self):
        at = self.at
        self.set(PROGRESS)
        time.sleep(5)  # the splash, then the title's witch comes in and settles
        self.touch(at["witch"], "street")
        time.sleep(2 + STAY)
        for _ in range(2):
            for house in HOUSES:
                self.room(house)
            self.touch(at["party"], "party house's dialog")
            time.sleep(2)
            self.touch(at["dialog button"], "decorating (loading picture)")
            time.sleep(1 + at["changes"]["dialog"] + STAY)
            self.touch(at["dialog back"], "street")
            time.sleep(1 + STAY)
            self.room("party")
        self.touch(at["yard"], "yard")
        time.sleep(1 + at["changes"]["yard"] + STAY)
        self.touch(at["menu toggle"])
        time.sleep(1.5)
        self.touch(at["home"], "title")
        time.sleep(3 + STAY)
        self.touch(at["witch"], "street")
        time.sleep(2 + STAY)
        return self.page.evaluate("window.wpSession")


def figures(session):
    """Per frame (CPU ms, wall ms) and per stop (name, worst CPU, worst wall)."""
    frames = session["frames"]
    # A frame's wall time: until the next frame replaced it on the screen.
    rows = [(frames[i][0], frames[i][1], frames[i + 1][0] - frames[i][0]) for i in range(len(frames) - 1)]
    marks = [[0, "splash and title"]] + session["marks"] + [[float("inf"), None]]
    stops = []
    for (start, name), (end, _) in zip(marks, marks[1:]):
        within = [r for r in rows if start <= r[0] < end]
        stops.append((name, max((r[1] for r in within), default=0), max((r[2] for r in within), default=0)))
    return [(cpu, wall) for _, cpu, wall in rows], stops


def summary(frames):
    cpu = [c for c, _ in frames]
    wall = [w for _, w in frames]
    return {
        "frames": len(frames),
        "cpu median": statistics.median(cpu), "cpu worst": max(cpu),
        "cpu over 16.7": sum(c > INTERVAL_MS for c in cpu), "cpu over 33": sum(c > 2 * INTERVAL_MS for c in cpu),
        "wall median": statistics.median(wall), "wall worst": max(wall),
        # A frame shown a display interval late (its wall time two intervals, less the browser's jitter).
        "wall over 16.7": sum(w > INTERVAL_MS * 1.5 for w in wall),
        "wall over 33": sum(w > INTERVAL_MS * 2.5 for w in wall),
    }


def run(page_folder, at, log, shots=None):
    with serve(page_folder) as url, Chromium(log) as browser:
        page = browser.new_page(WIDTH, HEIGHT)
        page.call("Page.addScriptToEvaluateOnNewDocument", source=MEASURE_FRAMES)
        page.navigate(url + "?mute")
        page.wait_for("witchparty.running || witchparty.problem", timeout=60, what="the game to start")
        if page.evaluate("witchparty.problem"):
            raise SystemExit(f"{page_folder}: {page.evaluate('witchparty.problem')}")
        session = Session(page, at, shots).play()
        problems = [line for line in page.console() if line.startswith(("warning/", "error/", "uncaught"))]
    return figures(session), problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page", action="append", help="a built page's folder (default build-web/www); again for more")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--shots", action="store_true", help="a screenshot at each stop (costs frames)")
    args = parser.parse_args()
    pages = args.page or [os.path.join(ROOT, "build-web", "www")]
    at = places()
    print(f"the desktop's places: {at}")
    out = os.path.join(ROOT, "build", "web-session")
    os.makedirs(out, exist_ok=True)
    results = {p: [] for p in pages}
    for n in range(args.runs):
        for i, folder in enumerate(pages):
            tag = f"page{i + 1}-run{n + 1}"
            shots = os.path.join(out, tag) if args.shots else None
            if shots:
                os.makedirs(shots, exist_ok=True)
            (frames, stops), problems = run(folder, at, os.path.join(out, f"chromium-{tag}.log"), shots)
            results[folder].append((summary(frames), stops))
            print(f"{tag} ({folder}): {summary(frames)}" + (f"; {len(problems)} warnings" if problems else ""))
    for i, folder in enumerate(pages):
        print(f"\npage {i + 1}: {folder}")
        runs = results[folder]
        for key in runs[0][0]:
            values = " / ".join(f"{r[0][key]:.2f}" if isinstance(r[0][key], float) else str(r[0][key]) for r in runs)
            print(f"  {key:16} {values}")
        print("  worst frame of each change, CPU ms (wall ms), run by run:")
        for s, (name, *_rest) in enumerate(runs[0][1]):
            values = " / ".join(f"{r[1][s][1]:.1f} ({r[1][s][2]:.1f})" for r in runs)
            print(f"    {s + 1:02d} {name:34} {values}")


if __name__ == "__main__":
    main()
