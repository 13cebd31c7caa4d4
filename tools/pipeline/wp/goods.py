"""Tableware and furniture for the party, each thing drawn once: the shop
sells it and the party room puts it on its table.

The party room offers every kind in several variants that differ in colour
and in pattern or shape (the tables below); the first variant of each is
the one the shop sells and the party room places first. The shop also sells
a few things of its own (a teapot, a cake stand, a round table, candles).

Every function draws one thing standing on (cx, cy), the middle of where it
rests, at scale `s` (1 is its size on the 1024 x 768 canvas). Outlines
shrink with the scale, down to the small width, so a thing stays clean at
icon size.
"""

from wp import motifs as M
from wp import palette as P
from wp import things as T
from wp.svg import circle, ellipse, group, path, rrect, smooth, star


def line_width(s):
    """The outline for a thing drawn at scale `s`."""
    return max(P.OUTLINE_SMALL * 0.75, min(P.OUTLINE, P.OUTLINE * s))


# --- the variants, the shop's first -------------------------------------------------

CUPS = [(P.RED, "heart"), (P.BLUE, "dot"), (P.YELLOW, "star"), (P.GREEN, "stripes"), (P.PINK, "dot"),
        (P.PURPLE, "moon")]
PLATES = [(P.BLUE, "dot"), (P.PINK, "heart"), (P.YELLOW, "star"), (P.GREEN, "dot"), (P.PURPLE, "moon"),
          (P.RED, "stripes")]
HANDLES = [(P.BROWN, None), (P.PINK, "heart"), (P.BLUE, "star"), (P.YELLOW, "dot"), (P.GREEN, "stripes"),
           (P.PURPLE, "moon")]
GOBLETS = [(P.PINK, P.BLUE), (P.ORANGE, P.GREEN), (P.BLUE, P.YELLOW), (P.GREEN, P.PURPLE)]  # drink, stem
CLOTHS = [(P.RED, "checks"), (P.BLUE, "dot"), (P.YELLOW, "star"), (P.PINK, "stripes"), (P.GREEN, "heart"),
          (P.PURPLE, "moon")]
CHAIRS = [(P.PINK, "heart"), (P.BLUE, "round"), (P.YELLOW, "star"), (P.PURPLE, "tall"), (P.GREEN, "leaf"),
          (P.RED, "stripes")]


# --- cutlery, handle towards the viewer ------------------------------------------------

def _handle(c, cx, cy, s, variant, o):
    colours, motif = HANDLES[variant]
    h = rrect(cx - 10 * s, cy - 44 * s, 20 * s, 46 * s, 9 * s)
    c.shape(h, colours, outline=o, light=False)
    if motif == "stripes":
        M.stripes(c, h, "#FFFFFF", (cx - 12 * s, cy - 46 * s, 24 * s, 50 * s), 4 * s, 11 * s, slant=8 * s)
    elif motif:
        c.fill(M.sign(motif, cx, cy - 22 * s, 7 * s), "#FFFFFF")


def knife(c, cx, cy, s=1.0, variant=0):
    """A table knife, its rounded blade up."""
    o = line_width(s)
    c.shape(path(f"M{cx - 8 * s},{cy - 40 * s} L{cx - 8 * s},{cy - 86 * s} Q{cx - 6 * s},{cy - 102 * s} {cx + 9 * s},{cy - 96 * s} "
                 f"Q{cx + 11 * s},{cy - 64 * s} {cx + 8 * s},{cy - 40 * s} Z", (cx - 8 * s, cy - 102 * s, 19 * s, 62 * s)),
            P.GREY, outline=o)
    _handle(c, cx, cy, s, variant, o)


def fork(c, cx, cy, s=1.0, variant=0):
    """A fork with four tines."""
    o = line_width(s)
    tines = [rrect(cx + (-13 + i * 9) * s - 3 * s, cy - 104 * s, 6 * s, 26 * s, 3 * s) for i in range(4)]
    head = path(f"M{cx - 15 * s},{cy - 84 * s} L{cx + 15 * s},{cy - 84 * s} Q{cx + 15 * s},{cy - 64 * s} "
                f"{cx + 4 * s},{cy - 60 * s} L{cx + 4 * s},{cy - 40 * s} L{cx - 4 * s},{cy - 40 * s} "
                f"L{cx - 4 * s},{cy - 60 * s} Q{cx - 15 * s},{cy - 64 * s} {cx - 15 * s},{cy - 84 * s} Z",
                (cx - 15 * s, cy - 84 * s, 30 * s, 44 * s))
    c.shape(group(*tines, head), P.GREY, outline=o)
    _handle(c, cx, cy, s, variant, o)


def spoon(c, cx, cy, s=1.0, variant=0):
    """A spoon, its bowl up."""
    o = line_width(s)
    c.shape(group(ellipse(cx, cy - 84 * s, 15 * s, 20 * s), rrect(cx - 4 * s, cy - 70 * s, 8 * s, 32 * s, 3 * s)),
            P.GREY, outline=o)
    c.fill(ellipse(cx - 4 * s, cy - 90 * s, 4 * s, 8 * s, 15), "#FFFFFF", 0.8)
    _handle(c, cx, cy, s, variant, o)


# --- plates, cups and goblets ----------------------------------------------------------

def plate(c, cx, cy, s=1.0, variant=0, standing=False):
    """A plate: a coloured rim with a pattern and a white well. Lying on the
    table its middle is (cx, cy); `standing` on its rim, as a shop shows
    plates, it rests on (cx, cy) and is seen whole from the front."""
    colours, motif = PLATES[variant]
    o = line_width(s)
    ry, well = (58, 38) if standing else (21, 12)  # the rim's and the well's half heights
    my = cy - ry * s if standing else cy
    rim = ellipse(cx, my, 58 * s, ry * s)
    c.shape(rim, colours, outline=o, light=False)
    box = (cx - 60 * s, my - (ry + 3) * s, 120 * s, (2 * ry + 6) * s)
    if motif == "stripes":
        M.stripes(c, rim, "#FFFFFF", box, 6 * s, 16 * s, slant=6 * s)
    else:
        M.scatter(c, rim, motif, "#FFFFFF", box, 4.5 * s, 16 * s)
    c.shape(ellipse(cx, my + 1 * s, 38 * s, well * s), P.WHITE, outline=o * 0.7, light=False, depth=3 * s)
    c.fill(ellipse(cx - 24 * s, my - ry * 0.48 * s, 10 * s, 3 * s * ry / 21, -10), "#FFFFFF", 0.8)


def coffee_cup(c, cx, cy, s=1.0, variant=0):
    """A cup on its saucer with a little cocoa in it."""
    colours, motif = CUPS[variant]
    o = line_width(s)
    c.curve(f"M{cx + 24 * s},{cy - 50 * s} Q{cx + 52 * s},{cy - 48 * s} {cx + 24 * s},{cy - 24 * s}", width=13 * s)
    c.curve(f"M{cx + 24 * s},{cy - 50 * s} Q{cx + 52 * s},{cy - 48 * s} {cx + 24 * s},{cy - 24 * s}",
            width=max(1.0, 13 * s - 2 * o), colour=colours[0])
    c.shape(ellipse(cx, cy - 6 * s, 44 * s, 9 * s), P.WHITE, outline=o, light=False)
    cup = path(f"M{cx - 30 * s},{cy - 62 * s} L{cx + 30 * s},{cy - 62 * s} Q{cx + 30 * s},{cy - 14 * s} "
               f"{cx},{cy - 12 * s} Q{cx - 30 * s},{cy - 14 * s} {cx - 30 * s},{cy - 62 * s} Z",
               (cx - 30 * s, cy - 62 * s, 60 * s, 50 * s))
    c.shape(cup, colours, outline=o)
    box = (cx - 32 * s, cy - 62 * s, 64 * s, 52 * s)
    if motif == "stripes":
        M.stripes(c, cup, "#FFFFFF", box, 6 * s, 15 * s)
    elif motif == "dot":
        M.scatter(c, cup, "dot", "#FFFFFF", box, 4.5 * s, 15 * s)
    else:
        c.fill(M.sign(motif, cx, cy - 36 * s, 11 * s), "#FFFFFF")
    c.outline(cup, o)
    c.shape(ellipse(cx, cy - 62 * s, 30 * s, 7 * s), P.BROWN, outline=o * 0.8, light=False, shade=False)


def goblet(c, cx, cy, s=1.0, variant=0):
    """A stemmed glass with a drink, a coloured stem and foot."""
    drink, stem = GOBLETS[variant]
    o = line_width(s)
    c.shape(ellipse(cx, cy - 6 * s, 24 * s, 7 * s), stem, outline=o, light=False)
    c.shape(rrect(cx - 4 * s, cy - 50 * s, 8 * s, 46 * s, 4 * s), stem, outline=o, light=False)
    bowl = path(f"M{cx - 28 * s},{cy - 108 * s} L{cx + 28 * s},{cy - 108 * s} Q{cx + 31 * s},{cy - 52 * s} "
                f"{cx},{cy - 48 * s} Q{cx - 31 * s},{cy - 52 * s} {cx - 28 * s},{cy - 108 * s} Z",
                (cx - 28 * s, cy - 108 * s, 56 * s, 60 * s))
    c.fill(bowl, "#E4F6FD")
    level = cy - (86 - variant * 4) * s
    c.shape(path(f"M{cx - 27 * s},{level} L{cx + 27 * s},{level} Q{cx + 28 * s},{cy - 54 * s} {cx},{cy - 51 * s} "
                 f"Q{cx - 28 * s},{cy - 54 * s} {cx - 27 * s},{level} Z", (cx - 27 * s, level, 54 * s, 36 * s)),
            drink, outline=0, light=False)
    if variant == 1:
        c.line([(cx + 6 * s, level + 6 * s), (cx + 20 * s, cy - 124 * s)], width=max(2, 6 * s), colour=P.RED[0])
    if variant == 2:
        c.shape(circle(cx - 10 * s, level - 2 * s, 8 * s), P.RED, outline=o * 0.6, light=False)
    if variant == 3:
        c.shape(path(f"M{cx + 18 * s},{cy - 108 * s} a{10 * s},{10 * s} 0 1 1 {12 * s},{-10 * s} Z",
                     (cx + 18 * s, cy - 120 * s, 14 * s, 14 * s)), P.YELLOW, outline=o * 0.6, light=False)
    c.fill(ellipse(cx - 14 * s, cy - 90 * s, 5 * s, 13 * s, 10), "#FFFFFF", 0.85)
    c.outline(bowl, o)


# --- tablecloths ------------------------------------------------------------------------

def _cloth_pattern(c, shape, box, variant, unit):
    """The cloth's pattern inside `shape`, its checks `unit` wide."""
    colours, motif = CLOTHS[variant]
    if motif == "checks":
        M.stripes(c, shape, colours[0], box, unit, 2 * unit)
        cid = c.clip(shape)
        x, y, w, h = box
        rows = "".join(f'<rect x="{x:.1f}" y="{y + k * 2 * unit:.1f}" width="{w:.1f}" height="{unit:.1f}" '
                       f'fill="{colours[0]}" opacity="0.55"/>' for k in range(int(h / (2 * unit)) + 1))
        c.raw(f'<g clip-path="url(#{cid})">{rows}</g>')
    elif motif == "stripes":
        M.stripes(c, shape, "#FFFFFF", box, 0.64 * unit, 1.8 * unit, slant=1.36 * unit)
    else:
        M.scatter(c, shape, motif, "#FFFFFF" if motif != "star" else P.ORANGE[0], box, 0.41 * unit, 2.1 * unit)


def _cloth_colour(variant):
    colours, motif = CLOTHS[variant]
    return P.WHITE if motif == "checks" else colours


def tablecloth(c, cx, cy, s=1.0, variant=0):
    """A cloth laid over the party table, hanging down the front in scallops."""
    o = line_width(s)
    top, bottom = cy - 188 * s, cy - 40 * s
    pts = [f"M{cx - 432 * s},{top + 24 * s}", f"Q{cx - 432 * s},{top} {cx - 400 * s},{top}",
           f"L{cx + 400 * s},{top}", f"Q{cx + 432 * s},{top} {cx + 432 * s},{top + 24 * s}",
           f"L{cx + 432 * s},{bottom - 10 * s}"]
    n = 12
    for k in range(n):
        x1 = cx + (432 - (k + 0.5) * 864 / n) * s
        x2 = cx + (432 - (k + 1) * 864 / n) * s
        pts.append(f"Q{x1:.1f},{bottom + 22 * s:.1f} {x2:.1f},{bottom - 10 * s:.1f}")
    pts.append("Z")
    cloth = path(" ".join(pts), (cx - 432 * s, top, 864 * s, bottom - top + 12 * s))
    c.shape(cloth, _cloth_colour(variant), outline=o, light=False)
    _cloth_pattern(c, cloth, (cx - 440 * s, top, 880 * s, bottom - top + 30 * s), variant, 22 * s)
    c.fill(rrect(cx - 420 * s, top + 6 * s, 840 * s, 14 * s, 7 * s), "#FFFFFF", 0.35)
    c.outline(cloth, o)


def folded_tablecloth(c, cx, cy, s=1.0, variant=0):
    """The same cloth folded in three and tied with a ribbon, as a shop sells it."""
    o = line_width(s)
    for dy in (0, -26, -52):
        fold = rrect(cx - 66 * s, cy - 30 * s + dy * s, 132 * s, 30 * s, 10 * s)
        c.fill(fold, _cloth_colour(variant)[0])
        _cloth_pattern(c, fold, (cx - 66 * s, cy - 30 * s + dy * s, 132 * s, 30 * s), variant, 8 * s)
        c.outline(fold, o)
    ribbon = P.PINK if CLOTHS[variant][0] is P.YELLOW else P.YELLOW
    c.shape(rrect(cx - 8 * s, cy - 84 * s, 16 * s, 86 * s, 4 * s), ribbon, outline=o * 0.8, light=False)
    for side in (-1, 1):
        c.shape(ellipse(cx + side * 16 * s, cy - 90 * s, 16 * s, 9 * s, side * 25), ribbon, outline=o * 0.8,
                light=False)
    c.shape(circle(cx, cy - 88 * s, 7 * s), ribbon, outline=o * 0.8, light=False, shade=False)


# --- chairs -------------------------------------------------------------------------------

def chair(c, cx, cy, s=1.0, variant=0):
    """A chair seen from the front, each variant with a back of its own."""
    colours, kind = CHAIRS[variant]
    o = line_width(s)
    wood = P.BROWN if kind != "tall" else P.NIGHT
    for x in (-52, 40):
        c.shape(rrect(cx + x * s, cy - 96 * s, 12 * s, 96 * s, 5 * s), wood, outline=o, light=False)
    top = -250 if kind == "tall" else -200
    if kind == "round":
        back = circle(cx, cy - 160 * s, 58 * s)
    elif kind == "heart":
        back = M.heart(cx, cy - 160 * s, 66 * s)
    elif kind == "star":
        back = star(cx, cy - 164 * s, 70 * s, 40 * s)
    elif kind == "leaf":
        back = smooth([(cx, cy + (top - 10) * s), (cx + 50 * s, cy - 170 * s), (cx + 30 * s, cy - 110 * s),
                       (cx, cy - 100 * s), (cx - 30 * s, cy - 110 * s), (cx - 50 * s, cy - 170 * s)])
    else:
        back = rrect(cx - 52 * s, cy + top * s, 104 * s, (-top - 100) * s, 24 * s)
    for x in (-46, 36):
        c.shape(rrect(cx + x * s, cy + (top + 30) * s, 10 * s, (-top - 110) * s, 5 * s), wood, outline=o,
                light=False)
    c.shape(back, colours, outline=o)
    bx = (cx - 70 * s, cy + (top - 20) * s, 140 * s, (-top - 60) * s)
    if kind == "stripes":
        M.stripes(c, back, "#FFFFFF", bx, 10 * s, 26 * s)
        c.outline(back, o)
    elif kind == "tall":
        c.shape(M.moon(cx, cy - 190 * s, 22 * s), P.YELLOW, outline=o * 0.7, light=False)
    elif kind == "leaf":
        c.line([(cx, cy - 104 * s), (cx, cy + (top + 10) * s)], width=max(2, 4 * s), colour=P.GREEN[1])
    elif kind == "round":
        M.scatter(c, back, "dot", "#FFFFFF", bx, 6 * s, 26 * s)
        c.outline(back, o)
    c.shape(rrect(cx - 68 * s, cy - 112 * s, 136 * s, 30 * s, 14 * s), colours, outline=o)
    for x in (-64, 50):
        c.shape(rrect(cx + x * s, cy - 86 * s, 14 * s, 86 * s, 6 * s), wood, outline=o, light=False)


# --- flowers in pots ----------------------------------------------------------------------

def _stems(c, cx, cy, s, heads, colour=P.GREEN):
    for x, y in heads:
        c.line([(cx, cy - 70 * s), (cx + x * s, cy + y * s)], width=max(3, 6 * s), colour=colour[1])


def _pot(c, cx, cy, s, colours, motif=None):
    o = line_width(s)
    pot = path(f"M{cx - 44 * s},{cy - 76 * s} L{cx + 44 * s},{cy - 76 * s} L{cx + 34 * s},{cy} L{cx - 34 * s},{cy} Z",
               (cx - 44 * s, cy - 76 * s, 88 * s, 76 * s))
    c.shape(pot, colours, outline=o)
    if motif:
        c.fill(M.sign(motif, cx, cy - 36 * s, 13 * s), "#FFFFFF")
    c.shape(rrect(cx - 50 * s, cy - 88 * s, 100 * s, 20 * s, 8 * s), colours, outline=o, light=False)


def tulips(c, cx, cy, s=1.0):
    heads = ((-30, -170), (0, -196), (30, -166), (-12, -140), (18, -138))
    _stems(c, cx, cy, s, heads)
    for (x, y), col in zip(heads, (P.RED, P.YELLOW, P.PINK, P.ORANGE, P.RED)):
        fx, fy = cx + x * s, cy + y * s
        c.shape(path(f"M{fx - 13 * s},{fy - 14 * s} L{fx - 6 * s},{fy - 4 * s} L{fx},{fy - 16 * s} L{fx + 6 * s},{fy - 4 * s} "
                     f"L{fx + 13 * s},{fy - 14 * s} Q{fx + 15 * s},{fy + 14 * s} {fx},{fy + 14 * s} "
                     f"Q{fx - 15 * s},{fy + 14 * s} {fx - 13 * s},{fy - 14 * s} Z", (fx - 15 * s, fy - 16 * s, 30 * s, 30 * s)),
                col, outline=line_width(s) * 0.8)
    _pot(c, cx, cy, s, P.BLUE, "dot")


def sunflowers(c, cx, cy, s=1.0):
    heads = ((-28, -176), (26, -196))
    _stems(c, cx, cy, s, heads)
    for x, y in heads:
        fx, fy = cx + x * s, cy + y * s
        c.shape(star(fx, fy, 34 * s, 20 * s, 12), P.YELLOW, outline=line_width(s) * 0.8, light=False)
        c.shape(circle(fx, fy, 14 * s), P.BROWN, outline=line_width(s) * 0.8, light=False)
    _pot(c, cx, cy, s, P.RED, "heart")


def roses(c, cx, cy, s=1.0):
    heads = ((-30, -160), (2, -186), (32, -158), (-6, -140))
    _stems(c, cx, cy, s, heads)
    for x, y in heads:
        fx, fy = cx + x * s, cy + y * s
        c.shape(circle(fx, fy, 17 * s), P.PINK, outline=line_width(s) * 0.8)
        c.curve(f"M{fx - 8 * s},{fy} q{8 * s},{-10 * s} {16 * s},0 q{-6 * s},{8 * s} {-10 * s},{2 * s}", width=max(2, 3 * s))
    _pot(c, cx, cy, s, P.CREAM, "heart")


def daisies(c, cx, cy, s=1.0):
    heads = ((-34, -150), (0, -180), (34, -150), (-16, -124), (20, -122))
    _stems(c, cx, cy, s, heads)
    for x, y in heads:
        fx, fy = cx + x * s, cy + y * s
        petals = [ellipse(fx + dx * 11 * s, fy + dy * 11 * s, 7 * s, 7 * s)
                  for dx, dy in ((0, -1), (0.87, -0.5), (0.87, 0.5), (0, 1), (-0.87, 0.5), (-0.87, -0.5))]
        c.shape(group(*petals), P.WHITE, outline=line_width(s) * 0.7, light=False)
        c.shape(circle(fx, fy, 7 * s), P.YELLOW, outline=line_width(s) * 0.6, light=False, shade=False)
    _pot(c, cx, cy, s, P.GREEN, "star")


def lavender(c, cx, cy, s=1.0):
    heads = ((-30, -180), (-10, -200), (12, -196), (32, -176))
    _stems(c, cx, cy, s, heads)
    for x, y in heads:
        fx, fy = cx + x * s, cy + y * s
        c.shape(group(*[ellipse(fx, fy + k * 13 * s, 8 * s, 9 * s) for k in range(4)]), P.PURPLE,
                outline=line_width(s) * 0.7)
    _pot(c, cx, cy, s, P.YELLOW, "moon")


def bluebells(c, cx, cy, s=1.0):
    heads = ((-30, -164), (4, -190), (32, -160))
    _stems(c, cx, cy, s, heads)
    for x, y in heads:
        for k in range(3):
            fx, fy = cx + (x + (k - 1) * 12) * s, cy + (y + 16 + k * 10) * s
            c.shape(path(f"M{fx - 9 * s},{fy + 10 * s} Q{fx - 10 * s},{fy - 8 * s} {fx},{fy - 10 * s} "
                         f"Q{fx + 10 * s},{fy - 8 * s} {fx + 9 * s},{fy + 10 * s} Z", (fx - 10 * s, fy - 10 * s, 20 * s, 20 * s)),
                    P.BLUE, outline=line_width(s) * 0.7, light=False)
    _pot(c, cx, cy, s, P.PINK, "dot")


FLOWERS = [tulips, sunflowers, roses, daisies, lavender, bluebells]


def flowers(c, cx, cy, s=1.0, variant=0):
    """A pot of flowers, each variant its own flower in its own pot."""
    FLOWERS[variant](c, cx, cy, s)


# --- what only the shop sells ---------------------------------------------------------------

def teapot(c, cx, cy, s=1.0, colours=P.PINK):
    """The round teapot with white polka dots on its belly."""
    o = line_width(s)
    T.teapot(c, cx, cy, s, colours)
    belly = ellipse(cx, cy - 36 * s, 46 * s, 36 * s)
    M.scatter(c, belly, "dot", "#FFFFFF", (cx - 46 * s, cy - 72 * s, 92 * s, 72 * s), 7 * s, 22 * s)
    c.outline(belly, o)
    c.shape(ellipse(cx, cy - 70 * s, 26 * s, 8 * s), colours, outline=o * 0.8, light=False)
    c.shape(circle(cx, cy - 80 * s, 8 * s), P.YELLOW, outline=o * 0.8, light=False)


def cake_stand(c, cx, cy, s=1.0, colours=P.PINK, cakes=True):
    """A two-tier cake stand with little cupcakes on it."""
    o = line_width(s)
    c.shape(rrect(cx - 5 * s, cy - 150 * s, 10 * s, 146 * s, 5 * s), P.YELLOW, outline=o, light=False)
    c.shape(circle(cx, cy - 156 * s, 9 * s), P.YELLOW, outline=o, light=False)
    c.shape(ellipse(cx, cy - 6 * s, 34 * s, 8 * s), P.YELLOW, outline=o, light=False)
    for y, r in ((-24, 72), (-98, 50)):
        if cakes:
            for k in range(-1, 2) if r > 60 else (-0.5, 0.5):
                x = cx + k * r * 0.62 * s
                _cupcake(c, x, cy + y * s - 6 * s, s * (0.7 if r > 60 else 0.6), o * 0.8)
        c.shape(ellipse(cx, cy + y * s, r * s, 10 * s), colours, outline=o, light=False)


def _cupcake(c, cx, cy, s, o):
    c.shape(path(f"M{cx - 18 * s},{cy - 28 * s} L{cx + 18 * s},{cy - 28 * s} L{cx + 13 * s},{cy} "
                 f"L{cx - 13 * s},{cy} Z", (cx - 18 * s, cy - 28 * s, 36 * s, 28 * s)), P.BLUE, outline=o,
            light=False)
    c.shape(group(circle(cx - 10 * s, cy - 34 * s, 12 * s), circle(cx + 10 * s, cy - 34 * s, 12 * s),
                  circle(cx, cy - 46 * s, 13 * s)), P.CREAM, outline=o)
    c.shape(circle(cx, cy - 60 * s, 6 * s), P.RED, outline=o, light=False)


def candles(c, cx, cy, s=1.0, colours=P.YELLOW):
    """A candlestick with three candles and their little flames."""
    o = line_width(s)
    c.shape(ellipse(cx, cy - 8 * s, 36 * s, 10 * s), colours, outline=o, light=False)
    c.shape(rrect(cx - 6 * s, cy - 70 * s, 12 * s, 64 * s, 6 * s), colours, outline=o, light=False)
    arms = (f"M{cx - 44 * s},{cy - 96 * s} Q{cx - 44 * s},{cy - 66 * s} {cx},{cy - 66 * s} "
            f"Q{cx + 44 * s},{cy - 66 * s} {cx + 44 * s},{cy - 96 * s}")
    c.curve(arms, width=14 * s)
    c.curve(arms, width=14 * s - 2 * o, colour=colours[0])
    for x, top in ((-44, -150), (0, -170), (44, -150)):
        c.shape(ellipse(cx + x * s, cy + (top + 54) * s, 14 * s, 5 * s), colours, outline=o * 0.8, light=False)
        c.shape(rrect(cx + (x - 8) * s, cy + top * s, 16 * s, 54 * s, 5 * s), P.CREAM, outline=o * 0.8)
        c.shape(path(f"M{cx + x * s},{cy + (top - 30) * s} Q{cx + (x + 10) * s},{cy + (top - 10) * s} "
                     f"{cx + x * s},{cy + (top - 4) * s} Q{cx + (x - 10) * s},{cy + (top - 10) * s} "
                     f"{cx + x * s},{cy + (top - 30) * s} Z", (cx + (x - 10) * s, cy + (top - 30) * s, 20 * s, 26 * s)),
                P.ORANGE, outline=o * 0.7, light=False, shade=False)


def table(c, cx, cy, s=1.0, colours=P.CREAM, wood=P.BROWN):
    """A round table with a scalloped cloth and one carved leg."""
    o = line_width(s)
    c.shape(ellipse(cx, cy - 8 * s, 54 * s, 12 * s), wood, outline=o, light=False)
    c.shape(path(f"M{cx - 14 * s},{cy - 8 * s} Q{cx - 4 * s},{cy - 60 * s} {cx - 16 * s},{cy - 110 * s} "
                 f"L{cx + 16 * s},{cy - 110 * s} Q{cx + 4 * s},{cy - 60 * s} {cx + 14 * s},{cy - 8 * s} Z",
                 (cx - 16 * s, cy - 110 * s, 32 * s, 102 * s)), wood, outline=o, light=False)
    c.shape(ellipse(cx, cy - 122 * s, 110 * s, 22 * s), wood, outline=o, light=False)
    pts = [(cx - 112 * s, cy - 124 * s)]
    for k in range(9):
        x0 = cx + (-112 + k * 28) * s
        pts.append((x0 + 14 * s, cy - 92 * s))
        pts.append((x0 + 28 * s, cy - 110 * s))
    cloth = path("M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in pts[:1]) + " " +
                 " ".join(f"Q{pts[i][0]:.1f},{pts[i][1]:.1f} {pts[i + 1][0]:.1f},{pts[i + 1][1]:.1f}"
                          for i in range(1, len(pts) - 1, 2)) +
                 f" L{cx + 112 * s:.1f},{cy - 124 * s:.1f} Q{cx:.1f},{cy - 154 * s:.1f} {cx - 112 * s:.1f},{cy - 124 * s:.1f} Z",
                 (cx - 112 * s, cy - 148 * s, 224 * s, 56 * s))
    c.shape(cloth, colours, outline=o)
    c.fill(ellipse(cx, cy - 130 * s, 96 * s, 14 * s), colours[2], 0.7)


def on_card(c, cx, cy, w, h, colours, draw, s=1.0):
    """A shop's display card (w x h, with a hole to hang it by) and a thing
    drawn on it by `draw(c, x, y)`, standing on the card's lower part."""
    o = line_width(s)
    c.shape(rrect(cx - w / 2, cy - h, w, h, 16 * s), colours, outline=o)
    c.shape(circle(cx, cy - h + 14 * s, 6 * s), P.WHITE, outline=o * 0.7, light=False, shade=False)
    draw(c, cx, cy - 14 * s)
