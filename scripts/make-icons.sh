#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the game's icon (data/linux/icon.svg) at the sizes of the hicolor
# icon theme, into data/linux/icons/SIZE.png. Run it after changing the
# picture and commit the result; the build only installs the files.
# Needs rsvg-convert (scripts/install-deps.sh icons).
set -euo pipefail
dir=$(cd "$(dirname "$0")/../data/linux" && pwd)
mkdir -p "$dir/icons"
for size in 16 24 32 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" "$dir/icon.svg" -o "$dir/icons/$size.png"
done
