// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readers of every file a player can hand-edit or copy from elsewhere,
// driven by arbitrary bytes. Each entry function reads the bytes as that file
// and checks what the game relies on afterwards (values in their ranges,
// what is written back reads back the same, the list stays within bounds).
// It returns an empty text when all holds, otherwise what went wrong.
//
// The same functions run under libFuzzer (tests/fuzz/*Fuzz.cpp) and, without
// it, over the committed seed and regression inputs (RegressionsLecteursTest).
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// zirvo2K.INI, through LitConfiguration on a file of a temporary directory.
QString EprouveConfiguration(const QByteArray& octets);
// A dictionary file, through LitDictionnaire, read with each record width 5 to 8.
QString EprouveDictionnaire(const QByteArray& octets);
// A high-score file, through LitScores.
QString EprouveScores(const QByteArray& octets);
// A saved-game file, through LitPartieSauvee and ReprendPartie.
QString EprouvePartieSauvee(const QByteArray& octets);
// The second settings file zirvo2K.OPT, through LitReglagesAjoutes.
QString EprouveReglagesAjoutes(const QByteArray& octets);
// The statistics file, through LitStatistiques.
QString EprouveStatistiques(const QByteArray& octets);
// A word list given to "zirvo-dico build". The first byte chooses the word
// length, --lowercase-only and how many bytes each read of the list returns;
// the rest is the list.
QString EprouveListeMots(const QByteArray& octets);

using EntreeLecteur = QString (*)(const QByteArray&);

// For the libFuzzer targets: runs `entree` and aborts, saying why, when it
// reports a fault, so that libFuzzer keeps the input.
int LanceEpreuve(EntreeLecteur entree, const uint8_t* donnees, size_t taille);
