#!/usr/bin/env bash
# Peak resident memory (GNU time's "Maximum resident set size") of a
# headless session through the whole game (bench/session.script), beside
# the program's own figure: the same program started headless and told to
# quit at once. Usage: bench/session_memory.sh [BUILD_DIR] (default build).
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")" && pwd)"
peak() { # prints the peak in MB of the headless game on the script $1
  /usr/bin/time -v "$build/witchparty" --headless --mute --script "$1" 2>&1 >/dev/null |
    awk '/Maximum resident set size/ { printf "%.1f", $6 / 1024 }'
}
empty="$(mktemp)"
trap 'rm -f "$empty"' EXIT
echo quit > "$empty"
echo "peak resident memory: session $(peak "$here/session.script") MB, the program quitting at once $(peak "$empty") MB"
