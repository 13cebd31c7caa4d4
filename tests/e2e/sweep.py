"""The corruption sweep, run by hand: each asset file the player's route
uses is damaged in each way (cut to half, garbled in its middle, empty,
missing), and the route is played on it: from the title through the street
into every house and out again (by the room's back button, else the menu's
home button). It counts the runs left on a screen without a way on, the
damaged files no line of the log names, and those named more than once.

    tests/e2e/sweep.py [--files N] [--jobs J] [--only NAME ...]

The files a route uses are those an intact run opens (strace); a file it
never opens cannot be seen on it. A run stopped at start with exit code 2
and one line naming the file (a file the game cannot be played without) is
not stuck.
"""

import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

import journey
from damage import DAMAGES, damaged_assets, lines_naming
from witchbot import Game, Stuck, default_program

HOUSES = ("kitchen", "yard", "shop", "party")


def title_to_street(game):
    game.until("the title", lambda s: s.screen == "StartScene", timeout=6, quiet=True)
    game.wait(3)  # the witch has landed, or is not there at all
    witch = journey.title_witch(game.scene())
    game.tap(witch if witch else (512, 200))
    game.until("the street", journey.on_street, timeout=4, quiet=True)


def leave_room(game):
    """Out of a room by its back button, else by the menu's home button and the title."""
    back = game.scene().first(picture=journey.BACK_BUTTON)
    if back:
        game.tap(back)
        try:
            game.until("the street", journey.on_street, timeout=3, quiet=True)
            return
        except Stuck:
            pass
    game.tap(game.until("the menu's toggle", lambda s: s.first(picture=journey.MENU_TOGGLE), timeout=2, quiet=True))
    game.wait(1.2)
    game.tap(game.until("the home button", lambda s: s.first(picture=journey.HOME_BUTTON), timeout=2, quiet=True))
    title_to_street(game)


def route(game):
    title_to_street(game)
    journey.as_if_played(game, food=9)
    for house in HOUSES:
        game.tap(game.until("the street", journey.on_street, quiet=True).one(journey.HOUSES[house]))
        game.until(f"the {house}'s room", journey.in_room, timeout=5, quiet=True)
        game.wait(1)
        leave_room(game)


def play(program, assets, out_dir, name, args=()):
    """Plays the route; gives (outcome, log path): "ok", "stopped" (exit 2 at
    start), "stuck: ...", or "crash: ...". """
    game = None
    outcome = "ok"
    try:
        game = Game(program, out_dir, assets=assets, name=name, draw=False, seed=1, args=args)
        route(game)
    except Stuck as stuck:
        code = game.process.poll() if game else None
        if game is None or code == 2:
            outcome = "stopped" if "exit code 2" in str(stuck) or code == 2 else "crash: " + str(stuck)
        elif code is not None:
            outcome = f"crash: exit code {code}"
        else:
            outcome = "stuck: " + str(stuck).splitlines()[0]
    log = os.path.join(out_dir, f"{name}.log")
    if game:
        code = game.close()
        if outcome == "ok" and code not in (0, None):
            outcome = f"crash: exit code {code}"
        if game.sanitizer_reports():
            outcome = "crash: " + game.sanitizer_reports()[0]
    return outcome, log


def files_the_route_opens(program, assets, out_dir):
    trace = os.path.join(out_dir, "route.trace")
    wrapper = os.path.join(out_dir, "traced")
    with open(wrapper, "w") as f:
        # The leak sanitizer cannot run under a tracer; this run only lists files.
        f.write(f"#!/bin/sh\nASAN_OPTIONS=detect_leaks=0 exec strace -f -qq -e trace=openat -o {trace} {program} \"$@\"\n")
    os.chmod(wrapper, 0o755)
    outcome, _ = play(wrapper, assets, out_dir, "intact", ("--audio", "dummy"))
    if outcome != "ok":
        sys.exit(f"the route does not pass on intact assets: {outcome}")
    opened = set()
    root = os.path.realpath(assets)
    with open(trace) as f:
        for line in f:
            m = re.search(r'openat\([^"]*"([^"]+)"', line)
            if m and "= -1" not in line and os.path.dirname(os.path.realpath(m.group(1))) == root:
                opened.add(os.path.basename(m.group(1)))
    return sorted(opened)


def one_run(program, assets_root, out_dir, name, how):
    with damaged_assets(assets_root, {name: how}) as assets:
        run_name = re.sub(r"[^A-Za-z0-9]+", "-", f"{how}-{name}")
        outcome, log = play(program, assets, out_dir, run_name, ("--audio", "dummy"))
        named = len(lines_naming(log, name))
        if outcome in ("ok", "stopped") and named == 1:
            os.remove(log)  # kept only to look into what went wrong
        return name, how, outcome, named


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--files", type=int, default=0, help="only every N-th file of the route (0: all)")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--only", nargs="*", default=[], help="only these files")
    options = parser.parse_args()
    program = default_program()
    assets_root = os.path.join(os.path.dirname(program), "assets")
    out_dir = tempfile.mkdtemp(prefix="wp-sweep-")
    files = options.only or files_the_route_opens(program, assets_root, out_dir)
    if options.files > 1:
        files = files[:: options.files]
    runs = [(name, how) for name in files for how in DAMAGES]
    rows = collections.defaultdict(lambda: collections.Counter())
    problems = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for name, how, outcome, named in pool.map(lambda r: one_run(program, assets_root, out_dir, *r), runs):
            row = rows[how]
            row["runs"] += 1
            row["stopped at start"] += outcome == "stopped"
            stuck = outcome.startswith("stuck")
            crash = outcome.startswith("crash")
            row["stuck"] += stuck
            row["crash"] += crash
            row["unnamed"] += named == 0
            row["named more than once"] += named > 1
            if stuck or crash or named != 1:
                problems.append(f"{how} {name}: {outcome}, named in {named} lines")
    columns = ("runs", "stopped at start", "stuck", "crash", "unnamed", "named more than once")
    print(f"{len(files)} files the route opens, {len(runs)} runs")
    print("| damage | " + " | ".join(columns) + " |")
    print("|---|" + "---|" * len(columns))
    for how in DAMAGES:
        print(f"| {how} | " + " | ".join(str(rows[how][c]) for c in columns) + " |")
    for line in problems:
        print(line)
    if problems:
        print(f"the runs' pictures and logs: {out_dir}")
    else:
        shutil.rmtree(out_dir, ignore_errors=True)
    return 1 if any(rows[h]["stuck"] or rows[h]["crash"] or rows[h]["unnamed"] for h in DAMAGES) else 0


if __name__ == "__main__":
    sys.exit(main())
