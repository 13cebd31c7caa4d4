"""Tableware and furniture for the party: drawn once, shown by the shop on
its shelves and by the party room on its table.

Every function draws one thing standing on (cx, cy), the middle of where it
rests, at scale `s` (1 is its size on the 1024 x 768 canvas, about 100 to
200 tall) in the palette triple `colours`, so a room can show the same thing
in other colours for its variants. Outlines shrink with the scale, down to
the small width, so a thing stays clean at icon size.
"""

from wp import palette as P
from wp import things as T
from wp.svg import circle, ellipse, group, path, rrect, smooth, star


def line_width(s):
    """The outline for a thing drawn at scale `s`."""
    return max(P.OUTLINE_SMALL * 0.75, min(P.OUTLINE, P.OUTLINE * s))


def _dots(c, clip_geom, cx, cy, w, h, r, colour, step):
    """A pattern of dots inside `clip_geom` (a box of w x h around (cx, cy))."""
    cid = c.clip(clip_geom)
    dots = []
    y = cy - h / 2
    row = 0
    while y < cy + h / 2 + step:
        x = cx - w / 2 + (step / 2 if row % 2 else 0)
        while x < cx + w / 2 + step:
            dots.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{colour}"/>')
            x += step
        y += step * 0.8
        row += 1
    c.raw(f'<g clip-path="url(#{cid})" opacity="0.9">' + "".join(dots) + "</g>")


# --- tableware ---------------------------------------------------------------------

def teapot(c, cx, cy, s=1.0, colours=P.PINK):
    """The round teapot with white polka dots on its belly."""
    o = line_width(s)
    T.teapot(c, cx, cy, s, colours)
    belly = ellipse(cx, cy - 36 * s, 46 * s, 36 * s)
    _dots(c, belly, cx, cy - 36 * s, 92 * s, 72 * s, 5 * s, "#FFFFFF", 22 * s)
    c.outline(belly, o)
    c.shape(ellipse(cx, cy - 70 * s, 26 * s, 8 * s), colours, outline=o * 0.8, light=False)
    c.shape(circle(cx, cy - 80 * s, 8 * s), P.YELLOW, outline=o * 0.8, light=False)


def knife(c, cx, cy, s=1.0, colours=P.BROWN):
    """A table knife standing on its handle, blade up, rounded tip."""
    o = line_width(s)
    c.shape(path(f"M{cx - 9 * s},{cy - 58 * s} L{cx - 9 * s},{cy - 150 * s} "
                 f"Q{cx - 8 * s},{cy - 176 * s} {cx + 10 * s},{cy - 168 * s} "
                 f"Q{cx + 13 * s},{cy - 110 * s} {cx + 9 * s},{cy - 58 * s} Z",
                 (cx - 9 * s, cy - 176 * s, 22 * s, 118 * s)), P.GREY, outline=o)
    c.shape(rrect(cx - 12 * s, cy - 64 * s, 24 * s, 64 * s, 11 * s), colours, outline=o)
    for y in (-44, -22):
        c.fill(circle(cx, cy + y * s, 3.5 * s), P.GREY[0])


def fork(c, cx, cy, s=1.0, colours=P.BROWN):
    """A fork standing on its handle: a round head with four tines."""
    o = line_width(s)
    tines = []
    for i in range(4):
        x = cx + (-18 + i * 12) * s
        tines.append(rrect(x - 4 * s, cy - 176 * s, 8 * s, 44 * s, 4 * s))
    head = path(f"M{cx - 22 * s},{cy - 140 * s} L{cx + 22 * s},{cy - 140 * s} "
                f"Q{cx + 22 * s},{cy - 108 * s} {cx + 6 * s},{cy - 100 * s} L{cx + 5 * s},{cy - 60 * s} "
                f"L{cx - 5 * s},{cy - 60 * s} L{cx - 6 * s},{cy - 100 * s} Q{cx - 22 * s},{cy - 108 * s} "
                f"{cx - 22 * s},{cy - 140 * s} Z", (cx - 22 * s, cy - 140 * s, 44 * s, 80 * s))
    c.shape(group(*tines, head), P.GREY, outline=o)
    c.shape(rrect(cx - 12 * s, cy - 64 * s, 24 * s, 64 * s, 11 * s), colours, outline=o)
    for y in (-44, -22):
        c.fill(circle(cx, cy + y * s, 3.5 * s), P.GREY[0])


def spoon(c, cx, cy, s=1.0, colours=P.BROWN):
    """A spoon standing on its handle, its bowl up."""
    o = line_width(s)
    c.shape(group(ellipse(cx, cy - 142 * s, 22 * s, 30 * s), rrect(cx - 5 * s, cy - 118 * s, 10 * s, 60 * s, 4 * s)),
            P.GREY, outline=o)
    c.fill(ellipse(cx - 6 * s, cy - 152 * s, 6 * s, 12 * s, 15), "#FFFFFF", 0.8)
    c.shape(rrect(cx - 12 * s, cy - 64 * s, 24 * s, 64 * s, 11 * s), colours, outline=o)
    for y in (-44, -22):
        c.fill(circle(cx, cy + y * s, 3.5 * s), P.GREY[0])


def plate(c, cx, cy, s=1.0, colours=P.BLUE):
    """A plate seen from the front, standing on its rim: a coloured border
    with a ring of little flowers, and the white well."""
    o = line_width(s)
    r = 62 * s
    my = cy - r
    c.shape(circle(cx, my, r), P.WHITE, outline=o, light=False, depth=4 * s)
    c.shape(circle(cx, my, r * 0.86), colours, outline=o * 0.6, light=False, shade=False)
    c.shape(circle(cx, my, r * 0.66), P.WHITE, outline=o * 0.6, light=False, depth=3 * s)
    for i in range(8):
        c.group(f"rotate({i * 45} {cx:.1f} {my:.1f})",
                lambda k: k.fill(circle(cx, my - r * 0.76, 4.5 * s), "#FFFFFF"))
    c.fill(ellipse(cx - r * 0.3, my - r * 0.32, r * 0.16, r * 0.08, -35), "#FFFFFF")


def coffee_cup(c, cx, cy, s=1.0, colours=P.RED):
    """A cup on its saucer, with a heart on its side."""
    o = line_width(s)
    c.curve(f"M{cx + 30 * s},{cy - 70 * s} Q{cx + 66 * s},{cy - 66 * s} {cx + 30 * s},{cy - 36 * s}", width=16 * s)
    c.curve(f"M{cx + 30 * s},{cy - 70 * s} Q{cx + 66 * s},{cy - 66 * s} {cx + 30 * s},{cy - 36 * s}",
            width=16 * s - 2 * o, colour=colours[0])
    c.shape(ellipse(cx, cy - 10 * s, 62 * s, 12 * s), colours, outline=o, light=False)
    cup = path(f"M{cx - 40 * s},{cy - 86 * s} L{cx + 40 * s},{cy - 86 * s} Q{cx + 40 * s},{cy - 22 * s} "
               f"{cx},{cy - 18 * s} Q{cx - 40 * s},{cy - 22 * s} {cx - 40 * s},{cy - 86 * s} Z",
               (cx - 40 * s, cy - 86 * s, 80 * s, 68 * s))
    c.shape(cup, colours, outline=o)
    c.shape(ellipse(cx, cy - 86 * s, 40 * s, 9 * s), P.BROWN, outline=o * 0.8, light=False, shade=False)
    c.shape(path(f"M{cx},{cy - 38 * s} C{cx - 22 * s},{cy - 52 * s} {cx - 14 * s},{cy - 70 * s} {cx},{cy - 60 * s} "
                 f"C{cx + 14 * s},{cy - 70 * s} {cx + 22 * s},{cy - 52 * s} {cx},{cy - 38 * s} Z",
                 (cx - 18 * s, cy - 68 * s, 36 * s, 30 * s)), P.WHITE, outline=0, light=False, shade=False)


def goblet(c, cx, cy, s=1.0, colours=P.PINK):
    """A stemmed glass with a drink in it: a clear bowl, a stem and a foot."""
    o = line_width(s)
    c.shape(ellipse(cx, cy - 8 * s, 34 * s, 9 * s), P.BLUE, outline=o, light=False)
    c.shape(rrect(cx - 6 * s, cy - 74 * s, 12 * s, 68 * s, 6 * s), P.BLUE, outline=o, light=False)
    bowl = path(f"M{cx - 40 * s},{cy - 160 * s} L{cx + 40 * s},{cy - 160 * s} Q{cx + 44 * s},{cy - 78 * s} "
                f"{cx},{cy - 72 * s} Q{cx - 44 * s},{cy - 78 * s} {cx - 40 * s},{cy - 160 * s} Z",
                (cx - 40 * s, cy - 160 * s, 80 * s, 88 * s))
    c.fill(bowl, "#E4F6FD")
    drink = path(f"M{cx - 38 * s},{cy - 130 * s} L{cx + 38 * s},{cy - 130 * s} Q{cx + 40 * s},{cy - 80 * s} "
                 f"{cx},{cy - 76 * s} Q{cx - 40 * s},{cy - 80 * s} {cx - 38 * s},{cy - 130 * s} Z",
                 (cx - 38 * s, cy - 130 * s, 76 * s, 54 * s))
    c.shape(drink, colours, outline=0, light=False)
    c.fill(ellipse(cx - 20 * s, cy - 134 * s, 7 * s, 18 * s, 10), "#FFFFFF", 0.85)
    c.outline(bowl, o)


def tablecloth(c, cx, cy, s=1.0, colours=P.RED):
    """A folded tablecloth in checks, tied with a ribbon."""
    o = line_width(s)
    for i, dy in enumerate((0, -26, -52)):
        fold = rrect(cx - 66 * s, cy - 30 * s + dy * s, 132 * s, 30 * s, 10 * s)
        c.fill(fold, P.WHITE[0])
        cid = c.clip(fold)
        checks = "".join(
            f'<rect x="{cx + (-66 + k * 16) * s:.1f}" y="{cy - 30 * s + dy * s:.1f}" width="{8 * s:.1f}" '
            f'height="{30 * s:.1f}" fill="{colours[0]}" opacity="0.75"/>' for k in range(9))
        checks += (f'<rect x="{cx - 66 * s:.1f}" y="{cy - 19 * s + dy * s:.1f}" width="{132 * s:.1f}" '
                   f'height="{8 * s:.1f}" fill="{colours[0]}" opacity="0.75"/>')
        c.raw(f'<g clip-path="url(#{cid})">{checks}</g>')
        c.outline(fold, o)
    c.shape(rrect(cx - 8 * s, cy - 84 * s, 16 * s, 86 * s, 4 * s), P.YELLOW, outline=o * 0.8, light=False)
    for side in (-1, 1):
        c.shape(ellipse(cx + side * 16 * s, cy - 90 * s, 16 * s, 9 * s, side * 25), P.YELLOW, outline=o * 0.8,
                light=False)
    c.shape(circle(cx, cy - 88 * s, 7 * s), P.YELLOW, outline=o * 0.8, light=False, shade=False)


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
    c.curve(f"M{cx - 44 * s},{cy - 96 * s} Q{cx - 44 * s},{cy - 66 * s} {cx},{cy - 66 * s} "
            f"Q{cx + 44 * s},{cy - 66 * s} {cx + 44 * s},{cy - 96 * s}", width=14 * s)
    c.curve(f"M{cx - 44 * s},{cy - 96 * s} Q{cx - 44 * s},{cy - 66 * s} {cx},{cy - 66 * s} "
            f"Q{cx + 44 * s},{cy - 66 * s} {cx + 44 * s},{cy - 96 * s}", width=14 * s - 2 * o, colour=colours[0])
    for x, top in ((-44, -150), (0, -170), (44, -150)):
        c.shape(ellipse(cx + x * s, cy + (top + 54) * s, 14 * s, 5 * s), colours, outline=o * 0.8, light=False)
        c.shape(rrect(cx + (x - 8) * s, cy + top * s, 16 * s, 54 * s, 5 * s), P.CREAM, outline=o * 0.8)
        c.shape(path(f"M{cx + x * s},{cy + (top - 30) * s} Q{cx + (x + 10) * s},{cy + (top - 10) * s} "
                     f"{cx + x * s},{cy + (top - 4) * s} Q{cx + (x - 10) * s},{cy + (top - 10) * s} "
                     f"{cx + x * s},{cy + (top - 30) * s} Z", (cx + (x - 10) * s, cy + (top - 30) * s, 20 * s, 26 * s)),
                P.ORANGE, outline=o * 0.7, light=False, shade=False)


# --- furniture and flowers ------------------------------------------------------

def chair(c, cx, cy, s=1.0, colours=P.PINK, wood=P.BROWN):
    """A chair seen from the front: a rounded back with a heart, a cushion
    and four legs."""
    o = line_width(s)
    for x in (-40, 32):  # back legs, behind the seat
        c.shape(rrect(cx + x * s, cy - 80 * s, 8 * s, 72 * s, 4 * s), wood, outline=o, light=False)
    for x in (-50, 42):
        c.shape(rrect(cx + x * s, cy - 196 * s, 10 * s, 120 * s, 5 * s), wood, outline=o, light=False)
    back = smooth([(cx - 46 * s, cy - 186 * s), (cx, cy - 206 * s), (cx + 46 * s, cy - 186 * s),
                   (cx + 44 * s, cy - 122 * s), (cx, cy - 116 * s), (cx - 44 * s, cy - 122 * s)])
    c.shape(back, wood, outline=o)
    c.shape(path(f"M{cx},{cy - 132 * s} C{cx - 30 * s},{cy - 152 * s} {cx - 20 * s},{cy - 180 * s} "
                 f"{cx},{cy - 166 * s} C{cx + 20 * s},{cy - 180 * s} {cx + 30 * s},{cy - 152 * s} {cx},{cy - 132 * s} Z",
                 (cx - 24 * s, cy - 176 * s, 48 * s, 44 * s)), colours, outline=o * 0.8, light=False)
    c.shape(rrect(cx - 64 * s, cy - 104 * s, 128 * s, 30 * s, 14 * s), colours, outline=o)
    for x in (-58, 44):
        c.shape(rrect(cx + x * s, cy - 78 * s, 14 * s, 78 * s, 6 * s), wood, outline=o, light=False)


def table(c, cx, cy, s=1.0, colours=P.CREAM, wood=P.BROWN):
    """A round party table with a scalloped cloth and one carved leg."""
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


def flowers(c, cx, cy, s=1.0, colours=P.BLUE):
    """A bunch of flowers in a round vase."""
    o = line_width(s)
    heads = ((-34, -150, P.PINK), (0, -176, P.YELLOW), (34, -150, P.RED), (-16, -124, P.PURPLE), (20, -122, P.ORANGE))
    for x, y, _ in heads:
        c.line([(cx, cy - 70 * s), (cx + x * s, cy + y * s)], width=max(3.0, 6 * s), colour=P.GREEN[1])
    for side in (-1, 1):
        c.shape(ellipse(cx + side * 22 * s, cy - 96 * s, 16 * s, 7 * s, side * -30), P.GREEN, outline=o * 0.8)
    for x, y, col in heads:
        fx, fy = cx + x * s, cy + y * s
        petals = [circle(fx + dx * 11 * s, fy + dy * 11 * s, 9 * s)
                  for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31))]
        c.shape(group(*petals), col, outline=o * 0.8, light=False)
        c.shape(circle(fx, fy, 7 * s), P.YELLOW if col is not P.YELLOW else P.ORANGE, outline=o * 0.7,
                light=False, shade=False)
    vase = smooth([(cx - 22 * s, cy - 84 * s), (cx + 22 * s, cy - 84 * s), (cx + 40 * s, cy - 40 * s),
                   (cx + 30 * s, cy - 2 * s), (cx - 30 * s, cy - 2 * s), (cx - 40 * s, cy - 40 * s)])
    c.shape(vase, colours, outline=o)
    c.shape(star(cx, cy - 40 * s, 12 * s, 5.5 * s), P.YELLOW, outline=o * 0.6, light=False, shade=False)


# --- how a shop shows small things ---------------------------------------------------

def on_card(c, cx, cy, w, h, colours, draw, s=1.0):
    """A shop's display card (w x h, with a hole to hang it by) and a thing
    drawn on it by `draw(c, x, y)`, standing on the card's lower part."""
    o = line_width(s)
    c.shape(rrect(cx - w / 2, cy - h, w, h, 16 * s), colours, outline=o)
    c.shape(circle(cx, cy - h + 14 * s, 6 * s), P.WHITE, outline=o * 0.7, light=False, shade=False)
    draw(c, cx, cy - 14 * s)
