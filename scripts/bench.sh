#!/usr/bin/env bash
# Measurements of the game (make bench): the machine, the Google Benchmark
# loops of zirvo-bench, then the start-up of the main window to its first
# paint and the peak memory of the game. Usage: bench.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-9}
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

# Under X when there is a display (Xvfb will do), offscreen otherwise.
if [[ -n "${DISPLAY:-}" ]]; then plateforme=xcb; else plateforme=offscreen; fi
echo "== Start-up against a bare window ($plateforme, $runs runs of each, interleaved, each a new process)"
# Time from the launch of the process to the end of its first paint, and its
# peak memory then. The game and the bare window take turns, so a busy
# neighbour slows both alike; the medians are compared.
mesures="$build/demarrage.txt"
: > "$mesures"
for i in $(seq "$runs"); do
  ZIRVO_LANCEMENT_NS=$(date +%s%N) "$build/zirvo-bench" --fenetre-nue -platform "$plateforme" >> "$mesures"
  ZIRVO_LANCEMENT_NS=$(date +%s%N) "$build/zirvo-bench" --demarrage "$play" -platform "$plateforme" >> "$mesures"
done
grep '^jeu ' "$mesures" | sed 's/^jeu /game: /'
awk '
  function mediane(t, n,   i, j, x) {
    for (i = 2; i <= n; i++) { x = t[i]; for (j = i - 1; j >= 1 && t[j] > x; j--) t[j + 1] = t[j]; t[j + 1] = x }
    return n % 2 ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2
  }
  { genre = $1; for (k = 2; k <= NF; k++) { split($k, c, "="); v[genre, c[1], ++n[genre, c[1]]] = c[2] } }
  END {
    for (g = 1; g <= 2; g++) {
      genre = g == 1 ? "fenetre_nue" : "jeu"
      m = n[genre, "lancement_ms"]; for (i = 1; i <= m; i++) t[i] = v[genre, "lancement_ms", i]; l[genre] = mediane(t, m)
      m = n[genre, "memoire_crete_ko"]; for (i = 1; i <= m; i++) t[i] = v[genre, "memoire_crete_ko", i]; k[genre] = mediane(t, m)
    }
    printf "bare window: first paint %.0f ms after launch, peak memory %.1f MiB (medians)\n", l["fenetre_nue"], k["fenetre_nue"] / 1024
    printf "game:        first paint %.0f ms after launch, peak memory %.1f MiB (medians)\n", l["jeu"], k["jeu"] / 1024
    if (l["fenetre_nue"] > 0) printf "start-up ratio game / bare window: %.2f\n", l["jeu"] / l["fenetre_nue"]
  }' "$mesures"
echo

echo "== Peak memory of the game itself (zirvo2001, offscreen, stopped after 3 s)"
( /usr/bin/time -v timeout -s TERM 3 "$build/zirvo2001" -platform offscreen --data-dir "$play" ) 2>&1 \
  | grep -E 'Maximum resident set size|Elapsed' || true
