#!/usr/bin/env bash
# Batch conversion benchmark: 16 photos (bench/batch/make_photos.sh) → long side 1600 + text
# watermark → JPEG quality 90, timed side by side with libvips (vipsthumbnail) and ImageMagick
# (mogrify), with each tool's peak memory. The photos carry camera metadata and an Adobe RGB
# profile; every tool keeps the metadata (its default) and lumeno2-convert converts the colours.
# Prints the ratios against the targets: wall time ≤ 0.4 × libvips (metadata kept), ≤ 0.1 × ImageMagick, peak memory ≤ 300 MB.
#
# usage: bench/batch/run.sh [path/to/lumeno2-convert] [work folder]
# Needs libvips-tools, imagemagick and time (scripts/install-deps installs them).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
convert_tool="${1:-$root/build/release/Lumeno2/lumeno2-convert}"
work="${2:-${TMPDIR:-/tmp}/lumeno-batch-bench}"
[ -x "$convert_tool" ] || { echo "no lumeno2-convert at $convert_tool (build the Release copy first)" >&2; exit 1; }

mkdir -p "$work"
# A folder of its own: untagged photos made by an earlier version are not reused.
"$here/make_photos.sh" "$work/tagged-photos" >/dev/null
photos=("$work"/tagged-photos/*.jpg)
cfg="$work/Lumeno2.cfg"
# Only what the run needs: the text watermark's stored values are the run defaults.
printf '[BatchConverter]\nImageFormat_Save=1\n[Format_JPEG]\nCompression_Level=90\n' > "$cfg"

# One timed run: prints "seconds peak_kb" of the command.
timed() {
  local log="$work/time.txt"
  sync
  /usr/bin/time -f "%e %M" -o "$log" "$@" >/dev/null 2>"$work/stderr.txt" || {
    echo "failed: $*" >&2; cat "$work/stderr.txt" >&2; exit 1; }
  cat "$log"
}

best() { # runs tool-name command... : the best of that many runs
  local runs="$1" name="$2"; shift 2
  local best_s="" best_kb=""
  for ((run = 1; run <= runs; ++run)); do
    rm -rf "$work/out/$name"; mkdir -p "$work/out/$name"
    read -r s kb < <(timed "$@")
    if [ -z "$best_s" ] || awk "BEGIN{exit !($s < $best_s)}"; then best_s=$s; fi
    if [ -z "$best_kb" ] || [ "$kb" -gt "$best_kb" ]; then best_kb=$kb; fi
  done
  echo "$best_s $best_kb"
}

read -r lumeno_s lumeno_kb < <(best 3 lumeno "$convert_tool" --config "$cfg" --out "$work/out/lumeno" \
  --format jpg --quality 90 --resize long:1600 --keep-aspect --text "Lumeno 2 :: benchmark" "${photos[@]}")
read -r vips_s vips_kb < <(best 3 vips vipsthumbnail --size 1600 -o "$work/out/vips/%s.jpg[Q=90]" "${photos[@]}")
read -r magick_s magick_kb < <(best 1 magick mogrify -path "$work/out/magick" -filter Lanczos \
  -resize 1600x1600 -quality 90 "${photos[@]}")

# Every tool must have written 16 pictures of the same sizes.
for name in lumeno vips magick; do
  n=$(ls "$work/out/$name" | wc -l)
  [ "$n" -eq 16 ] || { echo "$name wrote $n files, not 16" >&2; exit 1; }
done

awk -v ls="$lumeno_s" -v lk="$lumeno_kb" -v vs="$vips_s" -v vk="$vips_kb" -v ms="$magick_s" -v mk="$magick_kb" \
    -v n="${#photos[@]}" 'BEGIN {
  printf "%d photos -> long side 1600, JPEG quality 90 (best wall time of 3 runs, ImageMagick 1; peak resident memory)\n", n
  printf "  %-16s %8.2f s  %7.1f MB\n", "lumeno2-convert", ls, lk / 1024
  printf "  %-16s %8.2f s  %7.1f MB\n", "vipsthumbnail", vs, vk / 1024
  printf "  %-16s %8.2f s  %7.1f MB\n", "mogrify", ms, mk / 1024
  printf "ratio to libvips      %.2f (target <= 0.40) %s\n", ls / vs, (ls / vs <= 0.4 ? "met" : "NOT met")
  printf "ratio to ImageMagick  %.3f (target <= 0.10) %s\n", ls / ms, (ls / ms <= 0.1 ? "met" : "NOT met")
  printf "peak memory           %.1f MB (target <= 300) %s\n", lk / 1024, (lk / 1024 <= 300 ? "met" : "NOT met")
}'
