// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EvenementsSons.h"

#include "app/SortieSonQt.h"
#include "game/Horloge.h"
#include "platform/Sablier.h"

#include <QPointer>

#include <utility>

EvenementsSons::EvenementsSons(SortieSonQt& sortie, Horloge& horloge)
    : m_sortie(sortie)
    , m_horloge(horloge)
{
    QObject::connect(&m_sortie, &SortieSonQt::FinSon, &m_relais, [this] { SurFinSon(); });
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
    if (m_sortie.Demarre(chemin).etat == DemarrageSon::Illisible)
        m_sortie.SonAlerte();
}

void EvenementsSons::Abandonne()
{
    ++m_numero;
    m_file.clear();
    m_enCours = false;
    m_attente = Attente::Rien;
    m_courante = Demande();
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
            RetireSablier();
        if (m_courante.chemin.isEmpty()) {
            Termine();
            continue;
        }
        EssaieDemarrer();
    }
    m_dansSuivante = false;
}

void EvenementsSons::EssaieDemarrer()
{
    const DemarrageSon d = m_sortie.Demarre(m_courante.chemin);
    if (d.etat == DemarrageSon::Occupe) {
        // The opening sound still plays: this one starts at its end.
        m_attente = Attente::SortieLibre;
        return;
    }
    if (d.etat == DemarrageSon::Illisible)
        m_sortie.SonAlerte();
    if (!d.demarre()) {
        Termine();
        Suivante();
        return;
    }
    m_attente = Attente::FinSon;
    if (m_courante.plafondMs >= 0) {
        const quint64 numero = m_numero;
        m_horloge.Programme(m_courante.plafondMs, [garde = QPointer<QObject>(&m_relais), this, numero] {
            if (garde && numero == m_numero && m_attente == Attente::FinSon)
                m_sortie.ArreteSon(); // its end notice ends the request
        });
    }
}

void EvenementsSons::SurFinSon()
{
    if (!m_enCours)
        return;
    switch (m_attente) {
    case Attente::SortieLibre:
        m_attente = Attente::Rien;
        EssaieDemarrer();
        break;
    case Attente::FinSon:
        Termine();
        Suivante();
        break;
    case Attente::Rien:
        break;
    }
}

void EvenementsSons::Termine()
{
    // The request is over before its end is told: the end may ask for the
    // next sound at once.
    m_enCours = false;
    m_attente = Attente::Rien;
    ++m_numero;
    Fin fin = std::move(m_courante.fin);
    const bool silence = m_courante.silence;
    m_courante = Demande();
    if (!silence)
        RetireSablier();
    if (fin)
        fin();
}
