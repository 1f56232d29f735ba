// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CarnetStatistiques.h"

#include "platform/BoitesMessages.h"
#include "resources/Textes.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

CarnetStatistiques::CarnetStatistiques(QWidget* parent, std::shared_ptr<Horloge> horloge,
                                       const Reglages& reglages)
    : m_parent(parent)
    , m_horloge(horloge ? std::move(horloge) : std::make_shared<HorlogeSysteme>())
    , m_reglages(reglages)
    , m_suivi(m_stats, *m_horloge, *this)
{
}

void CarnetStatistiques::Charge(const QString& repertoire)
{
    m_chemin = CheminStatistiques(repertoire);
    const LectureStatistiques lue = LitStatistiques(m_chemin);
    m_stats = lue.statistiques;
    if (lue.origine != OrigineStatistiques::Abime)
        return;
    const int langue = m_reglages.langue();
    MessageErreur(m_parent, TexteLangue(IdTexte::StatistiquesIncorrectes, langue),
                  TexteLangue(IdTexte::StatistiquesRepartent, langue));
    // Written empty at once, so that the damage is told only once; a file
    // that cannot be replaced (a folder in its place) is told again next run.
    EcritStatistiques(m_chemin, m_stats);
}

bool CarnetStatistiques::Enregistre()
{
    if (m_chemin.isEmpty())
        return false;
    if (EcritStatistiques(m_chemin, m_stats))
        return true;
    if (!m_echecSignale) {
        m_echecSignale = true;
        // Told once the step of the game that counted is over: a message box
        // opened from inside a rule step would let timers run it again.
        const int langue = m_reglages.langue();
        QPointer<QWidget> parent = m_parent;
        QObject* contexte = m_parent ? static_cast<QObject*>(m_parent) : QCoreApplication::instance();
        QTimer::singleShot(0, contexte, [parent, langue] {
            MessageErreur(parent, TexteLangue(IdTexte::EchecEcriture, langue),
                          TexteLangue(IdTexte::StatistiquesNonEnregistrees, langue));
        });
    }
    return false;
}
