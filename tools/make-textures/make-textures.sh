#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the game's textures and skins into data/:
#   texture11.gif (game background), texture12.gif, texture13.gif (desktop
#   mask), texture14.bmp, texture15.gif, texture16.bmp,
#   skin01.jpg (panels), skin02.jpg, skin03.jpg, skin04.bmp.
# Builds the small Qt drawing program, then converts its PNG pictures with
# ImageMagick (Qt cannot write GIF).
#   tools/make-textures/make-textures.sh [preview-dir]
# With an argument, also writes there each picture tiled over 800 × 600.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${TMPDIR:-/tmp}/zirvo-make-textures-build"
png="${TMPDIR:-/tmp}/zirvo-make-textures-png"
command -v convert >/dev/null || { echo "ImageMagick (convert) is needed" >&2; exit 1; }
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
rm -rf "$png"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/make-textures" "$png"

data="$root/data"
# GIF: 256 colours, dithered; no comments or dates, so the files do not
# change when redrawn.
for name in texture11 texture12 texture13 texture15; do
  convert "$png/$name.png" -strip -dither FloydSteinberg -colors 256 "$data/$name.gif"
done
for name in texture14 texture16 skin04; do
  convert "$png/$name.png" -strip -type TrueColor "BMP3:$data/$name.bmp"
done
for name in skin01 skin02 skin03; do
  convert "$png/$name.png" -strip -quality 92 "$data/$name.jpg"
done

if [[ $# -ge 1 ]]; then
  mkdir -p "$1"
  for f in "$data"/texture1[1-6].* "$data"/skin0[1-4].*; do
    base="$(basename "$f")"
    convert -size 800x600 "tile:$f" "$1/${base%.*}-tiled.png"
  done
fi
