"""The pot of tea: a cup of tea leaves, the pot on the stove with the water,
the leaves and the tea in it, the strainer, the teapot and the teacup, and
the tea pouring from the pot and from the teapot."""

import random

from cooking import names as N
from cooking import vessels as V
from wp import jobs as wpjobs
from wp import kitchen as K
from wp import palette as P
from wp.svg import Canvas, circle, ellipse, path, rrect

TEA = ("#D9822B", "#B8621A", "#F2B26A")
LEAF = ("#7CBF4A", "#5A9A30", "#B2E08A")
BOILED_LEAF = ("#6E8A3A", "#53702A", "#93AE5E")
WATER = ("#BFE6F7", "#97D2EE", "#E8F7FF")

POT_W, POT_H = 200, 130
POT_X, POT_RIM, POT_WIDE = 100, 40, 170
CUP_W, CUP_H = 120, 84
STREAM_W, STREAM_H = 60, 110


# --- the leaves --------------------------------------------------------------------------------

def leaves(c, cx, cy, w, colours, seed):
    rng = random.Random(seed)
    for _ in range(int(w / 5)):
        x, y = cx + rng.uniform(-w / 2, w / 2), cy + rng.uniform(-w * 0.12, w * 0.12)
        c.shape(ellipse(x, y, 6, 3.5, rng.uniform(0, 180)), colours, outline=2.5, light=False, depth=1)


def leaf_cup():
    c = Canvas(CUP_W, CUP_H)
    c.shape(path("M14,26 L106,26 Q102,74 60,78 Q18,74 14,26 Z", (14, 26, 92, 52)), P.PINK, depth=6)
    c.shape(ellipse(60, 26, 46, 10), (P.PINK[1], P.PINK[1], P.PINK[1]), outline=5, light=False, shade=False)
    return c


def leaves_in_cup():
    c = Canvas(CUP_W, CUP_H)
    leaves(c, 60, 22, 70, LEAF, 3)
    return c


# --- the pot ---------------------------------------------------------------------------------

def _pot_back(c):
    for x in (10, 190):
        c.shape(rrect(x - 12, POT_RIM + 8, 24, 14, 7), P.RED, outline=4, light=False)
    c.shape(ellipse(POT_X, POT_RIM, POT_WIDE / 2, 16), (P.STEEL[1], P.STEEL[1], P.STEEL[1]), outline=5, light=False,
            shade=False)
    c.fill(ellipse(POT_X, POT_RIM + 4, POT_WIDE / 2 - 10, 11), "#8B96A6")


def _pot_front(c):
    body = path(f"M{POT_X - POT_WIDE / 2},{POT_RIM} A{POT_WIDE / 2},16 0 0 0 {POT_X + POT_WIDE / 2},{POT_RIM} "
                f"L{POT_X + POT_WIDE / 2 - 6},{POT_H - 14} Q{POT_X + POT_WIDE / 2 - 8},{POT_H - 4} {POT_X + 60},{POT_H - 4} "
                f"L{POT_X - 60},{POT_H - 4} Q{POT_X - POT_WIDE / 2 + 8},{POT_H - 4} {POT_X - POT_WIDE / 2 + 6},{POT_H - 14} Z",
                (POT_X - POT_WIDE / 2, POT_RIM, POT_WIDE, POT_H - POT_RIM - 4))
    c.shape(body, P.RED, depth=10)
    c.outline(ellipse(POT_X, POT_RIM, POT_WIDE / 2, 16))


def pot():
    c = Canvas(POT_W, POT_H)
    _pot_back(c)
    return c


def pot_front():
    c = Canvas(POT_W, POT_H)
    _pot_front(c)
    return c


def in_pot(draw):
    c = Canvas(POT_W, POT_H)
    cid = c.clip(ellipse(POT_X, POT_RIM + 1, POT_WIDE / 2 - 6, 13))
    c.raw(f'<g clip-path="url(#{cid})">')
    draw(c)
    c.raw("</g>")
    return c


def pot_liquid(colours):
    return in_pot(lambda c: c.shape(ellipse(POT_X, POT_RIM + 4, POT_WIDE / 2 - 8, 11), colours, outline=3, light=False,
                                    depth=3))


def pot_leaves(colours, seed):
    return in_pot(lambda c: leaves(c, POT_X, POT_RIM + 3, 110, colours, seed))


def tilted_pot_tea(level):
    """The tea left in the tilted pot: frames 1 (full) to 4 (almost empty)."""
    c = Canvas(POT_W, POT_H)
    cid = c.clip(ellipse(POT_X, POT_RIM + 1, POT_WIDE / 2 - 6, 13))
    c.raw(f'<g clip-path="url(#{cid})">')
    w = (POT_WIDE / 2 - 8) * (1.0 - (level - 1) * 0.28)
    c.shape(ellipse(POT_X - (POT_WIDE / 2 - 8 - w), POT_RIM + 4, w, 11), TEA, outline=3, light=False, depth=3)
    c.raw("</g>")
    return c


def pot_pouring():
    """The pot at its pouring place (the layout tilts it); the tea in it is a child."""
    c = Canvas(POT_W, POT_H)
    _pot_back(c)
    _pot_front(c)
    return c


# --- strainer, teapot, cup, streams ------------------------------------------------------------------

def strainer(part="whole"):
    c = Canvas(150, 60)
    if part in ("whole", "back"):
        c.shape(ellipse(60, 22, 44, 12), (P.GREY[1], P.GREY[1], P.GREY[1]), outline=5, light=False, shade=False)
        if part == "whole":
            c.shape(rrect(100, 16, 46, 12, 6), P.GREY, outline=4, light=False)
    if part in ("whole", "front"):
        mesh = path("M16,22 A44,12 0 0 0 104,22 Q100,56 60,56 Q20,56 16,22 Z", (16, 22, 88, 34))
        c.raw('<g opacity="0.85">')
        c.shape(mesh, P.STEEL, outline=0, depth=4)
        c.raw("</g>")
        cid = c.clip(mesh)
        c.raw(f'<g clip-path="url(#{cid})">')
        for x in range(16, 110, 8):
            c.line([(x, 20), (x, 58)], width=1.5, colour=P.GREY[1])
        c.raw("</g>")
        c.outline(mesh, 5)
    return c


def strainer_leaves():
    c = Canvas(150, 60)
    leaves(c, 60, 26, 64, BOILED_LEAF, 7)
    return c


def teacup():
    c = Canvas(CUP_W, CUP_H)
    c.shape(ellipse(60, 72, 54, 10), P.WHITE, outline=5, light=False, depth=3)
    c.curve("M98,34 Q118,36 112,52 Q106,62 92,58", width=12)
    c.curve("M98,34 Q118,36 112,52 Q106,62 92,58", width=5, colour=P.WHITE[0])
    c.shape(path("M20,26 L100,26 Q98,66 60,70 Q22,66 20,26 Z", (20, 26, 80, 44)), P.WHITE, depth=6)
    c.shape(ellipse(60, 26, 40, 9), (P.WHITE[1], P.WHITE[1], P.WHITE[1]), outline=5, light=False, shade=False)
    for x in (40, 60, 80):
        c.shape(circle(x, 48, 4), P.BLUE, outline=0, light=False, shade=False)
    return c


def tea_in_cup():
    c = Canvas(CUP_W, CUP_H)
    c.shape(ellipse(60, 27, 36, 7), TEA, outline=3, light=False, shade=False)
    c.fill(ellipse(52, 25, 10, 2.5), TEA[2])
    return c


def tea_stream(frame):
    c = Canvas(STREAM_W, STREAM_H)
    wobble = (frame % 3 - 1) * 3
    K.stream(c, [(40, 8), (34 + wobble, 56), (30, 102)], 10, TEA, frame, drops=frame > 1)
    return c


def jobs(ctx):
    out = [
        wpjobs.picture(N.kLeafCupPicture, leaf_cup()),
        wpjobs.picture(N.kLeavesInCupPicture, leaves_in_cup()),
        wpjobs.picture(N.kPotPicture, pot()),
        wpjobs.picture(N.kPotFrontPicture, pot_front()),
        wpjobs.picture(N.kPotWaterPicture, pot_liquid(WATER)),
        wpjobs.picture(N.kPotTeaPicture, pot_liquid(TEA)),
        wpjobs.picture(N.kPotLeavesPicture, pot_leaves(LEAF, 5)),
        wpjobs.picture(N.kPotBoiledLeavesPicture, pot_leaves(BOILED_LEAF, 6)),
        wpjobs.picture(N.kPotPouringPicture, pot_pouring()),
        wpjobs.picture(N.kStrainerPicture, strainer()),
        wpjobs.picture(N.kStrainerBackPicture, strainer("back")),
        wpjobs.picture(N.kStrainerFrontPicture, strainer("front")),
        wpjobs.picture(N.kStrainerLeavesPicture, strainer_leaves()),
        wpjobs.picture(N.kTeapotFullPicture, V.teapot(full=True)),
        wpjobs.picture(N.kTeacupPicture, teacup()),
        wpjobs.picture(N.kTeaInCupPicture, tea_in_cup()),
    ]
    out += [wpjobs.picture(name, tilted_pot_tea(level)) for level, name in N.kPotTeaFrames.numbered()]
    out += [wpjobs.picture(name, tea_stream(frame)) for frame, name in N.kTeaStreamFrames.numbered()]
    return out
