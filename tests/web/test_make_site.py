"""webhost/make_site.py on a small site of its own (no browser, no
emscripten): the page filled in, the manifest, the service worker's list of
files with their hashes and a cache name that follows them, and a clear
message for what is missing."""

import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TOOL = os.path.join(ROOT, "webhost", "make_site.py")
PAGE_FILES = ["full_screen.js", "page_loader.js"]
PICTURES = ["web_icon48.png", "web_icon192.png", "web_icon512.png", "web_icon_maskable512.png",
            "web_apple_touch_icon180.png", "web_download_failed.png", "web_try_again.png"]
GAME_FILES = {"witchparty.js": b"game", "witchparty.wasm": b"\0asm....", "witchparty-data.js": b"package",
              "witchparty.data": b"assets" * 100}


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


class MakeSite(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="witchparty-site-")
        self.site = os.path.join(self.folder.name, "www")
        self.assets = os.path.join(self.folder.name, "assets")
        os.makedirs(self.site)
        os.makedirs(self.assets)
        for name, data in GAME_FILES.items():
            write(os.path.join(self.site, name), data)
        for name in PICTURES:
            write(os.path.join(self.assets, name), name.encode())

    def tearDown(self):
        self.folder.cleanup()

    def make(self):
        args = [sys.executable, TOOL, "--site", self.site, "--assets", self.assets,
                "--sources", os.path.join(ROOT, "assets")] + [f"--page-file={name}" for name in PAGE_FILES]
        return subprocess.run(args, capture_output=True, text=True)

    def worker(self):
        text = read(os.path.join(self.site, "service-worker.js"))
        cache = re.search(r'const CACHE = "([^"]+)";', text).group(1)
        files = json.loads(re.search(r"const FILES = (\{.*?\});", text, re.S).group(1))
        return cache, files

    def test_the_site_is_filled_in_and_its_worker_keeps_every_file_by_its_hash(self):
        done = self.make()
        self.assertEqual(done.returncode, 0, done.stderr)
        for name in ["index.html"] + PAGE_FILES:
            self.assertNotIn("{{", read(os.path.join(self.site, name)), name)
        page = read(os.path.join(self.site, "index.html"))
        self.assertIn('<link rel="manifest" href="manifest.json">', page)
        self.assertIn('<link rel="apple-touch-icon" href="web_apple_touch_icon180.png">', page)
        self.assertIn('var SIZES = {"witchparty.wasm": 8, "witchparty.data": 600};',
                      read(os.path.join(self.site, "page_loader.js")))
        manifest = json.loads(read(os.path.join(self.site, "manifest.json")))
        self.assertEqual((manifest["name"], manifest["short_name"], manifest["display"], manifest["orientation"]),
                         ("Witch Party", "Witch Party", "fullscreen", "landscape"))
        self.assertEqual([(i["src"], i["sizes"], i["purpose"]) for i in manifest["icons"]],
                         [("web_icon192.png", "192x192", "any"), ("web_icon512.png", "512x512", "any"),
                          ("web_icon_maskable512.png", "512x512", "maskable")])
        cache, files = self.worker()
        expected = sorted(list(GAME_FILES) + PICTURES + PAGE_FILES + ["index.html", "manifest.json"])
        self.assertEqual(sorted(files), expected)
        for name, digest in files.items():
            with open(os.path.join(self.site, name), "rb") as f:
                self.assertEqual(digest, hashlib.sha256(f.read()).hexdigest(), name)
        self.assertRegex(cache, r"^witchparty-[0-9a-f]{16}$")

    def test_the_cache_name_changes_with_any_file_and_only_then(self):
        self.make()
        first, _ = self.worker()
        self.make()
        again, _ = self.worker()
        write(os.path.join(self.site, "witchparty.data"), b"other" * 120)
        self.make()
        changed, files = self.worker()
        self.assertEqual(again, first)
        self.assertNotEqual(changed, first)
        self.assertEqual(files["witchparty.data"], hashlib.sha256(b"other" * 120).hexdigest())

    def test_what_is_missing_is_named_and_nothing_half_made(self):
        cases = [("a picture", os.path.join(self.assets, "web_try_again.png"), "web_try_again.png: missing"),
                 ("the asset package", os.path.join(self.site, "witchparty.data"), "witchparty.data: missing")]
        for what, path, message in cases:
            with self.subTest(missing=what):
                os.rename(path, path + ".away")
                done = self.make()
                os.rename(path + ".away", path)
                self.assertEqual(done.returncode, 1)
                self.assertIn(message, done.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.site, "service-worker.js")))


if __name__ == "__main__":
    unittest.main()
