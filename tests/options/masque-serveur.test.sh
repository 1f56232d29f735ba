#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop mask painted by the X server, checked on a private X server
# started here: MasqueServeurTest compares the screen with what the mask
# would paint itself.
#
# Usage: masque-serveur.test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "${1:?usage: masque-serveur.test.sh BUILD_DIR SOURCE_DIR}" && pwd)

fail() { echo "masque-serveur: $*" >&2; exit 1; }
test_bin="$build/MasqueServeurTest"
[[ -x "$test_bin" ]] || fail "$test_bin is not built"
command -v Xvfb > /dev/null || fail "Xvfb is missing: scripts/install-deps.sh"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirvo-masque.XXXXXX")
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb-prive.sh"
finish() {
  arrete_xvfb
  rm -rf "$tmp"
}
trap finish EXIT
demarre_xvfb 800x600x24

mkdir -m 700 "$tmp/run"
status=0
DISPLAY=":$display" XDG_RUNTIME_DIR="$tmp/run" QT_QPA_PLATFORM=xcb timeout 120 "$test_bin" > "$tmp/out" 2>&1 || status=$?
cat "$tmp/out"
[[ $status -eq 0 ]] || fail "MasqueServeurTest failed ($status)"
# Its checks really ran on the X server (not skipped for want of one).
grep -q '\[  PASSED  \] 1 test' "$tmp/out" || fail "MasqueServeurTest ran no check"
grep -q 'SKIPPED' "$tmp/out" && fail "MasqueServeurTest skipped its checks"
echo "masque-serveur: ok"
