"""House selection: the street of four houses and their little animations."""

import random

from selection import names as N
from wp import jobs as wpjobs
from wp import palette as P
from wp import particles
from wp import things as T
from wp import witch
from wp.svg import Canvas, circle, ellipse, path, polygon, rrect, smooth, star

W, H = 1024, 768


def sky():
    c = Canvas(W, H)
    T.sky(c, "#7FD0F5", "#DDF4FF")
    c.shape(circle(880, 120, 64), P.YELLOW, depth=8)
    for x, y, s in ((160, 120, 1.0), (470, 80, 0.8), (700, 170, 0.7), (980, 260, 0.6)):
        T.cloud(c, x, y, s)
    T.hills(c, 430, ("#A8DD8C", "#8CC873", "#C4EBB0"), 4, 35)
    for x, s in ((60, 0.8), (300, 0.6), (560, 0.7), (760, 0.6), (990, 0.8)):
        T.tree(c, x, 470, s, ("#8FD16F", "#6FB554", "#B4E89A"))
    return c


def street():
    c = Canvas(W, 240)
    c.shape(rrect(-20, 20, W + 40, 260, 30), P.GREEN, light=False, depth=10)
    c.shape(path(f"M-20,150 Q{W / 2},110 {W + 20},150 L{W + 20},250 L-20,250 Z", (-20, 110, W + 40, 140)),
            ("#E9D3A8", "#D4B884", "#F6E8CC"), light=False, depth=8)
    rng = random.Random(2)
    for _ in range(26):
        x, y = rng.uniform(10, W - 10), rng.uniform(40, 100)
        c.fill(ellipse(x, y, 6, 3), P.GREEN[1])
    for x in range(40, W, 120):
        c.shape(ellipse(x, 190, 18, 7), ("#D4B884", "#C4A774", "#E9D3A8"), outline=3, light=False, shade=False)
    return c


def sign(c, cx, cy, icon):
    c.shape(rrect(cx - 34, cy - 26, 68, 52, 14), P.CREAM, outline=5)
    icon(c, cx, cy)


def kitchen_house():
    c = Canvas(250, 310)
    T.house(c, 10, 302, 230, 290, P.CREAM, P.ORANGE, chimney=True)
    sign(c, 125, 160, lambda k, x, y: T.cake(k, x, y + 20, 0.34))
    return c


def yard_house():
    c = Canvas(250, 300)
    T.house(c, 10, 292, 230, 270, ("#FFE9C2", "#F0D29A", "#FFF6E0"), P.GREEN)
    sign(c, 125, 150, lambda k, x, y: k.shape(star(x, y, 18, 8), P.YELLOW, outline=4))
    T.fence(c, 0, 298, 60, 3)
    T.fence(c, 190, 298, 60, 3)
    return c


def shop_house():
    c = Canvas(260, 310)
    T.house(c, 12, 302, 236, 290, P.PINK, P.BLUE, windows=0)
    # A striped awning over a wide shop window with goods on a shelf.
    c.shape(rrect(36, 196, 188, 74, 12), P.BLUE, depth=6)
    c.shape(rrect(44, 252, 172, 10, 5), P.BROWN, outline=4, light=False, shade=False)
    T.teapot(c, 82, 252, 0.42, P.PINK)
    T.cake(c, 134, 252, 0.38)
    T.juice(c, 182, 252, 0.5)
    for i in range(6):
        x = 22 + i * 36
        col = P.RED if i % 2 == 0 else P.WHITE
        c.shape(path(f"M{x},150 L{x + 36},150 L{x + 36},176 Q{x + 18},194 {x},176 Z", (x, 150, 36, 44)), col,
                outline=4, light=False, depth=3)
    sign(c, 130, 116, shopping_bag)
    return c


def shopping_bag(c, x, y):
    c.curve(f"M{x - 8},{y - 10} Q{x},{y - 26} {x + 8},{y - 10}", width=4)
    c.shape(path(f"M{x - 16},{y - 10} L{x + 16},{y - 10} L{x + 20},{y + 16} L{x - 20},{y + 16} Z",
                 (x - 20, y - 10, 40, 26)), P.ORANGE, outline=4)


def party_house(c, colours=None):
    """The party house; `colours` replaces every palette triple (its dark cover)."""
    def col(p):
        return colours or p
    c.shape(rrect(20, 150, 230, 196, 16), col(P.CREAM), depth=12)
    c.shape(smooth([(6, 166), (135, 26), (264, 166), (135, 184)]), col(P.PINK), depth=12)
    c.shape(rrect(108, 250, 54, 96, 20), col(P.PURPLE))
    T.window(c, 40, 200, 50, 50, col(P.YELLOW))
    T.window(c, 180, 200, 50, 50, col(P.YELLOW))
    for x, y, p in ((34, 40, P.RED), (66, 18, P.BLUE), (216, 30, P.YELLOW), (246, 56, P.GREEN)):
        T.balloon(c, x, y + 28, 20, col(p))
    if not colours:
        T.bunting(c, 24, 166, 246, 166, 14, 7)
    c.shape(star(135, 110, 22, 10), col(P.YELLOW), outline=5)


def party():
    c = Canvas(270, 350)
    party_house(c)
    return c


def party_cover():
    c = Canvas(270, 350)
    c.raw('<g opacity="0.82">')
    party_house(c, ("#2A1A35", "#2A1A35", "#2A1A35"))
    c.raw("</g>")
    # A padlock: the party waits until everything is ready.
    c.curve("M115,200 L115,180 Q135,150 155,180 L155,200", width=20)
    c.curve("M115,200 L115,180 Q135,150 155,180 L155,200", width=9, colour=P.GREY[0])
    c.shape(rrect(100, 196, 70, 56, 14), P.YELLOW)
    c.shape(circle(135, 218, 8), P.DARK, outline=0, light=False, shade=False)
    c.fill(rrect(131, 220, 8, 18, 4), P.OUTLINE_COLOUR)
    return c


def party_glow():
    c = Canvas(270, 350)
    glow = c.gradient([(0, "#FFF0A0"), (1, "#FFD84D")])
    c.raw(f'<ellipse cx="135" cy="190" rx="135" ry="170" fill="{glow}" opacity="0.35"/>')
    return c


# --- the kettle at house 1: 8 frames -------------------------------------------------

def kettle(frame):
    c = Canvas(130, 170)
    c.shape(rrect(25, 140, 80, 26, 10), P.GREY, outline=5)
    lid_up = frame in (3, 5, 6)
    steam = {1: 0, 2: 1, 3: 2, 4: 3, 5: 2, 6: 4, 7: 2, 8: 1}[frame]
    flame = frame != 8
    if flame:
        for dx in (-18, 0, 18):
            c.shape(path(f"M{65 + dx - 7},143 Q{65 + dx},{124 - (frame % 2) * 4} {65 + dx + 7},143 Z",
                         (65 + dx - 7, 124, 14, 19)), P.ORANGE, outline=3, light=False, shade=False)
    T.teapot(c, 58, 140, 0.78)
    if lid_up:
        c.shape(ellipse(58, 76, 22, 7), P.BLUE, outline=4, light=False)
    rng = random.Random(frame)
    for i in range(steam):
        x = 108 + rng.uniform(-6, 6) + i * 3
        y = 80 - i * 18
        c.shape(circle(x, y, 8 + i * 2.5), P.WHITE, outline=4, light=False, shade=False)
    if frame == 6:
        for a in (-30, 0, 30):
            c.line([(112, 60 + a * 0.3), (124, 54 + a * 0.6)], width=4)
    return c


# --- the flower pot at house 2: 6 frames ---------------------------------------------

def flower_pot(frame):
    c = Canvas(120, 160)
    sway = {4: -18, 5: 18}.get(frame, 0)
    height = {1: 22, 2: 40}.get(frame, 56)

    def plant(k):
        k.curve(f"M0,0 Q{sway * 0.3},{-height / 2} {sway},{-height}", width=11)
        k.curve(f"M0,0 Q{sway * 0.3},{-height / 2} {sway},{-height}", width=5, colour=P.GREEN[1])
        if frame >= 2:
            for side in (-1, 1):
                k.shape(ellipse(side * 14 + sway * 0.3, -height * 0.45, 13, 7, side * -25), P.GREEN, outline=4)
        if 3 <= frame <= 5:
            k.shape(ellipse(sway, -height - 8, 10, 14), P.PINK, outline=4)
        if frame == 6:
            for i in range(6):
                k.group(f"rotate({i * 60} 0 {-height - 6})",
                        lambda g: g.shape(ellipse(0, -height - 22, 10, 14), P.PINK, outline=4, light=False))
            k.shape(circle(0, -height - 6, 10), P.YELLOW, outline=4)
        if frame == 1:
            k.shape(ellipse(8, -height, 9, 5, -30), P.GREEN, outline=4)
    c.group("translate(60 108)", plant)
    c.shape(path("M22,104 L98,104 L88,154 L32,154 Z", (22, 104, 76, 50)), P.ORANGE, outline=5)
    c.shape(rrect(16, 96, 88, 18, 8), P.ORANGE, outline=5, light=False)
    if frame == 6:
        for x, y in ((20, 30), (100, 40), (96, 10)):
            T.sparkle(c, x, y, 8)
    return c


# --- things of house 2 and house 3 ----------------------------------------------------

def sprinkler():
    # A coiled garden hose whose nozzle, at the lower left, points up: the
    # house screen starts the fountain there.
    c = Canvas(90, 70)
    c.shape(ellipse(56, 54, 30, 12), P.GREEN, outline=4, light=False)
    c.shape(ellipse(56, 46, 26, 10), P.GREEN, outline=4, light=False)
    c.shape(ellipse(56, 38, 22, 9), P.GREEN, outline=4)
    c.curve("M34,56 Q22,64 12,62", width=12)
    c.curve("M34,56 Q22,64 12,62", width=5, colour=P.GREEN[0])
    c.shape(rrect(3, 52, 14, 14, 4), P.GREY, outline=4, light=False)
    c.shape(ellipse(10, 51, 8, 4), P.BLUE, outline=3, light=False, shade=False)
    return c


def wand():
    c = Canvas(92, 182)
    c.group("translate(46 166)", witch.wand)
    return c


def shovel():
    c = Canvas(70, 190)
    c.shape(rrect(28, 8, 14, 110, 7), P.BROWN)
    c.shape(rrect(16, 4, 38, 16, 8), P.BROWN, outline=5, light=False)
    c.shape(path("M12,116 L58,116 L56,150 Q35,186 14,150 Z", (12, 116, 46, 60)), P.GREY)
    return c


def soil(frame):
    c = Canvas(80, 70)
    rng = random.Random(frame * 7)
    spread = 8 + frame * 10
    for _ in range(3 + frame):
        x = 40 + rng.uniform(-spread, spread)
        y = 60 - frame * 14 + rng.uniform(-6, 6)
        c.shape(circle(x, y, rng.uniform(5, 9)), P.BROWN, outline=3, light=False)
    return c


def chair():
    c = Canvas(80, 100)
    c.shape(rrect(16, 6, 48, 52, 12), P.RED)
    c.shape(rrect(10, 54, 60, 16, 8), P.RED, light=False)
    for x in (16, 56):
        c.shape(rrect(x, 66, 9, 30, 4), P.BROWN, outline=4, light=False)
    return c


def bush():
    c = Canvas(90, 100)
    c.shape(path("M24,66 L66,66 L60,96 L30,96 Z", (24, 66, 42, 30)), P.ORANGE, outline=4)
    c.shape(T.group(circle(45, 34, 26), circle(26, 50, 18), circle(64, 50, 18)), P.GREEN, outline=5)
    for x, y in ((36, 30), (56, 44)):
        c.shape(circle(x, y, 5), P.RED, outline=3, light=False, shade=False)
    return c


def vase():
    c = Canvas(80, 110)
    for i, (x, col) in enumerate(((26, P.YELLOW), (40, P.PINK), (54, P.BLUE))):
        c.line([(40, 60), (x, 24 - (i == 1) * 8)], width=5)
        c.shape(circle(x, 20 - (i == 1) * 8, 10), col, outline=4)
    c.shape(smooth([(28, 56), (52, 56), (60, 80), (50, 104), (30, 104), (20, 80)]), P.BLUE, outline=5)
    return c


def knife():
    c = Canvas(50, 110)
    c.shape(rrect(17, 62, 16, 44, 7), P.BROWN)
    c.shape(path("M18,64 L18,16 Q26,2 34,14 L32,64 Z", (18, 4, 16, 60)), P.GREY)
    return c


def goblet():
    c = Canvas(70, 110)
    c.shape(ellipse(35, 100, 24, 7), P.BLUE, outline=4, light=False)
    c.shape(rrect(31, 60, 8, 40, 4), P.BLUE, outline=4, light=False)
    c.shape(path("M10,14 L60,14 Q62,64 35,66 Q8,64 10,14 Z", (10, 14, 52, 52)), P.BLUE, outline=5)
    c.shape(path("M14,30 L56,30 Q56,60 35,61 Q14,60 14,30 Z", (14, 30, 42, 31)), P.RED, outline=0, light=False)
    return c


def spoon():
    c = Canvas(50, 110)
    c.shape(rrect(20, 44, 10, 62, 5), P.GREY, light=False)
    c.shape(ellipse(25, 26, 16, 22), P.GREY)
    return c


CONFETTI_SHAPES = ("rect", "circle", "star", "tri", "heart")


def confetti(i):
    c = Canvas(32, 32)
    kind = CONFETTI_SHAPES[i % 5]
    col = P.ALL[(i * 3) % len(P.ALL)]
    o = P.OUTLINE_SMALL * 0.75
    if kind == "rect":
        c.shape(rrect(9, 5, 14, 22, 4), col, outline=o, light=False, depth=2)
    elif kind == "circle":
        c.shape(circle(16, 16, 10), col, outline=o, light=False, depth=2)
    elif kind == "star":
        c.shape(star(16, 17, 13, 6), col, outline=o, light=False, depth=2)
    elif kind == "tri":
        c.shape(polygon([(16, 4), (28, 26), (4, 26)]), col, outline=o, light=False, depth=2)
    else:
        c.shape(path("M16,27 C2,17 6,5 16,11 C26,5 30,17 16,27 Z", (4, 5, 24, 22)), col, outline=o,
                light=False, depth=2)
    return c


def drop():
    c = Canvas(24, 32)
    c.shape(path("M12,3 Q22,18 20,22 A8,8 0 0 1 4,22 Q2,18 12,3 Z", (4, 3, 16, 27)), P.BLUE,
            outline=P.OUTLINE_SMALL * 0.75, depth=2)
    return c


def jobs(ctx):
    out = [wpjobs.picture(N.kSelectionSky, sky()), wpjobs.picture(N.kStreet, street()),
           wpjobs.picture(N.kKitchenHouse, kitchen_house()),
           wpjobs.picture(N.kYardHouse, yard_house()),
           wpjobs.picture(N.kShopHouse, shop_house()),
           wpjobs.picture(N.kPartyHouse, party()),
           wpjobs.picture(N.kPartyHouseCover, party_cover()),
           wpjobs.picture(N.kPartyHouseGlow, party_glow()),
           wpjobs.picture(N.kSprinkler, sprinkler()),
           wpjobs.picture(N.kWand, wand()),
           wpjobs.picture(N.kShovel, shovel()),
           wpjobs.picture(N.kWindowChair, chair()),
           wpjobs.picture(N.kWindowBush, bush()),
           wpjobs.picture(N.kWindowVase, vase()),
           wpjobs.picture(N.kWindowKnife, knife()),
           wpjobs.picture(N.kWindowGoblet, goblet()),
           wpjobs.picture(N.kWindowSpoon, spoon()),
           wpjobs.picture(N.kFountainDrop, drop())]
    out += [wpjobs.picture(name, kettle(i)) for i, name in N.kKettleFrames.numbered()]
    out += [wpjobs.picture(name, flower_pot(i)) for i, name in N.kFlowerPotFrames.numbered()]
    out += [wpjobs.picture(name, soil(i)) for i, name in N.kSoilFrames.numbered()]
    out += [wpjobs.picture(name, confetti(i - 1)) for i, name in N.kPopperPieces.numbered()]
    out.append(particles.effect(
        # Water sprayed in an arc to the left: the yard's watering can pours it
        # on the lamp's bed at its full size; the house screen's hose sprays it
        # at a third of that.
        N.kFountain, N.kFountainDrop, maxParticles=100, emissionRate=90, life=0.75,
        lifeVariance=0.12, speed=200, speedVariance=30, angle=165, angleVariance=12, gravityY=-560,
        startSize=26, startSizeVariance=6, endSize=18, startColorRed=0.85, startColorGreen=0.95,
        startColorBlue=1.0, endColorRed=0.7, endColorGreen=0.9, endColorBlue=1.0, endColorAlpha=0.2,
        positionVarianceX=6, positionVarianceY=4))
    # The burst is mirrored on both axes by the house screen, so it is written
    # shooting down and falling up: on screen it shoots up and falls.
    out.append(particles.effect(
        N.kPoppers, N.kPopperPieces.file(1), maxParticles=70, emissionRate=400, duration=0.18,
        life=2.2, lifeVariance=0.5, speed=520, speedVariance=140, angle=-125, angleVariance=25,
        gravityY=260, startSize=30, startSizeVariance=8, endSize=22, startSpin=0, startSpinVariance=180,
        endSpin=540, endSpinVariance=360, endColorRed=1.0, endColorGreen=1.0, endColorBlue=1.0,
        endColorAlpha=0.0))
    return out
