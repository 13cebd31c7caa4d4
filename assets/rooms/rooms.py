"""The pictures of the rooms whose play is still to come: each shows the room
and says its name, so every house can be entered and left."""

from rooms import names as N
from wp import jobs as wpjobs
from wp import palette as P
from wp import things as T
from wp.svg import Canvas, ellipse, rrect

W, H = 1024, 768
# Each picture fills the screen on its own: an atlas page would only add to it.
ATLAS = None


def _room(wall, floor):
    c = Canvas(W, H)
    c.shape(rrect(-20, -20, W + 40, H * 0.72 + 20, 0), wall, outline=0)
    c.shape(rrect(-20, H * 0.72, W + 40, H * 0.3, 0), floor, outline=0)
    return c


def _name(c, words):
    c.text(W / 2, 120, words, 88, outline=10)


def kitchen():
    c = _room(P.CREAM, P.BROWN)
    T.cauldron(c, 280, 600, 1.0, P.GREEN)
    T.teapot(c, 560, 520, 1.3)
    T.cake(c, 800, 540, 1.3)
    _name(c, "Kitchen")
    return c


def decorating():
    c = _room(P.PINK, P.BROWN)
    T.bunting(c, 40, 200, 984, 200, 60, 12)
    for i, x in enumerate((220, 512, 800)):
        T.balloon(c, x, 420, 60, (P.BLUE, P.YELLOW, P.GREEN)[i])
    _name(c, "Party room")
    return c


def party():
    c = decorating()
    T.cake(c, 512, 600, 1.6)
    for x, y in ((160, 300), (860, 320), (400, 260), (640, 280)):
        T.sparkle(c, x, y, 22)
    _name(c, "Party!")
    return c


def shop():
    c = _room(P.BLUE, P.BROWN)
    for y in (330, 500):
        c.shape(rrect(80, y, 864, 24, 8), P.BROWN)
    T.teapot(c, 220, 300, 1.0)
    T.plate(c, 420, 322, 50)
    T.juice(c, 620, 330, 1.0)
    T.balloon(c, 820, 280, 40, P.YELLOW)
    T.cookie(c, 300, 462, 38)
    T.ice_cream(c, 540, 500, 1.0)
    T.cake(c, 760, 500, 0.9)
    _name(c, "Shop")
    return c


def yard():
    c = Canvas(W, H)
    T.sky(c, "#9AD7F5", "#E6F6FF", W, H)
    T.cloud(c, 220, 170, 1.2)
    T.cloud(c, 760, 140, 1.0)
    T.hills(c, 520, P.GREEN, 4, 30, W)
    T.tree(c, 170, 600, 1.4)
    T.tree(c, 860, 610, 1.2)
    T.fence(c, 300, 640, 430, 7)
    _name(c, "Yard")
    return c


def present():
    """A wrapped present: the thing a child can pick up and carry in a room."""
    c = Canvas(150, 150)
    c.shape(ellipse(50, 26, 26, 16, -25), P.RED)
    c.shape(ellipse(100, 26, 26, 16, 25), P.RED)
    c.shape(rrect(14, 40, 122, 30, 8), P.PURPLE)
    c.shape(rrect(22, 66, 106, 76, 8), P.PURPLE)
    c.shape(rrect(64, 40, 22, 102, 4), P.RED, light=False)
    c.shape(rrect(66, 28, 18, 18, 8), P.RED, light=False)
    return c


def jobs(ctx):
    # By house index, as the names list them.
    rooms = [kitchen(), decorating(), party(), shop(), yard()]
    return [wpjobs.picture(name, room) for name, room in zip(N.kRoomPictures, rooms)] + \
        [wpjobs.picture(N.kRoomPresent, present())]
