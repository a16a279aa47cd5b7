#!/usr/bin/env bash
# Regenerates the bundled sample pictures (all made here from procedural patterns).
#   scripts/make-sample-pictures.sh [OUT_DIR]    default samples/show
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/samples/show}
mkdir -p "$out"
font=DejaVu-Sans-Bold

label() { # label TEXT -> ImageMagick arguments that draw a soft title at the bottom
  echo -gravity south -font "$font" -pointsize 48 -fill '#ffffffd0' -stroke '#00000060' -strokewidth 2 -annotate +0+40 "$1"
}

# Landscape JPEG: a sunset-coloured plasma with a "sun".
convert -size 1600x1200 gradient:'#2b1055'-'#ff7e5f' \
  -fill '#ffd27a' -draw 'circle 800,820 800,640' \
  \( -size 1600x1200 -seed 11 plasma:black-black -blur 0x10 -threshold 50% -negate -transparent white \
     -fill '#1a0f2e' -opaque black -crop 1600x420+0+780 -repage 1600x420+0+780 \) \
  -compose over -flatten $(label "Dusk") -quality 88 "$out/dusk.jpg"

# Portrait JPEG: a cool green-blue plasma.
convert -size 1000x1500 -seed 23 plasma:seagreen-navy -blur 0x2 $(label "Lagoon") -quality 88 "$out/lagoon.jpg"

# Wide JPEG: islands on a pale sky.
convert -size 1920x800 gradient:'#87ceeb'-'#fdf5e6' \
  \( -size 1920x800 -seed 5 plasma:darkgreen-olivedrab -blur 0x8 -threshold 55% -negate -transparent white -fill '#2e5e2e' -opaque black \) \
  -compose over -composite $(label "Islands") -quality 88 "$out/islands.jpg"

# GIF: a bold geometric pattern (few colours suit GIF).
convert -size 128x96 pattern:checkerboard -scale 800% -fill '#c0392b' -colorize 40% \
  -fill '#f1c40f' -draw 'circle 512,384 512,120' -fill '#2c3e50' -draw 'circle 512,384 512,250' \
  $(label "Target") -colors 64 "$out/target.gif"

# BMP: a square picture smaller than the screen.
convert -size 640x640 -seed 42 plasma:gold-firebrick -swirl 180 $(label "Swirl") -type TrueColor "BMP3:$out/swirl.bmp"

# Backdrop: a dark tiled texture.
convert -size 256x256 -seed 7 plasma:'#202830'-'#303848' -blur 0x1 -modulate 45,35 "$out/backdrop-tile.jpg"
