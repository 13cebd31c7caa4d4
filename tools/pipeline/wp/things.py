"""Things that appear in more than one picture, drawn once in the house style.

Every function draws into a Canvas at a given place and size, so screens
share one look for their skies, houses, foods, buttons and sparkles.
"""

import math
import random

from wp import palette as P
from wp.svg import circle, ellipse, group, path, polygon, rrect, smooth, star


# --- sky and land ---------------------------------------------------------------

def sky(c, top, bottom, w=None, h=None):
    w = w or c.width
    h = h or c.height
    c.raw(f'<rect width="{w}" height="{h}" fill="{c.gradient([(0, top), (1, bottom)])}"/>')


def cloud(c, x, y, s=1.0, colours=P.WHITE):
    c.shape(group(ellipse(x, y, 60 * s, 30 * s), circle(x - 30 * s, y - 14 * s, 28 * s),
                  circle(x + 18 * s, y - 22 * s, 34 * s)), colours, outline=4)


def twinkles(c, count, seed, box, colour="#FFF6C8", size=(3, 9)):
    rng = random.Random(seed)
    x0, y0, w, h = box
    for _ in range(count):
        x, y = x0 + rng.uniform(0, w), y0 + rng.uniform(0, h)
        r = rng.uniform(*size)
        c.fill(star(x, y, r, r * 0.38, 4), colour, rng.uniform(0.6, 1.0))


def sparkle(c, x, y, r, colours=P.YELLOW):
    c.shape(star(x, y, r, r * 0.4, 4), colours, outline=3, shade=False)


def moon(c, x, y, r):
    c.shape(circle(x, y, r), P.YELLOW, depth=r * 0.15)
    for dx, dy, rr in ((-0.3, 0.2, 0.14), (0.25, -0.25, 0.1), (0.3, 0.3, 0.08)):
        c.fill(circle(x + dx * r, y + dy * r, rr * r), P.YELLOW[1], 0.7)


def hills(c, y, colours, seed, amplitude=40, w=None):
    w = w or c.width
    rng = random.Random(seed)
    pts = [(-40, c.height + 40)]
    for i in range(7):
        pts.append((-40 + i * (w + 80) / 6, y + rng.uniform(-amplitude, amplitude)))
    pts.append((w + 40, c.height + 40))
    c.shape(smooth(pts), colours, shade=True, light=False, depth=10)


def tree(c, x, y, s=1.0, crown=P.GREEN):
    c.shape(rrect(x - 10 * s, y - 70 * s, 20 * s, 72 * s, 8 * s), P.BROWN, outline=5)
    c.shape(group(circle(x, y - 100 * s, 44 * s), circle(x - 34 * s, y - 74 * s, 30 * s),
                  circle(x + 34 * s, y - 74 * s, 30 * s)), crown, outline=5)


def fence(c, x, y, w, posts, colours=P.CREAM):
    c.shape(rrect(x, y - 44, w, 12, 6), colours, outline=4, light=False)
    step = w / max(1, posts - 1)
    for i in range(posts):
        px = x + i * step
        c.shape(path(f"M{px - 9},{y} L{px - 9},{y - 60} Q{px},{y - 74} {px + 9},{y - 60} L{px + 9},{y} Z",
                     (px - 9, y - 74, 18, 74)), colours, outline=4, light=False)


# --- a house ----------------------------------------------------------------------

def house(c, x, y, w, h, wall, roof, door=P.BROWN, chimney=False, windows=2):
    """A cottage standing on (x, y) bottom-left, w wide, h tall including the roof."""
    wall_h = h * 0.58
    top = y - wall_h
    if chimney:
        c.shape(rrect(x + w * 0.68, top - h * 0.36, w * 0.12, h * 0.3, 6), P.RED)
    c.shape(rrect(x + w * 0.06, top, w * 0.88, wall_h, 14), wall, depth=12)
    c.shape(smooth([(x - w * 0.04, top + 10), (x + w * 0.5, y - h + 6), (x + w * 1.04, top + 10),
                    (x + w * 0.5, top + 24)]), roof, depth=12)
    dw, dh = w * 0.2, wall_h * 0.55
    c.shape(path(f"M{x + w / 2 - dw / 2},{y - 3} L{x + w / 2 - dw / 2},{y - dh + dw / 2} "
                 f"A{dw / 2},{dw / 2} 0 0 1 {x + w / 2 + dw / 2},{y - dh + dw / 2} L{x + w / 2 + dw / 2},{y - 3} Z",
                 (x + w / 2 - dw / 2, y - dh, dw, dh)), door)
    c.shape(circle(x + w / 2 + dw * 0.28, y - dh * 0.45, 4), P.YELLOW, outline=3, shade=False, light=False)
    for i in range(windows):
        wx = x + w * (0.2 if i == 0 else 0.66)
        window(c, wx, top + wall_h * 0.2, w * 0.16, wall_h * 0.32)


def window(c, x, y, w, h, glass=P.YELLOW):
    c.shape(rrect(x, y, w, h, 8), glass, depth=4)
    c.line([(x + w / 2, y + 2), (x + w / 2, y + h - 2)], width=4)
    c.line([(x + 2, y + h / 2), (x + w - 2, y + h / 2)], width=4)


# --- round buttons and icons ------------------------------------------------------

def round_button(c, cx, cy, r, colours, icon):
    """A fat round button; `icon(c, cx, cy, r)` draws the white sign on it."""
    c.fill(circle(cx + r * 0.06, cy + r * 0.1, r), P.OUTLINE_COLOUR, 0.25)
    c.shape(circle(cx, cy, r), colours, depth=r * 0.14)
    c.shape(circle(cx, cy, r * 0.8), colours, outline=0, shade=False, light=False)
    icon(c, cx, cy, r * 0.8)


def pill_button(c, x, y, w, h, colours, words, size, icon=None):
    c.fill(rrect(x + 4, y + 8, w, h, h / 2), P.OUTLINE_COLOUR, 0.25)
    c.shape(rrect(x, y, w, h, h / 2), colours, depth=h * 0.14)
    tx = x + w / 2
    if icon:
        icon(c, x + h * 0.62, y + h / 2, h * 0.36)
        tx = x + h * 1.0 + (w - h * 1.0) / 2
    c.text(tx, y + h / 2 + size * 0.36, words, size)


def tick(c, cx, cy, r, colour="#FFFFFF"):
    pts = [(cx - r * 0.5, cy), (cx - r * 0.12, cy + r * 0.4), (cx + r * 0.55, cy - r * 0.42)]
    c.line(pts, width=r * 0.42)
    c.line(pts, width=r * 0.24, colour=colour)


def cross(c, cx, cy, r, colour="#FFFFFF"):
    for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
        pts = [(cx + a[0] * r * 0.45, cy + a[1] * r * 0.45), (cx + b[0] * r * 0.45, cy + b[1] * r * 0.45)]
        c.line(pts, width=r * 0.42)
        c.line(pts, width=r * 0.24, colour=colour)


def arrow_shape(cx, cy, length, thick, angle=0):
    """A fat rounded arrow pointing along `angle` (degrees, 0 = right, clockwise)."""
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    local = [(-length / 2, -thick / 4), (length * 0.1, -thick / 4), (length * 0.1, -thick / 2),
             (length / 2, 0), (length * 0.1, thick / 2), (length * 0.1, thick / 4), (-length / 2, thick / 4)]
    return polygon([(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in local])


def white_sign(c, geom):
    c.shape(geom, P.WHITE, outline=5, light=False, depth=3)


# --- foods and tableware ----------------------------------------------------------

def plate(c, cx, cy, r):
    c.shape(ellipse(cx, cy, r, r * 0.32), P.WHITE, outline=5, light=False)
    c.outline(ellipse(cx, cy - r * 0.02, r * 0.68, r * 0.2), 3)


def cake(c, cx, cy, s=1.0):
    """A round layered cake with cream and a cherry, standing on (cx, cy)."""
    w, h = 110 * s, 70 * s
    c.shape(rrect(cx - w / 2, cy - h, w, h, 14 * s), P.BROWN, outline=5)
    c.shape(rrect(cx - w / 2, cy - h * 0.56, w, h * 0.16, 6 * s), P.PINK, outline=4, light=False, shade=False)
    c.shape(smooth([(cx - w / 2 - 4, cy - h + 12 * s), (cx - w / 2, cy - h - 10 * s), (cx, cy - h - 16 * s),
                    (cx + w / 2, cy - h - 10 * s), (cx + w / 2 + 4, cy - h + 12 * s), (cx + w * 0.3, cy - h + 22 * s),
                    (cx + w * 0.1, cy - h + 8 * s), (cx - w * 0.15, cy - h + 24 * s), (cx - w * 0.35, cy - h + 8 * s)]),
            P.CREAM, outline=5)
    c.shape(circle(cx, cy - h - 24 * s, 12 * s), P.RED, outline=4)


def ice_cream(c, cx, cy, s=1.0):
    c.shape(polygon([(cx - 26 * s, cy - 60 * s), (cx + 26 * s, cy - 60 * s), (cx, cy)]), P.ORANGE, outline=5)
    c.shape(group(circle(cx - 14 * s, cy - 70 * s, 20 * s), circle(cx + 14 * s, cy - 70 * s, 20 * s)), P.PINK, outline=5)
    c.shape(circle(cx, cy - 96 * s, 22 * s), P.CREAM, outline=5)


def cookie(c, cx, cy, r):
    c.shape(circle(cx, cy, r), P.ORANGE, outline=5)
    c.shape(circle(cx, cy, r * 0.35), P.RED, outline=4, light=False)


def juice(c, cx, cy, s=1.0):
    glass = path(f"M{cx - 26 * s},{cy - 80 * s} L{cx + 26 * s},{cy - 80 * s} L{cx + 20 * s},{cy} "
                 f"L{cx - 20 * s},{cy} Z", (cx - 26 * s, cy - 80 * s, 52 * s, 80 * s))
    c.shape(glass, P.ORANGE, outline=5)
    c.line([(cx + 8 * s, cy - 70 * s), (cx + 22 * s, cy - 108 * s)], width=10 * s)
    c.line([(cx + 8 * s, cy - 70 * s), (cx + 22 * s, cy - 108 * s)], width=5 * s, colour=P.RED[0])


def teapot(c, cx, cy, s=1.0, colours=P.BLUE):
    c.shape(path(f"M{cx + 38 * s},{cy - 30 * s} Q{cx + 60 * s},{cy - 40 * s} {cx + 70 * s},{cy - 66 * s} "
                 f"L{cx + 78 * s},{cy - 62 * s} Q{cx + 70 * s},{cy - 20 * s} {cx + 36 * s},{cy - 10 * s} Z",
                 (cx + 36 * s, cy - 66 * s, 42 * s, 56 * s)), colours, outline=5, light=False)
    c.curve(f"M{cx - 40 * s},{cy - 50 * s} Q{cx - 72 * s},{cy - 40 * s} {cx - 40 * s},{cy - 14 * s}", width=14 * s)
    c.curve(f"M{cx - 40 * s},{cy - 50 * s} Q{cx - 72 * s},{cy - 40 * s} {cx - 40 * s},{cy - 14 * s}",
            width=6 * s, colour=colours[0])
    c.shape(ellipse(cx, cy - 36 * s, 46 * s, 36 * s), colours, outline=5)
    c.shape(ellipse(cx, cy - 70 * s, 26 * s, 8 * s), colours, outline=4, light=False)
    c.shape(circle(cx, cy - 80 * s, 8 * s), P.YELLOW, outline=4, light=False)


def balloon(c, x, y, r, colours):
    c.curve(f"M{x},{y + r} q{-r * 0.3},{r * 0.6} 0,{r * 1.2} t0,{r * 1.0}", width=3)
    c.shape(ellipse(x, y, r * 0.86, r), colours, outline=5)
    c.shape(polygon([(x - 6, y + r + 8), (x + 6, y + r + 8), (x, y + r - 2)]), colours, outline=3, light=False)


def bunting(c, x0, y0, x1, y1, sag, flags):
    c.curve(f"M{x0},{y0} Q{(x0 + x1) / 2},{(y0 + y1) / 2 + sag * 2} {x1},{y1}", width=4)
    for i in range(flags):
        t = (i + 0.5) / flags
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * ((y0 + y1) / 2 + sag * 2) + t * t * y1
        col = P.ALL[i % len(P.ALL)]
        c.shape(polygon([(x - 14, y), (x + 14, y), (x, y + 28)]), col, outline=4, light=False, depth=3)


def cauldron(c, cx, cy, s=1.0, brew=P.GREEN):
    """A round black pot on short legs, bubbling; (cx, cy) is where it stands."""
    for dx in (-50, 50):
        c.shape(rrect(cx + dx * s - 10 * s, cy - 24 * s, 20 * s, 26 * s, 8 * s), P.DARK, outline=5, light=False)
    c.shape(ellipse(cx, cy - 78 * s, 96 * s, 72 * s), P.NIGHT, outline=6)
    c.shape(ellipse(cx, cy - 138 * s, 92 * s, 20 * s), brew, outline=6, light=False, depth=5)
    for bx, by, r in ((-36, -146, 14), (10, -150, 18), (44, -142, 10), (-8, -170, 11), (22, -196, 8)):
        c.shape(circle(cx + bx * s, cy + by * s, r * s), brew, outline=4)
    c.shape(rrect(cx - 104 * s, cy - 150 * s, 208 * s, 22 * s, 11 * s), P.NIGHT, outline=6, light=False)


def title_words(c, x, y, size):
    """The game's name, in the rounded font with a fat outline and a star."""
    c.text(x, y, "Witch Party", size, colour=P.YELLOW[0], outline=size * 0.22)
    c.text(x, y - size * 0.08, "Witch Party", size, colour=P.YELLOW[0], outline=0)
    sparkle(c, x + size * 2.95, y - size * 0.85, size * 0.32)
    sparkle(c, x - size * 2.9, y - size * 0.2, size * 0.22)


def cooking_pot(c, cx, cy, r):
    """A little cooking pot with steam, the sign for "go and cook"."""
    c.shape(path(f"M{cx - r},{cy - r * 0.2} L{cx + r},{cy - r * 0.2} Q{cx + r},{cy + r * 0.8} {cx},{cy + r * 0.8} "
                 f"Q{cx - r},{cy + r * 0.8} {cx - r},{cy - r * 0.2} Z", (cx - r, cy - r * 0.2, 2 * r, r)),
            P.WHITE, outline=4, light=False, depth=3)
    c.shape(rrect(cx - r * 1.15, cy - r * 0.36, r * 2.3, r * 0.3, r * 0.15), P.WHITE, outline=4, light=False,
            shade=False)
    for dx in (-0.4, 0.1, 0.55):
        c.curve(f"M{cx + dx * r},{cy - r * 0.55} q{r * 0.2},{-r * 0.25} 0,{-r * 0.5}", width=4, colour="#FFFFFF")


def ghost(c, draw):
    """Something that should be there but is not: a faint dashed shadow of it."""
    c.raw('<g opacity="0.28">')
    draw(c)
    c.raw("</g>")
