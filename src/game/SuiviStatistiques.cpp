// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SuiviStatistiques.h"

#include <algorithm>

// Turns game and word events into counts in the statistics entry of the current length and
// language, then notifies the holder. A length of 0 means no game, and word events are then
// ignored; a game must therefore begin before its words. The three objects are held by reference
// and must outlive this one.
SuiviStatistiques::SuiviStatistiques(Statistiques& statistiques, const Horloge& horloge, DepotStatistiques& depot)
    : m_stats(statistiques)
    , m_horloge(horloge)
    , m_depot(depot)
{
}

StatistiquesJeu* SuiviStatistiques::Courante()
{
    return m_nombre == 0 ? nullptr : &m_stats.De(m_nombre, m_langue);
}

void SuiviStatistiques::Change()
{
    m_depot.StatistiquesChangees(m_stats);
}

void SuiviStatistiques::PartieCommencee(int nombre, int langue, bool reprise)
{
    m_nombre = std::clamp(nombre, k_longueurMin, k_longueurMax);
    m_langue = langue == 0 ? 0 : 1;
    // Drops a start time left by an earlier game.
    m_debutMot = -1;
    if (!reprise) {
        Courante()->PartieCommencee();
        Change();
    }
}

void SuiviStatistiques::MotCommence()
{
    if (Courante())
        m_debutMot = m_horloge.Millisecondes();
}

void SuiviStatistiques::FinMot()
{
    // Lets a game end right after a lost word without adding its time twice.
    if (m_debutMot < 0)
        return;
    // 1499 ms adds 1 second, 1500 ms adds 2.
    const qint64 duree = m_horloge.Millisecondes() - m_debutMot;
    m_debutMot = -1;
    // Whole seconds, the half going up.
    if (duree > 0)
        Courante()->AjouteTemps((duree + 500) / 1000);
}

void SuiviStatistiques::MotTrouve(int essaiCourant)
{
    StatistiquesJeu* s = Courante();
    if (!s)
        return;
    FinMot();
    // Rows count from 0, attempts from 1.
    s->MotTrouve(essaiCourant + 1);
    Change();
}

void SuiviStatistiques::MotPerdu()
{
    StatistiquesJeu* s = Courante();
    if (!s)
        return;
    FinMot();
    s->MotPerdu();
    Change();
}

void SuiviStatistiques::PartieFinie(qint64 score)
{
    StatistiquesJeu* s = Courante();
    if (!s)
        return;
    FinMot();
    s->PartieFinie(score);
    // Cleared only after FinMot(), which needs the current entry to add the time.
    m_nombre = 0;
    Change();
}

void SuiviStatistiques::PartieArretee(bool motEnCours)
{
    StatistiquesJeu* s = Courante();
    if (!s)
        return;
    // The start time is tested before FinMot() resets it; a word never started is not counted as
    // given up.
    if (motEnCours && m_debutMot >= 0) {
        FinMot();
        s->MotAbandonne();
    }
    m_nombre = 0;
    Change();
}
