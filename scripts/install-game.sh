#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built game from BUILD_DIR under PREFIX (make install), and
# keeps in BUILD_DIR the list of the files installed and of the folders this
# installation created, so that make uninstall removes them, the folders
# once empty, and nothing else. Nothing is built here: run as root, it
# writes in the build tree only those lists, owned by the build tree's owner.
#
# Usage: install-game.sh BUILD_DIR PREFIX
set -euo pipefail
build=${1:?usage: install-game.sh BUILD_DIR PREFIX}
prefix=$(realpath -m -- "${2:?usage: install-game.sh BUILD_DIR PREFIX}")
[[ -f "$build/cmake_install.cmake" ]] || { echo "install-game: $build is not a built tree (make build)" >&2; exit 1; }

stage=$(mktemp -d "${TMPDIR:-/tmp}/zirvo-stage.XXXXXX")
trap 'rm -rf "$stage"' EXIT
# A first installation into a scratch folder tells what the real one puts
# where: its files, and its folders missing under PREFIX, which it creates.
# (CMake's own install_manifest.txt is not used: packaging from the same
# tree rewrites it.)
DESTDIR="$stage/root" cmake --install "$build" --prefix "$prefix" > /dev/null
(cd "$stage/root$prefix" && find . -mindepth 1 \( -type f -o -type l \) | sed "s|^\./|$prefix/|" | sort) > "$stage/files"
{
  [[ -d "$prefix" ]] || echo "$prefix"
  (cd "$stage/root$prefix" && find . -mindepth 1 -type d | sed 's|^\./||' | sort) | while IFS= read -r d; do
    if [[ ! -d "$prefix/$d" ]]; then echo "$prefix/$d"; fi
  done
} > "$stage/folders"
cmake --install "$build" --prefix "$prefix"
# Appended: a second installation over the first keeps the first's folders.
cat "$stage/files" >> "$build/installed-files.txt"
cat "$stage/folders" >> "$build/installed-folders.txt"
for list in installed-files.txt installed-folders.txt install_manifest.txt; do
  if [[ -e "$build/$list" ]]; then chown --reference="$build" "$build/$list"; fi
done
