"""The picture over the web page while a phone or tablet is held upright,
asking (with no words) to turn it."""

import math

from web import names as N
from wp import jobs as wpjobs
from wp import palette as P
from wp import things as T
from wp import witch
from wp.svg import Canvas, path, rrect


def _device(c, cx, cy, w, h, screen):
    """A phone or tablet: a plum body, a screen, a round button."""
    c.shape(rrect(cx - w / 2, cy - h / 2, w, h, min(w, h) * 0.14), P.DARK, outline=6, light=False)
    inset = min(w, h) * 0.08
    button = min(w, h) * 0.05
    if w > h:
        c.fill(rrect(cx - w / 2 + inset * 1.6, cy - h / 2 + inset, w - inset * 3.2, h - inset * 2, inset * 0.6), screen)
        c.fill(rrect(cx + w / 2 - inset * 0.8 - button, cy - button, button * 2, button * 2, button), P.GREY[0])
    else:
        c.fill(rrect(cx - w / 2 + inset, cy - h / 2 + inset * 1.6, w - inset * 2, h - inset * 3.2, inset * 0.6), screen)
        c.fill(rrect(cx - button, cy + h / 2 - inset * 0.8 - button, button * 2, button * 2, button), P.GREY[0])


def _turn_arrow(c, cx, cy, r):
    """A fat yellow arrow on a quarter circle, turning clockwise."""
    a0, a1 = math.radians(-80), math.radians(10)
    start = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    end = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    d = f"M{start[0]:.1f},{start[1]:.1f} A{r},{r} 0 0 1 {end[0]:.1f},{end[1]:.1f}"
    c.curve(d, width=34)
    c.curve(d, width=22, colour=P.YELLOW[0])
    # The head, pointing along the circle at its end.
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (end[0] + tx * 34, end[1] + ty * 34)
    left = (end[0] + nx * 30, end[1] + ny * 30)
    right = (end[0] - nx * 30, end[1] - ny * 30)
    head = path(f"M{left[0]:.1f},{left[1]:.1f} L{tip[0]:.1f},{tip[1]:.1f} L{right[0]:.1f},{right[1]:.1f} Z",
                (min(left[0], tip[0], right[0]), min(left[1], tip[1], right[1]), 60, 60))
    c.shape(head, P.YELLOW, outline=6, shade=False)


def turn_device():
    """A phone upright, an arrow turning it, and the phone on its side with
    the little witch smiling on its screen: turn me, and she is there."""
    W, H = 600, 800
    c = Canvas(W, H)
    T.sky(c, P.NIGHT[1], P.NIGHT[0])
    T.twinkles(c, 30, 5, (0, 0, W, H))
    _device(c, 170, 250, 150, 250, P.NIGHT[2])
    _turn_arrow(c, 300, 390, 140)
    _device(c, 350, 600, 380, 230, P.BLUE[2])
    witch.portrait(c, 350, 680, 0.5)
    for x, y, r in ((120, 560, 16), (560, 470, 12), (470, 130, 14)):
        T.sparkle(c, x, y, r)
    return c


def jobs(ctx):
    return [wpjobs.text_file(N.kTurnDevicePicture, turn_device().svg())]
