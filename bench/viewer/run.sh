#!/usr/bin/env bash
# The viewer's next picture and first paint (bench_viewer), of one build or of two side by side in
# one run: the builds take turns, round after round, on the same screen.
#
#   bench/viewer/run.sh [build-dir] [other-build-dir] [rounds]
#
# build-dir defaults to build/release (configured with -DLUMENO_BENCH=ON and built); rounds to 5.
# Without a DISPLAY it runs under xvfb-run on a 1920 × 1200 screen. Prints each build's median
# over the rounds of: key press to repaint for a neighbour decoded ahead, the key's handling
# alone, first open to first paint, its ratio to a bare libjpeg-turbo decode, and peak memory.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
builds=("$(realpath -m -- "${1:-$root/build/release}")")
[ $# -ge 2 ] && [ -n "$2" ] && builds+=("$(realpath -m -- "$2")")
rounds="${3:-5}"
for build in "${builds[@]}"; do
  [ -x "$build/bench/bench_viewer" ] || { echo "run.sh: $build/bench/bench_viewer is missing" >&2; exit 2; }
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

run() { # build log
  if [ -n "${DISPLAY:-}" ]; then
    "$1/bench/bench_viewer" >"$2" 2>&1
  else
    xvfb-run -a -s '-screen 0 1920x1200x24' "$1/bench/bench_viewer" >"$2" 2>&1
  fi
}

for ((round = 1; round <= rounds; ++round)); do
  for i in "${!builds[@]}"; do
    run "${builds[$i]}" "$scratch/$i.$round.log" || echo "run.sh: ${builds[$i]} failed in round $round" >&2
  done
done

for i in "${!builds[@]}"; do
  cat "$scratch/$i".*.log | python3 -c '
import re, statistics, sys
text = sys.stdin.read()
def values(pattern):
    return [float(v) for v in re.findall(pattern, text)]
rows = [
    ("next picture, key press -> repaint (ms)", r"\(a\) key press -> repaint.*?median ([0-9.]+) ms"),
    ("  of which handling the key (ms)", r"handling the key.*?median ([0-9.]+) ms"),
    ("first open -> first paint (ms)", r"\(b\) first open -> first paint: median ([0-9.]+) ms"),
    ("  ratio to a bare full decode", r"ratio ([0-9.]+)"),
    ("peak resident memory stepping (MB)", r"\(c\) peak resident memory.*?: ([0-9.]+) MB"),
]
print(sys.argv[1])
for name, pattern in rows:
    found = values(pattern)
    if found:
        print("  %-40s median %8.3f   (%s)" % (name, statistics.median(found), " ".join("%g" % v for v in found)))
' "${builds[$i]}"
done
