"""The splash and the loading picture (960 x 640, shown by the cover rule)."""

from wp import jobs as wpjobs
from wp import palette as P
from wp import things as T
from wp import witch
from wp.svg import Canvas, circle, path

W, H = 960, 640


def evening(c, seed):
    T.sky(c, P.NIGHT[1], "#B86FB8")
    T.twinkles(c, 40, seed, (0, 0, W, H * 0.55))
    T.moon(c, 820, 120, 62)
    T.hills(c, 470, P.PURPLE, seed, 30)
    T.hills(c, 540, P.GREEN, seed + 1, 25)


def splash():
    c = Canvas(W, H)
    evening(c, 3)
    T.title_words(c, 330, 190, 92)
    T.cauldron(c, 300, 585, 0.9, P.PINK)
    witch.draw(c, 660, 610, 0.92, arm_l=20, arm_r=-140)
    for x, y, r in ((560, 290, 16), (470, 380, 11), (760, 330, 12)):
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
