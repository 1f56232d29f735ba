#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's commands on a clean Debian 12 (make test-clean-machine, as
# root). Two roots are made with debootstrap (minbase) from the archive apt
# uses here, each in a mount and PID namespace of its own, so that their
# mounts (/proc, /sys, /dev, /dev/shm) and every process started in them end
# with the check, even when it fails:
#  1. with only git and make added: `make test` in a clone of the checkout,
#     as root, as the README says; then, in a clone owned by a new user,
#     `make package` as that user and `make install` from it as root, which
#     must leave nothing of root's in the clone, and `make uninstall`, which
#     must leave /usr/local as it was;
#  2. the package of step 1 installed with apt, without recommended
#     packages, and the game started as a new user from its menu entry's
#     Exec line under Xvfb until it shows its window; then apt remove and
#     apt purge, which must leave no file of the package and no trace in
#     dpkg's database.
# The minimal root is kept as a tarball in CACHE_DIR, named after the day,
# the archive and debootstrap's version (a day old at most), and apt's
# downloads are kept there too (apt checks each against the archive's
# signed lists): a second run downloads little.
#
# Usage: test-clean-machine.sh SOURCE_DIR
set -euo pipefail

die() { echo "clean-machine: $*" >&2; exit 1; }
step() { echo "clean-machine: $(date -u +%H:%M:%S) $*"; }
root_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

# --- Inside a namespace: mount what a running system has, then run STEP in
# the root. The mounts are private to the namespace and go with it.
if [[ "${1:-}" == --inside ]]; then
  root=$2 what=$3
  # The root is a mount of its own, as on a machine, where "/" is one of the
  # mounted volumes the game lists.
  mount --rbind "$root" "$root"
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --make-rslave "$root/sys"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
  mount -t tmpfs -o mode=755,nosuid,nodev run "$root/run"
  mkdir -p "$root/run/lock" && chmod 1777 "$root/run/lock"
  mkdir -p "$root/var/cache/apt/archives"
  mount --bind "$CLEAN_ARCHIVES" "$root/var/cache/apt/archives"
  if [[ -n "${CLEAN_ORIGIN:-}" ]]; then
    mkdir -p "$root/mnt/origin"
    mount --bind -o ro "$CLEAN_ORIGIN" "$root/mnt/origin"
  fi
  cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
  exec chroot "$root" /usr/bin/env -i HOME=/root PATH="$root_path" TERM=dumb \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive /bin/bash -euo pipefail -c "$what"
fi

src=$(realpath "${1:?usage: test-clean-machine.sh SOURCE_DIR}")
[[ $(id -u) -eq 0 ]] || die "needs root (debootstrap, chroot, mounts)"
for tool in debootstrap unshare chroot git tar; do
  command -v "$tool" > /dev/null || die "$tool is missing (scripts/install-deps.sh clean-machine)"
done
git -C "$src" rev-parse --git-dir > /dev/null 2>&1 || die "$src is not a git checkout"
if [[ -n "$(git -C "$src" status --porcelain --untracked-files=no)" ]]; then
  echo "clean-machine: uncommitted changes of $src are not in the clone; only $(git -C "$src" log -1 --format=%h) is checked"
fi

cache=${CACHE_DIR:-/var/cache/zirvo2001-clean-machine}
mkdir -p "$cache/archives"
# One run at a time uses the cache (apt locks its downloads folder).
exec 8> "$cache/lock"
flock -w 3600 8 || die "another run holds $cache/lock"
# The roots are made beside the cache, on a disk that allows devices and
# programs (a temporary folder may be a small tmpfs, or noexec); what an
# interrupted run left there goes first, unless something is mounted in it.
for old in "$cache"/work.*; do
  [[ -d "$old" ]] || continue
  if ! awk -v w="$old/" 'index($5, w) == 1 {found=1} END {exit !found}' /proc/self/mountinfo; then
    rm -rf --one-file-system "$old"
  fi
done
work=$(mktemp -d "$cache/work.XXXXXX")
# The logs of the last run stay there after the roots are gone.
logs="$cache/logs"
rm -rf "$logs"
mkdir -p "$logs"
start=$(date +%s)
phase_start=$start
phase() {
  local now; now=$(date +%s)
  timings+=("$1: $((now - phase_start)) s")
  phase_start=$now
}
timings=()
cleanup() {
  local status=$?
  # The namespaces took their mounts with them; a mount still seen under the
  # work folder (a namespace that could not be made) is undone before
  # anything is deleted, and the folder is kept if one stays.
  local m
  while read -r m; do umount -R -l "$m" 2>/dev/null || true; done \
    < <(awk -v w="$work/" 'index($5, w) == 1 {print $5}' /proc/self/mountinfo | sort -r)
  if awk -v w="$work/" 'index($5, w) == 1 {found=1} END {exit !found}' /proc/self/mountinfo; then
    echo "clean-machine: mounts remain under $work; it is left in place" >&2
  else
    rm -rf --one-file-system "$work"
  fi
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- The archive apt uses here, as its sources say: the first one serving
# bookworm's main component, for debootstrap; every active sources file goes
# into the roots as it is.
sources=()
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [[ -f "$f" ]] && sources+=("$f")
done
[[ ${#sources[@]} -gt 0 ]] || die "no apt sources in /etc/apt"
mirror=$(
  for f in "${sources[@]}"; do
    case "$f" in
      *.sources) awk 'BEGIN{RS=""; FS="\n"} {
          uri=""; suites=""; types=""; enabled="yes"
          for (i = 1; i <= NF; i++) {
            if ($i ~ /^URIs:/) { uri=$i; sub(/^URIs:[ \t]*/, "", uri); sub(/[ \t].*/, "", uri) }
            if ($i ~ /^Suites:/) suites=" " $i " "
            if ($i ~ /^Types:/) types=$i
            if ($i ~ /^Enabled:[ \t]*no/) enabled="no"
          }
          if (enabled == "yes" && types ~ /[ \t]deb([ \t]|$)/ && suites ~ /[ \t]bookworm[ \t]/) print uri
        }' "$f" ;;
      *) awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
             if ($(i + 1) == "bookworm") print $i }' "$f" ;;
    esac
  done | head -n1)
[[ -n "$mirror" ]] || die "no apt source serves bookworm"
arch=$(dpkg --print-architecture)
key=$( { echo "$mirror $arch"; debootstrap --version; cat "${sources[@]}"; } | sha256sum | cut -c1-12)
base="$cache/base-$(date -u +%Y%m%d)-$key.tar"
step "archive $mirror ($arch); work in $work"

# The sources files of this machine, for a root.
install_sources() {
  local r=$1
  rm -f "$r/etc/apt/sources.list"
  mkdir -p "$r/etc/apt/sources.list.d"
  cp "${sources[@]}" "$r/etc/apt/sources.list.d/" 2>/dev/null || true
  for f in "${sources[@]}"; do
    [[ "$f" == /etc/apt/sources.list ]] && cp "$f" "$r/etc/apt/sources.list.d/main.list"
  done
  rm -f "$r/etc/apt/sources.list.d/sources.list"
}

if [[ ! -f "$base" ]]; then
  step "debootstrap --variant=minbase bookworm"
  rm -f "$cache"/base-*.tar
  debootstrap --variant=minbase --arch="$arch" --cache-dir="$cache/archives" \
    bookworm "$work/base" "$mirror" > "$logs/debootstrap.log" 2>&1 \
    || { tail -n 30 "$logs/debootstrap.log" >&2; die "debootstrap failed"; }
  install_sources "$work/base"
  rm -f "$work/base/var/cache/apt/archives/"*.deb
  tar --numeric-owner -C "$work/base" -cf "$base.part" .
  mv "$base.part" "$base"
  rm -rf --one-file-system "$work/base"
  phase "debootstrap (base made)"
else
  step "minimal root from $base"
  phase "minimal root (cached)"
fi

# A fresh root from the cached base.
new_root() {
  mkdir -p "$1"
  tar --numeric-owner -C "$1" -xf "$base"
}
# Runs the commands $2 as root in the root $1, in its own namespaces.
in_root() {
  CLEAN_ARCHIVES="$cache/archives" CLEAN_ORIGIN="${origin:-}" \
    unshare --mount --pid --fork --propagation private -- "$0" --inside "$1" "$2"
}

# The checkout, as a repository the roots can clone from.
origin="$work/origin.git"
git clone -q --bare --no-local "$src" "$origin"
commit=$(git -C "$origin" log -1 --format='%h %s')

# --- First root: the README's make test, then install and package.
root1="$work/root1"
new_root "$root1"
step "root 1: apt install git make"
in_root "$root1" 'apt-get -q update > /dev/null
  apt-get -q install -y --no-remove --no-install-recommends git make > /dev/null
  git config --system --add safe.directory "*"'
phase "root 1: git and make"

step "root 1: git clone; make test ($commit)"
if ! in_root "$root1" 'git clone -q /mnt/origin /root/zirvo2001 && cd /root/zirvo2001 && make test' \
    > "$logs/make-test.log" 2>&1; then
  grep -v '^\[ *[0-9]*%\]' "$logs/make-test.log" | tail -n 150 >&2
  die "make test failed in the clean root (whole log: $logs/make-test.log)"
fi
grep -E 'tests passed|tests failed' "$logs/make-test.log" | tail -n1
phase "root 1: make test (install-deps, build, tests)"

step "root 1: make package as a new user, make install from it as root, make uninstall"
if ! in_root "$root1" '
  useradd -m joueur
  runuser -u joueur -- git clone -q /mnt/origin /home/joueur/zirvo2001
  cd /home/joueur/zirvo2001
  runuser -u joueur -- make package > /tmp/package.log 2>&1 || { tail -n 40 /tmp/package.log; exit 1; }
  find /usr/local | sort > /tmp/local-before
  make install BUILD=build-package
  rooted=$(find /home/joueur/zirvo2001 ! -user joueur)
  if [[ -n "$rooted" ]]; then echo "make install left files of root in the tree:"; echo "$rooted" | head -n 20; exit 1; fi
  runuser -l joueur -c "zirvo2001 --version" | grep -qx "Zirvo 2001 1.0" || { echo "the installed game is not on the user'"'"'s PATH"; exit 1; }
  make uninstall BUILD=build-package
  find /usr/local | sort > /tmp/local-after
  diff -u /tmp/local-before /tmp/local-after || { echo "make uninstall left /usr/local otherwise than it was"; exit 1; }
  cp build-package/zirvo2001_*.deb /mnt/
' > "$logs/install.log" 2>&1; then
  tail -n 60 "$logs/install.log" >&2
  die "make package, install or uninstall failed in the clean root"
fi
debs=("$root1"/mnt/zirvo2001_*.deb)
[[ -f "${debs[0]}" ]] || die "make package made no package"
deb=$(basename "${debs[0]}")
phase "root 1: make package, install, uninstall"

# --- Second root: the package, installed as a player would.
root2="$work/root2"
new_root "$root2"
cp "${debs[0]}" "$root2/tmp/$deb"
rm -rf --one-file-system "$root1"
step "root 2: apt install ./$deb; start it from its menu entry as a new user"
if ! in_root "$root2" "
  apt-get -q update > /dev/null
  dpkg-query -W -f='\${Package}\n' | sort > /tmp/before
  used_before=\$(du -sxk / | cut -f1)
  apt install -q -y --no-remove --no-install-recommends /tmp/$deb > /tmp/apt.log 2>&1 || { tail -n 30 /tmp/apt.log; exit 1; }
  dpkg-query -W -f='\${Package}\n' | sort > /tmp/after
  echo \"the package brought \$(comm -13 /tmp/before /tmp/after | wc -l) packages, \$(( (\$(du -sxk / | cut -f1) - used_before) / 1024 )) MiB\"
  # What the check itself needs, not the game: an X server and key tools.
  apt-get -q install -y --no-remove --no-install-recommends xvfb xauth xdotool x11-apps > /dev/null
  useradd -m joueuse
  desktop=/usr/share/applications/io.github.zirvo2001.zirvo2001.desktop
  exec_line=\$(sed -n 's/^Exec=//p' \$desktop)
  [[ -n \"\$exec_line\" ]] || { echo 'no Exec line'; exit 1; }
  runuser -u joueuse -- Xvfb :7 -screen 0 1280x1024x24 -nolisten tcp > /tmp/xvfb.log 2>&1 &
  for _ in \$(seq 100); do [[ -e /tmp/.X11-unix/X7 ]] && break; sleep 0.1; done
  runuser -l joueuse -c \"DISPLAY=:7 \$exec_line > /tmp/game.log 2>&1 & echo \\\$! > /tmp/game.pid\"
  window=\$(DISPLAY=:7 timeout 60 xdotool search --sync --onlyvisible --pid \"\$(cat /tmp/game.pid)\" 2>/dev/null | head -n1 || true)
  if [[ -z \"\$window\" ]]; then echo 'the installed game showed no window:'; cat /tmp/game.log; exit 1; fi
  echo \"window: \$(DISPLAY=:7 xdotool getwindowname \$window)\"
  sleep 1
  DISPLAY=:7 xwd -root -silent > /mnt/screen.xwd || true
  ls /home/joueuse/.local/share/zirvo2001/zirvo2K.da5 > /dev/null || { echo 'the game did not fill the player folder'; exit 1; }
  kill \"\$(cat /tmp/game.pid)\"
  dpkg-deb -c /tmp/$deb | awk '{print \$NF}' | sed 's|^\\./|/|' | grep -v '/\$' > /tmp/files
  apt remove -q -y zirvo2001 > /dev/null 2>&1
  status=\$(dpkg-query -W -f='\${db:Status-Abbrev}' zirvo2001 2>/dev/null || true)
  [[ -z \"\$status\" || \"\$status\" == un* ]] || { echo \"after apt remove dpkg says '\$status'\"; exit 1; }
  # Nothing is left for apt purge: dpkg no longer knows the package, so apt
  # cannot find it (a package left in state rc would be purged here).
  if dpkg-query -W zirvo2001 > /dev/null 2>&1; then
    apt purge -q -y zirvo2001 > /dev/null 2>&1
  elif apt purge -q -y zirvo2001 > /tmp/purge.log 2>&1; then
    echo \"apt purge: \$(tail -n1 /tmp/purge.log)\"
  else
    echo \"apt purge: nothing to purge (\$(tail -n1 /tmp/purge.log))\"
  fi
  left=\$(while read -r f; do [[ -e \"\$f\" ]] && echo \"\$f\"; done < /tmp/files || true)
  [[ -z \"\$left\" ]] || { echo \"apt purge left: \$left\"; exit 1; }
  for d in /usr/share/doc/zirvo2001 /usr/share/zirvo2001 /usr/lib/$(dpkg --print-architecture)/zirvo2001; do
    [[ ! -e \$d ]] || { echo \"apt purge left \$d\"; exit 1; }
  done
  dpkg-query -W zirvo2001 > /dev/null 2>&1 && { echo 'dpkg still knows zirvo2001'; exit 1; }
  true
" > "$logs/package.log" 2>&1; then
  cat "$logs/package.log" >&2
  die "the installed package failed in the second clean root"
fi
cat "$logs/package.log"
# What the player saw, for a look.
if [[ -s "$root2/mnt/screen.xwd" ]]; then
  cp "$root2/mnt/screen.xwd" "$logs/screen.xwd"
  if command -v convert > /dev/null && convert "$logs/screen.xwd" "$logs/screen.png" 2> /dev/null; then
    echo "clean-machine: the installed game's first window: $logs/screen.png"
  fi
fi
phase "root 2: apt install, start as a new user, remove, purge"

timings+=("total: $(( $(date +%s) - start )) s")
printf 'clean-machine: %s\n' "${timings[@]}"
echo "clean-machine: passed ($commit)"
