#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the picture generator with the installed Qt and redraws the game's
# pictures into src/resources/pictures/, with their list src/resources/pictures.qrc.
#   tools/make-pictures/make-pictures.sh [contact-sheet.png]
# With an argument, also writes a contact sheet of every picture there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${TMPDIR:-/tmp}/zirvo-make-pictures-build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
args=("$root/src/resources/pictures" "$root/src/resources/pictures.qrc")
if [[ $# -ge 1 ]]; then
  args+=("$1")
fi
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/make-pictures" "${args[@]}"
