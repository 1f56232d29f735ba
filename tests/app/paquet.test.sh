#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree (as `make package` does) and
# checks what it holds and what it asks for: every file under /usr in the
# layout of the installation (programs in /usr/games), the programs stripped
# and free of the build tree, the dependencies the game needs to start on a
# fresh Debian (the Qt libraries, whose platform and picture plugins come
# with libqt6gui6, Qt's French texts, the sound server's client libpulse0,
# and the font of its captions), no maintainer script, the licence, changes and manual pages
# as Debian wants them, the same bytes from two builds, and lintian's word
# on the whole. The package is not installed here.
#
# Usage: paquet.test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=${1:?usage: paquet.test.sh BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: paquet.test.sh BUILD_DIR SOURCE_DIR}
id=io.github.zirvo2001.zirvo2001

fail() { echo "package: $*" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirvo-deb.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

if ! env -u SOURCE_DATE_EPOCH cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" > "$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  fail "cpack failed"
fi
debs=("$tmp"/out/zirvo2001_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "no single zirvo2001_*.deb: ${debs[*]}"
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[[ "$(basename "$deb")" == "zirvo2001_1.0_$arch.deb" ]] || fail "the package is named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == zirvo2001 ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == 1.0 ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ "$(field Section)" == games ]] || fail "Section: $(field Section)"
[[ -n "$(field Maintainer)" && -n "$(field Description)" ]] || fail "no maintainer or description"
# The long description is wrapped text: no line shown verbatim (two spaces).
if dpkg-deb -f "$deb" Description | tail -n +2 | grep -q '^  '; then
  fail "the description has lines shown verbatim: $(dpkg-deb -f "$deb" Description)"
fi

# --- Declared dependencies: each package the game needs, once, by name.
depends=$(field Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<< "$depends" | sed 's/^ *//; s/ *(.*//; s/ *$//' | grep -v '^$' | sort)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libpulse0 qt6-translations-l10n libstdc++6 libc6 fonts-dejavu-core; do
  grep -qx "$needed" <<< "$names" || fail "Depends lacks $needed"
done
# Thirteen short wave files need no media framework (and its hundred packages).
if grep -E '^(libqt6multimedia|libgstreamer|libav)' <<< "$names"; then fail "Depends asks for a media framework"; fi
[[ -z "$(uniq -d <<< "$names")" ]] || fail "Depends names a package twice: $(uniq -d <<< "$names")"
# A development package or the test framework is never needed to play.
if grep -E -- '-dev$|gtest|benchmark' <<< "$names"; then fail "Depends asks for a build-only package"; fi
# The about window's documentation link opens through xdg-open.
grep -q 'xdg-utils' <<< "$(field Recommends)" || fail "Recommends lacks xdg-utils: $(field Recommends)"
# The Qt libraries come with a lower bound on their version.
grep -Eq 'libqt6core6 \(>= [0-9]' <<< "$depends" || fail "libqt6core6 has no version bound"

# --- Contents: the layout of the installation, under /usr.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$' | sort > "$tmp/contents"
expected="$tmp/expected"
{
  echo "/usr/games/zirvo2001"
  echo "/usr/games/zirvo-dico"
  for doc in README.md changelog.gz copyright; do echo "/usr/share/doc/zirvo2001/$doc"; done
  echo "/usr/share/man/man6/zirvo2001.6.gz"
  echo "/usr/share/man/man1/zirvo-dico.1.gz"
  echo "/usr/share/lintian/overrides/zirvo2001"
  echo "/usr/share/applications/$id.desktop"
  echo "/usr/share/metainfo/$id.metainfo.xml"
  for size in 16 24 32 48 64 128 256 512; do echo "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"; done
  echo "/usr/share/icons/hicolor/scalable/apps/$id.svg"
  for f in "$source_dir"/data/*; do
    [[ -f "$f" ]] || continue
    name=$(basename "$f")
    case "$name" in README*|zirvo2K.INI|zirvo2K.SA*) continue ;; esac
    echo "/usr/share/zirvo2001/$name"
  done
  # The audio module (libpulse, loaded when a sound is first played),
  # and libraries of our own when they are built shared.
  grep -E '^/usr/lib/([^/]+/)?zirvo2001/libzirvo[^/]*\.so' "$tmp/contents" || true
} | sort > "$expected"
diff -u "$expected" "$tmp/contents" || fail "the package's files differ from the expected layout (- expected, + packaged)"
grep -q "/usr/share/zirvo2001/zirvo2K.da6" "$expected" || fail "no dictionary in the expected layout"
grep -Eq '^/usr/lib/([^/]+/)?zirvo2001/libzirvo_audio\.so$' "$expected" || fail "the audio module is not packaged"

mkdir "$tmp/root"
dpkg-deb -x "$deb" "$tmp/root"
for program in zirvo2001 zirvo-dico; do
  bin="$tmp/root/usr/games/$program"
  [[ -x "$bin" ]] || fail "/usr/games/$program is not executable"
  if readelf -S "$bin" | grep -q '\.debug_info'; then fail "/usr/games/$program is not stripped"; fi
  if readelf -d "$bin" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "/usr/games/$program looks for libraries in the build tree"
  fi
done
# Files owned by root, readable by all; nothing writable by others.
if dpkg-deb -c "$deb" | awk '$2 != "root/root" || $1 ~ /^........w/' | grep .; then
  fail "files not owned by root or writable by everyone"
fi
# --- No maintainer script: nothing to run at installation or removal (no
# ldconfig for a package whose only shared object is a private module), so
# apt remove leaves no trace of the package.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort > "$tmp/control-files"
[[ "$(cat "$tmp/control-files")" == "$(printf '%s\n' control md5sums)" ]] \
  || fail "the package has maintainer scripts or other control files: $(tr '\n' ' ' < "$tmp/control-files")"

# --- The licence and the changes, as Debian wants them.
doc="$tmp/root/usr/share/doc/zirvo2001"
head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not machine-readable (DEP-5)"
grep -qx 'License: GPL-3+' "$doc/copyright" || fail "the copyright file does not give the game's licence"
# Every word-list source that data/README.md credits is named there too.
credits=$(tr -s ' \n' '  ' < "$doc/copyright")
while IFS= read -r package; do
  grep -qF "$package" <<< "$credits" || fail "the copyright file does not credit $package (data/README.md does)"
done < <(sed -n '/^## Licences and credits/,$p' "$source_dir/data/README.md" | grep -o '`[a-z0-9-]*\(\*\)\?` [0-9:.~-]*[0-9]' | tr -d '`')
gzip -t "$doc/changelog.gz" || fail "changelog.gz is not gzip"
first=$(zcat "$doc/changelog.gz" | head -n1)
[[ "$first" == "zirvo2001 ($(field Version)) "* ]] || fail "the changelog's last entry is not this version: $first"

# --- Manual pages: each page man reads without a warning, and it names
# every option the program's --help lists.
for page in man6/zirvo2001.6 man1/zirvo-dico.1; do
  file="$tmp/root/usr/share/man/$page.gz"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null) || fail "man cannot read $page"
  [[ -z "$warnings" ]] || fail "man warns about $page: $warnings"
  program=$(basename "$page"); program=${program%.*}
  help=$(env -u DISPLAY QT_QPA_PLATFORM=offscreen "$build/$program" --help 2>&1 || true)
  text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$file" 2>/dev/null)
  for option in $(grep -oE -- '--[a-z][a-z-]+' <<< "$help" | sort -u); do
    grep -qF -- "$option" <<< "$text" || fail "the manual page of $program does not name $option"
  done
done

# --- The same bytes from a second build, the files dated by the changelog
# whatever the day of the build.
when=$(date -u -d "$(zcat "$doc/changelog.gz" | sed -n 's/^ -- .*>  //p' | head -n1)" +%s)
if dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time | awk '{print $4" "$5}' | sort -u | grep -v "^$(date -u -d "@$when" '+%Y-%m-%d %H:%M:%S')$"; then
  fail "files of the package are not dated $(date -u -d "@$when")"
fi
env -u SOURCE_DATE_EPOCH cpack --config "$build/CPackConfig.cmake" -B "$tmp/again" > "$tmp/cpack2.log" 2>&1 \
  || { cat "$tmp/cpack2.log" >&2; fail "the second cpack failed"; }
cmp "$deb" "$tmp/again/$(basename "$deb")" || fail "two builds of the package differ"

# --- lintian, pedantic: no error and no warning.
if ! lintian --pedantic --fail-on error,warning --tag-display-limit 0 "$deb" > "$tmp/lintian.log" 2>&1; then
  grep -v 'running with root privileges' "$tmp/lintian.log" >&2
  fail "lintian finds errors or warnings"
fi
grep -v 'running with root privileges' "$tmp/lintian.log" || true
echo "package: $(basename "$deb") checked"
