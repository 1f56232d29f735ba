// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file the game writes goes through here: the new contents are written
// beside the old file and replace it only once complete, so a crash, a full
// disk or a read-only file never leaves a half-written file behind.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Replaces the file at `chemin` with `contenu`. Returns false, and leaves the
// previous file untouched, when any step fails; `erreur` then says why.
// Only a plain file is ever replaced: a target that is something else once
// links are followed (a directory, a named pipe, a device) is refused as it is.
bool EcritFichierAtomique(const QString& chemin, const QByteArray& contenu, QString* erreur = nullptr);

// The temporary files of this writer, named after the game's own files
// ("zirvo2K.INI.a1B2c3"): a save cut short (the game killed) may leave one
// behind. Removes those found in `repertoire` and returns their names. Only
// plain files named after the game's files and this writer's pattern go.
QStringList SupprimeTemporairesPerimes(const QString& repertoire);

// Test hook: when set, the next writes fail after writing this many bytes
// (negative: no failure). Used to prove that an interrupted write loses nothing.
void SimuleEchecEcriture(qint64 octetsAvantEchec);

// Test hook: when set, the next writes pause once this many bytes of the new
// contents have reached the disk (beside the old file, before it is
// replaced) and call `arret` there before going on (negative: no pause). A
// test stops a writer at a chosen byte this way, by killing it in `arret`.
void SimuleArretEcriture(qint64 octetsAvantArret, std::function<void()> arret);
