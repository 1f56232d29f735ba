// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a wave file for the sound events. Any file the player picks can be
// damaged, truncated, not a wave at all or huge: the reader walks the RIFF
// chunks within the bytes it has, never reads past them, and gives nothing
// rather than guess when the file cannot be played.
//
// Accepted: RIFF "WAVE" with a "fmt " chunk in PCM (8, 16, 24 or 32-bit
// integers), IEEE float (32 or 64-bit) or the extensible form of either, one
// to eight channels, 1000 to 384000 frames a second, and a "data" chunk. A
// data chunk longer than the file (a truncated file) plays what is there.
// Every sound is converted to signed 16-bit little-endian samples, which every
// wave output takes.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

struct SonWave
{
    int frequence = 0;       // frames per second
    int canaux = 0;          // interleaved channels, 1..8
    QByteArray echantillons; // signed 16-bit little-endian samples, interleaved

    qint64 NombreTrames() const;
    // Length of the sound in milliseconds, rounded up.
    qint64 DureeMs() const;
};

// The largest wave file the game plays (a few minutes of CD sound); a bigger
// file is refused like a damaged one.
constexpr qint64 k_tailleMaxiFichierWave = 64 * 1024 * 1024;

// The sound held by the bytes of a wave file, or nothing (with the reason in
// `erreur`).
std::optional<SonWave> AnalyseWave(const QByteArray& contenu, QString* erreur = nullptr);

// The sound of the file at `chemin`, or nothing when it is missing,
// unreadable, too big or not a playable wave.
std::optional<SonWave> LitFichierWave(const QString& chemin, QString* erreur = nullptr);
