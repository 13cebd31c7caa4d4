"""The ice cream: strawberry cream mixed in the bowl and chilled in the
fridge, the scoop, the sundae cup with its ball and five toppings, and the
toppings' dishes and spatulas. The cup's layers share one canvas
(vessels.CUP_W x CUP_H) so the layout places them at one point."""

import random

from cooking import names as N
from cooking import prep
from cooking import vessels as V
from wp import jobs as wpjobs
from wp import kitchen as K
from wp import palette as P
from wp.svg import Canvas, circle, ellipse, path, rrect, smooth

ICE = ("#FFB3CF", "#F08AB0", "#FFE0EC")       # strawberry ice cream
WHIPPED = ("#FFFDF7", "#EFE4D2", "#FFFFFF")
JAM = ("#E8455A", "#B8283E", "#FF8494")
NUTS = ("#D9A066", "#B27A44", "#F2C894")

BALL_X, BALL_R = 65, 42
BALL_Y = V.cup_rim_y() - 22


# --- the cup and what goes on it --------------------------------------------------------

def ball():
    c = Canvas(V.CUP_W, V.CUP_H)
    c.shape(smooth([(BALL_X - BALL_R, BALL_Y + 18), (BALL_X - BALL_R + 4, BALL_Y - 16), (BALL_X - 12, BALL_Y - BALL_R),
                    (BALL_X + 16, BALL_Y - BALL_R + 2), (BALL_X + BALL_R - 2, BALL_Y - 12), (BALL_X + BALL_R, BALL_Y + 18),
                    (BALL_X + 20, BALL_Y + 28), (BALL_X - 4, BALL_Y + 22), (BALL_X - 24, BALL_Y + 28)]), ICE, depth=8)
    for dx, dy in ((-18, -8), (10, -18), (22, 6), (-6, 10)):
        c.fill(circle(BALL_X + dx, BALL_Y + dy, 3), ICE[1])
    return c


def nuts_on_ball():
    c = Canvas(V.CUP_W, V.CUP_H)
    rng = random.Random(5)
    for _ in range(10):
        x, y = BALL_X + rng.uniform(-30, 30), BALL_Y + rng.uniform(-30, 4)
        c.shape(ellipse(x, y, 5, 3.5, rng.uniform(0, 180)), NUTS, outline=3, light=False, depth=1.5)
    return c


def fruit_bits_on_ball():
    c = Canvas(V.CUP_W, V.CUP_H)
    rng = random.Random(9)
    colours = (P.RED, P.GREEN, P.ORANGE, P.YELLOW)
    for i in range(9):
        x, y = BALL_X + rng.uniform(-32, 32), BALL_Y + rng.uniform(-26, 12)
        c.shape(rrect(x - 4, y - 4, 8, 8, 2), colours[i % 4], outline=3, light=False, depth=1.5)
    return c


def chocolate_on_ball():
    c = Canvas(V.CUP_W, V.CUP_H)
    rng = random.Random(13)
    for _ in range(11):
        x, y = BALL_X + rng.uniform(-30, 30), BALL_Y + rng.uniform(-32, 8)
        c.shape(rrect(x - 2.5, y - 5, 5, 10, 2.5), P.CHOCOLATE, outline=2.5, light=False, shade=False)
    return c


def jam_on_ball():
    c = Canvas(V.CUP_W, V.CUP_H)
    top = BALL_Y - BALL_R + 8
    c.shape(path(f"M{BALL_X - 34},{top + 14} Q{BALL_X},{top - 6} {BALL_X + 34},{top + 14} L{BALL_X + 30},{top + 30} "
                 f"Q{BALL_X + 26},{top + 40} {BALL_X + 22},{top + 28} Q{BALL_X + 8},{top + 22} {BALL_X + 2},{top + 44} "
                 f"Q{BALL_X - 4},{top + 52} {BALL_X - 8},{top + 36} Q{BALL_X - 20},{top + 26} {BALL_X - 26},{top + 36} "
                 f"Q{BALL_X - 32},{top + 40} {BALL_X - 34},{top + 14} Z", (BALL_X - 34, top - 6, 68, 58)), JAM, outline=4,
            depth=3)
    return c


def cream_on_ball():
    """A swirl of whipped cream on the very top."""
    c = Canvas(V.CUP_W, V.CUP_H)
    base = BALL_Y - BALL_R + 10
    for w, y in ((44, base), (32, base - 14), (20, base - 26)):
        c.shape(ellipse(BALL_X, y, w / 2, 9), WHIPPED, outline=4, depth=3)
    c.shape(path(f"M{BALL_X - 4},{base - 32} Q{BALL_X},{base - 46} {BALL_X + 6},{base - 34} Z",
                 (BALL_X - 4, base - 46, 10, 14)), WHIPPED, outline=4, light=False)
    K.strawberry(c, BALL_X + 16, base - 30, 8, 20)
    return c


# --- the scoop, the bowl's cream, the bowl in the fridge ------------------------------------

SCOOP_W, SCOOP_H = 170, 80


def scoop(turn=0, with_ball=False):
    c = Canvas(SCOOP_W, SCOOP_H)
    c.raw(f'<g transform="rotate({turn} 120 40)">')
    if with_ball:
        c.shape(circle(36, 34, 22), ICE, depth=4)
    else:
        c.shape(rrect(50, 34, 110, 14, 7), P.PURPLE, depth=3)
        c.shape(ellipse(34, 42, 26, 16), P.STEEL, depth=4)
        c.shape(ellipse(34, 38, 18, 8), P.STEEL, outline=4, light=False, shade=False)
    c.raw("</g>")
    return c


def scooped_cream():
    """The bowl's ice cream with a round hollow where the scoop took a ball."""
    def draw(c):
        c.shape(ellipse(prep.BOWL_X, prep.BOWL_RIM + 6, 96, 28), ICE, outline=4, light=False, depth=5)
        c.shape(ellipse(prep.BOWL_X + 24, prep.BOWL_RIM + 6, 26, 10), (ICE[1], ICE[1], ICE[1]), outline=3, light=False,
                shade=False)
    return prep._in_bowl(draw)


def bowl_in_fridge():
    c = Canvas(150, 96)
    K.bowl(c, 75, 38, 136, 52, P.BLUE, lambda k: k.shape(ellipse(75, 44, 62, 18), ICE, outline=4, light=False))
    for x, y in ((30, 20), (118, 16), (96, 8)):
        c.fill(circle(x, y, 3), "#FFFFFF")
    return c


# --- the toppings' dishes and spatulas ---------------------------------------------------------

def dish_of(draw_bits, rim=P.BLUE):
    c = Canvas(120, 70)
    K.dish(c, 60, 46, 108, P.WHITE, rim)
    c.group("translate(-8 -2)", draw_bits)
    return c


def nuts_dish():
    def bits(c):
        rng = random.Random(2)
        for _ in range(14):
            c.shape(ellipse(68 + rng.uniform(-34, 34), 42 + rng.uniform(-8, 6), 7, 5, rng.uniform(0, 180)), NUTS,
                    outline=3, depth=2)
    return dish_of(bits, P.ORANGE)


def fruit_bits_dish():
    def bits(c):
        rng = random.Random(4)
        for i in range(14):
            x, y = 68 + rng.uniform(-34, 34), 42 + rng.uniform(-8, 6)
            c.shape(rrect(x - 6, y - 6, 12, 12, 3), (P.RED, P.GREEN, P.ORANGE, P.YELLOW)[i % 4], outline=3, depth=2)
    return dish_of(bits, P.GREEN)


def chocolate_chips_dish():
    def bits(c):
        rng = random.Random(6)
        for _ in range(14):
            x, y = 68 + rng.uniform(-34, 34), 42 + rng.uniform(-8, 6)
            c.shape(rrect(x - 4, y - 7, 8, 14, 4), P.CHOCOLATE, outline=3, depth=2)
    return dish_of(bits, P.BROWN)


def jam_jar(colours, lid=P.RED):
    c = Canvas(86, 104)
    K.jar(c, 43, 98, 72, 92, colours, lid=lid, sign=lambda k, x, y, r: K.strawberry(k, x, y, r * 1.2))
    return c


def spatula_with(topping):
    """A little spatula loaded with jam or cream, its blade to the lower left."""
    c = Canvas(160, 60)
    K.spatula(c, 10, 48, 154, 12, blade=0.5, width=22, handle=P.PINK)
    if topping:
        c.shape(smooth([(8, 50), (18, 36), (40, 32), (58, 30), (60, 40), (46, 52), (22, 58)]), topping, outline=4, depth=3)
    return c


def cream_box():
    c = Canvas(88, 124)
    K.carton(c, 44, 118, 74, 110, P.PINK, sign=lambda k, x, y, r: k.shape(ellipse(x, y, r * 1.4, r * 1.1), WHIPPED,
                                                                         outline=3, light=False))
    return c


def cream_dish():
    def bits(c):
        for w, y in ((70, 40), (50, 30), (30, 20)):
            c.shape(ellipse(68, y, w / 2, 10), WHIPPED, outline=4, depth=3)
    return dish_of(bits, P.PINK)


def jobs(ctx):
    out = [
        wpjobs.picture(N.kIceCreamCupBackPicture, V.sundae_cup("back")),
        wpjobs.picture(N.kIceCreamCupFrontPicture, V.sundae_cup("front")),
        wpjobs.picture(N.kIceCreamBallPicture, ball()),
        wpjobs.picture(N.kNutsOnBallPicture, nuts_on_ball()),
        wpjobs.picture(N.kFruitBitsOnBallPicture, fruit_bits_on_ball()),
        wpjobs.picture(N.kChocolateOnBallPicture, chocolate_on_ball()),
        wpjobs.picture(N.kJamOnBallPicture, jam_on_ball()),
        wpjobs.picture(N.kCreamOnBallPicture, cream_on_ball()),
        wpjobs.picture(N.kScoopPicture, scoop()),
        wpjobs.picture(N.kBallOnScoopPicture, scoop(with_ball=True)),
        wpjobs.picture(N.kScoopedCreamPicture, scooped_cream()),
        wpjobs.picture(N.kBowlInFridgePicture, bowl_in_fridge()),
        wpjobs.picture(N.kNutsDishPicture, nuts_dish()),
        wpjobs.picture(N.kFruitBitsDishPicture, fruit_bits_dish()),
        wpjobs.picture(N.kChocolateChipsDishPicture, chocolate_chips_dish()),
        wpjobs.picture(N.kJamJarPicture, jam_jar(JAM)),
        wpjobs.picture(N.kJamSpatulaPicture, spatula_with(JAM)),
        wpjobs.picture(N.kCreamBoxPicture, cream_box()),
        wpjobs.picture(N.kCreamDishPicture, cream_dish()),
        wpjobs.picture(N.kCreamSpatulaPicture, spatula_with(WHIPPED)),
    ]
    out += [wpjobs.picture(name, prep.batter(ICE, frame, stiff=True)) for frame, name in N.kIceCreamBatterFrames.numbered()]
    out += [wpjobs.picture(name, scoop(turn)) for (_, name), turn in zip(N.kScoopFrames.numbered(), (24, 8, -14))]
    return out
