#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary prefix, as `make install` does, and
# checks what a player gets: the layout, the desktop entry and the AppStream
# metadata (through their validators), the command line, and a first start
# as from the menu: from an empty folder, on a private X server, with
# XDG_DATA_HOME elsewhere. The game must show its first window, fill
# $XDG_DATA_HOME/zirvo2001 with the shipped data and write nothing in the
# folder it was started from; a second start keeps the player's files.
#
# Usage: installation.test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=${1:?usage: installation.test.sh BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: installation.test.sh BUILD_DIR SOURCE_DIR}
id=io.github.zirvo2001.zirvo2001

fail() { echo "installation: $*" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirvo-install.XXXXXX")
source "$source_dir/tests/support/xvfb-prive.sh"
game_pid=""
finish() {
  if [[ -n "$game_pid" ]]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  arrete_xvfb
  rm -rf "$tmp"
}
trap finish EXIT

prefix="$tmp/prefix"
# A prefix that already holds folders of others, one of them empty: the
# installation goes beside them, and the removal leaves them as they were.
mkdir -p "$prefix/share/applications" "$prefix/games"
echo "someone else's" > "$prefix/share/applications/other.desktop"
(cd "$tmp" && find prefix | sort) > "$tmp/before"
"$source_dir/scripts/install-game.sh" "$build" "$prefix" > "$tmp/install.log" \
  || { cat "$tmp/install.log" >&2; fail "install-game.sh failed"; }

# --- Layout: exactly these files, the data identical to the shipped copies.
shipped=()
for f in "$source_dir"/data/*; do
  [[ -f "$f" ]] || continue
  name=$(basename "$f")
  case "$name" in README*|zirvo2K.INI|zirvo2K.SA*) continue ;; esac
  shipped+=("$name")
done
# What the game cannot start or play without.
for name in zirvo2K.da{5..8} zirvo2K.dk{5..8} zirvo2K.SC{5..8} zirvo2Kf zirvo2Ku wstart.wav wsup.wav texture11.gif skin01.jpg; do
  [[ " ${shipped[*]} " == *" $name "* ]] || fail "$name is not among the shipped data of $source_dir/data"
done

expected="$tmp/expected"
{
  echo "games/zirvo2001"
  echo "games/zirvo-dico"
  echo "share/applications/other.desktop"
  for doc in README.md changelog.gz copyright; do echo "share/doc/zirvo2001/$doc"; done
  echo "share/man/man6/zirvo2001.6.gz"
  echo "share/man/man1/zirvo-dico.1.gz"
  echo "share/lintian/overrides/zirvo2001"
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  for size in 16 24 32 48 64 128 256 512; do echo "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  for name in "${shipped[@]}"; do echo "share/zirvo2001/$name"; done
  # The audio module, and libraries of our own when they are built shared.
  (cd "$prefix" && find . -path './lib*/zirvo2001/*' -name 'libzirvo*.so*' | sed 's|^\./||')
} | sort > "$expected"
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) > "$tmp/installed"
module=$(grep -E '^lib[^ ]*/zirvo2001/libzirvo_audio\.so$' "$expected" || true)
if [[ -z "$module" ]]; then
  fail "the audio module is not installed"
else
  # The game looks for it from its own folder.
  relatif=$(realpath -m --relative-to="$prefix/games" "$prefix/$module")
  grep -qaF "$relatif" "$prefix/games/zirvo2001" || fail "games/zirvo2001 does not look for the audio module at $relatif"
fi
# The about window opens the installed documentation, found from the game's folder.
grep -qaF "../share/doc/zirvo2001/README.md" "$prefix/games/zirvo2001" \
  || fail "games/zirvo2001 does not look for its documentation in share/doc/zirvo2001"

if ! diff -u "$expected" "$tmp/installed"; then
  fail "the installed files differ from the expected layout (- expected, + installed)"
fi
for name in "${shipped[@]}"; do
  cmp -s "$source_dir/data/$name" "$prefix/share/zirvo2001/$name" || fail "share/zirvo2001/$name differs from data/$name"
done
for program in zirvo2001 zirvo-dico; do
  [[ -x "$prefix/games/$program" ]] || fail "games/$program is not executable"
  # Nothing of the build tree is needed by the installed programs.
  if readelf -d "$prefix/games/$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "games/$program still looks for libraries in the build tree"
  fi
done
for size in 16 24 32 48 64 128 256 512; do
  # The width and height in the PNG header match the folder's size.
  read -r -a b < <(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
  dims="$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] )) $(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
  [[ "$dims" == "$size $size" ]] || fail "the ${size}x${size} icon is $dims"
done

# --- The desktop entry and the metadata, as the validators and a menu see them.
desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" \
  || fail "appstreamcli refused the metadata"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the installed icon $id"
grep -qx "Categories=Game;LogicGame;" "$desktop" || fail "the desktop entry is not in Game;LogicGame;"
grep -qx "Terminal=false" "$desktop" || fail "the desktop entry asks for a terminal"
for key in Name Comment; do
  grep -q "^$key=" "$desktop" && grep -q "^$key\[fr\]=" "$desktop" || fail "$key is not given in English and French"
done
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[[ -x "$prefix/games/${exec_line%% *}" ]] || fail "Exec=$exec_line is not an installed program"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" \
  || fail "the metadata does not launch the desktop entry"

# --- The command line, without any display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/games/zirvo2001" --version) \
  || fail "--version failed without a display"
[[ "$version" == "Zirvo 2001 1.0" ]] || fail "--version printed '$version'"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/games/zirvo2001" --help) \
  || fail "--help failed without a display"
grep -q -- "--data-dir <DIR>" <<< "$help" || fail "--help does not list --data-dir: $help"
grep -q "XDG_DATA_HOME/zirvo2001" <<< "$help" || fail "--help does not say where the game plays"
if QT_QPA_PLATFORM=offscreen "$prefix/games/zirvo2001" --no-such-option > "$tmp/bad.out" 2>&1; then
  fail "an unknown option was accepted"
fi
grep -q "no-such-option" "$tmp/bad.out" || fail "an unknown option is not named: $(cat "$tmp/bad.out")"

# --- A first start as from the menu, on a private X server.
demarre_xvfb

empty="$tmp/started-here"
mkdir -p "$empty" "$tmp/home" "$tmp/xdg" "$tmp/run"
chmod 700 "$tmp/run"
player="$tmp/xdg/zirvo2001"

# Starts the installed game as the menu would and waits for its first window
# (arguments: more VARIABLE=value for its environment).
start_game() {
  (cd "$empty" && exec env -i PATH="$prefix/games:/usr/bin:/bin" HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" \
      XDG_RUNTIME_DIR="$tmp/run" PULSE_SERVER="unix:$tmp/run/no-sound-server" DISPLAY=":$display" \
      LC_ALL=C.UTF-8 "$@" $exec_line) > "$tmp/game.log" 2>&1 &
  game_pid=$!
  if ! window=$(DISPLAY=":$display" timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1) \
     || [[ -z "$window" ]]; then
    cat "$tmp/game.log" >&2
    fail "the installed game showed no window"
  fi
  title=$(DISPLAY=":$display" xdotool getwindowname "$window")
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

start_game
echo "first window: $title"
[[ -n "$title" ]] || fail "the first window has no title"
[[ -z "$(ls -A "$empty")" ]] || fail "the game wrote in the folder it was started from: $(ls -A "$empty")"
for name in "${shipped[@]}"; do
  cmp -s "$source_dir/data/$name" "$player/$name" || fail "\$XDG_DATA_HOME/zirvo2001/$name missing or different"
done
[[ ! -e "$tmp/home/.local/share/zirvo2001" ]] || fail "the game played in ~/.local/share although XDG_DATA_HOME is set"

# A second start keeps what the player changed and brings back what is missing.
printf 'my own words' > "$player/zirvo2K.dk8"
rm "$player/zirvo2K.da7"
start_game
[[ "$(cat "$player/zirvo2K.dk8")" == 'my own words' ]] || fail "the player's dictionary was replaced"
cmp -s "$source_dir/data/zirvo2K.da7" "$player/zirvo2K.da7" || fail "a deleted dictionary was not brought back"
[[ -z "$(ls -A "$empty")" ]] || fail "the game wrote in the folder it was started from: $(ls -A "$empty")"

# On a screen of double density the game reads its double-density pictures,
# which must all be in the installed program (a picture it cannot find is
# reported by Qt under its resource name).
start_game QT_SCALE_FACTOR=2
if grep -q ':/pictures/' "$tmp/game.log"; then
  cat "$tmp/game.log" >&2
  fail "the installed game misses some of its pictures at double density"
fi

# --- Removal: every installed file and every folder the installation made,
# nothing of what was there before (the other's file, the empty folder).
"$source_dir/scripts/uninstall-game.sh" "$build" > "$tmp/uninstall.log" 2>&1 \
  || { cat "$tmp/uninstall.log" >&2; fail "uninstall-game.sh failed"; }
(cd "$tmp" && find prefix | sort) > "$tmp/after"
diff -u "$tmp/before" "$tmp/after" || fail "the removal left the prefix otherwise than it was (- before, + after)"
[[ ! -e "$build/installed-files.txt" && ! -e "$build/installed-folders.txt" ]] \
  || fail "the removal left its lists in the build tree"
if "$source_dir/scripts/uninstall-game.sh" "$build" > /dev/null 2>&1; then
  fail "a second removal claimed to remove something"
fi
echo "installation: layout, validators, command line, first start, double-density pictures and removal checked"
