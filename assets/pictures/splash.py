"""The splash and the loading picture (960 x 640, shown by the cover rule)."""

from wp import jobs as wpjobs
from wp import palette as P
from wp import things as T
from wp import witch
from wp.svg import Canvas, circle, path

W, H = 960, 640


def evening(c, seed, moon=(820, 120)):
    T.sky(c, P.NIGHT[1], "#B86FB8")
    T.twinkles(c, 40, seed, (0, 0, W, H * 0.55))
    T.moon(c, *moon, 56)
    T.hills(c, 470, P.PURPLE, seed, 30)
    T.hills(c, 540, P.GREEN, seed + 1, 25)


# Shown by the cover rule, the picture loses its sides on a 4:3 window and
# its top and bottom on a 16:9 one: what matters stays inside x 60 to 900,
# y 60 to 580.


def splash():
    c = Canvas(W, H)
    evening(c, 3, moon=(150, 300))
    T.title_words(c, W / 2, 160, 84)
    T.cauldron(c, 290, 570, 0.85, P.PINK)
    witch.draw(c, 650, 575, 0.74, arm_l=20, arm_r=-140)
    for x, y, r in ((470, 300, 14), (420, 390, 10), (800, 330, 12)):
        T.sparkle(c, x, y, r)
    return c


def loading():
    c = Canvas(W, H)
    evening(c, 9)
    T.cauldron(c, 420, 560, 1.25, P.GREEN)
    # The witch stirs the brew with a big wooden spoon.
    c.shape(path("M520,200 L470,420 L488,424 L538,204 Z", (470, 200, 68, 224)), P.BROWN)
    witch.draw(c, 700, 610, 0.9, arm_l=60, arm_r=-60, wand_on=False)
    for i, x in enumerate((380, 440, 500)):
        c.shape(circle(x, 120, 16 + i * 3), P.YELLOW, outline=5)
    return c


def jobs(ctx):
    return [wpjobs.picture("Default.png", splash()), wpjobs.picture("loading.png", loading())]
