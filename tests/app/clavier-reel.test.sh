#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main window played with real keys: a private X server with a window
# manager (openbox), where ClavierReelTest presses keys and clicks through
# the server (xdotool) and checks where the keyboard focus goes.
#
# Usage: clavier-reel.test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "${1:?usage: clavier-reel.test.sh BUILD_DIR SOURCE_DIR}" && pwd)

fail() { echo "clavier-reel: $*" >&2; exit 1; }
test_bin="$build/ClavierReelTest"
[[ -x "$test_bin" ]] || fail "$test_bin is not built"
for tool in Xvfb openbox xdotool; do
  command -v "$tool" > /dev/null || fail "$tool is missing: scripts/install-deps.sh test"
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirvo-clavier.XXXXXX")
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb-prive.sh"
wm_pid=""
finish() {
  if [[ -n "$wm_pid" ]]; then
    kill "$wm_pid" 2> /dev/null || true
    wait "$wm_pid" 2> /dev/null || true
  fi
  arrete_xvfb
  rm -rf "$tmp"
}
trap finish EXIT
demarre_xvfb

mkdir -m 700 "$tmp/run" "$tmp/config"
# openbox tells when it manages the screen by running its start-up command.
DISPLAY=":$display" XDG_CONFIG_HOME="$tmp/config" openbox --sm-disable --startup "touch $tmp/wm-pret" \
  > "$tmp/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  [[ -e "$tmp/wm-pret" ]] && break
  sleep 0.1
done
[[ -e "$tmp/wm-pret" ]] || { cat "$tmp/openbox.log" >&2; fail "openbox did not start"; }

status=0
DISPLAY=":$display" XDG_RUNTIME_DIR="$tmp/run" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 timeout 300 "$test_bin" \
  > "$tmp/out" 2>&1 || status=$?
cat "$tmp/out"
[[ $status -eq 0 ]] || fail "ClavierReelTest failed ($status)"
# Its checks really ran on the X server (not skipped for want of one).
grep -q '\[  PASSED  \] 12 tests' "$tmp/out" || fail "ClavierReelTest did not run its 12 cases"
grep -q 'SKIPPED' "$tmp/out" && fail "ClavierReelTest skipped its checks"
echo "clavier-reel: ok"
