// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/VerrouDossier.h"

#include "storage/ChampsTexte.h"
#include "storage/Configuration.h"
#include "storage/EcritureAtomique.h"
#include "storage/RepertoireDonnees.h"
#include "resources/Textes.h"

#include <QDir>

// Binds one data folder to its lock file and turns the lock's outcomes into the states the game
// acts on. PrendAuDemarrage calls Prend first, then either returns the message for the player or,
// with the lock held, clears stale temporary files. TenuParUnJeu queries the same path without
// building an object. m_etat keeps the last outcome.
VerrouDossier::VerrouDossier(const QString& repertoire)
    : m_repertoire(repertoire)
    , m_verrou(DansRepertoire(repertoire, NomFichier()))
{
}

VerrouDossier::Etat VerrouDossier::Prend()
{
    // Only Pris is final: after DejaOuvert or SansVerrou a further call tries the lock again.
    if (m_etat == Etat::Pris)
        return m_etat;
    switch (m_verrou.Prend()) {
    case FichierVerrou::Resultat::Pris:
        m_etat = Etat::Pris;
        break;
    case FichierVerrou::Resultat::TenuAilleurs:
        m_etat = Etat::DejaOuvert;
        break;
    case FichierVerrou::Resultat::PasOrdinaire:
    case FichierVerrou::Resultat::Impossible:
        m_etat = Etat::SansVerrou;
        break;
    }
    return m_etat;
}

bool VerrouDossier::TenuParUnJeu(const QString& repertoire)
{
    return FichierVerrou::EstTenu(DansRepertoire(repertoire, NomFichier()));
}

QString TexteJeuDejaOuvert(int langage, const QString& repertoire, const QString& verrou)
{
    const int langue = langage == 0 ? 0 : 1;
    // A folder entered by a name that is not UTF-8 is shown by its own name.
    const QString affiche = RepertoireDonnees::NomAffiche(repertoire);
    QString fichier = verrou;
    // The slash in the test keeps a sibling out: for "/a/jeu", the path "/a/jeu2/x" does not
    // match. mid() starts at that slash, so the shown name joins on without another.
    if (affiche != repertoire && fichier.startsWith(repertoire + QLatin1Char('/')))
        fichier = affiche + fichier.mid(repertoire.size());
    return TexteLangue(IdTexte::JeuDejaOuvert, langue) + QLatin1Char('\n') + QDir::toNativeSeparators(affiche)
        + QLatin1Char('\n')
        + TexteLangue(IdTexte::LibelleFichierVerrou, langue) + QLatin1Char(' ') + QDir::toNativeSeparators(fichier);
}

QString VerrouDossier::PrendAuDemarrage(const QLocale& locale)
{
    // SansVerrou also gives an empty text, but skips the clearing below.
    if (Prend() == Etat::DejaOuvert)
        return TexteJeuDejaOuvert(LangueDossier(m_repertoire, locale), m_repertoire, CheminVerrou());
    // Only once the folder is ours: a temporary file may be another copy's
    // save in progress until then.
    if (m_etat == Etat::Pris)
        SupprimeTemporairesPerimes(m_repertoire);
    return QString();
}

int LangueDossier(const QString& repertoire, const QLocale& locale)
{
    QStringList lignes;
    // An unreadable file, one that does not parse and a Langage other than 0 or 1 all fall through
    // to the locale.
    if (LitLignesFichier(CheminConfiguration(repertoire), &lignes) == LectureTexte::Lue) {
        if (const std::optional<Reglages> r = AnalyseConfiguration(lignes)) {
            if (r->Langage == 0 || r->Langage == 1)
                return r->Langage;
        }
    }
    return locale.language() == QLocale::French ? 0 : 1;
}
