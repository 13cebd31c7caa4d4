"""The page as an app on a tablet's home screen, in headless Chromium: its
manifest and icons make it installable; a second visit takes nothing big
from the network; a rebuilt page replaces the kept one as a whole; the
loading figure moves and a refused download offers to try again; and on a
touch screen the first touch asks for full screen. (Playing the kept page
offline is played against the desktop in test_browser.)

What the browser answered goes to the test's output; pictures to WEB_OUT.
"""

import os
import re
import shutil
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "webhost"))

import kept_page  # noqa: E402
import make_site  # noqa: E402
from cdp import Chromium, find_chromium  # noqa: E402
from page_server import PageServer  # noqa: E402

PAGE = os.environ.get("WEB_PAGE", os.path.join(ROOT, "build-web", "www"))
OUT = os.environ.get("WEB_OUT", os.path.join(ROOT, "build", "web"))
WIDTH, HEIGHT = 1024, 768
BIG_FILES = ("witchparty.wasm", "witchparty.data")

RUNNING = "witchparty.running || witchparty.problem"

# The size of each picture the page links to (favicon, apple-touch-icon) and
# of each icon its manifest lists, as the browser decodes them.
LINKED_PICTURES = """
(async () => {
  const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
  const sources = [...document.querySelectorAll('link[rel=icon], link[rel=apple-touch-icon]')].map((l) => l.href)
    .concat(manifest.icons.map((icon) => new URL(icon.src, location.href).href));
  const sizes = {};
  for (const source of sources) {
    const picture = new Image();
    picture.src = source;
    await picture.decode();
    sizes[source.split('/').pop()] = [picture.naturalWidth, picture.naturalHeight];
  }
  return sizes;
})()
"""

# Where an element is on the page and whether it shows there.
PLACE = """
((selector) => {
  const element = document.querySelector(selector);
  const r = element.getBoundingClientRect();
  const shown = r.width > 0 && r.height > 0 && r.left >= 0 && r.top >= 0 && r.right <= innerWidth &&
                r.bottom <= innerHeight && (element.tagName !== 'IMG' || element.naturalWidth > 0);
  return {x: r.x + r.width / 2, y: r.y + r.height / 2, shown};
})
"""


# Asks for the page's new worker and waits until it is installed or given up; its state.
NEW_WORKER_ENDS = """
(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  await registration.update().catch(() => {});
  const worker = registration.installing || registration.waiting;
  if (!worker) return 'no new worker';
  const ended = () => worker.state === 'installed' || worker.state === 'redundant';
  if (!ended()) await new Promise((done) => worker.addEventListener('statechange', () => ended() && done()));
  return worker.state;
})()
"""


def site_files(folder):
    """How many files the worker keeps: every file of the site but itself."""
    return len([name for name in os.listdir(folder) if name != make_site.WORKER])


@unittest.skipUnless(find_chromium(), "no chromium (tools/setup installs Debian's chromium)")
@unittest.skipUnless(os.path.isfile(os.path.join(PAGE, "witchparty.wasm")), f"no web page built in {PAGE}")
class HomeScreenPage(unittest.TestCase):
    def setUp(self):
        os.makedirs(OUT, exist_ok=True)

    def browser(self, name):
        return Chromium(os.path.join(OUT, f"chromium-{name}.log"))

    def visit(self, browser, url, size=(WIDTH, HEIGHT), prepare=None):
        page = browser.new_page(*size)
        if prepare:
            prepare(page)
        page.navigate(url)
        page.wait_for(RUNNING, timeout=60, what="the game to start")
        self.assertIsNone(page.evaluate("witchparty.problem"))
        return page

    def test_the_manifest_and_icons_make_the_page_installable(self):
        with PageServer(PAGE) as server, self.browser("install") as browser:
            page = self.visit(browser, server.url)
            kept_page.keep(page, site_files(PAGE))
            manifest = page.call("Page.getAppManifest")
            installability = page.call("Page.getInstallabilityErrors")
            pictures = page.evaluate(LINKED_PICTURES)
        print(f"\nPage.getAppManifest: url {manifest['url']}, errors {manifest['errors']}")
        print(f"Page.getInstallabilityErrors: {installability}")
        print(f"linked pictures: {pictures}")
        self.assertEqual(manifest["errors"], [])
        self.assertEqual(installability, {"installabilityErrors": []})
        self.assertEqual(pictures, {"web_icon48.png": [48, 48], "web_apple_touch_icon180.png": [180, 180],
                                    "web_icon192.png": [192, 192], "web_icon512.png": [512, 512],
                                    "web_icon_maskable512.png": [512, 512]})

    def test_a_second_visit_takes_no_big_file_from_the_network(self):
        with PageServer(PAGE) as server, self.browser("second-visit") as browser:
            kept_page.keep(self.visit(browser, server.url), site_files(PAGE))
            server.taken()
            page = self.visit(browser, server.url, prepare=lambda tab: tab.call("Network.enable"))
            responses = {e["params"]["response"]["url"].rsplit("/", 1)[-1]: e["params"]["response"]
                         for e in browser.events("Network.responseReceived", 0.5)}
            asked = server.taken()
        log = {name: {k: r.get(k) for k in ("status", "fromServiceWorker", "encodedDataLength")}
               for name, r in responses.items()}
        print(f"\nsecond visit, Network.responseReceived: {log}\nasked of the server: {asked}")
        for name in BIG_FILES:
            self.assertNotIn(name, asked)
            self.assertTrue(log[name]["fromServiceWorker"], log[name])
        self.assertTrue(set(asked) <= {"service-worker.js"}, asked)

    def test_a_rebuilt_page_replaces_the_kept_one_whole(self):
        site = tempfile.mkdtemp(prefix="witchparty-site-")
        try:
            shutil.copytree(PAGE, site, dirs_exist_ok=True)
            with PageServer(site) as server, self.browser("rebuilt") as browser:
                page = self.visit(browser, server.url)
                old, _ = kept_page.keep(page, site_files(site))
                # The build again, with one asset changed.
                with open(os.path.join(site, "web_icon48.png"), "ab") as icon:
                    icon.write(b"changed")
                make_site.write_worker(site)
                with open(os.path.join(site, make_site.WORKER)) as worker:
                    new = re.search(r'const CACHE = "([^"]+)"', worker.read()).group(1)
                self.assertNotEqual(new, old)
                # Caught in the middle of putting it on the server, the file is neither: the
                # new worker keeps nothing, and the old build stays whole.
                icon_path = os.path.join(site, "web_icon48.png")
                with open(icon_path, "rb") as icon:
                    rebuilt_icon = icon.read()
                with open(icon_path, "ab") as icon:
                    icon.write(b"half")
                page.navigate(server.url)
                page.wait_for(RUNNING, timeout=60, what="the game to start")
                mixed = page.evaluate(NEW_WORKER_ENDS, timeout=60)
                mixed_caches = page.evaluate(kept_page.CACHES)
                with open(icon_path, "wb") as icon:
                    icon.write(rebuilt_icon)
                # The next visit runs the old build, whose game tells the new one to take over.
                page.navigate(server.url)
                page.wait_for(RUNNING, timeout=60, what="the game to start")
                page.wait_for(f"caches.has({new!r})", timeout=60, what="the new build's cache")
                page.wait_for(f"caches.keys().then((k) => k.length === 1 && k[0] === {new!r})", timeout=30,
                              what="the old cache to go")
                caches = page.evaluate(kept_page.CACHES)
                server.taken()
                page.navigate(server.url)
                page.wait_for(RUNNING, timeout=60, what="the game to start")
                served = page.evaluate("fetch('web_icon48.png').then((r) => r.arrayBuffer()).then((b) => b.byteLength)")
                asked = server.taken()
        finally:
            shutil.rmtree(site, ignore_errors=True)
        print(f"\na file that is not the new build's: the new worker {mixed}, caches {mixed_caches}")
        print(f"rebuilt: cache {old} -> {new}; caches after the update: {caches}; "
              f"the changed icon served with {served} bytes; asked of the server then: {asked}")
        self.assertEqual((mixed, mixed_caches), ("redundant", {old: site_files(PAGE)}))
        self.assertEqual(caches, {new: site_files(PAGE)})
        self.assertEqual(served, os.path.getsize(os.path.join(PAGE, "web_icon48.png")) + len(b"changed"))
        self.assertNotIn("web_icon48.png", asked)

    def test_the_loading_figure_moves_and_a_refused_download_offers_to_try_again(self):
        with PageServer(PAGE) as server, self.browser("loading") as browser:
            # At 4 MB a second the download takes about three seconds.
            def slow(tab):
                tab.call("Network.enable")
                tab.call("Network.emulateNetworkConditions", offline=False, latency=20,
                         downloadThroughput=4 * 1024 * 1024, uploadThroughput=-1)
            page = browser.new_page(WIDTH, HEIGHT)
            slow(page)
            page.navigate(server.url)
            figures = []
            while True:
                running = page.evaluate("witchparty.running")
                # Once running, the loading screen is hidden with the last figure it showed.
                figure = page.evaluate("document.getElementById('figure').textContent")
                if figure and figure not in figures:
                    figures.append(figure)
                if running:
                    break
                time.sleep(0.1)
            print(f"\nthe loading figure: {figures}")
            shares = [int(f.split(" %")[0]) for f in figures if " %" in f]
            self.assertGreaterEqual(len(shares), 4, figures)
            self.assertEqual(shares, sorted(shares))
            self.assertEqual(shares[-1], 100)
            self.assertRegex(figures[-1], r"^100 %\u2003(\d+\.\d) of \1 MB$")

        with PageServer(PAGE) as server, self.browser("refused") as browser:
            server.refuse("witchparty.data")
            page = browser.new_page(640, 360)  # a phone on its side: everything in view
            page.navigate(server.url)
            problem = page.wait_for("witchparty.downloadProblem", timeout=30, what="the failed download")
            page.wait_for("document.querySelector('#download-failed > img').complete", timeout=10)
            with open(os.path.join(OUT, "download-failed.png"), "wb") as shot:
                shot.write(page.screenshot_png())
            places = {selector: page.evaluate(f"{PLACE}({selector!r})")
                      for selector in ("#download-failed > img", "#download-failed p", "#try-again img")}
            bar_shown = page.evaluate("getComputedStyle(document.getElementById('bar')).display !== 'none'")
            server.refused.clear()
            button = places["#try-again img"]
            for kind in ("mousePressed", "mouseReleased"):
                page.call("Input.dispatchMouseEvent", type=kind, x=button["x"], y=button["y"], button="left",
                          buttons=1 if kind == "mousePressed" else 0, clickCount=1)
            page.wait_for(RUNNING, timeout=60, what="the game to start after trying again")
            started = page.evaluate("witchparty.problem === null && witchparty.running")
        print(f"refused: {problem}; shown: {places}; the game ran after trying again: {started}")
        self.assertIn("witchparty.data", problem)
        self.assertIn("503", problem)
        for selector, place in places.items():
            self.assertTrue(place["shown"], f"{selector} is not in view: {place}")
        self.assertFalse(bar_shown)
        self.assertTrue(started)

    def test_on_a_touch_screen_the_first_touch_asks_for_full_screen_and_leaving_it_plays_on(self):
        def touch_screen(tab):
            tab.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

        def touch(page):
            for kind, points in (("touchStart", [{"x": 500, "y": 400}]), ("touchEnd", [])):
                page.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

        with PageServer(PAGE) as server, self.browser("full-screen") as browser:
            page = self.visit(browser, server.url, prepare=touch_screen)
            page.call("Input.dispatchMouseEvent", type="mousePressed", x=500, y=400, button="left", buttons=1,
                      clickCount=1)
            page.call("Input.dispatchMouseEvent", type="mouseReleased", x=500, y=400, button="left", buttons=0,
                      clickCount=1)
            after_mouse = page.evaluate("witchparty.fullScreen || null")
            touch(page)
            state = page.wait_for("witchparty.fullScreen && witchparty.fullScreen.fullScreen !== 'asked' && "
                                  "witchparty.fullScreen.landscape !== 'asked' && witchparty.fullScreen",
                                  timeout=10, what="the browser's answer")
            full = page.evaluate("document.fullscreenElement === document.documentElement")
            page.evaluate("document.exitFullscreen()")
            page.wait_for("document.fullscreenElement === null", timeout=10, what="full screen to end")
            # The game plays on: frames keep coming (counted until there are
            # enough, so a busy machine's slower frames do not fail it).
            page.evaluate("witchparty.frameTimes()")
            frames, waited = 0, time.monotonic()
            while frames <= 10 and time.monotonic() - waited < 20:
                time.sleep(0.1)
                frames += page.evaluate("witchparty.frameTimes().frames")
            played = time.monotonic() - waited
            touch(page)
            time.sleep(0.2)
            asked_again = page.evaluate("document.fullscreenElement !== null")
        print(f"\nafter a click: {after_mouse}; after the first touch: {state}, full screen {full}; "
              f"frames out of full screen: {frames} in {played:.1f} s; asked again: {asked_again}")
        self.assertIsNone(after_mouse)
        self.assertEqual(state["fullScreen"], "granted")
        self.assertTrue(full)
        self.assertGreater(frames, 10)
        self.assertFalse(asked_again)


if __name__ == "__main__":
    unittest.main()
