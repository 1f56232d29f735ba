#pragma once
// Every file the game writes goes through here: the new contents are written
// beside the old file and replace it only once complete, so a crash, a full
// disk or a read-only file never leaves a half-written file behind.
#include <QByteArray>
#include <QString>

#include <functional>

// Replaces the file at `chemin` with `contenu`. Returns false, and leaves the
// previous file untouched, when any step fails; `erreur` then says why.
bool EcritFichierAtomique(const QString& chemin, const QByteArray& contenu, QString* erreur = nullptr);

// Test hook: when set, the next writes fail after writing this many bytes
// (negative: no failure). Used to prove that an interrupted write loses nothing.
void SimuleEchecEcriture(qint64 octetsAvantEchec);

// Test hook: when set, the next writes pause once this many bytes of the new
// contents have reached the disk (beside the old file, before it is
// replaced) and call `arret` there before going on (negative: no pause). A
// test stops a writer at a chosen byte this way, by killing it in `arret`.
void SimuleArretEcriture(qint64 octetsAvantArret, std::function<void()> arret);
