"""The game's icon: the little witch's face under her hat on a rounded tile
of night sky with a few stars, in every size the desktop asks for. From 48
pixels up she is drawn as everywhere else (wp/witch.py); below that only
what still reads is kept (face, hair, eyes, cheeks, hat and its band), with
outlines at least a pixel wide."""

from desktop import names as N
from wp import game_icon
from wp import jobs as wpjobs
from wp import palette as P
from wp.svg import Canvas, circle, ellipse, rrect, smooth, star

# Loose files: the host reads the window's icon, an install copies the others.
ATLAS = None
# Drawn on a 512-unit square, scaled to each size.
UNITS = game_icon.UNITS
SMALL = 32  # this size and below get the plain face


def plain(c, size):
    line = UNITS / size  # one pixel, in units
    flat = dict(outline=line, shade=False, light=False)
    game_icon.tile(c, line)
    if size > 16:
        c.shape(star(104, 112, 60, 26), P.YELLOW, **flat)
    for side in (-1, 1):
        c.shape(circle(256 + side * 138, 372, 54), P.ORANGE, **flat)
    c.shape(ellipse(256, 364, 124, 112), P.SKIN, **flat)
    for side in (-1, 1):
        c.fill(ellipse(256 + side * 46, 372, 22, 30), P.OUTLINE_COLOUR)
        c.fill(ellipse(256 + side * 84, 420, 24, 14), P.PINK[0])
    cone = smooth([(150, 262), (196, 140), (270, 66), (392, 36), (330, 110), (346, 262)])
    c.shape(cone, P.PURPLE, **flat)
    c.shape(ellipse(250, 262, 190, 42), P.PURPLE, **flat)
    c.shape(rrect(160, 196, 186, 56, 20), P.YELLOW, **flat)


def icon(size):
    c = Canvas(size, size)
    k = size / UNITS
    c.group(f"scale({k})", game_icon.full if size > SMALL else lambda cv: plain(cv, size))
    return c


def jobs(ctx):
    return [wpjobs.picture(name, icon(size)) for size, name in zip(N._SIZES, N.kDesktopIcons)]
