"""The party table and what goes on it, seen from the front and a little
above: the table, tablecloths hanging over it, plates lying on it, cutlery
lying beside them, cups, goblets and chairs, and flowers in pots for the
deck. Each kind has a list of variants in plainly different colours and
patterns; every drawing stands on (cx, cy), the middle of where it rests."""

from wp import palette as P
from wp.svg import circle, ellipse, group, path, rrect, smooth

from arranging import motifs as M
from arranging.garden import line


def table(c, cx, cy, s=1.0):
    """The bare wooden table: a long top on four turned legs."""
    o = line(s)
    for x in (-370, -300, 300, 370):
        c.shape(rrect(cx + (x - 14) * s, cy - 100 * s, 28 * s, 104 * s, 12 * s), P.BROWN, outline=o, light=False)
    c.shape(rrect(cx - 410 * s, cy - 128 * s, 820 * s, 40 * s, 14 * s), P.BROWN, outline=o, light=False)
    c.shape(rrect(cx - 420 * s, cy - 180 * s, 840 * s, 60 * s, 26 * s), (P.BROWN[2], P.BROWN[0], "#E8C39E"),
            outline=o)
    for x in (-200, 0, 200):
        c.line([(cx + x * s, cy - 174 * s), (cx + (x + 30) * s, cy - 126 * s)], width=max(2, 3 * s),
               colour=P.BROWN[0])


# --- tablecloths -----------------------------------------------------------------

CLOTHS = [  # colours, motif
    (P.RED, "checks"), (P.BLUE, "dot"), (P.YELLOW, "star"), (P.PINK, "stripes"), (P.GREEN, "heart"),
    (P.PURPLE, "moon")]


def tablecloth(c, cx, cy, s=1.0, variant=0):
    """A cloth over the table top, hanging down the front in scallops."""
    colours, motif = CLOTHS[variant]
    o = line(s)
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
    c.shape(cloth, P.WHITE if motif == "checks" else colours, outline=o, light=False)
    box = (cx - 440 * s, top, 880 * s, bottom - top + 30 * s)
    if motif == "checks":
        M.stripes(c, cloth, colours[0], box, 22 * s, 44 * s)
        cid = c.clip(cloth)
        rows = "".join(f'<rect x="{box[0]:.1f}" y="{top + k * 44 * s:.1f}" width="{box[2]:.1f}" height="{22 * s:.1f}" '
                       f'fill="{colours[0]}" opacity="0.55"/>' for k in range(5))
        c.raw(f'<g clip-path="url(#{cid})">{rows}</g>')
    elif motif == "stripes":
        M.stripes(c, cloth, "#FFFFFF", box, 14 * s, 40 * s, slant=30 * s)
    else:
        M.scatter(c, cloth, motif, "#FFFFFF" if motif != "star" else P.ORANGE[0], box, 9 * s, 46 * s)
    c.fill(rrect(cx - 420 * s, top + 6 * s, 840 * s, 14 * s, 7 * s), "#FFFFFF", 0.35)
    c.outline(cloth, o)


# --- plates -------------------------------------------------------------------------

PLATES = [(P.BLUE, "dot"), (P.PINK, "heart"), (P.YELLOW, "star"), (P.GREEN, "dot"), (P.PURPLE, "moon"),
          (P.RED, "stripes")]


def plate(c, cx, cy, s=1.0, variant=0):
    """A plate lying on the table: a coloured rim with a pattern and a white well."""
    colours, motif = PLATES[variant]
    o = line(s)
    rim = ellipse(cx, cy, 58 * s, 21 * s)
    c.shape(rim, colours, outline=o, light=False)
    box = (cx - 60 * s, cy - 24 * s, 120 * s, 48 * s)
    if motif == "stripes":
        M.stripes(c, rim, "#FFFFFF", box, 6 * s, 16 * s, slant=6 * s)
    else:
        M.scatter(c, rim, motif, "#FFFFFF", box, 4.5 * s, 16 * s)
    c.shape(ellipse(cx, cy + 1 * s, 38 * s, 12 * s), P.WHITE, outline=o * 0.7, light=False, depth=3 * s)
    c.fill(ellipse(cx - 24 * s, cy - 10 * s, 10 * s, 3 * s, -10), "#FFFFFF", 0.8)


# --- cutlery lying beside the plate, handle towards the viewer -------------------------

HANDLES = [(P.BROWN, None), (P.PINK, "heart"), (P.BLUE, "star"), (P.YELLOW, "dot"), (P.GREEN, "stripes"),
           (P.PURPLE, "moon")]


def _handle(c, cx, cy, s, variant, o):
    colours, motif = HANDLES[variant]
    h = rrect(cx - 10 * s, cy - 44 * s, 20 * s, 46 * s, 9 * s)
    c.shape(h, colours, outline=o, light=False)
    if motif == "stripes":
        M.stripes(c, h, "#FFFFFF", (cx - 12 * s, cy - 46 * s, 24 * s, 50 * s), 4 * s, 11 * s, slant=8 * s)
    elif motif:
        c.fill(M.sign(motif, cx, cy - 22 * s, 7 * s), "#FFFFFF")


def knife(c, cx, cy, s=1.0, variant=0):
    o = line(s)
    c.shape(path(f"M{cx - 8 * s},{cy - 40 * s} L{cx - 8 * s},{cy - 86 * s} Q{cx - 6 * s},{cy - 102 * s} {cx + 9 * s},{cy - 96 * s} "
                 f"Q{cx + 11 * s},{cy - 64 * s} {cx + 8 * s},{cy - 40 * s} Z", (cx - 8 * s, cy - 102 * s, 19 * s, 62 * s)),
            P.GREY, outline=o)
    _handle(c, cx, cy, s, variant, o)


def fork(c, cx, cy, s=1.0, variant=0):
    o = line(s)
    tines = [rrect(cx + (-13 + i * 9) * s - 3 * s, cy - 104 * s, 6 * s, 26 * s, 3 * s) for i in range(4)]
    head = path(f"M{cx - 15 * s},{cy - 84 * s} L{cx + 15 * s},{cy - 84 * s} Q{cx + 15 * s},{cy - 64 * s} "
                f"{cx + 4 * s},{cy - 60 * s} L{cx + 4 * s},{cy - 40 * s} L{cx - 4 * s},{cy - 40 * s} "
                f"L{cx - 4 * s},{cy - 60 * s} Q{cx - 15 * s},{cy - 64 * s} {cx - 15 * s},{cy - 84 * s} Z",
                (cx - 15 * s, cy - 84 * s, 30 * s, 44 * s))
    c.shape(group(*tines, head), P.GREY, outline=o)
    _handle(c, cx, cy, s, variant, o)


def spoon(c, cx, cy, s=1.0, variant=0):
    o = line(s)
    c.shape(group(ellipse(cx, cy - 84 * s, 15 * s, 20 * s), rrect(cx - 4 * s, cy - 70 * s, 8 * s, 32 * s, 3 * s)),
            P.GREY, outline=o)
    c.fill(ellipse(cx - 4 * s, cy - 90 * s, 4 * s, 8 * s, 15), "#FFFFFF", 0.8)
    _handle(c, cx, cy, s, variant, o)


# --- cups and goblets -------------------------------------------------------------------

CUPS = [(P.RED, "heart"), (P.BLUE, "dot"), (P.YELLOW, "star"), (P.GREEN, "stripes"), (P.PINK, "dot"),
        (P.PURPLE, "moon")]


def coffee_cup(c, cx, cy, s=1.0, variant=0):
    """A cup on its saucer with a little cocoa in it."""
    colours, motif = CUPS[variant]
    o = line(s)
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


GOBLETS = [(P.PINK, P.BLUE), (P.ORANGE, P.GREEN), (P.BLUE, P.YELLOW), (P.GREEN, P.PURPLE)]


def goblet(c, cx, cy, s=1.0, variant=0):
    """A stemmed glass with a drink, a coloured stem and foot."""
    drink, stem = GOBLETS[variant]
    o = line(s)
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


# --- chairs -------------------------------------------------------------------------------

CHAIRS = [(P.PINK, "heart"), (P.BLUE, "round"), (P.YELLOW, "star"), (P.PURPLE, "tall"), (P.GREEN, "leaf"),
          (P.RED, "stripes")]


def chair(c, cx, cy, s=1.0, variant=0):
    """A chair seen from the front, each with its own back."""
    colours, kind = CHAIRS[variant]
    o = line(s)
    wood = P.BROWN if kind != "tall" else P.NIGHT
    for x in (-52, 40):
        c.shape(rrect(cx + x * s, cy - 96 * s, 12 * s, 96 * s, 5 * s), wood, outline=o, light=False)
    top = -250 if kind == "tall" else -200
    if kind == "round":
        back = circle(cx, cy - 160 * s, 58 * s)
    elif kind == "heart":
        back = M.heart(cx, cy - 160 * s, 66 * s)
    elif kind == "star":
        from wp.svg import star as star_shape
        back = star_shape(cx, cy - 164 * s, 70 * s, 40 * s)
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


# --- flowers in pots, on the deck ------------------------------------------------------------

def _stems(c, cx, cy, s, heads, colour=P.GREEN):
    for x, y in heads:
        c.line([(cx, cy - 70 * s), (cx + x * s, cy + y * s)], width=max(3, 6 * s), colour=colour[1])


def _pot(c, cx, cy, s, colours, motif=None):
    o = line(s)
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
                col, outline=line(s) * 0.8)
    _pot(c, cx, cy, s, P.BLUE, "dot")


def sunflowers(c, cx, cy, s=1.0):
    heads = ((-28, -176), (26, -196))
    _stems(c, cx, cy, s, heads)
    for x, y in heads:
        fx, fy = cx + x * s, cy + y * s
        from wp.svg import star as star_shape
        c.shape(star_shape(fx, fy, 34 * s, 20 * s, 12), P.YELLOW, outline=line(s) * 0.8, light=False)
        c.shape(circle(fx, fy, 14 * s), P.BROWN, outline=line(s) * 0.8, light=False)
    _pot(c, cx, cy, s, P.RED, "heart")


def roses(c, cx, cy, s=1.0):
    heads = ((-30, -160), (2, -186), (32, -158), (-6, -140))
    _stems(c, cx, cy, s, heads)
    for x, y in heads:
        fx, fy = cx + x * s, cy + y * s
        c.shape(circle(fx, fy, 17 * s), P.PINK, outline=line(s) * 0.8)
        c.curve(f"M{fx - 8 * s},{fy} q{8 * s},{-10 * s} {16 * s},0 q{-6 * s},{8 * s} {-10 * s},{2 * s}", width=max(2, 3 * s))
    _pot(c, cx, cy, s, P.CREAM, "heart")


def daisies(c, cx, cy, s=1.0):
    heads = ((-34, -150), (0, -180), (34, -150), (-16, -124), (20, -122))
    _stems(c, cx, cy, s, heads)
    for x, y in heads:
        fx, fy = cx + x * s, cy + y * s
        petals = [ellipse(fx + dx * 11 * s, fy + dy * 11 * s, 7 * s, 7 * s)
                  for dx, dy in ((0, -1), (0.87, -0.5), (0.87, 0.5), (0, 1), (-0.87, 0.5), (-0.87, -0.5))]
        c.shape(group(*petals), P.WHITE, outline=line(s) * 0.7, light=False)
        c.shape(circle(fx, fy, 7 * s), P.YELLOW, outline=line(s) * 0.6, light=False, shade=False)
    _pot(c, cx, cy, s, P.GREEN, "star")


def lavender(c, cx, cy, s=1.0):
    heads = ((-30, -180), (-10, -200), (12, -196), (32, -176))
    _stems(c, cx, cy, s, heads)
    for x, y in heads:
        fx, fy = cx + x * s, cy + y * s
        c.shape(group(*[ellipse(fx, fy + k * 13 * s, 8 * s, 9 * s) for k in range(4)]), P.PURPLE,
                outline=line(s) * 0.7)
    _pot(c, cx, cy, s, P.YELLOW, "moon")


def bluebells(c, cx, cy, s=1.0):
    heads = ((-30, -164), (4, -190), (32, -160))
    _stems(c, cx, cy, s, heads)
    for x, y in heads:
        for k in range(3):
            fx, fy = cx + (x + (k - 1) * 12) * s, cy + (y + 16 + k * 10) * s
            c.shape(path(f"M{fx - 9 * s},{fy + 10 * s} Q{fx - 10 * s},{fy - 8 * s} {fx},{fy - 10 * s} "
                         f"Q{fx + 10 * s},{fy - 8 * s} {fx + 9 * s},{fy + 10 * s} Z", (fx - 10 * s, fy - 10 * s, 20 * s, 20 * s)),
                    P.BLUE, outline=line(s) * 0.7, light=False)
    _pot(c, cx, cy, s, P.PINK, "dot")


FLOWERS = [tulips, sunflowers, roses, daisies, lavender, bluebells]
