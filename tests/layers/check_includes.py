#!/usr/bin/env python3
"""Checks the game's includes for what the layers' include roots cannot stop.

An include that climbs with ".." reaches any folder, whatever the include
root holds; and all rooms share one include root, so one room could include
another. Both are refused here, one line per include: file, line, include.
Usage: check_includes.py SOURCE_ROOT
"""

import pathlib
import re
import sys

LAYERS = ("engine", "toolkit", "framework", "rooms", "shell")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def faults(root):
    root = pathlib.Path(root)
    for layer in LAYERS:
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            parts = path.relative_to(root).parts
            room = parts[1] if layer == "rooms" and len(parts) > 2 else None
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                where = f"{path.relative_to(root)}:{number}: \"{included}\""
                if ".." in pathlib.PurePosixPath(included).parts:
                    yield f"{where} climbs out of the include root"
                elif room and included.startswith("rooms/") and included.split("/")[1] != room \
                        and included.count("/") > 1:
                    yield f"{where} is another room's; shared code goes into framework/ or toolkit/"


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    found = list(faults(argv[1]))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
