// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Grille95, the main window of Zirvo 2001. It lives for the whole run and
// owns everything: the settings, the data of the length in play
// (DonneesLongueur: its word list and high scores), the statistics.
//
// The window composes the game: its five regions (command bar, left column,
// attempt grid, right column, visual keyboard), the game's outside world
// over them (MondeGrille95), the controller that drives the rules through
// that world (ControleurJeu), the commands of the bar and the windows they
// open (CommandesGrille95) and its look (HabillageGrille95: theme,
// background, desktop mask). What it keeps for itself: start-up, layout,
// languages, the loading of the length's files, and the window's events
// (activation, minimising, closing, keys that reach it).
//
// Its own code lies in two files: Grille95.cpp (composition, layout, window
// events) and DemarrageGrille95.cpp (start-up, languages, the length's files,
// what follows the settings window).
//
// Every control keeps its name from the game's layout as object name
// ("Tektonik", "Relief(12)", "Key(28)", "TitreFond(3)", ...). Places and sizes
// are in twips (15 twips make one logical pixel).
#include "app/CommandesGrille95.h"
#include "app/ControleurJeu.h"
#include "app/FermetureGrille95.h"
#include "app/HabillageGrille95.h"
#include "app/MondeGrille95.h"
#include "dictionary/DonneesLongueur.h"
#include "game/Hasard.h"
#include "platform/DialogueJeu.h"
#include "storage/ObjetReglages.h"
#include "storage/Reglages.h"
#include "storage/ReglagesAjoutes.h"
#include "storage/VerrouDossier.h"

#include <QLocale>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class AccessibiliteGrille95;
class CarnetStatistiques;
class Horloge;
class Panneau3D;
class QDialog;
class QPushButton;
class SortieSonsJeu;
class VueBarreCommandes;
class VueClavier;
class VueColonneDroite;
class VueColonneGauche;
class VueGrille;

// What the window takes from outside; each one has a default for the game.
struct DependancesGrille95
{
    // The data directory; empty: the working directory at start-up.
    QString repertoire;
    // Random numbers of the game; null: the system's, seeded from the clock.
    std::shared_ptr<SourceAleatoire> hasard;
    // Sound events; null: silent.
    std::shared_ptr<SortieSonsJeu> sons;
    // Shows one of the game's modal windows and returns its result; null:
    // QDialog::exec. Tests answer the windows through it.
    MontreFenetre montreModal;
    // Ends the program after a fatal file failure; null: the event loop is
    // left with that code (and start-up returns false).
    std::function<void(int)> finProgramme;
    // Number formatting of the score weight; the user's locale by default.
    QLocale locale;
    // The clock that times the words in play for the statistics; null: the system's.
    std::shared_ptr<Horloge> horloge;
    // The circles of a drawn ball and the pauses end at once (tests drain
    // every sequence within the call that made it).
    bool sequencesImmediates = false;
};

class Grille95 : public QWidget
{
    Q_OBJECT

public:
    // Client area of the window, in twips. The width is the window width of
    // the game's layout (8150) less its two 30-twip side borders; the height
    // is the layout height less the 384 twips of the frame it counts in, with
    // the visual keyboard.
    static constexpr int LargeurFenetre = 8150;
    static constexpr int LargeurClient = LargeurFenetre - 2 * 30;
    static constexpr int HauteurAvecClavier = 7150 - 384;
    // Without the keyboard the client area ends under the grid (its input row
    // reaches 5364) with the margin of the left column (120), so that no
    // panel's bottom border is cut.
    static constexpr int HauteurSansClavier = 840 + 4524 + 120;
    // The closing sound is cut after this long: closing always ends promptly.
    static constexpr int k_plafondSonFermetureMs = FermetureGrille95::k_plafondSonMs;

    explicit Grille95(DependancesGrille95 dependances = {}, QWidget* parent = nullptr);
    ~Grille95() override;

    // The start-up sequence, before the window is first shown. False when a
    // missing or damaged data file ended the program.
    bool Demarre();
    // A fatal file failure has ended the program.
    bool Termine() const { return m_controleur->EstArrete(); }

    // --- Dictionary, commands ------------------------------------------------------
    // Loads the dictionary and high-score table of the length in force; false
    // when a missing or damaged file ended the program.
    bool ChoisitDictionnaire();
    // Click on the command button i (0..6).
    void CommandeBouton(int i) { m_commandes->Commande(i); }
    // What the settings command does once its window has closed, given the
    // word length and language from before: captions, the dictionary and
    // high scores reloaded when either changed, window height, keyboard,
    // centring. False when a missing or damaged file ended the program.
    bool ApresReglages(int nombreAvant, int langageAvant);
    // Click on the quick toggle Reg(k) (0..3).
    void BasculeReglage(int k) { m_commandes->Bascule(k); }

    // Paints everything from the game's screen state, and sets the timers.
    void Synchronise();

    // --- State, for the tests ---------------------------------------------------------
    Jeu& jeu() { return m_controleur->jeu(); }
    Reglages& reglages() { return m_reglages; }
    ObjetReglagesAjoutes& reglagesAjoutes() { return m_objetAjoutes; }
    // The word list and high scores of the length in play, with their files.
    DonneesLongueur& donnees() { return m_donnees; }
    const QString& FichierAide() const { return m_fichierAide; }
    const std::array<int, 6>& FinLigne() const { return m_finLigne; }

    Panneau3D* Bouton(int i) const;
    Panneau3D* Key(int k) const;
    Panneau3D* Tektonik() const;
    QPushButton* Suivant() const;
    // The timed effects of the game being played.
    Sequenceur& sequenceur() { return m_controleur->sequenceur(); }
    QWidget* GameTitr() const { return m_gameTitr; }

protected:
    void changeEvent(QEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void moveEvent(QMoveEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void keyReleaseEvent(QKeyEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    friend class ZoneFocus;

    // Return, Enter or Space pressed on a control of the command bar or a
    // quick toggle that has the focus: true when the game takes the key
    // instead of the control. While a word is in play Enter is the game's
    // (it validates the row, the focus back on it); the first button never
    // stops a game on such a key: stopping from the keyboard takes its
    // Alt letter, and the question that follows.
    bool ToucheCommandeAuJeu(QWidget* controle, QKeyEvent* touche);

    // Shows a modal window of the game (through the injected show).
    int MontreModal(QDialog& fenetre) { return m_monde->MontreModal(fenetre); }

    // The five regions and the focus holder; then their input wired to the
    // controller and the commands.
    VuesGrille95 ConstruitVues();
    void ConnecteVues();
    // What the outside world and the commands are given of the window.
    LiensMondeGrille95 LiensMonde();
    LiensCommandesGrille95 LiensCommandes();

    // --- Layout ----------------------------------------------------------------
    void MiseEnPage();
    // Window height and visual keyboard from Visiclavier (normal state only).
    void AjusteHauteur();
    void CentreFenetre();
    // On every activation of the window, and once the settings window has
    // closed: the theme of the settings on every panel, and the keyboard layout.
    void AppliqueTheme();

    // --- Start-up, languages, the word length's files (DemarrageGrille95.cpp) ----
    void AppliqueConfiguration();
    void ChoisitLangueDemarrage();
    void AppliqueLangue();
    // Board reset for the word length: Jeu's reset, then the grid's width and place.
    void PrepareGrille();
    // A missing or damaged data file ends the program.
    void FinProgramme(int code);

    // --- State -----------------------------------------------------------------
    DependancesGrille95 m_dependances;
    std::shared_ptr<SourceAleatoire> m_hasard;
    std::shared_ptr<SortieSonsJeu> m_sons;
    Reglages m_reglages;
    // The settings by field name, with one change notice naming the field
    // (the settings window's controls are bound to it).
    ObjetReglages m_objetReglages{m_reglages};
    // The settings of the second file (zirvo2K.OPT): the keyboard hints.
    ReglagesAjoutes m_reglagesAjoutes;
    ObjetReglagesAjoutes m_objetAjoutes{m_reglagesAjoutes};
    DonneesLongueur m_donnees;  // the word list and high scores of the length in play
    // What the window shows besides the game, read by the outside world at every showing.
    AffichageGrille95 m_affichage;
    // The game's outside world, over the views; then the controller, which
    // shows the game through it. Both go before the views, after the
    // settings and the list.
    std::unique_ptr<MondeGrille95> m_monde;
    std::unique_ptr<ControleurJeu> m_controleur;
    std::unique_ptr<CarnetStatistiques> m_statistiques; // read at start-up, counted by the rules

    QString m_repertoire;
    QString m_fichierAide;
    std::array<int, 6> m_finLigne{};
    bool m_premierChargement = true;
    // Centred before the window manager gave the window its frame: centred
    // again, frame and all, once the frame is known.
    bool m_centreSansCadre = false;
    // The theme, the window's background and the desktop mask.
    HabillageGrille95 m_habillage{m_reglages, *this, m_affichage.couleurFond};
    // The command bar and the windows its commands open.
    std::unique_ptr<CommandesGrille95> m_commandes;
    // The close sequence and its closing sound.
    std::unique_ptr<FermetureGrille95> m_fermeture;

    // Hidden holders.
    QPixmap m_imageTitre;           // GameTitr's picture
    QPixmap m_fondLogo;             // FondLogo
    std::unique_ptr<VerrouDossier> m_verrou; // the data folder, held while the game's windows are open

    // --- Regions of the window -----------------------------------------------------
    VueBarreCommandes* m_barre = nullptr;
    VueColonneGauche* m_gauche = nullptr;
    VueGrille* m_grille = nullptr;
    VueColonneDroite* m_droite = nullptr;
    VueClavier* m_clavier = nullptr;
    QWidget* m_gameTitr = nullptr;
    // Names, roles and announcements for a screen reader; Tab and the focus frame.
    AccessibiliteGrille95* m_accessibilite = nullptr;
};
