#!/usr/bin/env python3
"""The soak: room after room, entered from the street and left again, a
thousand room changes in a row (the kitchen, the yard, the shop, the party;
the decorating room through the shop's ten goods; now and then a room built
anew by its refresh button, or left through the title).

The first round through every room fills the caches; from there to the end
the resident memory may grow by less than --growth, and the textures alive
and the nodes alive outside the scene come back to their numbers. Prints the figures; --report writes them as JSON.

    tests/e2e/soak.py --changes 1000
"""

import argparse
import json
import os
import sys
import time

import journey
import shop
from witchbot import Game, Stuck, default_out, default_program

# One round: the houses in turn; the party room's decorating comes by
# shopping; the party is open from the start (the progress set as if the
# game had been played through).
ROUND = ("kitchen", "yard", "shop", "party", "kitchen", "yard", "decorating", "party")


class Soak:
    def __init__(self, game):
        self.game = game
        self.changes = 0

    def figures(self, when):
        self.game.wait(0.5)  # what the last screen let go is freed by now
        live = self.game.live()
        return {"when": when, "changes": self.changes, "residentKiB": self.game.resident_kb(),
                "textures": live["textures"], "strayNodes": live["nodes"] - live["sceneNodes"],
                "nodes": live["nodes"], "textureBytes": live["textureBytes"]}

    def visit(self, room, refresh=False, home=False):
        """Into a room and out again; a room refreshed, or left through the
        title, where its menu offers that."""
        journey.enter(self.game, "shop" if room == "decorating" else room, shots=False)
        self.changes += 1
        if room == "decorating":
            shop.play(self.game, shots=False)
            self.changes += 1
        self.game.wait(0.5)
        has_menu = self.game.scene().shown(picture=journey.MENU_TOGGLE)
        if has_menu and refresh:
            journey.menu_button(self.game, journey.REFRESH_BUTTON)
            self.game.wait(0.5)
            self.changes += 1
        if has_menu and home:
            journey.to_title_and_back(self.game)
        else:
            journey.leave(self.game, shots=False)

    def run(self, changes):
        journey.as_if_played(self.game)
        journey.to_street(self.game, shots=False)
        cold = self.figures("before the first room")
        # The first round takes every way once: each room, a refresh, the title.
        for number, room in enumerate(ROUND):
            self.visit(room, refresh=number == 0, home=number == 1)
        start = self.figures("after the first round")
        # Whole rounds, so that the end comes after the same rooms as the
        # start: the texture cache keeps the rooms last left (its budget).
        number = 0
        while self.changes < changes or number % len(ROUND) != len(ROUND) - 1:
            number += 1
            self.visit(ROUND[number % len(ROUND)], refresh=number % 7 == 0, home=number % 11 == 0)
        return cold, start, self.figures("at the end")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--changes", type=int, default=1000)
    parser.add_argument("--growth", type=float, default=0.05, help="the resident memory's allowed growth")
    parser.add_argument("--program", default=default_program())
    parser.add_argument("--out", default=os.path.join(default_out(), "soak"))
    parser.add_argument("--report", help="write the figures as JSON here")
    args = parser.parse_args(argv)

    started = time.monotonic()
    game = Game(args.program, args.out, seed=1, draw=False, name="soak")
    soak = Soak(game)
    problems = []
    figures = []
    try:
        figures = list(soak.run(args.changes))
        start, end = figures[1], figures[2]
        growth = end["residentKiB"] / start["residentKiB"] - 1
        if growth >= args.growth:
            problems.append(f"resident memory grew by {growth:.1%} over {soak.changes} room changes")
        for count in ("textures", "strayNodes"):
            if end[count] != start[count]:
                problems.append(f"{count}: {start[count]} after the first round, {end[count]} at the end")
    except Stuck as stuck:
        problems.append(str(stuck))
    code = game.close()
    sanitizer = game.sanitizer_reports()
    if code != 0 or sanitizer:
        problems.append(f"the game exited with {code}" + (f"; sanitizer: {sanitizer[0]}" if sanitizer else ""))

    print(f"soak: {soak.changes} room changes in {time.monotonic() - started:.1f} s")
    for f in figures:
        print(f"  {f['when']:23} resident {f['residentKiB']} KiB, textures {f['textures']} "
              f"({f['textureBytes'] // 1024} KiB), nodes {f['nodes']} ({f['strayNodes']} outside the scene)")
    if figures:
        print(f"  resident memory from the first round to the end: "
              f"{figures[2]['residentKiB'] / figures[1]['residentKiB'] - 1:+.2%} (at most {args.growth:.0%})")
    if args.report:
        with open(args.report, "w") as out:
            json.dump({"changes": soak.changes, "figures": figures, "problems": problems}, out, indent=1)
    for problem in problems:
        print(f"FAILED: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
