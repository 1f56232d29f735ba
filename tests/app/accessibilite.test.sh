#!/usr/bin/env bash
# The game as a screen reader reads it, in French and in English: on a
# private X server and a private D-Bus session with the accessibility
# registry, the game runs with Qt's accessibility on, and lecteur-ecran.py
# reads its tree over AT-SPI, plays a word with real key presses (xdotool)
# and reads the marked rows and the announcements back.
#
# Usage: accessibilite.test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "${1:?usage: accessibilite.test.sh BUILD_DIR SOURCE_DIR}" && pwd)
source_dir=$(cd "${2:?usage: accessibilite.test.sh BUILD_DIR SOURCE_DIR}" && pwd)

fail() { echo "accessibilite: $*" >&2; exit 1; }

for tool in Xvfb xdotool dbus-run-session; do
  command -v "$tool" > /dev/null || fail "$tool is missing: scripts/install-deps.sh test"
done
# The system's Python, where the Debian bindings are installed.
python=/usr/bin/python3
[[ -x "$python" ]] || python=$(command -v python3) || fail "python3 is missing: scripts/install-deps.sh test"
"$python" -c 'import pyatspi' 2> /dev/null || fail "python3-pyatspi is missing: scripts/install-deps.sh test"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x "$candidate" ]] && launcher=$candidate && break
done
[[ -n "$launcher" ]] || fail "at-spi-bus-launcher is missing: scripts/install-deps.sh test"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirvo-access.XXXXXX")
source "$source_dir/tests/support/xvfb-prive.sh"
finish() {
  arrete_xvfb
  rm -rf "$tmp"
}
trap finish EXIT
demarre_xvfb

# A play directory per language: one word in the dictionary of five letters,
# no sound, no desktop mask, one minute to think, manual validation.
prepare() { # LANGUAGE(0/1) WORD DICTIONARY_FILE
  local dir="$tmp/play-$1"
  "$source_dir/scripts/prepare-play-dir.sh" "$dir"
  echo "$2" | "$build/zirvo-dico" build -l 5 -o "$dir/$3" > /dev/null
  local sons=""
  for s in wstart wend wnew wstop wlgod wlbad wlnot wyes wno wtime wby wbn wsup; do sons+="\"$s.wav\","; done
  printf '"1","0","60","0","16744576","1,00","5","%s",1,"0","16711680",0,%s"1","0","0","1","1","1","texture11.gif","texture13.gif","0","skin01.jpg","1","0"\r\n' \
    "$1" "$sons" > "$dir/zirvo2K.INI"
}
prepare 0 BALLE zirvo2K.da5
prepare 1 HOUSE zirvo2K.dk5

# Inside the private session: the registry, then each language in turn.
cat > "$tmp/session.sh" << 'EOF'
set -uo pipefail
"$LAUNCHER" --launch-immediately > "$TMP/bus.log" 2>&1 &
bus_pid=$!
# The game looks for the accessibility bus as it starts: the launcher must
# answer first (bounded wait).
for _ in $(seq 100); do
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress > /dev/null 2>&1 && break
  sleep 0.1
done
status=0
play() { # LANGUAGE(0/1) READER_LANGUAGE PROPOSAL WORD
  local game_pid
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    XDG_RUNTIME_DIR="$TMP/run" PULSE_SERVER="unix:$TMP/run/no-sound-server" \
    "$BUILD/zirvo2001" --data-dir "$TMP/play-$1" > "$TMP/game-$1.log" 2>&1 &
  game_pid=$!
  timeout 120 "$PYTHON" "$SOURCE/tests/app/lecteur-ecran.py" "$2" "$3" "$4" || status=1
  kill "$game_pid" 2> /dev/null
  wait "$game_pid" 2> /dev/null
  return 0
}
mkdir -p "$TMP/run" && chmod 700 "$TMP/run"
play 0 fr BELLE BALLE
play 1 en HORSE HOUSE
kill "$bus_pid" 2> /dev/null
wait "$bus_pid" 2> /dev/null
exit $status
EOF

DISPLAY=":$display" TMP="$tmp" BUILD="$build" SOURCE="$source_dir" LAUNCHER="$launcher" PYTHON="$python" \
  dbus-run-session -- bash "$tmp/session.sh" || {
    for f in "$tmp"/game-*.log "$tmp/bus.log"; do [[ -s "$f" ]] && { echo "--- $f" >&2; cat "$f" >&2; }; done
    fail "the screen reader did not read what it should (see FAIL lines above)"
  }
echo "accessibilite: both languages read as expected"
