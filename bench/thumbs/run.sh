#!/usr/bin/env bash
# Thumbnail benchmark: 200 photos of the batch benchmark's kind (its 16 photos, copied round to
# 200 files) → 256-pixel thumbnails in the shared cache, cold, against `vipsthumbnail --size 256`
# of the same files; the same photos again with a warm cache; listing a folder of 20,000 files.
# Prints the figures and the ratios against the targets: cold ≤ 1.0 × vipsthumbnail, warm
# ≤ 0.2 s, listing ≤ 0.5 s (and against the toolkit's QFileSystemModel in the same runs).
#
# usage: bench/thumbs/run.sh [path/to/bench_thumbnails] [work folder]
# Needs libvips-tools and imagemagick (scripts/install-deps installs them).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
bench="${1:-$root/build/release/bench/bench_thumbnails}"
work="${2:-${TMPDIR:-/tmp}/lumeno-thumbs-bench}"
[ -x "$bench" ] || { echo "no bench_thumbnails at $bench (build the Release copy with -DLUMENO_BENCH=ON)" >&2; exit 1; }

mkdir -p "$work"
"$root/bench/batch/make_photos.sh" "$work/source" >/dev/null
sources=("$work"/source/*.jpg)
mkdir -p "$work/photos"
for ((i = 0; i < 200; ++i)); do
  file="$work/photos/photo_$(printf %03d "$i").jpg"
  [ -s "$file" ] || cp "${sources[$((i % ${#sources[@]}))]}" "$file"
done
if [ ! -d "$work/many" ] || [ "$(ls "$work/many" | wc -l)" -ne 20000 ]; then
  rm -rf "$work/many"; mkdir -p "$work/many"
  (cd "$work/many" && seq -f 'file_%05g.jpg' 0 19999 | xargs touch)
fi

# vipsthumbnail: best of 3, PNG like the cache's.
best_vips=""
for run in 1 2 3; do
  rm -rf "$work/vips"; mkdir -p "$work/vips"
  start=$(date +%s.%N)
  vipsthumbnail --size 256 -o "$work/vips/%s.png" "$work"/photos/*.jpg
  end=$(date +%s.%N)
  s=$(awk -v a="$start" -v b="$end" 'BEGIN{print b - a}')
  if [ -z "$best_vips" ] || awk "BEGIN{exit !($s < $best_vips)}"; then best_vips=$s; fi
done

# Lumeno: best of 3 cold runs (each starts with an empty cache); warm and listing of the same runs.
best_cold="" best_warm="" best_list="" best_fslist=""
for run in 1 2 3; do
  out=$(QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$bench" "$work/photos" "$work/cache/thumbnails" \
        "$root/assets/lqformats.ini" "$work/many")
  cold=$(awk '$1 == "cold" {print $2}' <<<"$out")
  warm=$(awk '$1 == "warm" {print $2}' <<<"$out")
  list=$(awk '$1 == "list" {print $2}' <<<"$out")
  fslist=$(awk '$1 == "fslist" {print $2}' <<<"$out")
  if [ -z "$best_cold" ] || awk "BEGIN{exit !($cold < $best_cold)}"; then best_cold=$cold; fi
  if [ -z "$best_warm" ] || awk "BEGIN{exit !($warm < $best_warm)}"; then best_warm=$warm; fi
  if [ -z "$best_list" ] || awk "BEGIN{exit !($list < $best_list)}"; then best_list=$list; fi
  if [ -z "$best_fslist" ] || awk "BEGIN{exit !($fslist < $best_fslist)}"; then best_fslist=$fslist; fi
done

awk -v c="$best_cold" -v v="$best_vips" -v w="$best_warm" -v l="$best_list" -v f="$best_fslist" 'BEGIN {
  printf "200 photos (6000x4000 and 4000x3000 JPEG) -> 256-pixel thumbnails (best of 3 runs)\n"
  printf "  %-28s %8.3f s\n", "lumeno, cold cache", c
  printf "  %-28s %8.3f s\n", "vipsthumbnail --size 256", v
  printf "  %-28s %8.3f s\n", "lumeno, warm cache", w
  printf "  %-28s %8.3f s\n", "listing 20,000 files", l
  printf "  %-28s %8.3f s\n", "  QFileSystemModel alone", f
  printf "ratios against the targets:\n"
  printf "  cold / vipsthumbnail = %.2f (target <= 1.0)\n", c / v
  printf "  warm = %.3f s (target <= 0.2 s)\n", w
  printf "  listing = %.3f s (target <= 0.5 s); listing / QFileSystemModel = %.2f\n", l, l / f
}'
