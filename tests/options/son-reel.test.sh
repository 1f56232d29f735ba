#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the game's sounds through the real wave output, on a private
# PulseAudio server with a null output started here for the test (the
# machine needs no sound card, and nothing is heard). The test program
# SonReelTest records the null output's monitor and checks what was heard.
# The server is PulseAudio when it is installed, else PipeWire's PulseAudio
# server (pipewire-pulse, with wireplumber), as on a desktop that runs
# PipeWire, where PulseAudio cannot be installed beside it. Either runs on
# its own sockets: the desktop's server, if any, is not touched.
#
# Usage: son-reel.test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=${1:?usage: son-reel.test.sh BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: son-reel.test.sh BUILD_DIR SOURCE_DIR}

test_bin="$build/SonReelTest"
if [[ ! -x "$test_bin" ]]; then
  echo "son-reel: $test_bin is not built" >&2
  exit 1
fi
if command -v pulseaudio >/dev/null; then
  server=pulseaudio
elif command -v pipewire >/dev/null && command -v pipewire-pulse >/dev/null && command -v wireplumber >/dev/null; then
  server=pipewire
else
  echo "son-reel: needs pulseaudio, or pipewire-pulse and wireplumber (scripts/install-deps.sh test installs one)" >&2
  exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/zirvo-son.XXXXXX")
pa_pid=""
pw_pids=()
keeper_pid=""
stop() {
  local pid=$1
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
}
finish() {
  if [[ -n "$keeper_pid" ]]; then kill "$keeper_pid" 2>/dev/null || true; fi
  stop "$pa_pid"
  # The PulseAudio server first, PipeWire itself last.
  for ((i = ${#pw_pids[@]} - 1; i >= 0; i--)); do stop "${pw_pids[i]}"; done
  rm -rf "$tmp"
}
trap finish EXIT

# Everything of the server lives in the temporary directory: its runtime
# directory, its socket, its home (cookie, state). No other server or
# session is touched, and the clients find this one by PULSE_SERVER.
mkdir -p "$tmp/run" "$tmp/home" "$tmp/config"
chmod 700 "$tmp/run"
socket="$tmp/run/native"
export HOME="$tmp/home"
export XDG_RUNTIME_DIR="$tmp/run"
export XDG_CONFIG_HOME="$tmp/config"
export PULSE_RUNTIME_PATH="$tmp/run"
export PULSE_STATE_PATH="$tmp/home"
unset PULSE_COOKIE DBUS_SESSION_BUS_ADDRESS
# No autospawn: a client must never start a server of its own.
printf 'autospawn = no\n' > "$tmp/client.conf"
export PULSE_CLIENTCONFIG="$tmp/client.conf"
export PULSE_SERVER="unix:$socket"

if [[ $server == pipewire ]]; then
  # PipeWire, its session manager (which links the streams to the output),
  # and its PulseAudio server; the null output is asked of the latter.
  unset PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR
  export DISABLE_RTKIT=1
  # The session manager needs a session bus (a private one here), and
  # Bluetooth's seat arbitration needs systemd-logind, which a build machine
  # may not run: no Bluetooth in the test.
  mkdir -p "$tmp/config/wireplumber/bluetooth.lua.d"
  echo 'bluez_monitor.enabled = false' > "$tmp/config/wireplumber/bluetooth.lua.d/60-zirvo-test.lua"
  dbus-daemon --session --fork --address="unix:path=$tmp/run/bus" --print-pid=3 3> "$tmp/dbus.pid" \
    > /dev/null 2>> "$tmp/pulseaudio.log"
  pw_pids+=("$(cat "$tmp/dbus.pid")")
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/run/bus"
  pipewire >> "$tmp/pulseaudio.log" 2>&1 &
  pw_pids+=($!)
  for _ in $(seq 100); do [[ -S "$tmp/run/pipewire-0" ]] && break; sleep 0.1; done
  wireplumber >> "$tmp/pulseaudio.log" 2>&1 &
  pw_pids+=($!)
  pipewire-pulse >> "$tmp/pulseaudio.log" 2>&1 &
  pw_pids+=($!)
  pa_pid=${pw_pids[3]}
  # Its socket is "native" in PULSE_RUNTIME_PATH, or in the pulse folder of
  # the runtime directory, by its version.
  for _ in $(seq 100); do
    for candidate in "$tmp/run/native" "$tmp/run/pulse/native"; do
      if [[ -S "$candidate" ]]; then socket=$candidate; break 2; fi
    done
    sleep 0.1
  done
  export PULSE_SERVER="unix:$socket"
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl load-module module-null-sink sink_name=zirvo_test sink_properties=device.description=Zirvo-test \
    >> "$tmp/pulseaudio.log" 2>&1 || true
  for _ in $(seq 100); do
    pactl list short sinks 2>/dev/null | grep -q zirvo_test && break
    sleep 0.1
  done
else
# -n: no default script, only the modules named here. --system=false keeps
# a per-user server even when the test runs as root (a warning, not an error).
pulseaudio --daemonize=no --system=false --exit-idle-time=-1 -n \
  --use-pid-file=false --disable-shm=true --log-target=stderr --log-level=warning \
  --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
  --load="module-null-sink sink_name=zirvo_test sink_properties=device.description=Zirvo-test" \
  2> "$tmp/pulseaudio.log" &
pa_pid=$!
fi

ready=0
for _ in $(seq 100); do
  if [[ -S "$socket" ]] && pactl info >/dev/null 2>&1; then ready=1; break; fi
  kill -0 "$pa_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ $ready -ne 1 ]]; then
  echo "son-reel: the test sound server did not start:" >&2
  cat "$tmp/pulseaudio.log" >&2
  exit 1
fi
# The monitor of the null output is the input the test records.
pactl set-default-sink zirvo_test
pactl set-default-source zirvo_test.monitor
# A null output left idle renders about a second ahead, and the first sounds
# that reach it then are mixed late, on top of the next ones; a sound card is
# not like that. A silent stream asking for a short latency keeps the null
# output at the pace of a real device for the whole test, once the output
# has taken it into account.
pacat --raw --format=s16le --rate=22050 --channels=1 --latency-msec=20 < /dev/zero 2>> "$tmp/pacat.log" &
keeper_pid=$!
paced=0
for _ in $(seq 100); do
  latency=$(LC_ALL=C pactl list sinks 2>/dev/null | awk '/^[[:space:]]*Latency:/ && !seen { print $2; seen = 1 }') || true
  if [[ -n "$latency" && "$latency" -lt 100000 ]]; then paced=1; break; fi
  sleep 0.1
done
if [[ $paced -ne 1 ]]; then
  echo "son-reel: the null output kept a latency of ${latency:-?} usec" >&2
  exit 1
fi

out="$tmp/sonreel.out"
status=0
ZIRVO_SON_REEL=1 QT_QPA_PLATFORM=offscreen timeout 300 "$test_bin" > "$out" 2>&1 || status=$?
cat "$out"
# The test binary must really have run its checks (and not skipped them for
# want of a server).
if [[ $status -eq 0 ]]; then
  if ! grep -q "\[  PASSED  \]" "$out" || grep -q "\[  SKIPPED \]" "$out"; then
    echo "son-reel: the sound tests did not run" >&2
    status=1
  fi
fi
if [[ $status -ne 0 ]]; then
  echo "--- $server log ---" >&2
  cat "$tmp/pulseaudio.log" >&2
fi
exit "$status"
