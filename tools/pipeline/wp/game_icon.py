"""The game's icon as drawn from 48 pixels up: the little witch's face under
her hat on a rounded tile of night sky with a few stars, on a 512-unit
square. The desktop's icons and the web page's draw it from here."""

from wp import palette as P
from wp import things as T
from wp import witch
from wp.svg import rrect

UNITS = 512


def tile(c, line):
    c.shape(rrect(20, 20, 472, 472, 104), P.NIGHT, outline=line, depth=26)


def _witch_and_stars(c):
    for x, y, r in ((96, 110, 26), (420, 150, 20), (84, 300, 16)):
        T.sparkle(c, x, y, r)
    witch.portrait(c, 262, 482, 1.58)


def full(c):
    tile(c, 14)
    _witch_and_stars(c)


def full_bleed(c):
    """The same on a square of night sky to its edges, the witch and her stars
    inside the middle circle that every launcher's mask keeps (four fifths of
    the side across), for a home screen that cuts its own shape."""
    c.fill(rrect(0, 0, UNITS, UNITS, 0), P.NIGHT[0])
    k = 0.72
    c.group(f"translate({UNITS * (1 - k) / 2} {UNITS * (1 - k) / 2}) scale({k})", _witch_and_stars)
