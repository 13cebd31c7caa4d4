"""The party's own pictures: the speech bubble and the wishes it shows, the
food on the bar with its empty places and counters, the piano and its
notes, and the drinks a guest finishes."""

from wp import goods
from wp import jobs as wpjobs
from wp import palette as P
from wp import particles
from wp import things as T
from wp.svg import Canvas, circle, ellipse, path, rrect

from arranging import names as N

BUBBLE_W, BUBBLE_H = 176, 150
FOOD = 130  # the side of a food's picture on the bar


def bubble():
    """A round speech bubble whose tail points down to the guest's head on its left."""
    c = Canvas(BUBBLE_W, BUBBLE_H)
    tail = path("M40,104 L8,142 L70,116 Z", (8, 104, 62, 38))
    c.shape(tail, P.WHITE, outline=5, light=False)
    c.shape(ellipse(96, 66, 74, 58), P.WHITE, outline=6, light=False, depth=6)
    c.fill(path("M38,100 L66,112 L46,92 Z", (38, 92, 28, 20)), "#FFFFFF")
    return c


def _note(c, x, y, s, colours=P.PURPLE):
    c.line([(x + 10 * s, y), (x + 10 * s, y - 46 * s), (x + 30 * s, y - 40 * s)], width=6 * s)
    c.shape(ellipse(x, y, 13 * s, 10 * s, -20), colours, outline=4 * s, light=False)


def music(c, cx, cy, s):
    _note(c, cx - 22 * s, cy + 18 * s, s, P.PURPLE)
    _note(c, cx + 14 * s, cy + 8 * s, s * 0.8, P.PINK)


def cake(c, cx, cy, s):
    T.plate(c, cx, cy + 34 * s, 60 * s)
    T.cake(c, cx, cy + 34 * s, 0.8 * s)


def cookies(c, cx, cy, s):
    T.plate(c, cx, cy + 18 * s, 62 * s)
    for x, y in ((-26, 6), (24, 8), (0, -10)):
        T.cookie(c, cx + x * s, cy + y * s, 22 * s)


def juice(c, cx, cy, s):
    T.juice(c, cx, cy + 44 * s, 1.0 * s)


def teapot(c, cx, cy, s):
    goods.teapot(c, cx, cy + 40 * s, 0.85 * s, P.PINK)


def ice_cream(c, cx, cy, s):
    T.ice_cream(c, cx, cy + 56 * s, 1.0 * s)


WISHES = [cake, ice_cream, cookies, juice, teapot, music]


def wish(draw):
    c = Canvas(104, 104)
    draw(c, 52, 52, 0.7)
    return c


def food(draw):
    c = Canvas(FOOD, FOOD)
    draw(c, FOOD / 2, FOOD / 2, 1.0)
    return c


def pale(draw):
    """A food's empty place: its shape as a pale silhouette with a dashed rim."""
    c = Canvas(FOOD, FOOD)
    c.defs.append('<filter id="pale"><feFlood flood-color="#FFFFFF"/><feComposite in2="SourceAlpha" operator="in"/></filter>')
    c.raw('<g filter="url(#pale)" opacity="0.6">')
    draw(c, FOOD / 2, FOOD / 2, 1.0)
    c.raw("</g>")
    c.raw(f'<circle cx="{FOOD / 2}" cy="{FOOD / 2}" r="{FOOD / 2 - 6}" fill="none" stroke="{P.OUTLINE_COLOUR}" '
          f'stroke-opacity="0.35" stroke-width="4" stroke-dasharray="10 9"/>')
    return c


# ---- the ice cream in layers: the flight melts them one after another ---------------------------

IC_W, IC_H = 120, 170
_CX, _CUP = IC_W / 2, 150  # the cup's middle and where its rim is (y down)


def ice_cream_part(kind):
    c = Canvas(IC_W, IC_H)
    if kind == "bingjilingbei":  # the cup behind everything
        c.shape(path(f"M{_CX - 44},92 L{_CX + 44},92 L{_CX + 30},{_CUP + 10} L{_CX - 30},{_CUP + 10} Z",
                     (_CX - 44, 92, 88, 70)), P.BLUE, light=False)
    elif kind == "bingjilingqiu":
        c.shape(circle(_CX - 22, 82, 26), P.PINK)
        c.shape(circle(_CX + 22, 82, 26), P.YELLOW)
        c.shape(circle(_CX, 60, 26), P.GREEN)
    elif kind == "dannaiyou":
        c.shape(path(f"M{_CX - 24},44 Q{_CX - 30},20 {_CX},14 Q{_CX + 30},20 {_CX + 24},44 Q{_CX},52 {_CX - 24},44 Z",
                     (_CX - 30, 14, 60, 38)), P.CREAM)
        c.shape(circle(_CX, 12, 9), P.RED, outline=4, light=False)
    elif kind == "guojiang":
        c.curve(f"M{_CX - 40},80 Q{_CX - 20},96 {_CX},76 Q{_CX + 20},96 {_CX + 40},80", width=8, colour=P.RED[0])
    elif kind == "jianguo":
        for x, y in ((-30, 66), (8, 50), (30, 72)):
            c.shape(ellipse(_CX + x, y, 5, 4), P.BROWN, outline=3, light=False, shade=False)
    elif kind == "qiaokeli":
        c.shape(rrect(_CX + 14, 8, 9, 48, 4), P.BROWN, outline=4, light=False)
    elif kind == "shuiguoding":
        for x, y, col in ((-16, 58, P.ORANGE), (18, 62, P.GREEN), (-2, 84, P.RED)):
            c.shape(rrect(_CX + x - 5, y - 5, 10, 10, 3), col, outline=3, light=False, shade=False)
    else:  # the cup's front with its rim, in front of the scoops
        c.shape(path(f"M{_CX - 46},96 L{_CX + 46},96 L{_CX + 32},{_CUP + 12} L{_CX - 32},{_CUP + 12} Z",
                     (_CX - 46, 96, 92, 66)), P.BLUE, depth=5)
        c.shape(rrect(_CX - 50, 90, 100, 14, 7), P.BLUE, outline=5, light=False)
        for x in (-18, 0, 18):
            c.fill(circle(_CX + x, 126, 5), "#FFFFFF")
    return c


ICE_CREAM_PARTS = ["bingjilingbei", "bingjilingqiu", "dannaiyou", "guojiang", "jianguo", "qiaokeli", "shuiguoding",
                   "bingjilingbei_qianceng"]


# ---- drinks a guest holds ------------------------------------------------------------------------

def juice_glass(levels=None):
    """The empty juice glass, or its juice in bands: level 1 at the bottom, 3 at the top;
    part 1 the juice, part 2 its bubbles."""
    c = Canvas(90, 120)
    if levels is None:
        c.shape(path("M14,10 L76,10 L68,114 L22,114 Z", (14, 10, 62, 104)), ("#E4F6FD", "#C9E8F5", "#FFFFFF"), light=False)
        return c
    level, part = levels
    top, bottom = {1: (78, 110), 2: (46, 80), 3: (16, 48)}[level]
    band = path(f"M{16 + (top - 10) * 0.08},{top} L{74 - (top - 10) * 0.08},{top} L{74 - (bottom - 10) * 0.08},{bottom} "
                f"L{16 + (bottom - 10) * 0.08},{bottom} Z", (16, top, 58, bottom - top))
    if part == 1:
        c.fill(band, P.ORANGE[0] if level != 2 else P.YELLOW[0])
    else:
        for x in (30, 46, 60):
            c.fill(circle(x, (top + bottom) / 2 + (x % 7) - 3, 3.5), "#FFFFFF", 0.8)
    return c


def tea_cup():
    c = Canvas(90, 70)
    goods.coffee_cup(c, 42, 66, 0.83, variant=3)
    return c


def tea():
    """The tea in the cup, as a surface over the cup's mouth."""
    c = Canvas(90, 70)
    c.shape(ellipse(42, 14, 24, 6), ("#C98A3A", "#A86A24", "#E8B070"), outline=0, light=False)
    return c


def digit(d):
    c = Canvas(34, 42)
    c.text(17, 34, str(d), 34, colour="#FFFFFF", outline=7)
    return c


def counter():
    c = Canvas(50, 50)
    c.shape(circle(25, 25, 21), P.RED, outline=4, light=False, depth=3)
    return c


def piano():
    """A little toy piano with a lid up, its keys towards the player."""
    c = Canvas(160, 140)
    c.shape(rrect(14, 22, 132, 70, 16), P.RED, depth=8)
    c.shape(rrect(20, 84, 120, 30, 8), P.WHITE, outline=5, light=False)
    for k in range(1, 6):
        c.line([(20 + k * 20, 86), (20 + k * 20, 112)], width=3)
    for k in (1, 2, 4, 5):
        c.fill(rrect(14 + k * 20, 84, 12, 16, 3), P.OUTLINE_COLOUR)
    for x in (30, 130):
        c.shape(rrect(x - 6, 112, 12, 24, 5), P.BROWN, outline=4, light=False)
    c.shape(circle(80, 48, 16), P.YELLOW, outline=4, light=False)
    _note(c, 76, 56, 0.5, P.PURPLE)
    return c


def note_particle():
    c = Canvas(48, 48)
    _note(c, 18, 38, 0.7, P.PINK)
    return c


def jobs(ctx):
    out = [wpjobs.picture(N.kPartyBubble, bubble())]
    out += [wpjobs.picture(name, wish(draw)) for name, draw in zip(N.kPartyWishes, WISHES)]
    out += [wpjobs.picture(N.kPartyCake, food(cake)), wpjobs.picture(N.kPartyCookies, food(cookies)),
            wpjobs.picture(N.kPartyJuice, food(juice)), wpjobs.picture(N.kPartyTeapot, food(teapot))]
    out += [wpjobs.picture(name, ice_cream_part(kind)) for name, kind in zip(N.kPartyIceCreamParts, ICE_CREAM_PARTS)]
    out += [wpjobs.picture(name, pale(draw))
            for name, draw in zip(N.kPartyFoodGhosts, (cake, ice_cream, cookies, juice, teapot))]
    # The kitchen counts with the same digits: on the menu bar's page, which
    # both rooms show, neither loads the other's page for them.
    out += [wpjobs.picture(name, digit(d), atlas="toolkit") for d, name in enumerate(N.kPartyDigits)]
    out += [wpjobs.picture(N.kPartyCounter, counter()), wpjobs.picture(N.kPartyPiano, piano()),
            wpjobs.picture(N.kPartyNote, note_particle()),
            wpjobs.picture(N.kPartyJuiceGlass, juice_glass()),
            wpjobs.picture(N.kPartyTeaCup, tea_cup()), wpjobs.picture(N.kPartyTeaLevel, tea())]
    out += [wpjobs.picture(name, juice_glass((n, k))) for name, (n, k) in
            zip(N.kPartyJuiceLevels, [(n, k) for n in (1, 2, 3) for k in (1, 2)])]
    out.append(particles.effect(N.kPartyMusicNotes.file, N.kPartyNote, maxParticles=24, duration=2.5, life=1.6, lifeVariance=0.4, speed=90,
                                speedVariance=30, angle=90, angleVariance=35, gravityY=-10, startSize=40,
                                startSizeVariance=10, endSize=24, startSpin=-20, startSpinVariance=20, endSpin=20,
                                endSpinVariance=20, endColorAlpha=0.0, positionVarianceX=50))
    return out
