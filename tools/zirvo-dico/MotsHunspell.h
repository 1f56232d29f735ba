// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words a player knows, taken from a hunspell dictionary (its .aff and
// .dic files): the base words of the .dic, each with the forms its suffix
// flags make (plurals, feminines) where the hunspell library analyses them as
// such. Lists of "common" words keep the rarer stems out, an exclusion list
// keeps out slurs and vulgar words.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

struct OptionsMotsHunspell
{
    // Base words: the .dic entries carrying a part-of-speech field (po:) that
    // begins with one of these ("nom", "adj", "v" for every verb group). Empty:
    // every entry (dictionaries without such fields).
    QStringList classes;
    // Forms are made only for entries with a po: field beginning with one of
    // these, and a form is kept only when the library analyses it as such a
    // word of the same stem. Empty: no part-of-speech check on the forms.
    QStringList classesFormes;
    // The suffix flags that make the forms. Empty: every suffix flag of the
    // entry (with classesFormes) or none at all (without).
    QStringList drapeaux;
    // Forms are made only for stems found in these lists (for example the
    // nouns of a lexical database, so that English verbs get no -S form).
    QStringList listesRacinesAFormes;
    // A base word is kept only when it appears in at least `minimumCourantes`
    // of these lists. No list: every base word.
    QStringList listesCourantes;
    int minimumCourantes = 1;
    // The forms too must be in that many of these lists (lists that hold
    // inflected forms, as the English SCOWL lists: SHUCKSES is in none).
    bool formesCourantes = false;
    // A base word is kept only when one of these lists holds it (its forms
    // are made all the same): the lemmas of a lexical database, which leaves
    // out the inflected forms some dictionaries list as entries (BEGAN,
    // PATTED). No list: every base word.
    QStringList listesRacines;
    // Words left out, with every form of them.
    QStringList listesExclues;
    // How often people use the words (see LitFrequences). With such a list,
    // every word, base word or form, is kept only when its own rank is at
    // most the one allowed for its length: a rare base word may still give a
    // frequent plural (CISEAUX), a frequent base word a rare one (ZINCS).
    QString listeFrequences;
    // The highest rank kept, by word length (letters once accents are
    // folded); lengths not given take `rangMaximal`.
    std::map<int, qint64> rangsMaximauxParLongueur;
    qint64 rangMaximal = 0;
    // Words kept as they are, though the dictionary does not make them
    // (irregular plurals a lexical database lists: TEETH, KNIVES), when the
    // frequency list ranks them high enough and no exclusion list holds them.
    QStringList listesAjoutees;
};

// What one run read and kept, for the tool's summary.
struct BilanMotsHunspell
{
    int entrees = 0;        // entries of the .dic read
    int racines = 0;        // base words kept
    int formes = 0;         // forms kept (not counting base words)
    int exclus = 0;         // base words and forms left out by the exclusion lists
    int rares = 0;          // base words and forms left out as too rare
    int ajoutes = 0;        // words of the added lists kept
};

// The largest frequency list read: far more than any language's words in use.
constexpr qint64 k_entreesFrequencesMaximales = 4'000'000;
// The largest frequency list file read, in bytes.
constexpr qint64 k_tailleFrequencesMaximale = qint64(256) << 20;
// The largest rank a frequency list may give.
constexpr qint64 k_rangMaximal = 1'000'000'000;

// Reads a frequency list: one word a line (UTF-8), its rank among the words
// of the language (1 for the most used), after a tab or a space; anything
// after the rank is ignored. Empty lines and lines beginning with '#' give
// nothing. Words are compared as FormeComparee gives them; a word met twice
// (ÉTÉ and ETE fold alike) keeps its best rank; entries that fold to nothing
// (l', peut-être) are skipped. False with `erreur` set when the file cannot
// be read, is no regular file, holds a line without a rank from 1 to
// k_rangMaximal, more than k_entreesFrequencesMaximales entries or more
// than k_tailleFrequencesMaximale bytes.
bool LitFrequences(const QString& chemin, std::map<QByteArray, qint64>& rangs, QString& erreur);

// Comparison form of a list entry: accents dropped, œ and æ written OE and AE,
// upper case; empty unless it is then letters A to Z only (any length).
QByteArray FormeComparee(const QString& mot);

// The key of a line of a word list: its text up to the first tab, or, in a
// line without tab, up to the first space (dictd indexes and lexical
// database indexes can be given as they are). Lines beginning with a space or
// a tab (headers, licences) and lines beginning with '#' give nothing.
QString CleLigneListe(const QString& ligne);

// Reads a word list (UTF-8, one entry a line, see CleLigneListe) into the
// comparison forms of its entries. False with `erreur` set when the file
// cannot be read.
bool LitListeComparee(const QString& chemin, std::set<QByteArray>& mots, QString& erreur);

// The words (in the dictionary's own spelling, UTF-8, sorted, each once).
// False with `erreur` set when a file cannot be read or the .aff is not
// understood (an unknown encoding).
bool ExtraitMotsHunspell(const QString& cheminAff, const QString& cheminDic, const OptionsMotsHunspell& options,
                         QStringList& mots, BilanMotsHunspell& bilan, QString& erreur);
