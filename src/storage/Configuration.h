#pragma once
// The configuration file zirvo2K.INI: one record of 37 fields on one line,
// in the data directory. Read once at start-up, rewritten whole by every
// window that changes a setting.
//
// Fields, in file order: 1 OptionVal, 2 Aleatoire, 3 IntervalTemps,
// 4 MotExistant, 5 MaxiJoueur, 6 Poidscore (ignored when read), 7 Nombre,
// 8 Langage, 9 Visiclavier, 10 Typeclavier, 11 Fondclavier, 12 SonsActifs,
// 13..25 FichiersSons, 26 player count (always 1, ignored when read),
// 27 MaskBur, 28 CurAnim, 29 MotValidAuto, 30 TypColJeu, 31 TypColBur,
// 32 Futur1, 33 Futur2, 34 Futur3, 35 Futur4, 36 TypColTxt, 37 Futur6.
#include "storage/Reglages.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

constexpr int k_champsConfiguration = 37;

// Which fields a writer puts bare (without quotes); all others are quoted.
enum class GuillemetsConfiguration
{
    ParDefaut, // the default record: fields 2, 4, 9 and 12 bare
    Commun,    // quick toggles, sounds window, language choice: 12 and 26 bare
    FenetreReglages, // settings window: 4, 9, 12 and 26 bare
};

// The three pictures named by the record.
enum class TextureConfiguration
{
    FondJeu,    // field 32, background of the main window
    FondBureau, // field 33, desktop mask
    Peau,       // field 35, skin of panels and buttons
};

// Called by the reader for each picture of a record that is otherwise sound,
// with the full path of the picture (relative names taken in the data
// directory; empty when the field is empty). The window loads the picture
// when the file exists, drops the one it showed when it does not, and
// returns false only when the file exists but cannot be loaded: the record
// is then treated as damaged. The reader may call it for two records in a
// row (the file read, then the default record).
using ChargeTexture = std::function<bool(TextureConfiguration, const QString& chemin)>;

enum class OrigineConfiguration
{
    Fichier,         // the file was read as it was
    DefautEcrit,     // the file was missing or damaged: it now holds the default record
    DefautEnMemoire, // missing or damaged and it could not be replaced (or the
                     // replacement could not be read back): the defaults are
                     // used for this run only
};

struct ResultatConfiguration
{
    Reglages reglages; // with Poidscore computed from the settings
    OrigineConfiguration origine = OrigineConfiguration::Fichier;

    bool defautEcrit() const { return origine == OrigineConfiguration::DefautEcrit; }
    bool parDefaut() const { return origine != OrigineConfiguration::Fichier; }
};

// Path of the configuration file in the data directory.
QString CheminConfiguration(const QString& repertoire);

// `nom` in `repertoire`: joined by "/" unless the directory already ends with
// "/" or "\"; the bare name when the directory is empty.
QString DansRepertoire(const QString& repertoire, const QString& nom);

// A picture path of the record as a file path: a relative name is taken in
// the data directory; an empty text stays empty.
QString CheminTexture(const QString& repertoire, const QString& texte);

// The default settings, wave and texture files in `repertoire`.
Reglages ReglagesParDefaut(const QString& repertoire);

// The record line (CR LF included) as the given writer writes it, Latin-1.
QByteArray FormateConfiguration(const Reglages& reglages, GuillemetsConfiguration guillemets);

// The settings held by the lines of a configuration file, or nothing when the
// record is damaged: its first line must hold exactly 37 well-formed fields,
// quoted or bare, and the numeric fields must be integers in their ranges
// (OptionVal, Aleatoire, Futur3 0..2 with Aleatoire + Futur3 <= OptionVal,
// IntervalTemps 5..60, Nombre 5..8, Langage 0, 1 or 5, colours 0..16777215,
// MotExistant, Visiclavier, Typeclavier, SonsActifs, MaskBur, CurAnim,
// TypColJeu, TypColTxt 0 or 1, MotValidAuto and TypColBur any 32-bit integer).
// Numbers are returned in their plain decimal form ("+01" gives "1").
// Fields 6, 26 and the paths may hold any text. Lines after the first are
// ignored. Poidscore is left empty: the caller computes it.
std::optional<Reglages> AnalyseConfiguration(const QStringList& lignes);

// Reads the configuration of `repertoire`. A missing or damaged file (or one
// whose picture cannot be loaded) is silently replaced by the default record
// and read again, once; when that fails too, the defaults are used in memory.
// Never fails. The weight is computed with `locale`.
ResultatConfiguration LitConfiguration(const QString& repertoire, const ChargeTexture& chargeTexture = {},
                                       const QLocale& locale = QLocale());

// Rewrites the whole file from the settings, atomically: on failure the
// previous file is untouched and false is returned (with the reason in
// `erreur`); the settings in memory are the caller's and stay as they are.
bool EcritConfiguration(const QString& repertoire, const Reglages& reglages,
                        GuillemetsConfiguration guillemets = GuillemetsConfiguration::Commun,
                        QString* erreur = nullptr);
