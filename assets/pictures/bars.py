"""The bars around the game's view on a screen of another shape: a tile of night sky."""

from pictures import names as N
from wp import jobs as wpjobs
from wp import palette as P
from wp.svg import Canvas, star

TILE = 192
# A tile is repeated edge to edge: it stays out of an atlas page, whose
# neighbours would bleed into its edges.
ATLAS = None


def bar_tile():
    """Night sky with a few stars, seamless: a star near an edge is drawn
    again past the opposite edge."""
    c = Canvas(TILE, TILE)
    c.raw(f'<rect width="{TILE}" height="{TILE}" fill="{P.NIGHT[1]}"/>')
    stars = ((30, 40, 7, 0.9), (120, 22, 4, 0.7), (168, 110, 6, 0.8), (70, 128, 3, 0.6), (18, 170, 4, 0.7),
             (108, 182, 8, 0.9), (150, 60, 3, 0.5), (60, 88, 2.5, 0.5))
    for x, y, r, opacity in stars:
        for dx in (-TILE, 0, TILE):
            for dy in (-TILE, 0, TILE):
                c.fill(star(x + dx, y + dy, r, r * 0.38, 4), P.YELLOW[2], opacity)
    return c


def jobs(ctx):
    return [wpjobs.picture(N.kBarTile, bar_tile())]
