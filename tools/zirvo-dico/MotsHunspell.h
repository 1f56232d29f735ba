#pragma once
// The words a player knows, taken from a hunspell dictionary (its .aff and
// .dic files): the base words of the .dic, each with the forms its suffix
// flags make (plurals, feminines) where the hunspell library analyses them as
// such. Lists of "common" words keep the rarer stems out, an exclusion list
// keeps out slurs and vulgar words.
#include <QByteArray>
#include <QString>
#include <QStringList>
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
};

// What one run read and kept, for the tool's summary.
struct BilanMotsHunspell
{
    int entrees = 0;        // entries of the .dic read
    int racines = 0;        // base words kept
    int formes = 0;         // forms kept (not counting base words)
    int exclus = 0;         // base words and forms left out by the exclusion lists
};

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
