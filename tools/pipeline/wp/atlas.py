"""Texture atlases: the pictures of each asset folder packed into a few pages.

Every picture declared by a source in a folder of assets/ goes into that
folder's atlas, named after the folder; a source file may say
`ATLAS = "name"` to put its pictures into another atlas, or `ATLAS = None`
to keep them as loose files only. Pictures declared directly in the source
root, and pictures too large for a page, stay loose.

An atlas is one or more pages "atlas-NAME-N.png": power-of-two sides of at
most 2048 pixels, each picture surrounded by a one-pixel copy of its own
edge, so that linear filtering at a picture's border never reaches into its
neighbour. One index, "pictures.atlas", lists every page and where each
picture lies on it (format: docs/formats.md). The loose picture files stay in
the root beside the pages: the tools read them, and the game falls back on
them when a page cannot be had; the shipped root leaves them out (build.py).

Pages are composed by rsvg-convert from the built pictures, at whole-pixel
offsets and scale 1, which copies their pixels unchanged, then compressed
again by optipng, losslessly and keeping 8-bit RGBA: its search settles on
rows without a filter for our pages, which makes them smaller and several
times faster to decode than rsvg's rows, most of them Paeth-filtered.
Then a page is quantised to a palette where that cannot be seen
(wp/quantise.py); the page job returns the check's figures, which the build
writes to its report of the pages.
"""

import base64
import os
import subprocess

from wp import jobs as wpjobs
from wp import quantise

INDEX = "pictures.atlas"
MAX_SIDE = 2048
PAD = 1  # copied edge pixels on each side of a picture
_SIDES = [1 << k for k in range(4, 12)]  # 16 .. 2048


def page_name(atlas, number):
    return f"atlas-{atlas}-{number}.png"


# --- packing ------------------------------------------------------------------

def _skyline_pack(cells, width, height):
    """Places (name, w, h) cells bottom-left first on a skyline; returns
    ({name: (x, y)}, [cells that did not fit]). y grows downwards."""
    sky = [[0, 0, width]]  # segments: x, y (top of what is placed), width
    placed, left = {}, []
    for name, w, h in cells:
        best = None
        for i, (x, _, _) in enumerate(sky):
            if x + w > width:
                break
            # The cell rests on the highest segment it spans.
            top, span, j = 0, 0, i
            while span < w:
                top = max(top, sky[j][1])
                span += sky[j][2]
                j += 1
            if top + h > height:
                continue
            key = (top + h, x)
            if best is None or key < best[0]:
                best = (key, i, x, top)
        if best is None:
            left.append((name, w, h))
            continue
        _, i, x, top = best
        placed[name] = (x, top)
        # The new segment covers [x, x + w); segments under it shrink or go.
        rest, end = [], x + w
        for sx, sy, sw in sky[i:]:
            if sx + sw <= end:
                continue
            if sx < end:
                sw -= end - sx
                sx = end
            rest.append([sx, sy, sw])
        sky = sky[:i] + [[x, top + h, w]] + rest
        # Neighbours at one height merge, so wide cells find room later.
        merged = [sky[0]]
        for seg in sky[1:]:
            if seg[1] == merged[-1][1]:
                merged[-1][2] += seg[2]
            else:
                merged.append(seg)
        sky = merged
    return placed, left


def _order(cells):
    # Tall cells first, then wide ones; the name makes the order total.
    return sorted(cells, key=lambda c: (-c[2], -c[1], c[0]))


# Page sizes to try, smallest first; no page more than twice as long as wide.
_CANDIDATES = sorted(((w, h) for w in _SIDES for h in _SIDES if w <= 2 * h and h <= 2 * w),
                     key=lambda s: (s[0] * s[1], abs(s[0] - s[1]), s))


def _on_page(cells, w, h):
    # Cells are packed on a page one border wider on each side than the real
    # one: a picture at the real page's edge then has its border there cut
    # off, where the GPU's clamping to the edge stands in for it, and a
    # 1024-pixel picture fills a 1024-pixel page.
    return _skyline_pack(cells, w + 2 * PAD, h + 2 * PAD)


def _smallest_page(cells):
    """(w, h, placed) of the smallest page that holds every cell, or None."""
    area = sum((w - 2 * PAD) * (h - 2 * PAD) for _, w, h in cells)
    for w, h in _CANDIDATES:
        if w * h >= area:
            placed, left = _on_page(cells, w, h)
            if not left:
                return w, h, placed
    return None


def pack(sizes):
    """Packs {name: (w, h)} into pages. Returns (pages, loose): pages are
    (width, height, {name: (x, y)}) with (x, y) the top-left pixel of the
    picture itself; loose lists what fits on no page.

    Each page is chosen to keep the pixels of all pages few: one page for
    everything left, or a smaller page filled first and one more for the
    rest, whichever is smaller; when nothing left fits on one page, a full
    page is filled and shrunk to what it holds."""
    cells, loose = [], []
    for name, (w, h) in sorted(sizes.items()):
        if 0 < w <= MAX_SIDE and 0 < h <= MAX_SIDE:
            cells.append((name, w + 2 * PAD, h + 2 * PAD))
        else:
            loose.append(name)
    cells = _order(cells)
    pages = []
    while cells:
        whole = _smallest_page(cells)
        best = (whole[0] * whole[1], whole, []) if whole else None
        for w, h in _CANDIDATES:
            if best and w * h >= best[0]:
                break
            placed, left = _on_page(cells, w, h)
            rest = _smallest_page(left) if placed and left else None
            if rest and (best is None or w * h + rest[0] * rest[1] < best[0]):
                best = (w * h + rest[0] * rest[1], (w, h, placed), left)
        if best is None:
            cell = {name: (w, h) for name, w, h in cells}
            placed, left = _on_page(cells, MAX_SIDE, MAX_SIDE)
            # The page shrinks to the powers of two around what it holds.
            used_w = max(x + cell[name][0] - 2 * PAD for name, (x, _) in placed.items())
            used_h = max(y + cell[name][1] - 2 * PAD for name, (_, y) in placed.items())
            best = (0, (_fit(used_w), _fit(used_h), placed), left)
        _, page, cells = best
        pages.append(page)
    return pages, loose


def _fit(n):
    return next(s for s in _SIDES if s >= n)


# --- the index ------------------------------------------------------------------

def index_text(atlases):
    """The index of {atlas: [(page file, w, h, {name: (x, y, pw, ph)})]}."""
    lines = ["witchparty-atlas 1"]
    for atlas in sorted(atlases):
        for file, w, h, frames in atlases[atlas]:
            lines.append(f"page {file} {w} {h}")
            for name in sorted(frames):
                x, y, pw, ph = frames[name]
                lines.append(f"{name} {x} {y} {pw} {ph}")
    return "\n".join(lines) + "\n"


# --- composing a page (run in a worker) ---------------------------------------------

def _uri(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def _png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{os.path.basename(path)} is not a PNG file")
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def write_page(out, root, width, height, frames):
    """Writes the page: each (name, x, y, w, h) of `frames` copied from the
    built picture in `root`, with its edge copied once more around it."""
    defs, body = [], []
    for i, (name, x, y, w, h) in enumerate(frames):
        path = os.path.join(root, name)
        if _png_size(path) != (w, h):
            raise ValueError(f"{name} is {_png_size(path)[0]} x {_png_size(path)[1]} pixels, "
                             f"but its source declares {w} x {h}")
        defs.append(f'<image id="p{i}" width="{w}" height="{h}" href="{_uri(path)}"/>')
        body.append(f'<use href="#p{i}" x="{x}" y="{y}"/>')
        # The border: a one-pixel window beside each edge and corner, showing
        # the picture moved so that its own edge pixels fill the window.
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if dx == dy == 0:
                    continue
                wx = x - 1 if dx < 0 else (x + w if dx > 0 else x)
                wy = y - 1 if dy < 0 else (y + h if dy > 0 else y)
                ww = w if dx == 0 else 1
                wh = h if dy == 0 else 1
                ox = 0 if dx <= 0 else -(w - 1)
                oy = 0 if dy <= 0 else -(h - 1)
                body.append(f'<svg x="{wx}" y="{wy}" width="{ww}" height="{wh}">'
                            f'<use href="#p{i}" x="{ox}" y="{oy}"/></svg>')
    wpjobs.write_png(out, f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                          f'width="{width}" height="{height}"><defs>{"".join(defs)}</defs>{"".join(body)}</svg>')
    subprocess.run(["optipng", "-quiet", "-o2", "-nx", "-strip", "all", out], check=True)
    return quantise.quantise_page(out)


# --- declaring the jobs ---------------------------------------------------------------

def on_pages(jobs):
    """The names of the pictures that the page jobs among `jobs` put on a page."""
    return {name for job in jobs if job.step is write_page for name, *_ in job.args[3]}


# A change of the packing or the page remakes every page (and one of the quantiser: its identity).
_CODE = wpjobs.digest(wpjobs._source_of(wpjobs._lib_files("atlas.py")))


def jobs(pictures, root):
    """The page jobs and the index job for `pictures`: {atlas: [picture job]}.
    Page jobs read the built pictures from `root`, so they run after them."""
    out, index = [], {}
    for atlas in sorted(pictures):
        by_name = {j.name: j for j in pictures[atlas]}
        pages, _ = pack({name: j.size for name, j in by_name.items()})
        index[atlas] = []
        for number, (w, h, placed) in enumerate(pages, 1):
            file = page_name(atlas, number)
            frames = [(name, x, y) + by_name[name].size for name, (x, y) in sorted(placed.items())]
            key = wpjobs.digest("atlas page", _CODE, quantise.identity(), w, h, repr(frames),
                                *(by_name[f[0]].key for f in frames))
            out.append(wpjobs.Job(file, "atlas", key, write_page, (root, w, h, frames), cost=2, after_pictures=True,
                                  reports=True))
            index[atlas].append((file, w, h, {f[0]: (f[1], f[2], f[3], f[4]) for f in frames}))
    if index:
        out.append(wpjobs.text_file(INDEX, index_text(index), kind="atlas"))
    return out
