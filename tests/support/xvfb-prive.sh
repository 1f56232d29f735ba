# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server for a scripted test, sourced by the test, which has a
# temporary folder in $tmp and a fail function. demarre_xvfb [SCREEN] starts
# it (1024x768x24 unless told) and sets $display, its number, and $xvfb_pid;
# arrete_xvfb stops it, from the test's exit trap.
xvfb_pid=""

demarre_xvfb() {
  mkfifo "$tmp/displayfd"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp 3> "$tmp/displayfd" 2> "$tmp/xvfb.log" &
  xvfb_pid=$!
  exec 4< "$tmp/displayfd"
  if ! read -r -t 60 display <&4; then
    exec 4<&-
    cat "$tmp/xvfb.log" >&2
    fail "Xvfb did not start"
  fi
  exec 4<&-
}

arrete_xvfb() {
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2> /dev/null || true
    wait "$xvfb_pid" 2> /dev/null || true
  fi
}
