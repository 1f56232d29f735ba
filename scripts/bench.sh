#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measurements of the game (make bench): the machine, the Google Benchmark
# loops of zirvo-bench, the start-up of the main window to its first paint and
# its peak memory against a bare Qt window (zirvo-fenetre-nue), the time from a
# key press to the paint of its letter against a bare QLineEdit, and the peak
# memory of the game itself. Usage: bench.sh BUILD_DIR [RUNS]
#
# The windows are shown under X: on $DISPLAY when it is set, else on an Xvfb
# of our own (a free display number, stopped at the end); offscreen only when
# there is neither.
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

# Fresh play directories as a player's: the shipped data, no settings, no
# saved game (one for the start-up, one for the typing, whose settings differ).
temporaire=$(mktemp -d)
xvfb=
nettoie() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$temporaire"
}
trap nettoie EXIT
"$source/scripts/prepare-play-dir.sh" "$temporaire/demarrage" > /dev/null
"$source/scripts/prepare-play-dir.sh" "$temporaire/saisie" > /dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$temporaire/runtime}
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

if [[ -z "${DISPLAY:-}" ]] && command -v Xvfb > /dev/null; then
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$temporaire/display" 2> /dev/null &
  xvfb=$!
  for _ in $(seq 100); do [[ -s "$temporaire/display" ]] && break; sleep 0.05; done
  [[ -s "$temporaire/display" ]] && export DISPLAY=":$(head -1 "$temporaire/display")"
fi
if [[ -n "${DISPLAY:-}" ]]; then plateforme=xcb; else plateforme=offscreen; fi

# Medians of the named fields of the lines of one kind ("kind f1=v f2=v1,v2").
medianes() {
  awk -v genre="$1" -v champs="$2" '
    function mediane(t, n,   i, j, x) {
      for (i = 2; i <= n; i++) { x = t[i]; for (j = i - 1; j >= 1 && t[j] > x; j--) t[j + 1] = t[j]; t[j + 1] = x }
      return n % 2 ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2
    }
    $1 == genre { for (k = 2; k <= NF; k++) { split($k, c, "="); m = split(c[2], vs, ","); for (i = 1; i <= m; i++) v[c[1], ++n[c[1]]] = vs[i] } }
    END {
      m = split(champs, noms, " ")
      for (i = 1; i <= m; i++) { delete t; for (j = 1; j <= n[noms[i]]; j++) t[j] = v[noms[i], j]; printf "%s%s", (i > 1 ? " " : ""), (n[noms[i]] ? mediane(t, n[noms[i]]) : -1) }
      printf "\n"
    }' "$3"
}

echo "== Start-up against a bare window ($plateforme, $runs runs of each, interleaved, each a new process)"
# Time from the launch of the process to the end of its first paint, and its
# peak memory then. Beside the bare window, the same window with one label:
# what showing any text costs (fonts, shaping). The game and the bare window take turns, so a busy
# neighbour slows both alike; the medians are compared.
mesures="$build/demarrage.txt"
: > "$mesures"
for i in $(seq "$runs"); do
  ZIRVO_LANCEMENT_NS=$(date +%s%N) "$build/zirvo-fenetre-nue" -platform "$plateforme" >> "$mesures"
  ZIRVO_LANCEMENT_NS=$(date +%s%N) "$build/zirvo-fenetre-nue" --texte -platform "$plateforme" >> "$mesures"
  ZIRVO_LANCEMENT_NS=$(date +%s%N) "$build/zirvo-demarrage" --demarrage "$temporaire/demarrage" -platform "$plateforme" >> "$mesures"
done
read -r nue_ms nue_ko < <(medianes fenetre_nue "lancement_ms memoire_crete_ko" "$mesures")
read -r texte_ms texte_ko < <(medianes fenetre_texte "lancement_ms memoire_crete_ko" "$mesures")
read -r jeu_ms jeu_ko app_ms fen_ms dem_ms aff_ms < <(medianes jeu \
  "lancement_ms memoire_crete_ko application_ms fenetre_ms demarre_ms affichage_ms" "$mesures")
printf 'bare window: first paint %.0f ms after launch, peak memory %.1f MiB (medians)\n' "$nue_ms" "$(awk "BEGIN { print $nue_ko / 1024 }")"
printf 'bare window with one line of text: first paint %.0f ms, peak memory %.1f MiB (medians)\n' "$texte_ms" "$(awk "BEGIN { print $texte_ko / 1024 }")"
printf 'game:        first paint %.0f ms after launch, peak memory %.1f MiB (medians)\n' "$jeu_ms" "$(awk "BEGIN { print $jeu_ko / 1024 }")"
printf '             of which QApplication %s ms, window built %s ms, Demarre %s ms, show to first paint %s ms\n' \
  "$app_ms" "$fen_ms" "$dem_ms" "$aff_ms"
printf 'start-up ratio game / bare window: %.2f; peak memory %.1f MiB more\n' \
  "$(awk "BEGIN { print $jeu_ms / $nue_ms }")" "$(awk "BEGIN { print ($jeu_ko - $nue_ko) / 1024 }")"
printf 'against the window with text: %.2f; peak memory %.1f MiB more\n' \
  "$(awk "BEGIN { print $jeu_ms / $texte_ms }")" "$(awk "BEGIN { print ($jeu_ko - $texte_ko) / 1024 }")"
echo

echo "== Key press to the letter on screen ($plateforme, 3 runs of each, interleaved)"
# From a key press handed to the window to the end of the paint that shows
# its letter; for the game also from the last letter of a proposal (the row
# is then validated) to the end of the paint of its first mark. Five
# proposals of eight letters per run of the game, 35 letters per QLineEdit.
saisies="$build/saisie.txt"
: > "$saisies"
for i in 1 2 3; do
  "$build/zirvo-fenetre-nue" --saisie 35 -platform "$plateforme" >> "$saisies"
  "$build/zirvo-demarrage" --saisie "$temporaire/saisie" 5 -platform "$plateforme" >> "$saisies"
done
read -r ligne_ms < <(medianes lineedit touche_ms "$saisies")
read -r touche_ms marque_ms < <(medianes jeu_saisie "touche_ms marque_ms" "$saisies")
printf 'bare QLineEdit: key to letter painted %.2f ms (median)\n' "$ligne_ms"
printf 'game:           key to letter painted %.2f ms, last letter to first mark painted %.2f ms (medians)\n' \
  "$touche_ms" "$marque_ms"
echo

echo "== Peak memory of the game itself (zirvo2001, $plateforme, stopped after 3 s)"
( /usr/bin/time -v timeout -s TERM 3 "$build/zirvo2001" -platform "$plateforme" --data-dir "$temporaire/demarrage" ) 2>&1 \
  | grep -E 'Maximum resident set size|Elapsed' || true
