#!/usr/bin/env bash
# Measurements of the game (make bench): the machine, the Google Benchmark
# loops of zirvo-bench, then the start-up of the main window to its first
# paint and the peak memory of the game. Usage: bench.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-5}
source=$(cd "$(dirname "$0")/.." && pwd)

echo "== Machine"
echo "cores: $(nproc)"
echo "cpu: $(lscpu | sed -n 's/^Model name: *//p' | head -1)"
echo "memory: $(free -m | awk '/^Mem:/ {print $2 " MB"}')"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

echo "== Word list, lookup, write, marks (zirvo-bench)"
"$build/zirvo-bench" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
  --benchmark_out="$build/bench.json" --benchmark_out_format=json | tee "$build/bench.txt"
awk '/_median/ && $1 ~ /^(LecturePlaneQFile|ChargeDictionnaire32767)_/ { t[$1] = $2 }
     END { if (t["LecturePlaneQFile_median"] > 0)
             printf "load / plain read (medians): %.1f\n", t["ChargeDictionnaire32767_median"] / t["LecturePlaneQFile_median"] }' \
  "$build/bench.txt"
echo

# A fresh play directory: the shipped data, no settings, no saved game.
play=$(mktemp -d)
trap 'rm -rf "$play"' EXIT
for f in "$source"/data/zirvo2K.da? "$source"/data/zirvo2K.dk? "$source"/data/zirvo2K.SC? "$source"/data/*.wav; do
  cp "$f" "$play/"
done

echo "== Start-up to the first paint (offscreen, $runs runs, each a new process)"
for i in $(seq "$runs"); do
  "$build/zirvo-bench" --demarrage "$play" -platform offscreen
done
echo

echo "== Peak memory of the game itself (zirvo2001, offscreen, stopped after 3 s)"
( /usr/bin/time -v timeout -s TERM 3 "$build/zirvo2001" -platform offscreen --data-dir "$play" ) 2>&1 \
  | grep -E 'Maximum resident set size|Elapsed' || true
