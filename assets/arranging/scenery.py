"""The party room's fixed scenery: the sky and deck behind everything, the
clouds, the bare table, and the front layer of the garden (a white railing with balloons,
bunting with lanterns and little pictures hung across the top)."""

from arranging import names as N
from wp import palette as P
from wp import things as T
from wp.goods import line_width
from wp.svg import Canvas, circle, ellipse, path, polygon, rrect, smooth

W, H = 1024, 768


def background():
    c = Canvas(W, H)
    T.sky(c, "#7FCFF2", "#FFE3EE", W, 420)
    c.shape(circle(900, 96, 54), P.YELLOW, depth=8)
    for i in range(10):
        c.group(f"rotate({i * 36} 900 96)", lambda k: k.fill(rrect(896, 12, 8, 20, 4), P.YELLOW[0]))
    T.hills(c, 330, (P.GREEN[2], P.GREEN[0], "#D8F5C8"), 11, 24)
    # The street far away, where the party guests come from.
    for x, roof in ((560, P.RED), (680, P.PURPLE)):
        T.house(c, x, 356, 100, 110, P.CREAM, roof, windows=1)
    for x, s in ((120, 0.35), (190, 0.28), (860, 0.32)):
        T.tree(c, x, 362, s)
    c.fill(rrect(-20, 360, W + 40, 140, 0), P.GREEN[0])
    c.line([(-20, 360), (W + 20, 360)], width=4, colour=P.GREEN[1])
    # The wooden deck the table stands on, boards running into the room.
    c.fill(rrect(-20, 470, W + 40, 320, 0), P.BROWN[0])
    for k in range(1, 9):
        y = 470 + k * k * 4.4
        c.line([(-10, y), (W + 10, y)], width=3, colour=P.BROWN[1])
    for k in range(-6, 8):
        x0 = 512 + k * 90
        c.line([(x0, 470), (512 + k * 190, H + 10)], width=3, colour=P.BROWN[1])
    c.fill(rrect(-20, 466, W + 40, 14, 6), P.BROWN[2], 0.9)
    return c


def table(c, cx, cy, s=1.0):
    """The bare wooden table: a long top on four turned legs."""
    o = line_width(s)
    for x in (-370, -300, 300, 370):
        c.shape(rrect(cx + (x - 14) * s, cy - 100 * s, 28 * s, 104 * s, 12 * s), P.BROWN, outline=o, light=False)
    c.shape(rrect(cx - 410 * s, cy - 128 * s, 820 * s, 40 * s, 14 * s), P.BROWN, outline=o, light=False)
    c.shape(rrect(cx - 420 * s, cy - 180 * s, 840 * s, 60 * s, 26 * s), (P.BROWN[2], P.BROWN[0], "#E8C39E"),
            outline=o)
    for x in (-200, 0, 200):
        c.line([(cx + x * s, cy - 174 * s), (cx + (x + 30) * s, cy - 126 * s)], width=max(2, 3 * s),
               colour=P.BROWN[0])


def cloud(w, h):
    c = Canvas(w, h)
    s = w / 230
    T.cloud(c, w * 0.52, h * 0.62, s)
    return c


def railing():
    """A low white garden railing across the room, with a post at each end."""
    c = Canvas(W, 150)
    for y in (40, 96):
        c.shape(rrect(0, y, W, 16, 8), P.WHITE, outline=5, light=False, depth=4)
    for k in range(0, 23):
        x = 18 + k * 45
        c.shape(rrect(x - 8, 46, 16, 96, 8), P.WHITE, outline=4, light=False, depth=3)
    for x in (24, W - 24):
        c.shape(rrect(x - 18, 14, 36, 132, 10), P.CREAM, outline=5, depth=5)
        c.shape(circle(x, 14, 20), P.CREAM, outline=5, depth=4)
    return c


def balloons(flip=False):
    """A bunch of three balloons on strings, tied at the bottom."""
    c = Canvas(220, 330)
    knot = (110, 322)
    for i, (x, y, col) in enumerate(((64, 70, P.PINK), (150, 56, P.YELLOW), (108, 132, P.BLUE))):
        bx = 220 - x if flip else x
        c.curve(f"M{bx},{y + 56} Q{(bx + knot[0]) / 2 + (12 if i % 2 else -12)},{(y + knot[1]) / 2} {knot[0]},{knot[1]}",
                width=3)
        T.balloon(c, bx, y, 46, col)
    return c


def _picture_frame(c, x, y, w, h, draw):
    """A little framed picture pinned on the bunting string."""
    c.shape(rrect(x - w / 2, y, w, h, 6), P.CREAM, outline=4, light=False, depth=3)
    c.fill(rrect(x - w / 2 + 8, y + 8, w - 16, h - 16, 4), "#CFEFFF")
    draw(c, x, y + h / 2 + 2)
    c.shape(circle(x, y + 3, 5), P.RED, outline=3, light=False, shade=False)


def _lantern(c, x, y, colours):
    c.line([(x, y - 16), (x, y)], width=3)
    c.shape(rrect(x - 10, y - 2, 20, 8, 3), P.DARK, outline=3, light=False, shade=False)
    c.shape(ellipse(x, y + 30, 22, 26), colours, outline=4)
    c.fill(ellipse(x, y + 30, 10, 16), P.YELLOW[2], 0.85)
    c.shape(rrect(x - 10, y + 52, 20, 8, 3), P.DARK, outline=3, light=False, shade=False)


def bunting():
    """Flags, lanterns and three little pictures on strings across the top."""
    c = Canvas(W, 150)
    T.bunting(c, -10, 6, 530, 10, 18, 11)
    T.bunting(c, 494, 10, W + 10, 4, 18, 11)
    for x, col in ((120, P.ORANGE), (380, P.PINK), (640, P.BLUE), (900, P.PURPLE)):
        _lantern(c, x, 52 if x % 260 else 44, col)

    def cat(k, x, y):
        k.shape(circle(x, y + 4, 11), P.DARK, outline=0, light=False, shade=False)
        k.fill(polygon([(x - 10, y - 2), (x - 6, y - 14), (x - 2, y - 4)]), P.OUTLINE_COLOUR)
        k.fill(polygon([(x + 10, y - 2), (x + 6, y - 14), (x + 2, y - 4)]), P.OUTLINE_COLOUR)
        k.fill(circle(x - 4, y + 2, 2), P.YELLOW[0])
        k.fill(circle(x + 4, y + 2, 2), P.YELLOW[0])

    def moon(k, x, y):
        T.moon(k, x, y, 11)

    def hat(k, x, y):
        k.shape(polygon([(x - 13, y + 10), (x + 13, y + 10), (x + 2, y - 14)]), P.PURPLE, outline=3, light=False)
        k.fill(rrect(x - 15, y + 8, 30, 5, 2), P.YELLOW[0])

    for x, draw in ((250, cat), (512, moon), (772, hat)):
        _picture_frame(c, x, 20, 48, 54, draw)
    return c


def jobs_for(picture):
    return [
        # A file of its own, as the yard's background (assets/clearing/clearing_yard.py).
        picture(N.kPartyBackground, background(), atlas=None),
        picture(N.kPartyClouds[0], cloud(230, 110)),
        picture(N.kPartyClouds[1], cloud(180, 88)),
        picture(N.kPartyRailing, railing()),
        picture(N.kPartyBalloons[0], balloons()),
        picture(N.kPartyBalloons[1], balloons(flip=True)),
        picture(N.kPartyBunting, bunting()),
    ]
