"""Every decoration of the party room as a picture: the variants that stand
in the room, their faint placement spots, the rack's icons of each variant
and the category strip's icon of each kind.

A kind is drawn around its foot: the point where it stands, which the
layouts put at the place (the sprite's anchor)."""

from wp import goods as GD
from wp import palette as P
from wp.svg import Canvas, rrect

from arranging import garden as G
from arranging import plan


class Kind:
    def __init__(self, draw, size, foot, scale=1.0, icon=None):
        self.draw = draw      # draw(c, x, y, s, variant) with its foot at (x, y)
        self.size = size      # the picture in the room
        self.foot = foot      # the foot's place in that picture (y down)
        self.scale = scale    # the drawing's scale in the room
        self.icon_view = icon or self  # how the lists show it, where the room's view would not read

    def anchor(self):
        """The foot as an engine anchor (fractions, y up)."""
        w, h = self.size
        return round(self.foot[0] / w, 4), round(1 - self.foot[1] / h, 4)

    def picture(self, variant):
        c = Canvas(*self.size)
        self.draw(c, *self.foot, self.scale, variant)
        return c

    def spot(self):
        """Where the kind goes: its default's outline, a white line with a
        soft violet edge round a faint white inside, so the places of several
        kinds that overlap still read one by one."""
        c = Canvas(*self.size)
        c.defs.append('<filter id="inside"><feFlood flood-color="#FFFFFF"/>'
                      '<feComposite in2="SourceAlpha" operator="in"/></filter>'
                      f'<filter id="line"><feMorphology in="SourceAlpha" operator="erode" radius="{GHOST_LINE}" result="in"/>'
                      '<feComposite in="SourceAlpha" in2="in" operator="out" result="ring"/>'
                      '<feFlood flood-color="#FFFFFF"/><feComposite in2="ring" operator="in"/></filter>'
                      f'<filter id="edge"><feMorphology in="SourceAlpha" operator="dilate" radius="{GHOST_EDGE}" result="out"/>'
                      '<feComposite in="out" in2="SourceAlpha" operator="out" result="band"/>'
                      f'<feFlood flood-color="{P.PURPLE[1]}"/><feComposite in2="band" operator="in"/></filter>')
        for layer, opacity in (("inside", 0.2), ("edge", 0.45), ("line", 0.95)):
            c.raw(f'<g filter="url(#{layer})" opacity="{opacity}">')
            self.draw(c, *self.foot, self.scale, 0)
            c.raw("</g>")
        return c

    def icon(self, variant, tile, lean=0):
        """The variant on a rounded tile, as the lists show it. A `lean` the
        list gives the picture is taken off the tile, so only the thing leans."""
        side, room = 116, 90
        full = 160 if lean else side
        c = Canvas(full, full)
        m = full / 2
        c.raw(f'<g transform="rotate({-lean} {m} {m})">')
        c.shape(rrect(m - side / 2 + 5, m - side / 2 + 5, side - 10, side - 10, 22), tile, outline=5, light=False,
                depth=5)
        c.raw("</g>")
        view = self.icon_view
        w, h = view.size
        k = room / max(w, h)
        x = m + (view.foot[0] - w / 2) * k
        y = m + (view.foot[1] - h / 2) * k
        view.draw(c, x, y, view.scale * k, variant)
        return c


KINDS = {
    "hua": Kind(GD.flowers, (130, 222), (65, 216)),
    "daozi": Kind(GD.knife, (58, 82), (29, 76), 0.62),
    "chazi": Kind(GD.fork, (58, 82), (29, 76), 0.62),
    "shaozi": Kind(GD.spoon, (58, 82), (29, 76), 0.62),
    "cafeibei": Kind(GD.coffee_cup, (98, 70), (46, 64), 0.9),
    "panzi": Kind(GD.plate, (126, 50), (63, 25)),
    "gaojiaobei": Kind(GD.goblet, (66, 104), (33, 98), 0.75),
    # A cloth laid over the table is a thin band at icon size: the lists show it folded.
    "zhuobu": Kind(GD.tablecloth, (884, 176), (442, 172), icon=Kind(GD.folded_tablecloth, (150, 112), (75, 106))),
    "yizi": Kind(GD.chair, (150, 264), (75, 258)),
    "shu": Kind(lambda c, x, y, s, i: G.TREES[i](c, x, y, s), (246, 352), (123, 346), 0.75),
    "guanmu": Kind(lambda c, x, y, s, i: G.BUSHES[i](c, x, y, s), (232, 206), (116, 200)),
}

GHOST_LINE = 2.5  # the white line round a place, inside its shape
GHOST_EDGE = 2    # the violet edge outside it
SPOT_SUFFIX = "xuying_buzhi"  # the spot nodes: the group's name, this and a place number from 2

# The strip pictures the list leans by 30 degrees.
LEANING = {"daozi": 30, "chazi": 30, "shaozi": 30}


def jobs_for(picture):
    out = []
    for g in plan.GROUPS:
        kind = KINDS[g.name]
        for n, (name, item) in enumerate(zip(g.pictures, g.items.files), start=1):
            out.append(picture(name, kind.picture(n - 1)))
            out.append(picture(item, kind.icon(n - 1, P.CREAM)))
        out.append(picture(g.spot, kind.spot()))
        out.append(picture(g.strip, kind.icon(0, P.YELLOW, LEANING.get(g.name, 0))))
    return out
