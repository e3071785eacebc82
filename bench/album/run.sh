#!/usr/bin/env bash
# Web album benchmark: the album of 16 photos (copies, 400-wide thumbnails, assets, page)
# against `vipsthumbnail --size 400x` of the same photos, wall time side by side in one run.
# Usage: bench/album/run.sh [rounds]   (prints the ratio; target: at most 1.0 × libvips)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
rounds="${1:-5}"
build="$root/build/bench-album"
command -v vipsthumbnail >/dev/null || { echo "vipsthumbnail missing: scripts/install-deps installs libvips-tools" >&2; exit 1; }

cmake -S "$root/bench/album" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_album lumeno_album_assets -- -j2 >/dev/null
driver="$build/bench/bench_album"
archive="$build/Lumeno2/WAC.zip"

# 16 photo-like 12-megapixel JPEGs (ImageMagick: plasma clouds with grain), made once.
photos="$build/photos"
mkdir -p "$photos"
for i in $(seq -w 1 16); do
  f="$photos/photo$i.jpg"
  [ -s "$f" ] && continue
  convert -seed "$i" -size 1000x750 plasma:fractal -resize 4000x3000! \
          -attenuate 0.4 +noise Gaussian -quality 90 -sampling-factor 2x2 "$f"
done
mapfile -t list < <(ls "$photos"/photo*.jpg)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
TIMEFORMAT='%R %U %S'
best() { awk -v a="$1" -v b="$2" 'BEGIN { print (a < b ? a : b) }'; }
best_ours=999999; best_vips=999999; cpu_ours=999999; cpu_vips=999999
for r in $(seq 1 "$rounds"); do
  rm -rf "$work/album" "$work/vips"; mkdir -p "$work/vips"
  # Both timed from outside, process start included; wall time and CPU time (user + system).
  { time vipsthumbnail --size 400x -o "$work/vips/%s.jpg[Q=95]" "${list[@]}" ; } 2> "$work/vips.time"
  { time "$driver" "$work/album" "$archive" "${list[@]}" >/dev/null 2> "$work/steps" ; } 2> "$work/ours.time"
  read -r vw vu vs < "$work/vips.time"
  read -r ow ou os < "$work/ours.time"
  vc=$(awk -v u="$vu" -v s="$vs" 'BEGIN { print u + s }')
  oc=$(awk -v u="$ou" -v s="$os" 'BEGIN { print u + s }')
  echo "round $r: album ${ow} s wall ${oc} s cpu ($(cat "$work/steps")); vipsthumbnail ${vw} s wall ${vc} s cpu"
  best_ours=$(best "$ow" "$best_ours"); best_vips=$(best "$vw" "$best_vips")
  cpu_ours=$(best "$oc" "$cpu_ours"); cpu_vips=$(best "$vc" "$cpu_vips")
done
[ "$(ls "$work/album/thumb" | wc -l)" -eq 16 ] || { echo "the album is missing thumbnails" >&2; exit 1; }
echo "machine load while measuring: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf 'best of %d, 16 photos: album %.3f s wall (%.3f s cpu); vipsthumbnail --size 400x %.3f s wall (%.3f s cpu)\n' \
  "$rounds" "$best_ours" "$cpu_ours" "$best_vips" "$cpu_vips"
printf 'ratio album / vipsthumbnail, wall time: %.2f (target <= 1.00); cpu time: %.2f\n' \
  "$(awk -v o="$best_ours" -v v="$best_vips" 'BEGIN { print o / v }')" \
  "$(awk -v o="$cpu_ours" -v v="$cpu_vips" 'BEGIN { print o / v }')"
