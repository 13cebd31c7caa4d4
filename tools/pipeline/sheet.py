#!/usr/bin/env python3
"""Contact sheets of an asset root, to look at the whole art in a minute.

    sheet.py DIR --out PREFIX

Writes PREFIX-pictures-SUFFIX.png (every picture with its name, grouped by
the screen suffix of the name), PREFIX-atlases.png (every atlas page with
its pictures outlined), PREFIX-layouts.png (every layout drawn on the
1024 x 768 canvas) and PREFIX-animations.png (every skeletal animation at
five moments of each movement; PREFIX-animations-2.png and on when they do
not fit on one page). Rasterised with rsvg-convert.
"""

import argparse
import base64
import json
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
from collections import defaultdict

CELL = 200
LABEL = 34
COLUMNS = 7
BACKDROP = '<pattern id="chk" width="20" height="20" patternUnits="userSpaceOnUse">' \
           '<rect width="20" height="20" fill="#E8E4EE"/><rect width="10" height="10" fill="#D6D0DE"/>' \
           '<rect x="10" y="10" width="10" height="10" fill="#D6D0DE"/></pattern>'


# The largest side of a sheet the game's own PNG reader takes.
MAX_SIDE = 8000


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def href(path):
    return "data:image/png;base64," + base64.b64encode(open(path, "rb").read()).decode()


def render(svg, out):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg)
    try:
        subprocess.run(["rsvg-convert", "-o", out, f.name], check=True)
    finally:
        os.unlink(f.name)
    print(f"sheet: {out}")


def document(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"><defs>{BACKDROP}</defs>'
            f'<rect width="{w}" height="{h}" fill="#FFFFFF"/>{body}</svg>')


def label(x, y, text, size=13):
    return (f'<text x="{x}" y="{y}" font-family="Comfortaa" font-weight="bold" font-size="{size}" '
            f'text-anchor="middle" fill="#3B2340">{text}</text>')


# The screens' name suffixes; pictures without one go on the "other" sheet.
SCREENS = ("start", "xuanze", "duihuakuang", "cooking", "clearing", "party", "shangcheng", "buzhi")


def suffix_of(name):
    last = os.path.splitext(name)[0].rsplit("_", 1)[-1]
    return last if last in SCREENS else "other"


def natural(name):
    """Sort key that puts "pian2" before "pian10"."""
    return [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", name)]


def picture_sheets(root, prefix):
    groups = defaultdict(list)
    pages = {page for page, _, _, _ in atlas_pages(root)}
    for name in sorted(os.listdir(root), key=natural):
        if name.endswith(".png") and not name.startswith(".") and name not in pages:
            groups[suffix_of(name)].append(name)
    for suffix, names in sorted(groups.items()):
        rows = math.ceil(len(names) / COLUMNS)
        body = []
        for i, name in enumerate(names):
            x, y = (i % COLUMNS) * CELL, (i // COLUMNS) * (CELL + LABEL)
            w, h = png_size(os.path.join(root, name))
            s = min(1.0, (CELL - 12) / max(w, h))
            body.append(f'<rect x="{x + 4}" y="{y + 4}" width="{CELL - 8}" height="{CELL - 8}" fill="url(#chk)"/>')
            body.append(f'<image x="{x + (CELL - w * s) / 2}" y="{y + (CELL - h * s) / 2}" width="{w * s}" '
                        f'height="{h * s}" href="{href(os.path.join(root, name))}"/>')
            body.append(label(x + CELL / 2, y + CELL + 12, name, 10 if len(name) > 30 else 11))
            body.append(label(x + CELL / 2, y + CELL + 26, f"{w} x {h}", 10))
        render(document(COLUMNS * CELL, rows * (CELL + LABEL), "".join(body)),
               f"{prefix}-pictures-{suffix}.png")


# --- atlases ------------------------------------------------------------------------

def atlas_pages(root):
    """[(page file, width, height, [(picture, x, y, w, h)])] of the root's atlas index."""
    path = os.path.join(root, "pictures.atlas")
    if not os.path.exists(path):
        return []
    pages = []
    with open(path) as f:
        for line in f.read().splitlines()[1:]:
            words = line.split()
            if len(words) == 4 and words[0] == "page":
                pages.append((words[1], int(words[2]), int(words[3]), []))
            elif len(words) == 5 and pages:
                pages[-1][3].append((words[0], *map(int, words[1:])))
    return pages


def atlas_sheet(root, prefix):
    pages = atlas_pages(root)
    if not pages:
        return
    side, cols = 512, 3
    body = []
    for i, (page, w, h, frames) in enumerate(pages):
        x, y = (i % cols) * (side + 16), (i // cols) * (side + LABEL + 16)
        s = side / max(w, h)
        body.append(f'<rect x="{x}" y="{y}" width="{w * s}" height="{h * s}" fill="url(#chk)"/>')
        body.append(f'<image x="{x}" y="{y}" width="{w * s}" height="{h * s}" href="{href(os.path.join(root, page))}"/>')
        for _, fx, fy, fw, fh in frames:
            body.append(f'<rect x="{x + fx * s}" y="{y + fy * s}" width="{fw * s}" height="{fh * s}" fill="none" '
                        f'stroke="#F25C54" stroke-width="1"/>')
        body.append(label(x + side / 2, y + side + 14, f"{page}  {w} x {h}  {len(frames)} pictures", 13))
    rows = math.ceil(len(pages) / cols)
    render(document(cols * (side + 16), rows * (side + LABEL + 16), "".join(body)), f"{prefix}-atlases.png")


# --- affine transforms as SVG matrices (a, b, c, d, e, f) ---------------------------

def mul(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def trs(x, y, rotation, sx, sy):
    """Scale, then turn clockwise (y up), then move: the engine's node transform."""
    r = math.radians(-rotation)
    return mul((1, 0, 0, 1, x, y), mul((math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0),
                                      (sx, 0, 0, sy, 0, 0)))


def image(root, picture, m, anchor, opacity=1.0):
    """A picture whose anchor sits at the origin of `m` (y-up space)."""
    path = os.path.join(root, picture)
    if not os.path.exists(path):
        return ""
    w, h = png_size(path)
    m = mul(m, (1, 0, 0, -1, -anchor[0] * w, (1 - anchor[1]) * h))
    mat = " ".join(f"{v:.4f}" for v in m)
    op = f' opacity="{opacity:.3f}"' if opacity < 1 else ""
    return f'<image transform="matrix({mat})" width="{w}" height="{h}"{op} href="{href(path)}"/>'


# --- layouts ------------------------------------------------------------------------

def read_csb(path):
    data = open(path, "rb").read()
    _, _, _, nstr, nnode = struct.unpack_from("<4sHHII", data, 0)
    pos, strings = 16, []
    for _ in range(nstr):
        (n,) = struct.unpack_from("<H", data, pos)
        strings.append(data[pos + 2:pos + 2 + n].decode())
        pos += 2 + n
    rec = struct.Struct("<BBBB BBBB IIii 9f I")
    nodes = [rec.unpack_from(data, pos + i * rec.size) for i in range(nnode)]

    def build(i):
        r = nodes[i]
        node = {"sprite": r[0] == 1, "visible": bool(r[1] & 1), "opacity": r[2] / 255,
                "name": strings[r[8]], "picture": strings[r[9]], "z": r[11], "t": r[12:21], "children": []}
        j = i + 1
        for _ in range(r[21]):
            child, j = build(j)
            node["children"].append(child)
        return node, j
    return build(0)[0]


def draw_node(root, node, m, opacity, out):
    if not node["visible"]:
        return
    x, y, ax, ay, w, h, sx, sy, rot = node["t"]
    if node["sprite"] and os.path.exists(os.path.join(root, node["picture"])):
        w, h = png_size(os.path.join(root, node["picture"]))
    local = mul(m, mul(trs(x, y, rot, sx, sy), (1, 0, 0, 1, -ax * w, -ay * h)))
    op = opacity * node["opacity"]
    kids = sorted(node["children"], key=lambda k: k["z"])
    for k in kids:
        if k["z"] < 0:
            draw_node(root, k, local, op, out)
    if node["sprite"]:
        out.append(image(root, node["picture"], local, (0, 0), op))
    for k in kids:
        if k["z"] >= 0:
            draw_node(root, k, local, op, out)


def layout_sheet(root, prefix):
    names = sorted(n for n in os.listdir(root) if n.endswith(".csb"))
    if not names:
        return
    s, cols = 0.5, 3
    cw, ch = 1024 * s, 768 * s + LABEL
    body = []
    for i, name in enumerate(names):
        x, y = (i % cols) * (cw + 10), (i // cols) * (ch + 10)
        out = []
        draw_node(root, read_csb(os.path.join(root, name)), (s, 0, 0, -s, x, y + 768 * s), 1.0, out)
        body.append(f'<rect x="{x}" y="{y}" width="{cw}" height="{768 * s}" fill="url(#chk)"/>')
        body.append(f'<svg x="{x}" y="{y}" width="{cw}" height="{768 * s}" overflow="hidden">'
                    f'<g transform="translate({-x} {-y})">{"".join(out)}</g></svg>')
        body.append(label(x + cw / 2, y + ch - 8, name, 16))
    rows = math.ceil(len(names) / cols)
    render(document(cols * (cw + 10), rows * (ch + 10), "".join(body)), f"{prefix}-layouts.png")


# --- skeletal animations ------------------------------------------------------------

FIELDS = ("x", "y", "rotation", "scaleX", "scaleY", "opacity")


def _eased(t, easing):
    if easing == "step":
        return 0.0
    if easing == "easeIn":
        return t * t
    if easing == "easeOut":
        return 1 - (1 - t) ** 2
    if easing == "easeInOut":
        return 2 * t * t if t < 0.5 else 1 - 2 * (1 - t) ** 2
    return t


def pose(bone, keys, frame):
    rest = {"x": bone.get("x", 0), "y": bone.get("y", 0), "rotation": bone.get("rotation", 0),
            "scaleX": bone.get("scaleX", 1), "scaleY": bone.get("scaleY", 1), "opacity": bone.get("opacity", 255),
            "display": bone.get("display", 0 if bone.get("displays") else -1)}
    if not keys:
        return rest

    def full(k):
        return {f: k.get(f, rest[f]) for f in rest}
    if frame <= keys[0]["frame"]:
        return full(keys[0])
    for a, b in zip(keys, keys[1:]):
        if a["frame"] <= frame < b["frame"]:
            t = _eased((frame - a["frame"]) / (b["frame"] - a["frame"]), a.get("easing", "linear"))
            fa, fb = full(a), full(b)
            p = {f: fa[f] + (fb[f] - fa[f]) * t for f in FIELDS}
            p["display"] = fa["display"]
            return p
    return full(keys[-1])


def draw_armature(root, doc, movement, frame, m):
    world, items = {}, []
    keys = movement["bones"] if movement else {}
    for b in doc["bones"]:
        p = pose(b, keys.get(b["name"]), frame)
        parent = world[b["parent"]][0] if b.get("parent") else m
        op = (world[b["parent"]][1] if b.get("parent") else 1.0) * p["opacity"] / 255
        world[b["name"]] = (mul(parent, trs(p["x"], p["y"], p["rotation"], p["scaleX"], p["scaleY"])), op)
        d = int(p["display"])
        if 0 <= d < len(b.get("displays", [])):
            disp = b["displays"][d]
            dm = mul(world[b["name"]][0], (1, 0, 0, 1, disp.get("x", 0), disp.get("y", 0)))
            items.append((b.get("z", 0), image(root, disp["picture"], dm,
                                               (disp.get("anchorX", 0.5), disp.get("anchorY", 0.5)), op)))
    return "".join(i for _, i in sorted(items, key=lambda t: t[0]))


def animation_sheet(root, prefix):
    """Every animation at five moments of each movement, one row a movement;
    pages of at most MAX_SIDE pixels, an animation never split between two."""
    docs = [json.load(open(os.path.join(root, n))) for n in sorted(os.listdir(root)) if n.endswith(".ExportJson")]
    if not docs:
        return
    s, moments = 0.3, 5
    cw, ch = 1024 * s, 768 * s
    row = ch + LABEL + 8
    pages, body, y = [], [], 0
    for doc in docs:
        if body and y + row * len(doc["movements"]) > MAX_SIDE:
            pages.append((body, y))
            body, y = [], 0
        for mv in doc["movements"]:
            for k in range(moments):
                frame = mv["duration"] * k / (moments - 1)
                x = k * (cw + 8)
                body.append(f'<rect x="{x}" y="{y}" width="{cw}" height="{ch}" fill="url(#chk)"/>')
                pose_svg = draw_armature(root, doc, mv, frame, (s, 0, 0, -s, cw / 2, ch / 2))
                body.append(f'<svg x="{x}" y="{y}" width="{cw}" height="{ch}" overflow="hidden">{pose_svg}</svg>')
                body.append(label(x + cw / 2, y + ch + 18, f'{doc["name"]} {mv["name"]} frame {frame:g}', 13))
            y += row
    pages.append((body, y))
    for i, (page, height) in enumerate(pages):
        name = f"{prefix}-animations.png" if i == 0 else f"{prefix}-animations-{i + 1}.png"
        render(document(moments * (cw + 8), height, "".join(page)), name)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("root")
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    if not os.path.isdir(a.root):
        print(f"sheet: {a.root}: not a folder", file=sys.stderr)
        return 1
    try:
        os.makedirs(os.path.dirname(os.path.abspath(a.out)), exist_ok=True)
        picture_sheets(a.root, a.out)
        atlas_sheet(a.root, a.out)
        layout_sheet(a.root, a.out)
        animation_sheet(a.root, a.out)
    except (OSError, subprocess.CalledProcessError, ValueError) as e:
        print(f"sheet: {a.out}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
