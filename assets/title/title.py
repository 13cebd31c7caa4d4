"""The title scene: its background, the name of the game, the opening
animation (the witch and the big play button, the bone players touch) and
the sparkles over the button."""

from title import names as N
from wp import jobs as wpjobs
from wp import palette as P
from wp import particles
from wp import rig
from wp import things as T
from wp import witch
from wp.svg import Canvas, circle, polygon, star

W, H = 1024, 768


def background():
    c = Canvas(W, H)
    T.sky(c, P.NIGHT[1], "#C77DBA")
    T.twinkles(c, 60, 5, (0, 0, W, H * 0.6))
    T.moon(c, 900, 250, 56)
    T.hills(c, 520, P.PURPLE, 7, 30)
    # The street of four houses far away, lit for the party.
    for i, (x, roof) in enumerate(((735, P.ORANGE), (810, P.GREEN), (885, P.RED), (955, P.PINK))):
        T.house(c, x, 548 + (i % 2) * 6, 70, 80, P.CREAM, roof, chimney=i == 0, windows=1)
    T.hills(c, 600, P.GREEN, 8, 20)
    for x, s in ((80, 1.1), (980, 0.9)):
        T.tree(c, x, 700, s)
    T.cloud(c, 110, 330, 0.7)
    T.cloud(c, 640, 330, 0.6)
    return c


def title_words():
    c = Canvas(660, 170)
    T.title_words(c, 330, 120, 100)
    return c


def play_button():
    c = Canvas(230, 230)
    T.round_button(c, 112, 112, 100, P.GREEN,
                   lambda k, x, y, r: T.white_sign(k, polygon([(x - r * 0.32, y - r * 0.5), (x + r * 0.55, y),
                                                             (x - r * 0.32, y + r * 0.5)])))
    return c


def sparkle():
    c = Canvas(48, 48)
    c.fill(circle(24, 24, 10), "#FFF6C8", 0.6)
    c.fill(star(24, 24, 23, 6, 4), "#FFFFFF")
    return c


# --- the opening animation ------------------------------------------------------

PARTS = {"tui": N.kTitleWitchLegs, "shenti": N.kTitleWitchBody, "shou1": N.kTitleWitchLeftArm,
         "shou2": N.kTitleWitchRightArm, "mofabang": N.kTitleWitchWand, "tou": N.kTitleWitchHead,
         "maozi": N.kTitleWitchHat}  # the witch's bones and their pictures
BUTTON = N.kTitleTouchBone  # the bone of the play button

WITCH_AT = (-250, -330)   # her feet, in the armature's space (its origin is the window centre)
WITCH_SCALE = 0.9
BUTTON_AT = (110, -150)


def bones():
    return witch.rig_bones(PARTS, WITCH_AT, WITCH_SCALE, heads=[N.kTitleWitchBlink]) + [
        rig.bone(BUTTON, *BUTTON_AT, z=7, pictures=[(N.kPlayButton, 0.5, 0.5)])]


def ease(frame, **fields):
    return (frame, dict(fields, easing="easeInOut"))


def movements():
    wx, wy = WITCH_AT
    opening = rig.movement(N.kTitleOpening, 48, {
        "witch": [(0, {"y": wy - 520, "easing": "easeOut"}), ease(18, y=wy + 30), ease(26, y=wy),
                  (48, {"y": wy})],
        BUTTON: [(0, {"scaleX": 0, "scaleY": 0}), (24, {"scaleX": 0, "scaleY": 0, "easing": "easeOut"}),
                   ease(36, scaleX=1.2, scaleY=1.2), ease(44, scaleX=0.95, scaleY=0.95), (48, {})],
        "maozi": [ease(0, rotation=-30), ease(20, rotation=8), ease(30, rotation=-10), (40, {"rotation": -6})],
    })
    wave = rig.movement("zhaoshou_2", 48, {
        "shou2": [ease(0, rotation=-150), ease(8, rotation=-110), ease(16, rotation=-160), ease(24, rotation=-110),
                  ease(32, rotation=-160), (48, {"rotation": -150})],
        "tou": [ease(0), ease(12, rotation=-8), ease(36, rotation=6), (48, {})],
        BUTTON: [ease(0), ease(24, scaleX=1.08, scaleY=1.08), (48, {})],
    })
    hop = rig.movement("tiao_3", 36, {
        "witch": [ease(0, y=wy), ease(6, y=wy - 6, scaleX=WITCH_SCALE * 1.06, scaleY=WITCH_SCALE * 0.92),
                  ease(14, y=wy + 70), ease(22, y=wy - 4, scaleX=WITCH_SCALE * 1.05, scaleY=WITCH_SCALE * 0.94),
                  (30, {"y": wy})],
        "maozi": [ease(8, rotation=-6), ease(16, rotation=-20, y=witch.NECK[1] - witch.HAT_BRIM[1] + 24),
                  (28, {"rotation": -6})],
        "shou1": [ease(6, rotation=10), ease(14, rotation=70), (26, {"rotation": 10})],
        BUTTON: [ease(0, rotation=0), ease(12, rotation=-10), ease(24, rotation=10), (36, {"rotation": 0})],
    })
    spell = rig.movement("mofa_4", 48, {
        "shou2": [ease(0, rotation=-150), ease(10, rotation=-175), ease(18, rotation=-70), ease(36, rotation=-70),
                  (48, {"rotation": -150})],
        "mofabang": [ease(18, rotation=180), ease(28, rotation=200), ease(36, rotation=170), (48, {"rotation": 180})],
        "tou": [(0, {"display": 0, "easing": "step"}), (20, {"display": 1, "easing": "step"}),
                (26, {"display": 0, "easing": "step"}), (48, {"display": 0})],
        BUTTON: [ease(18), ease(26, scaleX=1.25, scaleY=1.25, rotation=15), ease(34, scaleX=0.95, scaleY=0.95),
                   (44, {})],
    })
    return [opening, wave, hop, spell]


def jobs(ctx):
    out = [wpjobs.picture(N.kTitleBackground, background()),
           wpjobs.picture(N.kTitleWords, title_words()),
           wpjobs.picture(N.kPlayButton, play_button()),
           wpjobs.picture(N.kTitleSparklePiece, sparkle())]
    out += [wpjobs.picture(name, canvas) for name, canvas in witch.rig_pictures(PARTS)]
    out.append(wpjobs.picture(N.kTitleWitchBlink, witch.part_picture("head", eyes_open=False)[0]))
    out.append(rig.armature(N.kTitleAnimation, bones(), movements()))
    out.append(particles.effect(N.kTitleSparkles, N.kTitleSparklePiece,
                                maxParticles=40, life=1.4, lifeVariance=0.4, speed=70, speedVariance=25,
                                angle=90, angleVariance=50, gravityY=-20, startSize=34, startSizeVariance=10,
                                endSize=6, startSpin=0, endSpin=180, endSpinVariance=90,
                                startColorRed=1.0, startColorGreen=0.95, startColorBlue=0.6,
                                endColorRed=1.0, endColorGreen=0.8, endColorBlue=1.0, endColorAlpha=0.0,
                                positionVarianceX=70, positionVarianceY=20, blend="additive"))
    return out
