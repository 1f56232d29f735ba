#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the code (docs/architecture.md), checked over the #include
# lines of src/: each subsystem includes only those below it, the rules
# include no window, no platform and no start-up code, and no window folder
# includes another subsystem's windows. Then the check itself is checked on a
# copy of src/ with one forbidden include of each kind.
# usage: couches.test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
source_dir=${2:-$(cd "$(dirname "$0")/.." && pwd)}

# What each subsystem may include besides itself.
declare -A permis=(
  [resources]=""
  [platform]=""
  [storage]="resources platform"
  [dictionary]="storage resources platform"
  [options]="storage resources platform"
  [game]="dictionary options storage resources platform"
  [app]="game dictionary options storage resources platform"
)

# The rules build against QtCore alone. Where Qt's headers are, to tell a
# bare <QWidget> from a bare <QString>.
qt_entetes=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || true)

declare -A modules=()
# The Qt module of an angle-bracket include (Core, Widgets...), or nothing
# when it is not Qt's.
module_qt() {
  local cible=$1
  if [[ $cible =~ ^Qt([A-Za-z]+)/ ]]; then
    echo "${BASH_REMATCH[1]}"
  elif [[ $cible =~ ^Q[A-Za-z]+$ && -n $qt_entetes ]]; then
    if [[ -e $qt_entetes/QtCore/$cible ]]; then echo Core; return; fi
    local m
    for m in "$qt_entetes"/Qt*/"$cible"; do
      [[ -e $m ]] || continue
      m=${m%/*}; echo "${m##*/Qt}"; return
    done
  fi
}

# Prints one line per forbidden include under $1 (a src/ directory); the
# count of lines is the number of faults.
verifie() {
  local src=$1 fichier chemin sous ui ligne cible cibleUi
  while IFS= read -r fichier; do
    chemin=${fichier#"$src"/}
    sous=${chemin%%/*}
    [[ -n ${permis[$sous]+x} ]] || { echo "$chemin: folder $sous is not a known subsystem"; continue; }
    ui=0; [[ $chemin == */ui/* ]] && ui=1
    while IFS= read -r ligne; do
      if [[ $ligne == *\"* ]]; then
        cible=${ligne#*\"}; cible=${cible%%\"*}
      else
        cible=${ligne#*<}; cible=${cible%%>*}
        local module
        if [[ -z ${modules[$cible]+x} ]]; then modules[$cible]=$(module_qt "$cible"); fi
        module=${modules[$cible]}
        if [[ -n $module && $module != Core && $sous != app && $sous != platform && $ui == 0 ]]; then
          echo "$chemin: a rule may not include a window or the platform layer ($cible: Qt$module)"
          continue
        fi
      fi
      [[ $cible == */* ]] || continue
      local t=${cible%%/*}
      [[ -n ${permis[$t]+x} ]] || continue   # not one of ours
      cibleUi=0; [[ $cible == */ui/* ]] && cibleUi=1
      if [[ $t != "$sous" && " ${permis[$sous]} " != *" $t "* ]]; then
        echo "$chemin: $sous may not include $t ($cible)"
      elif [[ $sous != app && $sous != platform && $ui == 0 && ( $cibleUi == 1 || $t == platform ) ]]; then
        echo "$chemin: a rule may not include a window or the platform layer ($cible)"
      elif [[ $sous != app && $cibleUi == 1 && $t != "$sous" ]]; then
        echo "$chemin: windows of $sous may not include windows of $t ($cible)"
      fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$fichier" || true)
  done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
}

fautes=$(verifie "$source_dir/src")
if [[ -n $fautes ]]; then
  echo "Forbidden include directions:"
  echo "$fautes"
  exit 1
fi

# The check finds each kind of fault in a copy of the tree.
copie=$(mktemp -d)
trap 'rm -rf "$copie"' EXIT
cas=(
  "storage/Reglages.h|#include \"game/Jeu.h\"|storage may not include game"
  "platform/Twips.h|#include \"options/EvenementSon.h\"|platform may not include options"
  "game/Jeu.h|#include \"platform/Twips.h\"|a rule may not include"
  "options/EvenementSon.h|#include \"options/ui/Sons.h\"|a rule may not include"
  "dictionary/ui/AjoutMot.h|#include \"storage/ui/Scores.h\"|windows of dictionary may not include windows of storage"
  "game/Partie.h|#include <QtWidgets/QWidget>|a rule may not include"
  "storage/Reglages.h|#include <game/Jeu.h>|storage may not include game"
  "dictionary/Dictionnaire.h|#include <QtGui/QColor>|a rule may not include"
)
# A bare widget header, where Qt's headers can be found.
[[ -z $qt_entetes ]] || cas+=("options/PaletteCouleurs.h|#include <QPushButton>|a rule may not include")
for c in "${cas[@]}"; do
  IFS='|' read -r fichier inclusion attendu <<<"$c"
  rm -rf "$copie/src"; cp -r "$source_dir/src" "$copie/src"
  printf '%s\n' "$inclusion" >> "$copie/src/$fichier"
  trouve=$(verifie "$copie/src")
  if [[ $trouve != *"$attendu"* ]]; then
    echo "the check missed: $inclusion in $fichier (got: ${trouve:-nothing})"
    exit 1
  fi
done
echo "include directions hold"
