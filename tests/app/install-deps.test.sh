#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps.sh against a pretend machine: dpkg-query and apt-get
# are stand-ins that tell which packages are installed and which
# installations would remove others, and record every apt call. The script
# must ask apt only for what is missing, never let it remove a package,
# stop before installing anything when a package would remove one (naming
# both), and bring a sound server for the tests only where none conflicts.
#
# Usage: install-deps.test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
source_dir=${2:?usage: install-deps.test.sh BUILD_DIR SOURCE_DIR}
script="$source_dir/scripts/install-deps.sh"

fail() { echo "install-deps: $*" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirvo-deps.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
# Installed: the names in $FAKE_INSTALLED (one a line).
cat > "$tmp/bin/dpkg-query" <<'EOF'
#!/bin/bash
package=${!#}
if grep -qx -- "$package" "$FAKE_INSTALLED"; then echo -n "install ok installed"; exit 0; fi
exit 1
EOF
# Removals: lines "PACKAGE REMOVED" of $FAKE_CONFLICTS; each call logged.
cat > "$tmp/bin/apt-get" <<'EOF'
#!/bin/bash
echo "apt-get $*" >> "$FAKE_LOG"
if [[ " $* " == *" -s "* ]]; then
  for arg in "$@"; do
    awk -v p="$arg" '$1 == p {print "Remv " $2 " [1.0]"}' "$FAKE_CONFLICTS"
  done
fi
exit 0
EOF
printf '#!/bin/bash\nexec "$@"\n' > "$tmp/bin/sudo"
# The locales the tests need are there: the machine's locale files are
# never touched from here.
printf '#!/bin/bash\nprintf "C.utf8\\nen_US.utf8\\nfr_FR.utf8\\n"\n' > "$tmp/bin/locale"
printf '#!/bin/bash\necho "locale-gen $*" >> "$FAKE_LOG"\n' > "$tmp/bin/locale-gen"
chmod +x "$tmp/bin/"*

# Every package the script may ask for, for a machine that has them all.
all=$(sed -n '/^packages=(/,/^)/p; /^    [a-z-]*) packages+=(/,/;;/p' "$script" \
  | tr ' ()' '\n\n\n' | grep -E '^[a-z0-9][a-z0-9.+-]+$' | grep -vx 'packages\|packages+=' | sort -u)
all+=$'\n'pulseaudio

# run NAME INSTALLED CONFLICTS EXPECTED_STATUS GROUP...: runs the script,
# leaves its output in $tmp/NAME.out and its apt calls in $tmp/NAME.log.
run() {
  local name=$1 installed=$2 conflicts=$3 expected=$4
  shift 4
  printf '%s\n' "$installed" > "$tmp/$name.installed"
  printf '%s\n' "$conflicts" > "$tmp/$name.conflicts"
  : > "$tmp/$name.log"
  local status=0
  PATH="$tmp/bin:$PATH" FAKE_INSTALLED="$tmp/$name.installed" FAKE_CONFLICTS="$tmp/$name.conflicts" \
    FAKE_LOG="$tmp/$name.log" bash "$script" "$@" > "$tmp/$name.out" 2>&1 || status=$?
  [[ $status -eq $expected ]] || { cat "$tmp/$name.out" >&2; fail "$name: exit status $status, not $expected"; }
}
# The real installation of the case (not a simulation), or nothing.
installation() { grep -v -- ' -s ' "$tmp/$1.log" | grep ' install ' || true; }

# Everything there: apt is not even asked.
run complete "$all" "" 0 test package
[[ ! -s "$tmp/complete.log" ]] || fail "apt was called on a complete machine: $(cat "$tmp/complete.log")"

# Two packages missing, nothing in the way: one installation of exactly
# those, refusing removals, without recommended packages.
missing_two=$(grep -vx 'cmake\|fonts-dejavu-core' <<< "$all")
run two-missing "$missing_two" "" 0
inst=$(installation two-missing)
[[ "$inst" == *" --no-remove "* && "$inst" == *" --no-install-recommends "* ]] \
  || fail "the installation does not refuse removals: $inst"
[[ "$(tr ' ' '\n' <<< "${inst#* install }" | grep -v '^-' | sort | tr '\n' ' ')" == "cmake fonts-dejavu-core " ]] \
  || fail "the installation asks for more or less than the missing packages: $inst"

# A missing package that would remove one: nothing installed, both named.
run conflict "$missing_two" "cmake gnome-core" 1
[[ -z "$(installation conflict)" ]] || fail "it installed although a package would be removed: $(installation conflict)"
grep -q "cmake" "$tmp/conflict.out" && grep -q "gnome-core" "$tmp/conflict.out" \
  || fail "the message does not name the package and what it would remove: $(cat "$tmp/conflict.out")"

# The tests' sound server, by machine: a PipeWire desktop keeps its server
# (no PulseAudio asked for), a machine with neither gets PulseAudio, and one
# where PulseAudio would remove a package stops, naming the way out.
no_sound=$(grep -vx 'pulseaudio\|wireplumber' <<< "$all")
run pipewire "$no_sound"$'\n'pipewire-pulse "pulseaudio pipewire-audio" 0 test
inst=$(installation pipewire)
[[ "$inst" == *" wireplumber"* && "$inst" != *pulseaudio\ * && "$inst" != *" pulseaudio" ]] \
  || fail "on a PipeWire desktop the installation is: $inst"
run bare "$no_sound" "" 0 test
[[ "$(installation bare)" == *" pulseaudio"* ]] || fail "a machine without a sound server got none: $(installation bare)"
run pulse-conflict "$no_sound" "pulseaudio pipewire-audio" 1 test
[[ -z "$(installation pulse-conflict)" ]] || fail "it installed although PulseAudio would remove pipewire-audio"
grep -q "pipewire-audio" "$tmp/pulse-conflict.out" && grep -q "pipewire-pulse" "$tmp/pulse-conflict.out" \
  || fail "the message does not name the conflict and the way out: $(cat "$tmp/pulse-conflict.out")"
# Building and playing never ask for a sound server.
run play "$no_sound" "" 0
[[ "$(installation play)" != *pulseaudio* ]] || fail "make run would install a sound server"

# An unknown group is refused before anything is done.
run unknown "$all" "" 2 no-such-group
[[ ! -s "$tmp/unknown.log" ]] || fail "apt was called for an unknown group"
echo "install-deps: removals refused, conflicts stopped and named, sound server only for the tests"
