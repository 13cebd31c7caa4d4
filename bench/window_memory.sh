#!/usr/bin/env bash
# The window host's resident memory over a stay on the street, in a virtual
# display (Xvfb): starts the game, touches the title's witch to reach house
# selection, then reads the resident memory every 10 s, from 10 s on.
# Usage: bench/window_memory.sh [BUILD_DIR] [SECONDS] [HOST OPTIONS...]
#   e.g. bench/window_memory.sh build 600 --no-vsync
set -euo pipefail
build="${1:-build}"
seconds="${2:-600}"
shift $(( $# > 2 ? 2 : $# ))
display=":$(( 90 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game" "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$display" "$build/witchparty" --mute "$@" >/dev/null 2>&1 &
game=$!
sleep 6
window="$(DISPLAY="$display" xdotool search --sync --name "Witch Party" | head -n 1)"
# The witch on the title, in window coordinates from the top left.
DISPLAY="$display" xdotool mousemove --window "$window" 622 534 click 1
rss() { awk '/VmRSS/ { print $2 }' "/proc/$game/status"; }
first="" max=0 last=0
for (( t = 10; t <= seconds; t += 10 )); do
  sleep 10
  last="$(rss)"
  first="${first:-$last}"
  (( last > max )) && max=$last
done
echo "window host $*: resident memory after 10 s on the street ${first} kB, after ${seconds} s ${last} kB, most ${max} kB"
