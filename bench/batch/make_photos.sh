#!/usr/bin/env bash
# Makes the benchmark's 16 photos with ImageMagick: eight 6000 × 4000 and eight 4000 × 3000
# JPEGs (quality 92). A small fractal plasma enlarged with a little grain looks and compresses
# much like a camera photo, and is far quicker to make than a full-size plasma. Each carries what
# a camera writes (date, make, model, GPS, copyright) and an Adobe RGB profile, as the converter
# keeps metadata and converts profiled colours by default.
set -euo pipefail
out="${1:-photos}"
mkdir -p "$out"
make() { # name width height seed
  local file="$out/$1.jpg"
  [ -s "$file" ] && return 0
  convert -seed "$4" -size "$(( $2 / 4 ))x$(( $3 / 4 ))" plasma:fractal \
    -resize "$2x$3!" -attenuate 0.4 +noise Gaussian -quality 92 -sampling-factor 2x2 "$file.tmp.jpg"
  local profile=()
  [ -f "$adobe" ] && profile=("-ICC_Profile<=$adobe")
  exiftool -q -overwrite_original -DateTimeOriginal="2024:05:06 07:08:09" -Make=Benchmaker -Model="Bench 1" \
    -GPSLatitude=48.5 -GPSLatitudeRef=N -GPSLongitude=11.25 -GPSLongitudeRef=E -Copyright="(c) bench" \
    "${profile[@]}" "$file.tmp.jpg"
  mv "$file.tmp.jpg" "$file"
}
# Ghostscript's Adobe RGB (1998) compatible profile (libgs-common).
adobe=/usr/share/color/icc/ghostscript/a98.icc
for i in 1 2 3 4 5 6 7 8; do
  make "big_$i" 6000 4000 "$i"
  make "mid_$i" 4000 3000 "$(( i + 100 ))"
done
echo "photos in $out"
