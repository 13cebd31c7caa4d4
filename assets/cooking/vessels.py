"""The vessels the foods are served in, drawn once for the table's empty
places and for the recipes that fill them: the sundae cup, the juice
glass, the cookie plate and the teapot."""

from wp import kitchen as K
from wp import palette as P
from wp.svg import Canvas, circle, ellipse, path, rrect, star

GLASS = ("#E9F7FD", "#C6E6F4", "#FFFFFF")

# The sundae cup's canvas leaves room above the cup for the ice cream and
# its toppings, which share it.
CUP_W, CUP_H = 130, 200
_CUP_TOP = 40
GLASS_W, GLASS_H = 100, 160
TEAPOT_W, TEAPOT_H = 190, 160
COOKIE_PLATE_W, COOKIE_PLATE_H = 220, 76


def _see_through(c, geom):
    """Glass: a light see-through fill (what is in it shows), a firm outline."""
    c.raw('<g opacity="0.4">')
    c.shape(geom, GLASS, outline=0, depth=5)
    c.raw("</g>")
    c.outline(geom)


def sundae_cup_back(c):
    """The cup's bowl behind its contents, with the stem and foot."""
    y = _CUP_TOP
    c.shape(ellipse(65, y + 150, 40, 9), GLASS, outline=5, light=False)
    c.shape(rrect(57, y + 104, 16, 46, 6), GLASS, outline=5, light=False)
    c.shape(ellipse(65, y + 44, 58, 14), (GLASS[1], GLASS[1], GLASS[1]), outline=5, light=False, shade=False)


def sundae_cup_front(c):
    y = _CUP_TOP
    bowl = path(f"M7,{y + 44} A58,14 0 0 0 123,{y + 44} Q120,{y + 104} 65,{y + 108} Q10,{y + 104} 7,{y + 44} Z",
                (7, y + 44, 116, 64))
    _see_through(c, bowl)
    c.fill(path(f"M20,{y + 58} Q24,{y + 92} 48,{y + 100} Q30,{y + 84} 30,{y + 58} Z", (20, y + 58, 28, 42)), "#FFFFFF",
           0.8)
    c.outline(ellipse(65, y + 44, 58, 14), 5)


def cup_rim_y():
    """Where the ice cream sits in the cup's canvas (its rim's middle)."""
    return _CUP_TOP + 44


def sundae_cup(part="whole"):
    c = Canvas(CUP_W, CUP_H)
    if part in ("whole", "back"):
        sundae_cup_back(c)
    if part in ("whole", "front"):
        sundae_cup_front(c)
    return c


def juice_glass_back(c):
    c.shape(ellipse(50, 26, 40, 10), (GLASS[1], GLASS[1], GLASS[1]), outline=5, light=False, shade=False)


def juice_glass_front(c):
    _see_through(c, path("M10,26 A40,10 0 0 0 90,26 L82,146 A32,8 0 0 1 18,146 Z", (10, 26, 80, 128)))
    c.fill(path("M22,40 L30,136 L38,136 L32,40 Z", (22, 40, 16, 96)), "#FFFFFF", 0.8)
    c.outline(ellipse(50, 26, 40, 10), 5)


def juice_glass(part="whole"):
    c = Canvas(GLASS_W, GLASS_H)
    if part in ("whole", "back"):
        juice_glass_back(c)
    if part in ("whole", "front"):
        juice_glass_front(c)
    return c


def cookie_plate():
    c = Canvas(COOKIE_PLATE_W, COOKIE_PLATE_H)
    K.dish(c, COOKIE_PLATE_W / 2, 36, 206, P.WHITE, P.YELLOW)
    return c


def teapot(full=False):
    c = Canvas(TEAPOT_W, TEAPOT_H)
    body = P.BLUE
    c.shape(path("M140,92 Q166,84 172,52 L182,56 Q178,104 142,118 Z", (140, 52, 42, 66)), body, outline=5, light=False)
    c.curve("M44,70 Q6,78 20,112 Q28,128 48,124", width=16)
    c.curve("M44,70 Q6,78 20,112 Q28,128 48,124", width=7, colour=body[0])
    c.shape(ellipse(92, 100, 62, 52), body, depth=10)
    for x, y in ((70, 96), (110, 112), (96, 80)):
        c.shape(star(x, y, 9, 4, 5), P.WHITE, outline=3, light=False, shade=False)
    c.shape(ellipse(92, 52, 34, 10), body, outline=5, light=False)
    c.shape(circle(92, 38, 10), P.YELLOW, outline=4, light=False)
    if full:
        for dx in (-14, 6, 24):
            c.curve(f"M{92 + dx},28 q8,-8 0,-16 t0,-14", width=4, colour=P.WHITE[1])
    return c


def faded(picture, opacity=0.3):
    """A faint copy of a picture: the place on the table waiting for that food."""
    c = Canvas(picture.width, picture.height)
    c.defs = list(picture.defs)
    c.raw(f'<g opacity="{opacity}">')
    c.body.extend(picture.body)
    c.raw("</g>")
    return c
