// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/EvenementsSons.h"

#include <utility>

EvenementsSons::EvenementsSons(SortieSon& sortie, HorlogeSon& horloge, Rafraichissement rafraichit,
                               PointeurNormal pointeurNormal)
    : m_sortie(sortie)
    , m_horloge(horloge)
    , m_rafraichit(std::move(rafraichit))
    , m_pointeurNormal(std::move(pointeurNormal))
{
}

void EvenementsSons::Rafraichit()
{
    if (m_rafraichit)
        m_rafraichit();
}

void EvenementsSons::RemetPointeur()
{
    if (m_pointeurNormal)
        m_pointeurNormal();
}

void EvenementsSons::JoueSon(int evenement, const Reglages& reglages, Fin fin, int plafondMs)
{
    if (reglages.SonsActifs == 0 || m_sortie.NombrePeripheriques() <= 0) {
        // Nothing to play, but the end comes in turn, after the sounds asked before.
        Ajoute({QString(), std::move(fin), -1, false, true});
        return;
    }
    QString chemin;
    if (EvenementSonValide(evenement) && evenement < reglages.FichiersSons.size())
        chemin = reglages.FichiersSons.at(evenement);
    Ajoute({chemin, std::move(fin), plafondMs, true});
}

void EvenementsSons::Ecoute(const QString& chemin, Fin fin)
{
    if (m_sortie.NombrePeripheriques() <= 0) {
        Ajoute({QString(), std::move(fin), -1, false, true});
        return;
    }
    Ajoute({chemin, std::move(fin), -1, false});
}

void EvenementsSons::JoueSonOuverture(const Reglages& reglages)
{
    if (m_ouvertureJouee || reglages.SonsActifs != 1)
        return;
    if (m_sortie.NombrePeripheriques() <= 0)
        return;
    m_ouvertureJouee = true;
    const QString chemin = reglages.FichiersSons.value(SonOuverture);
    if (chemin.isEmpty())
        return;
    const DemarrageSon d = m_sortie.Demarre(chemin);
    if (d.demarre())
        m_finSonFond = m_horloge.MaintenantMs() + d.dureeMs;
    else if (d.etat == DemarrageSon::Illisible)
        m_sortie.SonAlerte();
}

void EvenementsSons::Abandonne()
{
    ++m_numero;
    m_file.clear();
    m_enCours = false;
    m_courante = Demande();
    m_finSonFond = -1;
    m_sortie.ArreteSon();
}

void EvenementsSons::Ajoute(Demande demande)
{
    m_file.push_back(std::move(demande));
    Suivante();
}

void EvenementsSons::Suivante()
{
    // Requests that end at once (nothing to play) are taken in a loop, not
    // by calling back into this one.
    if (m_dansSuivante)
        return;
    m_dansSuivante = true;
    while (!m_enCours && !m_file.empty()) {
        m_courante = std::move(m_file.front());
        m_file.pop_front();
        m_enCours = true;
        ++m_numero;
        if (m_courante.evenement)
            Rafraichit();
        if (m_courante.chemin.isEmpty()) {
            Termine();
            continue;
        }
        // A sound still playing (the opening sound) makes the request fail:
        // it is repeated until that sound is over. The repeats are bounded by
        // the end that sound should have plus a margin, or by a few seconds
        // when its end is not known; past it the stuck sound is stopped and
        // the request made once more.
        const qint64 debut = m_horloge.MaintenantMs();
        m_limiteOccupe = debut + k_attenteOccupeMs;
        if (m_finSonFond >= 0 && m_finSonFond + k_margeFinMs > debut)
            m_limiteOccupe = m_finSonFond + k_margeFinMs;
        EssaieDemarrer();
    }
    m_dansSuivante = false;
}

void EvenementsSons::EssaieDemarrer()
{
    DemarrageSon d = m_sortie.Demarre(m_courante.chemin);
    if (d.etat == DemarrageSon::Occupe) {
        if (m_horloge.MaintenantMs() < m_limiteOccupe) {
            const quint64 numero = m_numero;
            m_horloge.Programme(k_intervalleEssaiMs, [this, numero] {
                if (numero == m_numero && m_enCours)
                    EssaieDemarrer();
            });
            return;
        }
        m_sortie.ArreteSon();
        d = m_sortie.Demarre(m_courante.chemin);
    }
    if (d.demarre())
        m_finSonFond = -1; // whatever played in the background is over now

    if (d.etat == DemarrageSon::Illisible)
        m_sortie.SonAlerte();
    if (!d.demarre()) {
        Termine();
        Suivante();
        return;
    }

    // Wait for the end of the sound; one that outlasts its length by the
    // margin, or its ceiling, is stopped.
    qint64 duree = qMax<qint64>(0, d.dureeMs) + k_margeFinMs;
    if (m_courante.plafondMs >= 0)
        duree = qMin<qint64>(duree, m_courante.plafondMs);
    m_finAuPlusTard = m_horloge.MaintenantMs() + duree;
    Surveille();
}

void EvenementsSons::Surveille()
{
    if (m_sortie.SonEnCours()) {
        const qint64 reste = m_finAuPlusTard - m_horloge.MaintenantMs();
        if (reste > 0) {
            const quint64 numero = m_numero;
            m_horloge.Programme(int(qMin<qint64>(reste, k_intervalleSurveillanceMs)), [this, numero] {
                if (numero == m_numero && m_enCours)
                    Surveille();
            });
            return;
        }
        m_sortie.ArreteSon();
    }
    Termine();
    Suivante();
}

void EvenementsSons::Termine()
{
    // The request is over before its end is told: the end may ask for the
    // next sound at once.
    m_enCours = false;
    ++m_numero;
    Fin fin = std::move(m_courante.fin);
    const bool silence = m_courante.silence;
    m_courante = Demande();
    if (!silence)
        RemetPointeur();
    if (fin)
        fin();
}
