"""The shop: the wall and floor, the long shelves ("bg_shangcheng" of
"chaoshi.csb") and the goods on them, the shopping list with its ticks and
the dark cover ("chaoshi_qingdan.csb"), and the witch "xiaomonv" with her
basket, whose bones Layer11 to Layer19 and Layer29 show the bought goods and
Layer33 is the basket itself.

The goods are drawn by wp/goods.py, the same drawings the party room puts on
its table. Each picture stands its thing on a point GROUND pixels above the
picture's bottom edge, so the layouts can put it on a shelf board.
"""

from shopping import names as N
from wp import goods as G
from wp import jobs as wpjobs
from wp import palette as P
from wp import rig
from wp import things as T
from wp import witch
from wp.svg import Canvas, circle, ellipse, path, rrect, smooth, star

W, H = 1024, 768
GROUND = 8  # the thing's standing point, above the picture's bottom edge


def _card(draw, colours, h):
    def on(c, cx, cy, s):
        G.on_card(c, cx, cy, 92 * s, h * s, colours, lambda k, x, y: draw(k, x, y, 1.15 * s), s)
    return on


def _standing_plate(c, cx, cy, s):
    G.plate(c, cx, cy, s, standing=True)


# picture -> (drawing(c, cx, cy, s), scale, canvas width, canvas height); the
# party's goods in the first of their variants, the one the party places first
GOODS = {
    N.kShopTeapot: (lambda c, x, y, s: G.teapot(c, x, y, s, P.PINK), 1.25, 230, 130),
    N.kShopKnife: (_card(G.knife, P.YELLOW, 176), 0.85, 96, 166),
    N.kShopFork: (_card(G.fork, P.GREEN, 176), 0.85, 96, 166),
    N.kShopSpoon: (_card(G.spoon, P.PINK, 176), 0.85, 96, 166),
    N.kShopPlate: (_standing_plate, 1.1, 150, 150),
    N.kShopCoffeeCup: (G.coffee_cup, 1.55, 190, 126),
    N.kShopGlass: (G.goblet, 1.25, 90, 160),
    N.kShopTablecloth: (G.folded_tablecloth, 1.0, 150, 120),
    N.kShopChair: (G.chair, 0.9, 150, 226),
    N.kShopFlowers: (G.flowers, 0.7, 110, 166),
    # Goods that are not on the list: they can be looked at and carried about.
    N.kShopCakeStand: (lambda c, x, y, s: G.cake_stand(c, x, y, s, P.PINK), 0.85, 140, 160),
    N.kShopTable: (lambda c, x, y, s: G.table(c, x, y, s, P.CREAM), 1.0, 252, 174),
    N.kShopCandles: (lambda c, x, y, s: G.candles(c, x, y, s, P.YELLOW), 0.75, 120, 160),
}

# The ten goods of the list, in its order (two columns of five).
LIST = [N.kShopTeapot, N.kShopCoffeeCup, N.kShopPlate, N.kShopGlass, N.kShopKnife, N.kShopFork, N.kShopSpoon,
        N.kShopTablecloth, N.kShopChair, N.kShopFlowers]


def good(picture):
    draw, s, w, h = GOODS[picture]
    c = Canvas(w, h)
    draw(c, w / 2, h - GROUND, s)
    return c


# --- the room ------------------------------------------------------------------------

def wall():
    """Wall paper in soft stripes over a wooden floor, bunting along the top."""
    c = Canvas(W, H)
    c.raw(f'<rect width="{W}" height="{H}" fill="#FFE3EE"/>')
    for x in range(0, W, 64):
        c.raw(f'<rect x="{x}" y="0" width="30" height="{H}" fill="#FFD0E2"/>')
    for x in range(32, W, 128):
        for y in range(60, 640, 128):
            c.fill(star(x, y, 9, 4), "#FFFFFF", 0.7)
    c.shape(rrect(-20, 616, W + 40, 14, 6), P.BROWN, outline=4, light=False)
    c.shape(rrect(-20, 628, W + 40, 160, 0), ("#D6A77C", "#B07A4F", "#E8C6A0"), outline=0, light=False)
    for x in range(-40, W + 40, 96):
        c.line([(x, 630), (x - 40, H + 4)], width=3, colour="#B07A4F")
    T.bunting(c, -10, 18, W + 10, 18, 20, 14)
    return c


SHELF_W, SHELF_H = 2048, 580
PLANKS = (24, 210, 390)    # tops of the boards, counted up from the bottom
CROWN = 540                # where the shelves' top begins
UNITS = ((0, 560), (560, 1040), (1320, 1800))
BAYS = ((1040, 1320), (1800, 2048))


def _y(v):
    return SHELF_H - v


def shelves():
    """The long row of shop shelves: three wooden units with boards, and two
    bays with a low stage where furniture stands. Drawn 2048 wide."""
    c = Canvas(SHELF_W, SHELF_H)
    wood, dark = P.BROWN, ("#8A5A35", "#6E4529", "#B07A4F")
    for x0, x1 in BAYS:
        c.shape(rrect(x0 + 10, _y(PLANKS[0]) - 4, x1 - x0 - 20, PLANKS[0] + 4, 10), P.PINK, outline=5, light=False)
        # A little sign hanging on two strings over the furniture.
        mid = (x0 + x1) / 2
        for dx in (-50, 50):
            c.line([(mid + dx, 0), (mid + dx, _y(CROWN) + 34)], width=4)
        c.shape(rrect(mid - 74, _y(CROWN) + 28, 148, 56, 18), P.CREAM, outline=5)
        for dx in (-40, 0, 40):
            c.shape(star(mid + dx, _y(CROWN) + 56, 14 if dx else 18, 6 if dx else 8), P.YELLOW, outline=4,
                    light=False)
    for x0, x1 in UNITS:
        c.shape(rrect(x0 + 8, _y(CROWN), x1 - x0 - 16, CROWN - 6, 14), ("#F6E3C8", "#E8CDA8", "#FFF3E2"),
                outline=6, light=False, depth=10)
        for v in PLANKS:
            c.shape(rrect(x0 + 4, _y(v), x1 - x0 - 8, 22, 8), wood, outline=5, light=False, depth=5)
            c.fill(rrect(x0 + 14, _y(v) + 22, x1 - x0 - 28, 8, 4), "#3B2340", 0.12)
        for x in (x0 + 4, x1 - 30):
            c.shape(rrect(x, _y(CROWN) - 6, 26, CROWN + 6, 10), dark, outline=5, light=False)
        # The crown: a striped awning with a scalloped edge.
        c.shape(rrect(x0 - 6, _y(SHELF_H - 4), x1 - x0 + 12, SHELF_H - CROWN + 4, 14), wood, outline=6,
                light=False)
        n = max(4, int((x1 - x0) / 60))
        step = (x1 - x0) / n
        for i in range(n):
            x = x0 + i * step
            col = P.RED if i % 2 == 0 else P.WHITE
            c.shape(path(f"M{x:.1f},{_y(CROWN) - 6} L{x + step:.1f},{_y(CROWN) - 6} L{x + step:.1f},{_y(CROWN) + 14} "
                         f"Q{x + step / 2:.1f},{_y(CROWN) + 40} {x:.1f},{_y(CROWN) + 14} Z",
                         (x, _y(CROWN) - 6, step, 46)), col, outline=4, light=False, depth=3)
    # The first unit stands behind the list and the witch: jars of sweets and
    # gift boxes painted on, nothing to buy.
    for i, x in enumerate(range(70, 520, 90)):
        col = P.ALL[i % len(P.ALL)]
        c.shape(rrect(x, _y(PLANKS[1]) - 70, 60, 70, 14), ("#E4F6FD", "#BFE3F2", "#FFFFFF"), outline=5)
        for k in range(5):
            c.fill(circle(x + 14 + (k % 3) * 16, _y(PLANKS[1]) - 16 - (k // 3) * 18, 7), col[0])
        c.shape(rrect(x - 4, _y(PLANKS[1]) - 82, 68, 16, 8), col, outline=4, light=False)
        box = P.ALL[(i + 3) % len(P.ALL)]
        c.shape(rrect(x, _y(PLANKS[0]) - 66, 64, 66, 8), box, outline=5)
        c.shape(rrect(x + 26, _y(PLANKS[0]) - 66, 12, 66, 3), P.YELLOW, outline=3, light=False, shade=False)
        c.shape(rrect(x + 6, _y(PLANKS[2]) - 56, 52, 56, 24), P.ALL[(i + 5) % len(P.ALL)], outline=5)
    return c


# --- the list -----------------------------------------------------------------------

LIST_W, LIST_H = 280, 336
CELL_W, CELL_H = 124, 56
LIST_TOP = 54


def box_at(i):
    """The tick box of list row i, in the list picture (y down)."""
    col, row = divmod(i, 5)
    x = 18 + col * (CELL_W + 8)
    y = LIST_TOP + row * CELL_H
    return x + CELL_W - 30, y + CELL_H / 2


def paper_list():
    """The witch's shopping list: each good drawn small beside an empty box."""
    c = Canvas(LIST_W, LIST_H)
    c.fill(rrect(10, 12, LIST_W - 14, LIST_H - 16, 18), P.OUTLINE_COLOUR, 0.2)
    c.shape(rrect(4, 4, LIST_W - 12, LIST_H - 12, 18), P.CREAM, depth=6)
    for i in range(1, 5):
        y = LIST_TOP + i * CELL_H
        c.line([(20, y), (LIST_W - 24, y)], width=2, colour="#E6C9A0")
    # The header: a little basket and a pencil, the list's sign.
    basket(c, 70, 38, 0.28, front=True, back=True)
    c.group("translate(200 30) rotate(-30)", lambda k: (
        k.shape(rrect(-40, -8, 70, 16, 6), P.YELLOW, outline=4, light=False),
        k.shape(path("M30,-8 L46,0 L30,8 Z", (30, -8, 16, 16)), P.SKIN, outline=4, light=False, shade=False)))
    c.shape(circle(LIST_W / 2 - 4, 10, 9), P.RED, outline=4, light=False)
    for i, name in enumerate(LIST):
        draw, s, w, h = GOODS[name]
        bx, by = box_at(i)
        k = min(42 / h, 70 / w)
        draw(c, bx - 54, by + h * k / 2 - GROUND * k, s * k)
        c.shape(rrect(bx - 15, by - 15, 30, 30, 8), P.WHITE, outline=4, light=False, shade=False)
    return c


def tick():
    """A green tick centred on a list box: it overhangs the box up and to the
    right, never to the left, where it would hide the good's picture."""
    c = Canvas(60, 52)
    T.tick(c, 34, 28, 34, P.GREEN[0])
    return c


def cover():
    """The dark see-through cover over the shop until the teapot is bought,
    with a soft round window over the teapot on its shelf."""
    c = Canvas(W, H)
    x, y, r = TEAPOT_ON_SCREEN
    hole = f"M0,0 H{W} V{H} H0 Z M{x - r},{y} a{r},{r} 0 1 0 {2 * r},0 a{r},{r} 0 1 0 {-2 * r},0 Z"
    c.raw(f'<path d="{hole}" fill="#1E1838" fill-opacity="0.62" fill-rule="evenodd"/>')
    ring = f"M{x - r},{y} a{r},{r} 0 1 0 {2 * r},0 a{r},{r} 0 1 0 {-2 * r},0 Z"
    for k, a in ((0.9, 0.2), (0.8, 0.12)):
        c.raw(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#1E1838" stroke-opacity="{a}" '
              f'stroke-width="{r * (1 - k) * 2:.0f}"/>')
    c.raw(f'<path d="{ring}" fill="none" stroke="#FFF0A0" stroke-opacity="0.7" stroke-width="5"/>')
    return c


# Where the teapot shows at the start, in window pixels with y down (the
# layouts put it there): the cover's window.
TEAPOT_ON_SCREEN = (624, 768 - 407, 112)


# --- the witch and her basket -------------------------------------------------------------

def basket(c, cx, cy, s=1.0, front=True, back=False):
    """A woven basket whose rim's middle is (cx, cy): `back` draws the inner
    back wall and the handle, `front` the woven front with a bow."""
    o = G.line_width(s)
    if back:
        c.curve(f"M{cx - 100 * s},{cy} C{cx - 100 * s},{cy - 110 * s} {cx + 100 * s},{cy - 110 * s} {cx + 100 * s},{cy}",
                width=22 * s + 2 * o)
        c.curve(f"M{cx - 100 * s},{cy} C{cx - 100 * s},{cy - 110 * s} {cx + 100 * s},{cy - 110 * s} {cx + 100 * s},{cy}",
                width=22 * s, colour=P.BROWN[0])
        c.shape(ellipse(cx, cy, 120 * s, 22 * s), ("#8A5A35", "#6E4529", "#B07A4F"), outline=o, light=False)
    if front:
        body = path(f"M{cx - 122 * s},{cy} L{cx + 122 * s},{cy} Q{cx + 112 * s},{cy + 108 * s} {cx + 80 * s},{cy + 112 * s} "
                    f"L{cx - 80 * s},{cy + 112 * s} Q{cx - 112 * s},{cy + 108 * s} {cx - 122 * s},{cy} Z",
                    (cx - 122 * s, cy, 244 * s, 112 * s))
        c.shape(body, P.BROWN, outline=o, depth=10 * s)
        cid = c.clip(body)
        weave = "".join(f'<path d="M{cx + k * 24 * s:.1f},{cy} l{-6 * s:.1f},{112 * s:.1f}" stroke="#8A5A35" '
                        f'stroke-width="{3 * s:.1f}" fill="none"/>' for k in range(-5, 6))
        weave += "".join(f'<path d="M{cx - 122 * s:.1f},{cy + k * 26 * s:.1f} h{244 * s:.1f}" stroke="#8A5A35" '
                         f'stroke-width="{4 * s:.1f}" fill="none"/>' for k in range(1, 5))
        c.raw(f'<g clip-path="url(#{cid})" opacity="0.7">{weave}</g>')
        c.shape(rrect(cx - 128 * s, cy - 10 * s, 256 * s, 24 * s, 12 * s), ("#C68C5C", "#8A5A35", "#E0B488"),
                outline=o, light=False)
        for side in (-1, 1):
            c.shape(ellipse(cx + side * 20 * s, cy + 46 * s, 20 * s, 12 * s, side * 25), P.PINK, outline=o * 0.8,
                    light=False)
        c.shape(circle(cx, cy + 46 * s, 9 * s), P.PINK, outline=o * 0.8, light=False, shade=False)


BASKET_BOX = (-132, -118, 264, 250)  # around the rim's middle, handle included


def basket_picture(front):
    bx, by, bw, bh = BASKET_BOX
    c = Canvas(bw, bh)
    basket(c, -bx, -by, 1.0, front=front, back=not front)
    return c, -bx / bw, 1 + by / bh


WITCH_PARTS = {"tui": N.kShopWitchLegs, "shenti": N.kShopWitchBody, "shou1": N.kShopWitchLeftArm,
               "shou2": N.kShopWitchRightArm, "mofabang": N.kShopWitchWand, "tou": N.kShopWitchHead,
               "maozi": N.kShopWitchHat}  # the witch's bones and their pictures
BASKET_FRONT = N.kShopBasketFront
BASKET_BACK = N.kShopBasketBack
WITCH_SCALE = 0.6
WAND_ARM = -10      # her right arm, raised out to her side, the wand up
BASKET_ARM = -90    # her left arm, out to the side, holding the basket's handle
HANDLE = 82         # the handle's top above the rim's middle

# The goods in the basket, back to front: the good, where it stands from the
# rim's middle (x, y up) and its size there. Each has a small picture of its
# own, the cutlery without its card; its bone is the one of its place on the list.
IN_BASKET = [
    (N.kShopFlowers, (88, 24), 0.7),
    (N.kShopChair, (40, 22), 0.6),
    (N.kShopPlate, (-8, 16), 0.62),
    (N.kShopKnife, (-30, 6), 0.6),
    (N.kShopFork, (-14, 8), 0.6),
    (N.kShopSpoon, (2, 6), 0.6),
    (N.kShopTablecloth, (-74, -4), 0.6),
    (N.kShopGlass, (104, -2), 0.62),
    (N.kShopTeapot, (-58, -18), 0.6),
    (N.kShopCoffeeCup, (50, -18), 0.6),
]
BARE = {  # goods shown on a card on the shelves, bare in the basket
    N.kShopKnife: lambda c, x, y, s: G.knife(c, x, y, 1.7 * s),
    N.kShopFork: lambda c, x, y, s: G.fork(c, x, y, 1.7 * s),
    N.kShopSpoon: lambda c, x, y, s: G.spoon(c, x, y, 1.7 * s),
}


def place_on_list(good):
    """The place of a good's picture on the list (its node is named like it)."""
    return N.kListGoodNodes.index(good[:-len(".png")])


def in_basket_picture(good, size):
    """The good as the basket shows it, `size` times its shelf size."""
    draw, s, w, h = GOODS[good]
    draw = BARE.get(good, draw)
    cw, ch = int(w * size + 0.99) + 8, int(h * size + 0.99) + 8
    c = Canvas(cw, ch)
    draw(c, cw / 2, ch - GROUND, s * size)
    return c


def _up(p):
    return p[0], -p[1]


def _rotate(p, degrees):
    """A point of a bone's space turned by the bone's rotation (clockwise, y up)."""
    import math
    a = math.radians(-degrees)
    return p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a)


def witch_bones():
    def shown(bone_name):
        return [witch.rig_display(bone_name, WITCH_PARTS[bone_name])]
    hx, hy = _up(witch.HAT_BRIM)
    nx, ny = _up(witch.NECK)
    # The basket hangs from the hand of her left arm.
    sx, sy = _up(witch.SHOULDER_R)
    hand = _rotate(_up(witch.HAND), BASKET_ARM)
    rim = (sx + hand[0], sy + hand[1] - HANDLE)
    _, fax, fay = basket_picture(True)
    _, bax, bay = basket_picture(False)
    bones = [
        rig.bone("witch", scale=WITCH_SCALE),
        rig.bone("tui", *_up(witch.HIP), parent="witch", z=0, pictures=shown("tui")),
        rig.bone("shenti", nx, ny, parent="witch", z=1, pictures=shown("shenti")),
        rig.bone("shou1", *_up(witch.SHOULDER_L), parent="witch", z=3, rotation=WAND_ARM + 140,
                 pictures=shown("shou1")),
        rig.bone("mofabang", *_up(witch.HAND), parent="shou1", z=2, rotation=180, pictures=shown("mofabang")),
        rig.bone("tou", nx, ny, parent="witch", z=4, pictures=shown("tou")),
        rig.bone("maozi", hx - nx, hy - ny, parent="tou", z=5, rotation=-6, pictures=shown("maozi")),
        rig.bone("lanzihou", *rim, parent="witch", z=6, pictures=[(BASKET_BACK, bax, bay)]),
        rig.bone("shou2", sx, sy, parent="witch", z=7, rotation=BASKET_ARM, pictures=shown("shou2")),
        rig.bone(N.kBasketBone, *rim, parent="witch", z=30, pictures=[(BASKET_FRONT, fax, fay)]),
    ]
    for z, (good, (x, y), size) in enumerate(IN_BASKET):
        place = place_on_list(good)
        h = in_basket_picture(good, size).height
        # Anchored at the thing's standing point, a little below the rim.
        bones.append(rig.bone(N.kListBasketBones[place], x, y, parent=N.kBasketBone, z=10 + z,
                              pictures=[(N.kShopBasketGoods[place], 0.5, GROUND / h)]))
    return bones


def ease(frame, **fields):
    return (frame, dict(fields, easing="easeInOut"))


def witch_movements():
    wand = WAND_ARM + 140
    hat = _up(witch.HAT_BRIM)[1] - _up(witch.NECK)[1]
    # 0: happy, once the teapot is in the basket: she bobs and twirls her wand.
    happy = rig.movement("kaixin", 48, {
        "witch": [ease(0, y=0), ease(12, y=14), ease(20, y=0, scaleY=WITCH_SCALE * 0.94), ease(24, y=0), ease(36, y=14),
                  ease(44, y=0, scaleY=WITCH_SCALE * 0.94), (48, {"y": 0})],
        "shou1": [ease(0, rotation=wand), ease(12, rotation=wand + 30), ease(24, rotation=wand - 10),
                  ease(36, rotation=wand + 30), (48, {"rotation": wand})],
        "tou": [ease(0, rotation=0), ease(24, rotation=8), (48, {"rotation": 0})],
        "maozi": [ease(0, rotation=-6), ease(12, rotation=-14, y=hat + 4), ease(36, rotation=2), (48, {"rotation": -6})],
    }, loop=True)
    # 1: waiting for the teapot: she looks to the shelves and beckons with the wand.
    waiting = rig.movement("dengdai", 60, {
        "shou1": [ease(0, rotation=wand), ease(15, rotation=wand - 25), ease(30, rotation=wand),
                  ease(45, rotation=wand - 25), (60, {"rotation": wand})],
        "tou": [ease(0, rotation=6), ease(30, rotation=12), (60, {"rotation": 6})],
        "maozi": [ease(0, rotation=-6), ease(30, rotation=-12), (60, {"rotation": -6})],
        "mofabang": [ease(0, rotation=180), ease(15, rotation=196), ease(30, rotation=180), ease(45, rotation=196),
                     (60, {"rotation": 180})],
    }, loop=True)
    return [happy, waiting]


def jobs(ctx):
    out = [wpjobs.picture(name, good(name)) for name in GOODS]
    out += [wpjobs.picture(N.kShopWall, wall()),
            wpjobs.picture(N.kShopShelves, shelves()),
            wpjobs.picture(N.kShopList, paper_list()),
            wpjobs.picture(N.kShopListTick, tick()),
            wpjobs.picture(N.kShopCover, cover()),
            wpjobs.picture(BASKET_FRONT, basket_picture(True)[0]),
            wpjobs.picture(BASKET_BACK, basket_picture(False)[0])]
    out += [wpjobs.picture(N.kShopBasketGoods[place_on_list(g)], in_basket_picture(g, size)) for g, _, size in IN_BASKET]
    out += [wpjobs.picture(name, canvas) for name, canvas in witch.rig_pictures(WITCH_PARTS)]
    out.append(rig.armature(N.kShopWitch, witch_bones(), witch_movements()))
    return out
