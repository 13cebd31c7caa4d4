"""Builds the game's web page (cmake --workflow --preset web, into
build-web/) for the browser test. Skipped (exit code 77) where Debian's
emscripten is missing; tools/setup installs it."""

import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

if not shutil.which("emcc"):
    print("no emcc: the web page is not built (tools/setup installs Debian's emscripten)")
    sys.exit(77)
sys.exit(subprocess.run(["cmake", "--workflow", "--preset", "web"], cwd=ROOT).returncode)
