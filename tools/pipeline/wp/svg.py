"""Drawing in the game's style: outlined shapes with one shade and one highlight.

A picture is a Canvas; shapes are small geometry values (an SVG element with
its bounding box). `Canvas.shape` paints a geometry the house way: base
colour, a lower-right shade, an upper-left highlight and the plum outline.
"""

import math

from wp.palette import OUTLINE_COLOUR, OUTLINE, FONT

def _f(v):
    """Numbers in SVG text: short, stable, no '-0'."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Geom:
    """An SVG element without paint, and the box it covers (x, y, w, h)."""

    def __init__(self, element, box):
        self.element = element
        self.box = box

    def render(self, attrs):
        # A group takes its paint on the <g>; its children inherit it.
        if self.element.startswith("<g"):
            return "<g " + attrs + self.element[2:]
        return self.element.replace("/>", f" {attrs}/>", 1)

    def moved(self, dx, dy):
        x, y, w, h = self.box
        return Geom(f'<g transform="translate({_f(dx)} {_f(dy)})">{self.element}</g>',
                    (x + dx, y + dy, w, h))


def circle(cx, cy, r):
    return Geom(f'<circle cx="{_f(cx)}" cy="{_f(cy)}" r="{_f(r)}"/>', (cx - r, cy - r, 2 * r, 2 * r))


def ellipse(cx, cy, rx, ry, rotate=0):
    t = f' transform="rotate({_f(rotate)} {_f(cx)} {_f(cy)})"' if rotate else ""
    return Geom(f'<ellipse cx="{_f(cx)}" cy="{_f(cy)}" rx="{_f(rx)}" ry="{_f(ry)}"{t}/>',
                (cx - rx, cy - ry, 2 * rx, 2 * ry))


def rrect(x, y, w, h, r):
    return Geom(f'<rect x="{_f(x)}" y="{_f(y)}" width="{_f(w)}" height="{_f(h)}" rx="{_f(r)}"/>',
                (x, y, w, h))


def path(d, box):
    return Geom(f'<path d="{d}"/>', box)


def polygon(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    pts = " ".join(f"{_f(x)},{_f(y)}" for x, y in points)
    return Geom(f'<polygon points="{pts}"/>', (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)))


def smooth(points, closed=True):
    """A rounded path through the points (Catmull-Rom turned into Béziers)."""
    n = len(points)
    segs = n if closed else n - 1
    d = [f"M{_f(points[0][0])},{_f(points[0][1])}"]
    for i in range(segs):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{_f(c1[0])},{_f(c1[1])} {_f(c2[0])},{_f(c2[1])} {_f(p2[0])},{_f(p2[1])}")
    if closed:
        d.append("Z")
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return path(" ".join(d), (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)))


def star(cx, cy, r_out, r_in, points=5, turn=0.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn - 90 + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def group(*geoms):
    """Several geometries painted as one shape (one outline around each)."""
    xs = [g.box[0] for g in geoms]
    ys = [g.box[1] for g in geoms]
    xe = [g.box[0] + g.box[2] for g in geoms]
    ye = [g.box[1] + g.box[3] for g in geoms]
    return Geom("<g>" + "".join(x.element for x in geoms) + "</g>",
                (min(xs), min(ys), max(xe) - min(xs), max(ye) - min(ys)))


class Canvas:
    """One picture being drawn; `svg()` gives the finished document."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._next_id = 0  # per picture, so the same drawing gives the same text

    def _id(self, prefix):
        self._next_id += 1
        return f"{prefix}{self._next_id}"

    # --- painting -------------------------------------------------------
    def raw(self, text):
        self.body.append(text)

    def fill(self, geom, colour, opacity=1.0):
        op = f' opacity="{_f(opacity)}"' if opacity < 1 else ""
        self.body.append(geom.render(f'fill="{colour}"{op}'))

    def outline(self, geom, width=OUTLINE):
        self.body.append(geom.render(
            f'fill="none" stroke="{OUTLINE_COLOUR}" stroke-width="{_f(width)}" '
            f'stroke-linejoin="round" stroke-linecap="round"'))

    def line(self, points, width=OUTLINE, colour=OUTLINE_COLOUR):
        d = "M" + " L".join(f"{_f(x)},{_f(y)}" for x, y in points)
        self.body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{_f(width)}" '
                         f'stroke-linejoin="round" stroke-linecap="round"/>')

    def curve(self, d, width=OUTLINE, colour=OUTLINE_COLOUR):
        self.body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{_f(width)}" '
                         f'stroke-linejoin="round" stroke-linecap="round"/>')

    def clip(self, geom):
        cid = self._id("c")
        inner = geom.element
        if inner.startswith("<g>"):  # a clip path holds shapes, not groups
            inner = inner[3:-4]
        self.defs.append(f'<clipPath id="{cid}">{inner}</clipPath>')
        return cid

    def shape(self, geom, colours, outline=OUTLINE, shade=True, light=True, depth=None):
        """Paints `geom` in the house style; `colours` is a palette triple."""
        base, dark, bright = colours
        x, y, w, h = geom.box
        merged = geom.element.startswith("<g>")
        if merged and outline:
            # Several pieces get one outline around all of them: a doubled stroke
            # under the fill leaves only the outer half showing.
            self.outline(geom, outline * 2)
        if not shade and not light:
            self.fill(geom, base)
        else:
            cid = self.clip(geom)
            inner = [geom.render(f'fill="{dark if shade else base}"')]
            if shade:
                k = depth if depth is not None else max(2.0, min(w, h) * 0.12)
                inner.append(geom.moved(-k, -k).render(f'fill="{base}"'))
            if light and w > 8 and h > 8:
                hl = ellipse(x + w * 0.3, y + h * 0.24, max(2.0, w * 0.11), max(1.5, h * 0.07), -30)
                inner.append(hl.render(f'fill="{bright}"'))
            self.body.append(f'<g clip-path="url(#{cid})">' + "".join(inner) + "</g>")
        if outline and not merged:
            self.outline(geom, outline)

    def text(self, x, y, words, size, colour="#FFFFFF", outline=None, anchor="middle"):
        ow = outline if outline is not None else max(3.0, size * 0.16)
        self.body.append(
            f'<text x="{_f(x)}" y="{_f(y)}" font-family="{FONT}" font-weight="bold" '
            f'font-size="{_f(size)}" text-anchor="{anchor}" fill="{colour}" stroke="{OUTLINE_COLOUR}" '
            f'stroke-width="{_f(ow)}" stroke-linejoin="round" paint-order="stroke">{words}</text>')

    def group(self, transform, draw):
        """Runs `draw(self)` inside a transformed group."""
        self.body.append(f'<g transform="{transform}">')
        draw(self)
        self.body.append("</g>")

    def embed(self, picture, x, y, scale=1.0):
        """Draws another finished picture here, centred at (x, y) and scaled."""
        prefix = self._id("e")  # its clips and gradients get names of their own here

        def renamed(text):
            return text.replace('id="', f'id="{prefix}').replace("url(#", f"url(#{prefix}")
        self.body.append(f'<g transform="translate({_f(x - picture.width * scale / 2)} '
                         f'{_f(y - picture.height * scale / 2)}) scale({_f(scale)})">')
        self.body.extend(renamed(t) for t in picture.body)
        self.body.append("</g>")
        self.defs.extend(renamed(t) for t in picture.defs)

    def gradient(self, stops, vertical=True):
        gid = self._id("g")
        x2, y2 = ("0", "1") if vertical else ("1", "0")
        s = "".join(f'<stop offset="{_f(o)}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}"><defs>{"".join(self.defs)}</defs>'
                + "".join(self.body) + "</svg>")
