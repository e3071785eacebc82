#!/usr/bin/env bash
# Thumbnailer benchmark: `lumeno2-convert --thumbnail 256` (what file managers run through the
# installed thumbnailer entry) against the desktop's own gdk-pixbuf-thumbnailer and libvips's
# vipsthumbnail on the same files, wall time of whole processes side by side in one run: a
# 12-megapixel JPEG (the reduced DCT decode) and a 12-megapixel PSD (a full decode; gdk-pixbuf
# reads no PSD, so ImageMagick's convert -thumbnail stands in for it there).
# The entry names only types the desktop's thumbnailers do not read, so the PSD ratio is the one
# with a target; the JPEG ratios show the reduced decode against the desktop's own (JPEG stays
# with gdk-pixbuf on a desktop).
# Usage: bench/thumbnailer/run.sh [rounds]   (prints the ratios; target: PSD at most 1.0 × convert)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
rounds="${1:-5}"
build="$root/build/release"
for tool in gdk-pixbuf-thumbnailer vipsthumbnail convert; do
  command -v "$tool" >/dev/null || { echo "$tool missing: scripts/install-deps installs it" >&2; exit 1; }
done
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMENO_TESTS=OFF -DLUMENO_BENCH=OFF >/dev/null
cmake --build "$build" --target lumeno2-convert lumeno_program_folder >/dev/null
ours="$build/Lumeno2/lumeno2-convert"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
convert -seed 7 -size 1000x750 plasma:fractal -resize 4000x3000! -attenuate 0.4 +noise Gaussian \
        -quality 90 -sampling-factor 2x2 "$work/photo.jpg"
convert "$work/photo.jpg" "$work/layers.psd"

TIMEFORMAT='%R'
# Best wall time of `rounds` runs of the command.
best_of() {
  local best=999999 t
  for _ in $(seq 1 "$rounds"); do
    t=$({ time "$@" >/dev/null 2>&1; } 2>&1)
    best=$(awk -v a="$t" -v b="$best" 'BEGIN { print (a < b ? a : b) }')
  done
  echo "$best"
}
ratio() { awk -v o="$1" -v t="$2" 'BEGIN { printf "%.2f", o / t }'; }

jpeg_ours=$(best_of "$ours" --thumbnail 256 "$work/photo.jpg" "$work/ours.png")
jpeg_pixbuf=$(best_of gdk-pixbuf-thumbnailer -s 256 "$work/photo.jpg" "$work/pixbuf.png")
jpeg_vips=$(best_of vipsthumbnail --size 256 -o "$work/vips.png" "$work/photo.jpg")
psd_ours=$(best_of "$ours" --thumbnail 256 "$work/layers.psd" "$work/ours-psd.png")
psd_magick=$(best_of convert "$work/layers.psd[0]" -thumbnail 256x256 "$work/magick-psd.png")
psd_vips=$(best_of vipsthumbnail --size 256 -o "$work/vips-psd.png" "$work/layers.psd")
for f in ours pixbuf vips ours-psd magick-psd vips-psd; do
  [ -s "$work/$f.png" ] || { echo "no thumbnail $f.png: a tool failed" >&2; exit 1; }
done

echo "machine load while measuring: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "best of $rounds, 4000x3000 to 256:"
echo "  JPEG: lumeno2-convert ${jpeg_ours} s, gdk-pixbuf-thumbnailer ${jpeg_pixbuf} s, vipsthumbnail ${jpeg_vips} s"
echo "  PSD:  lumeno2-convert ${psd_ours} s, convert -thumbnail ${psd_magick} s, vipsthumbnail ${psd_vips} s"
echo "ratio JPEG lumeno2 / gdk-pixbuf-thumbnailer: $(ratio "$jpeg_ours" "$jpeg_pixbuf")"
echo "ratio JPEG lumeno2 / vipsthumbnail: $(ratio "$jpeg_ours" "$jpeg_vips")"
echo "ratio PSD lumeno2 / convert -thumbnail: $(ratio "$psd_ours" "$psd_magick") (target <= 1.00)"
echo "ratio PSD lumeno2 / vipsthumbnail: $(ratio "$psd_ours" "$psd_vips")"
