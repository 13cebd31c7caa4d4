"""What the spells bring to the yard: a fox and a rabbit out of the leaves,
butterflies and bees where the trash was (the smoke they come out of is
clearing_smoke.py).

The fox and the rabbit are shown at a fifth of their size, so their rigs
draw them five times as large (a root bone of scale 5) from pictures of
the size they are seen at. Each animal faces right; the room turns it.
Every animation plays its movement 0.
"""

from wp import jobs as wpjobs
from wp import palette as P
from wp import rig
from wp.svg import Canvas, circle, ellipse, path, rrect, smooth

from clearing import names as N

FUR = P.ORANGE
WHITE = P.WHITE
BUNNY = ("#F4EEF6", "#DCCFE2", "#FFFFFF")


def _eye(c, x, y, r=5):
    c.fill(circle(x, y, r), P.OUTLINE_COLOUR)
    c.fill(circle(x + r * 0.35, y - r * 0.35, r * 0.35), "#FFFFFF")


def _picture(draw, w, h):
    c = Canvas(w, h)
    draw(c)
    return c


# ---- the fox ------------------------------------------------------------------------------

def fox_body():
    def draw(c):
        c.shape(ellipse(80, 44, 64, 30), FUR, depth=8)
        c.shape(ellipse(96, 56, 34, 14), WHITE, outline=4, light=False)
    return _picture(draw, 160, 90)


def fox_head():
    def draw(c):
        for x in (30, 66):
            c.shape(path(f"M{x - 14},36 L{x},4 L{x + 14},36 Z", (x - 14, 4, 28, 32)), FUR, outline=5, light=False)
        c.shape(smooth([(14, 44), (30, 28), (64, 26), (86, 44), (110, 60), (96, 70), (60, 74), (24, 68)]), FUR,
                depth=6)
        c.shape(smooth([(62, 56), (96, 56), (110, 62), (94, 70), (64, 70)]), WHITE, outline=4, light=False)
        c.fill(circle(110, 60, 6), P.OUTLINE_COLOUR)
        _eye(c, 62, 46)
    return _picture(draw, 124, 84)


def fox_tail():
    def draw(c):
        c.shape(smooth([(112, 40), (80, 20), (36, 10), (8, 22), (20, 40), (56, 50), (96, 54)]), FUR, depth=6)
        c.shape(smooth([(8, 22), (20, 12), (36, 14), (30, 30), (16, 36)]), WHITE, outline=4, light=False)
    return _picture(draw, 120, 62)


def fox_leg():
    def draw(c):
        c.shape(rrect(10, 4, 18, 52, 9), FUR, outline=5, light=False)
        c.shape(ellipse(21, 56, 12, 7), P.DARK, outline=4, light=False)
    return _picture(draw, 40, 68)


def fox():
    leg = (N.kFoxLeg, 0.5, 0.92)
    bones = [rig.bone("huli", scale=5),
             rig.bone("tui1", 40, 50, parent="huli", z=0, pictures=[leg]),
             rig.bone("tui2", -40, 50, parent="huli", z=0, pictures=[leg]),
             rig.bone("weiba", -60, 70, parent="huli", z=1, pictures=[(N.kFoxTail, 0.92, 0.4)]),
             rig.bone("shen", 0, 64, parent="huli", z=2, pictures=[(N.kFoxBody, 0.5, 0.5)]),
             rig.bone("tui3", 30, 46, parent="huli", z=3, pictures=[leg]),
             rig.bone("tui4", -46, 46, parent="huli", z=3, pictures=[leg]),
             rig.bone("tou", 62, 92, parent="huli", z=4, pictures=[(N.kFoxHead, 0.3, 0.35)])]

    def swing(a):
        return [(0, {"rotation": a, "easing": "easeInOut"}), (6, {"rotation": -a, "easing": "easeInOut"}),
                (12, {"rotation": a})]
    run = rig.movement("pao", 12, {
        "tui1": swing(35), "tui2": swing(-35), "tui3": swing(-35), "tui4": swing(35),
        "shen": [(0, {"y": 64, "easing": "easeInOut"}), (3, {"y": 72, "easing": "easeInOut"}),
                 (6, {"y": 64, "easing": "easeInOut"}), (9, {"y": 72, "easing": "easeInOut"}), (12, {"y": 64})],
        "tou": [(0, {"rotation": -4, "easing": "easeInOut"}), (6, {"rotation": 4, "easing": "easeInOut"}),
                (12, {"rotation": -4})],
        "weiba": [(0, {"rotation": 10, "easing": "easeInOut"}), (6, {"rotation": -14, "easing": "easeInOut"}),
                  (12, {"rotation": 10})],
    }, loop=True)
    return rig.armature(N.kFox, bones, [run])


# ---- the rabbit --------------------------------------------------------------------------------

def rabbit_body():
    def draw(c):
        c.shape(ellipse(60, 52, 50, 40), BUNNY, depth=8)
        c.shape(circle(16, 52, 14), WHITE, outline=4, light=False)
        c.shape(ellipse(84, 88, 20, 10), BUNNY, outline=4, light=False)
    return _picture(draw, 120, 104)


def rabbit_head():
    def draw(c):
        c.shape(ellipse(46, 50, 36, 32), BUNNY, depth=6)
        c.fill(ellipse(72, 62, 8, 5), P.PINK[0], 0.8)
        c.fill(circle(80, 52, 4), P.PINK[1])
        _eye(c, 60, 44)
    return _picture(draw, 92, 86)


def rabbit_ear():
    def draw(c):
        c.shape(ellipse(20, 44, 14, 40), BUNNY, depth=4)
        c.shape(ellipse(20, 46, 6, 28), P.PINK, outline=0, light=False, shade=False)
    return _picture(draw, 40, 90)


def rabbit():
    bones = [rig.bone("tuzi", scale=5),
             rig.bone("shen", 0, 52, parent="tuzi", z=0, pictures=[(N.kRabbitBody, 0.5, 0.5)]),
             rig.bone("erduo1", 40, 130, parent="tuzi", z=1, rotation=-10, pictures=[(N.kRabbitEar, 0.5, 0.1)]),
             rig.bone("tou", 44, 108, parent="tuzi", z=2, pictures=[(N.kRabbitHead, 0.5, 0.5)]),
             rig.bone("erduo2", 56, 128, parent="tuzi", z=3, rotation=14, pictures=[(N.kRabbitEar, 0.5, 0.1)])]

    def hop(base):
        return [(0, {"y": base, "easing": "easeOut"}), (8, {"y": base + 44, "easing": "easeIn"}),
                (16, {"y": base}), (18, {"y": base})]
    move = rig.movement("tiao", 18, {
        "shen": hop(52), "tou": hop(108),
        "erduo1": [(0, {"y": 130, "rotation": -10, "easing": "easeOut"}),
                   (8, {"y": 174, "rotation": -30, "easing": "easeIn"}), (16, {"y": 130, "rotation": 0}),
                   (18, {"y": 130, "rotation": -10})],
        "erduo2": [(0, {"y": 128, "rotation": 14, "easing": "easeOut"}),
                   (8, {"y": 172, "rotation": -6, "easing": "easeIn"}), (16, {"y": 128, "rotation": 22}),
                   (18, {"y": 128, "rotation": 14})],
    }, loop=True)
    return rig.armature(N.kRabbit, bones, [move])


# ---- butterflies and bees --------------------------------------------------------------------

def butterfly_wing(colours):
    def draw(c):
        c.shape(smooth([(4, 40), (10, 10), (34, 4), (44, 22), (40, 40), (30, 62), (10, 66)]), colours, outline=4,
                depth=4)
        c.fill(circle(26, 24, 6), colours[2])
    return _picture(draw, 50, 72)


def butterfly_body():
    def draw(c):
        c.shape(ellipse(10, 30, 6, 20), P.DARK, outline=3, light=False)
        c.curve("M8,12 Q2,2 -2,0", width=3)
        c.curve("M12,12 Q18,2 22,0", width=3)
    return _picture(draw, 24, 52)


def butterflies():
    bones = [rig.bone("hudie")]
    for i, (x, y, wing) in enumerate(((-40, -10, N.kButterflyWingPink), (40, 24, N.kButterflyWingBlue))):
        b = f"hudie{i + 1}"
        bones += [rig.bone(b, x, y, parent="hudie", z=i * 3),
                  rig.bone(b + "_zuo", 0, 0, parent=b, z=i * 3, pictures=[(wing, 0.96, 0.5)]),
                  rig.bone(b + "_you", 0, 0, parent=b, z=i * 3 + 1, scale=1, pictures=[(wing, 0.96, 0.5)]),
                  rig.bone(b + "_shen", 0, 0, parent=b, z=i * 3 + 2, pictures=[(N.kButterflyBody, 0.5, 0.5)])]
        bones[-2]["scaleX"] = -1  # the right wing is the left one mirrored
        bones[-2]["scaleY"] = 1
    keys = {}
    for i in (1, 2):
        b = f"hudie{i}"
        off = 2 * (i - 1)
        keys[b + "_zuo"] = [(0, {"scaleX": 1, "easing": "easeInOut"}), (4 + off, {"scaleX": 0.25, "easing": "easeInOut"}),
                            (8 + off, {"scaleX": 1})]
        keys[b + "_you"] = [(0, {"scaleX": -1, "easing": "easeInOut"}),
                            (4 + off, {"scaleX": -0.25, "easing": "easeInOut"}), (8 + off, {"scaleX": -1})]
        keys[b] = [(0, {"y": (-10, 24)[i - 1], "easing": "easeInOut"}),
                   (5, {"y": (-10, 24)[i - 1] + 8, "easing": "easeInOut"}), (10, {"y": (-10, 24)[i - 1]})]
    return rig.armature(N.kButterflies, bones, [rig.movement("fei", 10, keys, loop=True)])


def bee():
    def draw(c):
        c.shape(ellipse(30, 30, 24, 18), P.YELLOW, depth=4)
        cid = c.clip(ellipse(30, 30, 24, 18))
        c.raw(f'<g clip-path="url(#{cid})"><rect x="20" y="8" width="8" height="44" fill="{P.OUTLINE_COLOUR}"/>'
              f'<rect x="36" y="8" width="8" height="44" fill="{P.OUTLINE_COLOUR}"/></g>')
        c.outline(ellipse(30, 30, 24, 18), 4)
        _eye(c, 46, 26, 3.5)
    return _picture(draw, 60, 56)


def bee_wing():
    def draw(c):
        c.shape(ellipse(14, 12, 12, 9), ("#EAF6FD", "#C9E7F7", "#FFFFFF"), outline=3, light=False, shade=False)
    return _picture(draw, 28, 24)


def bees():
    bones = [rig.bone("mifeng")]
    for i, (x, y) in enumerate(((-44, 0), (6, 30), (52, -6))):
        b = f"mifeng{i + 1}"
        bones += [rig.bone(b, x, y, parent="mifeng", z=i * 2),
                  rig.bone(b + "_shen", 0, 0, parent=b, z=i * 2, pictures=[(N.kBee, 0.5, 0.5)]),
                  rig.bone(b + "_chi", -4, 16, parent=b, z=i * 2 + 1, pictures=[(N.kBeeWing, 0.5, 0.1)])]
    keys = {}
    for i, (x, y) in enumerate(((-44, 0), (6, 30), (52, -6))):
        b = f"mifeng{i + 1}"
        keys[b + "_chi"] = [(0, {"scaleY": 1, "easing": "easeInOut"}), (1, {"scaleY": 0.3, "easing": "easeInOut"}),
                            (2, {"scaleY": 1}), (3, {"scaleY": 0.3}), (4, {"scaleY": 1})]
        keys[b] = [(0, {"y": y, "easing": "easeInOut"}), (2 + i, {"y": y + 6, "easing": "easeInOut"}),
                   (8, {"y": y})]
    return rig.armature(N.kBees, bones, [rig.movement("fei", 8, keys, loop=True)])


def jobs(ctx):
    return [wpjobs.picture(N.kFoxBody, fox_body()), wpjobs.picture(N.kFoxHead, fox_head()),
            wpjobs.picture(N.kFoxTail, fox_tail()), wpjobs.picture(N.kFoxLeg, fox_leg()), fox(),
            wpjobs.picture(N.kRabbitBody, rabbit_body()), wpjobs.picture(N.kRabbitHead, rabbit_head()),
            wpjobs.picture(N.kRabbitEar, rabbit_ear()), rabbit(),
            wpjobs.picture(N.kButterflyWingPink, butterfly_wing(P.PINK)),
            wpjobs.picture(N.kButterflyWingBlue, butterfly_wing(P.BLUE)),
            wpjobs.picture(N.kButterflyBody, butterfly_body()), butterflies(),
            wpjobs.picture(N.kBee, bee()), wpjobs.picture(N.kBeeWing, bee_wing()), bees()]
