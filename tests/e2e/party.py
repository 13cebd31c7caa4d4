"""The party, played by the guests' speech bubbles: when a guest wishes for
a food or a drink, that food is dragged from the bar to the guest's mouth;
when it wishes for music, the piano is played. A guest whose wish is met
turns into its pet for a moment. The bot goes on until every guest has had
its wish."""

import journey

# Per guest: its speech bubble's tag, its mouth bone and its pet.
GUESTS = {
    "tunv": {"bubble": 844, "mouth": "Layer31", "pet": "xiaotunv"},
    "bianfuzhu": {"bubble": 823, "mouth": "Layer40", "pet": "xiaobianfu"},
    "shilaike": {"bubble": 830, "mouth": "Layer33", "pet": "xiaoshilaike"},
}
# A bubble's pictures, in order: what the guest wishes for. The last is music.
FOODS = [
    ("dangao_cooking", "_dangaoCount"), ("bingjiling", "_bingjilingCount"), ("binggan", "_quqiCount"),
    ("guozhi", "_guozhCount"), ("cha", "_chayeCount"),
]
MUSIC = 5
PIANO = "gangqin_party"


def wish(scene, guest):
    """What the guest's bubble shows now, or None."""
    bubble = scene.first(tag=GUESTS[guest]["bubble"])
    if bubble is None or bubble.opacity < 128:
        return None
    shown = [i for i, picture in enumerate(bubble.children) if picture.shown]
    return shown[0] if len(shown) == 1 else None


def at_table(scene, guest):
    """The guest sits at the table (not turned into its pet)."""
    node = scene.first(guest)
    return node is not None and not scene.shown(GUESTS[guest]["pet"])


def serve(game, guest, wanted):
    scene = game.scene()
    if wanted == MUSIC:
        game.tap(scene.one(PIANO))
        return True
    node, counter = FOODS[wanted]
    if game.progress()["food"][counter] < 1 or not scene.shown(node):
        return False
    mouth = scene.bone(guest, GUESTS[guest]["mouth"])
    journey.require(game, f"the mouth of {guest}", mouth and mouth.shown)
    game.drag(scene.one(node), mouth, 0.6)
    return True


def play(game, shots=True, timeout=240):
    """Serves wishes until every guest has turned into its pet once."""
    game.until("the guests", lambda s: all(s.shown(g) for g in GUESTS), timeout=4)
    if shots:
        game.shot("party guests")
    pleased = set()
    waited = 0.0
    while len(pleased) < len(GUESTS):
        scene = game.scene()
        for guest in GUESTS:
            if guest in pleased or not at_table(scene, guest):
                continue
            wanted = wish(scene, guest)
            if wanted is None:
                continue
            before = game.progress()["food"]
            if not serve(game, guest, wanted):
                continue
            game.until(f"{guest}'s pet after its wish {wanted}",
                       lambda s: s.shown(GUESTS[guest]["pet"]), timeout=6)
            if wanted != MUSIC:
                counter = FOODS[wanted][1]
                journey.progress_is(game, f"serving {guest}", **{counter: before[counter] - 1})
            pleased.add(guest)
            if shots:
                game.shot(f"party {guest} pleased")
            break
        game.wait(0.5)
        waited += 0.5
        if waited > timeout:
            game.fail(f"in {timeout} s only {sorted(pleased)} had their wishes")
    return pleased
