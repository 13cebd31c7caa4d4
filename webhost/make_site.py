#!/usr/bin/env python3
"""Finishes the web page's folder once the game, its asset package and the
asset root are built: the page's own pictures beside it (assets/web/), the
page and its scripts with the pictures' names and the download's sizes
filled in, its web app manifest, and the service worker that keeps every
file of the page for offline play.

The worker keeps every file of the folder. Its cache is named after a hash
of them all, so that each build has a cache of its own; each file's own hash
is written into the worker too, which keeps only files that match it.

usage: make_site.py --site build-web/www --assets build-web/assets --sources assets
                    [--page-file FILE ...]

The game's files (witchparty.js and friends) are already in the site; the
page (index.html) and each --page-file come from this folder.
"""

import argparse
import hashlib
import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tools", "pipeline"))

from wp import names as wpnames  # noqa: E402

PAGE = "index.html"
MANIFEST = "manifest.json"
WORKER = "service-worker.js"
# The loading screen's colour, behind a home screen's splash too.
BACKGROUND = "#2b2250"
CACHE_PREFIX = "witchparty-"
# The files the page downloads itself, with a figure of their progress.
BIG_FILES = ["witchparty.wasm", "witchparty.data"]

_TOKEN = re.compile(r"\{\{(\w+)\}\}")


class SiteError(Exception):
    pass


def web_names(sources):
    """The page's own pictures as declared in assets/web/names.py: {identifier: file}."""
    wpnames.load(sources)
    from web import names  # noqa: E402 (read by wpnames.load)
    return {key: str(value) for key, value in vars(names).items() if isinstance(value, wpnames.Name)}


def fill(text, values, where):
    """The text with each {{name}} replaced by its value; an unknown name is refused."""
    def value(match):
        if match.group(1) not in values:
            raise SiteError(f"{where}: {{{{{match.group(1)}}}}} is no name this page knows")
        return values[match.group(1)]
    return _TOKEN.sub(value, text)


def manifest(names):
    icon = lambda name, size, purpose: {"src": name, "sizes": f"{size}x{size}", "type": "image/png",  # noqa: E731
                                        "purpose": purpose}
    return {
        "id": "./",
        "name": "Witch Party",
        "short_name": "Witch Party",
        "description": "Help a little witch get her party ready",
        "lang": "en",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "display_override": ["fullscreen", "standalone"],
        "orientation": "landscape",
        "background_color": BACKGROUND,
        "theme_color": BACKGROUND,
        "icons": [icon(names["kAppIcon192"], 192, "any"), icon(names["kAppIcon512"], 512, "any"),
                  icon(names["kMaskableIcon"], 512, "maskable")],
    }


def sha256_of(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def write_text(path, text):
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def write_worker(site):
    """The service worker: its template with each file of the site and its
    hash, and the cache's name, a hash of them all and of the worker."""
    hashes = {name: sha256_of(os.path.join(site, name)) for name in sorted(os.listdir(site))
              if name != WORKER and os.path.isfile(os.path.join(site, name))}
    with open(os.path.join(HERE, WORKER), encoding="utf-8") as f:
        template = f.read()
    # The worker's own code counts too: a new worker never shares a cache with the one it replaces.
    version = hashlib.sha256((json.dumps(hashes, sort_keys=True) + template).encode()).hexdigest()[:16]
    text = fill(template, {"cache": json.dumps(CACHE_PREFIX + version), "files": json.dumps(hashes, indent=2),
                           "prefix": json.dumps(CACHE_PREFIX)}, WORKER)
    write_text(os.path.join(site, WORKER), text)


def make_site(site, assets, sources, page_files):
    names = web_names(sources)
    for name in sorted(names.values()):
        path = os.path.join(assets, name)
        if not os.path.isfile(path):
            raise SiteError(f"{path}: missing from the asset root (build the assets first)")
        shutil.copyfile(path, os.path.join(site, name))
    sizes = {}
    for name in BIG_FILES:
        path = os.path.join(site, name)
        if not os.path.isfile(path):
            raise SiteError(f"{path}: missing (build the game first)")
        sizes[name] = os.path.getsize(path)
    # The page and its scripts, with the pictures' names, the big files' sizes and the colour.
    values = dict(names, sizes=json.dumps(sizes), background=BACKGROUND)
    for name in [PAGE] + list(page_files):
        with open(os.path.join(HERE, name), encoding="utf-8") as f:
            write_text(os.path.join(site, name), fill(f.read(), values, name))
    write_text(os.path.join(site, MANIFEST), json.dumps(manifest(names), indent=2) + "\n")
    write_worker(site)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--sources", required=True, help="the asset sources (assets/)")
    parser.add_argument("--page-file", action="append", default=[])
    args = parser.parse_args()
    try:
        make_site(args.site, args.assets, args.sources, args.page_file)
    except (SiteError, OSError, wpnames.DeclarationError) as error:
        print(f"make_site: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
