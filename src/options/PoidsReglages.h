// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score weight as the settings window shows it while the player edits the
// rules: computed from the window's own values (letter counts, the dictionary
// check, the thinking time), by the one weight rule (storage/PoidsScore.h).
#include "options/CompteursLettres.h"

#include <QLocale>
#include <QString>

// The weight in hundredths for the window's current values.
int PoidsReglagesCentiemes(const CompteursLettres& compteurs, bool motExistant, int intervalTemps);

// The caption of the weight panel: "multiplié par" / "multiplied with", a
// space, then the weight with two decimals and the locale's decimal separator
// ("multiplié par 0,63"). `langage` as the settings hold it.
QString TexteAffPoids(int centiemes, int langage, const QLocale& locale = QLocale());
