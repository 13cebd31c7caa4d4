"""The splash and the loading picture (960 x 640, shown by the cover rule)."""

from pictures import names as N
from wp import jobs as wpjobs
from wp import palette as P
from wp import things as T
from wp import witch
from wp.svg import Canvas, circle, ellipse

W, H = 960, 640
# Each picture fills the screen on its own: an atlas page would only add to it.
ATLAS = None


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
    T.cauldron(c, 400, 580, 1.1, P.GREEN)
    # The witch stirs the brew with a long wooden spoon (her hand over it).
    pose = dict(x=650, y=600, scale=0.9, arm_r=-112, flip=True)
    hx, hy = witch.hand_at(**pose)
    bowl = (452, 440)
    top = (hx + (hx - bowl[0]) * 0.35, hy + (hy - bowl[1]) * 0.35)
    c.line([bowl, top], width=20)
    c.line([bowl, top], width=9, colour=P.BROWN[0])
    c.shape(ellipse(*bowl, 22, 12, -30), P.BROWN, outline=5, light=False)
    witch.draw(c, arm_l=30, wand_on=False, **pose)
    witch.draw_hand(c, **pose)
    for i, x in enumerate((380, 440, 500)):
        c.shape(circle(x, 120, 16 + i * 3), P.YELLOW, outline=5)
    return c


def jobs(ctx):
    return [wpjobs.picture(N.kSplashPicture, splash()), wpjobs.picture(N.kLoadingPicture, loading())]
