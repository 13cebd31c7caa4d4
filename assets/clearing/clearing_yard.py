"""The yard: its background, its messes and what the spells reveal."""

import math
import random

from wp import jobs as wpjobs
from wp import palette as P
from wp import things as T
from wp.svg import Canvas, circle, ellipse, group, path, polygon, rrect, smooth, star

from clearing import clearing_furniture as F
from clearing import names as N
from clearing.clearing_places import YARD, frame

W, H = 1024, 768

GRASS = ("#8ED36C", "#72B954", "#B9EA9E")
GRASS_FAR = ("#A8DD8C", "#8CC873", "#C4EBB0")
HEDGE = ("#5FAE4A", "#4A9238", "#86CC6E")
SOIL = ("#9B6B45", "#7C5232", "#BB8C63")
DRY_SOIL = ("#C29A6B", "#A57D52", "#DDBB8E")
MUD = ("#7A5A3A", "#5E4328", "#9C7A56")
MURKY = ("#8FA47C", "#718764", "#C3D2B2")  # green-brown water, dull until the spell
SAND = ("#E9D3A8", "#D4B884", "#F6E8CC")
METAL = ("#5E6A78", "#47515D", "#808C9A")
GLASS_DARK = ("#6F7891", "#565E75", "#939BB2")
GLOW = ("#FFE680", "#F5C542", "#FFF6C8")


# --- the river -------------------------------------------------------------------

def river_top(x):
    """The water's edge, in the yard's space (y up)."""
    return 124 + 9 * math.sin(x / 95.0) + 5 * math.sin(x / 37.0 + 1)


def _river(fr, bank=False):
    xs = list(range(-20, W + 41, 32))
    top = [fr(x, river_top(x)) for x in xs]
    geom = smooth(top + [fr(W + 40, -40), fr(-20, -40)])
    if bank:
        edge = [fr(x, river_top(x) + 16) for x in xs]
        return smooth(edge + [fr(W + 40, -40), fr(-20, -40)]), geom
    return geom


def _waves(c, fr, colour, seed, count=10):
    """Little waves on the water, so it reads as a river, clear or murky."""
    rng = random.Random(seed)
    for _ in range(count):
        x, y = fr(rng.uniform(30, W - 30), rng.uniform(20, 100))
        w = rng.uniform(16, 34)
        c.curve(f"M{x - w},{y} q{w / 2},-6 {w},0 t{w},0", width=4, colour=colour)


def murky_river(c, fr):
    bank, water = _river(fr, bank=True)
    c.shape(bank, SAND, light=False, depth=6)
    c.shape(water, MURKY, light=False, depth=10)
    _waves(c, fr, MURKY[2], 4, 14)
    rng = random.Random(12)
    for _ in range(7):  # brown muck floating on it
        x, y = fr(rng.uniform(30, W - 30), rng.uniform(20, 95))
        c.fill(ellipse(x, y, rng.uniform(16, 32), rng.uniform(4, 7)), MUD[0], 0.75)
    for x, y in ((90, 40), (300, 88), (860, 30), (760, 76)):  # bubbles of stale water
        px, py = fr(x, y)
        c.shape(circle(px, py, 6), MURKY, outline=3, light=False, shade=False)
    # An old tin and a drifting leaf: the river wants cleaning too.
    tx, ty = fr(190, 74)
    c.group(f"rotate(-70 {tx} {ty})", lambda k: (
        k.shape(rrect(tx - 14, ty - 10, 28, 20, 4), GLASS_DARK, outline=4, light=False),
        k.shape(ellipse(tx + 14, ty, 4, 10), METAL, outline=3, light=False)))
    lx, ly = fr(930, 60)
    c.shape(path(f"M{lx - 18},{ly} Q{lx},{ly - 14} {lx + 18},{ly} Q{lx},{ly + 14} {lx - 18},{ly} Z",
                 (lx - 18, ly - 14, 36, 28)), MUD, outline=4, light=False)


def clean_river():
    fr = frame(N.kCleanRiverNode, W, 150)
    c = Canvas(W, 150)
    water = _river(fr)
    c.shape(water, P.BLUE, light=False, depth=10)
    _waves(c, fr, P.BLUE[2], 4)
    for x, y in ((230, 70), (520, 40), (700, 95), (900, 60)):
        px, py = fr(x, y)
        T.sparkle(c, px, py, 9, P.WHITE)
    return c


def ripple():
    c = Canvas(96, 34)
    for rx, ry, wd in ((40, 11, 5), (24, 6, 4)):
        c.raw(f'<ellipse cx="48" cy="17" rx="{rx}" ry="{ry}" fill="none" stroke="#FFFFFF" '
              f'stroke-width="{wd}" opacity="0.85"/>')
    return c


def mud(stage):
    """The mud in the river: a big heap, a smaller one, the last of it."""
    w, h = ((230, 116), (184, 84), (136, 52))[stage - 1]
    c = Canvas(w, h)
    rng = random.Random(stage)
    cx, base = w / 2, h - 10
    if stage == 1:
        # An old boot and a stick stuck in the mud.
        c.shape(rrect(cx + 34, 10, 12, 56, 6), P.BROWN, outline=5, light=False)
        c.shape(smooth([(cx - 70, 36), (cx - 48, 30), (cx - 44, 60), (cx - 70, 64)]), P.DARK, outline=5,
                light=False)
    hump = smooth([(8, base), (cx * 0.4, base - h * 0.55), (cx * 0.8, base - h * 0.72), (cx * 1.2, base - h * 0.62),
                   (cx * 1.6, base - h * 0.5), (w - 8, base), (cx, base + 6)])
    c.shape(hump, MUD, depth=8)
    for _ in range(2 + 2 * (3 - stage)):
        x = rng.uniform(w * 0.2, w * 0.8)
        y = rng.uniform(base - h * 0.45, base - h * 0.15)
        c.shape(circle(x, y, rng.uniform(4, 8)), MUD, outline=3, light=False)
    c.raw(f'<ellipse cx="{cx}" cy="{base + 2}" rx="{w * 0.48}" ry="5" fill="{MURKY[1]}" opacity="0.8"/>')
    return c


# --- background ---------------------------------------------------------------------

def background():
    c = Canvas(W, H)
    fr = frame("bg_clearing", W, H)
    T.sky(c, "#86CDF2", "#DDF4FF", W, 300)
    c.shape(circle(560, 78, 44), P.YELLOW, depth=6)
    T.hills(c, 236, GRASS_FAR, 6, 22, W)
    # The hedge and the white fence along the back of the yard.
    rng = random.Random(3)
    bushes = [circle(x, 262 + rng.uniform(-6, 6), rng.uniform(30, 40)) for x in range(-10, W + 40, 52)]
    c.shape(group(*bushes), HEDGE, outline=5, light=False, depth=6)
    T.fence(c, -12, 282, W + 24, 17)
    # The lawn.
    c.shape(path(f"M-20,270 Q{W / 2},256 {W + 20},270 L{W + 20},{H + 20} L-20,{H + 20} Z",
                 (-20, 256, W + 40, H - 236)), GRASS, light=False, depth=12)
    for _ in range(46):
        x, y = rng.uniform(10, W - 10), rng.uniform(300, 640)
        c.curve(f"M{x - 8},{y} l4,-10 l4,9 l4,-12 l4,13", width=3, colour=GRASS[1])
    # Stepping stones from the river bank up to the chair and table.
    for x, y, r in ((520, 600, 26), (590, 560, 24), (650, 530, 22), (930, 520, 22), (970, 560, 24)):
        c.shape(ellipse(x, y, r * 1.3, r * 0.7), P.GREY, outline=4, light=False, depth=4)
    # Little daisies by the fence.
    for x, y in ((40, 310), (300, 318), (470, 312), (770, 316), (1000, 308)):
        for a in range(0, 360, 60):
            c.fill(ellipse(x + 7 * math.cos(math.radians(a)), y + 7 * math.sin(math.radians(a)), 5, 3,
                           a), "#FFFFFF")
        c.fill(circle(x, y, 3.5), P.YELLOW[0])
    murky_river(c, fr)
    return c


def cloud(i):
    w, h, s = ((210, 110, 1.1), (170, 92, 0.88), (240, 124, 1.25))[i - 1]
    c = Canvas(w, h)
    T.cloud(c, w / 2 + 8 * s, h * 0.62, s)
    return c


# --- the lamp and the tree -------------------------------------------------------------

LAMP_X = 80           # the post, in the yard's space
LANTERN = (480, 538)  # bottom and top of the lantern


def _lantern(c, fr, lit):
    x = LAMP_X
    cx, top = fr(x, LANTERN[1])
    _, bottom = fr(x, LANTERN[0])
    if lit:
        c.raw(f'<circle cx="{cx}" cy="{(top + bottom) / 2}" r="58" fill="{GLOW[2]}" opacity="0.55"/>')
        c.raw(f'<circle cx="{cx}" cy="{(top + bottom) / 2}" r="40" fill="{GLOW[0]}" opacity="0.6"/>')
    c.shape(rrect(cx - 20, top + 12, 40, bottom - top - 16, 9), GLOW if lit else GLASS_DARK, depth=5)
    c.line([(cx, top + 16), (cx, bottom - 6)], width=4)
    c.shape(path(f"M{cx - 30},{top + 16} L{cx},{top - 2} L{cx + 30},{top + 16} Z", (cx - 30, top - 2, 60, 18)),
            METAL, outline=5, light=False)
    c.shape(rrect(cx - 24, bottom - 6, 48, 12, 6), METAL, outline=5, light=False)


BED = (165, 238, 138, 46)  # the bed's middle and its radii, in the yard's space


def _lamp_post(c, fr):
    """The post standing in the bed, from its foot to the lantern."""
    px, base = fr(LAMP_X, 248)
    _, head = fr(LAMP_X, LANTERN[0])
    c.shape(rrect(px - 20, base - 22, 40, 26, 8), METAL, outline=5, light=False)
    c.shape(rrect(px - 8, head, 16, base - head - 16, 7), METAL, outline=5)


def lamp_bed():
    """The bare, dry bed and the dark lamp standing in it."""
    w, h = 300, 360
    fr = frame(N.kLampBedNode, w, h)
    c = Canvas(w, h)
    bx, by = fr(*BED[:2])
    bed = ellipse(bx, by, BED[2], BED[3])
    c.shape(bed, DRY_SOIL, light=False, depth=10)
    for dx, dy, d in ((-70, -8, "l14,10 l-6,12"), (10, 4, "l-12,8 l10,10"), (64, -14, "l12,10 l-4,12"),
                      (-20, -22, "l16,6")):
        c.curve(f"M{bx + dx},{by + dy} {d}", width=3, colour=DRY_SOIL[1])
    for a in range(0, 360, 24):  # stones around the bed
        r = math.radians(a)
        c.shape(ellipse(bx + 140 * math.cos(r), by + 48 * math.sin(r), 13, 8), P.GREY, outline=4, light=False)
    _lamp_post(c, fr)
    _lantern(c, fr, lit=False)
    return c


def _over_bed(name, draw):
    """A picture laid over the bed inside its stones (the lamp's post stays in
    front): what the shovel and the fertiliser leave on it."""
    w, h = 2 * BED[2] + 14, 2 * BED[3] + 18
    fr = frame(name, w, h)
    c = Canvas(w, h)
    draw(c, *fr(*BED[:2]))
    _lamp_post(c, fr)
    return c


def dug_bed():
    """The bed dug over: dark, loose soil in clods and furrows."""
    def draw(c, bx, by):
        c.shape(ellipse(bx, by, BED[2] - 12, BED[3] - 8), SOIL, outline=0, light=False, depth=6)
        rng = random.Random(7)
        for _ in range(16):  # clods
            a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0.05, 0.8))
            x, y = bx + (BED[2] - 34) * r * math.cos(a), by + (BED[3] - 18) * r * math.sin(a)
            c.shape(ellipse(x, y, rng.uniform(7, 11), rng.uniform(4, 6)), SOIL, outline=2.5, light=True, shade=False)
        for dx, dy in ((-64, -12), (-12, 14), (40, -10), (86, 8)):  # furrows
            c.curve(f"M{bx + dx - 14},{by + dy} q14,-8 28,0", width=3, colour=SOIL[1])
    return _over_bed(N.kDugBedNode, draw)


def fertilised_bed():
    """Fertiliser grains sprinkled over the dug bed."""
    def draw(c, bx, by):
        rng = random.Random(11)
        for _ in range(44):
            a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0.0, 1.0))
            x, y = bx + (BED[2] - 30) * r * math.cos(a), by + (BED[3] - 16) * r * math.sin(a)
            c.shape(circle(x, y, rng.uniform(3, 4.5)), P.CREAM, outline=2, light=False, shade=False)
    return _over_bed(N.kFertilisedBedNode, draw)


def _bulbs():
    """The lamp's light nodes (tags 318 to 348), in the lamp picture's space."""
    return [n.pos for n in YARD.children(N.kLampNode)]


def lit_lamp():
    """The lantern alight, a string of bulbs from it over the tree, and the
    bed dark and moist with flowers round it."""
    w, h = 430, 420
    fr = frame(N.kLampNode, w, h)
    c = Canvas(w, h)
    bx, by = fr(165, 238)
    c.shape(ellipse(bx, by, 128, 40), SOIL, outline=0, light=False, depth=8)
    for dx, dy in ((-60, -6), (-20, 10), (30, -8), (80, 6)):
        c.curve(f"M{bx + dx - 8},{by + dy} q8,-6 16,0", width=3, colour=SOIL[1])
    rng = random.Random(21)
    for a in range(12, 360, 36):  # flowers between the stones
        r = math.radians(a)
        x, y = bx + 150 * math.cos(r), by + 54 * math.sin(r)
        petal = rng.choice((P.PINK, P.YELLOW, P.WHITE))
        for k in range(5):
            t = math.radians(k * 72)
            c.shape(circle(x + 7 * math.cos(t), y + 7 * math.sin(t), 5.5), petal, outline=2.5, light=False, shade=False)
        c.shape(circle(x, y, 4), P.ORANGE, outline=2.5, light=False, shade=False)
    _lantern(c, fr, lit=True)
    bulbs = [fr.local(x, y) for x, y in _bulbs()]
    start = fr(LAMP_X + 16, LANTERN[0] + 26)
    wire = " ".join(f"L{x:.1f},{y:.1f}" for x, y in bulbs)
    c.curve(f"M{start[0]:.1f},{start[1]:.1f} {wire}", width=4)
    for x, y in bulbs:
        c.shape(ellipse(x, y + 3, 6, 8), P.CREAM, outline=3, light=False, depth=2)
        c.shape(rrect(x - 4, y - 7, 8, 6, 2), P.GREY, outline=3, light=False, shade=False)
    return c


def lamp_light():
    c = Canvas(56, 60)
    c.raw(f'<circle cx="28" cy="31" r="27" fill="{GLOW[2]}" opacity="0.5"/>')
    c.raw(f'<circle cx="28" cy="31" r="17" fill="{GLOW[0]}" opacity="0.6"/>')
    c.shape(ellipse(28, 32, 7, 9), GLOW, outline=3, light=False, depth=2)
    return c


TREE_SIZE = (280, 330)


def tree():
    w, h = TREE_SIZE
    c = Canvas(w, h)
    cx = 140
    c.shape(path(f"M{cx - 16},{h - 4} Q{cx - 10},{h - 90} {cx - 12},{h - 170} L{cx + 12},{h - 170} "
                 f"Q{cx + 10},{h - 90} {cx + 18},{h - 4} Z", (cx - 18, h - 170, 36, 166)), P.BROWN)
    c.curve(f"M{cx},{h - 120} q30,-20 44,-60", width=12)
    c.curve(f"M{cx},{h - 120} q30,-20 44,-60", width=5, colour=P.BROWN[0])
    crown = group(circle(cx, 120, 86), circle(cx - 70, 150, 58), circle(cx + 70, 150, 58),
                  circle(cx - 40, 80, 52), circle(cx + 46, 84, 54), circle(cx, 176, 60))
    c.shape(crown, P.GREEN, depth=14)
    for x, y in ((cx - 60, 110), (cx + 30, 60), (cx + 80, 140), (cx - 20, 170)):
        c.fill(ellipse(x, y, 14, 8, -30), P.GREEN[2], 0.8)
    return c


def cherries():
    """Two cherries on one stem, hanging from the top (its anchor)."""
    c = Canvas(46, 60)
    c.curve("M23,4 Q16,20 12,38", width=4)
    c.curve("M23,4 Q30,22 34,40", width=4)
    c.shape(ellipse(27, 8, 9, 5, -25), P.GREEN, outline=3, light=False)
    c.shape(circle(12, 44, 10), P.RED, outline=4, depth=3)
    c.shape(circle(34, 46, 10), P.RED, outline=4, depth=3)
    return c


# --- leaves -----------------------------------------------------------------------------------

def leaf(kind):
    c = Canvas(70, 52)
    colours = (P.ORANGE, P.YELLOW, P.RED)[kind - 1]
    if kind == 1:  # a maple leaf
        pts = []
        for i in range(10):
            a = math.radians(-90 + i * 36)
            r = 22 if i % 2 == 0 else 11
            pts.append((35 + r * 1.25 * math.cos(a), 27 + r * math.sin(a)))
        geom = smooth(pts)
    elif kind == 2:
        geom = path("M8,26 Q34,2 62,26 Q34,50 8,26 Z", (8, 2, 54, 48))
    else:
        geom = smooth([(8, 26), (18, 12), (30, 16), (40, 8), (56, 16), (62, 26), (54, 36), (40, 44), (28, 38),
                       (16, 42)])
    c.shape(geom, colours, outline=4, depth=4)
    c.curve("M12,26 Q34,24 58,27", width=3, colour=colours[1])
    return c


def leaf_pile():
    c = Canvas(160, 80)
    rng = random.Random(9)
    c.shape(smooth([(8, 72), (30, 36), (70, 20), (112, 28), (150, 70), (80, 78)]), (P.ORANGE[1], "#C2661A",
                                                                                   P.ORANGE[0]), depth=6)
    for _ in range(9):
        x, y = rng.uniform(30, 130), rng.uniform(34, 66)
        col = rng.choice((P.ORANGE, P.YELLOW, P.RED))
        c.shape(ellipse(x, y, 13, 7, rng.uniform(-40, 40)), col, outline=3, light=False, depth=2)
    return c


# --- the chair and the table ---------------------------------------------------------

def furniture(parts, size):
    c = Canvas(*size)
    F.whole(c, parts)
    return c


def heap(parts, size, heap_size, seed):
    """The furniture's parts lying in a dusty jumble over where it stands."""
    w, h = heap_size
    c = Canvas(w, h)
    ox, oy = (w - size[0]) / 2, h - size[1]
    # A lumpy dust heap around the whole furniture standing beneath it, so
    # none of it shows until the heap fades: points a little outside the
    # furniture's box, pushed out at random, joined by a rounded path.
    fw, fh = size
    rng = random.Random(seed)
    x0, y0, x1, y1 = ox - 16, oy - 14, ox + fw + 16, h - 4
    ring = [(x0 + (x1 - x0) * t / 6, y0 - rng.uniform(4, 16)) for t in range(7)]
    ring += [(x1 + rng.uniform(2, 8), y0 + (y1 - y0) * t / 4) for t in range(1, 4)]
    ring += [(x1 - (x1 - x0) * t / 6, y1) for t in range(7)]
    ring += [(x0 - rng.uniform(2, 8), y1 - (y1 - y0) * t / 4) for t in range(1, 4)]
    c.shape(smooth(ring), ("#CFC6B6", "#B5AB99", "#E3DCCF"), depth=12)
    for x, y in ((w * 0.28, h * 0.2), (w * 0.7, h * 0.26)):  # cobwebs
        for a in (0, 60, 120):
            c.line([(x - 18 * math.cos(math.radians(a)), y - 18 * math.sin(math.radians(a))),
                    (x + 18 * math.cos(math.radians(a)), y + 18 * math.sin(math.radians(a)))], width=2,
                   colour="#FFFFFF")
    for part in parts:
        bx, by, bw, bh = part.box
        tx = ox + rng.uniform(-18, 18)
        ty = oy + rng.uniform(-6, 10)
        turn = rng.uniform(-35, 35)
        c.group(f"translate({tx:.1f} {ty:.1f}) rotate({turn:.1f} {bx + bw / 2:.1f} {by + bh / 2:.1f})",
                lambda k, p=part: p.draw(k, worn=True))
    return c


CHAIR_HEAP = (210, 250)
TABLE_HEAP = (280, 220)


def dirt(kind):
    c = Canvas(70, 52)
    rng = random.Random(kind)
    blobs = [ellipse(35, 26, 24, 16)] + [circle(35 + rng.uniform(-28, 28), 26 + rng.uniform(-18, 18),
                                                rng.uniform(5, 9)) for _ in range(5)]
    c.shape(group(*blobs), MUD, outline=4, depth=4)
    if kind == 2:
        c.shape(rrect(20, 32, 8, 16, 4), MUD, outline=3, light=False)
    return c


def foam():
    """Suds on a sprayed spot of dirt, ready for the cloth."""
    c = Canvas(64, 46)
    for x, y, r in ((20, 26, 11), (36, 18, 12), (48, 30, 9), (30, 34, 8), (12, 14, 6), (54, 14, 5)):
        c.shape(circle(x, y, r), P.WHITE, outline=3, depth=2)
        c.fill(circle(x - r * 0.35, y - r * 0.35, r * 0.25), P.BLUE[2])
    return c


# --- trash and its box -------------------------------------------------------------------

def trash(kind):
    c = Canvas(104, 104)
    if kind == 1:  # a crumpled paper ball
        c.shape(smooth([(20, 50), (30, 22), (56, 14), (82, 28), (88, 56), (72, 84), (42, 88), (22, 74)]),
                P.WHITE, depth=8)
        for d in ("M36,34 l12,12 l-6,14", "M60,30 l-8,16 l14,8", "M44,68 l16,-4 l8,10"):
            c.curve(d, width=3, colour=P.GREY[1])
    elif kind == 2:  # a dented can
        c.group("rotate(-20 52 52)", lambda k: (
            k.shape(path("M32,22 L72,22 L70,50 L74,84 L30,84 L34,52 Z", (30, 22, 44, 62)), P.RED),
            k.shape(ellipse(52, 22, 20, 6), P.GREY, outline=4, light=False),
            k.shape(rrect(32, 44, 40, 14, 4), P.WHITE, outline=3, light=False, shade=False)))
    elif kind == 3:  # a banana peel
        c.shape(smooth([(52, 52), (24, 86), (14, 80), (40, 48)]), P.YELLOW, outline=5, depth=4)
        c.shape(smooth([(52, 52), (86, 84), (92, 76), (62, 46)]), P.YELLOW, outline=5, depth=4)
        c.shape(smooth([(44, 50), (40, 18), (52, 10), (62, 20), (60, 50)]), P.YELLOW, outline=5, depth=4)
        c.shape(rrect(46, 4, 10, 12, 4), P.BROWN, outline=4, light=False)
    elif kind == 4:  # a plastic bottle
        c.group("rotate(35 52 52)", lambda k: (
            k.shape(path("M40,30 L64,30 L70,42 L70,90 L34,90 L34,42 Z", (34, 30, 36, 60)), P.BLUE),
            k.shape(rrect(42, 14, 20, 18, 5), P.GREEN, outline=4, light=False),
            k.shape(rrect(34, 52, 36, 16, 3), P.CREAM, outline=3, light=False, shade=False)))
    else:  # an apple core
        c.shape(path("M34,22 Q52,30 70,22 Q60,52 70,82 Q52,74 34,82 Q44,52 34,22 Z", (34, 22, 36, 60)),
                P.CREAM, depth=5)
        c.shape(ellipse(52, 20, 20, 8), P.RED, outline=4, light=False)
        c.shape(ellipse(52, 84, 20, 8), P.RED, outline=4, light=False)
        c.shape(rrect(50, 4, 6, 14, 3), P.BROWN, outline=3, light=False)
        for y in (44, 58):
            c.fill(ellipse(52, y, 3, 5), P.DARK[0])
    return c


def trash_box():
    c = Canvas(160, 140)
    c.shape(ellipse(80, 30, 66, 14), P.DARK, outline=5, light=False)
    c.shape(path("M14,30 L146,30 L132,134 L28,134 Z", (14, 30, 132, 104)), P.GREEN, depth=10)
    for x in (52, 80, 108):
        c.line([(x, 52), (x - (x - 80) * 0.1, 118)], width=4, colour=P.GREEN[1])
    c.shape(rrect(8, 22, 144, 18, 9), P.GREEN, outline=5, light=False)
    c.shape(star(80, 84, 20, 9), P.YELLOW, outline=4, light=False)
    return c


# --- jobs ------------------------------------------------------------------------------

def jobs(ctx):
    # The background is shown on its own, whole: a file of its own, so that its sky gradient, which a
    # page's shared palette would cut into bands, does not keep the rest of the page in full colour.
    out = [wpjobs.picture(N.kYardBackground, background(), atlas=None),
           wpjobs.picture(N.kYardCleanRiver, clean_river()),
           wpjobs.picture(N.kYardRipple, ripple()),
           wpjobs.picture(N.kYardLampBed, lamp_bed()),
           wpjobs.picture(N.kYardDugBed, dug_bed()),
           wpjobs.picture(N.kYardFertilisedBed, fertilised_bed()),
           wpjobs.picture(N.kYardLitLamp, lit_lamp()),
           wpjobs.picture(N.kYardLampLight, lamp_light()),
           wpjobs.picture(N.kYardTree, tree()),
           wpjobs.picture(N.kYardCherries, cherries()),
           wpjobs.picture(N.kYardLeafPile, leaf_pile()),
           wpjobs.picture(N.kYardChair, furniture(F.chair_parts(), F.CHAIR_SIZE)),
           wpjobs.picture(N.kYardTable, furniture(F.table_parts(), F.TABLE_SIZE)),
           wpjobs.picture(N.kYardChairHeap, heap(F.chair_parts(), F.CHAIR_SIZE, CHAIR_HEAP, 5)),
           wpjobs.picture(N.kYardTableHeap, heap(F.table_parts(), F.TABLE_SIZE, TABLE_HEAP, 8)),
           wpjobs.picture(N.kYardTrashBox, trash_box()),
           wpjobs.picture(N.kYardFoam, foam())]
    out += [wpjobs.picture(name, cloud(i)) for i, name in enumerate(N.kYardClouds, 1)]
    out += [wpjobs.picture(name, mud(i)) for i, name in enumerate(N.kYardMud, 1)]
    out += [wpjobs.picture(name, leaf(i)) for i, name in enumerate(N.kYardLeaves, 1)]
    out += [wpjobs.picture(name, dirt(i)) for i, name in enumerate(N.kYardDirt, 1)]
    out += [wpjobs.picture(name, trash(i)) for i, name in enumerate(N.kYardTrash, 1)]
    return out
