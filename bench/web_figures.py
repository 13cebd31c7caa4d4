#!/usr/bin/env python3
"""The web page's figures, measured in headless Chromium on SwiftShader
(no GPU), the page served on 127.0.0.1:

- page load to first frame: the page's own note of it (the time from the
  start of navigation), over several fresh loads;
- download size: what the browser fetches (page, script, WebAssembly, asset
  package), as served and as a server compressing with gzip would send it;
- frame time in the street: our own time per frame (the game's step and its
  WebGL calls) and the frames run a second, on the real animation-frame loop.

Usage: bench/web_figures.py [--page build-web/www] [--loads 5] [--seconds 5]
(build the page first: cmake --workflow --preset web).
"""

import argparse
import gzip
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


# Counts the animation frames the browser offers the page.
COUNT_ANIMATION_FRAMES = """
window.animationFrames = 0;
(function count() { ++window.animationFrames; requestAnimationFrame(count); })();
"""


def download_sizes(page):
    sizes = {}
    for name in sorted(os.listdir(page)):
        with open(os.path.join(page, name), "rb") as f:
            data = f.read()
        sizes[name] = (len(data), len(gzip.compress(data, 6)))
    return sizes


def title_witch_point():
    """Where the title's witch is touched, from the desktop's headless run."""
    with witchbot.start("web-figures") as game:
        witch = game.until("the title's witch", journey.title_witch, timeout=10)
        return round(witch.centre[0]), round(witch.centre[1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page", default=os.path.join(ROOT, "build-web", "www"))
    parser.add_argument("--loads", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=5)
    args = parser.parse_args()

    print("download size (bytes as served / gzip -6):")
    total = [0, 0]
    for name, (plain, packed) in download_sizes(args.page).items():
        print(f"  {name:22} {plain:>10,} {packed:>10,}")
        total = [total[0] + plain, total[1] + packed]
    print(f"  {'all':22} {total[0]:>10,} {total[1]:>10,}")

    witch = title_witch_point()
    log = os.path.join(ROOT, "build", "web-figures-chromium.log")
    with serve(args.page) as url, Chromium(log) as browser:
        firsts = []
        for _ in range(args.loads):
            page = browser.new_page(WIDTH, HEIGHT)
            # Fresh: past the service worker that keeps the page after the first load.
            page.call("Network.enable")
            page.call("Network.setBypassServiceWorker", bypass=True)
            page.navigate(url + "?mute")
            firsts.append(page.wait_for("witchparty.firstFrame", timeout=60))
            page.call("Page.close")
        print(f"page load to first frame: median {statistics.median(firsts):.0f} ms "
              f"(of {', '.join(f'{t:.0f}' for t in firsts)} ms)")

        page = browser.new_page(WIDTH, HEIGHT)
        page.navigate(url + "?mute")
        page.wait_for("witchparty.firstFrame", timeout=60)
        time.sleep(4)  # the splash, and the title's witch coming in
        x, y = witch[0], HEIGHT - witch[1]
        for kind in ("mousePressed", "mouseReleased"):
            page.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)
        time.sleep(3)  # the street comes in
        page.evaluate(COUNT_ANIMATION_FRAMES)
        page.evaluate("witchparty.frameTimes()")
        started = time.monotonic()
        time.sleep(args.seconds)
        times = page.evaluate("witchparty.frameTimes()")
        offered = page.evaluate("window.animationFrames")
        elapsed = time.monotonic() - started
        shot = os.path.join(ROOT, "build", "web-figures-street.png")
        with open(shot, "wb") as f:
            f.write(page.screenshot_png())
        print(f"frame time in the street: mean {times['meanMs']:.2f} ms, worst {times['worstMs']:.2f} ms; "
              f"{times['frames'] / elapsed:.1f} frames a second run, of {offered / elapsed:.1f} animation frames "
              f"the browser offered (screenshot {shot})")


if __name__ == "__main__":
    main()
