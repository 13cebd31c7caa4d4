"""The kitchen, cooked recipe by recipe in the order the kitchen hints:
a food's place on the table chooses the recipe, then every ingredient as it
wobbles goes into the bowl, the mixer onto the bowl and a tap sets it going,
and the appliances follow one another until the food flies to the table and
its badge counts it.

A recipe is a list of steps, each named by what the player touches:
    ("into", [items], target)   each item, once it wobbles, dragged onto target
    ("drag", source, target)    source, once it shows, dragged onto target (and
                                not sent back; or until a `result` as for taps)
    ("tap", node, result)       node, once it shows, tapped until `result` shows
                                (or, for "no X", until X no longer shows)
    ("spread", knife, bowl, plate)  the knife through the bowl, then over the plate
    ("jam", [bottles], spatula, [cookies])  each bottle's jam spread on its cookie
Names are looked up among what shows; the recipe's own node comes first, so
the bowl of the recipe in hand is found, not another recipe's.
"""

import journey
from witchbot import Stuck

LAYOUT = "cooking"

MIX = [("drag", "jiaobanqi1_cooking", "quqipen1_cooking"),
       ("tap", "jiaobanqi1_cooking_target", "jiaobanqi1_cooking_target")]

RECIPES = {
    "cake": {
        "node": "mochadangao",
        "table": ("dangaopan1_zhuomian", "dangaopanzi_cooking_Copy"),
        "counter": "_dangaoCount",
        "copy": "dangaopanzi_cooking_Copy",
        "looks": "dangaoNodeVector",
        "steps": [
            ("into", ["jidanlanzi1_cooking", "mianfen_cooking", "baitang_cooking", "huangyou1_cooking",
                      "shuiping_cooking"], "quqipen1_cooking"),
            *MIX,
            ("drag", "quqipen1_cooking", "dangaomuju_cooking"),
            ("drag", "dangaomuju_cooking", "kaoxiangmen2_cooking"),
            ("drag", "kaoxiangnei_pen", "dangaopanzi_cooking"),
            ("into", ["mochafen_cooking", "dannaiyouhe_cooking", "lianru_cooking", "niunai_cooking"],
             "quqipen1_cooking"),
            *MIX,
            ("spread", "dao_cooking", "quqipen1_cooking", "dangaopanzi_cooking"),
            ("into", ["shuiguopan_cooking_dangao", "hongdoupan_cooking_dangao", "qiaokelipan_cooking_dangao"],
             "dangaopanzi_cooking"),
        ],
    },
    "ice cream": {
        "node": "bingjiling",
        "table": ("bingjilingbei_zhuomian", "bingjilingbei_houceng_cooking_Copy"),
        "counter": "_bingjilingCount",
        "copy": "bingjilingbei_houceng_cooking_Copy",
        "looks": "bingjilingNodeVector",
        "steps": [
            ("into", ["jidanlanzi1_cooking", "niunai_cooking", "dannaiyouhe_cooking", "baitang_cooking"],
             "quqipen1_cooking"),
            *MIX,
            ("tap", "bingxiang1_cooking", "bingxiang2_cooking"),
            ("drag", "quqipen1_cooking", "bingxiang1_cooking"),
            ("drag", "quqipen_cooking_bingxiang", "quqipen1_cooking"),
            ("tap", "shaozi_cooking_desk", "bingjilingqiu_cooking"),
            ("drag", "shaozi_cooking_desk", "bingjilingbei_houceng_cooking"),
            ("into", ["jianguopan_cooking", "shuiguopan_cooking", "qiaokelipan_cooking", "caomeiping_cooking",
                      "dannaiyou_cooking"], "bingjilingbei_houceng_cooking"),
        ],
    },
    "cookies": {
        "node": "quqi",
        "table": ("quqibinggan1_zhuomian",),
        "counter": "_quqiCount",
        "copy": "bingganpanzi_cooking_Copy",
        "looks": "bingganNodeVector",
        "steps": [
            ("into", ["jidanlanzi1_cooking", "xiaomaifen_cooking", "niunai_cooking", "baitang_cooking"],
             "quqipen1_cooking"),
            *MIX,
            ("tap", "bingganmuju2_cooking_select", "bingganmuju2_cooking"),
            ("drag", "quqipen1_cooking", "bingganmuju2_cooking"),
            ("tap", "zaotai2_cooking_right", "zaotai3_cooking_right"),
            ("tap", "zaotai3_cooking_right", "no zaotai3_cooking_right"),
            ("drag", "bingganmuju2_cooking", "bingganpanzi_cooking"),
            ("jam", ["juziping_cooking", "putaoping_cooking", "caomeiping_quqi_cooking"], "guojiangban_quzi_cooking",
             ["bingganmuju2_kaohou_cooking_p1", "bingganmuju2_kaohou_cooking_p2", "bingganmuju2_kaohou_cooking_p3"]),
        ],
    },
    "juice": {
        "node": "guozhi",
        "table": ("guozhibei_zhuomian", "guozhibeihouceng_cooking_Copy"),
        "counter": "_guozhCount",
        "copy": "guozhibeihouceng_cooking_Copy",
        "looks": "guozhiNodeVector",
        "steps": [
            ("into", ["pingguo_cooking", "putao_cooking", "chengzi_cooking"], "zhazhijibei_cooking"),
            ("tap", "zhazhijindizuo_cooking", "zhazhijibei_hunhezhi1_cooking"),
            ("drag", "zhazhijibei_cooking", "guozhibeihouceng_cooking", "hunhezhi1_1_cooking"),
        ],
    },
    "tea": {
        "node": "cha",
        "table": ("chahu1_cooking",),
        "counter": "_chayeCount",
        "copy": None,
        "looks": None,
        "steps": [
            ("into", ["chaye_zhuqian_cooking", "shuiping_cooking_cha"], "zhuguo_cooking"),
            ("tap", "zaotai2_cooking_right", "zaotai3_cooking_right"),
            ("tap", "zaotai3_cooking_right", "no zaotai3_cooking_right"),
            ("drag", "chalou_cooking", "chahu1_cooking"),
            ("drag", "zhuguo_cooking", "chahu1_cooking"),
            ("drag", "chahu1_cooking", "chabei_cooking"),
        ],
    },
}


def shown_in(scene, recipe, name):
    """The shown node of that name, in the recipe's node first."""
    node = scene.first(RECIPES[recipe]["node"])
    if node:
        found = next((n for n in node.walk() if n.name == name and n.shown), None)
        if found:
            return found
    return scene.first(name)


def place_of(scene, recipe, name):
    """Where a node of the recipe stands, shown or not (some places take a
    thing while what stands there is hidden)."""
    found = shown_in(scene, recipe, name)
    if found is None and scene.first(RECIPES[recipe]["node"], shown=False):
        found = next((n for n in scene.first(RECIPES[recipe]["node"], shown=False).walk() if n.name == name), None)
    return found


def still(scene):
    """The kitchen is not scrolling."""
    root = scene.first(LAYOUT)
    return root is not None and root.actions == 0


def wobbling(node):
    return node.actions > 0 or (node.parent is not None and node.parent.actions > 0)


def drop_point(target):
    """Where a dragged thing counts as on the target: some appliances only
    take it over the inner part of their picture, a quarter to a half of
    the way across and up."""
    box = target.box
    return (box.x + box.width * 0.375, box.y + box.height * 0.375)


def ready(game, recipe, name, wobble=False, timeout=12):
    """Waits until the node shows where a hand reaches it, the kitchen and
    the node itself at rest (a wobble stays in place), wobbling if asked."""
    last = {}

    def test(scene):
        node = shown_in(scene, recipe, name)
        if not node or not still(scene) or not node.box.on_screen() or (wobble and not wobbling(node)):
            return None
        # A wobble swells the picture by a twentieth about its anchor; more
        # than that is a move.
        before = last.get("box")
        last["box"] = node.box
        steady = before is not None and all(
            abs(a - b) <= 0.05 * size + 1 for a, b, size in
            ((node.centre[0], before.centre[0], node.box.width), (node.centre[1], before.centre[1], node.box.height)))
        return node if steady else None
    return game.until(f"{name} ready to take" + (" (wobbling)" if wobble else ""), test, timeout=timeout,
                      step=0.05)


def outcome(recipe, result):
    """What a step must bring: "X" shows, or "no X" (X no longer shows)."""
    if result.startswith("no "):
        return result, lambda s: shown_in(s, recipe, result[3:]) is None
    return f"{result} shown", lambda s: shown_in(s, recipe, result) is not None


def moved(recipe, name, node):
    """The node went away from where it stood (taken, used, or hidden)."""
    return lambda s: shown_in(s, recipe, name) is None or shown_in(s, recipe, name).centre != node.centre


def attempts(game, what, act, done, tries=4, timeout=3, settle=0.0):
    """Acts until `done` holds: a kitchen busy with an effect refuses a
    touch, so a player simply tries again. `settle`: the time a refused
    thing takes to glide back before `done` can tell."""
    for _ in range(tries):
        act()
        game.wait(settle)
        try:
            return game.until(what, done, timeout=timeout, quiet=True)
        except Stuck:
            game.wait(1)
    game.fail(f"{tries} tries and still no {what}")


def run_step(game, recipe, step):
    kind = step[0]
    if kind == "into":
        _, items, target = step
        for item in items:
            source = ready(game, recipe, item, wobble=True)
            goal = drop_point(place_of(game.scene(), recipe, target))
            attempts(game, f"{item} in {target}", lambda: game.drag(source, goal, 0.7),
                     lambda s: shown_in(s, recipe, item) is None or not wobbling(shown_in(s, recipe, item)))
    elif kind == "drag":
        _, source, target, *result = step
        node = ready(game, recipe, source)
        goal = game.until(f"{target} in place", lambda s: place_of(s, recipe, target), timeout=8)
        what, done = outcome(recipe, result[0]) if result else (f"{source} taken to {target}",
                                                                 moved(recipe, source, node))
        attempts(game, what, lambda: game.drag(node, drop_point(goal), 0.7), done, settle=0.5)
    elif kind == "tap":
        _, name, result = step
        node = ready(game, recipe, name)
        what, done = outcome(recipe, result)
        attempts(game, f"{what} after tapping {name}", lambda: game.tap(node), done, timeout=6)
    elif kind == "spread":
        _, knife, bowl, plate = step
        held = ready(game, recipe, knife, wobble=True)
        scene = game.scene()
        cream = drop_point(shown_in(scene, recipe, bowl))
        box = shown_in(scene, recipe, plate).box
        # Over the cake from side to side, twice, with the knife's blade.
        sweep = [(box.x + box.width * fx, box.y + box.height * fy)
                 for fy in (0.9, 1.3) for fx in (0.4, 1.0, 1.6)]
        game.stroke([held.centre, cream] + sweep, 2.5)
    elif kind == "jam":
        _, bottles, spatula, cookies = step
        for bottle, cookie in zip(bottles, cookies):
            source = ready(game, recipe, bottle, wobble=True)
            scene = game.scene()
            # The spatula spreads with its tip, three tenths of it below and
            # left of the finger.
            blade = place_of(scene, recipe, spatula).box
            x, y = shown_in(scene, recipe, cookie).centre
            attempts(game, f"{bottle}'s jam on {cookie}",
                     lambda: game.drag(source, (x + blade.width * 0.3, y + blade.height * 0.3), 0.7),
                     lambda s: shown_in(s, recipe, bottle) is None)


def cook(game, recipe, shots=True):
    """One recipe from the table back to the table; its counter goes up by one."""
    spec = RECIPES[recipe]
    before = game.progress()["food"][spec["counter"]]
    scene = game.until("the kitchen's table", still)
    table = next((scene.first(name) for name in spec["table"] if scene.shown(name)), None)
    journey.require(game, f"the {recipe}'s place on the table", table)
    game.tap(table)
    for number, step in enumerate(spec["steps"]):
        run_step(game, recipe, step)
        if shots and number in (len(spec["steps"]) // 2, len(spec["steps"]) - 1):
            game.shot(f"kitchen {recipe} step {number + 1}")
    game.until(f"the {recipe} on the table", lambda s: still(s) and (spec["copy"] is None or s.shown(spec["copy"]))
               and game.progress()["food"][spec["counter"]] == min(before + 1, 9), timeout=10)
    game.wait(0.5)
    journey.progress_is(game, f"the {recipe}", **{spec["counter"]: min(before + 1, 9)})
    if shots:
        game.shot(f"kitchen {recipe} on the table")


def table_looks(scene, recipe):
    """Tags of what shows of a food's copy on the table."""
    copy = scene.first(RECIPES[recipe]["copy"]) if RECIPES[recipe]["copy"] else None
    return [c.tag for c in copy.children if c.visible] if copy else []
