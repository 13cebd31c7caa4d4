"""Small patterns that tell one variant from another: dots, stars, hearts,
moons and stripes, painted inside a shape."""

from wp import palette as P
from wp.svg import circle, path, star


def heart(cx, cy, r):
    return path(f"M{cx},{cy + r * 0.9} C{cx - r * 1.6},{cy - r * 0.2} {cx - r * 0.7},{cy - r * 1.4} {cx},{cy - r * 0.5} "
                f"C{cx + r * 0.7},{cy - r * 1.4} {cx + r * 1.6},{cy - r * 0.2} {cx},{cy + r * 0.9} Z",
                (cx - r, cy - r, 2 * r, 2 * r))


def moon(cx, cy, r):
    return path(f"M{cx + r * 0.3},{cy - r} a{r},{r} 0 1 0 {r * 0.7},{r * 1.7} a{r * 0.8},{r * 0.8} 0 1 1 {-r * 0.7},{-r * 1.7} Z",
                (cx - r, cy - r, 2 * r, 2 * r))


def sign(kind, cx, cy, r):
    """One motif as a geometry."""
    if kind == "star":
        return star(cx, cy, r, r * 0.45)
    if kind == "heart":
        return heart(cx, cy, r)
    if kind == "moon":
        return moon(cx, cy, r)
    return circle(cx, cy, r * 0.7)


def scatter(c, clip_geom, kind, colour, box, r, step):
    """Motifs in rows over `box` (x, y, w, h), kept inside `clip_geom`."""
    cid = c.clip(clip_geom)
    x0, y0, w, h = box
    parts = []
    row = 0
    y = y0 + step * 0.5
    while y < y0 + h + step:
        x = x0 + (step * 0.5 if row % 2 else 0)
        while x < x0 + w + step:
            parts.append(sign(kind, x, y, r).render(f'fill="{colour}"'))
            x += step
        y += step * 0.8
        row += 1
    c.raw(f'<g clip-path="url(#{cid})">' + "".join(parts) + "</g>")


def stripes(c, clip_geom, colour, box, width, step, slant=0):
    cid = c.clip(clip_geom)
    x0, y0, w, h = box
    bars = "".join(f'<path d="M{x:.1f},{y0 + h + 2} L{x + slant:.1f},{y0 - 2}" stroke="{colour}" '
                   f'stroke-width="{width:.1f}"/>' for x in [x0 - abs(slant) + k * step
                                                             for k in range(int((w + 2 * abs(slant)) / step) + 2)])
    c.raw(f'<g clip-path="url(#{cid})">{bars}</g>')


WHITE = P.WHITE[0]
