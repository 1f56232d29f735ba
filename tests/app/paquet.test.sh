#!/usr/bin/env bash
# Builds the Debian package from the build tree (as `make package` does) and
# checks what it holds and what it asks for: every file under /usr in the
# layout of the installation, the programs stripped and free of the build
# tree, and the dependencies the game needs to start on a fresh Debian: the
# Qt libraries (platform and picture plugins come with libqt6gui6, the sound
# output with libqt6multimedia6) and the font of its captions. The package
# is not installed here.
#
# Usage: paquet.test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=${1:?usage: paquet.test.sh BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: paquet.test.sh BUILD_DIR SOURCE_DIR}
id=io.github.zirvo2001.zirvo2001

fail() { echo "package: $*" >&2; exit 1; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirvo-deb.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" > "$tmp/cpack.log" 2>&1; then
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
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libstdc++6 libc6 fonts-dejavu-core; do
  grep -qx "$needed" <<< "$names" || fail "Depends lacks $needed"
done
[[ -z "$(uniq -d <<< "$names")" ]] || fail "Depends names a package twice: $(uniq -d <<< "$names")"
# A development package or the test framework is never needed to play.
if grep -E -- '-dev$|gtest|benchmark' <<< "$names"; then fail "Depends asks for a build-only package"; fi
# The Qt libraries come with a lower bound on their version.
grep -Eq 'libqt6core6 \(>= [0-9]' <<< "$depends" || fail "libqt6core6 has no version bound"

# --- Contents: the layout of the installation, under /usr.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$' | sort > "$tmp/contents"
expected="$tmp/expected"
{
  echo "/usr/bin/zirvo2001"
  echo "/usr/bin/zirvo-dico"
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
  # The audio module (Qt Multimedia, loaded when a sound is first played),
  # and libraries of our own when they are built shared.
  grep -E '^/usr/lib/([^/]+/)?zirvo2001/libzirvo[^/]*\.so' "$tmp/contents" || true
} | sort > "$expected"
diff -u "$expected" "$tmp/contents" || fail "the package's files differ from the expected layout (- expected, + packaged)"
grep -q "/usr/share/zirvo2001/zirvo2K.da6" "$expected" || fail "no dictionary in the expected layout"
grep -Eq '^/usr/lib/([^/]+/)?zirvo2001/libzirvo_audio\.so$' "$expected" || fail "the audio module is not packaged"

mkdir "$tmp/root"
dpkg-deb -x "$deb" "$tmp/root"
for program in zirvo2001 zirvo-dico; do
  bin="$tmp/root/usr/bin/$program"
  [[ -x "$bin" ]] || fail "/usr/bin/$program is not executable"
  if readelf -S "$bin" | grep -q '\.debug_info'; then fail "/usr/bin/$program is not stripped"; fi
  if readelf -d "$bin" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
    fail "/usr/bin/$program looks for libraries in the build tree"
  fi
done
# Files owned by root, readable by all; nothing writable by others.
if dpkg-deb -c "$deb" | awk '$2 != "root/root" || $1 ~ /^........w/' | grep .; then
  fail "files not owned by root or writable by everyone"
fi
echo "package: $(basename "$deb") checked"
