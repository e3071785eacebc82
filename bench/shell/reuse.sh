#!/usr/bin/env bash
# One window for many files: how long a file opened from the desktop takes to show. Side by side
# in one run, on a private session bus and a virtual display:
#   cold     a plain start (splash on, as by default) until the picture is shown
#   no-splash the same with [Settings] ShowSplash=0
#   reuse    `lumeno2 --reuse FILE` while a window runs: until that start has ended, and until
#            the running window has shown the file
# Usage: bench/shell/reuse.sh [build-dir] [rounds]   (build-dir defaults to build/release, built
# by the caller; prints the best of the rounds and the ratios to the cold start)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath -m -- "${1:-$root/build/release}")"
rounds="${2:-3}"
program="$build/Lumeno2/lumeno2"
[ -x "$program" ] || { echo "bench/shell/reuse.sh: no $program; build it first" >&2; exit 2; }

if [ -z "${LUMENO_BENCH_SESSION:-}" ]; then
  exec dbus-run-session -- xvfb-run -a -s '-screen 0 1280x800x24' \
    env LUMENO_BENCH_SESSION=1 "$0" "$build" "$rounds"
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
convert -size 640x480 gradient:navy-gold "$work/first.png"
convert -size 320x200 xc:seagreen "$work/second.png"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
now() { date +%s.%N; }
settings() { # the cfg text
  mkdir -p "$work/data/OKR/Lumeno2"
  printf '[Settings]\r\nStartup=Image\r\n%b' "$1" >"$work/data/OKR/Lumeno2/Lumeno2.cfg"
}
# Starts the program with $@ and waits until its output says the picture is shown; sets
# `took` to the seconds and `last_log` to its output.
until_shown() {
  local log="$work/out.$RANDOM" start
  start="$(now)"
  (cd "$build/Lumeno2" && XDG_DATA_HOME="$work/data" exec "$program" -d "$@") >"$log" 2>&1 &
  pids+=($!)
  while ! grep -q "is shown" "$log"; do
    kill -0 "${pids[-1]}" 2>/dev/null || { echo "the program ended early:" >&2; cat "$log" >&2; exit 1; }
    sleep 0.01
  done
  took="$(echo "$(now) - $start" | bc)"
  last_log="$log"
}
stop_last() {
  kill "${pids[-1]}" 2>/dev/null || true
  wait "${pids[-1]}" 2>/dev/null || true
  unset 'pids[-1]'
}
best() { printf '%s\n' "$@" | sort -g | head -n1; }

cold=() nosplash=() handed=() shown=()
for _ in $(seq 1 "$rounds"); do
  settings ''
  until_shown "$work/first.png"
  cold+=("$took")
  stop_last
  settings 'ShowSplash=0\r\n'
  until_shown "$work/first.png"
  nosplash+=("$took")
  # The window stays; a second start hands its file over.
  start="$(now)"
  (cd "$build/Lumeno2" && XDG_DATA_HOME="$work/data" "$program" --reuse "$work/second.png")
  handed+=("$(echo "$(now) - $start" | bc)")
  while ! grep -q "Handed over: $work/second.png is shown" "$last_log"; do sleep 0.01; done
  shown+=("$(echo "$(now) - $start" | bc)")
  stop_last
done
c="$(best "${cold[@]}")"
printf 'cold start to the picture:            %6.3f s\n' "$c"
printf 'without the splash:                   %6.3f s  (%.3f x cold)\n' "$(best "${nosplash[@]}")" \
  "$(echo "$(best "${nosplash[@]}") / $c" | bc -l)"
printf -- '--reuse: the second start has ended:  %6.3f s  (%.3f x cold)\n' "$(best "${handed[@]}")" \
  "$(echo "$(best "${handed[@]}") / $c" | bc -l)"
printf -- '--reuse: the running window shows it:  %6.3f s  (%.3f x cold)\n' "$(best "${shown[@]}")" \
  "$(echo "$(best "${shown[@]}") / $c" | bc -l)"
