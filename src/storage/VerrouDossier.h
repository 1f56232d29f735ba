// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game at a time in a data folder. Each copy of the game rewrites the
// settings, the dictionary and the scores from what it holds in memory, so
// two copies in one folder would undo each other's changes. The game holds a
// lock file in its folder for as long as it runs; a second copy finds it,
// tells the player and ends before writing anything. A lock file no live
// process holds (a copy killed, a power cut, a file copied from elsewhere,
// empty or garbled) is taken over (FichierVerrou.h).
#include "storage/FichierVerrou.h"

#include <QLocale>
#include <QString>

class VerrouDossier
{
public:
    enum class Etat
    {
        Libre,      // not tried yet, or released
        Pris,       // this copy holds the folder
        DejaOuvert, // another running copy of the game holds it
        SansVerrou, // no lock can be made there (read-only folder...): the
                    // game runs without one, as it would have no file to
                    // rewrite either; so too when the lock's name is taken
                    // by what is not a plain file (a directory, a pipe, a
                    // device, a link), which is left as it is
    };

    explicit VerrouDossier(const QString& repertoire);

    // Takes the lock without waiting.
    Etat Prend();
    Etat EtatVerrou() const { return m_etat; }
    // Whether the game may go on: anything but DejaOuvert.
    bool PeutJouer() const { return m_etat != Etat::DejaOuvert; }

    // The start of the game in the folder: takes the lock; when another copy
    // holds it, returns what to tell the player (TexteJeuDejaOuvert in the
    // language of the folder's settings, read without writing anything, else
    // of `locale`); otherwise clears the temporary files a save cut short
    // left in the folder and returns an empty text.
    QString PrendAuDemarrage(const QLocale& locale = QLocale());

    static QString NomFichier() { return QStringLiteral("zirvo2K.LCK"); }
    QString CheminVerrou() const { return m_verrou.Chemin(); }

    // Whether a running game holds `repertoire`, for another program about to
    // change a file there. Asked of the lock without taking it: nothing is
    // made or removed in the folder, and a game starting at that moment is
    // never refused because of the asking.
    static bool TenuParUnJeu(const QString& repertoire);

private:
    QString m_repertoire;
    FichierVerrou m_verrou;
    Etat m_etat = Etat::Libre;
};

// What the second copy tells the player (0 French, any other value English):
// the folder on its own line, then the lock file, which the player can remove
// should no game be open after all.
QString TexteJeuDejaOuvert(int langage, const QString& repertoire, const QString& verrou);

// The language of the settings file of the folder (0 or 1), read without
// writing; when it has none yet, French under a French `locale`, else English.
int LangueDossier(const QString& repertoire, const QLocale& locale);
