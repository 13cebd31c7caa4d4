"""The kitchen's shared preparation: the mixing bowl and what goes into it,
the ingredient packs on the shelf, their pouring pictures, the eggs, the
butter and the hand mixer.

Sizes and anchor points here are the contract with cooking.layout (see the
kitchen section of docs/art.md): the bowl's contents share the bowl's
canvas, pour streams share one canvas whose top right is the pack's mouth
and whose bottom left is the middle of the bowl.
"""

from cooking import names as N
from wp import jobs as wpjobs
from wp import kitchen as K
from wp import palette as P
from wp.svg import Canvas, circle, ellipse, path, rrect, smooth, star

# The mixing bowl: its rim is the ellipse around (BOWL_X, BOWL_RIM).
BOWL_W, BOWL_H = 220, 150
BOWL_X, BOWL_RIM, BOWL_DEPTH, BOWL_OPENING = 110, 60, 80, 200
# Pour streams: from the pack's mouth (top right) into the bowl (bottom left).
STREAM_W, STREAM_H = 120, 140
STREAM_FROM, STREAM_TO = (86, 30), (40, 112)

WHEAT = ("#F2D488", "#D9B55E", "#FFF0C2")
SUGAR = P.PINK
FLOUR_BAG = P.CREAM
WATER = ("#9FDCF7", "#6CC0EA", "#E2F6FF")
CONDENSED = ("#FFF3D1", "#EBD6A2", "#FFFFFF")
CREAM_WHITE = ("#FFFBF2", "#EEE2CC", "#FFFFFF")
BATTER = ("#FBE3A0", "#EBC874", "#FFF4D0")


# --- signs on the packs ----------------------------------------------------------

def sign_wheat(c, x, y, r):
    c.line([(x, y + r * 1.3), (x, y - r * 1.1)], width=4, colour=P.OUTLINE_COLOUR)
    for i in range(3):
        yy = y - r * 0.8 + i * r * 0.6
        for dx in (-1, 1):
            c.shape(ellipse(x + dx * r * 0.42, yy, r * 0.34, r * 0.2, dx * 35), WHEAT, outline=3, light=False,
                    shade=False)


def sign_cube(c, x, y, r):
    for dx, dy in ((-0.55, 0.35), (0.55, 0.35), (0, -0.5)):
        c.shape(rrect(x + dx * r - r * 0.45, y + dy * r - r * 0.45, r * 0.9, r * 0.9, r * 0.2), P.WHITE, outline=3,
                light=False, depth=2)


def sign_drop(c, x, y, r, colours=P.MILK):
    K.drop(c, x, y + r * 0.25, r * 0.8, colours)


def sign_cup(c, x, y, r):
    c.shape(path(f"M{x - r},{y - r * 0.4} L{x + r},{y - r * 0.4} Q{x + r * 0.9},{y + r} {x},{y + r} "
                 f"Q{x - r * 0.9},{y + r} {x - r},{y - r * 0.4} Z", (x - r, y - r * 0.4, 2 * r, r * 1.4)),
            P.MOCHA, outline=3, light=False, depth=2)
    for dx in (-0.35, 0.3):
        c.curve(f"M{x + dx * r},{y - r * 0.7} q{r * 0.25},{-r * 0.3} 0,{-r * 0.6}", width=3)


def sign_cow(c, x, y, r):
    c.shape(ellipse(x, y, r, r * 0.85), P.WHITE, outline=3, light=False, shade=False)
    c.fill(ellipse(x - r * 0.35, y - r * 0.3, r * 0.3, r * 0.22), P.OUTLINE_COLOUR)
    c.shape(ellipse(x, y + r * 0.35, r * 0.6, r * 0.36), P.PINK, outline=3, light=False, shade=False)
    for dx in (-0.2, 0.2):
        c.fill(circle(x + dx * r, y + r * 0.35, r * 0.08), P.OUTLINE_COLOUR)


# --- the packs (page items), upright; each returns its canvas ------------------------

def flour_bag(wheat=False):
    c = Canvas(104, 138)
    K.paper_bag(c, 52, 132, 88, 124, WHEAT if wheat else FLOUR_BAG, sign_wheat)
    return c


def sugar_bag():
    c = Canvas(100, 128)
    K.paper_bag(c, 50, 122, 84, 114, SUGAR, sign_cube)
    return c


def water_bottle():
    c = Canvas(70, 156)
    K.bottle(c, 35, 150, 58, 144, None, cap=P.BLUE, fill=(WATER[0], WATER[1]))
    return c


def mocha_jar():
    c = Canvas(96, 118)
    K.jar(c, 48, 112, 80, 104, P.MOCHA, lid=P.CHOCOLATE, sign=sign_cup)
    return c


def cream_carton():
    c = Canvas(86, 140)
    K.carton(c, 43, 134, 72, 126, P.PINK, sign=lambda k, x, y, r: sign_drop(k, x, y, r * 1.3))
    return c


def condensed_can():
    c = Canvas(96, 100)
    K.tin_can(c, 48, 94, 82, 80, P.BLUE, sign=lambda k, x, y, r: sign_drop(k, x, y, r * 1.3, CONDENSED))
    return c


def milk_carton():
    c = Canvas(90, 156)
    K.carton(c, 45, 150, 76, 142, P.BLUE, sign=lambda k, x, y, r: sign_cow(k, x, y, r * 1.4))
    return c


# Every pack that pours into the bowl: its picture, its picture at its
# pouring place (the marker, the layout tilts it), its stream's frames, and
# the stream's kind and colours.
POUR_PACKS = [
    (N.kFlourPicture, N.kFlourMarkerPicture, N.kFlourPourFrames, lambda: flour_bag(), "powder", P.WHITE),
    (N.kSugarPicture, N.kSugarMarkerPicture, N.kSugarPourFrames, sugar_bag, "powder", ("#FFFFFF", "#F3E6EF", "#FFFFFF")),
    (N.kWaterPicture, N.kWaterMarkerPicture, N.kWaterPourFrames, water_bottle, "liquid", WATER),
    (N.kMochaPicture, N.kMochaMarkerPicture, N.kMochaPourFrames, mocha_jar, "powder", P.MOCHA),
    (N.kCreamPicture, N.kCreamMarkerPicture, N.kCreamPourFrames, cream_carton, "liquid", CREAM_WHITE),
    (N.kCondensedPicture, N.kCondensedMarkerPicture, N.kCondensedPourFrames, condensed_can, "liquid", CONDENSED),
    (N.kMilkPicture, N.kMilkMarkerPicture, N.kMilkPourFrames, milk_carton, "liquid", P.MILK),
]


def pour_stream(kind, colours, frame):
    c = Canvas(STREAM_W, STREAM_H)
    mid = ((STREAM_FROM[0] + STREAM_TO[0]) / 2 + 6, (STREAM_FROM[1] + STREAM_TO[1]) / 2 - 8)
    pts = [STREAM_FROM, mid, STREAM_TO]
    if kind == "powder":
        K.powder(c, pts, 26, colours, frame)
    else:
        K.stream(c, [STREAM_FROM, (mid[0] - 6, mid[1] + 4), STREAM_TO], 14, colours, frame)
    return c


# --- the bowl and its contents ----------------------------------------------------------

def _bowl(inside=None, tilted=False):
    c = Canvas(BOWL_W, BOWL_H)
    K.bowl(c, BOWL_X, BOWL_RIM, BOWL_OPENING, BOWL_DEPTH, P.BLUE, inside)
    return c


def bowl():
    return _bowl()


def bowl_shadow():
    c = Canvas(240, 44)
    c.fill(ellipse(120, 22, 112, 16), P.OUTLINE_COLOUR, 0.22)
    return c


def _in_bowl(draw):
    """A content of the bowl: drawn in the bowl's canvas, kept inside its
    opening but free to heap up above the rim."""
    c = Canvas(BOWL_W, BOWL_H)
    a, ry = BOWL_OPENING / 2 - 7, BOWL_OPENING * 0.16 - 4
    cid = c.clip(path(f"M{BOWL_X - a},{BOWL_RIM + 2} A{a},{ry} 0 0 0 {BOWL_X + a},{BOWL_RIM + 2} "
                      f"L{BOWL_X + a},0 L{BOWL_X - a},0 Z", (BOWL_X - a, 0, 2 * a, BOWL_RIM + ry)))
    c.raw(f'<g clip-path="url(#{cid})">')
    draw(c)
    c.raw("</g>")
    return c


def pool(colours, level=0):
    return _in_bowl(lambda c: c.shape(ellipse(BOWL_X, BOWL_RIM + 12 - level, 92, 22), colours, outline=4, light=False,
                                      depth=4))


def heap_in_bowl(x, colours, seed, specks=None, w=70, h=34):
    return _in_bowl(lambda c: K.heap(c, x, BOWL_RIM + 4, w, h, colours, seed, specks))


def yolks_in_bowl():
    def draw(c):
        K.yolk(c, BOWL_X - 40, BOWL_RIM + 14, 13)
        K.yolk(c, BOWL_X - 6, BOWL_RIM + 20, 12)
    return _in_bowl(draw)


def butter_in_bowl():
    return _in_bowl(lambda c: K.butter(c, BOWL_X + 44, BOWL_RIM + 6, 50, 32))


def cream_dollop_in_bowl():
    def draw(c):
        c.shape(smooth([(BOWL_X - 40, BOWL_RIM + 16), (BOWL_X - 34, BOWL_RIM - 6), (BOWL_X - 10, BOWL_RIM - 18),
                        (BOWL_X + 6, BOWL_RIM - 36), (BOWL_X + 16, BOWL_RIM - 14), (BOWL_X + 40, BOWL_RIM - 4),
                        (BOWL_X + 44, BOWL_RIM + 16), (BOWL_X, BOWL_RIM + 24)]), CREAM_WHITE, outline=4)
    return _in_bowl(draw)


def batter(colours, frame, stiff=False):
    """Mixed batter filling the bowl, its swirl turned a little each frame."""
    def draw(c):
        c.shape(ellipse(BOWL_X, BOWL_RIM + 6, 96, 28), colours, outline=4, light=False, depth=5)
        turn = frame * 40
        c.raw(f'<g transform="translate({BOWL_X} {BOWL_RIM + 4}) scale(1 0.3) rotate({turn})">')
        c.curve("M0,0 C30,-10 40,30 10,50 C-30,70 -70,20 -60,-20 C-50,-60 10,-80 50,-60", width=5, colour=colours[1])
        c.curve("M-20,10 C-10,-20 30,-20 30,10", width=4, colour=colours[2])
        c.raw("</g>")
        if stiff:  # whipped cream stands in a peak
            c.shape(smooth([(BOWL_X - 30, BOWL_RIM + 8), (BOWL_X - 10, BOWL_RIM - 16 - frame * 3), (BOWL_X, BOWL_RIM - 30 - frame * 4),
                            (BOWL_X + 12, BOWL_RIM - 14), (BOWL_X + 34, BOWL_RIM + 8), (BOWL_X, BOWL_RIM + 16)]),
                    colours, outline=4, depth=4)
    return _in_bowl(draw)


def tilted_bowl(filling):
    """The bowl pouring (at its place over the tin), with batter in it."""
    def inside(c):
        c.shape(ellipse(BOWL_X, BOWL_RIM + 8, 96, 28), filling, outline=4, light=False, depth=5)
    c = Canvas(BOWL_W, BOWL_H)
    K.bowl(c, BOWL_X, BOWL_RIM, BOWL_OPENING, BOWL_DEPTH, P.BLUE, inside)
    return c


# --- eggs and butter -------------------------------------------------------------------------

def egg_basket():
    c = Canvas(160, 92)
    K.basket(c, 80, 86, 140, 66)
    return c


def egg(turn):
    c = Canvas(50, 62)
    c.raw(f'<g transform="rotate({turn} 25 33)">')
    K.egg(c, 25, 36, 18)
    c.raw("</g>")
    return c


def egg_crack(frame):
    """Four frames: the egg taps the rim, cracks, opens, and the yolk drops."""
    # The picture is centred a bowl's height over the bowl: the egg cracks a
    # little above the rim and the yolk lands in the bowl at the bottom.
    c = Canvas(130, 250)
    x, y = 65, 150
    if frame == 1:
        K.egg(c, x, y, 26)
    elif frame == 2:
        K.egg(c, x, y, 26)
        c.line([(x - 24, y + 2), (x - 10, y - 6), (x - 2, y + 6), (x + 10, y - 4), (x + 24, y + 4)], width=4)
        for dx, dy in ((-30, -20), (32, -14), (0, -40)):
            c.line([(x + dx * 0.8, y + dy * 0.8), (x + dx, y + dy)], width=4)
    else:
        spread = 16 if frame == 3 else 30
        for dx, turn in ((-spread, -25), (spread, 25)):
            c.raw(f'<g transform="rotate({turn} {x + dx} {y})">')
            c.shape(path(f"M{x + dx - 24},{y} A24,24 0 0 0 {x + dx + 24},{y} L{x + dx + 14},{y - 6} L{x + dx + 4},{y + 2} "
                         f"L{x + dx - 6},{y - 6} L{x + dx - 16},{y + 2} Z", (x + dx - 24, y - 6, 48, 30)), P.EGG,
                    outline=5)
            c.raw("</g>")
        if frame == 3:
            c.shape(path(f"M{x - 14},{y + 10} Q{x},{y + 4} {x + 14},{y + 10} Q{x + 10},{y + 60} {x},{y + 70} "
                         f"Q{x - 10},{y + 60} {x - 14},{y + 10} Z", (x - 14, y + 4, 28, 66)), P.WHITE, outline=4,
                    light=False)
            c.shape(circle(x, y + 50, 13), P.ORANGE, outline=4)
        else:
            c.shape(ellipse(x, y + 76, 20, 14), P.WHITE, outline=4, light=False)
            c.shape(circle(x, y + 78, 11), P.ORANGE, outline=4)
            for dy in (34, 54):
                c.fill(ellipse(x, y + dy, 4, 7), P.WHITE[1])
    return c


def butter_dish():
    c = Canvas(136, 62)
    K.dish(c, 68, 34, 124, P.WHITE, P.YELLOW)
    return c


def butter_block():
    c = Canvas(84, 54)
    K.butter(c, 42, 27, 70, 42)
    return c


# --- the hand mixer ---------------------------------------------------------------------------

def _mixer_body(c, x, y):
    """The mixer's body with its handle on top, beaters' stems below (x, y) = stem top."""
    c.shape(path(f"M{x - 50},{y} Q{x - 56},{y - 60} {x - 10},{y - 70} L{x + 40},{y - 74} Q{x + 60},{y - 70} {x + 56},{y - 40} "
                 f"L{x + 48},{y} Z", (x - 56, y - 74, 116, 74)), P.PINK, depth=8)
    c.shape(path(f"M{x - 34},{y - 70} Q{x - 30},{y - 116} {x + 10},{y - 112} Q{x + 44},{y - 110} {x + 40},{y - 72}",
                 (x - 34, y - 116, 78, 46)), P.PINK, light=False, depth=4)
    c.fill(path(f"M{x - 18},{y - 72} Q{x - 14},{y - 98} {x + 10},{y - 96} Q{x + 28},{y - 94} {x + 26},{y - 72} Z",
                (x - 18, y - 98, 44, 26)), "#FFF6E0")
    c.shape(circle(x + 22, y - 40, 9), P.YELLOW, outline=4, light=False)
    c.shape(rrect(x - 40, y - 6, 80, 14, 7), P.WHITE, outline=5, light=False, shade=False)


def _beater(c, x, top, spin):
    c.line([(x, top), (x, top + 18)], width=8)
    c.line([(x, top), (x, top + 18)], width=3, colour=P.STEEL[0])
    w = 14 * (1 - 0.5 * spin)
    c.shape(path(f"M{x},{top + 16} Q{x - w - 6},{top + 30} {x - w},{top + 46} Q{x},{top + 58} {x + w},{top + 46} "
                 f"Q{x + w + 6},{top + 30} {x},{top + 16} Z", (x - w - 6, top + 16, 2 * w + 12, 42)), P.STEEL,
            outline=4, light=False, depth=2)
    c.line([(x, top + 18), (x, top + 54)], width=3, colour=P.STEEL[1])


def mixer():
    """The mixer lying ready on the worktop (the layout turns it)."""
    c = Canvas(150, 190)
    _mixer_body(c, 72, 122)
    for x in (54, 90):
        _beater(c, x, 120, 0)
    return c


def mixer_on_bowl():
    c = Canvas(150, 150)
    _mixer_body(c, 72, 134)  # the whisks (a child) hang below
    return c


def whisks(frame):
    c = Canvas(90, 70)
    for x in (27, 63):
        _beater(c, x, 2, 0.0 if frame == 2 else 0.8)
    if frame == 3:
        for dx in (-40, 40):
            c.curve(f"M{45 + dx * 0.9},{40} q{-dx * 0.1},10 0,20", width=3)
    return c


def jobs(ctx):
    out = [
        wpjobs.picture(N.kKitchenBowlPicture, bowl()),
        wpjobs.picture(N.kKitchenBowlShadowPicture, bowl_shadow()),
        wpjobs.picture(N.kKitchenBowlTiltedPicture, tilted_bowl(BATTER)),
        # cake, first page
        wpjobs.picture(N.kEggsInBowlPicture, yolks_in_bowl()),
        wpjobs.picture(N.kFlourInBowlPicture, heap_in_bowl(BOWL_X + 4, P.WHITE, 2, P.GREY[0], 80, 40)),
        wpjobs.picture(N.kSugarInBowlPicture, heap_in_bowl(BOWL_X + 46, ("#FFFFFF", "#F3E6EF", "#FFFFFF"), 4,
                                                           P.PINK[2], 56, 28)),
        wpjobs.picture(N.kButterInBowlPicture, butter_in_bowl()),
        wpjobs.picture(N.kWaterInBowlPicture, pool(WATER)),
        # cake, second page
        wpjobs.picture(N.kMochaInBowlPicture, heap_in_bowl(BOWL_X - 20, P.MOCHA, 6, P.CHOCOLATE[0], 74, 36)),
        wpjobs.picture(N.kCreamInBowlPicture, cream_dollop_in_bowl()),
        wpjobs.picture(N.kCondensedInBowlPicture, pool(CONDENSED, 2)),
        wpjobs.picture(N.kMilkInBowlPicture, pool(P.MILK)),
        # eggs, butter and the mixer
        wpjobs.picture(N.kEggBasketPicture, egg_basket()),
        wpjobs.picture(N.kEgg1Picture, egg(-12)),
        wpjobs.picture(N.kEgg2Picture, egg(10)),
        wpjobs.picture(N.kButterDishPicture, butter_dish()),
        wpjobs.picture(N.kButterPicture, butter_block()),
        wpjobs.picture(N.kMixerFrames.file(1), mixer()),
        wpjobs.picture(N.kMixerOnBowlPicture, mixer_on_bowl()),
    ]
    for item, marker, stream, draw, kind, colours in POUR_PACKS:
        out.append(wpjobs.picture(item, draw()))
        out.append(wpjobs.picture(marker, draw()))
        out += [wpjobs.picture(name, pour_stream(kind, colours, frame)) for frame, name in stream.numbered()]
    out += [wpjobs.picture(name, batter(BATTER, frame)) for frame, name in N.kBatterFrames.numbered()]
    out += [wpjobs.picture(name, batter(P.MOCHA, frame, stiff=True)) for frame, name in N.kMochaCreamFrames.numbered()]
    out += [wpjobs.picture(name, egg_crack(frame)) for frame, name in N.kEggCrackFrames.numbered()]
    out += [wpjobs.picture(N.kMixerFrames.file(frame), whisks(frame)) for frame in (2, 3)]
    return out
