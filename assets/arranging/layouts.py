"""The party room's five layouts, written out from the plan of places so
that every block of tags stands where its pictures are drawn."""

from arranging import decorations as D
from arranging import plan

W, H = 1024, 768


def _fmt(v):
    return f"{v:g}"


def sprite(depth, name, picture, pos, **fields):
    extra = "".join(f" {k}={v}" for k, v in fields.items())
    return f"{'  ' * depth}sprite {name} picture={picture} pos={_fmt(pos[0])},{_fmt(pos[1])}{extra}"


def node(depth, name, **fields):
    extra = "".join(f" {k}={v}" for k, v in fields.items())
    return f"{'  ' * depth}node {name}{extra}"


def _anchor(kind):
    ax, ay = kind.anchor()
    return f"{_fmt(ax)},{_fmt(ay)}"


def group_lines(g):
    """A decoration group: its spots first (so the group is tappable once its
    first spot is gone), then each place's default and variants, hidden."""
    kind = D.KINDS[g.name]
    lines = [node(1, g.name)]
    for i, (place, _, spot) in enumerate(g.blocks()):
        name = g.name + D.SPOT_SUFFIX + ("" if i == 0 else f"_{i + 1}")
        lines.append(sprite(2, name, D.spot_picture(g), place, anchor=_anchor(kind), tag=spot))
    for i, (place, base, _) in enumerate(g.blocks()):
        for n in range(1, g.entries + 1):
            name = g.node_name(n, i)
            if g.name == "shu":  # a tree is a node whose picture is what a finger touches
                lines.append(f"{node(2, name, tag=base + n - 1, visible='false')} pos={_fmt(place[0])},{_fmt(place[1])}")
                lines.append(sprite(3, name + "_buzhi", D.picture_of(g, n), (0, 0), anchor=_anchor(kind)))
            else:
                lines.append(sprite(2, name, D.picture_of(g, n), place, anchor=_anchor(kind), tag=base + n - 1,
                                    visible="false"))
    return lines


def scenery():
    lines = [node(0, "buzhifangjian_1", size=f"{W},{H}")]
    for tag, name, pos in plan.CLOUDS:
        lines.append(sprite(1, name, name + ".png", pos, tag=tag))
    lines += group_lines(plan.BY_NAME["shu"])
    lines += group_lines(plan.BY_NAME["guanmu"])
    lines.append(node(1, "qianceng_buzhi"))
    lines.append(sprite(2, "lan_buzhi", "lan_buzhi.png", (512, 330)))
    lines.append(sprite(2, "qiqiu1_buzhi", "qiqiu1_buzhi.png", (215, 520)))
    lines.append(sprite(2, "qiqiu2_buzhi", "qiqiu2_buzhi.png", (809, 520)))
    lines.append(sprite(2, "caiqi_buzhi", "caiqi_buzhi.png", (512, H - 75)))
    lines += group_lines(plan.BY_NAME["hua"])
    return lines


def table():
    lines = [node(0, "buzhifangjian", size=f"{W},{H}")]
    lines += group_lines(plan.BY_NAME["yizi"])
    lines.append(sprite(1, "zhuozi_buzhi", "zhuozi_buzhi.png", plan.TABLE, anchor=_anchor(TABLE_KIND)))
    for name in ("zhuobu", "cafeibei", "gaojiaobei", "panzi", "chazi", "daozi", "shaozi"):
        lines += group_lines(plan.BY_NAME[name])
    x, y = plan.ROOM_AREA
    lines.append(f"{node(1, 'quyu2_buzhi', size=f'{plan.RACK_W},{plan.RACK_H}', anchor='0.5,0.5')} "
                 f"pos={_fmt(x)},{_fmt(y)}")
    return lines


def background():
    return [node(0, "BG_buzhifangjian", size=f"{W},{H}"), sprite(1, "bg_buzhifangjian", "bg_buzhifangjian.png", (W / 2, H / 2))]


def category_bar():
    x, y, w, h = plan.BAR_LIST
    return [node(0, "buzhifangjian_UI1", size=f"{W},{H}"),
            sprite(1, "bar_buzhi", "bar_buzhi.png", (W / 2, 82)),
            f"{node(1, 'quyu1_buzhi', size=f'{w},{h}')} pos={x},{y}"]


def rack():
    w, h = plan.RACK_W, plan.RACK_H
    return [node(0, "buzhifangjian_UI2", size=f"{2 * w},{H}", visible="false"),
            sprite(1, "jiazi_buzhi", "jiazi_buzhi.png", (w / 2, H / 2)),
            f"{node(1, 'quyu1_buzhi', size=f'{w - 44},{h - 80}')} pos=18,{_fmt(H / 2 - h / 2 + 40)}",
            sprite(1, "chahao", "chahao_buzhi.png", (w - 26, H / 2 + h / 2 - 22), z=2)]


TABLE_KIND = D.Kind(None, (860, 200), (430, 196))

LAYOUTS = {
    "BG_buzhifangjian.csb": background,
    "buzhifangjian_1.csb": scenery,
    "buzhifangjian.csb": table,
    "buzhifangjian_UI1.csb": category_bar,
    "buzhifangjian_UI2.csb": rack,
}


def source(name):
    return "\n".join(LAYOUTS[name]()) + "\n"
