#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prepares a directory to play in: copies each shipped data file it lacks,
# never overwriting the player's own files (scores, edited dictionaries,
# configuration, saved games). Then play there with
#   build/zirvo2001 --data-dir DIR
# (without --data-dir the game plays in $XDG_DATA_HOME/zirvo2001, whatever
# the directory it is started from).
set -euo pipefail
dir=${1:?usage: prepare-play-dir.sh DIR}
src=$(cd "$(dirname "$0")/../data" && pwd)
mkdir -p "$dir"
for f in "$src"/*; do
  [[ -f "$f" ]] || continue
  name=$(basename "$f")
  # Only shipped files: never a settings file or a saved game left in data/
  # by a run there.
  case "$name" in README*|zirvo2K.INI|zirvo2K.SA*) continue ;; esac
  [[ -e "$dir/$name" ]] || cp "$f" "$dir/$name"
done
