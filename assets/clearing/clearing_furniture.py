"""The yard's chair and table: each is seven parts, so that the same parts
make the whole piece of furniture, the heap it lies in at first and the
pieces of its jigsaw puzzle."""

from wp import palette as P
from wp.svg import rrect, smooth

CHAIR_SIZE = (160, 210)
TABLE_SIZE = (250, 180)

DUST = (150, 140, 128)


def _mix(colour, amount=0.55):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(round(v + (d - v) * amount) for v, d in zip((r, g, b), DUST))


def dusty(colours):
    """A palette triple greyed by dust: how a part looks lying in the heap."""
    return tuple(_mix(c) for c in colours)


def _heart(cx, cy, r):
    return smooth([(cx, cy + r * 0.9), (cx - r, cy), (cx - r * 0.9, cy - r * 0.7), (cx - r * 0.35, cy - r * 0.85),
                   (cx, cy - r * 0.45), (cx + r * 0.35, cy - r * 0.85), (cx + r * 0.9, cy - r * 0.7),
                   (cx + r, cy)])


class Part:
    """One part: its shape (in the furniture's picture, y down) and colour;
    `extra(c, dusty)` draws what sits on it (a heart, wood grain)."""

    def __init__(self, geom, colours, extra=None):
        self.geom = geom
        self.colours = colours
        self.extra = extra

    def draw(self, c, worn=False, line=1.0):
        """`line` scales the outlines, for a part drawn scaled up by 1 / line."""
        c.shape(self.geom, dusty(self.colours) if worn else self.colours, outline=P.OUTLINE * line)
        if self.extra:
            self.extra(c, worn, line)

    @property
    def box(self):
        return self.geom.box


def _slat_heart(c, worn, line):
    c.shape(_heart(80, 74, 16), dusty(P.PINK) if worn else P.PINK, outline=4 * line, light=False, depth=3)


def _grain(x0, y0, length):
    def draw(c, worn, line):
        for i, y in enumerate((y0, y0 + 9)):
            c.curve(f"M{x0 + 10 + i * 14},{y} q{length * 0.3},-3 {length * 0.6},0", width=3 * line,
                    colour=(dusty(P.BROWN) if worn else P.BROWN)[1])
    return draw


def chair_parts():
    """Top rail, two posts, the back slat, seat, two legs, drawn back to front."""
    return [
        Part(rrect(22, 28, 20, 92, 8), P.BLUE),
        Part(rrect(118, 28, 20, 92, 8), P.BLUE),
        Part(rrect(56, 38, 48, 72, 12), P.CREAM, _slat_heart),
        Part(rrect(14, 8, 132, 32, 15), P.BLUE),
        Part(rrect(24, 138, 20, 66, 8), P.BLUE),
        Part(rrect(116, 138, 20, 66, 8), P.BLUE),
        Part(rrect(6, 110, 148, 32, 13), P.BROWN, _grain(20, 120, 110)),
    ]


def table_parts():
    """Two back legs, two front legs, the stretcher, the skirt and the top."""
    return [
        Part(rrect(62, 66, 20, 88, 8), ("#E0668F", "#C24F77", "#F59AB8")),
        Part(rrect(168, 66, 20, 88, 8), ("#E0668F", "#C24F77", "#F59AB8")),
        Part(rrect(26, 62, 26, 112, 11), P.PINK),
        Part(rrect(198, 62, 26, 112, 11), P.PINK),
        Part(rrect(48, 118, 154, 18, 9), P.PINK),
        Part(rrect(20, 44, 210, 30, 10), P.PINK),
        Part(rrect(4, 16, 242, 34, 15), P.CREAM),
    ]


def whole(c, parts):
    for part in parts:
        part.draw(c)
