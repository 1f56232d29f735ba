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

void EvenementsSons::JoueSon(int evenement, const Reglages& reglages)
{
    if (reglages.SonsActifs == 0)
        return;
    if (m_sortie.NombrePeripheriques() <= 0)
        return;
    Rafraichit();
    if (EvenementSonValide(evenement) && evenement < reglages.FichiersSons.size())
        JoueJusquaLaFin(reglages.FichiersSons.at(evenement));
    RemetPointeur();
}

void EvenementsSons::Ecoute(const QString& chemin)
{
    if (m_sortie.NombrePeripheriques() <= 0)
        return;
    JoueJusquaLaFin(chemin);
    RemetPointeur();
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

void EvenementsSons::JoueJusquaLaFin(const QString& chemin)
{
    if (chemin.isEmpty())
        return;

    // A sound still playing (the opening sound) makes the request fail: it
    // is repeated until that sound is over. The wait is bounded by the end
    // that sound should have plus a margin, or by a few seconds when its end
    // is not known; past it the stuck sound is stopped and the request made
    // once more.
    const qint64 debut = m_horloge.MaintenantMs();
    qint64 limite = debut + k_attenteOccupeMs;
    if (m_finSonFond >= 0 && m_finSonFond + k_margeFinMs > debut)
        limite = m_finSonFond + k_margeFinMs;
    DemarrageSon d = m_sortie.Demarre(chemin);
    while (d.etat == DemarrageSon::Occupe && m_horloge.MaintenantMs() < limite) {
        m_horloge.Attend(k_intervalleEssaiMs);
        d = m_sortie.Demarre(chemin);
    }
    if (d.etat == DemarrageSon::Occupe) {
        m_sortie.ArreteSon();
        d = m_sortie.Demarre(chemin);
    }
    if (d.demarre())
        m_finSonFond = -1; // whatever played in the background is over now

    if (d.etat == DemarrageSon::Illisible) {
        m_sortie.SonAlerte();
        return;
    }
    if (!d.demarre())
        return;

    // Wait for the end of the sound; one that outlasts its length by the
    // margin is stopped.
    const qint64 finAuPlusTard = m_horloge.MaintenantMs() + qMax<qint64>(0, d.dureeMs) + k_margeFinMs;
    while (m_sortie.SonEnCours()) {
        const qint64 reste = finAuPlusTard - m_horloge.MaintenantMs();
        if (reste <= 0) {
            m_sortie.ArreteSon();
            break;
        }
        m_horloge.Attend(int(qMin<qint64>(reste, 100)));
    }
}
