#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Does nothing when everything is already present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins qt6-qpa-plugins
  qt6-translations-l10n
  libgl-dev libxcb1-dev libgtest-dev libbenchmark-dev libhunspell-dev
  pulseaudio pulseaudio-utils
  fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev xvfb xdotool
)
# Extra groups of packages, asked for by name: "fuzz" (clang and libFuzzer),
# "dictionaries" (word lists), "screen" (Xvfb and tools to look at the game),
# "icons" (renders the game's icon, scripts/make-icons.sh), "test" (what the
# screen-reader test needs: a private D-Bus session, the accessibility
# registry and its Python bindings; make test asks for it).
for group in "$@"; do
  case "$group" in
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    dictionaries) packages+=(libhunspell-dev hunspell-fr-classical hunspell-en-us
      wamerican-small wbritish-small wordnet-base
      dict-freedict-fra-eng dict-freedict-fra-deu dict-freedict-fra-ita dict-freedict-fra-spa
      dict-freedict-fra-nld dict-freedict-fra-por dict-freedict-fra-swe) ;;
    screen) packages+=(xvfb xdotool imagemagick x11-utils) ;;
    icons) packages+=(librsvg2-bin) ;;
    test) packages+=(dbus-daemon at-spi2-core python3 python3-pyatspi xvfb xdotool) ;;
    *) echo "install-deps: unknown group '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
