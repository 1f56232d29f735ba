// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Sequenceur.h"

#include "platform/Twips.h"

#include <QTimer>
#include <QVariantAnimation>

namespace {
// Plays queued steps one at a time. Ajoute fills the queue and Lance enters Continue, which
// announces the front step and hands it to Joue with an end callback; that callback leads back to
// Continue for the next one. m_attente holds the loop while a step plays, and m_numero tells a
// current end from one that belongs to a dropped step.
constexpr int k_imagesParCercle = 101;  // 0 to 100 %
}

const std::array<QColor, 3>& Sequenceur::CouleursCercles()
{
    static const std::array<QColor, 3> couleurs = {CouleurWindows(255), CouleurWindows(65280),
                                                   CouleurWindows(16711680)};
    return couleurs;
}

Sequenceur::Sequenceur(EffetsPas& effets, bool immediat, QObject* parent)
    : QObject(parent)
    , m_effets(effets)
    , m_immediat(immediat)
{
}

Sequenceur::~Sequenceur()
{
    ++m_numero;
    if (m_animation)
        m_animation->stop();
}

int Sequenceur::DureeDeclaree(const PasSequence& pas)
{
    switch (pas.type) {
    case PasSequence::Type::Son: return -1;
    // Three circles of 202 ms make 606 ms.
    case PasSequence::Type::Remplissage: return 3 * k_dureeCercleMs;
    case PasSequence::Type::Pause: return qMax(0, pas.valeur);
    default: return 0;
    }
}

void Sequenceur::Ajoute(const PasSequence& pas, const ApercuJeu& apercu)
{
    m_file.push_back({pas, apercu});
}

void Sequenceur::Lance()
{
    Continue();
}

void Sequenceur::Abandonne()
{
    // An end already handed out keeps the old number, so when it arrives it returns without
    // starting anything.
    ++m_numero;
    if (m_animation)
        m_animation->stop();
    m_file.clear();
    m_actif = false;
    m_attente = false;
}

void Sequenceur::Continue()
{
    // A step that ends at once (a silent sound, a test) comes back here: the
    // loop takes the next one instead of nesting.
    if (m_dansBoucle)
        return;
    m_dansBoucle = true;
    while (!m_attente) {
        if (m_file.empty()) {
            if (!m_actif)
                break;
            // Lowered before the signal, so a slot sees EnCours() false. Its own Lance() returns
            // on m_dansBoucle, and the steps it queued are taken by the next turn of this loop.
            m_actif = false;
            emit Termine();
            continue;  // the end may have asked for more steps
        }
        m_actif = true;
        m_courant = std::move(m_file.front().apercu);
        const PasSequence pas = m_file.front().pas;
        m_file.pop_front();
        // Set before Joue, because the end may come inside that call; set afterwards, it would
        // undo the release and stall the queue.
        m_attente = true;
        const quint64 numero = ++m_numero;
        emit Montre(m_courant);
        emit PasCommence(pas, DureeDeclaree(pas));
        Joue(pas, [this, numero] {
            if (numero != m_numero)
                return;
            m_attente = false;
            Continue();
        });
    }
    m_dansBoucle = false;
}

void Sequenceur::Joue(const PasSequence& pas, Fin fin)
{
    switch (pas.type) {
    case PasSequence::Type::Son:
        m_effets.JoueSon(pas.valeur, std::move(fin));
        return;
    case PasSequence::Type::Remplissage: {
        const int cellule = pas.valeur;
        if (m_immediat) {
            emit Remplissage(cellule, 2, 100);
            emit FinRemplissage(cellule);
            fin();
            return;
        }
        if (!m_animation) {
            m_animation = new QVariantAnimation(this);
            m_animation->setStartValue(0);
            // Values run from 0 to 302: 150 gives circle 1 at 49 %, and 302 gives circle 2 at 100
            // %.
            m_animation->setEndValue(3 * k_imagesParCercle - 1);
            m_animation->setDuration(3 * k_dureeCercleMs);
        }
        // The animation is reused, and the previous fill's connections still hold its cell and its
        // end; left in place they would fire again.
        m_animation->disconnect(this);
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this, cellule](const QVariant& v) {
            const int image = v.toInt();
            emit Remplissage(cellule, qMin(2, image / k_imagesParCercle), image % k_imagesParCercle);
        });
        connect(m_animation, &QVariantAnimation::finished, this, [this, cellule, fin] {
            emit FinRemplissage(cellule);
            fin();
        });
        emit Remplissage(cellule, 0, 0);
        m_animation->start();
        return;
    }
    case PasSequence::Type::Pause:
        if (m_immediat || pas.valeur <= 0)
            fin();
        else
            QTimer::singleShot(pas.valeur, this, fin);
        return;
    case PasSequence::Type::Felicitation:
    case PasSequence::Type::EntreeScore:
    case PasSequence::Type::AnnonceReprise:
    case PasSequence::Type::PartieBloquee:
        m_effets.FenetrePas(pas);
        fin();
        return;
    }
    // Ends a step whose type has no case above, so the queue moves on.
    fin();
}
