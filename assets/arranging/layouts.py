"""The party room's five layouts, written out from the plan of places so
that every block of tags stands where its pictures are drawn."""

from arranging import decorations as D
from arranging import names as N
from arranging import plan

W, H = 1024, 768


def _fmt(v):
    return f"{v:g}"


def _fields(fields):
    return "".join(f" {k}={v}" for k, v in fields.items())


def sprite(depth, name, picture, pos, **fields):
    return f"{'  ' * depth}sprite {name} picture={picture} pos={_fmt(pos[0])},{_fmt(pos[1])}{_fields(fields)}"


def node(depth, name, pos=(0, 0), **fields):
    return f"{'  ' * depth}node {name} pos={_fmt(pos[0])},{_fmt(pos[1])}{_fields(fields)}"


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
        lines.append(sprite(2, name, g.spot, place, anchor=_anchor(kind), tag=spot))
    for i, (place, base, _) in enumerate(g.blocks()):
        for n in range(1, g.entries + 1):
            name, picture = g.node_name(n, i), g.pictures[n - 1]
            if g.node is N.kPartyTreeGroup:  # a tree is a node whose picture is what a finger touches
                lines.append(node(2, name, place, tag=base + n - 1, visible="false"))
                lines.append(sprite(3, name + "_buzhi", picture, (0, 0), anchor=_anchor(kind)))
            else:
                lines.append(sprite(2, name, picture, place, anchor=_anchor(kind), tag=base + n - 1, visible="false"))
    return lines


def scenery():
    lines = [node(0, "buzhifangjian_1", size=f"{W},{H}")]
    for (tag, name, pos), picture in zip(plan.CLOUDS, N.kPartyClouds):
        lines.append(sprite(1, name, picture, pos, tag=tag))
    lines += group_lines(plan.BY_NAME["shu"])
    lines += group_lines(plan.BY_NAME["guanmu"])
    lines.append(node(1, N.kPartyFrontLayerNode))
    lines.append(sprite(2, "lan_buzhi", N.kPartyRailing, (512, 330)))
    lines.append(sprite(2, "qiqiu1_buzhi", N.kPartyBalloons[0], (215, 520)))
    lines.append(sprite(2, "qiqiu2_buzhi", N.kPartyBalloons[1], (809, 520)))
    lines.append(sprite(2, "caiqi_buzhi", N.kPartyBunting, (512, H - 75)))
    lines += group_lines(plan.BY_NAME["hua"])
    return lines


def table():
    lines = [node(0, "buzhifangjian", size=f"{W},{H}")]
    lines += group_lines(plan.BY_NAME["yizi"])
    lines.append(sprite(1, "zhuozi_buzhi", N.kPartyTable, plan.TABLE, anchor=_anchor(TABLE_KIND)))
    for name in ("zhuobu", "cafeibei", "gaojiaobei", "panzi", "chazi", "daozi", "shaozi"):
        lines += group_lines(plan.BY_NAME[name])
    lines.append(node(1, N.kPartyRoomAreaNode, plan.ROOM_AREA, size=f"{plan.RACK_W},{plan.RACK_H}", anchor="0.5,0.5"))
    # The guests' speech bubbles, child i showing wish i, and the drinks they hold.
    for tag, pos in plan.BUBBLES:
        lines.append(sprite(1, f"qipao{tag}_party", N.kPartyBubble, pos, tag=tag, visible="false", z=2))
        for w, picture in enumerate(N.kPartyWishes):
            lines.append(sprite(2, f"qipao_{w}", picture, (98, 70), visible="false"))
    lines.append(sprite(1, N.kPartyJuiceTarget, N.kPartyJuiceGlass, (0, 0), visible="false", z=3))
    for name, picture in zip(N.kPartyJuiceTargetLevels, JUICE_LEVEL_PICTURES):
        lines.append(sprite(2, name, picture, (45, 60)))
    lines.append(sprite(1, N.kPartyTeaTarget, N.kPartyTeaCup, (0, 0), visible="false", z=3))
    lines.append(sprite(2, N.kPartyTeaTargetLevel, N.kPartyTeaLevel, (45, 35)))
    return lines


# The juice target's layers, top band first as they are drunk: (3, 1), (3, 2), (2, 1), ...
JUICE_LEVEL_PICTURES = [N.kPartyJuiceLevels[(n - 1) * 2 + (k - 1)] for n in (3, 2, 1) for k in (1, 2)]


def background():
    return [node(0, "BG_buzhifangjian", size=f"{W},{H}"),
            sprite(1, "bg_buzhifangjian", N.kPartyBackground, (W / 2, H / 2))]


def category_bar():
    x, y, w, h = plan.BAR_LIST
    lines = [node(0, "buzhifangjian_UI1", size=f"{W},{H}"),
             sprite(1, "bar_buzhi", N.kPartyBar, (W / 2, 82)),
             node(1, N.kPartyBarListNode, (x, y), size=f"{w},{h}")]
    # The party's piano and food, hidden until the party shows them.
    hidden = {"visible": "false"}
    lines.append(sprite(1, N.kPartyPianoNode, N.kPartyPiano, plan.PIANO, **hidden))
    foods = [(N.kPartyCakeNode, N.kPartyCake), (N.kPartyIceCreamNode, N.kPartyIceCreamParts[0]),
             (N.kPartyCookiesNode, N.kPartyCookies), (N.kPartyJuiceNode, N.kPartyJuice),
             (N.kPartyTeapotNode, N.kPartyTeapot)]
    ghosts = [N.kPartyCakeGhostNode, N.kPartyIceCreamGhostNode, N.kPartyCookiesGhostNode, N.kPartyJuiceGhostNode,
              N.kPartyTeaGhostNode]
    y = plan.FOOD_Y
    for slot, ((name, picture), ghost, x) in enumerate(zip(foods, ghosts, plan.FOOD_X)):
        lines.append(sprite(1, ghost, N.kPartyFoodGhosts[slot], (x, y), **hidden))
        lines.append(sprite(1, name, picture, (x, y + (6 if name == N.kPartyIceCreamNode else 0)),
                            **({"scale": 0.78} if name == N.kPartyIceCreamNode else {}), **hidden))
        if name == N.kPartyIceCreamNode:
            for part, child in zip(N.kPartyIceCreamParts[1:], ICE_CREAM_CHILDREN):
                lines.append(sprite(2, child, part, (60, 85)))
        if name == N.kPartyTeapotNode:
            lines.append(sprite(2, "chabei", N.kPartyTeaCup, (118, 30), z=1))
            lines.append(sprite(3, "chashui_bar", N.kPartyTeaLevel, (45, 35)))
        # The count by the food's lower right; the tea's by the upper right,
        # clear of the cup beside its pot.
        counter = (x + 70, y + 40) if name == N.kPartyTeapotNode else (x + 48, y - 44)
        lines.append(sprite(1, f"shuzi{slot + 1}_party", N.kPartyCounter, counter, tag=854 + slot, z=3, **hidden))
        lines.append(sprite(2, "0_shuzi", N.kPartyDigits[0], (25, 25)))
    return lines


# The ice cream's layers over its cup, by node name (the first is the cup itself).
ICE_CREAM_CHILDREN = ["bingjilingqiu_cooking", "bingjilingqiu_dannaiyou_cooking", "bingjilingqiu_guojiang_cooking",
                      "bingjilingqiu_jianguo_cooking", "bingjilingqiu_qiaokeli_cooking",
                      "bingjilingqiu_shuiguoding_cooking", "bingjilingbei_qianceng_cooking"]


def rack():
    w, h = plan.RACK_W, plan.RACK_H
    return [node(0, "buzhifangjian_UI2", size=f"{2 * w},{H}", visible="false"),
            sprite(1, "jiazi_buzhi", N.kPartyRack, (w / 2, H / 2)),
            node(1, N.kPartyRackListNode, (18, H / 2 - h / 2 + 40), size=f"{w - 44},{h - 80}"),
            sprite(1, N.kPartyRackCloseNode, N.kPartyRackClose, (w - 26, H / 2 + h / 2 - 22), z=2)]


TABLE_KIND = D.Kind(None, (860, 200), (430, 196))

LAYOUTS = {
    N.kPartyBackgroundLayout: background,
    N.kPartySceneryLayout: scenery,
    N.kPartyTableLayout: table,
    N.kPartyBarLayout: category_bar,
    N.kPartyRackLayout: rack,
}


def source(name):
    return "\n".join(LAYOUTS[name]()) + "\n"
