#!/usr/bin/env bash
# Pictures too large to hold whole, and the readers' speed, side by side with libvips in one run.
#
#   bench/bigpictures/run.sh [build-dir] [picture-dir]
#
# build-dir defaults to build/release (configured with -DLUMENO_BENCH=ON and built), picture-dir
# to /tmp/lumeno-big, where make_pictures.sh makes the pictures first (about 6 GB; never in the
# repository). For the 1-gigapixel JPEG, the 1-gigapixel tiled TIFF and the 500-megapixel PNG it
# prints, from bench_big_pictures (the tiled view, 1280 × 800): time to first paint against
# `vipsthumbnail --size 1280` of the same file (target ≤ 1.0 ×), time to the file's own pixels
# after "1" at the centre (target ≤ 0.5 s), median frame while panning at actual pixels once the
# visible tiles are there (target ≤ 16 ms) and the peak resident memory (target ≤ 1 GB). For
# the 24-megapixel PNG, LZW and deflate TIFF, WebP and PSD it prints the viewer's whole decode
# (bench_decode_speed) against `vips copy` to libvips's own format (target ≤ 1.2 ×).
# Needs libvips-tools and imagemagick (scripts/install-deps installs them). BIG_PICTURES names the
# large pictures to run (default: "giga.jpg giga-tiled.tif half.png"); BIG_PICTURES_ONLY=1 skips
# the decode table.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath -m -- "${1:-$root/build/release}")"
pictures="$(realpath -m -- "${2:-/tmp/lumeno-big}")"
for tool in "$build/bench/bench_big_pictures" "$build/bench/bench_decode_speed"; do
  [ -x "$tool" ] || { echo "run.sh: $tool is missing; build with -DLUMENO_BENCH=ON" >&2; exit 2; }
done
"$root/bench/bigpictures/make_pictures.sh" "$pictures" >/dev/null
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

seconds() { # command...: wall seconds of one run
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }'
}

printf '%-16s %9s %9s %7s %9s %10s %9s %8s\n' picture "paint s" "vipsth s" ratio "tiles s" "actual s" "pan ms" "peak MB"
for name in ${BIG_PICTURES:-giga.jpg giga-tiled.tif half.png}; do
  file="$pictures/$name"
  thumb=$(seconds vipsthumbnail --size 1280 -o "$scratch/thumb.png" "$file")
  out="$("$build/bench/bench_big_pictures" "$file" "$scratch/tiles" 2>/dev/null)"
  value() { printf '%s\n' "$out" | sed -n "s/^$1=//p"; }
  awk -v n="$name" -v p="$(value first_paint_ms)" -v t="$thumb" -v o="$(value tiles_open_ms)" \
      -v a="$(value actual_pixels_ms)" -v f="$(value pan_frame_ready_median_ms)" -v m="$(value peak_rss_mb)" 'BEGIN {
    printf "%-16s %9.2f %9.2f %7.2f %9.2f %10.2f %9.2f %8.0f\n", n, p / 1000, t, p / 1000 / t, o / 1000, a / 1000, f, m }'
done

[ "${BIG_PICTURES_ONLY:-0}" = 1 ] && exit 0
echo
printf '%-20s %10s %10s %7s\n' picture "ours ms" "vips ms" ratio
files=(photo.png photo-lzw.tif photo-deflate.tif photo.webp photo.psd)
ours="$("$build/bench/bench_decode_speed" "${files[@]/#/$pictures/}" 2>/dev/null)"
for name in "${files[@]}"; do
  best=""
  for _ in 1 2 3; do
    s=$(seconds vips copy "$pictures/$name" "$scratch/copy.v")
    if [ -z "$best" ] || awk "BEGIN{exit !($s < $best)}"; then best=$s; fi
  done
  mine="$(printf '%s\n' "$ours" | sed -n "s/^$name=//p")"
  awk -v n="$name" -v o="$mine" -v v="$best" 'BEGIN { printf "%-20s %10.0f %10.0f %7.2f\n", n, o, v * 1000, o / (v * 1000) }'
done
