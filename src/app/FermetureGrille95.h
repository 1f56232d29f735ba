// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The close of the main window. Nothing is asked and nothing is saved. The
// game's windows go at once, whatever plays (a close asked while a sequence
// plays drops the rest of it); the closing sound plays on after them, cut
// after a few seconds, and the program ends once it has been heard whole.
// The data folder is let go with the windows, so the game can be started
// again meanwhile.
#include <functional>

class ControleurJeu;
class HabillageGrille95;
class QWidget;
class SortieSonsJeu;
struct Reglages;

class FermetureGrille95
{
public:
    // The closing sound is cut after this long: closing always ends promptly.
    static constexpr int k_plafondSonMs = 3000;

    // `relacheDossier` lets the data folder go.
    FermetureGrille95(QWidget& fenetre, ControleurJeu& controleur, SortieSonsJeu& sons, const Reglages& reglages,
                      HabillageGrille95& habillage, std::function<void()> relacheDossier);

    // The window is asked to close: true when it may close now. The first
    // ask hides the window and starts the closing sound; while it plays the
    // window stays (hidden) and is closed again once the sound has ended.
    bool Demande();
    // The close had to wait for the closing sound: the program ends with it
    // (closing a window already hidden does not end the program by itself).
    bool AttendaitLeSon() const { return m_enAttente; }

private:
    QWidget& m_fenetre;
    ControleurJeu& m_controleur;
    SortieSonsJeu& m_sons;
    const Reglages& m_reglages;
    HabillageGrille95& m_habillage;
    std::function<void()> m_relacheDossier;
    bool m_sonFini = false;    // the closing sound has been heard whole (or was never played)
    bool m_enAttente = false;  // a close waits for the closing sound
};
