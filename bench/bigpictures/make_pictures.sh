#!/usr/bin/env bash
# Makes the benchmark's large pictures with libvips in $1 (default /tmp/lumeno-big): a
# 40000 × 25000 JPEG, the same as a tiled TIFF (one level, deflate), a 500-megapixel PNG
# (28284 × 17678), and 24-megapixel PNG, TIFF (LZW, deflate), WebP and PSD for the decode speed.
# Existing files are kept. Needs libvips-tools and imagemagick.
set -euo pipefail
out="${1:-/tmp/lumeno-big}"
mkdir -p "$out"
cd "$out"
# A photo-like picture: smooth colour fields with grain, made small and enlarged (eight bits
# all the way, so the intermediates stay the size of the picture).
texture() { # width height name
  [ -f "$3.v" ] && return
  local w=$(( $1 / 8 )) h=$(( $2 / 8 ))
  vips perlin "$3-r.v" $w $h --cell-size 96 --seed 1
  vips perlin "$3-g.v" $w $h --cell-size 64 --seed 2
  vips perlin "$3-b.v" $w $h --cell-size 128 --seed 3
  vips bandjoin "$3-r.v $3-g.v $3-b.v" "$3-f.v"
  vips gaussnoise "$3-n.v" $w $h --sigma 20 --mean 0
  vips linear "$3-f.v" "$3-s.v" 110 128
  vips add "$3-s.v" "$3-n.v" "$3-a.v"
  vips cast "$3-a.v" "$3-c.v" uchar
  vips resize "$3-c.v" "$3.v" 8 --kernel linear
  rm -f "$3"-[rgbfnsac].v
}
texture 40000 25000 giga
[ -f giga.jpg ] || vips copy giga.v "giga.jpg[Q=85]"
[ -f giga-tiled.tif ] || vips copy giga.v "giga-tiled.tif[tile,tile-width=256,tile-height=256,compression=deflate,bigtiff]"
texture 28284 17678 half
[ -f half.png ] || vips copy half.v "half.png[compression=1]"
rm -f half.v
texture 6000 4000 photo-smooth
# The 24-megapixel set gets grain at full size too, so its files compress as photographs do.
if [ ! -f photo.v ]; then
  vips gaussnoise photo-n.v 6000 4000 --sigma 6 --mean 0
  vips add photo-smooth.v photo-n.v photo-a.v
  vips cast photo-a.v photo.v uchar
  rm -f photo-n.v photo-a.v
fi
rm -f photo-smooth.v
[ -f photo.png ] || vips copy photo.v photo.png
[ -f photo-lzw.tif ] || vips copy photo.v "photo-lzw.tif[compression=lzw]"
[ -f photo-deflate.tif ] || vips copy photo.v "photo-deflate.tif[compression=deflate]"
[ -f photo.webp ] || vips copy photo.v "photo.webp[Q=90]"
[ -f photo.psd ] || convert photo.png photo.psd
rm -f giga.v photo.v
ls -l "$out"
