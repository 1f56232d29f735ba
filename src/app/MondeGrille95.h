// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's outside world as the main window gives it to its controller:
// the views that show a state of the game (and where the keyboard focus
// goes with it), the sounds, the windows of a sequence's steps, the
// questions the rules ask and the saved-game file of the length in play.
//
// Grille95 makes one over its views and hands it to the controller. Every
// modal window of the main window is shown through MontreModal, so that
// each one gives the keys back to the game the same way.
#include "app/MondeJeu.h"
#include "app/VuesGrille95.h"
#include "platform/DialogueJeu.h"

#include <QColor>
#include <QLocale>
#include <QString>

#include <functional>

class AccessibiliteGrille95;
class CarnetStatistiques;
class ControleurJeu;
class DonneesLongueur;
class QPixmap;
class SortieSonsJeu;
struct Reglages;


// What the window shows besides the game: the window keeps it, the world
// reads it at every showing.
struct AffichageGrille95
{
    int boutonEnfonce = -1;         // command button inset while its window is open
    QColor couleurFond = Qt::black; // the grid cover's colour, from the theme
    bool clavierVisible = true;
    bool langueAppliquee = false;   // captions may be fetched (a language is chosen)
};

// What the world reads and writes, all of it the window's.
struct LiensMondeGrille95
{
    Reglages* reglages = nullptr;
    DonneesLongueur* donnees = nullptr;   // the word list and high scores of the length in play
    CarnetStatistiques* statistiques = nullptr;
    SortieSonsJeu* sons = nullptr;
    const AffichageGrille95* affichage = nullptr;
    const QString* repertoire = nullptr;  // the data folder, known once started
    const QPixmap* imageTitre = nullptr;  // the title picture of the saved-game windows
    MontreFenetre montreModal;            // null: QDialog::exec
    QLocale locale;
    // A fatal file failure (the high scores could not be written back).
    std::function<void(int)> finProgramme;
};

class MondeGrille95 : public MondeJeu
{
public:
    MondeGrille95(const LiensMondeGrille95& liens, const VuesGrille95& vues);

    // The controller this world shows, once it is made; the screen reader's
    // names, which follow every showing.
    void Suit(const ControleurJeu& controleur) { m_controleur = &controleur; }
    void DefinitAccessibilite(AccessibiliteGrille95* accessibilite) { m_accessibilite = accessibilite; }

    // Shows a modal window of the game (through the injected show), then
    // gives the keys back to the game.
    int MontreModal(QDialog& fenetre);
    // The keyboard focus where the game wants it: on the input row during a
    // word, on Suivant while it is shown; elsewhere it stays.
    void RendFocusJeu();
    // The command bar alone, as the game shows it now (a button raised or inset).
    void MontreBarre();
    // The statistics window over `parent`, for the length and language in force.
    void OuvreStatistiques(QWidget* parent);

    // MondeJeu
    void Montre(const Ecran& ecran, const Partie& partie) override;
    void JoueSon(int evenement, std::function<void()> fin) override;
    void FenetrePas(const PasSequence& pas) override;
    int AjoutMot(const QString& mot) override;
    bool ConfirmeArret() override;
    bool DemandeSauvegarde() override;
    bool EcritPartieSauvee(const PartieSauvee& partie) override;
    std::optional<PartieSauvee> ReprendPartieSauvee() override;
    bool PartieSauveeBloquee() override;

private:
    // The windows of a sequence's steps.
    void FeliciteBonus();
    void InsereScore();
    void AnnonceReprise();
    void SignalePartieBloquee();
    QString FichierPartie() const;  // the saved game of the length in force

    LiensMondeGrille95 m_liens;
    VuesGrille95 m_vues;
    const ControleurJeu* m_controleur = nullptr;
    AccessibiliteGrille95* m_accessibilite = nullptr;
    bool m_suivantVisible = false;
    quint32 m_essaisVus = 0;  // the attempts whose start has given the focus to the input row
};
