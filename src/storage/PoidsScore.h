// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score weight: a multiplier of the points of a found word that rewards
// harder settings. It is held as a number of hundredths (1.60 is 160) so that
// every calculation is exact, and shown and stored as text with two decimals
// in the user's locale ("1,60" in French, "1.60" in English).
#include <QLocale>
#include <QString>

#include <optional>

struct Reglages;

// The weight, in hundredths, for these settings: letters shown at the start
// of a word (0..2), how many of them at random places, obligatory leading
// letters, the word-existence rule (1 on) and the thinking time in seconds.
// Start from 1 and multiply by:
//   shown 0: 2;
//   shown 1: 1.8 if random or obligatory is 1, 1.6 if both are 0;
//   shown 2: 1.4 if random or obligatory is 2 or both are 1, 1.2 if exactly one
//            of them is 1 and the other 0, 1 if both are 0;
//   rule on: 2;
//   always 30 / thinking time.
// The product is taken to the nearest hundredth, halves away from zero
// (0.625 gives 0.63), computed exactly. A thinking time outside 5..60 is
// taken as the nearest end of that range.
int CalculePoidsCentiemes(int optionVal, int aleatoire, int futur3, int motExistant, int intervalTemps);

// The same from the settings record (fields OptionVal, Aleatoire, Futur3,
// MotExistant, IntervalTemps).
int CalculePoidsCentiemes(const Reglages& reglages);

// Recomputes the weight from the settings and stores its text in
// `Poidscore`, formatted with `locale`. Returns the weight in hundredths.
int CalculePoids(Reglages& reglages, const QLocale& locale = QLocale());

// "1,60" / "1.60": the weight with exactly two decimals and the locale's
// decimal separator, without digit grouping.
QString FormatePoids(int centiemes, const QLocale& locale = QLocale());

// Reads a weight text back into hundredths. Accepts the locale's decimal
// separator as well as '.' or ',', up to two decimals, surrounding blanks.
// Empty when the text is not such a number.
std::optional<int> LitPoids(const QString& texte, const QLocale& locale = QLocale());

// Caption of the weight panel of the main window: "X " then the weight text.
QString TexteVisuPoids(const QString& poidscore);
