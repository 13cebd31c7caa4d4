"""The jigsaw puzzles of the chair and the table: a board over the dimmed
yard, the furniture's shadow where it goes together, and its seven parts
as pieces, each lying loose beside the board until it is dragged onto its
place. The layout "pintu_clearing.csb" is written from the same places the
pieces are drawn for, so each piece sits exactly in the furniture's shape.

In a group G ("yizi", "zhuozi") the piece of part d is "G<d>_1_clearing"
(placed, hidden until it is), "_G<d>_1_clearing" (loose) and its place
"touming_<d>" (a node the size of the piece that shows nothing)."""

from wp import jobs as wpjobs
from wp import palette as P
from wp import particles
from wp import things as T
from wp.svg import Canvas, rrect

from clearing import clearing_furniture as F
from clearing import names as N
from dialog import dialog

BOARD = (820, 600)
CENTRE = (512, 384)
MARGIN = 10  # around a piece's part, for its outline


class Puzzle:
    """One furniture's puzzle: its group, parts, scale, where it is put
    together (the middle of the furniture, in the layout) and where each
    part lies loose (x, y, rotation): wholly on the board's cream, off the
    close button, clear of the other loose parts."""

    def __init__(self, group, parts, size, scale, middle, loose, pieces, shadow):
        self.group = group
        self.parts = parts
        self.size = size
        self.scale = scale
        self.middle = middle
        self.loose = loose
        self.pieces = pieces  # the piece pictures, by part
        self.shadow = shadow  # the picture of the furniture's shadow

    def piece_picture(self, part):
        bx, by, bw, bh = part.box
        s = self.scale
        c = Canvas(round(bw * s + 2 * MARGIN), round(bh * s + 2 * MARGIN))
        c.group(f"translate({MARGIN} {MARGIN}) scale({s}) translate({-bx} {-by})",
                lambda k: part.draw(k, line=1 / s))
        return c

    def placed_at(self, part):
        """Where a part's piece sits in the layout when the furniture is whole."""
        bx, by, bw, bh = part.box
        w, h = self.size
        s = self.scale
        return (self.middle[0] + (bx + bw / 2 - w / 2) * s, self.middle[1] - (by + bh / 2 - h / 2) * s)

    def shadow_picture(self):
        w, h = self.size
        s = self.scale
        c = Canvas(round(w * s + 2 * MARGIN), round(h * s + 2 * MARGIN))
        c.raw('<g opacity="0.22">')
        c.group(f"translate({MARGIN} {MARGIN}) scale({s})", lambda k: [p.draw(k, line=1 / s) for p in self.parts])
        c.raw("</g>")
        return c

    def layout_lines(self):
        g = self.group
        lines = [f"  node {g} visible=false",
                 f"    sprite noclick picture={self.shadow} pos={self.middle[0]},{self.middle[1]}"]
        for d, part in enumerate(self.parts, 1):
            x, y = self.placed_at(part)
            w, h = self.piece_picture(part).width, self.piece_picture(part).height
            lines.append(f"    node touming_{d} pos={x:.1f},{y:.1f} size={w},{h} anchor=0.5,0.5")
        for d, part in enumerate(self.parts, 1):
            x, y = self.placed_at(part)
            lines.append(f"    sprite {g}{d}_1_clearing picture={self.pieces[d - 1]} pos={x:.1f},{y:.1f} "
                         "visible=false")
        for d, (x, y, turn) in enumerate(self.loose, 1):
            lines.append(f"    sprite _{g}{d}_1_clearing picture={self.pieces[d - 1]} pos={x},{y} rotation={turn}")
        return lines


# Chair: posts, back slat, top rail, legs, seat. Table: back legs, front legs,
# stretcher, skirt, top.
CHAIR = Puzzle("yizi", F.chair_parts(), F.CHAIR_SIZE, 2.2, (512, 400),
               [(190, 505, 12), (840, 472, -8), (215, 300, -10), (330, 162, 4), (735, 300, 10), (850, 290, -8),
                (680, 158, -2)],
               N.kChairPieces, N.kChairShadow)
TABLE = Puzzle("zhuozi", F.table_parts(), F.TABLE_SIZE, 1.8, (512, 420),
               [(180, 520, 10), (845, 510, -10), (200, 320, -14), (830, 320, 12), (512, 226, 3), (512, 618, -2),
                (512, 152, -2)],
               N.kTablePieces, N.kTableShadow)


def layout_source():
    return "\n".join([
        "# The jigsaw puzzles of the chair and the table (written by clearing_jigsaw.py).",
        "node pintu_clearing size=1024,768",
        f"  sprite noclick picture={N.kJigsawShade} pos=512,384 scale=64,48 opacity=150",
        f"  sprite noclick picture={N.kJigsawBoard} pos={CENTRE[0]},{CENTRE[1]}",
        *CHAIR.layout_lines(),
        *TABLE.layout_lines(),
        f"  sprite {N.kJigsawCloseNode} picture={N.kJigsawClose} pos=896,652",
    ]) + "\n"


def shade():
    c = Canvas(16, 16)
    c.raw(f'<rect width="16" height="16" fill="{P.NIGHT[1]}"/>')
    return c


def board():
    w, h = BOARD
    c = Canvas(w + 20, h + 20)
    c.fill(rrect(16, 18, w, h, 44), P.OUTLINE_COLOUR, 0.25)
    c.shape(rrect(8, 8, w, h, 44), P.PURPLE, depth=14)
    c.shape(rrect(30, 30, w - 44, h - 44, 30), P.CREAM, light=False, depth=8)
    for x, y in ((56, 56), (w - 40, 56), (56, h - 40), (w - 40, h - 40)):
        T.sparkle(c, x, y, 14)
    return c


def jobs(ctx):
    out = [wpjobs.picture(N.kJigsawShade, shade()), wpjobs.picture(N.kJigsawBoard, board()),
           wpjobs.picture(N.kJigsawClose, dialog.close()),
           wpjobs.layout(N.kJigsawLayout, layout_source())]
    for puzzle in (CHAIR, TABLE):
        out.append(wpjobs.picture(puzzle.shadow, puzzle.shadow_picture()))
        out += [wpjobs.picture(name, puzzle.piece_picture(part)) for name, part in zip(puzzle.pieces, puzzle.parts)]
    # The spell's star: sparkles around a bright star, carried as it flies.
    out.append(particles.effect(
        N.kMagicStar, N.kTaskBarStarPiece, maxParticles=40, emissionRate=60, life=0.6, lifeVariance=0.2,
        speed=50, speedVariance=20, angleVariance=180, startSize=54, startSizeVariance=16, endSize=10,
        startSpin=0, endSpin=180, endSpinVariance=90, startColorRed=1.0, startColorGreen=0.95, startColorBlue=0.6,
        endColorRed=1.0, endColorGreen=0.85, endColorBlue=1.0, endColorAlpha=0.0, positionVarianceX=10,
        positionVarianceY=10, blend="additive"))
    return out
