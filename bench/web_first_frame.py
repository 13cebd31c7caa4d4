#!/usr/bin/env python3
"""The web page's first frame over a slow network, in headless Chromium:
the page's own note of its first frame (ms from the start of navigation),
over several cold loads (a fresh browser profile each, the cache off, past
the service worker), with the browser's network throttled by the DevTools
protocol (Network.emulateNetworkConditions: --mbit down, --latency ms per
request).

The files are served as a web host that compresses them would: gzip
(level 6) for every file when the browser accepts it (Accept-Encoding:
gzip), the compressed bytes made once when the server starts; --plain
serves them as they are. Several pages (--page, once for each) are
measured in turn, alternating.

Usage: bench/web_first_frame.py [--page build-web/www] [--page OTHER]
       [--loads 3] [--mbit 20] [--latency 40] [--plain]
(build the page first: cmake --workflow --preset web).
"""

import argparse
import functools
import gzip
import http.server
import mimetypes
import os
import statistics
import sys
import threading

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

from cdp import Chromium  # noqa: E402

WIDTH, HEIGHT = 1024, 768
mimetypes.add_type("application/wasm", ".wasm")


class _Files(http.server.BaseHTTPRequestHandler):
    """The site's files from memory, gzipped for a browser that accepts it."""

    def __init__(self, *args, site=None, **kwargs):
        self.site = site
        super().__init__(*args, **kwargs)

    def do_GET(self):
        name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
        if name not in self.site.files:
            self.send_error(404)
            return
        plain, packed = self.site.files[name]
        body = plain
        self.send_response(200)
        self.send_header("Content-Type", mimetypes.guess_type(name)[0] or "application/octet-stream")
        self.send_header("Cache-Control", "no-store")
        if packed is not None and "gzip" in self.headers.get("Accept-Encoding", ""):
            body = packed
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


class Site:
    def __init__(self, folder, compress):
        self.files = {}
        for name in os.listdir(folder):
            with open(os.path.join(folder, name), "rb") as f:
                plain = f.read()
            self.files[name] = (plain, gzip.compress(plain, 6) if compress else None)

    def sent(self):
        """Bytes on the wire for the whole site (what a cold load fetches, at most)."""
        return sum(len(packed if packed is not None else plain) for plain, packed in self.files.values())

    def __enter__(self):
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(_Files, site=self))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        return f"http://127.0.0.1:{self.server.server_address[1]}/"

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()


def first_frame(url, log, mbit, latency):
    with Chromium(log, timeout=120) as browser:
        page = browser.new_page(WIDTH, HEIGHT)
        page.call("Network.enable")
        page.call("Network.setCacheDisabled", cacheDisabled=True)
        page.call("Network.setBypassServiceWorker", bypass=True)
        page.call("Network.emulateNetworkConditions", offline=False, latency=latency,
                  downloadThroughput=mbit * 1e6 / 8, uploadThroughput=mbit * 1e6 / 8)
        page.navigate(url + "?mute", timeout=120)
        return page.wait_for("witchparty.firstFrame || witchparty.problem", timeout=120, what="the first frame")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page", action="append", help="a built page's folder (default build-web/www); again for more")
    parser.add_argument("--loads", type=int, default=3)
    parser.add_argument("--mbit", type=float, default=20)
    parser.add_argument("--latency", type=float, default=40)
    parser.add_argument("--plain", action="store_true", help="no gzip")
    args = parser.parse_args()
    pages = args.page or [os.path.join(ROOT, "build-web", "www")]
    out = os.path.join(ROOT, "build", "web-first-frame")
    os.makedirs(out, exist_ok=True)
    sites = [Site(p, not args.plain) for p in pages]
    times = {p: [] for p in pages}
    for n in range(args.loads):
        for i, (folder, site) in enumerate(zip(pages, sites)):
            with site as url:
                first = first_frame(url, os.path.join(out, f"chromium-page{i + 1}.log"), args.mbit, args.latency)
            if isinstance(first, str):
                raise SystemExit(f"{folder}: {first}")
            times[folder].append(first)
            print(f"page {i + 1} load {n + 1}: first frame {first:.0f} ms")
    how = "as they are" if args.plain else "gzip -6 where accepted"
    print(f"\nfirst frame at {args.mbit:g} Mbit/s, {args.latency:g} ms latency, cold, files {how}:")
    for folder, site in zip(pages, sites):
        t = times[folder]
        print(f"  {folder}: median {statistics.median(t):.0f} ms (of {', '.join(f'{x:.0f}' for x in t)}); "
              f"the site {site.sent():,} bytes on the wire")


if __name__ == "__main__":
    main()
