#!/usr/bin/env bash
# Peak memory of a long batch: lumeno2-convert on 100, 500 and 2000 small pictures (resize to a
# long side of 160, JPEG). Memory must stay flat: the 2000-file run's peak within 10 % of the
# 100-file run's. Prints each run's wall time and peak resident memory.
#
# usage: bench/batch/soak.sh [path/to/lumeno2-convert] [work folder]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
convert_tool="${1:-$root/build/release/Lumeno2/lumeno2-convert}"
work="${2:-${TMPDIR:-/tmp}/lumeno-batch-soak}"
[ -x "$convert_tool" ] || { echo "no lumeno2-convert at $convert_tool (build the Release copy first)" >&2; exit 1; }

mkdir -p "$work/pictures"
# Eight different small photos, copied under 2000 names: decoding cost and memory per file are
# what matter, not their variety.
if [ "$(find "$work/pictures" -name '*.jpg' | wc -l)" -lt 2000 ]; then
  for seed in 1 2 3 4 5 6 7 8; do
    convert -seed "$seed" -size 320x240 plasma:fractal -quality 90 "$work/seed_$seed.jpg"
  done
  for i in $(seq 1 2000); do
    cp "$work/seed_$(( (i % 8) + 1 )).jpg" "$work/pictures/p_$(printf %04d "$i").jpg"
  done
fi
mapfile -t all < <(find "$work/pictures" -name '*.jpg' | sort)
printf '[BatchConverter]\nImageFormat_Save=1\n' >"$work/Lumeno2.cfg"

declare -A peak
for n in 100 500 2000; do
  rm -rf "$work/out"; mkdir -p "$work/out"
  /usr/bin/time -f "%e %M" -o "$work/time.txt" "$convert_tool" --config "$work/Lumeno2.cfg" --out "$work/out" \
    --format jpg --resize long:160 "${all[@]:0:$n}" >/dev/null
  read -r seconds kb <"$work/time.txt"
  peak[$n]=$kb
  awk -v n="$n" -v s="$seconds" -v kb="$kb" 'BEGIN { printf "%5d files  %7.2f s  peak %7.1f MB\n", n, s, kb / 1024 }'
done
awk -v a="${peak[100]}" -v b="${peak[2000]}" 'BEGIN {
  printf "peak 2000 files / peak 100 files: %.3f (target <= 1.10) %s\n", b / a, (b / a <= 1.10 ? "met" : "NOT met")
}'
