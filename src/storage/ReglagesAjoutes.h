// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings the game's record does not have, kept in a small file of our
// own, zirvo2K.OPT, so that zirvo2K.INI stays the 37 fields it always was.
// The file is described by a field table of the same kind as the record's
// (name, kind, range, default), read and written through it, and made normal
// on reading and before writing. A damaged file is silently replaced by the
// defaults, as the record is; a missing one means the defaults, and the file
// is only written once a setting of its own is changed.
//
// The file, CR LF lines:
//   ZIRVO2K-OPT,1          the kind of file and its version
//   IndicesClavier,0       one line per field: its name and its value
// Fields in any order; a name the table does not know (a later version's)
// is kept out of the way and dropped; a field missing takes its default.
#include "storage/ObjetReglages.h"
#include "storage/Reglages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct ReglagesAjoutes
{
    int IndicesClavier = 0; // 1: the visual keyboard shows the letter hints

    bool operator==(const ReglagesAjoutes& autre) const { return IndicesClavier == autre.IndicesClavier; }
    bool operator!=(const ReglagesAjoutes& autre) const { return !(*this == autre); }
};

struct ChampAjoute
{
    const char* nom;
    GenreChamp genre;              // Entier or Drapeau
    int ReglagesAjoutes::*entier;
    QString ReglagesAjoutes::*texte; // none yet: every field is a number
    qint64 mini;
    qint64 maxi;
    int defaut;
};

constexpr int k_champsAjoutes = 1;
const std::array<ChampAjoute, k_champsAjoutes>& ChampsReglagesAjoutes();

ReglagesAjoutes ReglagesAjoutesParDefaut();
// Every field into its range (flags to 0 or 1). True when something changed.
bool NormaliseReglagesAjoutes(ReglagesAjoutes& reglages);

QString CheminReglagesAjoutes(const QString& repertoire);
QByteArray FormateReglagesAjoutes(const ReglagesAjoutes& reglages);
// The settings of the lines of a file, or nothing when it is not one of
// ours: another first line, a line that is not a name and an integer, a
// field given twice.
std::optional<ReglagesAjoutes> AnalyseReglagesAjoutes(const QStringList& lignes);

enum class OrigineReglagesAjoutes
{
    Fichier,     // read as it was
    Absent,      // no file: the defaults
    DefautEcrit, // damaged: the defaults, written in its place (or for this run only, when that failed)
};

struct LectureReglagesAjoutes
{
    ReglagesAjoutes reglages;
    OrigineReglagesAjoutes origine = OrigineReglagesAjoutes::Absent;
};

// Never fails, never tells: missing or damaged gives the defaults.
LectureReglagesAjoutes LitReglagesAjoutes(const QString& repertoire);
bool EcritReglagesAjoutes(const QString& repertoire, const ReglagesAjoutes& reglages, QString* erreur = nullptr);

// The settings object of this file, for the controls bound by name.
class ObjetReglagesAjoutes : public ObjetSurTable<ReglagesAjoutes, &ChampsReglagesAjoutes>
{
public:
    using ObjetSurTable::ObjetSurTable;
};
