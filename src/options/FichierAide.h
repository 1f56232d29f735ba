// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help files of the game: one HTML file per language in the data
// directory, named without extension, "zirvo2Kf" (French) and "zirvo2Ku"
// (English). Each begins with its contents and holds numbered topics, each
// under the anchor "sujet<number>"; topic 2 is the settings window.
#include <QString>

// What a help command asks for: the contents, or a topic by its number.
constexpr int k_sommaireAide = 0;
constexpr int k_sujetReglages = 2;

// The help file of the language: "zirvo2Kf" when `langage` is 0 (French),
// the English file for any other value.
QString CheminFichierAide(const QString& repertoire, int langage);

// The anchor where a topic begins: "sommaire" for the contents,
// "sujet<number>" for a topic.
QString AncreSujetAide(int sujet);

// The largest help file the viewer opens (a bigger file is not ours).
constexpr qint64 k_tailleMaxiAide = 4 * 1024 * 1024;
