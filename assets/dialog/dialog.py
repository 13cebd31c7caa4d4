"""The dialog box: one panel and the seven parts its dialogs show.

Each message is told by a picture that a child who cannot read follows:
the witch, what is missing, and what to do about it; the buttons carry a
sign and one or two words for the parent.
"""

from dialog import names as N
from wp import jobs as wpjobs
from wp import palette as P
from wp import things as T
from wp import witch
from wp.svg import Canvas, circle, ellipse, path, polygon, rrect

MSG_W, MSG_H = 560, 300


def panel():
    c = Canvas(700, 520)
    c.fill(rrect(18, 26, 670, 482, 48), P.OUTLINE_COLOUR, 0.25)
    c.shape(rrect(10, 10, 670, 482, 48), P.PURPLE, depth=14)
    c.shape(rrect(34, 34, 622, 434, 34), P.CREAM, light=False, depth=8)
    for x, y in ((60, 60), (630, 60), (60, 442), (630, 442)):
        T.sparkle(c, x, y, 14)
    return c


def _plates(c, foods, present):
    """Five places of the party foods; those not `present` are ghosts."""
    for i, draw in enumerate(foods):
        x = 250 + i * 64
        T.plate(c, x, 250, 34)
        if i in present:
            draw(c, x)
        else:
            T.ghost(c, lambda k, d=draw, px=x: d(k, px))


FOODS = [lambda c, x: T.cake(c, x, 248, 0.42),
         lambda c, x: T.ice_cream(c, x, 250, 0.55),
         lambda c, x: T.cookie(c, x, 234, 18),
         lambda c, x: T.juice(c, x, 250, 0.55),
         lambda c, x: T.teapot(c, x, 250, 0.5)]


def food_not_enough():
    c = Canvas(MSG_W, MSG_H)
    witch.draw(c, 90, 292, 0.52, arm_l=20, arm_r=-60, wand_on=False, smile=False)
    _plates(c, FOODS, present={0})
    # A thought bubble: she thinks of the foods the party still needs.
    for x, y, r in ((170, 110, 8), (196, 86, 12)):
        c.shape(circle(x, y, r), P.WHITE, outline=4, light=False)
    c.shape(ellipse(380, 70, 160, 58), P.WHITE, outline=5, light=False)
    T.ice_cream(c, 285, 118, 0.55)
    T.cookie(c, 350, 74, 22)
    T.juice(c, 412, 110, 0.6)
    T.teapot(c, 480, 108, 0.5)
    return c


def food_ran_out():
    c = Canvas(MSG_W, MSG_H)
    witch.draw(c, 470, 292, 0.52, arm_l=-40, arm_r=40, wand_on=False, smile=False, flip=True)
    T.plate(c, 180, 230, 130)
    for x, y in ((130, 222), (160, 236), (226, 226), (204, 240), (240, 234)):
        c.shape(circle(x, y, 6), P.BROWN, outline=3, light=False, shade=False)
    # An empty glass beside the empty plate.
    c.shape(path("M300,130 L356,130 L350,240 L306,240 Z", (300, 130, 56, 110)), P.WHITE, outline=6,
            light=False)
    c.text(180, 150, "0", 120, colour=P.RED[0])
    return c


def ready_to_go():
    c = Canvas(MSG_W, MSG_H)
    witch.draw(c, 80, 292, 0.5, arm_l=10, arm_r=-100)
    # The party house, and under it the three things it waits for: a clean
    # yard, the food and a decorated room.
    c.raw('<g transform="translate(262 0) scale(0.42)">')
    T.house(c, 0, 240, 240, 240, P.CREAM, P.PINK)
    c.raw("</g>")
    steps = [lambda k, x: broom(k, x, 196), lambda k, x: T.cake(k, x, 232, 0.5),
             lambda k, x: (T.balloon(k, x - 14, 186, 18, P.RED), T.balloon(k, x + 16, 194, 18, P.BLUE))]
    for i, step in enumerate(steps):
        x = 220 + i * 120
        c.shape(circle(x, 205, 46), P.WHITE, outline=5, light=False)
        step(c, x)
        if i < 2:
            c.shape(T.arrow_shape(x + 60, 205, 26, 22), P.YELLOW, outline=4, light=False)
    for x, y in ((130, 40), (530, 250), (470, 60)):
        T.sparkle(c, x, y, 12)
    return c


def broom(c, x, y):
    c.line([(x + 26, y - 40), (x - 6, y + 12)], width=12)
    c.line([(x + 26, y - 40), (x - 6, y + 12)], width=6, colour=P.BROWN[0])
    c.shape(polygon([(x - 16, y + 2), (x + 4, y + 14), (x - 6, y + 40), (x - 34, y + 26)]), P.YELLOW, outline=5)


def button(colours, words, icon):
    c = Canvas(300, 112)
    T.pill_button(c, 8, 6, 280, 96, colours, words, 40, icon)
    return c


def go_arrow(c, x, y, r):
    T.white_sign(c, T.arrow_shape(x, y, r * 1.8, r * 1.4))


def close():
    c = Canvas(100, 100)
    T.round_button(c, 48, 48, 42, P.RED, lambda k, x, y, r: T.cross(k, x, y, r))
    return c


def jobs(ctx):
    return [wpjobs.picture(N.kDialogPanel, panel()),
            wpjobs.picture(N.kFoodShortMessage, food_not_enough()),
            wpjobs.picture(N.kFoodShortButton, button(P.GREEN, "Cook!", T.cooking_pot)),
            wpjobs.picture(N.kFoodGoneMessage, food_ran_out()),
            wpjobs.picture(N.kFoodGoneButton, button(P.GREEN, "More!", T.cooking_pot)),
            wpjobs.picture(N.kFoodGoneClose, close()),
            wpjobs.picture(N.kReadyMessage, ready_to_go()),
            wpjobs.picture(N.kReadyButton, button(P.ORANGE, "Let's go!", go_arrow))]
