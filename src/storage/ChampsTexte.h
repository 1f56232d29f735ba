// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines and fields of the game's text files (configuration, high scores,
// saved games): single-byte Latin-1 text, lines ended by CR LF, fields
// separated by commas, texts between double quotes and integers bare.
// Readers take every field quoted or bare alike.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Outcome of reading one of these files from disk.
enum class LectureTexte
{
    Lue,        // the lines are in the result
    Absente,    // no such file, or not a plain file
    Illisible,  // it exists but cannot be opened or read
    TropGrosse, // larger than the limit given: surely not one of ours
};

// No file of the game comes anywhere near this; anything larger is damaged.
constexpr qint64 k_tailleMaxFichierTexte = 1024 * 1024;

// How the bytes of a file are taken as text.
enum class CodageTexte
{
    Latin1, // always Latin-1 (DecoupeLignes)
    Fidele, // UTF-8 after a byte-order mark, else Latin-1 (DecoupeLignesFideles)
};

// Reads the file at `chemin` as text split into lines.
LectureTexte LitLignesFichier(const QString& chemin, QStringList* lignes,
                              qint64 tailleMax = k_tailleMaxFichierTexte, CodageTexte codage = CodageTexte::Latin1);

// A file the game writes for itself and reads back (statistics, the second
// settings file): read whole, bounded, or found missing or damaged.
enum class EtatFichier
{
    Lu,     // the lines are in the result
    Absent, // nothing there: no file, a broken link (the first run)
    Abime,  // something there that is not such a file: a folder, a pipe, a
            // device, unreadable, larger than the limit
};
EtatFichier LitFichierDuJeu(const QString& chemin, QStringList* lignes, qint64 tailleMax);

// The first line of such a file, its kind and version ("ZIRVO2K-STA,1"),
// and whether `lignes` open with it.
QString LigneEntete(const char* genre, int version);
bool EnteteValide(const QStringList& lignes, const char* genre, int version);

// Splits Latin-1 bytes into lines. A line ends at CR LF, at LF alone or at
// CR alone; the line ends are not kept. A missing final line end is accepted,
// and a final line end does not make an empty last line.
QStringList DecoupeLignes(const QByteArray& contenu);

// The same for bytes written by EnOctetsFideles: bytes that begin with a
// UTF-8 byte-order mark are UTF-8, any others Latin-1.
QStringList DecoupeLignesFideles(const QByteArray& contenu);

// Splits one line into its fields. A field is either between double quotes
// (it may then hold commas; what follows the closing quote up to the next
// comma must be blanks) or bare (up to the next comma, surrounding blanks
// dropped). A line with nothing on it has no field; "a," has two ("a" and "").
// `valide` becomes false when the line is malformed: an unterminated quote,
// or something other than blanks after a closing quote. The fields are then
// still returned, as best read, so callers decide; the split never fails.
QStringList DecoupeChamps(const QString& ligne, bool* valide = nullptr);

// A text field, between double quotes. Double quotes and line ends cannot be
// held by a field and are dropped from the text.
QString ChampCite(const QString& texte);
// A bare field (an integer). A text that could not be read back bare (comma,
// quote, line end, leading or trailing blank, empty) is written quoted.
QString ChampNu(const QString& texte);
QString ChampNu(qint64 valeur);

// One line of the file: the fields joined by commas, then CR LF.
QString LigneChamps(const QStringList& champs);

// Latin-1 bytes of the text, as the files hold it. Characters that Latin-1
// cannot hold become '?'.
QByteArray EnOctets(const QString& texte);

// Bytes that read back as the same text: the Latin-1 bytes when Latin-1 can
// hold every character (byte for byte what EnOctets gives), otherwise a
// UTF-8 byte-order mark followed by UTF-8 (a path in a folder named in
// another script, or a text that begins with the mark's own letters "ï»¿"),
// so that DecoupeLignesFideles always gives the text back.
QByteArray EnOctetsFideles(const QString& texte);

// The integer written in a field: optional blanks around an optional sign and
// decimal digits, nothing else. Returns false when the text is not such a
// number or does not fit in 64 bits.
bool LitEntier(const QString& texte, qint64* valeur);
