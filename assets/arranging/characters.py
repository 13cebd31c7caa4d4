"""The party's guests and pets, as parts for their skeletal animations.

Each part draws itself around its pivot (y down, as SVG draws), in the
units of the table layout; `part(draw, box)` puts it on a picture of its
own and gives the pivot as the picture's anchor."""

from wp import palette as P
from wp.svg import Canvas, circle, ellipse, path, polygon, rrect, smooth, star

FUR = ("#FFFFFF", "#E6E2EE", "#FFFFFF")
PIG = ("#FFB3C9", "#F08DAA", "#FFD6E2")
OGRE = ("#8FD16A", "#66A848", "#C2EDA6")
BAT = ("#9B7BD8", "#7556B4", "#C3ABF0")


def part(draw, box, scale=1.0, **options):
    """(canvas, anchorX, anchorY) of a part drawn by `draw(c, **options)`
    around its pivot, in the box (x, y, w, h) around it, scaled."""
    bx, by, bw, bh = box
    c = Canvas(round(bw * scale), round(bh * scale))
    c.group(f"scale({scale}) translate({-bx} {-by})", lambda k: draw(k, **options))
    return c, round(-bx / bw, 4), round(1 + by / bh, 4)


def _eyes(c, dx, y, r, open_=True, happy=False):
    for side in (-1, 1):
        x = side * dx
        if open_:
            c.fill(ellipse(x, y, r * 0.8, r), P.OUTLINE_COLOUR)
            c.fill(circle(x + r * 0.3, y - r * 0.4, r * 0.32), "#FFFFFF")
        else:
            c.curve(f"M{x - r},{y} Q{x},{y - r * 1.1} {x + r},{y}", width=5)


def _cheeks(c, dx, y, r):
    for side in (-1, 1):
        c.fill(ellipse(side * dx, y, r, r * 0.6), P.PINK[0], 0.75)


# ---- mouths: smiling, wide open, and a round "o" (drinking, wondering) ------------------

def mouth(c, kind=0, colours=P.RED):
    if kind == 0:
        c.curve("M-16,-4 Q0,14 16,-4", width=5)
    elif kind == 1:
        c.shape(path("M-18,-6 Q0,-10 18,-6 Q16,18 0,20 Q-16,18 -18,-6 Z", (-18, -10, 36, 30)), colours, outline=4,
                light=False)
        c.fill(ellipse(0, 12, 8, 5), P.PINK[0])
    else:
        c.shape(ellipse(0, 2, 9, 11), colours, outline=4, light=False)


MOUTH_BOX = (-26, -18, 52, 46)


# ---- the girl: a bunny girl in a pink dress ---------------------------------------------------

def girl_head(c, open_=True):
    c.shape(ellipse(0, -58, 62, 56), FUR, light=False, depth=6)
    c.shape(smooth([(-58, -72), (-40, -110), (0, -118), (40, -110), (58, -72), (30, -92), (0, -86), (-30, -92)]),
            P.PINK, depth=4)
    c.shape(star(0, -112, 16, 8, 4), P.YELLOW, outline=4, light=False)
    _eyes(c, 22, -60, 10, open_)
    _cheeks(c, 38, -40, 10)


def girl_ear(c, side=1):
    c.shape(ellipse(0, -62, 17, 64, side * 8), FUR, depth=4)
    c.shape(ellipse(side * 2, -58, 8, 46, side * 8), P.PINK, outline=0, light=False, shade=False)


def girl_body(c):
    c.shape(smooth([(-30, 0), (30, 0), (56, 26), (66, 100), (0, 108), (-66, 100), (-56, 26)]), P.PINK)
    c.shape(smooth([(-26, 2), (26, 2), (18, 20), (0, 26), (-18, 20)]), P.WHITE, light=False, depth=3)
    for y in (48, 76):
        c.shape(circle(0, y, 6), P.YELLOW, outline=3, light=False, shade=False)


def arm(c, colours, hand, side=1):
    c.shape(circle(side * 2, 60, 15), hand, light=False, depth=3)
    c.shape(smooth([(-15 * side, -6), (14 * side, -8), (20 * side, 30), (14 * side, 50), (-10 * side, 50),
                    (-18 * side, 24)]), colours)


ARM_BOX = (-34, -16, 68, 96)


# ---- the bat-pig: a pink pig with purple bat wings and ears ------------------------------------

def batpig_head(c, open_=True):
    for side in (-1, 1):
        c.shape(polygon([(side * 30, -100), (side * 62, -150), (side * 66, -84)]), BAT, outline=5, light=False)
    c.shape(ellipse(0, -60, 64, 58), PIG, light=False, depth=6)
    _eyes(c, 26, -72, 10, open_)
    _cheeks(c, 44, -44, 10)
    c.shape(ellipse(0, -44, 24, 16), PIG, outline=5, light=False)
    for side in (-1, 1):
        c.fill(ellipse(side * 8, -44, 4, 6), P.PINK[1])


def batpig_wing(c, side=1):
    pts = [(0, 0), (side * 70, -60), (side * 140, -40), (side * 120, -10), (side * 100, 10), (side * 70, 0),
           (side * 40, 14)]
    c.shape(polygon(pts), BAT, outline=5, light=False)
    for x in (70, 110):
        c.line([(0, 0), (side * x, -40)], width=3, colour=BAT[1])


def batpig_body(c):
    c.shape(ellipse(0, 50, 70, 58), BAT)
    c.shape(ellipse(0, 60, 40, 34), PIG, light=False, depth=3)


# ---- the ogre: big, green and friendly, in a brown vest ------------------------------------------

def ogre_head(c, open_=True):
    for side in (-1, 1):
        c.shape(polygon([(side * 34, -150), (side * 46, -186), (side * 58, -144)]), P.CREAM, outline=5, light=False)
    c.shape(smooth([(-84, -70), (-74, -136), (0, -166), (74, -136), (84, -70), (60, -14), (0, 0), (-60, -14)]), OGRE,
            depth=8)
    c.shape(path("M-40,-132 Q-24,-150 -8,-136 Q4,-156 22,-140 Q34,-154 44,-132 Z", (-40, -156, 84, 24)), P.ORANGE,
            outline=4, light=False)
    _eyes(c, 28, -92, 12, open_)
    for side in (-1, 1):
        c.curve(f"M{side * 14},-112 L{side * 42},-118", width=6)
    c.shape(ellipse(0, -72, 14, 10), OGRE, outline=4, light=False)
    _cheeks(c, 52, -58, 12)


def ogre_ear(c, side=1):
    c.shape(ellipse(side * 18, 0, 26, 16, side * -20), OGRE, depth=3)
    c.fill(ellipse(side * 18, 0, 12, 7, side * -20), OGRE[1])


def ogre_body(c):
    c.shape(smooth([(-50, 0), (50, 0), (92, 30), (100, 150), (0, 160), (-100, 150), (-92, 30)]), P.CREAM)
    for side in (-1, 1):
        c.shape(smooth([(side * 44, 0), (side * 92, 30), (side * 98, 150), (side * 40, 156), (side * 30, 60)]),
                P.BROWN, light=False)
    for y in (60, 100):
        c.shape(circle(-22, y, 7), P.YELLOW, outline=3, light=False, shade=False)


def ogre_mouth(c, kind=0):
    if kind == 0:
        c.curve("M-24,-6 Q0,18 24,-6", width=6)
        c.shape(rrect(-6, 0, 12, 12, 3), P.WHITE, outline=3, light=False, shade=False)
    else:
        mouth(c, kind, P.RED)


# ---- pets: a little bunny, a little bat, a little ogre, drawn three times as large ---------------

def pet_bunny_body(c):
    c.shape(ellipse(0, -120, 130, 120), FUR, depth=12)
    c.fill(ellipse(0, -90, 70, 60), P.PINK[2])
    c.shape(circle(-120, -60, 34), FUR, depth=6)


def pet_bunny_head(c, open_=True):
    for side in (-1, 1):
        c.shape(ellipse(side * 48, -190, 34, 110, side * 10), FUR, depth=6)
        c.shape(ellipse(side * 50, -186, 16, 76, side * 10), P.PINK, outline=0, light=False, shade=False)
    c.shape(circle(0, -90, 100), FUR, light=False, depth=10)
    _eyes(c, 40, -100, 18, open_)
    _cheeks(c, 66, -60, 18)
    c.shape(ellipse(0, -64, 14, 10), P.PINK, outline=5, light=False)


def pet_bat_body(c):
    c.shape(ellipse(0, -100, 100, 100), BAT, depth=10)
    c.fill(ellipse(0, -80, 56, 50), P.PINK[2])


def pet_bat_head(c, open_=True):
    for side in (-1, 1):
        c.shape(polygon([(side * 40, -150), (side * 90, -240), (side * 100, -120)]), BAT, outline=6, light=False)
    c.shape(circle(0, -90, 90), BAT, light=False, depth=10)
    _eyes(c, 36, -100, 18, open_)
    c.shape(polygon([(-20, -50), (-12, -30), (-4, -50)]), P.WHITE, outline=4, light=False, shade=False)
    c.shape(polygon([(20, -50), (12, -30), (4, -50)]), P.WHITE, outline=4, light=False, shade=False)


def pet_ogre_body(c):
    c.shape(ellipse(0, -100, 110, 100), OGRE, depth=10)
    c.fill(ellipse(0, -86, 60, 50), OGRE[2])


def pet_ogre_head(c, open_=True):
    for side in (-1, 1):
        c.shape(polygon([(side * 40, -170), (side * 56, -226), (side * 74, -162)]), P.CREAM, outline=6, light=False)
        c.shape(ellipse(side * 104, -90, 34, 22, side * -20), OGRE, depth=4)
    c.shape(circle(0, -90, 96), OGRE, light=False, depth=10)
    _eyes(c, 38, -106, 18, open_)
    c.curve("M-30,-50 Q0,-26 30,-50", width=7)
    c.shape(rrect(-8, -44, 16, 16, 4), P.WHITE, outline=4, light=False, shade=False)


def pet_limb(c, colours, side=1):
    c.shape(ellipse(0, 40, 36, 50), colours, depth=6)


def pet_wing(c, side=1):
    pts = [(0, 0), (side * 120, -100), (side * 230, -70), (side * 200, -20), (side * 160, 10), (side * 110, 0),
           (side * 60, 20)]
    c.shape(polygon(pts), BAT, outline=6, light=False)
