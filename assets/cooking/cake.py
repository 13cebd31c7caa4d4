"""The mocha cake: the tin and its batter, the oven tray, the plate with the
cake in its layers (sponge, the paint-reveal picture, mocha cream,
toppings), the palette knife and the topping dishes.

Every layer of the cake on the plate shares one canvas (CAKE_W x CAKE_H),
with the cake's foot at the middle of the plate, so the layout places them
all at the same point and the paint-reveal pictures have the same size.
"""

import random

from cooking import names as N
from cooking import prep
from wp import jobs as wpjobs
from wp import kitchen as K
from wp import palette as P
from wp.svg import Canvas, circle, ellipse, path, smooth

CAKE_W, CAKE_H = 216, 156
CX, FOOT, TOP, RX, RY = 108, 128, 64, 86, 23  # foot and top ellipses of the cake

TIN_W, TIN_H = 190, 100
TIN_X, TIN_BOTTOM, TIN_WIDE, TIN_TALL = 95, 94, 172, 62


def _cake_body(c, colours, top_colours, bump=0.0):
    body = path(f"M{CX - RX},{TOP} L{CX - RX},{FOOT} A{RX},{RY} 0 0 0 {CX + RX},{FOOT} L{CX + RX},{TOP} "
                f"A{RX},{RY} 0 0 1 {CX - RX},{TOP} Z", (CX - RX, TOP - RY, 2 * RX, FOOT + RY - TOP + RY))
    c.shape(body, colours, depth=10)
    c.shape(ellipse(CX, TOP, RX, RY + bump), top_colours, light=False, depth=5)


def sponge():
    c = Canvas(CAKE_W, CAKE_H)
    _cake_body(c, P.SPONGE, ("#FFE6A8", "#F6C76A", "#FFF4D6"))
    # A layer of cream in the middle and a few crumbs of crust.
    c.curve(f"M{CX - RX + 3},{(TOP + FOOT) / 2 + 4} A{RX},{RY} 0 0 0 {CX + RX - 3},{(TOP + FOOT) / 2 + 4}", width=10,
            colour="#FFF6E0")
    c.curve(f"M{CX - RX + 3},{(TOP + FOOT) / 2 + 4} A{RX},{RY} 0 0 0 {CX + RX - 3},{(TOP + FOOT) / 2 + 4}", width=3)
    rng = random.Random(4)
    for _ in range(14):
        x, y = CX + rng.uniform(-RX * 0.7, RX * 0.7), TOP + rng.uniform(-RY * 0.5, RY * 0.5)
        c.fill(ellipse(x, y, 3, 2), P.SPONGE[1])
    return c


def blank():
    """The paint-reveal picture: nothing yet, the size of the cream picture."""
    return Canvas(CAKE_W, CAKE_H)


def mocha():
    """The cake under mocha cream: a glossy top, drips down the side,
    rosettes piped along the edge."""
    c = Canvas(CAKE_W, CAKE_H)
    body = path(f"M{CX - RX},{TOP} L{CX - RX},{FOOT} A{RX},{RY} 0 0 0 {CX + RX},{FOOT} L{CX + RX},{TOP} "
                f"A{RX},{RY} 0 0 1 {CX - RX},{TOP} Z", (CX - RX, TOP - RY, 2 * RX, FOOT + RY - TOP + RY))
    c.shape(body, P.MOCHA, depth=10)
    cid = c.clip(body)
    c.raw(f'<g clip-path="url(#{cid})">')
    drip = [f"M{CX - RX - 4},{TOP}"]
    n = 9
    for i in range(n):
        x0 = CX - RX + 2 * RX * i / n
        x1 = CX - RX + 2 * RX * (i + 1) / n
        depth = 22 + (14 if i % 3 == 1 else 4 if i % 3 == 2 else 9)
        base = TOP + RY * (1 - ((x0 + x1) / 2 - CX) ** 2 / RX ** 2) ** 0.5
        drip.append(f"L{x0:.1f},{base + 8:.1f} Q{(x0 + x1) / 2:.1f},{base + depth:.1f} {x1:.1f},{base + 8:.1f}")
    drip.append(f"L{CX + RX + 4},{TOP} Z")
    c.raw(f'<path d="{" ".join(drip)}" fill="{P.MOCHA[2]}" stroke="{P.OUTLINE_COLOUR}" stroke-width="4" '
          f'stroke-linejoin="round"/>')
    c.raw("</g>")
    c.outline(body)
    c.shape(ellipse(CX, TOP, RX, RY + 1), ("#EBC7A6", "#D7A886", "#FAE6D4"), light=True, depth=4)
    for i in range(9):
        t = (i + 0.5) / 9
        x = CX - RX + 10 + t * (2 * RX - 20)
        y = TOP + (RY - 4) * (1 - (2 * t - 1) ** 2) ** 0.5
        c.shape(circle(x, y, 9), ("#F2D6BD", "#D7A886", "#FFF1E4"), outline=4, depth=3)
        c.curve(f"M{x - 4},{y + 1} q4,-6 8,0", width=2.5, colour=P.MOCHA[1])
    return c


def fruit_topping():
    c = Canvas(CAKE_W, CAKE_H)
    for dx, dy, turn in ((-0.62, -0.2, -20), (0.6, -0.15, 18), (-0.2, 0.45, -6), (0.28, 0.5, 10)):
        K.strawberry(c, CX + dx * RX, TOP + dy * RY - 6, 14, turn)
    for dx, dy in ((-0.3, -0.55), (0.3, -0.6)):
        K.kiwi(c, CX + dx * RX, TOP + dy * RY - 2, 11)
    for dx, dy in ((-0.84, 0.3), (0.86, 0.3), (0, -0.75), (-0.5, 0.62), (0.55, 0.7)):
        K.blueberry(c, CX + dx * RX, TOP + dy * RY, 6.5)
    return c


def bean_topping():
    c = Canvas(CAKE_W, CAKE_H)
    rng = random.Random(11)
    for _ in range(16):
        x, y = CX + rng.uniform(-RX * 0.6, RX * 0.6), TOP + rng.uniform(-RY * 0.55, RY * 0.55)
        K.red_bean(c, x, y, 5.5, rng.uniform(0, 180))
    return c


def chocolate_topping():
    c = Canvas(CAKE_W, CAKE_H)
    for dy in (-6, 4):
        c.curve(f"M{CX - RX * 0.62},{TOP + dy} q{RX * 0.15},-10 {RX * 0.31},0 t{RX * 0.31},0 t{RX * 0.31},0 "
                f"t{RX * 0.31},0", width=4, colour=P.CHOCOLATE[0])
    for x, y, turn in ((CX - 14, TOP - 22, -70), (CX + 14, TOP - 20, 65)):
        K.chocolate_curl(c, x, y, 24, turn)
    K.chocolate_piece(c, CX, TOP - 34, 24, 12)
    return c


# --- the tin, the oven tray and the plate --------------------------------------------------

def tin():
    c = Canvas(TIN_W, TIN_H)
    K.round_tin(c, TIN_X, TIN_BOTTOM, TIN_WIDE, TIN_TALL)
    return c


def tin_batter(level):
    """The batter rising in the tin: level 1 to 3 (full)."""
    c = Canvas(TIN_W, TIN_H)
    ry = TIN_WIDE * 0.15
    cid = c.clip(ellipse(TIN_X, TIN_BOTTOM - TIN_TALL + 2, TIN_WIDE / 2 - 6, ry - 3))
    c.raw(f'<g clip-path="url(#{cid})">')
    c.shape(ellipse(TIN_X, TIN_BOTTOM - TIN_TALL + 2 + (3 - level) * 7, TIN_WIDE / 2 - 4, ry - 2), prep.BATTER,
            outline=4, light=False, depth=4)
    c.raw("</g>")
    return c


def baked_in_tin():
    """The baked cake risen out of its tin, golden brown on top."""
    c = Canvas(180, 118)
    K.round_tin(c, 90, 112, 164, 58)
    c.shape(smooth([(16, 58), (30, 24), (90, 10), (150, 24), (164, 58), (90, 70)]), P.SPONGE, depth=8)
    c.fill(ellipse(70, 30, 22, 7, -10), "#FFE4A8")
    return c


def oven_tray():
    c = Canvas(200, 34)
    K.tray(c, 100, 18, 170, 18)
    return c


def plate():
    c = Canvas(236, 78)
    K.dish(c, 118, 36, 224, P.WHITE, P.PINK)
    return c


def batter_stream(frame):
    c = Canvas(90, 100)
    K.stream(c, [(56, 10), (48, 50), (36, 88)], 16, prep.BATTER, frame)
    return c


# --- the knife and the toppings' dishes ----------------------------------------------------------

KNIFE_W, KNIFE_H = 200, 92


def knife():
    c = Canvas(KNIFE_W, KNIFE_H)
    K.spatula(c, 14, 78, 192, 14, blade=0.58, width=30, handle=P.PURPLE)
    return c


def knife_cream():
    c = Canvas(KNIFE_W, KNIFE_H)
    c.shape(smooth([(10, 70), (24, 56), (52, 50), (74, 44), (80, 56), (66, 74), (38, 86), (16, 86)]), P.MOCHA,
            outline=4, depth=4)
    return c


def fruit_dish():
    c = Canvas(150, 90)
    K.dish(c, 75, 66, 136, P.WHITE, P.GREEN)
    for x, y, t in ((48, 48, -20), (100, 46, 20), (74, 36, 0)):
        K.strawberry(c, x, y, 15, t)
    K.kiwi(c, 60, 62, 11)
    K.kiwi(c, 92, 62, 11)
    for x, y in ((34, 62), (116, 60), (76, 58)):
        K.blueberry(c, x, y, 7)
    return c


def bean_dish():
    c = Canvas(140, 76)
    K.dish(c, 70, 52, 126, P.WHITE, P.RED)
    rng = random.Random(3)
    for _ in range(14):
        K.red_bean(c, 70 + rng.uniform(-34, 34), 44 + rng.uniform(-10, 8), 7, rng.uniform(0, 180))
    return c


def chocolate_dish():
    c = Canvas(140, 84)
    K.dish(c, 70, 60, 126, P.WHITE, P.BROWN)
    for x, y, t in ((46, 46, -15), (72, 38, 8), (98, 46, 20), (60, 56, 30), (86, 56, -25)):
        K.chocolate_piece(c, x, y, 24, t)
    return c


def jobs(ctx):
    out = [
        wpjobs.picture(N.kCakeTinPicture, tin()),
        wpjobs.picture(N.kBakedInTinPicture, baked_in_tin()),
        wpjobs.picture(N.kOvenTrayPicture, oven_tray()),
        wpjobs.picture(N.kCakePlatePicture, plate()),
        wpjobs.picture(N.kSpongePicture, sponge()),
        wpjobs.picture(N.kPaintBlankPicture, blank()),
        wpjobs.picture(N.kPaintCreamPicture, mocha()),
        wpjobs.picture(N.kFruitOnCakePicture, fruit_topping()),
        wpjobs.picture(N.kBeansOnCakePicture, bean_topping()),
        wpjobs.picture(N.kChocolateOnCakePicture, chocolate_topping()),
        wpjobs.picture(N.kKnifePicture, knife()),
        wpjobs.picture(N.kKnifeCreamPicture, knife_cream()),
        wpjobs.picture(N.kFruitDishPicture, fruit_dish()),
        wpjobs.picture(N.kBeanDishPicture, bean_dish()),
        wpjobs.picture(N.kChocolateDishPicture, chocolate_dish()),
    ]
    out += [wpjobs.picture(name, tin_batter(level)) for level, name in N.kCakeTinBatterFrames.numbered()]
    out += [wpjobs.picture(name, batter_stream(frame)) for frame, name in N.kBowlPourFrames.numbered()]
    return out
