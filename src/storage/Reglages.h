// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings record of the game, one typed value per setting, and the one
// table that describes the 37 fields of its file record: name, kind, range,
// default and which writers put the field bare. The reader, the writer, the
// settings window and the rules all go through these values; the table is
// the only place that knows how a field is stored.
//
// A record in memory is always normal (see NormaliseReglages): every number
// within its range and Aleatoire + Futur3 <= OptionVal. It is made normal
// when the file is read, when a saved game is resumed and before every write.
#include "resources/Textes.h"

#include <QString>
#include <QStringList>

#include <array>

constexpr int k_sonsReglages = 13;

struct Reglages
{
    int OptionVal = 0;      // letters shown at the start of a word, 0..2
    int Aleatoire = 0;      // how many of them at random places, 0..2
    int IntervalTemps = 0;  // thinking time of one attempt, seconds 5..60
    int MotExistant = 0;    // 1: proposals must be dictionary words
    int MaxiJoueur = 0;     // game background colour, 0x00BBGGRR
    QString Poidscore;      // score weight, two decimals, user's locale (derived)
    int Nombre = 0;         // word length 5..8
    int Langage = 0;        // 0 French, 1 English, 5 not chosen yet
    int Visiclavier = 0;    // 1: visual keyboard shown
    int Typeclavier = 0;    // 0 azerty, 1 qwerty
    int Fondclavier = 0;    // desktop mask colour, 0x00BBGGRR
    int SonsActifs = 0;     // 1: event sounds are played
    QStringList FichiersSons = QStringList(k_sonsReglages, QString()); // wave file of each sound event
    int MaskBur = 0;        // 1: desktop mask shown
    int CurAnim = 0;        // 1: attract animation between games
    int MotValidAuto = 0;   // 0: validate when the row is full, else wait for Enter
    int TypColJeu = 0;      // game background: 0 colour, 1 texture
    int TypColBur = 0;      // desktop mask: 1 texture, else colour
    int TypColTxt = 0;      // panels: 1 skin picture, 0 plain
    QString Futur1;         // game texture path
    QString Futur2;         // desktop texture path
    int Futur3 = 0;         // obligatory first letters, 0..2
    QString Futur4;         // skin picture path
    QString Futur6;         // unused, kept as read

    // The language of the texts: 0 French, 1 English (not chosen yet reads as English).
    int langue() const { return LangueTextes(Langage); }

    bool operator==(const Reglages& autre) const;
    bool operator!=(const Reglages& autre) const { return !(*this == autre); }
};

// Which fields a writer puts bare (without quotes); all others are quoted.
enum class GuillemetsConfiguration
{
    ParDefaut,       // the default record: fields 2, 4, 9 and 12 bare
    Commun,          // quick toggles, sounds window, language choice: 12 and 26 bare
    FenetreReglages, // settings window: 4, 9, 12 and 26 bare
};

// How a field of the record is held and brought into range.
enum class GenreChamp
{
    Entier,  // an integer, clamped into [mini, maxi]
    Drapeau, // 0 or 1; any other integer counts as 1
    Langue,  // 0, 1 or 5; any other integer means "not chosen yet" (5)
    Texte,   // any text (paths, the unused field)
    Son,     // one of the 13 wave-file paths
    Poids,   // the weight text: written from the settings, ignored when read
    Joueurs, // the player count: always written 1, ignored when read
};

// The value a numeric field of that kind and range holds for `valeur`
// (Entier clamped, Drapeau 0 or 1, Langue 0, 1 or 5): the one rule of every
// settings file's reader, normaliser and settings object.
int DansSonDomaine(GenreChamp genre, qint64 mini, qint64 maxi, qint64 valeur);

struct ChampReglages
{
    const char* nom;
    GenreChamp genre;
    int Reglages::*entier;      // Entier, Drapeau, Langue
    QString Reglages::*texte;   // Texte, Poids
    int son;                    // Son: the sound event 0..12
    qint64 mini;                // Entier: the range
    qint64 maxi;
    const char* defaut;         // the default value, as text
    bool defautDansRepertoire;  // the default is a file name taken in the data directory
    // Writers that put the field bare, indexed by GuillemetsConfiguration.
    std::array<bool, 3> nu;

    bool EstNu(GuillemetsConfiguration guillemets) const { return nu[static_cast<size_t>(guillemets)]; }
};

constexpr int k_champsConfiguration = 37;

// The 37 fields in file order (element i is field i + 1).
const std::array<ChampReglages, k_champsConfiguration>& ChampsReglages();

// The default settings, wave and texture files taken in `repertoire`.
Reglages ReglagesParDefaut(const QString& repertoire);

// Brings every field into its range (numbers clamped, flags to 0 or 1, an
// unknown language to "not chosen yet", 13 wave files) and keeps the letters
// consistent: when Aleatoire + Futur3 exceeds OptionVal the obligatory
// letters give way first (a saved game keeps OptionVal and Aleatoire but not
// Futur3), then the random ones. Returns true when something changed. The
// weight text is not touched: the caller recomputes it (CalculePoids).
bool NormaliseReglages(Reglages& reglages);
