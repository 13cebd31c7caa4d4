"""The kitchen itself: the wide background (work counter with the oven on
the left, the stove, a counter and the party table under a window on the
right), the fridge, the oven doors, the stove's switch and flame, the wall
ornaments and the shelf that comes out for the cookies and the tea.

The background is 2048 x 768: the game shows its left half while the cake,
the ice cream and the juice are made, and its right half (the table) the
rest of the time. Heights below are in the layout's space (y up from the
floor); `Y(y)` turns them into the picture's.
"""

import random

from cooking import names as N
from wp import jobs as wpjobs
from wp import kitchen as K
from wp import palette as P
from wp import things as T
from wp.svg import Canvas, circle, ellipse, group, path, polygon, rrect, smooth, star

W, H = 2048, 768
WALL = ("#FFEDC4", "#F5DDA8", "#FFF7E2")
CABINET = ("#A9DFCD", "#82C5AF", "#D4F2E8")
WOOD = ("#E2B483", "#C8935E", "#F4D3AE")
FLOOR = ("#C99363", "#A8744A", "#E2B889")
TILE_BLUE = ("#D6EEF8", "#B6DDEE", "#F2FAFE")
CLOTH = P.PINK

WORKTOP = 250   # top of the worktops
SHELF = 470     # top of the left wall shelf (the ingredients stand on it)
FLOOR_TOP = 60


def Y(y):
    return H - y


def cabinets(c, x0, x1):
    """Cupboards under a worktop from x0 to x1, doors with round knobs."""
    c.shape(rrect(x0, Y(WORKTOP - 14), x1 - x0, Y(FLOOR_TOP) - Y(WORKTOP - 14), 10), CABINET, depth=10)
    doors = max(1, round((x1 - x0) / 150))
    step = (x1 - x0) / doors
    for i in range(doors):
        dx = x0 + i * step
        c.shape(rrect(dx + 12, Y(WORKTOP - 40), step - 24, Y(FLOOR_TOP + 30) - Y(WORKTOP - 40), 12), CABINET,
                outline=4, light=False, depth=6)
        kx = dx + (step - 36 if i % 2 == 0 else 36)
        c.shape(circle(kx, Y(WORKTOP - 90), 8), P.YELLOW, outline=4, light=False)
    c.shape(rrect(x0 - 14, Y(WORKTOP), x1 - x0 + 28, 30, 10), WOOD, depth=6)


def tiles(c, x0, x1, y_top, y_bottom):
    size = 44
    c.shape(rrect(x0, Y(y_top), x1 - x0, Y(y_bottom) - Y(y_top), 0), P.TILE, outline=0, light=False, shade=False)
    cid = c.clip(rrect(x0, Y(y_top), x1 - x0, Y(y_bottom) - Y(y_top), 0))
    c.raw(f'<g clip-path="url(#{cid})">')
    for i, x in enumerate(range(int(x0), int(x1) + size, size)):
        for j, y in enumerate(range(int(Y(y_top)), int(Y(y_bottom)) + size, size)):
            if (i + j) % 2 == 0:
                c.fill(rrect(x + 3, y + 3, size - 6, size - 6, 6), TILE_BLUE[0])
    c.raw("</g>")
    c.line([(x0, Y(y_top)), (x1, Y(y_top))], width=5)


def wall_shelf(c, x0, x1, y):
    for bx in (x0 + 40, x1 - 40):
        c.shape(path(f"M{bx - 10},{Y(y) + 8} L{bx + 10},{Y(y) + 8} L{bx + 10},{Y(y) + 50} Z", (bx - 10, Y(y), 20, 50)),
                WOOD, outline=4, light=False)
    c.shape(rrect(x0, Y(y) - 4, x1 - x0, 18, 8), WOOD, depth=5)


def oven_tower(c):
    """A tall cupboard with the oven at working height (its doors are sprites)."""
    x0, x1 = 14, 256
    c.shape(rrect(x0, Y(720), x1 - x0, Y(FLOOR_TOP) - Y(720), 14), CABINET, depth=12)
    c.shape(rrect(x0 + 16, Y(704), x1 - x0 - 32, 150, 12), CABINET, outline=4, light=False, depth=6)
    c.shape(circle((x0 + x1) / 2, Y(640), 8), P.YELLOW, outline=4, light=False)
    # the oven: steel frame, dark cavity, a knob panel on top
    c.shape(rrect(x0 + 10, Y(540), x1 - x0 - 20, Y(290) - Y(540), 12), P.STEEL, depth=8)
    c.shape(rrect(x0 + 26, Y(505), x1 - x0 - 52, Y(302) - Y(505), 10), ("#5A3B3A", "#3E2828", "#7A5352"),
            outline=4, light=False, shade=False)
    for kx in (70, 135, 200):
        c.shape(circle(kx, Y(522), 9), P.GREY, outline=4, light=False)
    c.shape(circle(222, Y(522), 5), P.RED, outline=3, light=False, shade=False)
    for dy in (0, 1):
        y = 270 - dy * 100
        c.shape(rrect(x0 + 16, Y(y), x1 - x0 - 32, 86, 12), CABINET, outline=4, light=False, depth=6)
        c.shape(rrect((x0 + x1) / 2 - 26, Y(y) + 36, 52, 12, 6), P.YELLOW, outline=4, light=False)


def window(c, x0, y_top, w, h):
    c.shape(rrect(x0 - 14, Y(y_top) - 14, w + 28, h + 28, 18), P.WHITE, depth=6)
    c.raw(f'<rect x="{x0}" y="{Y(y_top)}" width="{w}" height="{h}" rx="10" '
          f'fill="{c.gradient([(0, "#8FD3F4"), (1, "#DDF4FF")])}"/>')
    cid = c.clip(rrect(x0, Y(y_top), w, h, 10))
    c.raw(f'<g clip-path="url(#{cid})">')
    T.cloud(c, x0 + w * 0.3, Y(y_top) + h * 0.25, 0.7)
    T.cloud(c, x0 + w * 0.78, Y(y_top) + h * 0.18, 0.5)
    T.hills(c, Y(y_top) + h * 0.78, ("#A8DD8C", "#8CC873", "#C4EBB0"), 5, 14, x0 + w + 40)
    T.tree(c, x0 + w * 0.72, Y(y_top) + h * 0.86, 0.6, ("#8FD16F", "#6FB554", "#B4E89A"))
    c.raw("</g>")
    c.outline(rrect(x0, Y(y_top), w, h, 10))
    c.line([(x0 + w / 2, Y(y_top)), (x0 + w / 2, Y(y_top) + h)], width=10, colour=P.WHITE[0])
    c.line([(x0, Y(y_top) + h / 2), (x0 + w, Y(y_top) + h / 2)], width=10, colour=P.WHITE[0])
    # curtains, tied back
    for side in (-1, 1):
        cx = x0 + (0 if side < 0 else w)
        c.shape(path(f"M{cx - side * 10},{Y(y_top) - 30} L{cx + side * 70},{Y(y_top) - 30} "
                     f"Q{cx + side * 30},{Y(y_top) + h * 0.4} {cx + side * 40},{Y(y_top) + h + 20} "
                     f"L{cx - side * 24},{Y(y_top) + h + 20} Z", (min(cx - side * 24, cx + side * 70), Y(y_top) - 30, 94, h + 50)),
                P.PINK, depth=8)
        c.shape(rrect(cx + side * 8 - 16, Y(y_top) + h * 0.55, 32, 14, 7), P.YELLOW, outline=4, light=False)
    c.shape(rrect(x0 - 40, Y(y_top) - 42, w + 80, 16, 8), WOOD, outline=5, light=False)
    c.shape(rrect(x0 - 30, Y(y_top) + h + 8, w + 60, 22, 10), WOOD, depth=6)  # the sill


def stove_body(c):
    """The range: a cooktop with one burner at working height, an oven below."""
    x0, x1 = 1046, 1296
    c.shape(rrect(x0, Y(WORKTOP + 8), x1 - x0, Y(FLOOR_TOP) - Y(WORKTOP + 8), 14), P.WHITE, depth=10)
    c.shape(rrect(x0 - 6, Y(WORKTOP + 14), x1 - x0 + 12, 26, 10), P.GREY, depth=5)
    # the burner's grate, where the pot and the cookie tin sit
    cx = (x0 + x1) / 2
    c.shape(ellipse(cx, Y(WORKTOP + 16), 74, 14), ("#5C5566", "#44404D", "#7A7385"), outline=5, light=False)
    c.outline(ellipse(cx, Y(WORKTOP + 17), 46, 8), 4)
    # front: a panel for the switch, an oven window, a handle
    c.shape(rrect(x0 + 18, Y(238), x1 - x0 - 36, 76, 12), P.GREY, outline=4, light=False, depth=5)
    c.shape(rrect(x0 + 30, Y(146), x1 - x0 - 60, 14, 7), P.GREY, outline=4, light=False)
    c.shape(rrect(x0 + 34, Y(124), x1 - x0 - 68, 48, 10), ("#5A3B3A", "#3E2828", "#7A5352"), outline=4, light=False,
            shade=False)


def table(c):
    """The party table: a pink tablecloth with a scalloped edge, on the floor."""
    x0, x1 = 1568, 2040
    for lx in (x0 + 40, x1 - 40):
        c.shape(rrect(lx - 12, Y(120), 24, Y(FLOOR_TOP - 6) - Y(120), 8), WOOD, outline=5, light=False)
    c.shape(path(f"M{x0 - 10},{Y(300)} L{x1 + 10},{Y(300)} L{x1 + 24},{Y(236)} L{x0 - 24},{Y(236)} Z",
                 (x0 - 24, Y(300), x1 - x0 + 48, 64)), ("#FFF6EE", "#F3DCD0", "#FFFFFF"), light=False, depth=6)
    edge = [f"M{x0 - 24},{Y(236)}"]
    n = 9
    for i in range(n):
        xa = x0 - 24 + (x1 - x0 + 48) * i / n
        xb = x0 - 24 + (x1 - x0 + 48) * (i + 1) / n
        edge.append(f"L{xa:.1f},{Y(120)} Q{(xa + xb) / 2:.1f},{Y(96)} {xb:.1f},{Y(120)}")
    edge.append(f"L{x1 + 24},{Y(236)} Z")
    cloth = path(" ".join(edge), (x0 - 24, Y(236), x1 - x0 + 48, Y(96) - Y(236)))
    c.shape(cloth, CLOTH, depth=10)
    cid = c.clip(cloth)
    c.raw(f'<g clip-path="url(#{cid})">')
    for i in range(12):  # gingham stripes
        x = x0 - 24 + i * 44
        c.fill(rrect(x, Y(236), 20, 140, 0), CLOTH[2], 0.55)
    c.raw("</g>")
    c.outline(cloth)


def ornaments_on_wall(c):
    """What hangs on the walls all the time: a clock and a little picture."""
    cx, cy = 620, Y(690)
    c.shape(circle(cx, cy, 40), P.WHITE, depth=6)
    c.outline(circle(cx, cy, 31), 3)
    c.line([(cx, cy), (cx, cy - 24)], width=5)
    c.line([(cx, cy), (cx + 17, cy)], width=5)
    c.shape(circle(cx, cy, 5), P.RED, outline=3, light=False, shade=False)
    c.shape(rrect(1324, Y(700), 130, 100, 10), P.YELLOW, depth=5)
    c.shape(rrect(1336, Y(688), 106, 76, 6), P.WHITE, outline=4, light=False, shade=False)
    T.cake(c, 1389, Y(612), 0.42)
    T.sparkle(c, 1420, Y(670), 8)


def background():
    c = Canvas(W, H)
    c.shape(rrect(-20, -20, W + 40, H + 40, 0), WALL, outline=0, light=False, shade=False)
    rng = random.Random(8)
    for _ in range(70):  # a soft dotted wallpaper
        x, y = rng.uniform(0, W), rng.uniform(0, Y(SHELF + 40))
        c.fill(circle(x, y, 5), WALL[2], 0.9)
    c.shape(rrect(-20, Y(760), W + 40, 24, 0), WOOD, outline=5, light=False)  # cornice
    c.shape(rrect(-20, Y(FLOOR_TOP), W + 40, FLOOR_TOP + 20, 0), FLOOR, outline=5, light=False, depth=6)
    for x in range(0, W, 128):
        c.line([(x, Y(FLOOR_TOP) + 4), (x - 30, H)], width=3, colour=FLOOR[1])
    # left: tiles, counter, shelf, oven
    tiles(c, 256, 830, SHELF - 10, WORKTOP)
    cabinets(c, 262, 826)
    wall_shelf(c, 276, 806, SHELF)
    oven_tower(c)
    # right: stove, counter, the window and the table
    tiles(c, 1040, 1566, SHELF - 10, WORKTOP)
    stove_body(c)
    cabinets(c, 1304, 1556)
    wall_shelf(c, 1318, 1548, SHELF)
    window(c, 1640, 716, 330, 250)
    table(c)
    ornaments_on_wall(c)
    return c


# --- the fridge ---------------------------------------------------------------------------------

FRIDGE_W, FRIDGE_H = 250, 700
FRIDGE_BODY = ("#F4FBFF", "#CFE3EE", "#FFFFFF")


def _fridge_body(c):
    c.shape(rrect(8, 12, 180, 680, 26), FRIDGE_BODY, depth=12)
    c.line([(12, 230), (184, 230)], width=5)


def fridge_closed():
    c = Canvas(FRIDGE_W, FRIDGE_H)
    _fridge_body(c)
    for y0, y1 in ((60, 190), (270, 430)):
        c.shape(rrect(156, y0, 16, y1 - y0, 8), P.GREY, outline=4, light=False)
    # magnets and a child's drawing
    c.shape(star(60, 90, 20, 9), P.YELLOW, outline=4)
    c.shape(path("M100,120 C100,104 124,104 124,120 C124,136 100,146 100,150 C100,146 76,136 76,120 C76,104 100,104 100,120 Z",
                 (76, 104, 48, 46)), P.RED, outline=4)
    c.shape(rrect(36, 300, 96, 120, 6), P.WHITE, outline=4, light=False, shade=False)
    T.cake(c, 84, 396, 0.5)
    c.shape(circle(84, 306, 7), P.BLUE, outline=3, light=False, shade=False)
    c.shape(rrect(30, 560, 126, 22, 11), P.GREY, outline=4, light=False)
    return c


def fridge_open():
    """The fridge with its lower door open: shelves, a light, the door swung right."""
    c = Canvas(FRIDGE_W, FRIDGE_H)
    _fridge_body(c)
    c.shape(rrect(156, 60, 16, 130, 8), P.GREY, outline=4, light=False)
    c.shape(rrect(22, 244, 152, 436, 16), ("#E3F4FB", "#BFE0EE", "#FFFFFF"), outline=5, light=False, depth=10)
    c.fill(ellipse(98, 262, 40, 10), "#FFF7C8")
    for y in (370, 500, 610):
        c.shape(rrect(26, y, 144, 10, 5), ("#FFFFFF", "#D9ECF4", "#FFFFFF"), outline=4, light=False, shade=False)
    # a few things on the shelves
    K.bottle(c, 50, 368, 30, 80, None, cap=P.RED, fill=(P.MILK[0], P.MILK[1]))
    K.jar(c, 148, 368, 38, 52, P.RED, lid=P.YELLOW)
    c.shape(ellipse(120, 604, 36, 18), P.GREEN, outline=4)
    K.strawberry(c, 60, 590, 12, -10)
    K.strawberry(c, 84, 594, 11, 15)
    # the open door, seen from its edge, with its bottle racks
    c.shape(polygon([(188, 240), (244, 262), (244, 670), (188, 690)]), FRIDGE_BODY, depth=8)
    for y in (360, 480, 600):
        c.line([(194, y), (240, y + 10)], width=4)
    return c


# --- the oven doors ---------------------------------------------------------------------------------

DOOR_W, DOOR_H = 214, 206


def oven_closed():
    c = Canvas(DOOR_W, DOOR_H)
    c.shape(rrect(6, 6, 202, 194, 16), P.STEEL, depth=8)
    c.shape(rrect(28, 40, 158, 120, 14), ("#6A4A48", "#4E3534", "#8A6664"), outline=5, light=False, shade=False)
    c.fill(rrect(44, 52, 60, 14, 7), "#8A6664", 0.8)
    c.shape(rrect(40, 16, 134, 14, 7), P.GREY, outline=4, light=False)
    return c


def oven_open():
    """The oven open: the glowing inside with a rack, the door folded down."""
    c = Canvas(DOOR_W, DOOR_H)
    c.shape(rrect(6, 6, 202, 160, 14), ("#7A4E3A", "#5E3A2A", "#A06A4E"), depth=6)
    c.fill(rrect(20, 16, 174, 10, 5), "#FFB061")
    c.fill(rrect(20, 26, 174, 4, 2), "#FFD9A0")
    for y in (92, 150):
        c.line([(14, y), (200, y)], width=5, colour=P.GREY[1])
    c.shape(polygon([(6, 160), (208, 160), (214, 200), (0, 200)]), P.STEEL, light=False, depth=4)
    c.shape(rrect(40, 182, 134, 10, 5), P.GREY, outline=4, light=False)
    return c


# --- the stove's switch and flame -------------------------------------------------------------

def switch(on):
    c = Canvas(76, 76)
    c.shape(circle(38, 38, 30), P.WHITE, depth=5)
    c.raw(f'<g transform="rotate({90 if on else 0} 38 38)">')
    c.shape(rrect(31, 12, 14, 52, 7), P.RED if on else P.GREY, outline=4, light=False)
    c.raw("</g>")
    if on:
        c.shape(circle(64, 12, 7), P.ORANGE, outline=3, light=False, shade=False)
    return c


def flame(frame):
    c = Canvas(170, 70)
    K.flame(c, 85, 62, 140, 52, frame)
    return c


# --- ornaments -------------------------------------------------------------------------------------

def utensil_rail():
    """Left wall: a rail with a ladle, a whisk, a spatula and a little pan."""
    c = Canvas(280, 170)
    c.shape(rrect(10, 14, 260, 14, 7), P.GREY, outline=5, light=False)
    for x in (40, 100, 160, 226):
        c.line([(x, 24), (x, 40)], width=4)
    c.shape(circle(40, 136, 22), P.STEEL, depth=4)
    c.shape(rrect(35, 40, 10, 80, 5), P.STEEL, outline=4, light=False)
    c.shape(path("M100,150 Q76,110 92,70 L100,44 L108,70 Q124,110 100,150 Z", (76, 44, 48, 106)), P.STEEL, outline=4,
            light=False, shade=False)
    for dx in (-8, 0, 8):
        c.curve(f"M100,50 Q{100 + dx * 3},110 100,148", width=3)
    c.shape(rrect(152, 40, 16, 70, 6), P.RED, outline=4, light=False)
    c.shape(rrect(140, 104, 40, 48, 10), P.STEEL, outline=4, light=False)
    c.shape(rrect(221, 40, 10, 40, 5), WOOD, outline=4, light=False)
    c.shape(ellipse(226, 116, 40, 36), P.ORANGE, depth=5)
    c.shape(ellipse(226, 116, 26, 22), P.ORANGE, outline=4, light=False, shade=False)
    return c


def pan_rail():
    """Right wall: a rail with two pans and an oven glove."""
    c = Canvas(240, 170)
    c.shape(rrect(8, 14, 224, 14, 7), P.GREY, outline=5, light=False)
    c.shape(rrect(48, 30, 12, 50, 6), WOOD, outline=4, light=False)
    c.shape(circle(54, 116, 42), P.RED, depth=6)
    c.shape(circle(54, 116, 28), P.RED, outline=4, light=False, shade=False)
    c.shape(rrect(118, 30, 10, 40, 5), WOOD, outline=4, light=False)
    c.shape(circle(123, 102, 32), P.BLUE, depth=5)
    c.shape(path("M180,40 L214,40 L214,120 Q214,150 192,150 Q170,150 170,120 L170,96 Q156,90 160,76 Q168,66 180,74 Z",
                 (156, 40, 58, 110)), P.YELLOW, depth=6)
    c.line([(180, 40), (214, 40)], width=8, colour=P.RED[0])
    return c


def microwave(colours):
    c = Canvas(200, 132)
    c.shape(rrect(6, 8, 188, 114, 16), colours, depth=8)
    c.shape(rrect(20, 22, 120, 86, 10), ("#5D6A7A", "#46505E", "#7F8C9C"), outline=5, light=False, shade=False)
    c.fill(rrect(30, 30, 40, 10, 5), "#8F9CAC")
    for i, y in enumerate((36, 64, 92)):
        c.shape(circle(166, y, 9), P.WHITE, outline=4, light=False, shade=False)
    c.shape(rrect(20, 118, 16, 10, 4), P.GREY, outline=3, light=False, shade=False)
    c.shape(rrect(164, 118, 16, 10, 4), P.GREY, outline=3, light=False, shade=False)
    return c


def shelf_board():
    """The long shelf the cookies' and the tea's things stand on."""
    c = Canvas(520, 64)
    for bx in (40, 480):
        c.shape(path(f"M{bx - 10},24 L{bx + 10},24 L{bx + 10},60 Z", (bx - 10, 24, 20, 36)), WOOD, outline=4,
                light=False)
    c.shape(rrect(6, 10, 508, 20, 9), WOOD, depth=5)
    return c


def jobs(ctx):
    return [
        wpjobs.picture(N.kFridgeClosedPicture, fridge_closed()),
        wpjobs.picture(N.kFridgeOpenPicture, fridge_open()),
        wpjobs.picture(N.kOvenClosedPicture, oven_closed()),
        wpjobs.picture(N.kOvenOpenPicture, oven_open()),
        wpjobs.picture(N.kStoveSwitchPicture, switch(False)),
        wpjobs.picture(N.kStoveSwitchOnPicture, switch(True)),
        wpjobs.picture(N.kUtensilRailPicture, utensil_rail()),
        wpjobs.picture(N.kPanRailPicture, pan_rail()),
        wpjobs.picture(N.kMicrowaveLeftPicture, microwave(CABINET)),
        wpjobs.picture(N.kMicrowaveRightPicture, microwave(P.PINK)),
        wpjobs.picture(N.kKitchenShelfPicture, shelf_board()),
    ] + [wpjobs.picture(name, flame(frame)) for frame, name in zip((4, 5, 6), N.kFlameFrames)]
