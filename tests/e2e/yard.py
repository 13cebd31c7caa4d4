"""The yard, cleaned as a child cleans it: the witch's talk skipped, the
chair's and the table's jigsaws put together, the dirt sprayed and wiped,
the lamp's bed dug, fertilised and watered, the leaves raked onto their
pile, the trash dropped into its box and the mud dug out of the river.
Each task shows its tool; the bot drags it where it belongs and waits for
the witch's spell to count the task on the progress bar."""

import journey

ROOT = "clearing"  # the yard's layout, drawn at the 1024-point design width
SKIP = "skip_Clearing.png"
COUNT = "%d_Clearing.png"  # the progress bar's number
PUZZLE_CLOSE = "cha_pintu_clearing"
SPELL = 4.1  # the witch's spell (3.1 s), and the bar counting it a second later


def root_scale(scene):
    return scene.one(ROOT).box.width / 1024


def settled(scene):
    """The yard is not zooming or sliding a tool in."""
    root = scene.first(ROOT)
    return root and root.actions == 0


def tool(game, name, timeout=8):
    """Waits until the tool shows, at rest, and gives it."""
    return game.until(f"the tool {name}", lambda s: settled(s) and next(
        (n for n in s.all(name) if n.cls == "Sprite" and n.actions == 0), None), timeout=timeout)


def counted(game, tasks, timeout=SPELL + 5):
    """Waits for the progress bar to show `tasks`."""
    game.until(f"the progress bar at {tasks}", lambda s: s.shown(picture=COUNT % tasks), timeout=timeout)


def skip_talk(game):
    skip = game.until("the witch's skip button", lambda s: s.first(picture=SKIP), timeout=3)
    game.wait(0.6)  # it fades in
    game.tap(skip)
    game.until("the talk gone", lambda s: not s.shown(picture=SKIP), timeout=2)
    game.wait(0.2)


def tap_until(game, target, what, test, tries=6):
    """Taps `target` (a name) until `test` holds: a task that cannot start
    yet (a spell still flying) starts on a later tap."""
    for _ in range(tries):
        game.tap(game.scene().one(target))
        game.wait(0.6)
        if test(game.scene()):
            return
        game.wait(0.6)
    game.fail(f"tapping {target} did not bring {what}")


def jigsaw(game, furniture, group):
    """Opens a piece of furniture's jigsaw and puts its seven pieces in place."""
    tap_until(game, furniture, f"the {group} jigsaw", lambda s: s.shown(group) and s.shown(PUZZLE_CLOSE))
    game.wait(0.5)  # it grows out of the furniture
    for _ in range(7):
        scene = game.scene()
        loose = [n for n in scene.one(group).children if n.name.startswith("_" + group) and n.shown]
        if not loose:
            break
        piece = loose[0]
        digit = piece.name[len(group) + 1]
        game.drag(piece, scene.one(f"touming_{digit}"), 0.5)
        placed = piece.name[1:]
        game.until(f"{placed} in its place", lambda s: s.shown(placed), timeout=2)
    game.shot(f"yard {group} jigsaw done")
    game.until(f"the {group} jigsaw closed", lambda s: not s.shown(PUZZLE_CLOSE), timeout=3)


def spots(scene):
    return [n for n in scene.one("zangdongxi").children if n.shown]


def dirt(game):
    """Sprays every dirt spot with the sprayer's nozzle, then wipes them off."""
    sprayer = tool(game, "penhu1_clearing")
    scale = root_scale(game.scene())
    # The spray comes out half the sprayer's picture up and right of the finger.
    dx, dy = sprayer.box.width / scale / 2, sprayer.box.height / scale / 2
    path = [sprayer.centre] + [(x - dx, y - dy) for x, y in (s.centre for s in spots(game.scene()))]
    game.stroke(path, 2)
    game.until("every spot sprayed", lambda s: all(n.tag == 1 for n in spots(s)), timeout=1)
    cloth = tool(game, "mobu_clearing")
    game.stroke([cloth.centre] + [n.centre for n in spots(game.scene())], 2)
    game.until("every spot wiped away", lambda s: not spots(s), timeout=2)


def lamp(game):
    tap_until(game, "deng1_clearing", "the shovel", lambda s: s.shown("chanzi_clearing"))
    for name in ("chanzi_clearing", "huafei_clearing", "shuihu_clearing"):
        held = tool(game, name)
        game.drag(held, game.scene().one("deng1_clearing"), 0.6)
        game.until(f"{name} used", lambda s: not any(n.cls == "Sprite" and n.shown for n in s.all(name)),
                   timeout=1)
    game.until("the tree", lambda s: s.shown("shu"), timeout=3)


def leaves(game):
    tap_until(game, "luoye1_clearing", "the rake", lambda s: s.shown("pazi_clearing"))
    for _ in range(3):
        scene = game.scene()
        rake = tool(game, "pazi_clearing")
        # The rake sweeps three eighths of its width left of the finger.
        reach = rake.box.width * 0.375
        left = [n for n in scene.one("luoye").children if n.z != 11]
        if not left:
            break
        game.stroke([rake.centre] + [(x + reach, y) for x, y in (n.centre for n in left)], 2)
        game.wait(0.5)
        if not game.scene().shown("pazi_clearing"):
            return
    game.fail("the rake did not get every leaf onto the pile")


def trash(game):
    tap_until(game, "laji1_clearing", "the trash box", lambda s: s.shown("xiangzi2_clearing"))
    game.until("the box in place", settled, timeout=2)
    for number in range(1, 6):
        piece = f"laji{number}_clearing"
        if not game.scene().shown(piece):
            continue
        game.drag(game.scene().one(piece), game.scene().one("xiangzi2_clearing"), 0.5)
        game.until(f"{piece} in the box", lambda s: s.shown(piece + "_Copy"), timeout=2)


def mud(game):
    tap_until(game, "yuni1_clearing", "the river shovel", lambda s: s.shown("chanzi_clearing_heliu"))
    shovel = tool(game, "chanzi_clearing_heliu")
    game.drag(shovel, game.scene().one("yuni1_clearing"), 0.6)
    game.until("the mud dug out", lambda s: not s.shown("yuni1_clearing"), timeout=6)


def furniture(game):
    """The chair's and the table's jigsaws, then the dirt on them."""
    jigsaw(game, "yizi2_clearing", "yizi")
    jigsaw(game, "zhuozi2_clearing", "zhuozi")
    counted(game, game.tasks + 1)
    game.tasks += 1
    dirt(game)


TASKS = (lamp, leaves, trash, mud, furniture)
# What a spell brings out where a task was done.
REVEALS = {lamp: "deng", mud: "he2_clearing"}


def play(game, tasks=TASKS, shots=True):
    """From entering the yard through the given tasks, each counted on the
    progress bar; all of them clean the yard. The tasks that need no
    jigsaw come first: once the chair or the table is touched, the yard
    holds the player to them until both are solved."""
    skip_talk(game)
    if shots:
        game.shot("yard")
    game.tasks = 0
    for task in tasks:
        task(game)
        game.tasks += 1
        counted(game, game.tasks)
        if task in REVEALS:
            game.until(f"what the {task.__name__}'s spell reveals",
                       lambda s: s.shown(REVEALS[task]), timeout=2)
        if shots:
            game.shot(f"yard {task.__name__} done")
    if game.tasks == 6:
        journey.progress_is(game, "the sixth task", isAllClean=True)
        game.wait(4)  # the fireworks and the witch's goodbye
        if shots:
            game.shot("yard clean")
