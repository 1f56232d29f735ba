#include "storage/VerrouDossier.h"

#include "storage/ChampsTexte.h"
#include "storage/Configuration.h"
#include "storage/EcritureAtomique.h"

#include <QDir>

VerrouDossier::VerrouDossier(const QString& repertoire)
    : m_repertoire(repertoire)
    , m_verrou(DansRepertoire(repertoire, NomFichier()))
{
    // A game runs for hours: its lock never grows stale with age, only when
    // the process it names is gone.
    m_verrou.setStaleLockTime(0);
}

VerrouDossier::Etat VerrouDossier::Prend()
{
    if (m_etat == Etat::Pris)
        return m_etat;
    if (m_verrou.tryLock(0))
        m_etat = Etat::Pris;
    else if (m_verrou.error() == QLockFile::LockFailedError)
        m_etat = Etat::DejaOuvert;
    else
        m_etat = Etat::SansVerrou;
    return m_etat;
}

bool VerrouDossier::TenuParUnJeu(const QString& repertoire)
{
    VerrouDossier verrou(repertoire);
    return verrou.Prend() == Etat::DejaOuvert;
}

QString TexteJeuDejaOuvert(int langage, const QString& repertoire)
{
    const QString dossier = QDir::toNativeSeparators(repertoire);
    if (langage == 0)
        return QStringLiteral("Zirvo 2001 est déjà ouvert dans ce dossier !\n%1").arg(dossier);
    return QStringLiteral("Zirvo 2001 is already open in this folder !\n%1").arg(dossier);
}

QString VerrouDossier::PrendAuDemarrage(const QLocale& locale)
{
    if (Prend() == Etat::DejaOuvert)
        return TexteJeuDejaOuvert(LangueDossier(m_repertoire, locale), m_repertoire);
    // Only once the folder is ours: a temporary file may be another copy's
    // save in progress until then.
    if (m_etat == Etat::Pris)
        SupprimeTemporairesPerimes(m_repertoire);
    return QString();
}

int LangueDossier(const QString& repertoire, const QLocale& locale)
{
    QStringList lignes;
    if (LitLignesFichier(CheminConfiguration(repertoire), &lignes) == LectureTexte::Lue) {
        if (const std::optional<Reglages> r = AnalyseConfiguration(lignes)) {
            if (r->Langage == 0 || r->Langage == 1)
                return r->Langage;
        }
    }
    return locale.language() == QLocale::French ? 0 : 1;
}
