"""Kitchenware and ingredients, drawn once in the house style.

Every function draws into a Canvas around a given point, in SVG space (y
grows downwards). Containers stand on (cx, bottom); things that lie or
float are centred on (cx, cy). Sizes are in canvas pixels.
"""

import math
import random

from wp import palette as P
from wp.svg import circle, ellipse, group, path, polygon, rrect, smooth, star


def _f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


# --- simple solids -------------------------------------------------------------

def cylinder(c, cx, bottom, w, h, colours, top=None, outline=P.OUTLINE):
    """An upright cylinder (jar, can, cup): body and a top ellipse."""
    ry = w * 0.16
    body = path(f"M{_f(cx - w / 2)},{_f(bottom - h)} L{_f(cx - w / 2)},{_f(bottom - ry)} "
                f"A{_f(w / 2)},{_f(ry)} 0 0 0 {_f(cx + w / 2)},{_f(bottom - ry)} "
                f"L{_f(cx + w / 2)},{_f(bottom - h)} Z", (cx - w / 2, bottom - h, w, h))
    c.shape(body, colours, outline=outline)
    c.shape(ellipse(cx, bottom - h, w / 2, ry), top or colours, outline=outline, light=False, shade=False)


def label(c, cx, cy, w, h, colours=P.CREAM, outline=4):
    c.shape(rrect(cx - w / 2, cy - h / 2, w, h, min(w, h) * 0.3), colours, outline=outline, light=False, depth=3)


def drop(c, cx, cy, r, colours):
    """A tear drop pointing up (milk, water, cream signs)."""
    c.shape(path(f"M{_f(cx)},{_f(cy - r * 1.6)} Q{_f(cx + r * 1.1)},{_f(cy - r * 0.2)} {_f(cx + r)},{_f(cy + r * 0.2)} "
                 f"A{_f(r)},{_f(r)} 0 0 1 {_f(cx - r)},{_f(cy + r * 0.2)} Q{_f(cx - r * 1.1)},{_f(cy - r * 0.2)} "
                 f"{_f(cx)},{_f(cy - r * 1.6)} Z", (cx - r, cy - r * 1.6, 2 * r, r * 2.6)), colours, outline=3)


# --- ingredients -------------------------------------------------------------------

def egg(c, cx, cy, r, colours=P.EGG):
    c.shape(path(f"M{_f(cx)},{_f(cy - r * 1.3)} C{_f(cx + r * 0.9)},{_f(cy - r * 1.3)} {_f(cx + r)},{_f(cy + r)} "
                 f"{_f(cx)},{_f(cy + r)} C{_f(cx - r)},{_f(cy + r)} {_f(cx - r * 0.9)},{_f(cy - r * 1.3)} "
                 f"{_f(cx)},{_f(cy - r * 1.3)} Z", (cx - r, cy - r * 1.3, 2 * r, r * 2.3)), colours, outline=5)


def yolk(c, cx, cy, r):
    c.shape(ellipse(cx, cy, r * 1.6, r * 0.9), P.WHITE, outline=4, light=False, depth=3)
    c.shape(circle(cx + r * 0.15, cy - r * 0.15, r * 0.62), P.ORANGE, outline=4, depth=3)


def butter(c, cx, cy, w, h):
    """A block of butter seen from the front and a little from above."""
    top = h * 0.35
    c.shape(polygon([(cx - w / 2, cy - h / 2 + top), (cx - w / 2 + top, cy - h / 2), (cx + w / 2, cy - h / 2),
                     (cx + w / 2 - top, cy - h / 2 + top)]), P.BUTTER, outline=4, light=False, shade=False)
    c.shape(rrect(cx - w / 2, cy - h / 2 + top, w - top, h - top, 4), P.BUTTER, outline=4)
    c.shape(polygon([(cx + w / 2 - top, cy - h / 2 + top), (cx + w / 2, cy - h / 2), (cx + w / 2, cy + h / 2 - top),
                     (cx + w / 2 - top, cy + h / 2)]), (P.BUTTER[1], P.BUTTER[1], P.BUTTER[0]), outline=4,
            light=False, shade=False)


def heap(c, cx, cy, w, h, colours, seed=1, specks=None):
    """A soft heap of powder (flour, sugar, cocoa)."""
    rng = random.Random(seed)
    pts = [(cx - w / 2, cy + h * 0.3)]
    for i in range(1, 6):
        t = i / 6
        bump = math.sin(t * math.pi) * h * (0.85 + rng.uniform(-0.15, 0.15))
        pts.append((cx - w / 2 + w * t, cy + h * 0.3 - bump))
    pts.append((cx + w / 2, cy + h * 0.3))
    pts.append((cx, cy + h * 0.45))
    c.shape(smooth(pts), colours, outline=4, depth=3)
    if specks:
        for _ in range(int(w / 6)):
            x, y = cx + rng.uniform(-w * 0.35, w * 0.35), cy + rng.uniform(-h * 0.3, h * 0.25)
            c.fill(circle(x, y, rng.uniform(1.2, 2.4)), specks)


def strawberry(c, cx, cy, r, turn=0):
    c.raw(f'<g transform="rotate({_f(turn)} {_f(cx)} {_f(cy)})">')
    c.shape(path(f"M{_f(cx - r)},{_f(cy - r * 0.5)} Q{_f(cx)},{_f(cy - r * 0.9)} {_f(cx + r)},{_f(cy - r * 0.5)} "
                 f"Q{_f(cx + r * 0.9)},{_f(cy + r * 0.8)} {_f(cx)},{_f(cy + r * 1.2)} "
                 f"Q{_f(cx - r * 0.9)},{_f(cy + r * 0.8)} {_f(cx - r)},{_f(cy - r * 0.5)} Z",
                 (cx - r, cy - r * 0.9, 2 * r, r * 2.1)), P.RED, outline=4, depth=3)
    for dx, dy in ((-0.4, -0.1), (0.35, -0.05), (0, 0.3), (-0.25, 0.6), (0.3, 0.55)):
        c.fill(ellipse(cx + dx * r, cy + dy * r, r * 0.07, r * 0.11), P.YELLOW[2])
    c.shape(star(cx, cy - r * 0.62, r * 0.55, r * 0.22, 5), P.GREEN, outline=3, light=False, shade=False)
    c.raw("</g>")


def kiwi(c, cx, cy, r):
    c.shape(circle(cx, cy, r), ("#9BD66E", "#7BB64E", "#C7EEA8"), outline=4, light=False, depth=2)
    c.fill(circle(cx, cy, r * 0.36), "#F4FBE8")
    for i in range(8):
        a = i * math.pi / 4
        c.fill(ellipse(cx + math.cos(a) * r * 0.56, cy + math.sin(a) * r * 0.56, r * 0.07, r * 0.12, math.degrees(a) + 90),
               P.OUTLINE_COLOUR)


def blueberry(c, cx, cy, r):
    c.shape(circle(cx, cy, r), ("#5B6FD6", "#3F4FA8", "#94A3F0"), outline=3, depth=2)
    c.fill(star(cx, cy - r * 0.45, r * 0.3, r * 0.12, 5), "#2E3A80")


def red_bean(c, cx, cy, r, turn=0):
    c.shape(ellipse(cx, cy, r, r * 0.7, turn), ("#B8424A", "#8E2E36", "#E07A80"), outline=3, depth=2)


def chocolate_piece(c, cx, cy, s, turn=0):
    c.raw(f'<g transform="rotate({_f(turn)} {_f(cx)} {_f(cy)})">')
    c.shape(rrect(cx - s / 2, cy - s / 2, s, s, s * 0.18), P.CHOCOLATE, outline=3, depth=s * 0.14)
    c.line([(cx - s * 0.05, cy - s * 0.4), (cx - s * 0.05, cy + s * 0.4)], width=2, colour=P.CHOCOLATE[1])
    c.raw("</g>")


def chocolate_curl(c, cx, cy, s, turn=0):
    c.raw(f'<g transform="rotate({_f(turn)} {_f(cx)} {_f(cy)})">')
    c.shape(rrect(cx - s * 0.7, cy - s * 0.22, s * 1.4, s * 0.44, s * 0.22), P.CHOCOLATE, outline=3, depth=s * 0.1)
    c.curve(f"M{_f(cx - s * 0.45)},{_f(cy)} q{_f(s * 0.22)},{_f(-s * 0.18)} {_f(s * 0.45)},0 "
            f"t{_f(s * 0.45)},0", width=2, colour=P.CHOCOLATE[2])
    c.raw("</g>")


# --- containers ----------------------------------------------------------------------

def paper_bag(c, cx, bottom, w, h, colours, sign=None):
    """A paper bag with a folded top; `sign(c, x, y, r)` draws its picture label."""
    fold = h * 0.2
    c.shape(path(f"M{_f(cx - w / 2)},{_f(bottom - h + fold)} L{_f(cx - w / 2 + 4)},{_f(bottom - 6)} "
                 f"Q{_f(cx - w / 2 + 6)},{_f(bottom)} {_f(cx - w / 2 + 14)},{_f(bottom)} L{_f(cx + w / 2 - 14)},{_f(bottom)} "
                 f"Q{_f(cx + w / 2 - 6)},{_f(bottom)} {_f(cx + w / 2 - 4)},{_f(bottom - 6)} "
                 f"L{_f(cx + w / 2)},{_f(bottom - h + fold)} Z", (cx - w / 2, bottom - h + fold, w, h - fold)), colours)
    c.shape(path(f"M{_f(cx - w / 2 - 2)},{_f(bottom - h + fold + 4)} L{_f(cx - w / 2 + 6)},{_f(bottom - h)} "
                 f"L{_f(cx + w / 2 - 6)},{_f(bottom - h)} L{_f(cx + w / 2 + 2)},{_f(bottom - h + fold + 4)} Z",
                 (cx - w / 2 - 2, bottom - h, w + 4, fold + 4)), (colours[1], colours[1], colours[0]), light=False,
            shade=False)
    for i in range(3):
        x = cx - w * 0.25 + i * w * 0.25
        c.line([(x, bottom - h + 4), (x - 3, bottom - h + fold)], width=3)
    if sign:
        label(c, cx, bottom - h * 0.42, w * 0.66, h * 0.42)
        sign(c, cx, bottom - h * 0.42, min(w, h) * 0.18)


def carton(c, cx, bottom, w, h, colours, sign=None):
    """A gable-topped carton (milk, cream)."""
    roof = w * 0.5
    c.shape(rrect(cx - w / 2, bottom - h + roof, w, h - roof, 8), colours)
    c.shape(polygon([(cx - w / 2, bottom - h + roof + 2), (cx - w / 2 + 8, bottom - h + 14), (cx + w / 2 - 8, bottom - h + 14),
                     (cx + w / 2, bottom - h + roof + 2)]), P.WHITE, outline=5, light=False, depth=4)
    c.shape(rrect(cx - w * 0.3, bottom - h, w * 0.6, 16, 5), P.WHITE, outline=5, light=False, shade=False)
    if sign:
        label(c, cx, bottom - (h - roof) * 0.48, w * 0.72, (h - roof) * 0.5, P.WHITE)
        sign(c, cx, bottom - (h - roof) * 0.48, w * 0.18)


def bottle(c, cx, bottom, w, h, colours, cap=P.BLUE, fill=None):
    """A round-shouldered bottle; `fill` paints its contents up to 70 %."""
    neck = w * 0.36
    shoulder = bottom - h * 0.62
    body = path(f"M{_f(cx - neck / 2)},{_f(bottom - h + 14)} L{_f(cx - neck / 2)},{_f(shoulder - w * 0.2)} "
                f"Q{_f(cx - w / 2)},{_f(shoulder - w * 0.1)} {_f(cx - w / 2)},{_f(shoulder + w * 0.3)} "
                f"L{_f(cx - w / 2)},{_f(bottom - 10)} Q{_f(cx - w / 2)},{_f(bottom)} {_f(cx - w / 2 + 10)},{_f(bottom)} "
                f"L{_f(cx + w / 2 - 10)},{_f(bottom)} Q{_f(cx + w / 2)},{_f(bottom)} {_f(cx + w / 2)},{_f(bottom - 10)} "
                f"L{_f(cx + w / 2)},{_f(shoulder + w * 0.3)} Q{_f(cx + w / 2)},{_f(shoulder - w * 0.1)} "
                f"{_f(cx + neck / 2)},{_f(shoulder - w * 0.2)} L{_f(cx + neck / 2)},{_f(bottom - h + 14)} Z",
                (cx - w / 2, bottom - h + 14, w, h - 14))
    c.shape(body, ("#E6F6FD", "#C3E4F3", "#FFFFFF"))
    if fill:
        cid = c.clip(body)
        c.raw(f'<g clip-path="url(#{cid})">')
        c.fill(rrect(cx - w, shoulder + w * 0.05, w * 2, h, 0), fill[0])
        c.fill(rrect(cx + w * 0.18, shoulder + w * 0.05, w, h, 0), fill[1])
        c.raw("</g>")
        c.outline(body)
    c.shape(rrect(cx - neck / 2 - 4, bottom - h, neck + 8, 18, 6), cap, outline=5, light=False)


def jar(c, cx, bottom, w, h, colours, lid=P.RED, sign=None):
    """A round jar with a lid (cocoa, jam)."""
    c.shape(rrect(cx - w / 2, bottom - h + 18, w, h - 18, w * 0.28), colours)
    c.shape(rrect(cx - w / 2 + 6, bottom - h, w - 12, 24, 8), lid, outline=5, light=False)
    if sign:
        label(c, cx, bottom - (h - 18) * 0.45, w * 0.7, (h - 18) * 0.46)
        sign(c, cx, bottom - (h - 18) * 0.45, w * 0.17)


def tin_can(c, cx, bottom, w, h, colours, sign=None):
    """A short can (condensed milk)."""
    cylinder(c, cx, bottom, w, h, colours, top=P.STEEL)
    c.shape(ellipse(cx, bottom - h, w * 0.32, w * 0.08), P.STEEL, outline=3, light=False, shade=False)
    if sign:
        label(c, cx, bottom - h * 0.42, w * 0.76, h * 0.44, P.WHITE)
        sign(c, cx, bottom - h * 0.42, w * 0.16)


def bowl(c, cx, rim, w, depth, colours=P.BLUE, inside=None, outline=P.OUTLINE):
    """A mixing bowl whose rim is the ellipse at height `rim`; `inside(c)`
    draws what lies in it, clipped to the opening."""
    ry = w * 0.16
    opening = ellipse(cx, rim, w / 2, ry)
    c.shape(ellipse(cx, rim, w / 2, ry), (colours[1], colours[1], colours[1]), outline=outline, light=False,
            shade=False)
    c.fill(ellipse(cx, rim + ry * 0.25, w / 2 - 10, ry - 6), P.WHITE[1])
    if inside:
        cid = c.clip(ellipse(cx, rim + 2, w / 2 - 6, ry - 3))
        c.raw(f'<g clip-path="url(#{cid})">')
        inside(c)
        c.raw("</g>")
    body = path(f"M{_f(cx - w / 2)},{_f(rim)} A{_f(w / 2)},{_f(ry)} 0 0 0 {_f(cx + w / 2)},{_f(rim)} "
                f"Q{_f(cx + w / 2)},{_f(rim + depth)} {_f(cx + w * 0.2)},{_f(rim + depth)} "
                f"L{_f(cx - w * 0.2)},{_f(rim + depth)} Q{_f(cx - w / 2)},{_f(rim + depth)} {_f(cx - w / 2)},{_f(rim)} Z",
                (cx - w / 2, rim, w, depth))
    c.shape(body, colours, outline=outline)
    c.shape(rrect(cx - w * 0.16, rim + depth - 6, w * 0.32, 12, 6), colours, outline=4, light=False, shade=False)
    c.outline(opening, outline)
    for i in range(4):  # little dots on the outside
        a = 0.3 + i * 0.14
        c.fill(circle(cx - w / 2 + w * a + w * 0.06, rim + ry + depth * 0.22, 4), colours[2])
    return opening


def dish(c, cx, cy, w, colours=P.WHITE, rim=P.BLUE):
    """A flat round plate seen from the front and above."""
    h = w * 0.28
    c.shape(ellipse(cx, cy + 4, w / 2, h / 2), (colours[1], colours[1], colours[1]), outline=5, light=False,
            shade=False)
    c.shape(ellipse(cx, cy, w / 2, h / 2), colours, outline=5, light=False, depth=5)
    c.outline(ellipse(cx, cy - 1, w / 2 - 12, h / 2 - 6), 3)
    c.curve(f"M{_f(cx - w / 2 + 8)},{_f(cy + 4)} A{_f(w / 2 - 8)},{_f(h / 2 - 3)} 0 0 0 {_f(cx + w / 2 - 8)},{_f(cy + 4)}",
            width=3, colour=rim[0])


def round_tin(c, cx, bottom, w, h, colours=P.STEEL, filling=None):
    """A round cake tin, open at the top; `filling(c)` is clipped to it."""
    ry = w * 0.15
    c.shape(ellipse(cx, bottom - h, w / 2, ry), (colours[1], colours[1], colours[1]), outline=5, light=False,
            shade=False)
    c.fill(ellipse(cx, bottom - h + 3, w / 2 - 8, ry - 5), "#8B96A6")
    if filling:
        cid = c.clip(ellipse(cx, bottom - h + 2, w / 2 - 6, ry - 3))
        c.raw(f'<g clip-path="url(#{cid})">')
        filling(c)
        c.raw("</g>")
    body = path(f"M{_f(cx - w / 2)},{_f(bottom - h)} A{_f(w / 2)},{_f(ry)} 0 0 0 {_f(cx + w / 2)},{_f(bottom - h)} "
                f"L{_f(cx + w / 2)},{_f(bottom - ry)} A{_f(w / 2)},{_f(ry)} 0 0 1 {_f(cx - w / 2)},{_f(bottom - ry)} Z",
                (cx - w / 2, bottom - h, w, h))
    c.shape(body, colours)
    c.outline(ellipse(cx, bottom - h, w / 2, ry), 5)
    for dx in (-0.3, 0, 0.3):
        c.line([(cx + dx * w, bottom - h + ry + 10), (cx + dx * w, bottom - ry * 0.4 - 4)], width=3,
               colour=colours[1])


def basket(c, cx, bottom, w, h, colours=P.BROWN):
    """A woven basket open at the top (things in it stand behind its front)."""
    body = path(f"M{_f(cx - w / 2)},{_f(bottom - h)} L{_f(cx + w / 2)},{_f(bottom - h)} "
                f"L{_f(cx + w / 2 - 12)},{_f(bottom - 8)} Q{_f(cx + w / 2 - 14)},{_f(bottom)} {_f(cx + w / 2 - 24)},{_f(bottom)} "
                f"L{_f(cx - w / 2 + 24)},{_f(bottom)} Q{_f(cx - w / 2 + 14)},{_f(bottom)} {_f(cx - w / 2 + 12)},{_f(bottom - 8)} Z",
                (cx - w / 2, bottom - h, w, h))
    c.shape(body, colours)
    cid = c.clip(body)
    c.raw(f'<g clip-path="url(#{cid})">')
    for i in range(1, 4):
        y = bottom - h + i * h / 4
        c.line([(cx - w / 2, y), (cx + w / 2, y)], width=3, colour=colours[1])
    for i in range(9):
        x = cx - w / 2 + i * w / 8
        for j in range(4):
            y = bottom - h + j * h / 4 + h / 8
            c.fill(ellipse(x + (w / 16 if j % 2 else 0), y, w / 22, h / 12), colours[2], 0.7)
    c.raw("</g>")
    c.outline(body)
    c.shape(rrect(cx - w / 2 - 6, bottom - h - 8, w + 12, 16, 8), colours, outline=5, light=False)


def tray(c, cx, cy, w, h=16):
    """A flat oven tray with two handles."""
    for dx in (-1, 1):
        c.shape(rrect(cx + dx * (w / 2 + 2) - 10, cy - 8, 20, 16, 8), P.STEEL, outline=4, light=False)
    c.shape(rrect(cx - w / 2, cy - h / 2, w, h, 6), P.STEEL, depth=4)


def spatula(c, x0, y0, x1, y1, blade=0.55, width=30, handle=P.RED):
    """A palette knife from its blade tip (x0, y0) to the end of its handle."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(dy, dx))
    c.raw(f'<g transform="translate({_f(x0)} {_f(y0)}) rotate({_f(angle)})">')
    bl = length * blade
    c.shape(path(f"M0,{_f(-width * 0.35)} Q0,{_f(-width / 2)} {_f(width * 0.5)},{_f(-width / 2)} L{_f(bl)},{_f(-width * 0.3)} "
                 f"L{_f(bl)},{_f(width * 0.3)} L{_f(width * 0.5)},{_f(width / 2)} Q0,{_f(width / 2)} 0,{_f(width * 0.35)} Z",
                 (0, -width / 2, bl, width)), P.STEEL, depth=4)
    c.shape(rrect(bl - 4, -width * 0.32, length - bl + 4, width * 0.64, width * 0.32), handle)
    c.shape(circle(length - width * 0.45, 0, width * 0.1), P.WHITE, outline=3, light=False, shade=False)
    c.raw("</g>")


# --- flows -----------------------------------------------------------------------------

def stream(c, points, width, colours, frame=0, drops=True, seed=3):
    """A falling stream along `points`; frames differ by where the drops are."""
    d = "M" + " L".join(f"{_f(x)},{_f(y)}" for x, y in points)
    c.raw(f'<path d="{d}" fill="none" stroke="{P.OUTLINE_COLOUR}" stroke-width="{_f(width + 8)}" '
          f'stroke-linecap="round" stroke-linejoin="round"/>')
    c.raw(f'<path d="{d}" fill="none" stroke="{colours[0]}" stroke-width="{_f(width)}" '
          f'stroke-linecap="round" stroke-linejoin="round"/>')
    c.raw(f'<path d="{d}" fill="none" stroke="{colours[2]}" stroke-width="{_f(max(2.0, width * 0.22))}" '
          f'stroke-linecap="round" stroke-dasharray="{_f(width * 0.8)} {_f(width * 1.4)}" '
          f'stroke-dashoffset="{_f(frame * width * 1.1)}"/>')
    if drops:
        rng = random.Random(seed + frame * 17)
        (x0, y0), (x1, y1) = points[-2], points[-1]
        for _ in range(4):
            t = rng.uniform(0.2, 1.0)
            x = x0 + (x1 - x0) * t + rng.uniform(-width * 1.3, width * 1.3)
            y = y0 + (y1 - y0) * t + rng.uniform(-4, 4)
            c.shape(circle(x, y, rng.uniform(width * 0.18, width * 0.3)), colours, outline=3, light=False,
                    shade=False)


def powder(c, points, width, colours, frame=0, seed=5):
    """Powder falling in a loose cloud of grains along `points`."""
    rng = random.Random(seed + frame * 31)
    (x0, y0), (x1, y1) = points[0], points[-1]
    for i in range(60):
        t = (i / 60 + frame * 0.013) % 1.0
        x = x0 + (x1 - x0) * t + rng.uniform(-width / 2, width / 2) * (0.6 + t)
        y = y0 + (y1 - y0) * t + rng.uniform(-3, 3)
        r = rng.uniform(2.5, 4.5)
        c.fill(circle(x, y, r + 1.5), P.OUTLINE_COLOUR, 0.55)
        c.fill(circle(x, y, r), colours[0])


def flame(c, cx, bottom, w, h, frame=0):
    """A ring of gas flames, flickering by frame."""
    rng = random.Random(7 + frame)
    n = 7
    for i in range(n):
        x = cx - w / 2 + w * (i + 0.5) / n
        fh = h * (0.7 + 0.3 * math.sin(i * 1.7 + frame * 2.1)) * rng.uniform(0.85, 1.0)
        fw = w / n * 0.9
        outer = path(f"M{_f(x - fw / 2)},{_f(bottom)} Q{_f(x - fw / 2)},{_f(bottom - fh * 0.6)} {_f(x)},{_f(bottom - fh)} "
                     f"Q{_f(x + fw / 2)},{_f(bottom - fh * 0.6)} {_f(x + fw / 2)},{_f(bottom)} Z",
                     (x - fw / 2, bottom - fh, fw, fh))
        c.shape(outer, ("#5BB6F5", "#3A8ED0", "#BDE6FF"), outline=3, light=False, depth=2)
        inner = path(f"M{_f(x - fw / 4)},{_f(bottom)} Q{_f(x - fw / 4)},{_f(bottom - fh * 0.35)} {_f(x)},{_f(bottom - fh * 0.55)} "
                     f"Q{_f(x + fw / 4)},{_f(bottom - fh * 0.35)} {_f(x + fw / 4)},{_f(bottom)} Z",
                     (x - fw / 4, bottom - fh * 0.55, fw / 2, fh * 0.55))
        c.fill(inner, "#FFF0A0")


def cookie_shape(c, cx, cy, r, shape=0, colours=P.SPONGE):
    """A baked cookie: 0 round and scalloped, 1 a heart, 2 a star."""
    if shape == 1:
        g = path(f"M{_f(cx)},{_f(cy - r * 0.45)} C{_f(cx)},{_f(cy - r * 1.1)} {_f(cx + r * 1.1)},{_f(cy - r * 1.0)} "
                 f"{_f(cx + r)},{_f(cy - r * 0.2)} C{_f(cx + r * 0.9)},{_f(cy + r * 0.4)} {_f(cx + r * 0.2)},{_f(cy + r * 0.7)} "
                 f"{_f(cx)},{_f(cy + r)} C{_f(cx - r * 0.2)},{_f(cy + r * 0.7)} {_f(cx - r * 0.9)},{_f(cy + r * 0.4)} "
                 f"{_f(cx - r)},{_f(cy - r * 0.2)} C{_f(cx - r * 1.1)},{_f(cy - r * 1.0)} {_f(cx)},{_f(cy - r * 1.1)} "
                 f"{_f(cx)},{_f(cy - r * 0.45)} Z", (cx - r * 1.1, cy - r * 1.1, r * 2.2, r * 2.1))
    elif shape == 2:
        g = star(cx, cy, r * 1.1, r * 0.6, 5)
    else:
        pts = []
        for i in range(24):
            a = math.radians(i * 15)
            rr = r * (1.0 if i % 2 == 0 else 0.9)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.8))
        g = smooth(pts)
    c.shape(g, colours, outline=4, depth=max(2.0, r * 0.12))
    rng = random.Random(int(cx * 7 + cy))
    for _ in range(5):
        c.fill(circle(cx + rng.uniform(-r * 0.5, r * 0.5), cy + rng.uniform(-r * 0.4, r * 0.4), r * 0.07),
               colours[1])
