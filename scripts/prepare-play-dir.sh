#!/usr/bin/env bash
# Prepares the directory the game plays in: copies each shipped data file it
# lacks, never overwriting the player's own files (scores, edited
# dictionaries, configuration, saved games).
set -euo pipefail
dir=${1:?usage: prepare-play-dir.sh DIR}
src=$(cd "$(dirname "$0")/../data" && pwd)
mkdir -p "$dir"
for f in "$src"/*; do
  [[ -f "$f" ]] || continue
  name=$(basename "$f")
  [[ "$name" == README* ]] && continue
  [[ -e "$dir/$name" ]] || cp "$f" "$dir/$name"
done
