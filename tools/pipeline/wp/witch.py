"""The little witch: one character, drawn from the same parts everywhere.

Each part draws itself around its own pivot (the point it turns about in a
rig), in units where the witch stands about 500 tall. `draw` puts the parts
together for a still picture; the opening animation uses the parts alone.
"""

import math

from wp import palette as P
from wp.svg import circle, ellipse, rrect, smooth, star

HAIR = P.ORANGE
DRESS = P.PURPLE
HAT = P.PURPLE

# Where each part's pivot sits on the standing witch (origin: between her feet).
NECK = (0, -232)
HIP = (0, -92)
SHOULDER_L = (-40, -214)  # her right arm, on the viewer's left
SHOULDER_R = (40, -214)
HAT_BRIM = (0, -330)
HAND = (3, 70)            # the hand's centre in an arm's own space


def head(c, smile=True, eyes_open=True):
    # Hair behind the face, with two pigtails.
    for side in (-1, 1):
        c.shape(circle(side * 80, -44, 25), HAIR)
        c.shape(ellipse(side * 62, -52, 9, 12, side * 30), P.PINK, depth=2)
    c.shape(smooth([(-70, -40), (-72, -90), (-40, -126), (0, -132), (40, -126), (72, -90), (70, -40),
                    (40, -60), (0, -64), (-40, -60)]), HAIR)
    c.shape(ellipse(0, -58, 60, 55), P.SKIN, light=False, depth=6)
    # Fringe over the forehead.
    c.shape(smooth([(-62, -70), (-56, -104), (-20, -122), (24, -122), (58, -102), (62, -72),
                    (40, -86), (20, -76), (0, -88), (-22, -76), (-42, -88)]), HAIR, depth=5)
    for side in (-1, 1):
        x = side * 22
        if eyes_open:
            c.fill(ellipse(x, -50, 9, 12), P.OUTLINE_COLOUR)
            c.fill(circle(x + 3, -55, 3.6), "#FFFFFF")
        else:
            c.curve(f"M{x - 9},-50 Q{x},-58 {x + 9},-50", width=5)
        c.fill(ellipse(side * 38, -32, 10, 6), P.PINK[0], 0.8)
    if smile:
        c.curve("M-13,-30 Q0,-17 13,-30", width=5)
    else:
        c.fill(ellipse(0, -26, 8, 9), P.RED[1])
        c.outline(ellipse(0, -26, 8, 9), 4)


def hat(c):
    c.shape(ellipse(0, 0, 96, 19), HAT)
    cone = smooth([(-56, -6), (-42, -70), (-22, -126), (10, -160), (50, -176), (34, -150),
                   (24, -110), (36, -60), (56, -6), (0, 2)])
    c.shape(cone, HAT)
    band = smooth([(-56, -8), (-50, -34), (0, -40), (50, -34), (56, -8), (0, -2)])
    c.shape(band, P.YELLOW, depth=3)
    c.shape(star(0, -21, 14, 6.5), P.YELLOW, outline=4, depth=2)
    c.shape(circle(50, -176, 10), P.YELLOW, outline=4, depth=2)


def body(c):
    dress = smooth([(-26, 0), (26, 0), (46, 22), (62, 100), (80, 146), (40, 158), (0, 160),
                    (-40, 158), (-80, 146), (-62, 100), (-46, 22)])
    c.shape(dress, DRESS)
    for side in (-1, 1):
        c.shape(ellipse(side * 16, 8, 20, 11, side * 12), P.YELLOW, depth=3)
    for y in (44, 74):
        c.shape(circle(0, y, 7), P.YELLOW, outline=4, depth=2)
    # A row of little stars along the hem.
    for x in (-48, 0, 48):
        c.shape(star(x, 136, 10, 4.5), P.YELLOW, outline=3, shade=False, light=False)


def arm(c, side=1):
    sleeve = smooth([(-16 * side, -6), (14 * side, -8), (20 * side, 30), (16 * side, 58), (-12 * side, 58),
                     (-18 * side, 26)])
    c.shape(circle(HAND[0] * side, HAND[1], 15), P.SKIN, light=False, depth=3)
    c.shape(sleeve, DRESS)


def wand(c):
    c.shape(rrect(-6, -112, 12, 122, 6), P.BROWN, depth=3)
    c.shape(star(0, -128, 30, 14), P.YELLOW, depth=4)
    for dx, dy, r in ((-36, -150, 6), (34, -156, 5), (30, -100, 4)):
        c.shape(star(dx, dy, r * 1.6, r * 0.7, 4), P.YELLOW, outline=3, shade=False, light=False)


def legs(c):
    for side in (-1, 1):
        x = side * 24
        leg = rrect(x - 11, -4, 22, 78, 10)
        cid = c.clip(leg)
        stripes = "".join(f'<rect x="{x - 12}" y="{y}" width="24" height="9" fill="{P.CREAM[0]}"/>'
                          for y in range(4, 74, 18))
        c.raw(f'<g clip-path="url(#{cid})"><rect x="{x - 12}" y="-4" width="24" height="80" '
              f'fill="{P.PURPLE[0]}"/>{stripes}</g>')
        c.outline(leg)
        c.shape(ellipse(x + side * 7, 80, 25, 14), P.BROWN)


# Bounding boxes (x, y, w, h) of each part around its pivot, with room for the outline.
BOXES = {
    "head": (-110, -140, 220, 150),
    "hat": (-104, -192, 208, 218),
    "body": (-88, -12, 176, 180),
    "arm": (-28, -16, 56, 106),
    "wand": (-46, -166, 92, 182),
    "legs": (-56, -10, 118, 108),
}

PARTS = {"head": head, "hat": hat, "body": body, "arm": arm, "wand": wand, "legs": legs}


def draw(c, x, y, scale=1.0, arm_l=10, arm_r=-150, wand_on=True, smile=True, eyes_open=True, flip=False):
    """The whole witch with her feet at (x, y); arm angles in degrees (0 = hanging)."""
    fx = -1 if flip else 1

    def at(p):
        return f"translate({p[0]} {p[1]})"

    def whole(cv):
        cv.group(at(HIP), legs)
        cv.group(at(NECK), body)
        cv.group(at(SHOULDER_L) + f" rotate({arm_l})", lambda k: arm(k, -1))
        cv.group(at(NECK), lambda k: head(k, smile, eyes_open))
        cv.group(at(HAT_BRIM) + " rotate(-6)", hat)

        def right_arm(k):
            if wand_on:
                k.group(f"translate({HAND[0]} {HAND[1]}) rotate(180)", wand)
            arm(k, 1)
        cv.group(at(SHOULDER_R) + f" rotate({arm_r})", right_arm)

    c.group(f"translate({x} {y}) scale({scale * fx} {scale})", whole)


def portrait(c, x, y, scale=1.0):
    """Her head under her hat, as they sit on the standing witch, the neck at (x, y)."""
    brim = (HAT_BRIM[0] - NECK[0], HAT_BRIM[1] - NECK[1])

    def both(cv):
        head(cv)
        cv.group(f"translate({brim[0]} {brim[1]}) rotate(-6)", hat)

    c.group(f"translate({x} {y}) scale({scale})", both)


def hand_at(x, y, scale, arm_r, flip=False):
    """Where the right hand is in `draw(c, x, y, scale, arm_r=arm_r, flip=flip)`."""
    a = math.radians(arm_r)
    hx = SHOULDER_R[0] + HAND[0] * math.cos(a) - HAND[1] * math.sin(a)
    hy = SHOULDER_R[1] + HAND[0] * math.sin(a) + HAND[1] * math.cos(a)
    return x + (-hx if flip else hx) * scale, y + hy * scale


def draw_hand(c, x, y, scale, arm_r, flip=False):
    """Her right hand alone, drawn again over something she holds."""
    hx, hy = hand_at(x, y, scale, arm_r, flip)
    c.shape(circle(hx, hy, 15 * scale), P.SKIN, light=False, depth=3 * scale, outline=P.OUTLINE * scale)


# The bones of a rig of the witch, and the part (with its options) each shows.
RIG = {"tui": ("legs", {}), "shenti": ("body", {}), "shou1": ("arm", {"side": -1}), "shou2": ("arm", {"side": 1}),
       "mofabang": ("wand", {}), "tou": ("head", {}), "maozi": ("hat", {})}


def rig_display(bone, picture):
    """A display of a rig bone: `picture`, anchored at the pivot of the bone's part."""
    part, options = RIG[bone]
    return (picture, *part_picture(part, **options)[1:])


def rig_pictures(pictures):
    """(name, canvas) of each part of a rig; `pictures` maps the RIG bones to picture names."""
    return [(pictures[bone], part_picture(part, **options)[0]) for bone, (part, options) in RIG.items()]


def part_picture(part, **options):
    """One part alone on its own picture; returns (canvas, anchorX, anchorY),
    the anchor being the part's pivot (engine anchors count from the bottom)."""
    from wp.svg import Canvas
    bx, by, bw, bh = BOXES[part]
    c = Canvas(bw, bh)
    c.group(f"translate({-bx} {-by})", lambda k: PARTS[part](k, **options))
    return c, -bx / bw, 1 + by / bh


# --- the witch standing as a whole rig --------------------------------------------


def _up(p):
    """Witch coordinates (y down) to an armature's (y up)."""
    return p[0], -p[1]


def rig_bones(pictures, feet, scale, heads=(), arm_r=-150, wand_r=180, z0=0):
    """The bones of the whole witch, her feet at `feet` (armature space, y
    up) under a root bone "witch" of the given scale. `pictures` maps the
    RIG bones to pictures; `heads` are more pictures of the head (other
    faces) after its first. `arm_r` and `wand_r` set the rest pose of the
    wand arm; `z0` is the drawing order of the lowest bone."""
    from wp import rig

    def shown(b, extra=()):
        return [rig_display(b, pictures[b])] + [rig_display(b, p) for p in extra]
    hx, hy = _up(HAT_BRIM)
    nx, ny = _up(NECK)
    return [
        rig.bone("witch", *feet, scale=scale),
        rig.bone("tui", *_up(HIP), parent="witch", z=z0, pictures=shown("tui")),
        rig.bone("shenti", nx, ny, parent="witch", z=z0 + 1, pictures=shown("shenti")),
        rig.bone("shou1", *_up(SHOULDER_L), parent="witch", z=z0 + 2, rotation=10, pictures=shown("shou1")),
        rig.bone("tou", nx, ny, parent="witch", z=z0 + 3, pictures=shown("tou", heads)),
        rig.bone("maozi", hx - nx, hy - ny, parent="tou", z=z0 + 4, rotation=-6, pictures=shown("maozi")),
        rig.bone("shou2", *_up(SHOULDER_R), parent="witch", z=z0 + 6, rotation=arm_r, pictures=shown("shou2")),
        rig.bone("mofabang", *_up(HAND), parent="shou2", z=z0 + 5, rotation=wand_r, pictures=shown("mofabang")),
    ]
