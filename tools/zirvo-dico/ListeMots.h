// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading plain word lists (one entry per line) into the game's words.
#include "MotsRetenus.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// The letters of a word in upper case A-Z, accents dropped, œ and æ spelt out;
// empty when another character is met or the result grows past maxi letters.
QByteArray LettresSansAccents(const QString& mot, int maxi);

// The game's form of one list entry: accented Latin letters folded to their
// base letter (é -> E, ç -> C), the ligatures œ and æ written OE and AE,
// upper case. Empty when the entry is not then exactly `longueur` letters A to
// Z (apostrophes, hyphens, digits, other scripts: the entry is dropped whole),
// and, with `minusculesSeules`, when the entry holds an upper-case letter.
QByteArray FormeDuJeu(const QString& entree, int longueur, bool minusculesSeules);

// Calls `ligne` for every line of `source`, read in blocks, without its line
// end (LF, CR alone, or CR LF, which gives an empty line between). A line longer than `longueurMaximale` bytes cannot be a word: it is
// skipped whole without being kept in memory. Returns false on a read error.
bool LitLignes(QIODevice& source, int longueurMaximale,
               const std::function<void(const QByteArray&)>& ligne);

// Lines longer than this cannot be a word, even one written with combining
// accents: they are skipped.
constexpr int k_longueurLigneListeMaximale = 1024;

// The text of one line of a list that is not UTF-16: UTF-8 when the line is
// valid UTF-8, otherwise Latin-1, with the letters Windows adds in 0x80-0x9F
// (Œ œ Š š Ž ž Ÿ). Deciding line by line needs no second pass over the list,
// and an accented Latin-1 word is almost never valid UTF-8.
QString TexteLigne(const QByteArray& ligne);

// How a list is encoded, from its first bytes: a UTF-16 byte order mark
// (FF FE little-endian, FE FF big-endian), or, without one, first two bytes of
// which exactly one is NUL (UTF-16 in that byte order: no text list starts so
// otherwise), give UTF-16; anything else is read line by line (TexteLigne),
// a UTF-8 byte order mark dropped.
enum class CodageListe
{
    Utf8OuLatin1,
    Utf16LittleEndian,
    Utf16BigEndian,
};
CodageListe CodageDuDebut(const QByteArray& debut);

// Reads one word list from `source` (lines as LitLignes, encoding as
// CodageDuDebut) and adds the game's form of each of its entries (see
// FormeDuJeu) to `mots`, of `mots.Longueur()` letters. Returns false on a read
// error; the words read until then stay in `mots`.
bool AjouteListeMots(QIODevice& source, bool minusculesSeules, MotsRetenus& mots);
