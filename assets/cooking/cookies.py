"""The jam cookies: wheat flour for the dough, three tins to choose from
(round, heart, star), the dough and the baked cookies in each, the plate's
cookies and jams, the three jam jars and the spatula that spreads them."""

from cooking import names as N
from cooking import prep
from cooking import vessels as V
from wp import jobs as wpjobs
from wp import kitchen as K
from wp import palette as P
from wp.svg import Canvas, circle, ellipse, rrect, smooth

DOUGH = ("#FBE9C4", "#EBCF98", "#FFF6E2")
ORANGE_JAM = ("#FFA63D", "#E07B1F", "#FFD08A")
GRAPE_JAM = ("#8E4FC8", "#6A3596", "#C49AEB")
STRAWBERRY_JAM = ("#E8455A", "#B8283E", "#FF8494")
JAMS = (ORANGE_JAM, GRAPE_JAM, STRAWBERRY_JAM)

TIN_W, TIN_H = 230, 96
HOLES = (45, 115, 185)  # the tin's three hollows, left to right, at height TIN_HOLE_Y
TIN_HOLE_Y = 50
COOKIE = 64             # the canvas of one cookie or blob of dough


def _tin(c, shape):
    c.shape(rrect(8, 14, TIN_W - 16, TIN_H - 24, 18), P.STEEL, depth=6)
    for x in HOLES:
        K.cookie_shape(c, x, TIN_HOLE_Y, 27, shape, ("#8B96A6", "#6E7888", "#A9B2BF"))


def tin(shape):
    """A baking tin with three hollows of the shape."""
    c = Canvas(TIN_W, TIN_H)
    _tin(c, shape)
    return c


def tin_choice(shape):
    """The tin as a choice on the shelf: smaller, with a cookie of its shape on it."""
    c = Canvas(150, 76)
    c.group("translate(6 8) scale(0.6)", lambda k: _tin(k, shape))
    K.cookie_shape(c, 120, 22, 16, shape)
    return c


def cookie(shape, colours):
    c = Canvas(COOKIE, COOKIE)
    K.cookie_shape(c, COOKIE / 2, COOKIE / 2, 24, shape, colours)
    return c


def jam_blob(colours):
    c = Canvas(COOKIE, COOKIE)
    c.shape(smooth([(18, 30), (24, 20), (34, 18), (44, 22), (46, 32), (40, 40), (30, 42), (20, 38)]), colours, outline=4,
            depth=3)
    return c


def jam_jar(colours, fruit):
    c = Canvas(86, 104)
    K.jar(c, 43, 98, 72, 92, colours, lid=P.WHITE, sign=fruit)
    return c


def orange_sign(c, x, y, r):
    c.shape(circle(x, y + r * 0.2, r * 1.1), P.ORANGE, outline=3)
    c.shape(ellipse(x + r * 0.5, y - r * 0.9, r * 0.5, r * 0.25, -30), P.GREEN, outline=2.5, light=False)


def grape_sign(c, x, y, r):
    for dx, dy in ((-0.5, -0.5), (0.5, -0.5), (0, 0), (-0.5, 0.5), (0.5, 0.5), (0, 1)):
        c.shape(circle(x + dx * r, y + dy * r * 0.9 - r * 0.2, r * 0.45), P.PURPLE, outline=2.5, light=False, depth=1)


def strawberry_sign(c, x, y, r):
    K.strawberry(c, x, y, r * 1.2)


def spatula():
    c = Canvas(160, 60)
    K.spatula(c, 10, 48, 154, 12, blade=0.5, width=22, handle=P.GREEN)
    return c


def jam_on_spatula(colours):
    c = Canvas(160, 60)
    c.shape(smooth([(8, 50), (18, 36), (40, 32), (58, 30), (60, 40), (46, 52), (22, 58)]), colours, outline=4, depth=3)
    return c


def wheat_in_bowl():
    return prep.heap_in_bowl(prep.BOWL_X + 4, prep.WHEAT, 8, P.BROWN[0], 80, 40)


def jobs(ctx):
    out = [wpjobs.picture(N.kWheatFlourPicture, prep.flour_bag(wheat=True)),
           wpjobs.picture(N.kWheatFlourMarkerPicture, prep.flour_bag(wheat=True)),
           wpjobs.picture(N.kWheatInBowlPicture, wheat_in_bowl()),
           wpjobs.picture(N.kCookieJamSpatulaPicture, spatula())]
    out += [wpjobs.picture(name, prep.pour_stream("powder", prep.WHEAT, frame))
            for frame, name in N.kWheatFlourPourFrames.numbered()]
    for shape in range(3):
        out += [wpjobs.picture(N.kCookieTinPictures[shape], tin(shape)),
                wpjobs.picture(N.kCookieTinChoicePictures[shape], tin_choice(shape)),
                wpjobs.picture(N.kCookieDoughPictures[shape], cookie(shape, DOUGH)),
                wpjobs.picture(N.kCookieBakedPictures[shape], cookie(shape, P.SPONGE))]
    for jam, fruit in zip(range(3), (orange_sign, grape_sign, strawberry_sign)):
        out += [wpjobs.picture(N.kCookieJamJarPictures[jam], jam_jar(JAMS[jam], fruit)),
                wpjobs.picture(N.kCookieJamPictures[jam], jam_blob(JAMS[jam])),
                wpjobs.picture(N.kJamOnSpatulaPictures[jam], jam_on_spatula(JAMS[jam]))]
    return out
