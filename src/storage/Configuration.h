// SPDX-License-Identifier: GPL-3.0-or-later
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

// The three pictures named by the record.
enum class TextureConfiguration
{
    FondJeu,    // field 32, background of the main window
    FondBureau, // field 33, desktop mask
    Peau,       // field 35, skin of panels and buttons
};

// Called by the reader for each picture of the record it keeps, with the
// full path of the picture (relative names taken in the data directory;
// empty when the field is empty). The window loads the picture when the file
// exists and can be decoded; otherwise it drops the one it showed, and that
// surface is painted with its plain colour. A picture never makes the record
// count as damaged: one bad picture must not cost every other setting.
using ChargeTexture = std::function<void(TextureConfiguration, const QString& chemin)>;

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

// The record line (CR LF included) as the given writer writes it, from the
// settings made normal first (NormaliseReglages), so that the reader takes
// back whatever a writer wrote. Latin-1 bytes when Latin-1 can hold the
// record (the paths), as the game always wrote it; otherwise a UTF-8
// byte-order mark and UTF-8, which the reader recognises.
QByteArray FormateConfiguration(const Reglages& reglages, GuillemetsConfiguration guillemets);

// The settings held by the lines of a configuration file (DecoupeLignesFideles
// of its bytes), or nothing when the
// record cannot be converted: its first line must hold exactly 37
// well-formed fields, quoted or bare, and every numeric field must be an
// integer (optional blanks and sign, decimal digits, 64 bits). A number out
// of its range is not damage: the settings are returned made normal
// (NormaliseReglages), e.g. a thinking time of 99 as 60. Fields 6, 26 and
// the paths may hold any text. Lines after the first are ignored. Poidscore
// is left empty: the caller computes it.
std::optional<Reglages> AnalyseConfiguration(const QStringList& lignes);

// Reads the configuration of `repertoire`. A missing or damaged file is
// silently replaced by the default record and read again, once; when that
// fails too, the defaults are used in memory. The pictures of the settings
// kept are then handed to `chargeTexture`, once each.
// Never fails. The weight is computed with `locale`.
ResultatConfiguration LitConfiguration(const QString& repertoire, const ChargeTexture& chargeTexture = {},
                                       const QLocale& locale = QLocale());

// Rewrites the whole file from the settings, atomically: on failure the
// previous file is untouched and false is returned (with the reason in
// `erreur`); the settings in memory are the caller's and stay as they are.
bool EcritConfiguration(const QString& repertoire, const Reglages& reglages,
                        GuillemetsConfiguration guillemets = GuillemetsConfiguration::Commun,
                        QString* erreur = nullptr);
