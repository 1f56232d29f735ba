#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# zirvo-dico and what is not a plain file: a named pipe or a device in place
# of a dictionary is neither read (reading a pipe waits for ever) nor replaced
# by a plain file; a loop of links is a missing file. The device is made here,
# with a number no driver answers to, never a real one.
# Arguments: the build directory, the source directory.
set -euo pipefail

build=${1:?build directory}
zd="$build/zirvo-dico"
[[ -x "$zd" ]] || { echo "missing $zd (build the zirvo-dico target)"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run EXPECTED_STATUS cmd...: runs the command (killed if it blocks), keeps
# its standard error in $err.
run() {
  local expected=$1; shift
  local status=0
  timeout 30 "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
  err=$(cat "$tmp/err")
  [[ $status -eq 124 ]] && { fail "'$*' blocked"; return; }
  [[ $status -eq $expected ]] || fail "'$*' exited $status, expected $expected; stderr: $err"
}
expect_err() { [[ "$err" == *"$1"* ]] || fail "expected '$1' in the error, got '$err'"; }
expect_kind() { # FILE KIND (stat %F)
  local kind
  kind=$(stat -c %F "$1" 2>/dev/null || echo missing)
  [[ "$kind" == "$2" ]] || fail "$1 is now a $kind, expected a $2"
}

printf 'balle\nroute\n' > list.txt

targets=(pipe)
mkfifo pipe.da5
if [[ $(id -u) -eq 0 ]] && mknod device.da5 c 240 0 2>/dev/null; then
  targets+=(device)
fi
ln -s pipe.da5 link.da5

for t in "${targets[@]}" link; do
  kind="fifo"; [[ $t == device ]] && kind="character special file"
  target=$t.da5; real=$target; [[ $t == link ]] && real=pipe.da5

  run 1 "$zd" build -o "$target" list.txt
  expect_err "not a regular file"
  expect_kind "$real" "$kind"
  [[ $t == link ]] && expect_kind link.da5 "symbolic link"

  for cmd in "list $target" "find $target BALLE" "add $target LILAS" "remove $target BALLE" "check $target"; do
    # shellcheck disable=SC2086
    run 1 "$zd" $cmd
    expect_err "not a regular file"
  done
  expect_kind "$real" "$kind"
done
ls | grep -q '\.da5\.' && fail "temporary files left: $(ls)"

# The lock beside a dictionary, FILE.lock, as a pipe, a device, a link to a
# device or a directory: never opened (add hung on a pipe, and spun reading a
# link to /dev/zero), refused at once, and left as it is.
printf ' 1   BALLE' > locked.da5
locks=(pipe link-zero directory)
[[ " ${targets[*]} " == *" device "* ]] && locks+=(device)
for l in "${locks[@]}"; do
  case $l in
    pipe) mkfifo locked.da5.lock; kind=fifo ;;
    device) mknod locked.da5.lock c 240 0; kind="character special file" ;;
    link-zero) ln -s /dev/zero locked.da5.lock; kind="symbolic link" ;;
    directory) mkdir locked.da5.lock; kind=directory ;;
  esac
  run 1 "$zd" add locked.da5 LILAS
  expect_err "locked.da5.lock is not a regular file"
  expect_kind locked.da5.lock "$kind"
  [[ $(cat locked.da5) == ' 1   BALLE' ]] || fail "locked.da5 changed under a $l lock"
  rm -rf locked.da5.lock
done
# An empty or garbled lock no process holds (a power cut) is taken over.
for content in '' 'garbage' $'zirvo2001-lock\npid=1\n'; do
  printf '%s' "$content" > locked.da5.lock
  run 0 "$zd" add locked.da5 LILAS
  [[ ! -e locked.da5.lock ]] || fail "the lock '$content' was left"
  run 0 "$zd" remove locked.da5 LILAS
done

# A loop of links, a broken link: missing files.
ln -s loop-b.da5 loop-a.da5
ln -s loop-a.da5 loop-b.da5
ln -s nowhere.da5 broken.da5
for f in loop-a.da5 broken.da5; do
  run 1 "$zd" list "$f"
  expect_err "no such dictionary file"
done

# A header stating 32767 words with none behind it is not full: the word goes in.
printf ' 32767  ' > empty.da8
run 0 "$zd" add empty.da8 MAISONNE
run 0 "$zd" list empty.da8
[[ "$(cat "$tmp/out")" == MAISONNE ]] || fail "empty.da8 lists '$(cat "$tmp/out")'"
run 0 "$zd" check empty.da8

if [[ $failures -ne 0 ]]; then
  echo "$failures failed"
  exit 1
fi
echo "zirvo-dico with special files: all checks passed"
