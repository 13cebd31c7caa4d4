"""The yard's tools: the sprayer and cloth, the rake, the shovel, the
fertiliser with its pouring frames, the watering can, the river shovel and
the soil a dig throws up; and the sprayer's mist."""

import random

from wp import jobs as wpjobs
from wp import palette as P
from wp import particles
from wp.svg import Canvas, circle, ellipse, path, rrect, smooth, star

from clearing import names as N

WOOD = P.BROWN
SOIL = ("#9B6B45", "#7C5232", "#BB8C63")
GRAIN = ("#F2EAD0", "#D9CCA6", "#FFFFFF")


def sprayer():
    """A spray bottle; its nozzle at the upper right is where the mist comes out."""
    c = Canvas(124, 156)
    c.shape(path("M30,62 L82,62 L92,82 L92,146 Q92,152 86,152 L26,152 Q20,152 20,146 L20,82 Z",
                 (20, 62, 72, 90)), P.BLUE, depth=10)
    c.shape(rrect(26, 96, 60, 44, 10), ("#C9EEFB", "#A6E0F7", "#FFFFFF"), outline=4, light=False)
    c.shape(star(56, 118, 12, 5.5), P.YELLOW, outline=3, light=False)
    c.shape(rrect(36, 42, 40, 24, 8), P.WHITE, outline=5, light=False)
    c.shape(path("M34,20 L96,14 Q112,14 114,24 L114,30 Q112,38 100,38 L42,44 Z", (34, 14, 80, 30)), P.PINK,
            depth=5)
    c.shape(path("M44,40 Q40,64 24,74 L16,68 Q30,58 34,40 Z", (16, 40, 28, 34)), P.PINK, outline=5, light=False)
    c.shape(rrect(110, 20, 10, 14, 4), P.GREY, outline=4, light=False)
    return c


def cloth():
    c = Canvas(124, 92)
    c.shape(smooth([(10, 30), (40, 14), (80, 10), (114, 22), (116, 62), (90, 80), (44, 84), (12, 70)]), P.YELLOW,
            depth=8)
    for x in (36, 62, 88):
        c.curve(f"M{x},{22} q6,28 -2,54", width=3, colour=P.YELLOW[1])
    c.shape(smooth([(70, 12), (96, 8), (114, 22), (98, 30)]), P.YELLOW, outline=4, light=False)
    return c


def rake():
    """The rake lies along the picture with its head at the left: it rakes
    with the part left of the finger."""
    c = Canvas(240, 124)
    c.shape(rrect(40, 54, 196, 16, 8), WOOD, depth=4)
    c.shape(rrect(226, 48, 12, 28, 6), P.RED, outline=4, light=False)
    c.shape(rrect(26, 10, 22, 104, 10), P.RED, depth=5)
    for y in range(18, 112, 16):
        c.shape(rrect(6, y - 3, 24, 7, 3.5), P.GREY, outline=3, light=False, shade=False)
    return c


def _shaft_and_blade(c, cx, top, blade_top, blade, colours, collar):
    """A shovel's wooden shaft from `top` down to its blade (width, height)
    at `blade_top`, with the collar (width, height) where they meet."""
    bw, bh = blade
    left, right, shoulder = cx - bw / 2, cx + bw / 2, blade_top + bh / 2
    c.shape(rrect(cx - 7, top, 14, blade_top - top + 6, 7), WOOD)
    c.shape(path(f"M{left},{blade_top} L{right},{blade_top} L{right - 2},{shoulder} "
                 f"Q{cx},{blade_top + bh} {left + 2},{shoulder} Z", (left, blade_top, bw, bh * 0.84)),
            colours, depth=bw / 8)
    cw, ch = collar
    c.shape(rrect(cx - cw / 2, blade_top - 6, cw, ch, 5), P.GREY, outline=4, light=False)


def shovel():
    """The lamp's shovel: red handle, blade at the bottom."""
    c = Canvas(74, 190)
    c.shape(path("M22,4 L52,4 Q58,4 58,10 L58,20 Q58,26 52,26 L22,26 Q16,26 16,20 L16,10 Q16,4 22,4 Z",
                 (16, 4, 42, 22)), P.RED, outline=5, light=False)
    _shaft_and_blade(c, 37, 20, 112, (50, 76), P.GREY, (22, 14))
    return c


def river_shovel():
    """The river shovel: longer, a wooden D handle and a broad blade."""
    c = Canvas(90, 220)
    c.curve("M30,26 Q30,6 45,6 Q60,6 60,26", width=16)
    c.curve("M30,26 Q30,6 45,6 Q60,6 60,26", width=7, colour=P.YELLOW[0])
    c.shape(rrect(24, 22, 42, 12, 6), P.YELLOW, outline=5, light=False)
    _shaft_and_blade(c, 45, 30, 140, (70, 80), P.BLUE, (26, 16))
    return c


def fertiliser():
    """A paper sack with a flower on it, open at the top."""
    c = Canvas(124, 156)
    c.shape(path("M20,30 L104,30 L112,140 Q112,150 102,150 L22,150 Q12,150 12,140 Z", (12, 30, 100, 120)),
            P.CREAM, depth=10)
    c.shape(smooth([(18, 34), (30, 16), (46, 30), (62, 14), (78, 30), (94, 16), (106, 34), (62, 42)]),
            P.CREAM, outline=5, light=False)
    c.shape(ellipse(62, 32, 38, 8), SOIL, outline=4, light=False)
    for i in range(5):
        c.group(f"rotate({i * 72} 62 96)", lambda k: k.shape(ellipse(62, 78, 10, 16), P.PINK, outline=4,
                                                             light=False))
    c.shape(circle(62, 96, 10), P.YELLOW, outline=4, light=False)
    c.shape(path("M54,132 Q62,112 70,132", (54, 112, 16, 20)), P.GREEN, outline=4, light=False)
    return c


# Frames of the pouring: how long the stream is (0 to 1) and where it starts.
POUR = {1: (0.15, 0.0), 2: (0.5, 0.0), 3: (1.0, 0.0), 4: (1.0, 0.0), 5: (1.0, 0.0), 6: (0.6, 0.4), 7: (0.2, 0.8)}


def pouring(frame):
    """Fertiliser falling from the tipped sack onto the bed."""
    c = Canvas(92, 156)
    length, start = POUR[frame]
    rng = random.Random(frame * 13)
    y0 = 8 + start * 130
    y1 = y0 + length * 130
    for _ in range(int(8 + 20 * length)):
        y = rng.uniform(y0, y1)
        x = 46 + rng.uniform(-8, 8) * (0.5 + (y - 8) / 130)
        c.shape(circle(x, y, rng.uniform(4, 6)), GRAIN, outline=2.5, light=False)
    if frame >= 3:
        heap = min(frame - 2, 3)
        c.shape(ellipse(46, 148, 12 + heap * 8, 4 + heap * 2), GRAIN, outline=3, light=False)
    return c


def watering_can():
    """A watering can: a long spout to the left with its rose, handle over the top."""
    c = Canvas(196, 146)
    c.shape(path("M64,84 L18,60 L24,48 L72,68 Z", (18, 48, 54, 36)), P.GREEN, outline=5, light=False)
    c.shape(ellipse(18, 52, 9, 15, 25), P.GREEN, outline=5, light=False)
    for dx, dy in ((-2, -6), (2, 0), (-3, 6)):
        c.fill(circle(16 + dx, 52 + dy, 2), P.DARK[0])
    c.curve("M96,56 Q140,8 176,70", width=18)
    c.curve("M96,56 Q140,8 176,70", width=8, colour=P.GREEN[0])
    c.shape(path("M62,56 L160,56 Q168,56 168,66 L168,130 Q168,140 158,140 L64,140 Q54,140 54,130 L54,66 "
                 "Q54,56 62,56 Z", (54, 56, 114, 84)), P.GREEN, depth=10)
    c.shape(rrect(68, 46, 86, 16, 8), P.GREEN, outline=5, light=False)
    c.shape(star(110, 98, 16, 7.5), P.YELLOW, outline=4, light=False)
    return c


def soil(frame):
    """Three moments of soil thrown up by a dig, rising to the upper right."""
    c = Canvas(96, 84)
    rng = random.Random(frame * 5)
    spread = 6 + frame * 9
    for _ in range(3 + frame * 2):
        x = 30 + frame * 10 + rng.uniform(-spread, spread)
        y = 70 - frame * 16 + rng.uniform(-spread * 0.6, spread * 0.6)
        c.shape(circle(x, y, rng.uniform(5, 9) - frame), SOIL, outline=3, light=False)
    return c


def mist():
    c = Canvas(28, 28)
    c.shape(circle(14, 14, 9), ("#E8F7FD", "#C9EEFB", "#FFFFFF"), outline=3, light=False, depth=2)
    return c


def jobs(ctx):
    out = [wpjobs.picture(N.kYardSprayer, sprayer()),
           wpjobs.picture(N.kYardCloth, cloth()),
           wpjobs.picture(N.kYardRake, rake()),
           wpjobs.picture(N.kYardShovel, shovel()),
           wpjobs.picture(N.kYardRiverShovel, river_shovel()),
           wpjobs.picture(N.kYardFertiliser, fertiliser()),
           wpjobs.picture(N.kYardWateringCan, watering_can()),
           wpjobs.picture(N.kSprayMistDrop, mist())]
    out += [wpjobs.picture(name, pouring(i)) for i, name in N.kFertiliserFrames.numbered()]
    out += [wpjobs.picture(name, soil(i)) for i, name in N.kYardSoilFrames.numbered()]
    # The room shows the mist mirrored on both axes (scale -1), so it is
    # written blowing left and rising: on screen it blows right and sinks.
    out.append(particles.effect(
        N.kSprayMist, N.kSprayMistDrop, maxParticles=40, emissionRate=80, duration=0.5,
        life=0.7, lifeVariance=0.2, speed=160, speedVariance=40, angle=180, angleVariance=14, gravityY=60,
        startSize=30, startSizeVariance=8, endSize=56, endColorRed=1.0, endColorGreen=1.0, endColorBlue=1.0,
        endColorAlpha=0.0))
    return out
