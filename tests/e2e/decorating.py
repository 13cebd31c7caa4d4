"""The party room's decorating (Room_Arranging, rooms/arranging/, before
the party), played by what it shows: each category picture in the strip at
the bottom is pulled up out of the strip onto the ghost outline of its
place; then the guide's coffee cup opens the side rack and a cup from the
rack goes onto a cup; then every other kind of decoration is tapped and one
of its variants from the rack dropped on it.
"""

import journey

# The decoration groups of the room, by the name their strip and rack
# pictures carry ("_hua_buzhi.png", "_hua3_buzhi.png").
GROUPS = {
    "hua": "hua", "daozi": "daozi", "chazi": "chazi", "shaozi": "shaozi", "cafeibei": "kafeibei",
    "panzi": "panzi", "gaojiaobei": "gaojiaobei", "zhuobu": "zhuobu", "yizi": "yizi", "shu": "shu",
    "guanmu": "guanmu",
}
STRIP_BAR = "buzhifangjian_UI1"
RACK = "buzhifangjian_UI2"
LIST_AREA = "quyu1_buzhi"
RACK_CLOSE = "chahao"
ROOM_AREA = "quyu2_buzhi"  # covered by the rack while it is in
GUIDE_CUP = 665            # the coffee cup the guide points at
GUIDE_COVER = 1201         # the dark cover of the guided step
BADGE = 1221               # a get-free badge: the entry cannot be dragged


def group_of_strip_picture(picture):
    """"_guanmucong_buzhi.png" -> "guanmu"."""
    stem = picture.lstrip("_").split("_")[0]
    return next(group for group in GROUPS if stem.startswith(group))


def list_entries(scene, layout):
    """The pictures of a list that show whole inside its area, left to
    right or top down."""
    root = scene.first(layout)
    area = next((n for n in root.children if n.name == LIST_AREA), None) if root else None
    if area is None or not area.shown:
        return []
    inside = area.box
    entries = [n for n in area.walk() if n.tag == 111 and n.shown and inside.contains(n.centre)
               and inside.y <= n.centre[1] - min(n.box.height, inside.height) / 2 + 1
               and n.centre[1] + min(n.box.height, inside.height) / 2 - 1 <= inside.y + inside.height]
    return sorted(entries, key=lambda n: (n.box.x, -n.box.y))


def group_children(scene, group):
    node = scene.first(group)
    return node.children if node else []


def shown_decorations(scene, group):
    """What a child sees of a group: its shown children (for the tree, the
    parts of the tree shown)."""
    shown = [c for c in group_children(scene, group) if c.shown]
    if group == "shu":
        shown = [part for tree in shown for part in tree.children if part.shown] or shown
    return shown


def shown_tags(scene):
    return {group: sorted(c.tag for c in group_children(scene, group) if c.visible) for group in GROUPS}


def points_on(scene, target, group):
    """Points on `target`, those that fewer of the other groups' shown
    decorations cover first: where a tap most likely means this group.
    None under the rack's area while the rack is in (it takes those)."""
    others = [d.box for g in GROUPS if g != group for d in shown_decorations(scene, g)]
    area = scene.first(ROOM_AREA)
    blocked = area.box if area and scene.shown(RACK) else None
    box = target.box
    points = []
    # Down the middle first: a thin thing (a knife) is drawn only there, and
    # a touch counts only where a picture is drawn.
    for fx in (0.5, 0.3, 0.7, 0.15, 0.85):
        for fy in (0.5, 0.3, 0.7, 0.15, 0.85):
            point = (box.x + box.width * fx, box.y + box.height * fy)
            if 0 < point[0] < 1024 and 0 < point[1] < 768 and not (blocked and blocked.contains(point)):
                points.append((sum(o.contains(point) for o in others), len(points), point))
    return [point for _, _, point in sorted(points)]


def place_categories(game, shots=True):
    """Pulls every category out of the strip onto its place."""
    game.wait(1.5)  # the strip's first slide
    placed = []
    for _ in range(30):
        scene = game.scene()
        entries = list_entries(scene, STRIP_BAR)
        if not entries:
            break
        entry = entries[0]
        group = group_of_strip_picture(entry.name)
        places = shown_decorations(scene, group)
        journey.require(game, f"the place of {entry.name} shows its outline", places)
        game.pull(entry, places[0], first=(0, 40))
        game.until(f"{entry.name} placed", lambda s: entry.name not in [e.name for e in list_entries(s, STRIP_BAR)]
                   or not s.shown(STRIP_BAR), timeout=2)
        placed.append(group)
        if shots and len(placed) == 5:
            game.shot("decorating five categories placed")
    journey.require(game, f"all eleven categories placed, not only {placed}", sorted(placed) == sorted(GROUPS))
    game.wait(1.2)  # the strip slides away, the table moves down
    if shots:
        game.shot("decorating all categories placed")


def open_rack(game, group):
    """Taps the group's decorations until the rack shows its variants;
    gives the decoration and the point that opened it."""
    marker = "_" + GROUPS[group]
    scene = game.scene()
    tries = [(points_on(scene, d, group), d) for d in sorted(shown_decorations(scene, group), key=lambda d: -d.box.x)]
    for rank in range(max((len(points) for points, _ in tries), default=0)):
        for points, target in tries:
            if rank >= len(points):
                continue
            game.tap(points[rank])
            game.wait(1.3)  # the rack slides in, or replays its list
            entries = list_entries(game.scene(), RACK)
            if entries and all(marker in e.name for e in entries):
                return target, points[rank]
    game.fail(f"no tap on the {group} opened its variants in the rack")


def apply_variant(game, group, choice):
    """Drops one of the rack's variants (the `choice`-th that fits) on a decoration of the group."""
    target, point = open_rack(game, group)
    scene = game.scene()
    before = shown_tags(scene)[group]
    # One that looks different from the decoration, with no badge on it.
    entries = [e for e in list_entries(scene, RACK)
               if e.picture.lstrip("_") != target.picture and not any(c.tag == BADGE for c in e.parent.children)]
    journey.require(game, f"the rack shows other {group} variants without a badge", entries)
    game.pull(entries[choice % len(entries)], point, first=(40, 0))
    return game.until(f"a {group} variant on the table",
                      lambda s: shown_tags(s)[group] != before and shown_tags(s)[group], timeout=2)


def guided_cup(game, shots=True):
    """The guided step: the cup the guide points at opens the rack, and a
    cup from the rack goes onto it."""
    game.until("the guide's dark cover", lambda s: s.shown(tag=GUIDE_COVER))
    cup = game.scene().one(tag=GUIDE_CUP)
    game.tap(cup)
    game.wait(2.2)  # the rack slides in, then the guide's hand
    if shots:
        game.shot("decorating the guide's rack")
    entries = list_entries(game.scene(), RACK)
    journey.require(game, "the coffee cups in the rack", entries)
    game.pull(entries[1 % len(entries)], cup, first=(40, 0))
    game.until("the guide's cover gone", lambda s: not s.shown(tag=GUIDE_COVER), timeout=2)


def play(game, shots=True):
    """From the empty party room to a decorated one; gives the tags shown per group."""
    game.until("the category strip", lambda s: list_entries(s, STRIP_BAR), timeout=3)
    if shots:
        game.shot("decorating empty room")
    place_categories(game, shots)
    guided_cup(game, shots)
    for number, group in enumerate(g for g in GROUPS if g != "cafeibei"):
        apply_variant(game, group, number + 2)
    if game.scene().shown(RACK_CLOSE):
        game.tap(game.scene().one(RACK_CLOSE))
        game.wait(1.2)
    if shots:
        game.shot("decorating finished")
    return shown_tags(game.scene())
