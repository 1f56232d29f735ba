// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's statistics as the main window holds them: read from the data
// folder at start-up, counted by the rules as games are played
// (SuiviStatistiques) and written back after every change. A damaged file
// is told once, in a message box, and the statistics start again from zero;
// a file that cannot be written is told once a run, just after the step of
// the game that counted, and the game goes on with the figures in memory.
// Nothing here ever stops the game.
#include "game/SuiviStatistiques.h"
#include "storage/Reglages.h"
#include "storage/Statistiques.h"

#include <QString>

#include <memory>

class QWidget;

class CarnetStatistiques : private DepotStatistiques
{
public:
    // `horloge` null: the system's clock. The messages are in the language
    // of `reglages` when they are shown.
    CarnetStatistiques(QWidget* parent, std::shared_ptr<Horloge> horloge, const Reglages& reglages);

    // Reads the file of `repertoire`; tells a damaged one and replaces it by
    // empty statistics.
    void Charge(const QString& repertoire);

    SuiviStatistiques* suivi() { return &m_suivi; }
    Statistiques& statistiques() { return m_stats; }
    const QString& Chemin() const { return m_chemin; }
    // Writes the statistics now (after a reset in the statistics window).
    bool Enregistre();

private:
    // DepotStatistiques: the rules counted something; written at once.
    void StatistiquesChangees(const Statistiques&) override { Enregistre(); }

    QWidget* m_parent;
    std::shared_ptr<Horloge> m_horloge;
    const Reglages& m_reglages;
    Statistiques m_stats;
    SuiviStatistiques m_suivi;
    QString m_chemin;
    bool m_echecSignale = false;
};
