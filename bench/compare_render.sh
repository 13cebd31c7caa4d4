#!/usr/bin/env bash
# Runs the renderer benchmark and, when it was built, the SFML one (under
# Xvfb, since SFML needs a display), then prints both side by side with the
# ratio SFML / ours. Usage: bench/compare_render.sh [BUILD_DIR] (default build).
set -euo pipefail
build="${1:-build}"
ours="$build/bench/bench_render"
theirs="$build/bench/bench_render_sfml"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

"$ours" --benchmark_filter=RenderFrame --benchmark_format=json --benchmark_out="$out/ours.json" \
        --benchmark_out_format=json >/dev/null
"$ours" --benchmark_filter=RenderWalk
if [ ! -x "$theirs" ]; then
  echo "compare_render: $theirs was not built (SFML not installed); only our numbers:"
  theirs_json=""
else
  xvfb-run -a -s "-screen 0 1280x1024x24" "$theirs" --benchmark_format=json \
           --benchmark_out="$out/sfml.json" --benchmark_out_format=json >/dev/null
  theirs_json="$out/sfml.json"
fi

python3 - "$out/ours.json" "$theirs_json" <<'PY'
import json, sys
def load(path):
    if not path:
        return {}
    runs = json.load(open(path))["benchmarks"]
    return {r["name"].split("/", 1)[1]: r for r in runs}
ours, sfml = load(sys.argv[1]), load(sys.argv[2])
print(f"{'case':30} {'ours calls':>10} {'ours cpu ms':>11} {'ours frame ms':>13} "
      f"{'SFML calls':>10} {'SFML cpu ms':>11} {'SFML frame ms':>13} {'cpu ratio':>9}")
for case, o in ours.items():
    s = sfml.get(case)
    line = f"{case:30} {o['draw_calls']:>10.0f} {o['cpu_ms']:>11.2f} {o['real_time']:>13.2f}"
    if s:
        line += (f" {s['draw_calls']:>10.0f} {s['cpu_ms']:>11.2f} {s['real_time']:>13.2f}"
                 f" {s['cpu_ms'] / o['cpu_ms']:>8.2f}x")
    print(line)
PY
