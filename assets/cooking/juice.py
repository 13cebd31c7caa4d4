"""The fruit juice: an apple, grapes and an orange on their plates, the
juicer (base, light, jug, lid, the juice rising in the jug) and the glass
that fills in three stages from the tilted jug."""

from cooking import names as N
from cooking import vessels as V
from wp import jobs as wpjobs
from wp import kitchen as K
from wp import palette as P
from wp.svg import Canvas, circle, ellipse, path, rrect

JUICE = ("#FF9447", "#E86A2A", "#FFC08A")  # apple, grape and orange mixed: a sunny orange-red

JUG_W, JUG_H = 150, 170


# --- fruit ---------------------------------------------------------------------------------

def fruit_plate(rim):
    c = Canvas(136, 70)
    K.dish(c, 68, 44, 124, P.WHITE, rim)
    return c


def apple():
    c = Canvas(74, 78)
    c.shape(path("M37,22 C60,8 72,30 66,50 C60,72 44,74 37,68 C30,74 14,72 8,50 C2,30 14,8 37,22 Z", (4, 10, 66, 64)),
            P.RED, depth=6)
    c.line([(37, 22), (40, 8)], width=5, colour=P.BROWN[1])
    c.shape(ellipse(50, 10, 11, 6, -20), P.GREEN, outline=4, light=False)
    return c


def grapes():
    c = Canvas(74, 86)
    for x, y in ((24, 26), (38, 24), (52, 26), (18, 40), (32, 40), (46, 40), (58, 40), (25, 54), (39, 54), (52, 54),
                 (32, 68), (45, 68)):
        c.shape(circle(x, y, 9), P.PURPLE, outline=3.5, depth=2)
    c.line([(38, 18), (40, 4)], width=5, colour=P.BROWN[1])
    c.shape(ellipse(52, 10, 12, 6, 15), P.GREEN, outline=4, light=False)
    return c


def orange():
    c = Canvas(74, 74)
    c.shape(circle(37, 40, 28), P.ORANGE, depth=6)
    for dx, dy in ((-10, -4), (6, 8), (12, -10), (-4, 16)):
        c.fill(circle(37 + dx, 40 + dy, 1.8), P.ORANGE[1])
    c.shape(ellipse(46, 12, 11, 6, -25), P.GREEN, outline=4, light=False)
    return c


# --- the juicer -------------------------------------------------------------------------------

def base():
    c = Canvas(200, 84)
    c.shape(rrect(14, 20, 172, 58, 22), P.GREEN, depth=8)
    c.shape(rrect(40, 8, 120, 20, 10), P.GREY, outline=5, light=False)
    c.shape(circle(150, 50, 12), P.WHITE, outline=4, light=False)
    return c


def light():
    c = Canvas(40, 40)
    c.fill(circle(20, 20, 18), "#FFF3A0", 0.7)
    c.shape(circle(20, 20, 10), P.YELLOW, outline=4, light=False)
    return c


def _jug_body():
    return path("M20,24 L130,24 L122,150 Q120,162 108,162 L42,162 Q30,162 28,150 Z", (20, 24, 110, 138))


def jug_back(juice=False):
    c = Canvas(JUG_W, JUG_H)
    c.shape(ellipse(75, 24, 55, 10), (V.GLASS[1], V.GLASS[1], V.GLASS[1]), outline=5, light=False, shade=False)
    c.curve("M128,50 Q150,60 146,100 Q142,126 124,128", width=14)
    c.curve("M128,50 Q150,60 146,100 Q142,126 124,128", width=6, colour=V.GLASS[0])
    if juice:
        jug_juice(c, 4)
        jug_front(c)
    return c


def jug_juice(c, level):
    top = 150 - level * 30
    cid = c.clip(_jug_body())
    c.raw(f'<g clip-path="url(#{cid})">')
    c.shape(rrect(10, top, 130, 170 - top, 0), JUICE, outline=0, light=False, depth=6)
    c.shape(ellipse(75, top, 60, 8), (JUICE[2], JUICE[0], JUICE[2]), outline=3, light=False, shade=False)
    c.raw("</g>")


def jug_front(c):
    body = _jug_body()
    c.raw('<g opacity="0.4">')
    c.shape(body, V.GLASS, outline=0, depth=5)
    c.raw("</g>")
    c.outline(body)
    c.fill(path("M34,36 L40,146 L48,146 L44,36 Z", (34, 36, 14, 110)), "#FFFFFF", 0.8)


def jug_juice_level(level):
    c = Canvas(JUG_W, JUG_H)
    jug_juice(c, level)
    return c


def jug_front_picture():
    c = Canvas(JUG_W, JUG_H)
    jug_front(c)
    return c


def lid():
    c = Canvas(130, 44)
    c.shape(ellipse(65, 28, 58, 12), P.GREEN, depth=4)
    c.shape(rrect(50, 6, 30, 18, 9), P.GREEN, outline=4, light=False)
    return c


# --- the glass ------------------------------------------------------------------------------------

def glass_juice(stage, part):
    """Stage 1 to 3 of the glass filling: part 1 the juice, part 2 its top."""
    c = Canvas(V.GLASS_W, V.GLASS_H)
    top = 146 - stage * 36
    cid = c.clip(path("M12,26 A38,9 0 0 0 88,26 L80,144 A30,7 0 0 1 20,144 Z", (12, 26, 76, 118)))
    c.raw(f'<g clip-path="url(#{cid})">')
    if part == 1:
        c.shape(rrect(0, top, V.GLASS_W, V.GLASS_H, 0), JUICE, outline=0, light=False, depth=5)
    else:
        c.shape(ellipse(50, top, 40, 7), (JUICE[2], JUICE[0], JUICE[2]), outline=3, light=False, shade=False)
    c.raw("</g>")
    return c


STREAM_W, STREAM_H = 60, 120


def glass_stream(frame):
    c = Canvas(STREAM_W, STREAM_H)
    K.stream(c, [(40, 8), (32, 60), (28, 114)], 12, JUICE, frame, drops=False)
    return c


def jobs(ctx):
    out = [
        wpjobs.picture(N.kApplePlatePicture, fruit_plate(P.RED)),
        wpjobs.picture(N.kGrapePlatePicture, fruit_plate(P.PURPLE)),
        wpjobs.picture(N.kOrangePlatePicture, fruit_plate(P.ORANGE)),
        wpjobs.picture(N.kApplePicture, apple()),
        wpjobs.picture(N.kGrapesPicture, grapes()),
        wpjobs.picture(N.kOrangePicture, orange()),
        wpjobs.picture(N.kJuicerBasePicture, base()),
        wpjobs.picture(N.kJuicerLightPicture, light()),
        wpjobs.picture(N.kJuicerJugPicture, jug_back()),
        wpjobs.picture(N.kJuicerJugFrontPicture, jug_front_picture()),
        wpjobs.picture(N.kJuicerLidPicture, lid()),
        wpjobs.picture(N.kJugPouringPicture, jug_back(juice=True)),
        wpjobs.picture(N.kJuiceGlassBackPicture, V.juice_glass("back")),
        wpjobs.picture(N.kJuiceGlassFrontPicture, V.juice_glass("front")),
    ]
    out += [wpjobs.picture(name, jug_juice_level(level)) for level, name in N.kJugJuiceFrames.numbered()]
    out += [wpjobs.picture(name, glass_stream(frame)) for frame, name in N.kGlassStreamFrames.numbered()]
    out += [wpjobs.picture(N.kGlassJuicePictures[(stage - 1) * 2 + part - 1], glass_juice(stage, part))
            for stage in (1, 2, 3) for part in (1, 2)]
    return out
