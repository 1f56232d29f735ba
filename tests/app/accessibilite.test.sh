#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a blind player hears it, in French and in English: on a
# private X server with a window manager, a private D-Bus session with the
# accessibility bus, speech-dispatcher whose only voice writes each utterance
# to a file (no sound at all), and the Orca screen reader with settings of
# its own. lecteur-ecran.py plays a scripted game with real key presses
# (xdotool) and checks what Orca said.
#
# The French game starts before the screen reader and before the
# accessibility bus (a player who starts Orca later must not have to restart
# the game); the English one starts after them.
#
# Usage: accessibilite.test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "${1:?usage: accessibilite.test.sh BUILD_DIR SOURCE_DIR}" && pwd)
source_dir=$(cd "${2:?usage: accessibilite.test.sh BUILD_DIR SOURCE_DIR}" && pwd)

fail() { echo "accessibilite: $*" >&2; exit 1; }

for tool in Xvfb xdotool dbus-run-session openbox orca speech-dispatcher; do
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
generic=""
for candidate in /usr/lib/speech-dispatcher-modules/sd_generic /usr/lib/*/speech-dispatcher-modules/sd_generic; do
  [[ -x "$candidate" ]] && generic=$candidate && break
done
[[ -n "$generic" ]] || fail "speech-dispatcher's generic module is missing: scripts/install-deps.sh test"
for l in fr_FR en_US; do
  locale -a 2> /dev/null | grep -qix "$l.utf-\?8" || fail "the locale $l.UTF-8 is missing: scripts/install-deps.sh test"
done

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirvo-access.XXXXXX")
source "$source_dir/tests/support/xvfb-prive.sh"
finish() {
  arrete_xvfb
  rm -rf "$tmp"
}
trap finish EXIT
demarre_xvfb

# A play directory per language: one word in the dictionary of five letters,
# its first letter shown, no sound, no desktop mask, no animation, 30
# seconds to think (room for a loaded machine: an attempt that runs out
# while the reader is still typing would lose the script's place), manual
# validation.
prepare() { # LANGUAGE(0/1) WORD DICTIONARY_FILE
  local dir="$tmp/play-$1"
  "$source_dir/scripts/prepare-play-dir.sh" "$dir"
  echo "$2" | "$build/zirvo-dico" build -l 5 -o "$dir/$3" > /dev/null
  local sons=""
  for s in wstart wend wnew wstop wlgod wlbad wlnot wyes wno wtime wby wbn wsup; do sons+="\"$s.wav\","; done
  printf '"1","0","30","0","16744576","1,00","5","%s",1,"0","16711680",0,%s"1","0","0","1","1","1","texture11.gif","texture13.gif","0","skin01.jpg","1","0"\r\n' \
    "$1" "$sons" > "$dir/zirvo2K.INI"
}
prepare 0 BALLE zirvo2K.da5
prepare 1 HOUSE zirvo2K.dk5

# speech-dispatcher with one output module: the generic module running a
# script that appends "language<TAB>text" to the speech log.
mkdir -p "$tmp/config/speech-dispatcher/modules" "$tmp/run" "$tmp/home"
chmod 700 "$tmp/run"
cat > "$tmp/dit.sh" << 'EOF'
#!/bin/sh
printf '%s\t%s\n' "$2" "$1" >> "$ZIRVO_PAROLE"
EOF
chmod +x "$tmp/dit.sh"
cat > "$tmp/config/speech-dispatcher/speechd.conf" << EOF
CommunicationMethod "unix_socket"
SocketPath "default"
Timeout 0
LogLevel 3
LogDir "$tmp"
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule journal
AddModule "journal" "sd_generic" "journal.conf"
DefaultLanguage "fr"
EOF
cat > "$tmp/config/speech-dispatcher/modules/journal.conf" << EOF
GenericExecuteSynth "$tmp/dit.sh \\'\$DATA\\' \$LANGUAGE"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "fr" "MALE1" "fr"
AddVoice "en" "MALE1" "en"
EOF

# Inside the private session.
cat > "$tmp/session.sh" << 'EOF'
set -uo pipefail
export XDG_RUNTIME_DIR="$TMP/run" XDG_CONFIG_HOME="$TMP/config" HOME="$TMP/home" GSETTINGS_BACKEND=memory
export ZIRVO_PAROLE="$TMP/parole.log"
: > "$ZIRVO_PAROLE"
status=0
pids=()
openbox > "$TMP/openbox.log" 2>&1 &
pids+=($!)
speech-dispatcher -s -t 0 > "$TMP/speechd.log" 2>&1 &
pids+=($!)
game() { # LANGUAGE(0/1) LOCALE
  PULSE_SERVER="unix:$TMP/run/no-sound-server" LANG="$2" QT_QPA_PLATFORM=xcb \
    "$BUILD/zirvo2001" --data-dir "$TMP/play-$1" > "$TMP/game-$1.log" 2>&1 &
  game_pid=$!
}
reader() { # LOCALE LANGUAGE
  mkdir -p "$TMP/orca-$2"
  LANG="$1" LC_ALL="$1" "$PYTHON" "$SOURCE/tests/app/orca-prive.py" "$TMP/orca-$2" > "$TMP/orca-$2.log" 2>&1 &
  orca_pid=$!
}
stop() {
  kill "$game_pid" "$orca_pid" 2> /dev/null
  wait "$game_pid" "$orca_pid" 2> /dev/null
}
lines() { wc -l < "$ZIRVO_PAROLE"; }
play() { # LANGUAGE PROPOSAL WORD FIRST_LINE
  timeout 300 "$PYTHON" "$SOURCE/tests/app/lecteur-ecran.py" "$1" "$2" "$3" "$ZIRVO_PAROLE" "$4" || status=1
}

# French: the game first, then the screen reader, which starts the
# accessibility bus itself.
first=$(lines)
game 0 fr_FR.UTF-8
timeout 60 xdotool search --sync --name '^Zirvo 2001 - ' > /dev/null || echo "FAIL: no game window" >&2
reader fr_FR.UTF-8 fr
play fr BELLE BALLE "$first"
stop

# English: the bus (started by the first reader) and the screen reader are
# there when the game starts.
first=$(lines)
reader en_US.UTF-8 en
for _ in $(seq 600); do
  tail -n +"$((first + 1))" "$ZIRVO_PAROLE" | grep -q 'Screen reader on' && break
  sleep 0.1
done
game 1 en_US.UTF-8
play en HORSE HOUSE "$first"
stop

kill "${pids[@]}" 2> /dev/null
wait 2> /dev/null
exit $status
EOF

DISPLAY=":$display" TMP="$tmp" BUILD="$build" SOURCE="$source_dir" PYTHON="$python" \
  dbus-run-session -- bash "$tmp/session.sh" || {
    for f in "$tmp"/game-*.log "$tmp"/orca-*.log "$tmp/speechd.log"; do
      [[ -s "$f" ]] && { echo "--- $f" >&2; tail -n 40 "$f" >&2; }
    done
    echo "--- what Orca said" >&2
    cat "$tmp/parole.log" >&2
    fail "Orca did not say what it should (see FAIL lines above)"
  }
echo "accessibilite: Orca said what it should in both languages"
