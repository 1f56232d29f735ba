#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what install-game.sh installed from BUILD_DIR (make uninstall):
# every file it installed, then each folder that installation created, when
# nothing else was put in it since. A folder that was there before is kept,
# even empty.
#
# Usage: uninstall-game.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: uninstall-game.sh BUILD_DIR}
files="$build/installed-files.txt"
folders="$build/installed-folders.txt"
[[ -f "$files" ]] || { echo "uninstall: nothing installed from $build" >&2; exit 1; }
xargs -r -d '\n' rm -f -- < "$files"
if [[ -f "$folders" ]]; then
  # Deepest first: a folder's subfolders go before it.
  sort -ru "$folders" | while IFS= read -r d; do
    if [[ -d "$d" && ! -L "$d" ]]; then rmdir --ignore-fail-on-non-empty -- "$d"; fi
  done
fi
rm -f -- "$files" "$folders"
