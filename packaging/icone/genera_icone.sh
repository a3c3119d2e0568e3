#!/bin/sh
# Renders the program's icon (nerva-nir.svg, our own drawing) into the PNG sizes of
# the hicolor theme. The PNGs are committed; the build never runs this script.
# Needs rsvg-convert (Debian package librsvg2-bin).
#   usage: packaging/icone/genera_icone.sh
set -e
dir=$(cd "$(dirname "$0")" && pwd)
for s in 48 128 256; do
  rsvg-convert --width=$s --height=$s "$dir/nerva-nir.svg" --output "$dir/nerva-nir-$s.png"
done
