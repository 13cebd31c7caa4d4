"""The web page's own pictures (names.py): the icons in the sizes a browser
and a home screen ask for, drawn as the desktop's, and the loading screen's
picture of a download that did not come, with its try-again button."""

from web import names as N
from wp import game_icon
from wp import jobs as wpjobs
from wp import palette as P
from wp import things as T
from wp import witch
from wp.svg import Canvas, ellipse, polygon

# Loose files beside the page, not in an atlas.
ATLAS = None


def icon(size, draw):
    c = Canvas(size, size)
    c.group(f"scale({size / game_icon.UNITS})", draw)
    return c


def download_failed():
    """The witch, surprised, under a grey rain cloud that hides her star: what
    was to come did not."""
    c = Canvas(480, 400)
    c.fill(ellipse(170, 372, 110, 18), P.OUTLINE_COLOUR, 0.2)
    witch.draw(c, 170, 368, 0.62, arm_l=20, arm_r=-60, smile=False)
    T.sparkle(c, 392, 70, 34)
    T.cloud(c, 350, 132, 1.6, colours=P.GREY)
    for x, y in ((300, 206), (352, 236), (404, 204), (330, 280), (388, 272)):
        c.shape(ellipse(x, y, 8, 13), P.BLUE, outline=4, shade=False)
    return c


def circular_arrow(c, cx, cy, r):
    """A white arrow round most of a circle, its head on the upper left."""
    radius = r * 0.52
    start = (cx - radius * 0.87, cy - radius * 0.5)  # 30 degrees above the left
    end = (cx + radius * 0.5, cy - radius * 0.87)    # 30 degrees right of the top
    arc = f"M{start[0]:.1f},{start[1]:.1f} A{radius:.1f},{radius:.1f} 0 1 0 {end[0]:.1f},{end[1]:.1f}"
    c.curve(arc, width=r * 0.34)
    c.curve(arc, width=r * 0.2, colour="#FFFFFF")
    head = r * 0.3
    tip = (start[0] + head * 0.2, start[1] - head * 1.1)
    c.shape(polygon([(start[0] - head, start[1] + head * 0.3), (start[0] + head * 0.9, start[1] + head * 0.1),
                     tip]), P.WHITE, outline=5, light=False, shade=False)


def try_again():
    c = Canvas(240, 240)
    T.round_button(c, 116, 114, 100, P.ORANGE, circular_arrow)
    return c


def jobs(ctx):
    return [
        wpjobs.picture(N.kFavicon, icon(48, game_icon.full)),
        wpjobs.picture(N.kAppIcon192, icon(192, game_icon.full)),
        wpjobs.picture(N.kAppIcon512, icon(512, game_icon.full)),
        wpjobs.picture(N.kMaskableIcon, icon(512, game_icon.full_bleed)),
        wpjobs.picture(N.kAppleTouchIcon, icon(180, game_icon.full_bleed)),
        wpjobs.picture(N.kDownloadFailed, download_failed()),
        wpjobs.picture(N.kTryAgain, try_again()),
    ]
