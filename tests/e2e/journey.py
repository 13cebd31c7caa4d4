"""The ways between the screens, as a player takes them: from the splash
to the street, into a house and out of its room again.

Everything is found by what the screen shows: the street's houses by their
node names, the title's witch by her touch bone, the menu's buttons by
their pictures.
"""

# The street's houses: what to touch for each room.
HOUSES = {
    "kitchen": "bg_fangzi1_xuanze",
    "yard": "bg_fangzi2_xuanze",
    "shop": "bg_fangzi3_xuanze",
    "party": "fangzi4_xuanze",
}
BACK_BUTTON = "button8.png"
MENU_TOGGLE = "button7.png"
HOME_BUTTON = "button1.png"
REFRESH_BUTTON = "button5.png"
DIALOG_BUTTONS = ("readytogo2_duihuakuang", "foodnoenough2_duihuakuang", "foodrunout2_duihuakuang")


def on_street(scene):
    return all(scene.shown(name) for name in HOUSES.values()) and not scene.shown("noclick")


def in_room(scene):
    return scene.screen.startswith("Room_")


def title_witch(scene):
    """The title witch's touch part, once she is on the screen."""
    bone = scene.bone("kaichang", "Layer1")
    return bone if bone and bone.shown and bone.box.width > 0 and bone.box.on_screen() else None


def to_street(game, shots=True):
    """From the splash through the title to the street."""
    game.until("the splash", lambda s: s.shown(picture="Default.png"), timeout=0.5)
    if shots:
        game.shot("splash")
    witch = game.until("the title's witch", title_witch, timeout=5)
    if shots:
        game.wait(1)
        game.shot("title")
        witch = game.until("the title's witch", title_witch)
    game.tap(witch)
    game.until("the street", on_street, timeout=3)
    if shots:
        game.shot("street")


def enter(game, house, shots=True):
    """From the street into a house's room; gives the room's screen."""
    game.tap(game.until("the street", on_street).one(HOUSES[house]))
    scene = game.until(f"the {house}'s room", in_room, timeout=4)
    if shots:
        game.wait(0.5)
        game.shot(f"{house} entered")
    return scene.screen


def leave(game, shots=True):
    """From a room back to the street by the menu's back button."""
    button = game.until("the back button", lambda s: s.first(picture=BACK_BUTTON))
    game.tap(button)
    game.until("the street after the back button", on_street, timeout=3)
    if shots:
        game.shot("back on the street")


def menu_button(game, picture):
    """Unfolds the room's menu and taps one of its buttons, once the
    buttons have flown out of the toggle to their places."""
    game.tap(game.until("the menu's toggle", lambda s: s.first(picture=MENU_TOGGLE)))
    game.wait(1.2)
    game.tap(game.until(f"the menu button {picture}", lambda s: s.first(picture=picture)))


def to_title_and_back(game):
    """From a room through its menu's home button to the title, and on to the street."""
    menu_button(game, HOME_BUTTON)
    game.tap(game.until("the title's witch", title_witch, timeout=5))
    game.until("the street", on_street, timeout=3)


PARTY_FLAGS = ("isAllClean", "isInArray", "isFoodEnough", "isNoFoodAlert")
FOOD_COUNTERS = ("_dangaoCount", "_bingjilingCount", "_quqiCount", "_guozhCount", "_chayeCount")


def as_if_played(game, food=None):
    """Sets the party's four flags (and every food counter to `food`), as
    if the yard, the shop, the decoration and the kitchen were done."""
    for flag in PARTY_FLAGS:
        game.command(f"set {flag} 1")
    for counter in FOOD_COUNTERS if food is not None else ():
        game.command(f"set {counter} {food}")


def progress_is(game, stage, **expected):
    """Checks flags and food counters of the run's progress by name."""
    progress = game.progress()
    values = {**progress["flags"], **progress["food"]}
    wrong = {k: values.get(k) for k, v in expected.items() if values.get(k) != v}
    if wrong:
        game.fail(f"after {stage} the progress should have {expected}, but has {wrong}")
    return progress


def require(game, what, value):
    """Stuck with the evidence unless `value` holds."""
    if not value:
        game.fail(what)
    return value

