#!/usr/bin/env python3
"""A seeded monkey: random taps, drags and back keys on every screen of the
game, entered through the street the way a player goes.

Each screen gets a budget of events; once it is spent the monkey moves on
to the screen that has had the fewest: out of a room by its back button (or
its home button, where the menu has one), from the street into a house.
The party room in decorating mode is reached by playing the shop's ten
goods; for the second half of the run the party itself is open, the
progress set as if the game had been played through (`set`). Every CHECK events it measures
the resident memory and the live node count; it fails on a crash, on a
sanitizer report or leak at the end, and on memory or nodes that keep
growing. The commands it sent are kept as a script that replays the run.

    tests/e2e/monkey.py --events 20000 --seed 7

Prints, and writes as JSON (--report), the share of events each screen had
and the memory figures.
"""

import argparse
import json
import os
import random
import sys
import time

import journey
import shop
from witchbot import WINDOW, Game, Stuck, default_program, default_out

ROOMS = {0: "kitchen", 1: "decorating", 2: "party", 3: "shop", 4: "yard"}
SCREENS = {"StartScene": "title", "SelectScene": "street"}
# Events a screen gets per visit; the street is passed through between every
# two rooms, so it needs less each time.
BUDGET = {"title": (60, 150), "street": (5, 25)}
ROOM_BUDGET = (200, 500)
# What closes an overlay that takes every touch while it is open (a jigsaw,
# the food-ran-out dialog, the photo frame): the way out goes through it.
CLOSERS = ({"name": "cha_pintu_clearing"}, {"name": "foodrunout3_duihuakuang"}, {"picture": "print_close.png"})
# Tries to leave a screen before the monkey calls it a dead end, each given
# a moment to work: a room may refuse every touch, its menu's too, while an
# effect runs (the kitchen's pours, oven and fridge: up to about 2 s), which is
# no dead end.
WAY_OUT = 40
TRY_PAUSE = 0.25
# Nodes alive outside the running scene beyond this many are a leak.
STRAY_NODES = 3000
# Resident memory may grow this much over the highest figure of the warm-up.
MEMORY_GROWTH = 0.5


class Monkey:
    def __init__(self, game, seed, check_every):
        self.game = game
        self.rng = random.Random(seed)
        self.check_every = check_every
        self.events = 0
        self.shares = {}
        self.samples = []
        self.screen = ""
        self.screen_class = ""
        self.budget = 0
        self.scene = None
        self.party_open = False
        self.tries_out = 0

    # ---- where the monkey is ----------------------------------------------

    def look(self):
        self.scene = self.game.scene()
        cls = self.scene.screen
        if cls != self.screen_class:
            self.screen_class = cls
            self.tries_out = 0
            if journey.in_room(self.scene):
                self.screen = ROOMS[self.game.progress()["houseIndex"]]
            else:
                self.screen = SCREENS.get(cls, cls)
            low, high = BUDGET.get(self.screen, ROOM_BUDGET)
            if self.screen in ROOMS.values() and self.shares.get(self.screen, 0) > self.mean_room_share():
                low, high = 10, 30  # a room the street's dialog or a stray tap led to once too often
            self.budget = self.rng.randint(low, high)
        return self.scene

    def reachable_rooms(self):
        return ["kitchen", "yard", "shop", "decorating"] + (["party"] if self.party_open else [])

    def mean_room_share(self):
        rooms = self.reachable_rooms()
        return sum(self.shares.get(r, 0) for r in rooms) / len(rooms)

    def count(self):
        self.events += 1
        self.budget -= 1
        self.shares[self.screen] = self.shares.get(self.screen, 0) + 1
        if self.events % self.check_every == 0:
            self.check()

    # ---- random events ----------------------------------------------------

    def random_point(self):
        return (self.rng.uniform(0, WINDOW[0]), self.rng.uniform(0, WINDOW[1]))

    def random_target(self):
        """Mostly something shown, sometimes anywhere. The menu's buttons
        only now and then: they leave the room, which the budget decides."""
        shown = [n for n in self.scene.root.walk() if n.shown and n.box.width > 0 and n.box.on_screen()]
        menu = [n for n in shown if n.parent and n.parent.cls == "MenuLayer"]
        others = [n for n in shown if n.parent is None or n.parent.cls != "MenuLayer"]
        pool = menu if menu and self.rng.random() < 0.005 else others
        # The ways out of the street and the title are mostly left alone:
        # where to go next is the budget's choice.
        exits = []
        if self.rng.random() < 0.95:
            if self.screen == "street":
                exits = [n.box for n in map(self.scene.first, journey.HOUSES.values()) if n]
            elif self.screen == "title" and journey.title_witch(self.scene):
                exits = [journey.title_witch(self.scene).box]
        for _ in range(10):
            if pool and self.rng.random() < 0.7:
                node = self.rng.choice(pool)
                x = self.rng.uniform(max(node.box.x, 0), min(node.box.x + node.box.width, WINDOW[0]))
                y = self.rng.uniform(max(node.box.y, 0), min(node.box.y + node.box.height, WINDOW[1]))
            else:
                x, y = self.random_point()
            if not any(box.contains((x, y)) for box in exits):
                break
        return (x, y)

    def random_event(self):
        roll = self.rng.random()
        if roll < 0.45:
            self.game.tap(self.random_target())
        elif roll < 0.8:
            self.game.drag(self.random_target(), self.random_target(), self.rng.choice((0.1, 0.3, 0.6, 1.2)))
        elif roll < 0.85:
            self.game.back()
        elif roll < 0.95:
            x, y = self.random_target()
            self.game.command(f"down {x:.1f} {y:.1f}")
            for _ in range(self.rng.randint(1, 4)):
                x, y = self.random_target()
                self.game.command(f"move {x:.1f} {y:.1f}")
            self.game.command(f"up {x:.1f} {y:.1f}")
        else:
            self.game.wait(self.rng.choice((0.2, 0.5, 1, 2)))

    # ---- moving on ----------------------------------------------------------

    def least_visited_room(self):
        return min(self.reachable_rooms(), key=lambda r: (self.shares.get(r, 0), self.rng.random()))

    def move_on(self):
        """Spends one navigation step towards the least visited screen; a
        screen that cannot be left in WAY_OUT steps is a dead end."""
        self.tries_out += 1
        if self.tries_out > WAY_OUT:
            self.game.fail(f"no way out of the {self.screen} in {WAY_OUT} tries, {TRY_PAUSE:g} s apart "
                           f"(after {self.events} events)")
        scene = self.scene
        if self.screen == "title":
            witch = journey.title_witch(scene)
            self.game.tap(witch if witch else self.random_point())
        elif self.screen == "street":
            if scene.shown("noclick"):  # a dialog over the street: take its button
                button = next((scene.first(b) for b in journey.DIALOG_BUTTONS if scene.shown(b)), None)
                self.game.tap(button or self.random_point())
            else:
                self.enter(self.least_visited_room())
        elif journey.in_room(scene):
            self.leave(scene)
            self.game.wait(TRY_PAUSE)
        else:
            self.game.wait(0.5)  # the splash, or a screen on its way
        self.count()

    def enter(self, room):
        house = self.scene.first(journey.HOUSES["shop" if room == "decorating" else room])
        if house is None:
            self.game.wait(0.3)  # the street is still zooming or loading
            return
        self.game.tap(house)
        try:  # the street zooms, then the room comes (or a dialog, or nothing: a stray tap went first)
            scene = self.game.until("a room", lambda s: journey.in_room(s) or s.shown("noclick"), timeout=3,
                                    quiet=True)
        except Stuck:
            return
        if room == "decorating" and scene.shown(shop.LIST):
            # The party room opens once the shop's list is bought.
            shop.play(self.game, shots=False)

    def leave(self, scene):
        closer = next((scene.first(**c) for c in CLOSERS if scene.shown(**c)), None)
        if closer:
            self.game.tap(closer)
            return
        home = scene.first(picture=journey.HOME_BUTTON)
        toggle = scene.first(picture=journey.MENU_TOGGLE)
        back = scene.first(picture=journey.BACK_BUTTON)
        # Through the title now and then: it is a screen too.
        want_title = self.shares.get("title", 0) < 0.05 * self.events
        if home and (want_title or self.rng.random() < 0.3):
            self.game.tap(home)
        elif toggle and not home and (want_title or self.rng.random() < 0.2):
            self.game.tap(toggle)  # unfold the menu: its home button comes next
        elif back:
            self.game.tap(back)
        else:
            self.game.back()

    # ---- checks ---------------------------------------------------------------

    def check(self):
        live = self.game.live()
        sample = {"events": self.events, "screen": self.screen, "residentKiB": self.game.resident_kb(),
                  "nodes": live["nodes"], "sceneNodes": live["sceneNodes"], "textures": live["textures"]}
        self.samples.append(sample)
        if self.events % (self.check_every * 100) == 0:  # a sign of life on long runs
            print(f"  {self.events} events: {sample}", flush=True)
        stray = live["nodes"] - live["sceneNodes"]
        if stray > STRAY_NODES:
            self.game.fail(f"{stray} nodes alive outside the scene after {self.events} events")
        warm = self.samples[: max(3, len(self.samples) // 10)]
        ceiling = max(s["residentKiB"] for s in warm) * (1 + MEMORY_GROWTH)
        if len(self.samples) > len(warm) and sample["residentKiB"] > ceiling:
            self.game.fail(f"resident memory {sample['residentKiB']} KiB after {self.events} events, "
                           f"over {ceiling:.0f} KiB (the warm-up's highest plus {MEMORY_GROWTH:.0%})")

    def open_party(self):
        journey.as_if_played(self.game, food=9)
        self.party_open = True

    def run(self, total):
        journey.to_street(self.game, shots=False)
        self.look()
        while self.events < total:
            if not self.party_open and self.events >= total // 2:
                self.open_party()
            if self.budget <= 0:
                self.move_on()
            else:
                self.random_event()
                self.count()
            self.look()
        self.check()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--events", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--check", type=int, default=1000, help="events between memory checks")
    parser.add_argument("--program", default=default_program())
    parser.add_argument("--assets", help="the asset folder (default: the program's own)")
    parser.add_argument("--out", default=os.path.join(default_out(), "monkey"))
    parser.add_argument("--draw", action="store_true", help="draw every frame (off: frames only clear)")
    parser.add_argument("--report", help="write the figures as JSON here")
    args = parser.parse_args(argv)

    started = time.monotonic()
    game = Game(args.program, args.out, assets=args.assets, seed=args.seed, draw=args.draw,
                name=f"monkey-{args.seed}", record=True)
    monkey = Monkey(game, args.seed, args.check)
    problem = None
    try:
        monkey.run(args.events)
    except Stuck as stuck:
        problem = str(stuck)
    code = game.close()
    sanitizer = game.sanitizer_reports()
    if problem is None and (code != 0 or sanitizer):
        problem = f"the game exited with {code}" + (f"; sanitizer: {sanitizer[0]}" if sanitizer else "")

    figures = {
        "seed": args.seed, "events": monkey.events, "seconds": round(time.monotonic() - started, 1),
        "shares": {k: round(v / max(monkey.events, 1), 3) for k, v in sorted(monkey.shares.items())},
        "samples": monkey.samples, "exitCode": code, "problem": problem, "script": game.script_path,
    }
    if args.report:
        with open(args.report, "w") as out:
            json.dump(figures, out, indent=1)
    print(f"monkey seed {args.seed}: {monkey.events} events in {figures['seconds']} s")
    for screen, share in figures["shares"].items():
        print(f"  {screen:11} {share:6.1%}")
    if monkey.samples:
        first, last = monkey.samples[0], monkey.samples[-1]
        print(f"  resident memory {first['residentKiB']} -> {last['residentKiB']} KiB "
              f"(highest {max(s['residentKiB'] for s in monkey.samples)}), "
              f"nodes {first['nodes']} -> {last['nodes']}, textures {first['textures']} -> {last['textures']}")
    if problem:
        print(f"FAILED after {monkey.events} events: {problem}\n  replay: {game.script_path}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
