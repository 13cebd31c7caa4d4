"""The witch in the yard, "xiaomonv1": she says hello, talks, casts her
spells and waits. Movements by index:

    0 dongzuo1_zhaohu  waves hello        (then talking: 2)
    1 dongzuo1_diantou nods               (then 2)
    2 shuohua1         talks              (then 4)
    3 mofa             casts a spell: the wand points ahead at 2.6 s
    4 shuohua2         talks with her hand (then 1)
    5 daiji            waits (loops)

The armature's origin is at the height of her shoulders, so a star made
200 points beside it leaves from about the tip of her pointing wand.
"""

from wp import jobs as wpjobs
from wp import rig
from wp import witch

from clearing import names as N

SCALE = 0.6
FEET = (0, witch.SHOULDER_R[1] * SCALE)  # her shoulders at the origin

PICTURES = dict(zip(witch.RIG, N.kYardWitchParts))
TALK = N.kYardWitchTalking
BLINK = N.kYardWitchBlinking

REST_ARM, REST_WAND = -30, 50        # wand held up beside her
POINT_ARM, POINT_WAND = -96, 176     # arm and wand straight out ahead


def _ease(frame, **fields):
    return (frame, dict(fields, easing="easeInOut"))


def _talking(frames, tilts, every=4):
    """The head while talking: smile and open mouth in turn, tilting."""
    keys = [(f, {"display": i % 2, "rotation": tilts[i % len(tilts)]}) for i, f in enumerate(range(0, frames, every))]
    return keys + [(frames, {"display": 0})]


def movements():
    fy = FEET[1]
    hello = rig.movement(N.kYardWitchHello, 36, {
        "shou1": [_ease(0, rotation=10), _ease(6, rotation=150), _ease(12, rotation=120), _ease(18, rotation=155),
                  _ease(24, rotation=120), _ease(30, rotation=150), (36, {"rotation": 10})],
        "tou": [_ease(0), _ease(12, rotation=-6), _ease(26, rotation=5), (36, {})],
        "witch": [_ease(0, y=fy), _ease(8, y=fy + 14), (16, {"y": fy})],
    })
    nod = rig.movement("dongzuo1_diantou", 30, {
        "tou": [_ease(0), _ease(8, rotation=8, y=-witch.NECK[1] - 6), _ease(16), _ease(22, rotation=6),
                (30, {})],
        "shou1": [_ease(0, rotation=10), _ease(12, rotation=30), (30, {"rotation": 10})],
    })
    talk1 = rig.movement(N.kYardWitchTalks, 36, {
        "tou": _talking(36, [0, -3, -5, -3, 0, 3, 5, 3]),
        "witch": [_ease(0, y=fy), _ease(18, y=fy + 4), (36, {"y": fy})],
    })
    talk2 = rig.movement(N.kYardWitchTalksOn, 36, {
        "tou": _talking(36, [2, 4, 2, 0, -2, 0]),
        "shou1": [_ease(0, rotation=10), _ease(10, rotation=60), _ease(20, rotation=45), _ease(28, rotation=60),
                  (36, {"rotation": 10})],
    })
    spell = rig.movement("mofa", 72, {
        "shou2": [_ease(0, rotation=REST_ARM), _ease(18, rotation=-175), _ease(30, rotation=-140),
                  _ease(42, rotation=-180), _ease(54, rotation=-150), _ease(62, rotation=POINT_ARM),
                  (72, {"rotation": POINT_ARM})],
        "mofabang": [_ease(0, rotation=REST_WAND), _ease(18, rotation=180), _ease(54, rotation=200),
                     _ease(62, rotation=POINT_WAND), (72, {"rotation": POINT_WAND})],
        "tou": [(0, {"display": 0, "easing": "step"}), (50, {"display": 2, "easing": "step"}),
                (54, {"display": 0, "easing": "step"}), _ease(56), _ease(62, rotation=-8), (72, {"rotation": -8})],
        "witch": [_ease(0, y=fy), _ease(56, y=fy), _ease(62, y=fy + 18), (72, {"y": fy})],
    })
    idle = rig.movement("daiji", 48, {
        "witch": [_ease(0, y=fy), _ease(24, y=fy + 4), (48, {"y": fy})],
        "tou": [(0, {"display": 0, "easing": "step"}), (30, {"display": 2, "easing": "step"}),
                (34, {"display": 0, "easing": "step"}), (48, {"display": 0})],
        "shou1": [_ease(0, rotation=10), _ease(24, rotation=14), (48, {"rotation": 10})],
    }, loop=True)
    return [hello, nod, talk1, spell, talk2, idle]


def jobs(ctx):
    bones = witch.rig_bones(PICTURES, FEET, SCALE, heads=[TALK, BLINK], arm_r=REST_ARM, wand_r=REST_WAND)
    out = [wpjobs.picture(name, canvas) for name, canvas in witch.rig_pictures(PICTURES)]
    out += [wpjobs.picture(TALK, witch.part_picture("head", smile=False)[0]),
            wpjobs.picture(BLINK, witch.part_picture("head", eyes_open=False)[0])]
    out.append(rig.armature(N.kYardWitch, bones, movements()))
    return out
