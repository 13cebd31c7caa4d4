#!/usr/bin/env python3
"""Peak resident memory of a whole game as the player bot plays it
(tests/e2e/test_game.py: the yard, the shop, the decorating room, the five
recipes and the party), every frame drawn, as the window host would: the
largest resident set of the program the bot started (getrusage of the
children once it has ended). bench/session_memory.sh never enters the
decorating room or the party; this does.

Usage: bench/whole_game_memory.py [PROGRAM] (default build/witchparty;
another build's program measures that build, with its own assets).
"""

import os
import resource
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

if len(sys.argv) > 1:
    os.environ["WITCHPARTY"] = os.path.abspath(sys.argv[1])
os.environ.setdefault("E2E_OUT", tempfile.mkdtemp(prefix="whole-game-memory-"))

import witchbot  # noqa: E402

_start = witchbot.start
# The bot draws no frames unless asked; memory is measured with them drawn.
witchbot.start = lambda name, draw=False, seed=1, **options: _start(name, draw=True, seed=seed, **options)

import test_game  # noqa: E402

result = unittest.TextTestRunner(verbosity=0).run(unittest.defaultTestLoader.loadTestsFromModule(test_game))
if not result.wasSuccessful():
    sys.exit(1)
peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
print(f"peak resident memory of a whole game, drawn: {peak_mb:.1f} MB "
      f"({os.environ.get('WITCHPARTY', 'build/witchparty')}; pictures in {os.environ['E2E_OUT']})")
