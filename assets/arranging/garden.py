"""The party room's garden: six trees and six bushes, each plainly unlike
the others, drawn standing on (cx, cy) at scale s (1 is the size in the
room: a tree about 400 tall, a bush about 150)."""

import math

from wp import palette as P
from wp.goods import line_width as line
from wp.svg import circle, ellipse, group, path, polygon, rrect, smooth, star


def _trunk(c, cx, cy, s, w=34, h=190, colours=P.BROWN):
    o = line(s)
    c.shape(path(f"M{cx - w / 2 * s},{cy} Q{cx - w * 0.3 * s},{cy - h * 0.5 * s} {cx - w * 0.28 * s},{cy - h * s} "
                 f"L{cx + w * 0.28 * s},{cy - h * s} Q{cx + w * 0.3 * s},{cy - h * 0.5 * s} {cx + w / 2 * s},{cy} Z",
                 (cx - w / 2 * s, cy - h * s, w * s, h * s)), colours, outline=o, light=False)


def _crown(c, cx, cy, s, blobs, colours):
    c.shape(group(*[circle(cx + x * s, cy + y * s, r * s) for x, y, r in blobs]), colours, outline=line(s))


ROUND = ((0, -300, 100), (-80, -240, 72), (80, -240, 72), (-40, -200, 70), (45, -196, 70), (0, -360, 60))


def apple_tree(c, cx, cy, s=1.0):
    """A round green tree full of red apples."""
    _trunk(c, cx, cy, s)
    _crown(c, cx, cy, s, ROUND, P.GREEN)
    for x, y in ((-60, -270), (30, -330), (70, -230), (-20, -220), (10, -280), (-70, -200), (60, -290)):
        c.shape(circle(cx + x * s, cy + y * s, 13 * s), P.RED, outline=line(s) * 0.7)
        c.line([(cx + x * s, cy + (y - 12) * s), (cx + (x + 4) * s, cy + (y - 20) * s)], width=max(2, 3 * s))


def blossom_tree(c, cx, cy, s=1.0):
    """A cherry tree in pink bloom, with petals in the air."""
    _trunk(c, cx, cy, s, 30, 200, P.BROWN)
    for dx in (-1, 1):
        c.line([(cx, cy - 150 * s), (cx + dx * 70 * s, cy - 230 * s)], width=max(4, 12 * s), colour=P.BROWN[1])
    _crown(c, cx, cy, s, ((0, -310, 90), (-90, -260, 70), (90, -260, 70), (-50, -220, 62), (50, -215, 62),
                           (-40, -360, 56), (50, -355, 54)), P.PINK)
    for x, y in ((-70, -300), (20, -330), (70, -240), (-10, -250), (-60, -220), (40, -290), (0, -380)):
        c.fill(star(cx + x * s, cy + y * s, 12 * s, 6 * s, 5), "#FFFFFF", 0.9)
    for x, y in ((-130, -150), (120, -170), (-100, -90)):
        c.shape(ellipse(cx + x * s, cy + y * s, 9 * s, 6 * s, 30), P.PINK, outline=line(s) * 0.6, light=False)


def pine_tree(c, cx, cy, s=1.0):
    """A tall fir of three rounded tiers, with a star on top."""
    _trunk(c, cx, cy, s, 30, 90, P.BROWN)
    for i, (w, top, bottom) in enumerate(((150, -250, -80), (120, -340, -190), (86, -420, -280))):
        c.shape(smooth([(cx, cy + top * s), (cx + w * 0.4 * s, cy + (top + bottom) * 0.5 * s),
                        (cx + w * s, cy + bottom * s), (cx, cy + (bottom + 16) * s),
                        (cx - w * s, cy + bottom * s), (cx - w * 0.4 * s, cy + (top + bottom) * 0.5 * s)]),
                (P.GREEN[1], "#3F7F2C", P.GREEN[0]), outline=line(s))
    c.shape(star(cx, cy - 428 * s, 26 * s, 11 * s), P.YELLOW, outline=line(s) * 0.8)
    for x, y, col in ((-60, -120, P.RED), (70, -130, P.BLUE), (-40, -230, P.YELLOW), (40, -250, P.PINK),
                      (0, -330, P.RED)):
        c.shape(circle(cx + x * s, cy + y * s, 11 * s), col, outline=line(s) * 0.7)


def autumn_tree(c, cx, cy, s=1.0):
    """An oak in autumn: an orange crown with yellow leaves."""
    _trunk(c, cx, cy, s, 40, 200, P.BROWN)
    _crown(c, cx, cy, s, ((0, -300, 96), (-96, -250, 66), (96, -250, 66), (-50, -210, 64), (50, -206, 64),
                           (-50, -350, 56), (50, -355, 56)), P.ORANGE)
    for x, y in ((-60, -280), (40, -320), (80, -230), (-20, -230), (0, -370), (-90, -240)):
        c.shape(ellipse(cx + x * s, cy + y * s, 14 * s, 8 * s, 40), P.YELLOW, outline=line(s) * 0.6, light=False)
    for x, y in ((-110, -40), (90, -20), (130, -60)):
        c.shape(ellipse(cx + x * s, cy + y * s, 12 * s, 7 * s, -20), P.RED, outline=line(s) * 0.6, light=False)


def candy_tree(c, cx, cy, s=1.0):
    """A lollipop tree: a striped stick and three swirl sweets."""
    c.shape(rrect(cx - 14 * s, cy - 260 * s, 28 * s, 260 * s, 14 * s), P.WHITE, outline=line(s), light=False)
    for k in range(6):
        y = cy - (30 + k * 40) * s
        c.line([(cx - 12 * s, y), (cx + 12 * s, y - 18 * s)], width=max(3, 9 * s), colour=P.RED[0])
    for x, y, r, col in ((0, -320, 92, P.PINK), (-92, -230, 58, P.BLUE), (92, -235, 58, P.YELLOW)):
        c.shape(circle(cx + x * s, cy + y * s, r * s), col, outline=line(s))
        turns = "".join(
            f"{'M' if i == 0 else 'L'}{cx + x * s + math.cos(i * 0.35) * r * s * i / 40:.1f},"
            f"{cy + y * s + math.sin(i * 0.35) * r * s * i / 40:.1f} " for i in range(40))
        c.curve(turns, width=max(3, 9 * s), colour="#FFFFFF")


def magic_tree(c, cx, cy, s=1.0):
    """The witch's own tree: a purple crown hung with golden stars and a moon."""
    _trunk(c, cx, cy, s, 36, 190, P.NIGHT)
    _crown(c, cx, cy, s, ((0, -305, 96), (-88, -245, 68), (88, -245, 68), (-46, -205, 62), (46, -200, 62),
                           (0, -370, 58)), P.PURPLE)
    for x, y, r in ((-56, -290, 18), (40, -330, 16), (70, -230, 14), (-20, -225, 15), (0, -390, 12)):
        c.shape(star(cx + x * s, cy + y * s, r * s, r * 0.45 * s), P.YELLOW, outline=line(s) * 0.7)
    c.shape(path(f"M{cx + 20 * s},{cy - 250 * s} a{22 * s},{22 * s} 0 1 0 {24 * s},{34 * s} "
                 f"a{16 * s},{16 * s} 0 1 1 {-24 * s},{-34 * s} Z", (cx, cy - 252 * s, 46 * s, 46 * s)),
            P.YELLOW, outline=line(s) * 0.7, light=False)


TREES = [apple_tree, blossom_tree, pine_tree, autumn_tree, candy_tree, magic_tree]


def _bush(c, cx, cy, s, blobs, colours):
    c.shape(group(*[circle(cx + x * s, cy + y * s, r * s) for x, y, r in blobs]), colours, outline=line(s))


BUSH = ((0, -80, 62), (-56, -52, 48), (56, -52, 48), (-28, -40, 44), (30, -38, 44))


def green_bush(c, cx, cy, s=1.0):
    """A plain round bush with a few leaves drawn in."""
    _bush(c, cx, cy, s, BUSH, P.GREEN)
    for x, y in ((-30, -90), (24, -70), (-60, -50), (50, -50)):
        c.curve(f"M{cx + x * s},{cy + y * s} q{8 * s},{-10 * s} {16 * s},0", width=max(2, 4 * s),
                colour=P.GREEN[1])


def rose_bush(c, cx, cy, s=1.0):
    """A bush of pink roses."""
    _bush(c, cx, cy, s, BUSH, P.GREEN)
    for x, y in ((-40, -80), (10, -110), (50, -64), (-60, -40), (16, -50)):
        c.shape(circle(cx + x * s, cy + y * s, 15 * s), P.PINK, outline=line(s) * 0.7)
        c.curve(f"M{cx + (x - 6) * s},{cy + y * s} q{6 * s},{-8 * s} {12 * s},0", width=max(2, 3 * s))


def heart_bush(c, cx, cy, s=1.0):
    """A hedge clipped into a heart, on a short stem in a pot."""
    c.shape(path(f"M{cx - 34 * s},{cy - 40 * s} L{cx + 34 * s},{cy - 40 * s} L{cx + 26 * s},{cy} "
                 f"L{cx - 26 * s},{cy} Z", (cx - 34 * s, cy - 40 * s, 68 * s, 40 * s)), P.RED, outline=line(s))
    c.shape(rrect(cx - 7 * s, cy - 70 * s, 14 * s, 32 * s, 6 * s), P.BROWN, outline=line(s), light=False)
    c.shape(path(f"M{cx},{cy - 66 * s} C{cx - 100 * s},{cy - 110 * s} {cx - 70 * s},{cy - 190 * s} {cx},{cy - 150 * s} "
                 f"C{cx + 70 * s},{cy - 190 * s} {cx + 100 * s},{cy - 110 * s} {cx},{cy - 66 * s} Z",
                 (cx - 80 * s, cy - 180 * s, 160 * s, 114 * s)), P.GREEN, outline=line(s))


def berry_bush(c, cx, cy, s=1.0):
    """A dark bush full of blue berries."""
    _bush(c, cx, cy, s, BUSH, (P.GREEN[1], "#3F7F2C", P.GREEN[0]))
    for x, y in ((-44, -86), (-10, -110), (30, -92), (56, -58), (-64, -46), (0, -60), (-30, -50), (30, -44)):
        c.shape(circle(cx + x * s, cy + y * s, 9 * s), P.BLUE, outline=line(s) * 0.6)


def sunny_bush(c, cx, cy, s=1.0):
    """A golden bush dotted with little yellow flowers."""
    _bush(c, cx, cy, s, BUSH, P.ORANGE)
    for x, y in ((-40, -84), (10, -104), (48, -70), (-58, -44), (20, -48), (-12, -66)):
        c.shape(star(cx + x * s, cy + y * s, 12 * s, 6 * s, 5), P.YELLOW, outline=line(s) * 0.6, light=False)


def ball_bush(c, cx, cy, s=1.0):
    """A topiary of three stacked green balls in a blue pot."""
    c.shape(path(f"M{cx - 40 * s},{cy - 44 * s} L{cx + 40 * s},{cy - 44 * s} L{cx + 30 * s},{cy} "
                 f"L{cx - 30 * s},{cy} Z", (cx - 40 * s, cy - 44 * s, 80 * s, 44 * s)), P.BLUE, outline=line(s))
    c.shape(rrect(cx - 6 * s, cy - 170 * s, 12 * s, 130 * s, 6 * s), P.BROWN, outline=line(s), light=False)
    for y, r in ((-70, 36), (-124, 30), (-170, 24)):
        c.shape(circle(cx, cy + y * s, r * s), P.GREEN, outline=line(s))


BUSHES = [green_bush, rose_bush, heart_bush, berry_bush, sunny_bush, ball_bush]
