"""The party table: each food's empty place (with a faint picture of the
food waiting for it), the table teapot and the number badges."""

from cooking import cake
from cooking import names as N
from cooking import vessels as V
from wp import jobs as wpjobs
from wp import kitchen as K
from wp import palette as P
from wp.svg import Canvas, circle


def cookies_waiting():
    c = Canvas(V.COOKIE_PLATE_W, V.COOKIE_PLATE_H)
    for x in (70, 110, 150):
        K.cookie_shape(c, x, 30, 24, 0)
    return V.faded(c)


def badge():
    c = Canvas(66, 66)
    c.shape(circle(33, 33, 28), P.RED, outline=5, depth=4)
    c.outline(circle(33, 33, 21), 3)
    return c


def jobs(ctx):
    return [
        wpjobs.picture(N.kCakePlacePicture, cake.plate()),
        wpjobs.picture(N.kCakeWaitingPicture, V.faded(cake.sponge())),
        wpjobs.picture(N.kIceCreamPlacePicture, V.sundae_cup()),
        wpjobs.picture(N.kCookiePlacePicture, V.cookie_plate()),
        wpjobs.picture(N.kCookiesWaitingPicture, cookies_waiting()),
        wpjobs.picture(N.kJuicePlacePicture, V.juice_glass()),
        wpjobs.picture(N.kTeapotPicture, V.teapot()),
        wpjobs.picture(N.kBadgePicture, badge()),
    ]
