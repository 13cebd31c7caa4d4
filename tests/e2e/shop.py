"""The shop, played from its shopping list: each good on the list is found
on the shelves, brought into view by swiping the shelves, and dragged into
the witch's basket until its tick shows. After the tenth the shop opens the
party room by itself."""

import journey

LIST = "qingdan"
BASKET = ("xiaomonv", "Layer33")  # the witch's basket
# Where a good is easy to reach: right of the witch and the list.
REACH = (320, 1000)
# The floor under the shelves: a swipe there moves the shelves, touching no good.
FLOOR_Y = 70


def shopping_list(scene):
    """The goods on the list, in its order: each tick is "_" + the good's name."""
    paper = scene.one(LIST)
    return [tick.name[1:] for tick in paper.children if tick.name.startswith("_")]


def ticked(scene, good):
    return scene.shown("_" + good)


def bring_into_reach(game, good):
    """Swipes the shelves until the good stands where a hand reaches it."""
    for _ in range(6):
        item = game.scene().one(good)
        cx = item.box.centre[0]
        if REACH[0] + item.box.width / 2 <= cx <= REACH[1] - item.box.width / 2:
            return item
        dx = (REACH[0] + REACH[1]) / 2 - cx
        # Slow enough that the shelves stop where the finger lifts.
        game.drag((512 - dx / 2, FLOOR_Y), (512 + dx / 2, FLOOR_Y), max(0.5, abs(dx) / 240))
    game.fail(f"swiping did not bring {good} into reach")


def buy(game, good):
    item = bring_into_reach(game, good)
    basket = game.scene().bone(*BASKET)
    journey.require(game, "the witch's basket is shown", basket and basket.shown)
    game.drag(item, basket, 0.6)
    game.until(f"the tick of {good} on the list", lambda s: ticked(s, good), timeout=2)


def play(game, shots=True):
    """From the shop's opening to the party room it opens after ten goods."""
    scene = game.until("the shopping list", lambda s: s.shown(LIST))
    goods = shopping_list(scene)
    journey.require(game, f"ten goods on the shopping list, not {goods}", len(goods) == 10)
    for number, good in enumerate(goods, 1):
        buy(game, good)
        if shots and number in (1, 5):
            game.wait(0.8)  # the good flies into the basket
            game.shot(f"shop after {number} goods")
    if shots:
        game.wait(0.8)
        game.shot("shop basket full")
    game.until("the party room after the tenth good",
               lambda s: journey.in_room(s) and not s.shown(LIST), timeout=3)
    return goods
